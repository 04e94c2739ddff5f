/*
 * Drives the finance window: it fills the tabs from the model, sends typed numbers back to it and
 * runs the cost engine. A key in a bound box calls its change handler, which can store the number
 * and recalculate; leaving the box after a change calls its leave handler. Engine steps write the
 * model, then text views, and the Show methods copy those views to the labels. The settingValues
 * flag and blocked signals keep the window's own writes from counting as typing. Failures of the
 * engine turn the Calculate button green, and a full Calculate also reports them.
 */
#include "finance/frmFinance.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>
#include <algorithm>
#include <limits>

#include "finance/AlternateEnergy.h"
#include "finance/CalculateCosts.h"
#include "finance/FinanceSetup.h"
#include "finance/GeothermalEnergy.h"
#include "finance/RecalculateAlternate.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/FormBuilder.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"
#include "platform/TypedCount.h"
#include "platform/TypedUpDown.h"
#include "platform/VbColor.h"
#include "runtime/CheckedMath.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"
#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"

namespace {

// Pale green: an input tab was visited, or the last Calculate failed.
constexpr uint32_t kStaleResultsColour = 0xA0D0A0;

// Builds the object name under which a control is found: ("optImport", 1) gives "optImport(1)",
// and a negative index gives the bare name.
QString ControlName(const char* name, int index) {
    const QString base = QString::fromUtf8(name);
    return index < 0 ? base : QStringLiteral("%1(%2)").arg(base).arg(index);
}

}  // namespace

// The model receives its texts through the function passed here, so the engine does not depend on
// the resource module directly.
frmFinance::frmFinance(MainWindow& main)
    : ChildWindow(main, QStringLiteral("frmFinance")),
      model_([](int32_t id) { return modResource::ResourceText(id); }) {
    createMetricCheck();
    LayOut();
}

// --- load, activation, units, tabs, closing ---------------------------------------------------

void frmFinance::Form_Load() {
    ApplyWindowFont(this);
    setFormSize(7250, 8000);
    // A main window narrower than 10000 twips places the window partly off its left edge.
    const float clientWidth = static_cast<float>(korvane().ScaleSize().width());
    // Amounts to 0.9 times the width less 9000: a client width of 12000 gives 1800, 10000 gives 0
    // and 8000 gives -1800.
    setFormLeft((clientWidth - 9000.0f) - 0.1f * clientWidth);
    setCaption(Text(11000));
    // Listed in tab order, so the position in this array is the tab's index.
    const int32_t tabCaptions[] = {9025, 11002, 11003, 11004, 11005, 11071};
    for (int tab = 0; tab < 6; ++tab) sstFinance1().setTabText(tab, Text(tabCaptions[tab]));
    const std::pair<const char*, int32_t> toolTips[] = {{"FIOpenCommand", 11285},
                                                        {"FISaveCommand", 11286},
                                                        {"FIPrintCommand", 1010},
                                                        {"btnFinanceImport", 1500}};
    for (const auto& [name, id] : toolTips) {
        platform::Control<QPushButton>(*this, QString::fromUtf8(name)).setToolTip(Text(id));
    }

    // Filling the boxes must not look like typing: while this is set, the change handlers of
    // BindBox return at once. It has to be cleared on the error path too, which is why the reset
    // stands after the catch.
    settingValues = true;
    try {
        // Comes before anything is shown, because the limits and pages below read the model it
        // sets up. A problem with the defaults may come back as a status with a message, and
        // loading then goes on.
        const finance::DefaultsReadStatus status = finance::InitializeFinanceModel(model_);
        if (status.ShowsWarning()) {
            platform::MsgBox(QString::fromStdString(status.Message()), platform::Buttons::OK,
                             platform::Icon::Warning, {}, this);
        }
        for (int k = 0; k < 2; ++k) {
            // Blocks the control's signals so that setting the limit is not taken for the user
            // choosing another system.
            const QSignalBlocker blocker(updCurrentSystem(k));
            updCurrentSystem(k).setMaximum(model_.numberOfAlternateSystems);
        }
        ShowAllPages();
    } catch (const runtime::RunTimeError& error) {
        // The model holds its built-in values; the window opens with what was shown so far.
        platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                         platform::Icon::Warning, {}, this);
    }
    settingValues = false;
}

