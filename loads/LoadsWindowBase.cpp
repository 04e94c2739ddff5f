/*
 * Holds the behaviour that loads windows share: loading, units, the link to a design, the unsaved
 * state of the zone set, input handling and the transfer of monthly results. Loading runs in two
 * halves, startLoading and then finishLoading. Input handlers are registered per widget with
 * onTyping, onLeave, onKeyPress and onClick; the last three are dispatched by eventFilter, and
 * handlers run inside an error trap. Values go back to the boxes through writeBox, which treats
 * the box being typed in differently. Zone edits pass through setZonesEdit, so the state and what
 * the window shows of it change together.
 */
#include "loads/LoadsWindowBase.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <utility>

#include "shell/MainWindow.h"
#include "shell/DocumentWindow.h"
#include "shell/modResource.h"
#include "loads/LoadsLayout.h"
#include "loads/link/modFun.h"
#include "loads/modLoads.h"
#include "loads/PanelControls.h"
#include "loads/PanelTexts.h"
#include "loads/ResidentialLoads.h"
#include "loads/ZoneFieldRules.h"
#include "loads/ZonesAsFiled.h"
#include "loads/frmTransferOptions.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "platform/FormBuilder.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/WindowSwitches.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace {

constexpr int kSelectText = 2835;       // "Select"
constexpr int kCalculatorText = 1038;   // "Equivalent Hours Calculator"
constexpr int kImportLoadsText = 1501;  // "Import Loads"
// These two values are also the indexes of the option buttons in askTransferSource, whose captions
// array has to keep the same order.
constexpr int16_t kFromCalculator = 0;
constexpr int16_t kFromImporter = 1;

}  // namespace

LoadsWindowBase::LoadsWindowBase(MainWindow& main, const QString& formName)
    : ChildWindow(main, formName), saveCommand_(new QPushButton(this)) {
    createMetricCheck();
    // Enabled while the zones have unsaved changes; the zone pages show it.
    saveCommand_->setObjectName(QStringLiteral("LOSaveCommand"));
    saveCommand_->setEnabled(false);
    saveCommand_->setVisible(false);
    resetProjectInformation();
    // The two view items are checked in turn; the Residential item changes once a switch.
    if (QAction* residential = main.mnuResidential()) {
        platform::ConnectTrapped(residential, &QAction::toggled, this, [this] { followView(); });
    }
}

// Counts the zones of the set on show, which the window reaches through panel_, so the answer
// follows when another set is shown.
int16_t LoadsWindowBase::zoneNumber() const { return panel_.zones().zoneNumber(); }

// Zones count from 0, and the bound is zoneNumber: with 3 zones, 0 to 2 are accepted and 3 raises
// the subscript error.
const Zone& LoadsWindowBase::ZoneList(int zone) const {
    if (zone < 0 || zone >= panel_.zones().zoneNumber()) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return panel_.zones().ZoneList[static_cast<std::size_t>(zone)];
}

// The text is rebuilt into a member so that a reference can be returned. The next call overwrites
// it, so copy it if the old value is still needed.
const QString& LoadsWindowBase::workingZoneFile() const {
    workingZoneFileText_ = QString::fromStdString(panel_.zones().workingFile.workingZoneFile);
    return workingZoneFileText_;
}

bool LoadsWindowBase::openCall() const { return korvane().registry().openCall(); }

bool LoadsWindowBase::saveCancelled() const { return korvane().registry().saveCancelled(); }

bool LoadsWindowBase::ResidentialView() const { return korvane().ResidentialView(); }

// The main window handles the import first; the values are transferred to the importer afterwards.
void LoadsWindowBase::Import1_Click(const QString& importFileName, int16_t fileType) {
    korvane().Import1_Click(importFileName, fileType);
    korvane().links().TransferValuesToImport1(*this);
}

// Null when no design is linked, so callers have to test the result.
DocumentWindow* LoadsWindowBase::linkedDesign() const {
    return dynamic_cast<DocumentWindow*>(linkedDesign_.data());
}

