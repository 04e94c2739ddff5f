/*
 * Runs the load, activation, save and close steps that the borehole, horizontal and surface water
 * design windows share, calling virtual hooks where a kind differs. Loading either reads the file
 * chosen in File Open or sets defaults, then fills the pages, and only then decides whether the
 * results count as current. Zones, working file and series live in the shared zone set, which the
 * accessors read and write directly, so a loads window holding the same set sees each change.
 * Whether a design needs saving is found by comparing bytes: what a save would write now against
 * what the file holds.
 */
#include "design/DesignWindow.h"

#include "design/DesignLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QTabWidget>

#include <optional>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "design/DesignFileLines.h"
#include "design/SavedCurrencyKept.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"
#include "platform/Dialogs.h"
#include "platform/EventWait.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "platform/UnchangedFile.h"
#include "runtime/RunTimeError.h"

namespace {

constexpr int32_t kNoLoadsText = 2814;
constexpr int32_t kApproachingCommercialText = 585;
constexpr int32_t kResidentialLimitText = 584;
// Both limits are compared with a strict greater-than: a load of exactly 120 gives no warning, and
// one of exactly 200 is still sized.
constexpr double kCommercialWarningLoad = 120;  // kBtu/h
constexpr double kResidentialLimitLoad = 200;   // kBtu/h

// A window kind without its own file items writes the header alone.
void WriteHeaderOnly(const std::filesystem::path& path, DesignFileType type, DesignKind kind) {
    DesignFileWriter file(path);
    WriteFileHeader(file, type, kind);
    file.Commit();
}

// Turns a remembered flag back into one of the two marks, so that a caller can redraw pages and
// then restore the state it found.
void ShowResultsStale(DesignWindow& window, bool stale) {
    if (stale) {
        window.MarkResultsStale();
    } else {
        window.ClearResultsStale();
    }
}

}  // namespace

// The base class is built before constants_, so the form name has to come from the parameter, not
// from the member. The name is passed with its length and need not end in a zero.
DesignWindow::DesignWindow(MainWindow& main, const KindConstants& constants)
    : ChildWindow(main,
                  QString::fromUtf8(Info(constants.kind).formName.data(),
                                    static_cast<qsizetype>(Info(constants.kind).formName.size()))),
      constants_(constants) {
    // The places in twips were made for the window's small design font.
    QFont designFont = font();
    designFont.setPointSizeF(8);
    setFont(designFont);
    createMetricCheck();
}

// The guarded pointer turns null when the loads window is destroyed, so this gives nullptr then
// instead of a dangling pointer. Test the result at each use rather than keeping it.
LoadsWindow* DesignWindow::LoadsHome() const {
    return dynamic_cast<LoadsWindow*>(LoadsHome_.data());
}

// Kept as a QWidget because QPointer can only watch a QObject; LoadsHome casts it back. Null
// clears the link's window.
void DesignWindow::setLoadsHome(LoadsWindow* value) { LoadsHome_ = dynamic_cast<QWidget*>(value); }

// The set must not be null, since the accessors below use it unchecked. A count left over from the
// former set would describe the wrong zones, so it goes too.
void DesignWindow::setZoneSet(std::shared_ptr<modLoads::ZoneSet> set) {
    zoneSet_ = std::move(set);
    zonesCounted_.reset();
}

// A count set apart from the set wins over the set's own. With an empty set and a file that names
// 12 zones this gives 12, holdsZones gives false, and ZoneList(0) still raises an error.
int16_t DesignWindow::zoneNumber() const {
    return zonesCounted_ ? *zonesCounted_ : zoneSet_->zones.zoneNumber();
}

// Changes only the count, never the zones held. A value equal to the set's own drops the separate
// count, so that later changes of the set show through again.
void DesignWindow::setZoneNumber(int16_t value) {
    if (value == zoneSet_->zones.zoneNumber()) {
        zonesCounted_.reset();
    } else {
        zonesCounted_ = value;
    }
}

// The cast only lets both accessors share one range check; zoneAt itself changes nothing.
const Zone& DesignWindow::ZoneList(int zone) const {
    return const_cast<DesignWindow*>(this)->zoneAt(zone);
}

