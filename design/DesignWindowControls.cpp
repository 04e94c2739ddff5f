// The design windows' ways with their controls: finding them by name, writing them without
// running their entry rules, captions and colours, leave rules, and the stale mark of the
// Calculate buttons.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "design/DesignBoxes.h"
#include "design/DesignLayout.h"
#include "design/DesignUnits.h"
#include "design/DesignWindow.h"
#include "design/GroundLoopSizing.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "platform/TextWhenLeft.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "runtime/RunTimeError.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"

namespace {

// The refusal of one mode: its temperatures in the units shown, and what to change.
// `pastTheLongest` names the kind's ways to give its loop more room or more length.
QString UnreachableText(const design_sizing::UnreachableTemperature& mode, bool metric,
                        const DesignWindow::PastTheLongestTexts& pastTheLongest) {
    // Numbers in the text resource. Each text takes a fixed count of values in the order of its
    // arg call below, so a changed placeholder and its call must change together.
    constexpr int kHeatingText = 11700;
    constexpr int kCoolingText = 11701;
    constexpr int kOneSidedAnnualLoadText = 11704;
    constexpr int kHeatingInletText = 11705;
    constexpr int kCoolingInletText = 11706;
    constexpr int kCoolingName = 2839;
    constexpr int kHeatingName = 2840;
    const QString unit = QStringLiteral(" ") + modResource::ResourceQText(metric ? 2205 : 2206);
    // Converts a temperature on the scale. A difference such as the penalty must not pass through
    // here, because the Celsius conversion also shifts the zero point.
    const auto shown = [metric](double fahrenheit) {
        return metric ? design_units::Celsius(fahrenheit) : fahrenheit;
    };
    const auto temperature = [&](double fahrenheit) {
        return design_boxes::Shown(shown(fahrenheit), "###0.0") + unit;
    };
    // Mode 1 is heating and mode 0 cooling, the same numbering the sizing uses in ModeSide and in
    // its per-mode arrays.
    const bool heating = mode.mode == 1;
    // The ground's change is minus the penalty, as the results panel shows it (no change is
    // 0, not -0).
    const double change = 0.0 - (metric ? mode.penalty * 5 / 9 : mode.penalty);
    // A rise gets a plus sign, and a fall brings its own minus. For example, a penalty of -3.6
    // Fahrenheit degrees in metric is -3.6 * 5 / 9 = -2, so the change is 2 and shows as +2.0 with
    // the unit.
    const QString changeShown = (change > 0 ? QStringLiteral("+") : QString()) +
                                design_boxes::Shown(change, "###0.0") + unit;
    const QString modeName = modResource::ResourceQText(heating ? kHeatingName : kCoolingName);
    const auto length = [metric](double feet) {
        return design_boxes::Shown(metric ? feet * design_units::kMetresPerFoot : feet, "#,##0") +
               QStringLiteral(" ") + modResource::ResourceQText(metric ? 3306 : 3307);
    };
    // The needed and longest lengths are filled in by the sizing for this cause and for
    // kPastTheLongest, so the texts of the other causes must not name them.
    if (mode.cause == design_sizing::NoLengthCause::kRunawayPenalty) {
        return modResource::ResourceQText(pastTheLongest.tooClose)
            .arg(modeName, temperature(mode.groundTemp), changeShown, length(mode.neededLength),
                 length(mode.longestLength));
    }
    if (mode.cause == design_sizing::NoLengthCause::kPastTheLongest) {
        // No ground change is named here: PastTheLongest in the sizing sets the two lengths and
        // leaves the penalty alone, since the loads and not the change call for the length.
        return modResource::ResourceQText(pastTheLongest.tooShort)
            .arg(modeName, length(mode.neededLength), length(mode.longestLength));
    }
    if (mode.cause == design_sizing::NoLengthCause::kInletBeyondTheGround) {
        return modResource::ResourceQText(heating ? kHeatingInletText : kCoolingInletText)
            .arg(temperature(mode.inletTemp), temperature(mode.groundTemp));
    }
    if (mode.cause == design_sizing::NoLengthCause::kOneSidedAnnualLoad) {
        // The last value is the changed ground, undisturbed ground minus penalty, which is the
        // same sum ServedAt works with when it takes the penalty off the ground-to-fluid
        // difference.
        return modResource::ResourceQText(kOneSidedAnnualLoadText)
            .arg(modeName, temperature(mode.groundTemp), changeShown,
                 temperature(mode.groundTemp - mode.penalty));
    }
    // Rounded towards the side the inlet must lie on, so that the value named will do.
    const double limit = shown(mode.LimitInletTemp()) * 10;
    // The rounding is done after the conversion, so it holds in the unit the user reads. A limit
    // of 41.27 gives 412.7 before rounding: heating takes 412 and names 41.2, cooling takes 413
    // and names 41.3. Ordinary rounding could name a heating inlet just above the limit.
    const double named = (heating ? std::floor(limit) : std::ceil(limit)) / 10;
    // Causes not picked out above end here, kTemperatures among them. The mean fluid temperature
    // is shown beside the changed ground because the sizing compares those two. The arg call with
    // several strings fills all places in one pass, so a percent sign inside a value is not taken
    // for a place.
    return modResource::ResourceQText(heating ? kHeatingText : kCoolingText)
        .arg(temperature(mode.inletTemp), temperature(mode.outletTemp),
             temperature((mode.inletTemp + mode.outletTemp) / 2), temperature(mode.groundTemp),
             changeShown, temperature(mode.groundTemp - mode.penalty),
             design_boxes::Shown(named, "###0.0") + unit);
}

}  // namespace