// Fills each page with its captions first and then its values. Meant to run with settingValues
// set, as Form_Load does.
void frmFinance::ShowAllPages() {
    SetResultsCaptions();
    ShowResultsValues();
    SetGeothermalCaptions();
    ShowGeothermalValues();
    SetConventionalCaptions();
    ShowConventionalValues();
    SetUtilitiesCaptions();
    ShowUtilitiesValues();
    SetOtherCostsCaptions();
    ShowOtherCostsValues();
    SetIncentivesCaptions();
}

void frmFinance::Form_Activate() {
    // The window saves and prints through its own buttons.
    korvane().setDocumentCommandsEnabled(false);
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    // The main window's unit checks follow this window's own setting each time it becomes active.
    korvane().setUnitChecks(MetricCheck()->isChecked());
}

Qt::WindowFlags frmFinance::subWindowFlags() const {
    // A fixed border without minimise and maximise boxes.
    return Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

// Only the display changes with the unit: the records stay in English units, so the values are
// written again and nothing is recalculated or marked as changed.
void frmFinance::MetricCheck_Click() {
    settingValues = true;
    platform::RunTrapped(
        [this] {
            ShowResultsValues();
            ShowGeothermalValues();
            ShowConventionalValues();
            ShowUtilitiesValues();
            ShowOtherCostsValues();
        },
        {}, this);
    // Must be reached whatever happened above; left set, the flag would make the boxes ignore
    // everything typed afterwards.
    settingValues = false;
}

// The argument is the tab being left. Leaving any tab but the first marks the results as stale,
// even when nothing was typed there.
void frmFinance::sstFinance1_Click(int previousTab) {
    if (previousTab != 0) ShowResultsStale();
}

// Changes only the colour of the Calculate button; the figures shown stay until something rewrites
// or clears them. A successful CalculateAll restores the palette.
void frmFinance::ShowResultsStale() {
    QPalette palette = CACalculateCommand().palette();
    palette.setColor(QPalette::Button, platform::VbColor(kStaleResultsColour));
    CACalculateCommand().setPalette(palette);
}

void frmFinance::Form_Unload(bool& cancel) {
    // A result of -1 keeps the window open. The return comes before the registry is touched, so a
    // window that stays is still counted.
    if (PromptSaveFinanceProject() == -1) {
        cancel = true;
        return;
    }
    // The registry must learn that the window is gone, and the counter drops by one for this
    // window.
    WindowRegistry& registry = korvane().registry();
    registry.setFrmFinanceWindowExists(false);
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}

bool frmFinance::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box after a key: not when the whole window merely loses the activation or a
    // menu opens, and a visit without a key changes nothing (the unsaved mark included).
    if (platform::LeftAfterAChange(*watched, *event)) {
        // Looked up by the watched object's address; an object without an entry just passes
        // through.
        const auto found = leaveHandlers_.constFind(watched);
        if (found != leaveHandlers_.constEnd()) {
            const auto handler = found.value().first;
            const auto index = found.value().second;
            // Handler and index are copied out of the map first, so the call does not depend on
            // the entry staying where it is. An error in the handler is trapped here and does not
            // reach Qt's event loop.
            platform::RunTrapped([this, handler, index] { (this->*handler)(index); }, {}, this);
        }
    }
    // The event is passed on in every case, so the box still does its own focus handling.
    return ChildWindow::eventFilter(watched, event);
}

// Connects one input box to its two handlers. Both get the index, so one method can serve a whole
// row of boxes, such as one per mode.
void frmFinance::BindBox(const char* name, int index, BoxHandler change, BoxHandler leave) {
    QLineEdit& box = Box(name, index);
    // Code writes block the box's signals: only the user's typing reaches the model, and the
    // first key that changes a value leaves the project unsaved.
    platform::ConnectTrapped(&box, &QLineEdit::textChanged, this, [this, change, index] {
        // Catches writes made by code that did not block the box's signals while a page was being
        // filled.
        if (settingValues) return;
        MarkChanged();
        (this->*change)(index);
    });
    // Followed before the leave filter, which then finds whether a key changed the box.
    platform::FollowVisits(box);
    box.installEventFilter(this);
    // Keyed by the box's address, which is what eventFilter receives as the watched object.
    leaveHandlers_.insert(&box, {leave, index});
}

// --- commands -----------------------------------------------------------------------------------

void frmFinance::CACalculateCommand_Click() {
    platform::RunTrapped(
        [this] {
            // The notice about zero efficiencies follows only a calculation that succeeded; after
            // a failure the user has already seen a message.
            if (CalculateAll()) ShowZeroEfficiencies();
        },
        {}, this);
}

