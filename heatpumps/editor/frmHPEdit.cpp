/*
 * Runs the heat-pump editor window as a whole: loading, unit switching, captions, message boxes,
 * the save question and the wiring of control signals to handler methods. State flows one way:
 * handlers change state_, and applyCommands() then copies state_.commands onto the buttons and
 * tabs. Captions and unit labels come from tables that pair a control's name with text ids, so the
 * names must match those given when the controls are built. Leaving the open series or closing the
 * window first passes through AskToSaveSeries(), which can stop the action. fillingControls_ marks
 * changes made by code rather than by the user, and the wiring of the pump type buttons depends on
 * it.
 */
#include "heatpumps/editor/frmHPEdit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/VbColor.h"

namespace {

constexpr int kSaveSeriesQuestion = 4523;  // "Save the current pump set?"
constexpr int kSaveDialogTitle = 1205;     // "Save Dialog"

QString Text(int32_t id) { return modResource::ResourceQText(id); }

// A caption, tool tip or tab caption the load step sets: control, text id and a suffix.
struct CaptionRow {
    // Looked up as a string at run time, index included, such as "EWTLabel(1)". It has to match
    // the form IndexedName() builds, with no space before the bracket; the compiler cannot catch a
    // misspelt row.
    const char* control;
    int32_t id;
    // Only the loop over kLabels appends the suffix. Setting one in the tool tip, frame or button
    // tables would have no effect.
    const char* suffix = "";
};

constexpr CaptionRow kToolTips[] = {
    {"NewCommand", 4201},     {"CopyCommand", 4202},       {"RemoveCommand", 4203},
    {"ReorderCommand", 4204}, {"ClearCommand", 4205},      {"SummaryCommand", 4206},
    {"SaveCommand", 4207},    {"EditSeriesCommand", 4208}, {"DeleteSeriesCommand", 4209},
};

// Several controls may share one text id, because each tab repeats the same wording. Rows are
// independent, so their order does not matter.
constexpr CaptionRow kLabels[] = {
    {"PumpDataNoPumpsLabel", 4105},
    {"NoPumpInfoLabel", 4105},
    {"FlowRateLabel(0)", 4228},
    {"FlowRateLabel(2)", 4228},
    {"FlowRateLabel(1)", 4229},
    {"FlowRateLabel(3)", 4229},
    {"FlowRateLabel(4)", 9212},
    {"FlowRateLabel(5)", 9212},
    {"EWTLabel(0)", 4230},
    {"EWTLabel(1)", 4230},
    {"CapacityLabel(0)", 4233},
    {"CapacityLabel(1)", 4233},
    {"CapacityLabel(2)", 4233},
    {"CapacityLabel(3)", 4233},
    {"CapacityLabel(4)", 4233},
    {"CapacityLabel(5)", 4233},
    {"CapacityLabel(6)", 4233},
    {"PowerLabel(0)", 4236},
    {"PowerLabel(1)", 4236},
    {"PowerLabel(2)", 4236},
    {"PowerLabel(3)", 4236},
    {"PowerLabel(4)", 4236},
    {"PowerLabel(5)", 4236},
    {"PowerLabel(6)", 4236},
    {"CoefficientsLabel(0)", 4237},
    {"CoefficientsLabel(4)", 4237},
    {"FlowCfLabel(0)", 4238},
    {"FlowCfLabel(1)", 4238},
    {"PowerUnitsLabel(0)", 4234},
    {"PowerUnitsLabel(1)", 4234},
    {"PowerUnitsLabel(2)", 4234},
    {"CorrectionsCoolingLabel(0)", 4241},
    {"CorrectionsCoolingLabel(1)", 4241},
    {"CorrectionsHeatingLabel(0)", 4242},
    {"CorrectionsHeatingLabel(1)", 4242},
    {"ELTLabel(0)", 4243},
    {"ELTLabel(2)", 4243},
    {"ELTLabel(1)", 4244},
    {"CoolingCorrectionsCapacityFactorLabel(0)", 4233},
    {"CoolingCorrectionsCapacityFactorLabel(2)", 4233},
    {"HeatingCorrectionsCapacityFactorLabel(0)", 4233},
    {"HeatingCorrectionsCapacityFactorLabel(2)", 4233},
    {"CoolingCorrectionsCapacityFactorLabel(1)", 4245},
    {"CoolingCorrectionsCapacityFactorLabel(3)", 4245},
    {"HeatingCorrectionsCapacityFactorLabel(1)", 4245},
    {"HeatingCorrectionsCapacityFactorLabel(3)", 4245},
    {"CoolingCorrectionsPowerFactorLabel(0)", 4236},
    {"CoolingCorrectionsPowerFactorLabel(2)", 4236},
    {"HeatingCorrectionsPowerFactorLabel(0)", 4236},
    {"HeatingCorrectionsPowerFactorLabel(2)", 4236},
    {"CoolingCorrectionsPowerFactorLabel(1)", 4245},
    {"CoolingCorrectionsPowerFactorLabel(3)", 4245},
    {"HeatingCorrectionsPowerFactorLabel(1)", 4245},
    {"HeatingCorrectionsPowerFactorLabel(3)", 4245},
    {"NominalFlowRateLabel(0)", 4247, ":"},
    {"PercentLabel(0)", 4248},
    {"PercentLabel(2)", 4248},
    {"PercentLabel(1)", 4249},
    {"PercentLabel(3)", 4249},
    {"SourceLoadLabel(0)", 4261},
    {"SourceLoadLabel(1)", 4262},
    {"SourceLoadLabel(2)", 4263},
};

constexpr CaptionRow kFrames[] = {
    {"PumpTabsFrame(0)", 4222},    {"PumpTabsFrame(1)", 4225},    {"PumpTabsFrame(2)", 4226},
    {"PumpTabsFrame(3)", 4260},    {"PumpModelFrame", 4223},      {"PumpTypeFrame", 4224},
    {"CorrectionsFrame(0)", 4240}, {"CorrectionsFrame(1)", 4250},
};

// Radio buttons and push buttons are mixed here, so the loop that reads this table fetches them as
// QAbstractButton, the base class both share.
constexpr CaptionRow kButtons[] = {
    {"PumpTypeOption(0)", 2862},
    {"PumpTypeOption(1)", 2863},
    {"CalculateCoefficientsCommand(0)", 4239},
    {"CalculateCoefficientsCommand(1)", 4239},
    {"CoefficientsCalculateCommand(0)", 4239},
    {"CoefficientsCalculateCommand(1)", 4239},
    {"TestCommand", 4260},
};

// Matched to the tabs by position: entry 0 names the first tab. SetEditorCaptions() indexes this
// array up to the tab count, so a tab added beyond the sixth needs an entry here or the read runs
// past the end.
constexpr int32_t kTabCaptions[] = {4220, 2839, 2840, 4251, 4252, 4260};

// A unit label: its metric and English texts, each an id with an optional frame of "( " " )".
struct UnitLabel {
    const char* control;
    // An id of 0 is never looked up; the label then shows no text in metric units.
    int32_t metricId;  // 0: empty
    int32_t englishId;
    bool bracketed = false;
    // Added in English units only, and before any brackets are put round the text.
    const char* englishSuffix = "";
};

// The two COPLabel rows work as a pair. In English units label 0 shows text 4264 followed by "/"
// and label 1 shows text 2844; in metric units label 0 shows text 2844 alone and label 1 is empty.
constexpr UnitLabel kUnitLabels[] = {
    {"FlowRateUnitsLabel(0)", 3214, 3215},
    {"FlowRateUnitsLabel(1)", 3214, 3215},
    {"FlowRateUnitsLabel(2)", 3214, 3215},
    {"FlowRateUnitsLabel(3)", 3214, 3215},
    {"FlowRateUnitsLabel(4)", 3214, 3215, true},
    {"EWTUnitsLabel(0)", 4231, 4232},
    {"EWTUnitsLabel(1)", 4231, 4232},
    {"EWTUnitsLabel(2)", 4231, 4232},
    {"ELTUnitsLabel(0)", 4231, 4232},
    {"ELTUnitsLabel(1)", 4231, 4232},
    {"ELTUnitsLabel(2)", 4231, 4232},
    {"ELTUnitsLabel(3)", 4231, 4232},
    {"CapacityUnitsLabel(0)", 4234, 4235},
    {"CapacityUnitsLabel(1)", 4234, 4235},
    {"CapacityUnitsLabel(2)", 4234, 4235},
    {"CapacityUnitsLabel(3)", 4234, 4235},
    {"CapacityUnitsLabel(4)", 4234, 4235},
    {"NominalFlowRateLabel(1)", 2873, 2874},
    {"NominalFlowRateLabel(2)", 2873, 2874},
    {"COPLabel(0)", 2844, 4264, false, "/"},
    {"COPLabel(1)", 0, 2844},
};

}  // namespace