// Builds the object name of one member of a control array: CATopFrame with index 0 becomes
// CATopFrame(0). The names given to the widgets must have exactly this form to be found.
QString DesignWindow::Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

QLineEdit& DesignWindow::Box(const char* name, int index) const {
    return Control<QLineEdit>(Indexed(name, index));
}

QLineEdit& DesignWindow::Box(const char* name) const {
    return Control<QLineEdit>(QString::fromUtf8(name));
}

QLabel& DesignWindow::Label(const char* name, int index) const {
    return Control<QLabel>(Indexed(name, index));
}

QAbstractButton& DesignWindow::Button(const char* name, int index) const {
    return Control<QAbstractButton>(Indexed(name, index));
}

// A negative index asks for a list that is not part of a control array, and its name is then used
// without brackets.
QComboBox& DesignWindow::Combo(const char* name, int index) const {
    return Control<QComboBox>(index < 0 ? QString::fromUtf8(name) : Indexed(name, index));
}

// Returns whether the text differs from what the box showed, so a caller can tell a real change
// from a rewrite. The box the user is typing in is not overwritten here; its text goes to
// ShowWhenLeft, and the result is still true.
bool DesignWindow::Write(QLineEdit& box, const QString& text) {
    if (box.text() == text) return false;
    if (&box == typingIn_) {
        platform::ShowWhenLeft(box, text);
        return true;
    }
    // The box sends no textChanged until this goes out of scope, so a value written by the program
    // does not set off the handlers meant for the user's typing.
    const QSignalBlocker hold(box);
    box.setText(text);
    return true;
}

// Picks the setter by the control's actual class. Check boxes and option buttons take the button
// branch, as they derive from QAbstractButton. A text box goes through Write and so keeps its
// signals held. Another class raises kMemberNotFound.
void DesignWindow::SetCaption(const QString& name, const QString& caption) {
    QWidget& control = Control<QWidget>(name);
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        frame->setTitle(caption);
    } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        Write(*box, caption);
    } else {
        runtime::Raise(runtime::kMemberNotFound);
    }
}

