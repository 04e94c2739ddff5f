// The design windows' close step: the save question, the zones this design changed since they
// were filed, the registry, and the linked loads window, which is emptied and unlinked.
#include <QAction>
#include <QCryptographicHash>
#include <QFile>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/WorkingZoneFile.h"
#include "loads/modLoads.h"
#include "platform/ErrorTrap.h"
#include "platform/TextWhenLeft.h"
#include "runtime/RunTimeError.h"

namespace {

// "Another window has saved this zone file since ..."
constexpr int kSavedSinceText = 11861;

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

bool DesignWindow::ZonesChangedSinceFiled() const {
    const std::string now = ZoneFileDigest();
    return !now.empty() && now != zonesAsFiled_;
}

void DesignWindow::TakeZonesAsFiled() {
    zonesAsFiled_ = ZoneFileDigest();
    zoneFileAsFiled_ = LinkedZoneFilePath();
    zoneFileStampAsFiled_ = FileStamp(zoneFileAsFiled_);
}

void DesignWindow::DeriveFromZonesAsFiled(const std::function<void()>& derive) {
    const bool asFiled = !zonesAsFiled_.empty() && ZoneFileDigest() == zonesAsFiled_;
    derive();
    if (asFiled) zonesAsFiled_ = ZoneFileDigest();
}

bool DesignWindow::KeepsUnsavedZones() {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr || !ZonesChangedSinceFiled()) return false;
    // The loads window writes what it shows: this design's zones.
    if (loads->linkedDesign() != this || loads->designLinkID() != myID()) {
        TransferLoadsVariablesOut();
        loads->setLinkedDesign(this);
    }
    return modLoads::AskToSaveZoneFile(*loads, ZoneFileSavedSinceNote());
}

QString DesignWindow::ZoneFileSavedSinceNote() const {
    const std::filesystem::path file = LinkedZoneFilePath();
    if (file.empty() || file != zoneFileAsFiled_ || FileStamp(file) == zoneFileStampAsFiled_) {
        return {};
    }
    return modResource::ResourceQText(kSavedSinceText);
}

std::filesystem::path DesignWindow::LinkedZoneFilePath() const {
    LoadsWindow* loads = LoadsHome();
    if (loads == nullptr) return {};
    const ModLoadsIO::WorkingZoneFile& working = loads->loadsPanel().zones.workingFile;
    if (!working.workingFileCheck || working.workingZoneFile.empty()) return {};
    try {
        return ModLoadsIO::StoredZoneFilePath(working);
    } catch (const runtime::RunTimeError&) {
        return {};  // not a plain file name
    }
}

std::string DesignWindow::FileStamp(const std::filesystem::path& path) {
    if (path.empty()) return {};
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
        .toHex()
        .toStdString();
}