// The order matters: both connect steps find their controls by name, so buildControls() must have
// created them first.
frmHPEdit::frmHPEdit(MainWindow& main) : ChildWindow(main, QStringLiteral("frmHPEdit")) {
    createMetricCheck();
    // The window's design font; the locale rule may change its face when the window loads.
    QFont design = font();
    design.setPointSizeF(8);
    setFont(design);
    buildControls();
    connectHandlers();
    connectEntryBoxes();
}

// Builds the name under which a member of a control array is registered: ("FlowRateLabel", 2)
// gives "FlowRateLabel(2)".
QString frmHPEdit::IndexedName(const QString& name, int index) {
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

// The check box itself holds the unit system, so there is no separate flag to keep in step with
// it.
bool frmHPEdit::metric() const { return MetricCheck()->isChecked(); }

// Used for bodies that are not already wrapped by ConnectTrapped(), such as the unit switch, which
// arrives through a virtual method.
void frmHPEdit::handle(const std::function<void()>& body) { platform::RunTrapped(body, {}, this); }

void frmHPEdit::Form_Load() {
    ApplyWindowFont(this);
    // The only window that sets its own registry flag.
    korvane().registry().setHPEditWindowExists(true);
    setFormSize(7620, 7320);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() - 1);
    setFormPosition(500 + offset, 500 + offset);
    // Has to come before SetEditorUnitLabels(), which reads the unit system back from this check
    // box through metric().
    MetricCheck()->setChecked(korvane().MetricTicked());
    // Raised while the lists and boxes are filled, so that setting a pump type button from code
    // does not run PumpTypeOption_Click() as if the user had chosen it.
    fillingControls_ = true;
    state_.currentMfgIndex = 0;
    state_.currentSeriesIndex = 0;
    state_.seriesFileMissing = false;
    FillManufacturerCombos();
    SetPumpInfoFrameVariables();
    SetEditorCaptions();
    SetEditorUnitLabels();
    fillingControls_ = false;
}