void LoadsWindowBase::setLinkedDesign(DocumentWindow* design) {
    // Drops the connection to the previous design first; otherwise renaming that design would
    // still refresh this window's title.
    disconnect(captionFollowing_);
    linkedDesign_ = dynamic_cast<QWidget*>(design);
    // Reads the link again at each call instead of capturing the design pointer, so the title
    // matches whatever is linked at that moment.
    const auto showCaption = [this] {
        const DocumentWindow* linked = linkedDesign();
        setWindowTitle(linked != nullptr ? modFun::LoadsCaption(Name(), linked->Caption())
                                         : modFun::LoadsTitle(Name()));
    };
    // A design saved under a new name renames the loads window it feeds.
    if (linkedDesign_) {
        captionFollowing_ = connect(linkedDesign_, &QWidget::windowTitleChanged, this, showCaption);
    }
    // The signal tells only of later changes, so the title is set once here. This call also
    // restores the plain title when the link is removed with a null design.
    showCaption();
}

QAbstractButton* LoadsWindowBase::LOSaveCommand() const { return saveCommand_; }

void LoadsWindowBase::LOSaveCommand_Click() { SaveZoneFile(); }

// Sizes and positions are in twips. The same cascade offset is added to left and top, so
// successive windows step diagonally.
void LoadsWindowBase::placeLoadsWindow(double widthTwips, double heightTwips, double leftTwips) {
    setFormSize(widthTwips, heightTwips);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() + 1);
    setFormPosition(leftTwips + offset, 500 + offset);
}

void LoadsWindowBase::resetProjectInformation() {
    projectInformation_ = {};
    projectInformation_.currentDate = QDate::currentDate();
    projectInformation_.projectStartDate = QDate::currentDate();
}

// The unit menu belongs to the main window, so the window that becomes active puts its own unit
// choice into it.
void LoadsWindowBase::Form_Activate() {
    korvane().setDocumentCommandsEnabled(false);
    korvane().setUnitChecks(MetricCheck()->isChecked());
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
}

void LoadsWindowBase::followView() {
    const FillingControls filling(*this);
    layOutForView(korvane().ResidentialView());
    showSelectedZoneInView();
}

void LoadsWindowBase::showSelectedZoneInView() {
    // Shown only: the zone's hours and loads stay as stored whatever the view shows.
    const Zone* zone = selectedZone();
    // Without a selected zone the boxes keep what they show.
    if (zone == nullptr) return;
    const bool residential = korvane().ResidentialView();
    const bool maximumOnly = showsMaximumLoads();
    // Loads are kept in kBtu/h and converted only for display: 100 kBtu/h is about 29.3 kW.
    const double power = metric() ? runtime::kKilowattsPerKBtuPerHour : 1.0;
    for (int mode = 0; mode <= 1; ++mode) {
        const int period = modLoads::kResidentialPeriod;
        const double load = modLoads::ShownBlockLoad(*zone, period, mode, maximumOnly);
        // Each mode has four consecutive boxes, so mode 1 starts at element 4: a period of 2 would
        // mean element 2 for mode 0 and 6 for mode 1.
        writeBox(box("LOGainsText", mode * 4 + period),
                 QString::fromStdString(runtime::Format(load * power, "###0.0")));
    }
    for (int mode = 0; mode <= 1; ++mode) {
        // The Residential view shows the hours divided by kHoursPerPercent with two decimals, the
        // other view whole hours. Switching views therefore never rounds the stored hours.
        const double hours = zone->hours(mode);
        writeBox(box("LOHoursText", mode),
                 QString::fromStdString(
                     residential
                         ? runtime::Format(hours / modLoads::ZoneFieldRules::kHoursPerPercent,
                                           "###0.00")
                         : runtime::Format(hours, "###0")));
    }
}

void LoadsWindowBase::startLoading(double widthTwips, double heightTwips, double leftTwips) {
    {
        // The guard covers only this inner block and is gone before the window is placed and its
        // unit box set. InitializeVariables returns at once while the catalogue counts no series,
        // so it comes after InitializeHeatPumpLists.
        const FillingControls filling(*this);
        InitializeHeatPumpLists();
        InitializeVariables();
    }
    placeLoadsWindow(widthTwips, heightTwips, leftTwips);
    MetricCheck()->setChecked(korvane().MetricTicked());
}

