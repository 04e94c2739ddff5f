// The design windows' close step: the save question, the registry, and the linked loads
// window, which is emptied (asking about its own unsaved zones after No) and unlinked.
#include <QAction>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/modLoads.h"
#include "platform/ErrorTrap.h"

namespace {

void ShowControl(QWidget& form, const char* name, bool visible) {
    if (auto* control = form.findChild<QWidget*>(QString::fromUtf8(name))) {
        control->setVisible(visible);
    }
}

// True while an open design window other than `closing` names `loads` as its loads window.
bool StillLinked(const Korvane& main, const LoadsWindow& loads, const DesignWindow& closing) {
    for (int16_t linkId = 1; linkId <= 150; ++linkId) {
        const DesignWindow* design = DesignWindow::OfLinkId(main, linkId);
        if (design != nullptr && design != &closing && !design->linkType().isEmpty() &&
            design->LoadsHome() == &loads) {
            return true;
        }
    }
    return false;
}

// The loads window without its design: its own caption, the unlinked light, the hours and
// days inputs, and no project information. (The main window's clean-up of the link does the
// same for the other design windows.)
void CleanUpLoadsLink(const Korvane& main, LoadsWindow& loads, const DesignWindow& closing) {
    QWidget& form = modLoads::FormOf(loads);
    const bool zoneManager = loads.Name() == QLatin1String("frmZoneManage");
    form.setWindowTitle(modResource::ResourceQText(zoneManager ? 1031 : 1030));
    if (!StillLinked(main, loads, closing)) {
        ShowControl(form, "imgLinkLight(0)", false);
        ShowControl(form, "imgLinkLight(6)", true);
    }
    for (const char* name : {"LOHoursText(0)", "LOHoursText(1)", "LODaysperWeekText",
                             "LOLoadsLabel(1)", "LODaysperWeekLabel(0)"}) {
        ShowControl(form, name, true);
    }
    LoadsProjectInformation cleared;
    cleared.currentDate = QDate::currentDate();
    cleared.projectStartDate = cleared.currentDate;
    loads.projectInformation() = cleared;
}

}  // namespace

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
    } else {
        cancel = true;
    }
    if (!linkType().isEmpty() && LoadsHome() != nullptr) {
        platform::RunTrapped([&] { CleanUpLinkAfterClose(!cancel); }, {}, this);
    }
    DisableSavingWhenLastWindow();
}

void DesignWindow::CleanUpLinkAfterClose(bool) {
    // The link is undone even when the window stays; its next activation links it again.
    CleanUpLoadsLink(korvane(), *LoadsHome(), *this);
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