// The main window's unit choices follow whichever window is active, so this window's own unit
// system is copied to them each time it comes to the front.
void frmHPEdit::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    korvane().setUnitChecks(metric());
}

// Setting cancel keeps the window open. The registry is touched only after the question has been
// passed, so a refused close leaves the flag and the window count as they were.
void frmHPEdit::Form_Unload(bool& cancel) {
    if (!AskToSaveSeries()) {
        cancel = true;
        return;
    }
    WindowRegistry& registry = korvane().registry();
    registry.setHPEditWindowExists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}

// True lets the calling action go on. The enabled state of Save doubles as the mark for unsaved
// pumps: with Save disabled there is nothing to lose and no question is asked.
bool frmHPEdit::AskToSaveSeries() {
    if (!state_.commands.saveEnabled) return true;
    switch (platform::MsgBox(Text(kSaveSeriesQuestion), platform::Buttons::YesNoCancel,
                             platform::Icon::Question, Text(kSaveDialogTitle), this)) {
        case platform::Answer::Yes:
            // A save that failed keeps the pumps unsaved: the action must not drop them.
            return SaveCommand_Click();
        // The pumps in memory are not touched here and saveEnabled stays set; replacing them is
        // left to the action that asked.
        case platform::Answer::No:
            return true;
        // Cancel, like any answer other than Yes or No, stops the action.
        default:
            return false;
    }
}