// The index is checked against the zones really held, not against zoneNumber(), which may count
// more.
Zone& DesignWindow::zoneAt(int zone) {
    std::vector<Zone>& zones = zoneSet_->zones.ZoneList;
    if (zone < 0 || zone >= static_cast<int>(zones.size())) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return zones[static_cast<std::size_t>(zone)];
}

// Replaces every zone, those below n included, and makes references obtained earlier from zoneAt
// or ZoneList invalid. Zero is allowed and leaves an empty list.
void DesignWindow::ReDimZoneList(int16_t n) {
    if (n < 0) runtime::Raise(runtime::kSubscriptOutOfRange);
    zoneSet_->zones.ZoneList.assign(static_cast<std::size_t>(n), Zone());
    zonesCounted_.reset();
}

// A set with more zones than counted passes too: 5 held and 3 counted is true, 0 held and 12
// counted is false.
bool DesignWindow::holdsZones() const { return zoneSet_->zones.zoneNumber() >= zoneNumber(); }

int16_t DesignWindow::zoneCount() const { return zoneSet_->zones.zoneCount; }

void DesignWindow::setZoneCount(int16_t value) { zoneSet_->zones.zoneCount = value; }

const std::filesystem::path& DesignWindow::workingZoneDirectory() const {
    return zoneSet_->zones.workingFile.workingZoneDirectory;
}

// The reference points to a member that each call fills anew, so copy the text if it must outlast
// the next call.
const QString& DesignWindow::workingZoneFile() const {
    workingZoneFileText_ = QString::fromStdString(zoneSet_->zones.workingFile.workingZoneFile);
    return workingZoneFileText_;
}

bool DesignWindow::workingFileCheck() const {
    return zoneSet_->zones.workingFile.workingFileCheck;
}

void DesignWindow::setWorkingZoneDirectory(std::filesystem::path value) {
    zoneSet_->zones.workingFile.workingZoneDirectory = std::move(value);
}

void DesignWindow::setWorkingZoneFile(const QString& value) {
    zoneSet_->zones.workingFile.workingZoneFile = value.toStdString();
}

void DesignWindow::setWorkingFileCheck(bool value) {
    zoneSet_->zones.workingFile.workingFileCheck = value;
}

// Refilled on each call like workingZoneFile; a reference kept from before changes with it.
const QString& DesignWindow::activeSeries() const {
    activeSeriesText_ = QString::fromStdString(zoneSet_->conditions.activeSeries);
    return activeSeriesText_;
}

void DesignWindow::setActiveSeries(const QString& value) {
    zoneSet_->conditions.activeSeries = value.toStdString();
}

int DesignWindow::MetricCheckValue() const { return MetricCheck()->isChecked() ? 1 : 0; }

// The spinner is looked up by object name, so a window kind without one raises an error. Qt lifts
// a value below the new minimum up to it, which can also run the spinner's change handler.
void DesignWindow::setCACondenserCapacityUpDownMin(double minimum) {
    auto* spinner = findChild<QDoubleSpinBox*>(QStringLiteral("CACondenserCapacityUpDown"));
    if (spinner == nullptr) runtime::Raise(runtime::kMemberNotFound);
    spinner->setMinimum(minimum);
}

// Each kind has a band of 50 ids: 7 is borehole window 7, 73 is surface water window 23, and 120
// is horizontal window 20. An id outside 1 to 150 leaves the pointer null, and the cast keeps it
// so.
DesignWindow* DesignWindow::OfLinkId(const MainWindow& main, int16_t linkId) {
    DocumentWindow* window = nullptr;
    if (linkId >= 1 && linkId <= 50) window = main.NewFrmBHDesign(linkId);
    if (linkId >= 51 && linkId <= 100) window = main.NewFrmSWDesign(linkId - 50);
    if (linkId >= 101 && linkId <= 150) window = main.NewFrmHZDesign(linkId - 100);
    return dynamic_cast<DesignWindow*>(window);
}