void LoadsWindowBase::finishLoading() {
    // Captions come before showDesignLoadsTitleOnce below, because that step compares the texts of
    // the frame and the label.
    modLoads::SetLoadsPanelCaptions(*this);
    SetLoadsTabbedPaneSwitchVariables();
    for (const char* name : {"LOPrintCommand", "LOImportCommand"}) {
        control(QString::fromLatin1(name)).setEnabled(false);
    }
    // A freshly loaded window starts without unsaved changes but keeps the set's edit number,
    // since the set may be a design's own.
    setZonesEdit({false, panel_.shown->edit});
    showDesignLoadsTitleOnce();
    modLoads::EnableInputsForSet(*this);
}

// The casts are unchecked: LODesignLoadsFrame has to be a group box and LOLoadsLabel (2) a label
// in the form's table.
void LoadsWindowBase::showDesignLoadsTitleOnce() {
    loads_layout::ShowTitleOnce(
        static_cast<QGroupBox&>(control(QStringLiteral("LODesignLoadsFrame"))),
        static_cast<const QLabel&>(control("LOLoadsLabel", 2)));
}

void LoadsWindowBase::InitializeVariables() {
    modLoads::LoadsPanel& panel = loadsPanel();
    // With an empty catalogue neither the active series nor the window variables are touched.
    if (panel.catalogue.zavTotalSeriesCount == 0) return;
    if (const auto series = startingSeries()) {
        // The active series is stored as its key, not as a position in the index. When
        // startingSeries gives none, the earlier key stays and the window variables are still
        // reset.
        panel.conditions().activeSeries = modLoads::SeriesKey(panel.catalogue, *series);
    }
    resetWindowVariables();
}

// Linked designs are switched to the new unit before this window redraws its own values.
void LoadsWindowBase::MetricCheck_Click() {
    handle([this] {
        const FillingControls filling(*this);
        linkedDesignsFollowUnits();
        showInUnits();
    });
}

void LoadsWindowBase::linkedDesignsFollowUnits() {
    // Design windows are numbered from 1, so the last number is included. Both kinds of link are
    // tried for each number.
    for (int16_t index = 1; index <= WindowRegistry::kMaxDesignWindows; ++index) {
        korvane().links().LinkedSWSetMetric(index, *this);
        korvane().links().LinkedBHSetMetric(index, *this);
    }
}

// Gives back this window's place in the count that placeLoadsWindow uses for the cascade, then
// removes its link.
void LoadsWindowBase::unregister() {
    WindowRegistry& registry = korvane().registry();
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
    korvane().links().mnuUnlink_Click();
}

// Errors raised with runtime::Raise in the body end at this trap, so they do not escape into Qt's
// event handling.
void LoadsWindowBase::handle(const std::function<void()>& body) {
    platform::RunTrapped(body, {}, this);
}

void LoadsWindowBase::onTyping(QLineEdit& edit, std::function<void()> handler) {
    platform::ConnectTrapped(&edit, &QLineEdit::textChanged, this,
                             [this, &edit, handler = std::move(handler)] {
                                 // While the handler runs, typingIn_ tells writeBox which box the
                                 // user is in. The earlier value is kept because handlers can
                                 // nest: if typing in A changes B with signals on, typingIn_ is B
                                 // during B's handler and A again afterwards.
                                 QLineEdit* const outer = std::exchange(typingIn_, &edit);
                                 // Restored however the handler ends: the trap catches it.
                                 const auto restore = qScopeGuard([&] { typingIn_ = outer; });
                                 handler();
                             });
}

void LoadsWindowBase::onLeave(QWidget& watched, std::function<void()> handler) {
    // Followed first, so that the window's filter, installed after, asks before the visit ends.
    if (auto* box = qobject_cast<QLineEdit*>(&watched)) platform::FollowVisits(*box);
    watched.installEventFilter(this);
    // One handler per widget: registering again replaces the earlier one. The same holds for key
    // and click handlers.
    leaveHandlers_[&watched] = std::move(handler);
}