// Switches the labels and the shown pump between unit systems. The catalogue values are stored in
// English units, so nothing in them is converted; the pump is simply shown again.
void frmHPEdit::MetricCheck_Click() {
    handle([this] {
        settingUnits_ = true;
        // Copies, not references: showing the pump again below may change the marks in state_. A
        // change of units does not alter the data behind a fit, so a fit that was stale stays
        // stale and a current one stays current.
        const auto sourceStale = state_.commands.sourceFitStale;
        const auto correctionStale = state_.commands.correctionFitStale;
        SetEditorUnitLabels();
        // With an empty list or a negative ListIndex no pump is selected, and only the labels
        // change.
        if (!state_.PumpNamesList.items.empty() && state_.PumpNamesList.ListIndex >= 0) {
            ShowPump(state_.PumpNamesList.ListIndex);
        }
        state_.commands.sourceFitStale = sourceStale;
        state_.commands.correctionFitStale = correctionStale;
        // Repaints the buttons from the restored marks, so it must follow the two assignments
        // above.
        applyCommands();
        settingUnits_ = false;
    });
    // Repeated outside the trapped body: an error inside it skips the reset there, and the flag
    // would otherwise stay raised after the switch.
    settingUnits_ = false;
}

// Leaves the open series but not the window: the start view comes back and the catalogue index is
// read again. Answering Cancel, or a save that fails, keeps the current view.
void frmHPEdit::ExitCommand_Click() {
    if (!AskToSaveSeries()) return;
    control<QWidget>(QStringLiteral("PumpDataPicture")).setVisible(false);
    control<QWidget>(QStringLiteral("PumpInfoPicture")).setVisible(false);
    control<QWidget>(QStringLiteral("NoInfoPicture")).setVisible(true);
    FillManufacturerCombos();
}

void frmHPEdit::SetEditorCaptions() {
    for (const CaptionRow& tip : kToolTips) {
        control<QPushButton>(QString::fromUtf8(tip.control)).setToolTip(Text(tip.id));
    }
    for (const CaptionRow& label : kLabels) {
        control<QLabel>(QString::fromUtf8(label.control))
            .setText(Text(label.id) + QString::fromUtf8(label.suffix));
    }
    for (const CaptionRow& frame : kFrames) {
        control<QGroupBox>(QString::fromUtf8(frame.control)).setTitle(Text(frame.id));
    }
    for (const CaptionRow& button : kButtons) {
        control<QAbstractButton>(QString::fromUtf8(button.control)).setText(Text(button.id));
    }
    auto& tabs = control<QTabWidget>(QStringLiteral("PumpDataTabs"));
    for (int t = 0; t < tabs.count(); ++t) tabs.setTabText(t, Text(kTabCaptions[t]));
}

// The text is built in a fixed order: look up the id, add the English suffix, then add the
// brackets. FlowRateUnitsLabel(4) therefore shows "( " + text 3214 + " )" in metric units and the
// same frame round text 3215 in English units.
void frmHPEdit::SetEditorUnitLabels() {
    const bool isMetric = metric();
    for (const UnitLabel& unit : kUnitLabels) {
        const int32_t id = isMetric ? unit.metricId : unit.englishId;
        QString text = id != 0 ? Text(id) : QString();
        if (!isMetric) text += QString::fromUtf8(unit.englishSuffix);
        if (unit.bracketed) text = QStringLiteral("( ") + text + QStringLiteral(" )");
        control<QLabel>(QString::fromUtf8(unit.control)).setText(text);
    }
}

// The three pictures are alternatives; setting all of them from one value keeps exactly one
// switched on.
void frmHPEdit::showView(View view) {
    control<QWidget>(QStringLiteral("NoInfoPicture")).setVisible(view == View::Start);
    control<QWidget>(QStringLiteral("PumpInfoPicture")).setVisible(view == View::Entry);
    control<QWidget>(QStringLiteral("PumpDataPicture")).setVisible(view == View::Series);
}

// Marks a calculate or test button red while its result no longer matches the entries. The palette
// is copied and changed in one role, so the button's other colours are kept.
void frmHPEdit::paintStale(QPushButton& button, bool stale) {
    if (stale) {
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, platform::VbColor(platform::RGB(255, 0, 0)));
        button.setPalette(palette);
        // Without this Qt may leave the widget's background unfilled and the new colour would not
        // show there.
        button.setAutoFillBackground(true);
    } else {
        // The system's button face.
        button.setPalette(QPalette());
        button.setAutoFillBackground(false);
    }
}

