#include "loads/frmZoneManage.h"

#include "app/Korvane.h"

frmZoneManage::frmZoneManage(Korvane& main)
    : LoadsWindowBase(main, QStringLiteral("frmZoneManage")) {}

void frmZoneManage::Form_Load() { loadLoadsWindow(7080, 7170, 1900); }

void frmZoneManage::Form_Unload(bool&) {
    korvane().registry().setFrmZoneManageWindowExists(false);
    unregister();
}
