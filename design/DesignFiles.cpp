// The design windows' file and link steps: the existence test of the design and defaults
// files, the link that an opened design restores with its loads window and zone file, the
// report of a file that could not be written, and the link claimed again on activation.
#include <QAction>
#include <fstream>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/WorkingZoneFile.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "platform/Dialogs.h"
#include "platform/ErrorTrap.h"
#include "runtime/RunTimeError.h"

namespace {

QString CaptionTail(const QString& caption) {
    const qsizetype dash = caption.indexOf(QLatin1Char('-'));
    return dash < 0 ? caption : caption.mid(dash + 1);
}

void ShowLight(QWidget& form, int index, bool visible) {
    if (auto* light = form.findChild<QWidget*>(QStringLiteral("imgLinkLight(%1)").arg(index))) {
        light->setVisible(visible);
    }
}

}  // namespace

bool DesignWindow::FileExists(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::ifstream(path).is_open();
}

bool DesignWindow::RestoreLink() {
    bool found = false;
    try {
        found = FileExists(ModLoadsIO::StoredZoneFilePath(
            {workingFileCheck(), workingZoneFile().toStdString(), workingZoneDirectory()}));
    } catch (const runtime::RunTimeError&) {
        found = false;  // a name from the file that is not a plain file name
    }
    if (!found) {
        platform::MsgBox(modResource::ResourceQText(2876), platform::Buttons::OK,
                         platform::Icon::Information, {}, this);
        setWorkingZoneFile({});
        setWorkingZoneDirectory({});
        setWorkingFileCheck(false);
        setLinkType({});
        ShowLight(*this, 0, false);
        ShowLight(*this, 8, false);
        return false;
    }
    // The residential view has the zone manager only.
    if (korvane().ResidentialView() && !linkType().isEmpty()) {
        setLinkType(QStringLiteral("frmZoneManage"));
    }
    int32_t loadsText = 0;
    int light = 0;
    if (linkType().isEmpty() || linkType() == QLatin1String("frmZoneManage")) {
        korvane().mnuZoneManage_Click();
        setLoadsHome(korvane().NewFrmZoneManage());
        setLinkType(QStringLiteral("frmZoneManage"));
        loadsText = 1031;
    } else if (linkType() == QLatin1String("frmAvgBlock")) {
        korvane().mnuAvgBlock_Click();
        setLoadsHome(korvane().NewFrmAvgBlock());
        loadsText = 1030;
        light = 8;
    }
    LoadsWindow* loads = LoadsHome();
    // A loads window that could not open (no heat-pump catalogue) leaves the design unlinked.
    if (loads == nullptr || loadsText == 0) return false;
    auto& loadsForm = *dynamic_cast<QWidget*>(loads);
    loadsForm.setWindowTitle(modResource::ResourceQText(loadsText) + QStringLiteral(" - ") +
                             CaptionTail(Caption()));
    // One light: the linked one replaces the unlinked one.
    ShowLight(*this, light, true);
    ShowLight(*this, 6, false);
    ShowLight(loadsForm, 0, true);
    ShowLight(loadsForm, 6, false);
    // The design the loads window shows takes its unsaved zones first.
    if (loads->LOSaveCommand()->isEnabled() && loads->designLinkID() != myID()) {
        loads->TransferCall(myID());
    }
    loads->setDesignLinkID(myID());
    loads->LOOpenZoneFile(workingFileCheck(), workingZoneDirectory(),
                          workingZoneFile().toStdString());
    loads->loadsPanel().conditions.activeSeries = activeSeries().toStdString();
    loads->InitializeHeatPumpLists();
    return true;
}

void DesignWindow::RestoreLinkOfOpenedDesign(const std::array<double, 2>& requiredLength) {
    platform::RunTrapped(
        [&] {
            if (!RestoreLink()) return;
            if (requiredLength[0] > requiredLength[1]) HighlightGoverningMode(1);
            if (requiredLength[1] > requiredLength[0]) HighlightGoverningMode(0);
        },
        {}, this);
}

void DesignWindow::WriteOrReport(const std::function<void()>& write, bool designFile) {
    try {
        write();
    } catch (const runtime::RunTimeError& error) {
        platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                         platform::Icon::Warning, {}, this);
        // A design that was not written counts as not saved, so a closing window stays open.
        if (designFile) korvane().registry().setSaveCancelled(true);
    }
}

void DesignWindow::ReattachLoadsWindow() {
    const WindowRegistry& registry = korvane().registry();
    if (!registry.frmZoneManageWindowExists() && !registry.frmAvgBlockWindowExists()) return;
    int32_t loadsText = 0;
    LoadsWindow* loads = nullptr;
    int light = 0;
    if (linkType() == QLatin1String("frmAvgBlock")) {
        loadsText = 1030;
        loads = korvane().NewFrmAvgBlock();
        light = 8;
    } else if (linkType() == QLatin1String("frmZoneManage")) {
        loadsText = 1031;
        loads = korvane().NewFrmZoneManage();
        light = 0;
    } else {
        return;
    }
    const QString expected =
        modResource::ResourceQText(loadsText) + QStringLiteral(" - ") + CaptionTail(Caption());
    if (LoadsWindow* home = LoadsHome()) {
        if (dynamic_cast<QWidget*>(home)->windowTitle() == expected) {
            // The loads window shows this design: take what was changed there.
            TransferLoadsVariablesIn();
            return;
        }
    }
    // The loads window shows another design: claim it and hand it this design's zones.
    if (loads == nullptr) return;
    setLoadsHome(loads);
    auto& loadsForm = *dynamic_cast<QWidget*>(loads);
    ShowLight(*this, light, true);
    ShowLight(loadsForm, 0, true);
    if (zoneNumber() != 0 && holdsZones()) TransferLoadsVariablesOut();
    loadsForm.setWindowTitle(expected);
}
