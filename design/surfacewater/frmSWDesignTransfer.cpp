// The loads transfers of the surface-water window and the link check of its activation step.
#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "design/surfacewater/frmSWDesign.h"
#include "loads/PanelControls.h"
#include "loads/frmAvgBlock.h"
#include "loads/link/modFun.h"

LoadsTransferOptions frmSWDesign::TransferOptions() {
    LoadsTransferOptions options;
    options.takeConditions = [this](double flowRate, const std::array<double, 2>& inletTemp) {
        // The conditions are tidied on the page without going back to the loads window.
        transferringLoads_ = true;
        design_.flowRate = flowRate;
        design_.inletTemp = inletTemp;
        FLInletTempText_LostFocus(0);
        FLInletTempText_LostFocus(1);
        setSettingUnits(true);
        SetFluidUnits();
        setSettingUnits(false);
        transferringLoads_ = false;
    };
    options.flowRate = design_.flowRate;
    options.inletTemp = design_.inletTemp;
    // A surface-water design has no use for the loads window's hours and days.
    options.showHoursAndDays = false;
    options.pushFileNames = true;
    return options;
}

void frmSWDesign::TransferLoadsVariablesIn() {
    if (PullLoads(*this, transfer_, TransferOptions())) MarkResultsStale();
}

void frmSWDesign::TransferLoadsVariablesOut() { PushLoads(*this, transfer_, TransferOptions()); }

void frmSWDesign::CheckLoadsWindow() {
    const WindowRegistry& registry = korvane().registry();
    if (!registry.frmAvgBlockWindowExists() && !registry.frmZoneManageWindowExists()) return;
    const bool zoneManager = linkType() == QLatin1String("frmZoneManage");
    const bool averageBlock = linkType() == QLatin1String("frmAvgBlock");
    if (!zoneManager && !averageBlock) return;
    const QString expected = modFun::LoadsCaption(linkType(), Caption());
    auto* loadsForm = dynamic_cast<QWidget*>(LoadsHome());
    if (loadsForm != nullptr && loadsForm->windowTitle() == expected) {
        if (isLinked()) TransferLoadsVariablesIn();
        return;
    }
    // The loads window shows another design: this one claims it back.
    if (averageBlock) {
        if (!registry.frmAvgBlockWindowExists()) return;
        setLoadsHome(korvane().NewFrmAvgBlock());
    }
    if (!isLinked()) return;
    loadsForm = dynamic_cast<QWidget*>(LoadsHome());
    modFun::SetLinkLight(*this, averageBlock ? 8 : 0, true);
    modFun::SetLinkLight(*loadsForm, 0, true);
    loadsForm->setFocus();
    if (zoneManager || zoneNumber() != 0) TransferLoadsVariablesOut();
    setFocus();
    if (isLinked()) dynamic_cast<QWidget*>(LoadsHome())->setWindowTitle(expected);
}