void DesignWindow::SetCaption(const char* name, int index, const QString& caption) {
    SetCaption(Indexed(name, index), caption);
}

// Works on a copy of the widget's palette, so its other colours stay. Both roles are set because
// labels draw their text with WindowText and buttons with ButtonText, and the name may belong to
// either.
void DesignWindow::Colour(const QString& name, uint32_t colour) {
    QWidget& widget = Control<QWidget>(name);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, platform::VbColor(colour));
    palette.setColor(QPalette::ButtonText, platform::VbColor(colour));
    widget.setPalette(palette);
}

// Each offset is the start of a pair of controls, one per mode, and governing is 0 or 1. With
// governing 1 and offset 2, control 2 turns grey and control 3 takes the colour. Offsets must
// therefore lie two apart, or one pair would repaint part of another.
void DesignWindow::ColourModeRow(const char* row, int governing, std::initializer_list<int> offsets,
                                 uint32_t colour) {
    for (const int offset : offsets) {
        Colour(Indexed(row, 1 - governing + offset), design_colours::kGrey);
        Colour(Indexed(row, governing + offset), colour);
    }
}

// Adds a rule and replaces none: a control given two rules runs both, in the order they were
// added. The stored pointer serves only for comparison with the watched object in eventFilter.
void DesignWindow::OnLeave(QWidget& control, std::function<void()> rule) {
    if (auto* box = qobject_cast<QLineEdit*>(&control)) platform::FollowVisits(*box);
    if (auto* list = qobject_cast<QComboBox*>(&control)) platform::FollowVisits(*list);
    control.installEventFilter(this);
    leaveRules_.emplace_back(&control, std::move(rule));
}

bool DesignWindow::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a box or a list without a key or a choice changes nothing: a value read from a
    // file stays as read. Nor does a window switch: the rules run when the user leaves.
    if (platform::LeftAfterAChange(*watched, *event)) {
        for (const auto& [control, rule] : leaveRules_) {
            if (control == watched) platform::RunTrapped(rule, {}, this);
        }
    }
    // The event goes on to the base class whether or not a rule ran, so the control still gets its
    // ordinary focus handling.
    return ChildWindow::eventFilter(watched, event);
}

bool DesignWindow::isMetric() const { return MetricCheck()->isChecked(); }

bool DesignWindow::menuMetric() const { return korvane().MetricTicked(); }

// A link type alone is not enough: the loads window of that same type must be open and LoadsHome
// must give a window. An open frmZoneManage does not count for a design linked to frmAvgBlock.
bool DesignWindow::isLinked() const {
    const WindowRegistry& registry = korvane().registry();
    const bool open =
        (linkType() == QLatin1String("frmAvgBlock") && registry.frmAvgBlockWindowExists()) ||
        (linkType() == QLatin1String("frmZoneManage") && registry.frmZoneManageWindowExists());
    return open && LoadsHome() != nullptr;
}

// Also takes back a standing refusal, so a caller that wants one must set it afterwards, as
// MarkResultsRefused does. Both Calculate buttons are painted because the summary panels decide
// which of them is visible.
void DesignWindow::MarkResultsStale() {
    refusalStands_ = false;
    // An input changed since the design opened: the results it shows as saved are no longer
    // those of the design as it stands.
    if (resultsAsSaved_) resultsAsSaved_->current = false;
    for (int index = 0; index <= 1; ++index) {
        QAbstractButton& button = Button("CACalculateCommand", index);
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, StaleColour());
        button.setPalette(palette);
    }
}

// The flag and the stale mark are set before the message opens, so the window is already in its
// final state while the user reads it.
void DesignWindow::ShowCalculationStopped(const runtime::RunTimeError& error) {
    constexpr int kCalculationStoppedText = 11610;
    calculateShowedNothing_ = true;
    MarkResultsStale();
    platform::MsgBox(modResource::ResourceQText(kCalculationStoppedText) + QStringLiteral("\r\r") +
                         QString::fromStdString(error.warningText()),
                     platform::Buttons::OK, platform::Icon::Warning, {}, this);
}