// Runs the full calculation and refreshes every result display. False means the failure has
// already been reported, so callers only need to stop.
bool frmFinance::CalculateAll() {
    try {
        finance::CalculateCosts(model_, resultsView_);
    } catch (const runtime::RunTimeError& error) {
        // Returning from here skips the display steps below, so no energy amounts or totals of a
        // failed run reach the labels.
        ShowCalculationFailure(error);
        return false;
    }
    // Formats the amounts in the unit now chosen into the view; the next call copies the view's
    // texts to the labels. The alternates below work the same way.
    finance::ShowGeoAnnualEnergy(model_, metric(), geoView_);
    ShowGeoAmounts();
    finance::ShowAltAnnualEnergy(model_, metric(), altView_);
    ShowAltAmounts();
    ShowResultsView();
    // Takes the application's normal palette for the button, which removes the stale colour.
    CACalculateCommand().setPalette(QApplication::palette(&CACalculateCommand()));
    // The results are stored in the model, so a successful Calculate leaves the project unsaved
    // even when no input was typed.
    MarkChanged();
    return true;
}

// Blanks the cost table, marks the results stale and tells the user why. This is stricter than
// CalculateStep, which leaves the old figures standing without a message.
void frmFinance::ShowCalculationFailure(const runtime::RunTimeError& error) {
    // The model keeps the results it had; they are no longer those of the inputs shown.
    for (int row = 0; row < 14; ++row) {
        SetLabel("lblGeothermalCosts", row, QString());
        SetLabel("lblAlternateCosts", row, QString());
    }
    ShowResultsStale();
    platform::MsgBox(Text(11640) + "\n\n" + QString::fromStdString(error.warningText()),
                     platform::Buttons::OK, platform::Icon::Warning, {}, this);
}

// Printing is attached from outside through this static function. It is shared by all finance
// windows and is empty until someone assigns it.
std::function<void(MainWindow&, frmFinance&)> frmFinance::ReportPrinter;

void frmFinance::FIPrintCommand_Click() {
    platform::RunTrapped(
        [this] {
            // Nothing is printed from results that could not be calculated.
            if (!CalculateAll()) return;
            // Comes before printing, so the user learns of units counted without energy before the
            // report is made.
            ShowZeroEfficiencies();
            // An empty std::function would throw when called, so without a printer the command
            // ends after calculating.
            if (ReportPrinter) ReportPrinter(korvane(), *this);
        },
        {}, this);
}

// --- engine steps and their display -----------------------------------------------------------

void frmFinance::CalcGeoPumpInputPower(int mode, bool recalculate) {
    finance::CalcGeoPumpInputPower(model_, static_cast<int16_t>(mode), geoView_, recalculate);
    SetLabel("lblGeoCirculationPumpInputPower", mode,
             QString::fromStdString(geoView_.lblGeoCirculationPumpInputPower[mode]));
}

// Runs engine steps for a box handler and turns a run-time error into false, so that typing is not
// interrupted by a message. On true the caller may show the new amounts.
bool frmFinance::CalculateStep(const std::function<void()>& steps) {
    try {
        finance::CalculateAtOnce(model_, steps);
        return true;
    } catch (const runtime::RunTimeError&) {
        // Out of scale: the amounts shown stay those of the inputs before, and Calculate says
        // why. A box's handler goes on to its other steps.
        ShowResultsStale();
        return false;
    }
}

void frmFinance::CalcAndShowGeoEnergy() {
    // On failure the view is not refilled, so the labels keep the last amounts that could be
    // calculated.
    if (!CalculateStep([this] { finance::CalcGeoAnnualEnergy(model_); })) return;
    finance::ShowGeoAnnualEnergy(model_, metric(), geoView_);
    ShowGeoAmounts();
}

void frmFinance::ShowGeoAmounts() {
    // The length of each text array decides how many labels are written, so a label must exist for
    // every index the view holds.
    const auto show = [this](const char* name, const auto& texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            SetLabel(name, static_cast<int>(i), QString::fromStdString(texts[i]));
        }
    };
    show("lblSeasonalTotalAnnualPower", geoView_.lblSeasonalTotalAnnualPower);
    show("lblTotalGeothermalPower", geoView_.lblTotalGeothermalPower);
    show("lblTotalExtraPower", geoView_.lblTotalExtraPower);
    show("lblHybridOtherFuel", geoView_.lblHybridOtherFuel);
    show("lblHybridRequiredWater", geoView_.lblHybridRequiredWater);
}

void frmFinance::CalcAndShowAltEnergy() {
    if (!CalculateStep([this] { finance::CalcAltAnnualEnergy(model_); })) return;
    finance::ShowAltAnnualEnergy(model_, metric(), altView_);
    ShowAltAmounts();
}