// Single place where the command state reaches the controls. Changing state_.commands has no
// visible effect until this runs, so a handler calls it after its last change. NewCommand is not
// part of it and is enabled separately.
void frmHPEdit::applyCommands() {
    const heatpumps::EditorCommandState& commands = state_.commands;
    control<QPushButton>(QStringLiteral("SaveCommand")).setEnabled(commands.saveEnabled);
    control<QPushButton>(QStringLiteral("CopyCommand")).setEnabled(commands.copyEnabled);
    control<QPushButton>(QStringLiteral("RemoveCommand")).setEnabled(commands.removeEnabled);
    control<QPushButton>(QStringLiteral("ReorderCommand")).setEnabled(commands.reorderEnabled);
    control<QPushButton>(QStringLiteral("ClearCommand")).setEnabled(commands.clearEnabled);
    control<QTabWidget>(QStringLiteral("PumpDataTabs")).setVisible(commands.pumpDataTabsVisible);
    // Each pair of buttons shares its index with the stale mark: button 0 shows mark 0 and button
    // 1 shows mark 1.
    for (int i = 0; i <= 1; ++i) {
        paintStale(control<QPushButton>(QStringLiteral("CalculateCoefficientsCommand"), i),
                   commands.sourceFitStale[static_cast<std::size_t>(i)]);
        paintStale(control<QPushButton>(QStringLiteral("CoefficientsCalculateCommand"), i),
                   commands.correctionFitStale[static_cast<std::size_t>(i)]);
    }
    paintStale(control<QPushButton>(QStringLiteral("TestCommand")), commands.testStale);
}

// The message carries text ids, not words, and is given a lookup function to build its text from
// the resources. Only the Exclamation icon is passed on, as a warning; other kinds show no icon. A
// title id of 0 gives an empty title.
void frmHPEdit::showMessage(const heatpumps::CatalogueMessage& message) {
    const QString text =
        QString::fromStdString(message.Text([](int id) { return modResource::ResourceText(id); }));
    const platform::Icon icon = message.icon == heatpumps::MessageIcon::Exclamation
                                    ? platform::Icon::Warning
                                    : platform::Icon::None;
    platform::MsgBox(text, platform::Buttons::OK, icon,
                     message.titleId != 0 ? Text(message.titleId) : QString(), this);
}

void frmHPEdit::showMessages(const std::vector<heatpumps::CatalogueMessage>& messages) {
    for (const auto& message : messages) showMessage(message);
}

