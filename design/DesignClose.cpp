// The design windows' close step: the save question, the zones this design changed since they
// were filed, the registry, and the linked loads window, which is emptied and unlinked.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/WorkingZoneFile.h"
#include "loads/ZoneFile.h"
#include "loads/ZonesAsFiled.h"
#include "loads/modLoads.h"
#include "platform/ErrorTrap.h"
#include "platform/TextWhenLeft.h"
#include "runtime/RunTimeError.h"

namespace {

// "Another window has saved this zone file since ...", "Another program has changed ...",
// "This zone file is no longer where ...", "A folder or something else that is not a file ..."
constexpr int kSavedSinceText = 11861;
constexpr int kChangedSinceText = 11862;
constexpr int kRemovedSinceText = 11863;
constexpr int kNotAFileSinceText = 11864;

}  // namespace

void DesignWindow::Form_Unload(bool& cancel) {
    platform::Answer answer = platform::Answer::No;
    if (!AskToSaveBeforeClosing(answer)) {
        cancel = true;
        DisableSavingWhenLastWindow();
        return;
    }
    WindowRegistry& registry = korvane().registry();
    const bool loadsOpen =
        registry.frmAvgBlockWindowExists() || registry.frmZoneManageWindowExists();
    const bool linked = linkType() == QLatin1String("frmAvgBlock") ||
                        linkType() == QLatin1String("frmZoneManage");
    const bool releases = loadsOpen && linked && !registry.saveCancelled() && LoadsHome() != nullptr;
    // A Yes has saved the design, asking about its zones already.
    bool zonesKept = false;
    if (releases && answer != platform::Answer::Yes) {
        platform::RunTrapped([&] { zonesKept = KeepsUnsavedZones(); }, {}, this);
    }
    // A Cancel there stops the close: the design stays open, linked, with what was typed.
    if (zonesKept) {
        cancel = true;
        korvane().mnuFileSave()->setEnabled(true);
        korvane().mnuFileSaveAs()->setEnabled(true);
        return;
    }
    korvane().mnuFilePrint()->setEnabled(false);
    korvane().mnuFilePrintSetup()->setEnabled(false);
    // A box left typed in takes nothing more as the window goes: its leaving would hand the
    // entry to the loads window, which shows another design's zones by then.
    setSettingUnits(true);
    Deregister();
    // Only a window that closes lets go of its loads window: one that stays open keeps
    // the loads window's caption, lights and project information as they are.
    if (!linkType().isEmpty() && LoadsHome() != nullptr) {
        platform::RunTrapped([&] { korvane().links().cleanupLinks(*LoadsHome()); }, {}, this);
    }
    if (releases) platform::RunTrapped([&] { ReleaseLoadsWindow(); }, {}, this);
    DisableSavingWhenLastWindow();
}

void DesignWindow::ReleaseLoadsWindow() {
    LoadsWindow& loads = *LoadsHome();
    // Another design's zones shown there stay its own.
    if (OwnerOfZonesIn(korvane(), loads) != nullptr) return;
    // Nobody takes back the zones of the design that closes.
    loads.setDesignLinkID(0);
    QWidget& form = modLoads::FormOf(loads);
    // What was typed there for this design closes with it.
    platform::DropTypingAway(form);
    // A loads window with linked designs shows one of them.
    for (DesignWindow* next : DesignsLinkedTo(korvane(), loads)) {
        if (next == this) continue;
        next->TransferLoadsVariablesOut();
        loads.setLinkedDesign(next);
        return;
    }
    modLoads::ClearZones(loads);
    if (loads.loadsPanel().zones.zoneCount == 0) loads.InitializeVariables();
}

std::vector<DesignWindow*> DesignWindow::DesignsLinkedTo(const MainWindow& main,
                                                         const LoadsWindow& loads) {
    std::vector<DesignWindow*> designs;
    for (QMdiSubWindow* child : main.mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        auto* design = dynamic_cast<DesignWindow*>(child->widget());
        if (design != nullptr && !design->Unloaded() && design->IsLinkedTo(loads)) {
            designs.push_back(design);
        }
    }
    return designs;
}

bool DesignWindow::IsLinkedTo(const LoadsWindow& loads) const {
    return LoadsHome() == &loads && linkType() == loads.Name();
}

DesignWindow* DesignWindow::OwnerOfZonesIn(const MainWindow& main, const LoadsWindow& loads) {
    DesignWindow* owner = OfLinkId(main, loads.designLinkID());
    return owner != nullptr && owner->IsLinkedTo(loads) ? owner : nullptr;
}

bool DesignWindow::ShowsOwnZonesIn(const LoadsWindow& loads) const {
    return loads.linkedDesign() == this && loads.designLinkID() == myID();
}

bool DesignWindow::ZonesEditedSinceFiled() const {
    LoadsWindow* loads = LoadsHome();
    // The loads window's Save button stands for the design it shows.
    if (loads != nullptr && ShowsOwnZonesIn(*loads)) return loads->zonesEdit().unsaved;
    return zonesEdit_.unsaved;
}

