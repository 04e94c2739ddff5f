// The design windows' close step: the save question, the registry, and the linked loads
// window, which is emptied (asking about its own unsaved zones after No) and unlinked.
#include <QAction>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/modLoads.h"
#include "platform/ErrorTrap.h"

void DesignWindow::Form_Unload(bool& cancel) {
    platform::Answer answer = platform::Answer::No;
    if (AskToSaveBeforeClosing(answer)) {
        korvane().mnuFilePrint()->setEnabled(false);
        korvane().mnuFilePrintSetup()->setEnabled(false);
        Deregister();
        const WindowRegistry& registry = korvane().registry();
        const bool loadsOpen =
            registry.frmAvgBlockWindowExists() || registry.frmZoneManageWindowExists();
        const bool linked = linkType() == QLatin1String("frmAvgBlock") ||
                            linkType() == QLatin1String("frmZoneManage");
        if (loadsOpen && linked && !registry.saveCancelled() && LoadsHome() != nullptr) {
            platform::RunTrapped([&] { ReleaseLoadsWindow(answer); }, {}, this);
        }
        // Only a window that closes lets go of its loads window: one that stays open keeps
        // the loads window's caption, lights and project information as they are.
        if (!linkType().isEmpty() && LoadsHome() != nullptr) {
            platform::RunTrapped([&] { korvane().links().cleanupLinks(*LoadsHome()); }, {}, this);
        }
    } else {
        cancel = true;
    }
    DisableSavingWhenLastWindow();
}

void DesignWindow::ReleaseLoadsWindow(platform::Answer answer) {
    LoadsWindow& loads = *LoadsHome();
    if (answer == platform::Answer::Yes) {
        // The save has asked about the zones already.
        modLoads::ClearZones(loads);
    } else {
        modLoads::ClearZonesAfterPrompt(loads);
    }
    if (loads.loadsPanel().zones.zoneCount == 0) loads.InitializeVariables();
}