// Connects each control to its method through ConnectTrapped(), so that errors in a handler fall
// under the program's error policy. It must run once only, since a second run would connect every
// signal twice.
void frmHPEdit::connectHandlers() {
    // The lambda keeps the method pointer by value; it is called long after this function has
    // returned.
    auto onClick = [this](const char* name, void (frmHPEdit::*step)()) {
        platform::ConnectTrapped(&control<QPushButton>(QString::fromUtf8(name)),
                                 &QPushButton::clicked, this, [this, step] { (this->*step)(); });
    };
    onClick("ExitCommand", &frmHPEdit::ExitCommand_Click);
    onClick("NewCommand", &frmHPEdit::NewCommand_Click);
    onClick("CopyCommand", &frmHPEdit::CopyCommand_Click);
    onClick("RemoveCommand", &frmHPEdit::RemoveCommand_Click);
    onClick("ReorderCommand", &frmHPEdit::ReorderCommand_Click);
    onClick("ClearCommand", &frmHPEdit::ClearCommand_Click);
    onClick("EditSeriesCommand", &frmHPEdit::EditSeriesCommand_Click);
    onClick("DeleteSeriesCommand", &frmHPEdit::DeleteSeriesCommand_Click);
    onClick("ProceedCommand", &frmHPEdit::ProceedCommand_Click);
    onClick("CancelCommand", &frmHPEdit::CancelCommand_Click);
    onClick("TestCommand", &frmHPEdit::TestCommand_Click);
    // Connected on its own because SaveCommand_Click() returns bool and so does not fit the void
    // method pointer onClick takes. The result matters to AskToSaveSeries(), not to a click.
    platform::ConnectTrapped(&control<QPushButton>(QStringLiteral("SaveCommand")),
                             &QPushButton::clicked, this, [this] { SaveCommand_Click(); });
    for (int i = 0; i <= 1; ++i) {
        // Copied for each pass, so every button keeps its own index after the loop has moved on.
        const auto index = static_cast<int16_t>(i);
        platform::ConnectTrapped(
            &control<QPushButton>(QStringLiteral("CalculateCoefficientsCommand"), i),
            &QPushButton::clicked, this,
            [this, index] { CalculateCoefficientsCommand_Click(index); });
        platform::ConnectTrapped(
            &control<QPushButton>(QStringLiteral("CoefficientsCalculateCommand"), i),
            &QPushButton::clicked, this,
            [this, index] { CoefficientsCalculateCommand_Click(index); });
        // Only a change of the choice runs the type step, and only the user's.
        platform::ConnectTrapped(&control<QRadioButton>(QStringLiteral("PumpTypeOption"), i),
                                 &QRadioButton::toggled, this, [this](bool chosen) {
                                     // Choosing one radio button also toggles the other one off.
                                     // Testing chosen lets only the newly selected button act, so
                                     // the step runs once per change and not twice.
                                     if (chosen && !fillingControls_) PumpTypeOption_Click();
                                 });
    }
    for (int k = 0; k <= 7; ++k) {
        platform::ConnectTrapped(&control<QPushButton>(QStringLiteral("cmdZeroZap"), k),
                                 &QPushButton::clicked, this, [this, k] { cmdZeroZap_Click(k); });
    }
    // QComboBox::activated is sent for a choice by the user, not when code changes the current
    // row. Refilling these lists therefore does not start their handlers, unlike the signals that
    // report every change.
    auto onChoice = [this](const char* name, void (frmHPEdit::*step)()) {
        platform::ConnectTrapped(&control<QComboBox>(QString::fromUtf8(name)),
                                 &QComboBox::activated, this, [this, step] { (this->*step)(); });
    };
    onChoice("MfgCombo", &frmHPEdit::MfgCombo_Click);
    onChoice("SeriesCombo", &frmHPEdit::SeriesCombo_Click);
    onChoice("SelectMfgCombo", &frmHPEdit::SelectMfgCombo_Click);
    platform::ConnectTrapped(&control<QListWidget>(QStringLiteral("PumpNamesList")),
                             &QListWidget::currentRowChanged, this,
                             [this](int row) { PumpNamesList_Click(row); });
    platform::ConnectTrapped(&control<QLineEdit>(QStringLiteral("PumpModelText")),
                             &QLineEdit::textChanged, this, [this] { PumpModelText_Change(); });
    for (int i = 0; i <= 1; ++i) {
        // Leaving a box is noticed through eventFilter(), because the line edits are plain Qt
        // widgets and not subclasses of their own.
        control<QLineEdit>(QStringLiteral("SeriesInfoText"), i).installEventFilter(this);
    }
    // A click on the row already selected shows its pump again, with fresh Test inputs.
    platform::ConnectTrapped(&control<QListWidget>(QStringLiteral("PumpNamesList")),
                             &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
                                 auto& list = control<QListWidget>(QStringLiteral("PumpNamesList"));
                                 const int row = list.row(item);
                                 // currentRowChanged stays silent when the current row is clicked
                                 // again, so that case is handled here. The comparison uses the
                                 // row recorded in state_, not the one the widget reports as
                                 // current.
                                 if (row == state_.PumpNamesList.ListIndex)
                                     PumpNamesList_Click(row);
                             });
    for (const char* name : {"MfgCombo", "SeriesCombo", "SelectMfgCombo"}) {
        // lineEdit() returns null for a combo box that is not editable, so these three must be
        // built as editable ones. The filter goes on the inner line edit because that is the
        // widget that receives the mouse and key events.
        control<QComboBox>(QString::fromUtf8(name)).lineEdit()->installEventFilter(this);
    }
}