void DesignWindow::Form_Load() {
    ApplyWindowFont(this);
    setSettingUnits(true);
    const bool opening = korvane().registry().openCall();
    // An opening runs through as one step: its pulls' pauses would let other windows' events
    // (activations, closings, focus) in between its own steps, in an order the machine's load
    // decides, and the design would open current or not by chance.
    std::optional<platform::SkippedWaits> uninterrupted;
    // Cleared by its destructor as well, so an error while opening does not leave the flag set.
    std::optional<Running> filling;
    if (opening) {
        uninterrupted.emplace();
        filling.emplace(opening_);
        OpenDesignFile(korvane().MainCommonDialog().FileName);
        FinishOpening();
        // Comes after the file and its link have been taken in, because it records what the
        // results were found with as the design then stands.
        KeepResultsAsOpened();
    } else {
        InitializeDefaultDesign();
    }
    {
        // Filling the pages and checking the results change nothing of the design.
        const SavedCurrencyKept kept(resultsAsSaved_);
        setSettingUnits(false);

        PlaceAtLoad();
        {
            // Ticking the Metric box in FinishLoadStep would run its handlers. The blocker lives
            // only for this block, so the user's later clicks are heard.
            std::optional<QSignalBlocker> hold;
            if (!constants_.switchesUnitsAtLoad) hold.emplace(MetricCheck());
            FinishLoadStep();
        }
        // Captions are drawn here once; a unit switch later redraws only the values.
        ShowPages(true);
        SetExtraPowerCaptions();
        SetExtraPowerUnits();
        SetInformationCaptions();
        design_layout::LeaveRepeatedTitlesToStrips(*this);
        // Ended by hand before the results are checked: that check runs a Calculate, which is held
        // off while opening_ is set.
        filling.reset();
        // A design opened without results stands as a new window does.
        const bool stale =
            !opening || openedWithReplacedValues_ || openedWithoutZones_ || OpenedWithoutResults();
        // Current is only a first assumption for an opened design. The mark has to be set before
        // SettleOpenedResults, which may still withdraw it.
        ShowResultsStale(*this, stale);
        if (!stale) SettleOpenedResults();
    }
    // Runs last because it makes a trial save, which must see the design as it finally stands.
    if (opening) NoteFileOfBefore();
}

// With an empty file name this is the folder, not a file; NoteFileOfBefore tests for that first.
std::filesystem::path DesignWindow::BoundFilePath() const {
    return directoryName() / FileName().toStdString();
}

// Goes through the real, virtual save with another path, so the comparison cannot drift from what
// a save writes. An override of saveZAVFile therefore has to write to the path it is given, and
// give the same bytes for the same design.
std::optional<std::string> DesignWindow::BytesSaveWrites() {
    return platform::WrittenBytes(
        [this](const std::filesystem::path& copy) { saveZAVFile(copy); },
        BoundFilePath().filename());
}

// Notes the file only if the trial save repeats it in full and then adds more. A file "AB" with a
// save of "ABC" can qualify; a save of "AXC" cannot, since it changes something already there.
void DesignWindow::NoteFileOfBefore() {
    fileOfBefore_.reset();
    // The load step names the window only when it read the file.
    if (FileName().isEmpty()) return;
    const std::optional<std::string> read = platform::FileBytes(BoundFilePath());
    const std::optional<std::string> written = BytesSaveWrites();
    // Only the lines after its kept blocks are new: a file cut short lacks items as well.
    if (!read || !written || *read == *written || !written->starts_with(*read) ||
        !EndsAtKeptBlocks(*read)) {
        return;
    }
    fileOfBefore_ = FileOfBefore{BoundFilePath(), *read, *written};
}

// Any doubt counts as changed: an unbound window, an unreadable file or a failed trial save gives
// false, and the user is asked. For a noted older file both halves must still match, so an edit in
// the window or a change on disk brings the question back.
bool DesignWindow::UnchangedSinceSaved() {
    if (!currentFileCheck()) return false;
    const std::optional<std::string> onDisk = platform::FileBytes(BoundFilePath());
    const std::optional<std::string> written = BytesSaveWrites();
    if (!onDisk || !written) return false;
    if (*onDisk == *written) return true;
    // A file of before as it was opened, and a save that writes what it wrote then.
    return fileOfBefore_ && fileOfBefore_->path == BoundFilePath() &&
           fileOfBefore_->read == *onDisk && fileOfBefore_->written == *written;
}