// The handler returns true to swallow the key, so that the widget never receives it.
void LoadsWindowBase::onKeyPress(QWidget& watched,
                                 std::function<bool(int, Qt::KeyboardModifiers)> handler) {
    watched.installEventFilter(this);
    keyHandlers_[&watched] = std::move(handler);
}

// Runs on the press of a mouse button, not its release, and before the widget itself handles the
// press.
void LoadsWindowBase::onClick(QWidget& watched, std::function<void()> handler) {
    watched.installEventFilter(this);
    clickHandlers_[&watched] = std::move(handler);
}

bool LoadsWindowBase::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusOut: {
            // Switching windows or opening a menu keeps the box's focus within its window, and
            // a visit without a key changes nothing: no rule runs, no Save lights.
            if (!platform::LeftAfterAChange(*watched, *event)) break;
            if (const auto found = leaveHandlers_.find(watched); found != leaveHandlers_.end()) {
                handle(found->second);
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto found = keyHandlers_.find(watched);
            if (found == keyHandlers_.end()) break;
            const auto* key = static_cast<QKeyEvent*>(event);
            // Starts as false, so if the handler fails inside the trap the key still reaches the
            // widget.
            bool swallow = false;
            handle([&] { swallow = found->second(key->key(), key->modifiers()); });
            if (swallow) return true;
            break;
        }
        case QEvent::MouseButtonPress: {
            const auto found = clickHandlers_.find(watched);
            if (found != clickHandlers_.end()) handle(found->second);
            break;
        }
        default:
            break;
    }
    // Apart from a swallowed key, events go on to the base class, so leave and click handlers only
    // add to the normal handling.
    return ChildWindow::eventFilter(watched, event);
}

QWidget& LoadsWindowBase::control(const QString& name) const {
    return modLoads::ControlNamed(*this, name.toStdString());
}

QWidget& LoadsWindowBase::control(const char* name, int index) const {
    return modLoads::ControlNamed(*this, modLoads::Element(name, index));
}

// A negative index asks for a plain control, 0 or above for an array element. A control that is
// not a line edit raises an error here instead of handing back a bad reference.
QLineEdit& LoadsWindowBase::box(const char* name, int index) const {
    QWidget& found = index < 0 ? control(QString::fromLatin1(name)) : control(name, index);
    auto* edit = qobject_cast<QLineEdit*>(&found);
    if (edit == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *edit;
}

QComboBox& LoadsWindowBase::combo(const char* name) const {
    auto* list = qobject_cast<QComboBox*>(&control(QString::fromLatin1(name)));
    if (list == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *list;
}

// The cast is unchecked, so each name has to belong to a button.
void LoadsWindowBase::connectCommands(
    std::initializer_list<std::pair<const char*, std::function<void()>>> commands) {
    for (const auto& [name, command] : commands) {
        auto& button = static_cast<QAbstractButton&>(control(QString::fromLatin1(name)));
        platform::ConnectTrapped(&button, &QAbstractButton::clicked, this, command);
    }
}

void LoadsWindowBase::writeBox(QLineEdit& box, const QString& text) {
    // Replacing the text under the user's cursor would disturb the typing, so the new text is
    // handed over to appear when the box is left.
    if (&box == typingIn_) {
        platform::ShowWhenLeft(box, text);
        return;
    }
    // Stops textChanged, so a value written by the program does not start the box's typing handler
    // as if the user had entered it.
    const QSignalBlocker blocker(box);
    box.setText(modLoads::ShowsValue(*this, box) ? text : QString());
}

bool LoadsWindowBase::metric() const { return MetricCheck()->isChecked(); }

void LoadsWindowBase::setUnsaved() { MarkZonesEdited(); }

LoadsWindow::ZonesEdit LoadsWindowBase::zonesEdit() const {
    return {panel_.shown->unsaved, panel_.shown->edit};
}

// Writes to the shown set, which may be shared with a design, and then refreshes the filing
// display. Changing the fields directly would leave that display behind.
void LoadsWindowBase::setZonesEdit(const ZonesEdit& edit) {
    panel_.shown->unsaved = edit.unsaved;
    panel_.shown->edit = edit.edit;
    modLoads::ShowFiling(*this);
}

// Takes a new edit number each time, even if the set is already unsaved, so two successive edits
// can be told apart.
void LoadsWindowBase::MarkZonesEdited() {
    setZonesEdit({true, ModLoadsIO::NextZonesEdit()});
}

// Looks at the selection, not the current row, because a list can have a current row with nothing
// selected. The first selected row counts; -1 means none.
int LoadsWindowBase::selectedZoneIndex() const {
    const QListWidget& list = modLoads::ZoneListBox(*this);
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected()) return row;
    }
    return -1;
}