// The modes are marked before ShowResults, so that the page is drawn with those marks, and the
// message comes last, over the updated page. Several refused modes share one message, with their
// texts set apart by a blank line.
void DesignWindow::ShowUnreachableTemperatures(
    const std::vector<design_sizing::UnreachableTemperature>& unreachable,
    const PastTheLongestTexts& pastTheLongest) {
    QStringList texts;
    for (const design_sizing::UnreachableTemperature& mode : unreachable) {
        MarkModeNotSized(mode.mode);
        texts << UnreachableText(mode, isMetric(), pastTheLongest);
    }
    MarkResultsRefused();
    ShowResults();
    platform::MsgBox(texts.join(QStringLiteral("\r\r")), platform::Buttons::OK,
                     platform::Icon::Warning, {}, this);
}

// The order matters: MarkResultsStale clears refusalStands_, so setting it first would lose the
// refusal.
void DesignWindow::MarkResultsRefused() {
    MarkResultsStale();
    refusalStands_ = true;
}

// The inlets are noted first because KeepShownResults puts ResultsInletTemp in place of the inlets
// in the design it copies.
void DesignWindow::TakeFoundResults() {
    NoteResultsFoundWith();
    KeepShownResults();
}

// An empty palette removes the button's own colours, so it follows the window's again and needs no
// remembered earlier colour.
void DesignWindow::ClearResultsStale() {
    ForgetModesNotSized();
    refusalStands_ = false;
    for (int index = 0; index <= 1; ++index) Button("CACalculateCommand", index).setPalette({});
}

// The button colour itself is the record of the mark. Reading button 0 is enough, since marking
// and clearing treat both buttons alike; painting one alone would break this.
bool DesignWindow::ResultsMarkedStale() const {
    return Button("CACalculateCommand", 0).palette().color(QPalette::Button) == StaleColour();
}

// A kind without a stale colour gets the window's own button colour, so marking its results leaves
// the buttons looking as usual.
QColor DesignWindow::StaleColour() const {
    const std::optional<uint32_t> colour = constants_.staleColour;
    return colour ? platform::VbColor(*colour) : palette().color(QPalette::Button);
}

DesignWindow::ExtraPowerValues DesignWindow::extraPowerValues() {
    runtime::Raise(runtime::kMemberNotFound);
}

// Keeps the method and the inlets that belong to the results, because the design's own values may
// be edited later while those results are still shown.
void DesignWindow::NoteResultsFoundWith() {
    resultsGFunction_ = UsesGFunction();
    try {
        resultsInletTemp_ = designConditions().inletTemp;
    } catch (const runtime::RunTimeError&) {
        resultsInletTemp_.reset();  // a window without design conditions
    }
}

// The raise is the answer of a window that has no such conditions, and NoteResultsFoundWith relies
// on catching it. DesignWindowOf overrides this with its design's flow rate and inlets.
DesignWindow::DesignConditions DesignWindow::designConditions() {
    runtime::Raise(runtime::kMemberNotFound);
}

// The members of DesignConditions refer to the design's own values, which is why a const object
// can be assigned through. The earlier values must be copied before the first assignment, or the
// comparisons below would test the new values against themselves.
void DesignWindow::TakeDesignConditions(double flowRate, const std::array<double, 2>& inletTemp) {
    const DesignConditions conditions = designConditions();
    const double flowBefore = conditions.flowRate;
    const std::array<double, 2> inletsBefore = conditions.inletTemp;
    conditions.flowRate = flowRate;
    // Inlets a Calculate solves for stay; the zones keep those of the loads window.
    const DesignConditions zone = zoneConditions();
    const std::array<double, 2> zoneInletsBefore = zone.inletTemp;
    zone.inletTemp = inletTemp;
    ApplyInletTempRules();
    RedrawSettingUnits([this] { SetFluidUnits(); });
    // Values the user gave the zones in the loads window since are the later: a box of this
    // window left typed in shows them.
    if (conditions.flowRate != flowBefore || zone.inletTemp != zoneInletsBefore) {
        platform::DropTypingAway(*this);
    }
    // Results found at other conditions are no longer the design's, whether or not its units
    // were rated again at these.
    if (conditions.flowRate != flowBefore || conditions.inletTemp != inletsBefore) {
        MarkResultsStale();
    }
}