void DesignWindow::ShowPages(bool captions) {
    using W = DesignWindow;
    // The pairs point to virtual methods, so each call lands in the window kind's override, or in
    // the empty default for a page the kind lacks.
    ShowPageSteps<W>(captions, {{&W::SetResultsCaptions, &W::ShowResults},
                                {&W::SetFluidCaptions, &W::SetFluidUnits},
                                {&W::SetSoilCaptions, &W::SetSoilUnits}});
    ShowOwnPages(captions);
}

void DesignWindow::PlaceAtLoad() {
    if (constants_.loadPlace != nullptr) PlaceWindow(*constants_.loadPlace, false);
}

bool DesignWindow::OpenedWithZoneFile() const {
    return !linkType().isEmpty() && workingFileCheck();
}

void DesignWindow::FinishLoadStep() {
    korvane().mnuFileSave()->setEnabled(true);
    korvane().mnuFileSaveAs()->setEnabled(true);
    korvane().tbrMainButton(3)->setEnabled(true);
    korvane().tbrMainButton(4)->setEnabled(true);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() - 1);
    setFormPosition(500 + offset, 500 + offset);
    MetricCheck()->setChecked(korvane().MetricTicked());
    // After the kind's own handlers, which store what the key gave.
    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        const QString name = box->objectName();
        if (name.startsWith(QLatin1String("FLInletTempText(")) ||
            name == QLatin1String("FLFlowRateText")) {
            platform::ConnectTrapped(box, &QLineEdit::textChanged, this,
                                     [this] { HandTypedConditionsToLoads(); });
        }
    }
    if (tabs_ == nullptr) return;
    const std::span<const int32_t> texts = constants_.tabTexts;
    // Stops at the shorter of the two, so a tab without a text keeps its caption and a spare text
    // is ignored.
    for (int tab = 0; tab < tabs_->count() && tab < static_cast<int>(texts.size()); ++tab) {
        tabs_->setTabText(tab, modResource::ResourceQText(texts[tab]));
    }
}

// Has to run before the load step, which leaves the tab captions alone while tabs_ is null.
void DesignWindow::FinishLayout(QTabWidget* tabs, const std::function<void()>& toggleSummary) {
    tabs_ = tabs;
    platform::ConnectTrapped(tabs_, &QTabWidget::tabBarDoubleClicked, this, toggleSummary);
    connectExtraPowerPage();
    connectInformationPage();
}

void DesignWindow::Form_Activate() {
    if (activating_) return;
    // The flag is cleared even if a later step raises an error; left set, it would make the window
    // ignore every further activation.
    const Running running(activating_);
    korvane().setDocumentCommandsEnabled(true);
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    korvane().setUnitChecks(MetricCheck()->isChecked());
    platform::RunTrapped([this] { ReattachLoadsWindow(); }, {}, this);
    LayOutForView(ResidentialView());
    // Called directly because the box itself has not changed, so no signal would start the redraw.
    MetricCheck_Click();
}

// Both marks are read before the pages are redrawn and put back afterwards. A refusal also counts
// as stale, so it is tested first; otherwise it would come back as plain staleness.
void DesignWindow::RedrawPageUnits() {
    const bool stale = ResultsMarkedStale();
    const bool refused = RefusalStands();
    const SavedCurrencyKept kept(resultsAsSaved_);
    ShowPages(false);
    SetExtraPowerUnits();
    // A unit switch neither marks the results stale nor current, nor ends a refusal.
    if (refused) {
        MarkResultsRefused();
    } else {
        ShowResultsStale(*this, stale);
    }
}

bool DesignWindow::AskToSaveBeforeClosing(platform::Answer& answer) {
    // A window whose file holds what it would save now closes without asking.
    if (UnchangedSinceSaved()) {
        // Reported as No, so that the caller goes on as if the user had declined to save. The
        // cancel flag is cleared because an earlier cancelled save may have left it set.
        answer = platform::Answer::No;
        korvane().registry().setSaveCancelled(false);
        return true;
    }
    const QString name = FileName_.isEmpty() ? Caption() : FileName_;
    answer = platform::MsgBox(modResource::ResourceQText(1202) + QStringLiteral(" ") + name +
                                  QStringLiteral(" ") + modResource::ResourceQText(1203),
                              platform::Buttons::YesNoCancel, platform::Icon::Question,
                              modResource::ResourceQText(1205), this);
    bool closes = true;
    if (answer == platform::Answer::Yes) {
        // Save acts on the active window, which must be the one closing.
        if (subWindow() != nullptr) korvane().mdiArea()->setActiveSubWindow(subWindow());
        // The menu command returns nothing; whether the save took place is known only from the
        // registry's cancel flag, read next.
        korvane().mnuFileSave_Click();
        closes = !korvane().registry().saveCancelled();
    } else if (answer == platform::Answer::Cancel) {
        closes = false;
    } else {
        korvane().registry().setSaveCancelled(false);
    }
    if (!closes) {
        korvane().mnuFileSave()->setEnabled(true);
        korvane().mnuFileSaveAs()->setEnabled(true);
    }
    return closes;
}