// Null when nothing is selected or the row has no zone behind it, such as row 3 of a list over 3
// zones. The pointer refers into the vector, so do not keep it while zones are added or removed.
Zone* LoadsWindowBase::selectedZone() {
    const int index = selectedZoneIndex();
    std::vector<Zone>& zones = loadsPanel().zones().ZoneList;
    if (index < 0 || index >= static_cast<int>(zones.size())) return nullptr;
    return &zones[static_cast<std::size_t>(index)];
}

// For callers that require the zone to exist: a bad index raises an error where selectedZone gives
// null.
Zone& LoadsWindowBase::zoneAt(int index) {
    std::vector<Zone>& zones = loadsPanel().zones().ZoneList;
    if (index < 0 || index >= static_cast<int>(zones.size())) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return zones[static_cast<std::size_t>(index)];
}

void LoadsWindowBase::transferMonthlyResults() {
    const WindowRegistry& registry = korvane().registry();
    const bool calculatorOpen = registry.frmEqvHoursCalcExists();
    const bool importerOpen = registry.frmImport1Exists();
    bool transferred = false;
    // With both sources open the user chooses one. The transfer mode is asked only for the
    // calculator, and any other answer transfers nothing.
    if (calculatorOpen && importerOpen) {
        const int16_t source = askTransferSource();
        if (source == kFromImporter) {
            transferred = korvane().links().TransferValuesFromImport1ToLoadsModule(*this);
        } else if (source == kFromCalculator &&
                   askTransferMode() != frmTransferOptions::kCancelled) {
            transferred = korvane().links().TransferEqvHourCalcValues(*this);
        }
    } else if (calculatorOpen) {
        if (askTransferMode() != frmTransferOptions::kCancelled) {
            transferred = korvane().links().TransferEqvHourCalcValues(*this);
        }
    } else if (importerOpen) {
        transferred = korvane().links().TransferValuesFromImport1ToLoadsModule(*this);
    }
    // The zone's block loads, hours and days changed: they are the zone file's to keep.
    if (!transferred) return;
    setUnsaved();
    rateForLoadsThatCame();
}

// Uses the transfer options dialog with other captions to ask which source to take. The answer is
// read from the links object after the dialog closes, not from the result of exec.
int16_t LoadsWindowBase::askTransferSource() {
    frmTransferOptions dialog(korvane(), this);
    dialog.Form_Load();
    platform::Control<QLabel>(dialog, u"lblTransferSelect(0)")
        .setText(modResource::ResourceQText(kSelectText) + QStringLiteral(":"));
    const int captions[] = {kCalculatorText, kImportLoadsText};
    for (int index = 0; index <= 1; ++index) {
        QRadioButton& option = dialog.optMode(index);
        QFont font = option.font();
        font.setBold(false);
        option.setFont(font);
        QPalette palette = option.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        option.setPalette(palette);
        option.setText(modResource::ResourceQText(captions[index]));
    }
    dialog.exec();
    return korvane().links().TransferOption();
}

// Asks with the dialog's own captions and only rearranges its buttons: at 15 twips a pixel they
// move right by about 33 pixels and become 100 wide.
int16_t LoadsWindowBase::askTransferMode() {
    frmTransferOptions dialog(korvane(), this);
    dialog.Form_Load();
    for (int index = 0; index <= 1; ++index) {
        QRadioButton& option = dialog.optMode(index);
        option.move(option.x() + platform::TwipsToPixels(500), option.y());
        option.resize(platform::TwipsToPixels(1500), option.height());
    }
    dialog.exec();
    return korvane().links().TransferOption();
}
