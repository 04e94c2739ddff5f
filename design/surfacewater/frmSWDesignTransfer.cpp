// What the surface-water window does its own way in the loads transfers and the re-claim of
// its activation step.
#include "design/surfacewater/frmSWDesign.h"

void frmSWDesign::ApplyInletTempRules() {
    FLInletTempText_LostFocus(0);
    FLInletTempText_LostFocus(1);
}

void frmSWDesign::UpdateLoadsHoursAndDays(QWidget& loadsForm) {
    // A surface-water design has no use for the loads window's hours and days.
    ShowLoadsHoursAndDays(loadsForm, false);
}

bool frmSWDesign::PushesOnReclaim(bool averageBlock) const {
    // The zone manager takes this design's zones even when it has none.
    return !averageBlock || zoneNumber() != 0;
}