std::optional<std::string> DesignWindow::ZoneFileTextToWrite() const {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr) return std::nullopt;
    const modLoads::LoadsPanel& panel = loads->loadsPanel();
    if (ShowsOwnZonesIn(*loads)) {
        return ModLoadsIO::ZoneFileText(panel.zones.ZoneList, panel.conditions);
    }
    if (!holdsZones()) return std::nullopt;
    // As the loads window would hold them once this design's zones are pushed there.
    const ZonesHandedOver handed = ZonesToHandOver(panel.conditions);
    return ModLoadsIO::ZoneFileText(handed.zones, handed.conditions);
}

bool DesignWindow::AsksAboutZones() const {
    if (!ZonesEditedSinceFiled()) return false;
    const std::optional<std::string> written = ZoneFileTextToWrite();
    if (!written) return false;
    const std::filesystem::path file = ZoneFilePath();
    // A design without a zone file of its own has nothing there yet.
    return file.empty() || ModLoadsIO::FileBytes(file) != *written;
}

void DesignWindow::TakeLoadsWindowsFiling() {
    if (LoadsWindow* loads = LoadsHome()) zonesAsFiled_ = loads->loadsPanel().zones.asFiled;
}

void DesignWindow::TakeFiledZones() {
    LoadsWindow& loads = *LoadsHome();
    // An opened design takes its zones once its window stands whole.
    if (!opening_) TakeLoadsZones(loads);
    TakeLoadsWindowsFiling();
    zonesEdit_ = loads.zonesEdit();
}

bool DesignWindow::HoldsChangesSavedBy(const LoadsWindow& loads) const {
    return zonesEdit_.unsaved && zonesEdit_.edit == loads.zonesEdit().edit;
}

void DesignWindow::TakeSavedChanges() {
    LoadsWindow& loads = *LoadsHome();
    setWorkingZoneDirectory(loads.workingZoneDirectory());
    setWorkingFileCheck(loads.workingFileCheck());
    setWorkingZoneFile(loads.workingZoneFile());
    TakeLoadsWindowsFiling();
    zonesEdit_.unsaved = false;
}

void DesignWindow::KeepingZonesUnedited(const std::function<void()>& change) {
    LoadsWindow* loads = isLinked() ? LoadsHome() : nullptr;
    const QPointer<QWidget> window = dynamic_cast<QWidget*>(loads);
    const LoadsWindow::ZonesEdit before =
        loads != nullptr ? loads->zonesEdit() : LoadsWindow::ZonesEdit{};
    change();
    if (window) loads->setZonesEdit(before);
}

bool DesignWindow::KeepsUnsavedZones() {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr || !AsksAboutZones()) return false;
    const QPointer<DesignWindow> shown = OwnerOfZonesIn(korvane(), *loads);
    ShowOwnZonesIn(*loads);
    const bool kept = modLoads::AskToSaveZoneFile(*loads, ZoneFileChangedNote());
    // Kept, the loads window shows again the design it showed (a failure there leaves it as
    // the question left it).
    if (kept && shown && shown != this && shown->LoadsHome() == loads) {
        platform::RunTrapped([&] { shown->ShowOwnZonesIn(*loads); }, {},
                             &modLoads::FormOf(*loads));
    }
    return kept;
}

void DesignWindow::ShowOwnZonesIn(LoadsWindow& loads) {
    // The loads window writes what it shows: this design's zones.
    if (loads.linkedDesign() != this || loads.designLinkID() != myID()) {
        TransferLoadsVariablesOut();
        loads.setLinkedDesign(this);
    }
}

QString DesignWindow::ZoneFileChangedNote() const {
    const std::filesystem::path file = LinkedZoneFilePath();
    if (file.empty() || file != zonesAsFiled_.file) return {};
    const std::string now = ModLoadsIO::FileStamp(file);
    if (now == zonesAsFiled_.stamp) return {};
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return modResource::ResourceQText(kRemovedSinceText);
    if (!std::filesystem::is_regular_file(status)) {
        return modResource::ResourceQText(kNotAFileSinceText);
    }
    if (now == korvane().registry().zoneFileWritten(file)) {
        return modResource::ResourceQText(kSavedSinceText);
    }
    return modResource::ResourceQText(kChangedSinceText);
}

std::filesystem::path DesignWindow::LinkedZoneFilePath() const {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr) return {};
    return StoredPathOf(loads->loadsPanel().zones.workingFile);
}

std::filesystem::path DesignWindow::ZoneFilePath() const {
    return StoredPathOf(
        {workingFileCheck(), workingZoneFile().toStdString(), workingZoneDirectory()});
}

std::filesystem::path DesignWindow::StoredPathOf(const ModLoadsIO::WorkingZoneFile& working) {
    if (!working.workingFileCheck || working.workingZoneFile.empty()) return {};
    try {
        return ModLoadsIO::StoredZoneFilePath(working);
    } catch (const runtime::RunTimeError&) {
        return {};  // not a plain file name
    }
}
