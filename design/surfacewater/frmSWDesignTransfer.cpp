// What the surface-water window does its own way in the loads transfers.
#include "design/surfacewater/frmSWDesign.h"

void frmSWDesign::ApplyInletTempRules() {
    FLInletTempText_LostFocus(0);
    FLInletTempText_LostFocus(1);
}

void frmSWDesign::UpdateLoadsHoursAndDays(QWidget& loadsForm) {
    // A surface-water design has no use for the loads window's hours and days.
    ShowLoadsHoursAndDays(loadsForm, false);
}