// Call it once per window, since each call lowers the count. DisableSavingWhenLastWindow reads
// that count and so belongs after it.
void DesignWindow::Deregister() {
    WindowRegistry& registry = korvane().registry();
    registry.setExists(constants_.kind, counter_, false);
    registry.setOpenWindowFiles(Info(constants_.kind).openWindowFilesKind, counter_, {});
    registry.setWindowCounter(static_cast<int16_t>(registry.windowCounter() - 1));
}

void DesignWindow::DisableSavingWhenLastWindow() {
    if (korvane().registry().windowCounter() != 0) return;
    korvane().mnuFileSave()->setEnabled(false);
    korvane().mnuFileSaveAs()->setEnabled(false);
    korvane().tbrMainButton(3)->setEnabled(false);
    korvane().tbrMainButton(4)->setEnabled(false);
}

int16_t DesignWindow::checkZoneFile() {
    // The loads window the design was linked to saves its zones with its own dialog and checks.
    return korvane().links().CheckZoneSet(*zoneSet_, FileName(), LoadsHome(), this,
                                          zoneSaveCancelled_);
}

void DesignWindow::saveZAVFile(const std::filesystem::path& path) {
    platform::RunTrapped([&] { WriteHeaderOnly(path, DesignFileType::Design, constants_.kind); },
                         {}, this);
}

void DesignWindow::saveINIFile() {
    platform::RunTrapped(
        [&] {
            WriteHeaderOnly(platform::ProgramPath(Info(constants_.kind).defaultsFile),
                            DesignFileType::Defaults, constants_.kind);
        },
        {}, this);
}

// One mode above the limit is enough: in the residential view, loads of 210 and 90 are past it,
// 150 and 90 are not. In the commercial view the answer is false for any load.
bool DesignWindow::LoadsPastResidentialLimit(const std::array<double, 2>& peakLoad) const {
    return korvane().mnuResidential()->isChecked() &&
           (peakLoad[0] > kResidentialLimitLoad || peakLoad[1] > kResidentialLimitLoad);
}

bool DesignWindow::SizesPeakLoads(const std::array<double, 2>& peakLoad) const {
    return (peakLoad[0] > 0 || peakLoad[1] > 0) && !LoadsPastResidentialLimit(peakLoad);
}

// The warning is tested first, so a load above 200 shows both messages. Loads of 130 and 0 give
// the warning, stay and return false; 210 and 80 both become 0 and return true, the mode within
// the limit included.
bool DesignWindow::ClearLoadsPastResidentialLimit(std::array<double, 2>& peakLoad) {
    if (!korvane().mnuResidential()->isChecked()) return false;
    if (peakLoad[0] > kCommercialWarningLoad || peakLoad[1] > kCommercialWarningLoad) {
        platform::MsgBox(modResource::ResourceQText(kApproachingCommercialText));
    }
    if (!LoadsPastResidentialLimit(peakLoad)) return false;
    peakLoad = {0, 0};
    platform::MsgBox(modResource::ResourceQText(kResidentialLimitText));
    return true;
}

void DesignWindow::ShowNoLoads() {
    // Set before the message, so the flag already holds while the box waits for the user.
    calculateShowedNothing_ = true;
    platform::MsgBox(modResource::ResourceQText(kNoLoadsText), platform::Buttons::OK,
                     platform::Icon::Information);
}

int DesignWindow::PrintOption() const { return korvane().registry().PrintOption(); }

bool DesignWindow::ResidentialView() const { return korvane().ResidentialView(); }

void DesignWindow::Print_Click() {
    // The project reports are built by the report builders, which this window hands its
    // PrintOption to; until they exist there is nothing to preview.
}