// Power and water have three labels each but other fuel only two, hence the separate loops.
void frmFinance::ShowAltAmounts() {
    for (int i = 0; i < 3; ++i) {
        SetLabel("lblAltPower", i, QString::fromStdString(altView_.lblAltPower[i]));
        SetLabel("lblAltRequiredWater", i, QString::fromStdString(altView_.lblAltRequiredWater[i]));
    }
    for (int i = 0; i < 2; ++i) {
        SetLabel("lblAltOtherFuel", i, QString::fromStdString(altView_.lblAltOtherFuel[i]));
    }
}

void frmFinance::RecalculateAlternate() {
    // The engine writes into resultsView_ as it goes, so a failure part way can leave it partly
    // new. The early return keeps such a mix off the labels.
    if (!CalculateStep([this] { finance::RecalculateAlternate(model_, resultsView_); })) return;
    ShowResultsView();
}

// Copies the last calculated view to the page: the same 14 rows that ShowCalculationFailure
// blanks, then the two names of the alternate shown.
void frmFinance::ShowResultsView() {
    for (int row = 0; row < 14; ++row) {
        SetLabel("lblGeothermalCosts", row,
                 QString::fromStdString(resultsView_.lblGeothermalCosts[row]));
        SetLabel("lblAlternateCosts", row,
                 QString::fromStdString(resultsView_.lblAlternateCosts[row]));
    }
    for (int mode = 0; mode < 2; ++mode) {
        SetLabel("lblAltSystemName", mode,
                 QString::fromStdString(resultsView_.lblAltSystemName[mode]));
    }
}

// --- input-box helpers --------------------------------------------------------------------------

frmFinance::Entry frmFinance::ReadNumber(const QLineEdit& box, double& number) {
    std::string text = box.text().toStdString();
    // Digit grouping as the boxes show it ("12,500.00") reads back.
    std::erase(text, ',');
    try {
        const std::optional<double> value = runtime::ParseNumber(text);
        if (!value) return Entry::kTypeMismatch;
        number = *value;
        return Entry::kNumber;
    } catch (const runtime::RunTimeError&) {
        return Entry::kFailed;  // beyond the range of a double
    }
}

// Stores a typed number after conversion. Text that is no number stores onMismatch, while a number
// too large, or one whose conversion fails, leaves the member alone. True is returned only when
// the typed number was taken.
bool frmFinance::StoreNumber(QLineEdit& box, double& member,
                             const std::function<double(double)>& convert,
                             const runtime::FieldRule& rule, std::string_view pattern,
                             double onMismatch) {
    double number = 0;
    switch (ReadNumber(box, number)) {
        case Entry::kTypeMismatch:
            member = onMismatch;
            return false;
        case Entry::kFailed:
            return false;
        case Entry::kNumber:
            break;
    }
    double stored = 0;
    try {
        // The result is kept apart until it has passed the check, so neither infinity nor NaN gets
        // into the model.
        stored = runtime::CheckFinite(convert(number));
    } catch (const runtime::RunTimeError&) {
        return false;
    }
    member = stored;
    // A rule that reports a correction has the member's value shown in the box later, on leaving
    // it, because rewriting the text now would disturb the user's typing.
    if (runtime::ApplyFieldRule(rule, member)) ShowWhenLeft(box, member, pattern);
    return true;
}

// Reads a box for a whole-number member. No value means the text is not a number; too large a
// number becomes infinity, so the two stay distinct for StoreWhole.
std::optional<double> frmFinance::CountNumber(const QLineEdit& box) {
    double number = 0;
    switch (ReadNumber(box, number)) {
        case Entry::kTypeMismatch:
            return std::nullopt;
        case Entry::kFailed:
            // Past any double: past the count's limits too.
            return std::numeric_limits<double>::infinity();
        case Entry::kNumber:
            break;
    }
    return number;
}

// The counterpart of StoreNumber for 16-bit members, without a unit conversion.
bool frmFinance::StoreWhole(QLineEdit& box, int16_t& member, const runtime::FieldRule& rule,
                            std::string_view pattern, int16_t onMismatch) {
    // TypedCount also gets the member's present value. A missing result is treated as text that is
    // no number.
    const std::optional<double> count = platform::TypedCount(box, CountNumber(box), member);
    if (!count) {
        member = onMismatch;
        return false;
    }
    // The cast drops a fraction and is defined only within the 16-bit range, so TypedCount must
    // not pass on an infinity from CountNumber.
    member = static_cast<int16_t>(*count);
    if (runtime::ApplyFieldRule(rule, member)) ShowWhenLeft(box, member, pattern);
    return true;
}

