// The design windows' close step: the save question, the zone question of the design's set,
// the registry, and the linked loads window, which shows another linked design or none.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/DesignPageWiring.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/WorkingZoneFile.h"
#include "loads/ZoneQuestion.h"
#include "loads/modLoads.h"
#include "platform/ErrorTrap.h"
#include "runtime/RunTimeError.h"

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
    // A Yes has saved the design, asking about its zones already. The design's own set is
    // asked about whether or not it is still linked: nobody else holds its changes.
    bool zonesKept = false;
    if (answer != platform::Answer::Yes && !registry.saveCancelled()) {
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
    // A box left typed in takes nothing more as the window goes.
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
    // Another design's set shown there stays shown.
    if (loads.loadsPanel().shown != zoneSet_) return;
    ShowNextDesignIn(korvane(), loads, this);
}

void DesignWindow::ShowNextDesignIn(const MainWindow& main, LoadsWindow& loads,
                                    const DesignWindow* leaving) {
    // A loads window with linked designs shows one of them, else an empty set of its own.
    for (DesignWindow* next : DesignsLinkedTo(main, loads)) {
        if (next == leaving) continue;
        next->TransferLoadsVariablesOut();
        return;
    }
    loads.setDesignLinkID(0);
    loads.setLinkedDesign(nullptr);
    loads.ShowNewZoneSet();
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
    for (DesignWindow* design : DesignsLinkedTo(main, loads)) {
        // A design that is closing has left the registry already.
        if (design->ShowsOwnZonesIn(loads) && OfLinkId(main, design->myID()) == design) {
            return design;
        }
    }
    return nullptr;
}

bool DesignWindow::ShowsOwnZonesIn(const LoadsWindow& loads) const {
    return const_cast<LoadsWindow&>(loads).loadsPanel().shown == zoneSet_;
}

LoadsWindow* DesignWindow::LoadsShowingOwnZones() const {
    LoadsWindow* loads = isLinked() ? LoadsHome() : nullptr;
    return loads != nullptr && ShowsOwnZonesIn(*loads) ? loads : nullptr;
}

void DesignWindow::ShowZoneConditions(bool rerate, bool userChange) {
    if (LoadsWindow* loads = LoadsShowingOwnZones()) {
        design_pages::ShowConditionsInLoads(*loads, rerate, userChange);
    } else if (userChange) {
        MarkZoneSetEdited();
    }
}

void DesignWindow::MarkZoneSetEdited() {
    zoneSet_->unsaved = true;
    zoneSet_->edit = ModLoadsIO::NextZonesEdit();
    if (LoadsWindow* loads = LoadsShowingOwnZones()) modLoads::ShowFiling(*loads);
}

bool DesignWindow::AsksAboutZones() const { return modLoads::AsksAboutZoneSet(*zoneSet_); }

void DesignWindow::KeepingZonesUnedited(const std::function<void()>& change) {
    const std::shared_ptr<modLoads::ZoneSet> set = zoneSet_;
    const bool unsaved = set->unsaved;
    const int64_t edit = set->edit;
    change();
    set->unsaved = unsaved;
    set->edit = edit;
    LoadsWindow* loads = LoadsHome();
    const QPointer<QWidget> window = dynamic_cast<QWidget*>(loads);
    if (window && loads->loadsPanel().shown == set) modLoads::ShowFiling(*loads);
}

bool DesignWindow::KeepsUnsavedZones() {
    return korvane().links().KeepsZoneSet(*zoneSet_, FileName(), LoadsHome(), this);
}
