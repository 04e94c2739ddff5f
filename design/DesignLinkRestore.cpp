/*
 * Tests and reports design files, and rebuilds the link between an opened design and a loads
 * window. RestoreDesignLink checks the zone file, opens the loads window through the main window's
 * menu handler, and only then hands over the link id, zone file and series. Both of its early
 * returns go through Unlink, so they leave no half-made link behind.
 */
#include "design/DesignLinkRestore.h"

#include <QAbstractButton>
#include <fstream>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/modResource.h"
#include "design/DesignWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/WorkingZoneFile.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "loads/link/modFun.h"
#include "platform/Dialogs.h"
#include "runtime/RunTimeError.h"

namespace {

// Puts out both loads lights, 0 and 8, because either kind of loads window may have been linked.
// The active series is left as it is.
void Unlink(DesignWindow& window) {
    window.setWorkingZoneFile({});
    window.setWorkingZoneDirectory({});
    window.setWorkingFileCheck(false);
    window.setLinkType({});
    window.setLoadsHome(nullptr);
    modFun::SetLinkLight(window, 0, false);
    modFun::SetLinkLight(window, 8, false);
}

bool ZoneFileFound(const DesignWindow& window) {
    try {
        return DesignFileExists(ModLoadsIO::StoredZoneFilePath(
            {window.workingFileCheck(), window.workingZoneFile().toStdString(),
             window.workingZoneDirectory()}));
    } catch (const runtime::RunTimeError&) {
        return false;  // a name from the file that is not a plain file name
    }
}

}  // namespace

bool DesignFileExists(const std::filesystem::path& path) {
    std::error_code error;
    // The error_code overload turns a failed lookup into false instead of an exception. The
    // regular-file test comes first because on some platforms a folder can be opened as a stream.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    return std::ifstream(path).is_open();
}

void ReportFileError(const runtime::RunTimeError& error, QWidget* parent) {
    platform::MsgBox(QString::fromStdString(error.warningText()), platform::Buttons::OK,
                     platform::Icon::Warning, {}, parent);
}

bool RestoreDesignLink(DesignWindow& window, Korvane& main) {
    if (!ZoneFileFound(window)) {
        platform::MsgBox(modResource::ResourceQText(2876), platform::Buttons::OK,
                         platform::Icon::Information, {}, &window);
        Unlink(window);
        return false;
    }
    // The residential view has the zone manager only; a link type the program does not know
    // is taken as the zone manager too.
    const bool averageBlock = window.linkType() == QLatin1String("frmAvgBlock") &&
                              !main.ResidentialView();
    if (averageBlock) {
        main.mnuAvgBlock_Click();
        window.setLoadsHome(main.NewFrmAvgBlock());
    } else {
        main.mnuZoneManage_Click();
        window.setLoadsHome(main.NewFrmZoneManage());
    }
    // Stores the type chosen rather than the one read, so an unknown type becomes frmZoneManage
    // here; LoadsCaption below is given this value.
    window.setLinkType(averageBlock ? QStringLiteral("frmAvgBlock")
                                    : QStringLiteral("frmZoneManage"));
    const WindowRegistry& registry = main.registry();
    const bool open = averageBlock ? registry.frmAvgBlockWindowExists()
                                   : registry.frmZoneManageWindowExists();
    LoadsWindow* loads = window.LoadsHome();
    // A loads window that closed itself at once (no heat-pump catalogue) cannot take the link.
    if (!open || loads == nullptr) {
        Unlink(window);
        return false;
    }
    auto& loadsForm = *dynamic_cast<QWidget*>(loads);
    loadsForm.setWindowTitle(modFun::LoadsCaption(window.linkType(), window.Caption()));
    modFun::SetLinkLight(window, averageBlock ? 8 : 0, true);
    modFun::SetLinkLight(loadsForm, 0, true);
    modFun::SetLinkLight(loadsForm, 6, false);
    // The design the loads window shows takes its unsaved zones first.
    if (loads->LOSaveCommand()->isEnabled() && loads->designLinkID() != window.myID()) {
        loads->TransferCall(window.myID());
    }
    // Has to follow the test above, which compares the id the loads window still holds with this
    // design's.
    loads->setDesignLinkID(window.myID());
    loads->LOOpenZoneFile(window.workingFileCheck(), window.workingZoneDirectory(),
                          window.workingZoneFile().toStdString());
    // Set after the zone file is read, so that the design's own series is the one in place when
    // the heat-pump lists are initialized.
    loads->loadsPanel().conditions.activeSeries = window.activeSeries().toStdString();
    loads->InitializeHeatPumpLists();
    return true;
}