void frmFinance::ShowWhenLeft(QLineEdit& box, double value, std::string_view pattern) {
    platform::ShowWhenLeft(box, QString::fromStdString(runtime::Format(value, pattern)));
}

// Writes the box only when the stored value is 0; with any other value the user's text stays as
// typed.
void frmFinance::ShowZero(QLineEdit& box, double stored, std::string_view pattern) {
    if (stored == 0) WriteBox(box, 0, pattern);
}

void frmFinance::WriteBox(QLineEdit& box, const QString& text) {
    // Without the blocker setText would emit textChanged, and the handler from BindBox would mark
    // the project changed and store the displayed text back into the model.
    const QSignalBlocker blocker(box);
    box.setText(text);
}

void frmFinance::WriteBox(QLineEdit& box, double value, std::string_view pattern) {
    // The value the costs use, typed or read from a file, with the places it needs: a box
    // rounded to its pattern would show another value, and a key in it would lose the rest.
    WriteBox(box, QString::fromStdString(runtime::FormatWithPlacesNeeded(value, pattern)));
}

void frmFinance::SetLabel(const char* name, int index, const QString& text) {
    Label(name, index).setText(text);
}

// Variant for captions: takes the text by resource id and appends the suffix, which is read as
// UTF-8.
void frmFinance::SetLabel(const char* name, int index, int32_t textId, const char* suffix) {
    Label(name, index).setText(Text(textId) + QString::fromUtf8(suffix));
}

void frmFinance::SetComboText(QComboBox& combo, const QString& text) {
    // Ends with the function and restores the state it found, so a caller such as FillCombo that
    // already blocks the combo stays blocked.
    const QSignalBlocker blocker(combo);
    combo.setEditText(text);
    // A long name shows from its start.
    if (combo.lineEdit() != nullptr) combo.lineEdit()->setCursorPosition(0);
}

void frmFinance::FillCombo(QComboBox& combo, const QStringList& items, const QString& text) {
    const QSignalBlocker blocker(combo);
    // Clearing and refilling both move the current item; Qt selects the first item added to an
    // empty combo. The blocker hides these steps from the handlers.
    combo.clear();
    combo.addItems(items);
    // The text is shown without selecting an item, whether the list holds it or not.
    combo.setCurrentIndex(-1);
    // Has to come last, because removing the selection also empties the edit field.
    SetComboText(combo, text);
}

// The same texts in two forms: QString for the controls, and std::string below for comparing or
// storing in the model.
QString frmFinance::Text(int32_t id) { return modResource::ResourceQText(id); }

std::string frmFinance::Std(int32_t id) { return modResource::ResourceText(id); }

bool frmFinance::metric() const { return MetricCheck()->isChecked(); }

// The enabled Save button is itself the mark of unsaved changes; there is no separate flag here.
void frmFinance::MarkChanged() { FISaveCommand().setEnabled(true); }

// --- controls -----------------------------------------------------------------------------------

QLabel& frmFinance::Label(const char* name, int index) const {
    // Controls are found by object name on each call and not kept as members, so the names used
    // here must agree with those given when the form was laid out.
    return platform::Control<QLabel>(*this, ControlName(name, index));
}

QLineEdit& frmFinance::Box(const char* name, int index) const {
    return platform::Control<QLineEdit>(*this, ControlName(name, index));
}

QComboBox& frmFinance::Combo(const char* name, int index) const {
    return platform::Control<QComboBox>(*this, ControlName(name, index));
}

QRadioButton& frmFinance::optImport(int index) const {
    return platform::Control<QRadioButton>(*this, ControlName("optImport", index));
}

platform::TypedUpDown& frmFinance::updCurrentSystem(int index) const {
    return platform::Control<platform::TypedUpDown>(*this, ControlName("updCurrentSystem", index));
}

QPushButton& frmFinance::FISaveCommand() const {
    return platform::Control<QPushButton>(*this, u"FISaveCommand");
}

QPushButton& frmFinance::CACalculateCommand() const {
    // The Calculate button is named as element 0 of a control array, so the index belongs to its
    // name.
    return platform::Control<QPushButton>(*this, u"CACalculateCommand(0)");
}

QTabWidget& frmFinance::sstFinance1() const {
    // Its tab indices run from 0 to 5, in the order of the captions in Form_Load.
    return platform::Control<QTabWidget>(*this, u"sstFinance1");
}
