// The design windows' file and link steps: the existence test of the design and defaults
// files, the link that an opened design restores with its loads window and zone file, the
// report of a file that could not be written, the link claimed again on activation, and what a
// window takes from a design file it opened.
#include <QAbstractButton>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <fstream>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/ReplacedLinesText.h"
#include "shell/modResource.h"
#include "design/DesignFileSteps.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/WorkingZoneFile.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "loads/link/modFun.h"
#include "loads/modLoads.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "runtime/RunTimeError.h"

bool DesignWindow::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::ifstream(path).is_open();
}

void DesignWindow::Unlink() {
    setWorkingZoneFile({});
    setWorkingZoneDirectory({});
    setWorkingFileCheck(false);
    setLinkType({});
    setLoadsHome(nullptr);
    modFun::SetLinkLight(*this, 0, false);
    modFun::SetLinkLight(*this, 8, false);
}

bool DesignWindow::ZoneFileFound() const {
    try {
        return FileExists(ModLoadsIO::StoredZoneFilePath(
            {workingFileCheck(), workingZoneFile().toStdString(), workingZoneDirectory()}));
    } catch (const runtime::RunTimeError&) {
        return false;  // a name from the file that is not a plain file name
    }
}

bool DesignWindow::RestoreLink() {
    // The design keeps naming its zone file, which it opens without.
    const auto withoutZones = [this] {
        linkOfMissingZoneFile_ = StoredLinkOf(*this);
        Unlink();
        openedWithoutZones_ = true;
        return false;
    };
    if (!ZoneFileFound()) {
        platform::MsgBox(modResource::ResourceQText(2876), platform::Buttons::OK,
                         platform::Icon::Information, {}, this);
        return withoutZones();
    }
    // A Cancel at the question of the loads window's zones leaves the windows as they were.
    const QPointer<QMdiSubWindow> active = korvane().mdiArea()->activeSubWindow();
    // The residential view has the zone manager only; a link type the program does not know
    // is taken as the zone manager too.
    const bool averageBlock =
        linkType() == QLatin1String("frmAvgBlock") && !korvane().ResidentialView();
    if (averageBlock) {
        korvane().mnuAvgBlock_Click();
        setLoadsHome(korvane().NewFrmAvgBlock());
    } else {
        korvane().mnuZoneManage_Click();
        setLoadsHome(korvane().NewFrmZoneManage());
    }
    setLinkType(averageBlock ? QStringLiteral("frmAvgBlock") : QStringLiteral("frmZoneManage"));
    const WindowRegistry& registry = korvane().registry();
    const bool open =
        averageBlock ? registry.frmAvgBlockWindowExists() : registry.frmZoneManageWindowExists();
    LoadsWindow* loads = LoadsHome();
    // A loads window that closed itself at once (no heat-pump catalogue) cannot take the link.
    if (!open || loads == nullptr) {
        Unlink();
        return false;
    }
    // Cancelled: the loads window keeps its unsaved zones, and the design does not open.
    if (!HandOverUnsavedZones(*loads)) {
        withoutZones();
        setFileName({});
        if (active) korvane().mdiArea()->setActiveSubWindow(active);
        return false;
    }
    auto& loadsForm = *dynamic_cast<QWidget*>(loads);
    loads->setLinkedDesign(this);
    // One light: the linked one replaces the unlinked one.
    modFun::SetLinkLight(*this, averageBlock ? 8 : 0, true);
    modFun::SetLinkLight(*this, 6, false);
    modFun::SetLinkLight(loadsForm, 0, true);
    modFun::SetLinkLight(loadsForm, 6, false);
    loads->setDesignLinkID(myID());
    // The zone file is read into the design's own set, which the loads window shows: the set
    // it showed before, another design's, stays as it was.
    const std::string series = activeSeries().toStdString();
    modLoads::ShowZoneSet(*loads, zoneSet_);
    loads->LOOpenZoneFile(workingFileCheck(), workingZoneDirectory(),
                          workingZoneFile().toStdString());
    zoneSet_->conditions.activeSeries = series;
    loads->InitializeHeatPumpLists();
    return true;
}

bool DesignWindow::HandOverUnsavedZones(LoadsWindow& loads) {
    // A set an open design holds stays that design's.
    if (OwnerOfZonesIn(korvane(), loads) != nullptr) return true;
    // Zones no open design holds are the user's to save or give up: No gives them up, Yes
    // saves them, and Cancel or a save that did not happen keeps them.
    return !korvane().links().KeepsZoneSetAtLink(*loads.loadsPanel().shown, loads.FileName(),
                                                 &loads, dynamic_cast<QWidget*>(&loads));
}

void DesignWindow::HighlightLongerMode(const std::array<double, 2>& requiredLength) {
    if (requiredLength[0] > requiredLength[1]) HighlightGoverningMode(1);
    if (requiredLength[1] > requiredLength[0]) HighlightGoverningMode(0);
}

bool DesignWindow::RestoreLinkOfOpenedDesign() {
    bool linked = false;
    if (!platform::RunTrapped([this, &linked] { linked = RestoreLink(); }, {}, this)) {
        openedWithoutZones_ = true;
    }
    return linked;
}

void DesignWindow::ShowFileError(const runtime::RunTimeError& error) {
    platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                     platform::Icon::Warning, {}, this);
}

void DesignWindow::ShowReplacedLines(const runtime::ReplacedLines& lines,
                                     const std::filesystem::path& path) {
    if (lines.empty()) return;
    const QString fileName = QString::fromStdString(path.filename().string());
    platform::MsgBox(modResource::ReplacedLinesText(lines, fileName),
                     platform::Buttons::OK, platform::Icon::Information, {}, this);
}

void DesignWindow::WriteOrReport(const std::function<void()>& write, bool designFile) {
    try {
        write();
    } catch (const runtime::RunTimeError& error) {
        ShowFileError(error);
        // A design that was not written counts as not saved, so a closing window stays open.
        if (designFile) korvane().registry().setSaveCancelled(true);
    }
}

void DesignWindow::ReattachLoadsWindow() {
    const WindowRegistry& registry = korvane().registry();
    if (!registry.frmZoneManageWindowExists() && !registry.frmAvgBlockWindowExists()) return;
    LoadsWindow* loads = nullptr;
    int light = 0;
    if (linkType() == QLatin1String("frmAvgBlock")) {
        loads = korvane().NewFrmAvgBlock();
        light = 8;
    } else if (linkType() == QLatin1String("frmZoneManage")) {
        loads = korvane().NewFrmZoneManage();
        light = 0;
    } else {
        return;
    }
    if (LoadsHome() != nullptr && ShowsOwnZonesIn(*LoadsHome())) {
        // The loads window shows this design's set: take what was changed there.
        TransferLoadsVariablesIn();
        return;
    }
    if (loads == nullptr) return;
    // The loads window shows another design's set, or one of its own since a design left it:
    // it shows this design's now.
    setLoadsHome(loads);
    auto& loadsForm = *dynamic_cast<QWidget*>(loads);
    modFun::SetLinkLight(*this, light, true);
    modFun::SetLinkLight(loadsForm, 0, true);
    TransferLoadsVariablesOut();
    TakeLoadsZones();
}

void TakeOpenedFile(DesignWindow& window, const std::filesystem::path& path,
                    const std::filesystem::path& folder, const ProjectInformation& information,
                    const DesignLink& link) {
    NameAfterOpenedFile(window, path, folder, Info(window.designKind()).captionTextId);
    window.setProjectInformation(information);
    TakeStoredLink(window, link);
    window.KeepOwnConditionsInSet();
}
