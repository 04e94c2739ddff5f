// The design windows' close step: the save question, the zones this design changed since they
// were filed, the registry, and the linked loads window, which is emptied and unlinked.
#include <QAction>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/WorkingZoneFile.h"
#include "loads/ZonesAsFiled.h"
#include "loads/modLoads.h"
#include "platform/ErrorTrap.h"
#include "platform/TextWhenLeft.h"
#include "runtime/RunTimeError.h"

namespace {

// "Another window has saved this zone file since ...", "Another program has changed ...",
// "This zone file is no longer where ..."
constexpr int kSavedSinceText = 11861;
constexpr int kChangedSinceText = 11862;
constexpr int kRemovedSinceText = 11863;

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
    // Leaving the program, a Cancel there stops it: the design stays open, linked, with
    // what was typed.
    if (zonesKept && registry.closingProgram()) {
        cancel = true;
        korvane().mnuFileSave()->setEnabled(true);
        korvane().mnuFileSaveAs()->setEnabled(true);
        return;
    }
    korvane().mnuFilePrint()->setEnabled(false);
    korvane().mnuFilePrintSetup()->setEnabled(false);
    Deregister();
    if (releases && !zonesKept) platform::RunTrapped([&] { ReleaseLoadsWindow(); }, {}, this);
    // Only a window that closes lets go of its loads window: one that stays open keeps
    // the loads window's caption, lights and project information as they are.
    if (!linkType().isEmpty() && LoadsHome() != nullptr) {
        platform::RunTrapped([&] { korvane().links().cleanupLinks(*LoadsHome()); }, {}, this);
    }
    DisableSavingWhenLastWindow();
}

void DesignWindow::ReleaseLoadsWindow() {
    LoadsWindow& loads = *LoadsHome();
    modLoads::ClearZones(loads);
    if (loads.loadsPanel().zones.zoneCount == 0) loads.InitializeVariables();
    // What was typed there for this design closes with it.
    platform::DropTypingAway(modLoads::FormOf(loads));
}

bool DesignWindow::ZonesChangedSinceFiled() {
    const std::string now = ZoneFileDigest();
    if (now.empty() || now == zonesAsFiled_.digest) return false;
    TakeLoadsWindowsFiling(now);
    return now != zonesAsFiled_.digest;
}

void DesignWindow::TakeLoadsWindowsFiling(const std::string& digest) {
    LoadsWindow* loads = isLinked() ? LoadsHome() : nullptr;
    if (loads == nullptr || digest.empty()) return;
    const ModLoadsIO::ZonesAsFiled* filed = nullptr;
    try {
        filed = &loads->loadsPanel().zones.asFiled;
    } catch (const runtime::RunTimeError&) {
        return;  // a loads window that keeps no zone panel files nothing
    }
    // The file must still hold them: one rewritten since holds other zones.
    if (filed->digest != digest || filed->file != ZoneFilePath() ||
        ModLoadsIO::FileStamp(filed->file) != filed->stamp) {
        return;
    }
    zonesAsFiled_ = *filed;
}

void DesignWindow::TakeZonesAsFiled(bool shown) {
    LoadsWindow& loads = *LoadsHome();
    const ModLoadsIO::ZonesAsFiled& filed = loads.loadsPanel().zones.asFiled;
    // Another design's zones may be these too, in its file or in none yet.
    if (!shown) {
        const std::filesystem::path own = ZoneFilePath();
        if (ZoneFileDigest() != filed.digest || (!own.empty() && own != filed.file)) return;
    }
    // The zones are this design's, in the file the loads window filed them in.
    setWorkingZoneDirectory(loads.workingZoneDirectory());
    setWorkingFileCheck(loads.workingFileCheck());
    setWorkingZoneFile(loads.workingZoneFile());
    zonesAsFiled_ = filed;
}

void DesignWindow::DeriveFromZonesAsFiled(const std::function<void()>& derive) {
    const bool asFiled = !ZoneFileDigest().empty() && !ZonesChangedSinceFiled();
    derive();
    if (asFiled) zonesAsFiled_.digest = ZoneFileDigest();
}

bool DesignWindow::KeepsUnsavedZones() {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr || !ZonesChangedSinceFiled()) return false;
    ShowOwnZonesIn(*loads);
    return modLoads::AskToSaveZoneFile(*loads, ZoneFileChangedNote());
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
    if (!std::filesystem::exists(file, error)) return modResource::ResourceQText(kRemovedSinceText);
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