void DesignWindow::RedrawSettingUnits(const std::function<void()>& redraw) {
    setSettingUnits(true);
    redraw();
    setSettingUnits(false);
}

void DesignWindow::ForgetFileAndLink() {
    // The link and file go together with the project information, so nothing of the former file is
    // left for a later save or link check to pick up.
    setProjectInformation(NewProjectInformation());
    setLinkType({});
    setFileName({});
    setCurrentFileCheck(false);
    // A set of its own, with no zones and nothing changed, filed nowhere yet.
    setZoneSet(std::make_shared<modLoads::ZoneSet>());
    setWorkingZoneDirectory(platform::ProgramPath("\\zones"));
    linkOfMissingZoneFile_.reset();
}

bool DesignWindow::DefaultsFileExists() const {
    return FileExists(platform::ProgramPath(Info(constants_.kind).defaultsFile));
}

// The tabs end exactly where the status bar starts: with tabsTop 600 and statusTop 5400 they are
// 4800 twips high. Only the frames' visibility is set here; choosing the Calculate button is left
// to ShowSummaryPanels.
void DesignWindow::PlaceWindow(const design_layout::FormPlace& place, bool summary) {
    setFormSize(place.width, place.height);
    for (int frame = 0; frame <= 1; ++frame) {
        Control<QWidget>(Indexed("CATopFrame", frame)).setVisible(summary);
    }
    tabs_->move(platform::TwipsPoint(place.tabsLeft, place.tabsTop));
    tabs_->resize(platform::TwipsSize(6480, place.statusTop - place.tabsTop));
    Control<QWidget>(QStringLiteral("picStatus"))
        .move(platform::TwipsPoint(place.statusLeft, place.statusTop));
}

bool DesignWindow::SwitchSummaryPanels(const design_layout::FormPlace& plain,
                                       const design_layout::FormPlace& summary) {
    // Must be read before PlaceWindow, which changes the visibility of the very frames
    // SummaryPanelsShown looks at.
    const bool shown = !SummaryPanelsShown();
    PlaceWindow(shown ? summary : plain, shown);
    ShowSummaryPanels(shown);
    return shown;
}

void DesignWindow::FillWithTabs() {
    if (tabs_ == nullptr) return;
    const QWidget& status = Control<QWidget>(QStringLiteral("picStatus"));
    // Keeps the tabs' corner and stretches them to the right edge and down to the status bar: a
    // window 800 wide with tabs at 10 gives 790. The minimum of 1 keeps the size positive when the
    // window is very small.
    tabs_->resize(std::max(width() - tabs_->x(), 1), std::max(status.y() - tabs_->y(), 1));
}

bool DesignWindow::SummaryPanelsShown() const {
    // isVisibleTo asks whether the frame would show if this window did, so the answer also holds
    // while the window is hidden, when isVisible would be false.
    return Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisibleTo(this);
}

void DesignWindow::ShowSummaryPanels(bool shown) {
    for (int frame = 0; frame <= 1; ++frame) {
        Control<QWidget>(Indexed("CATopFrame", frame)).setVisible(shown);
    }
    // Exactly one Calculate button is left visible: button 1 with the summary panels, button 0
    // without them.
    Button("CACalculateCommand", shown ? 1 : 0).setVisible(true);
    Button("CACalculateCommand", shown ? 0 : 1).setVisible(false);
}
