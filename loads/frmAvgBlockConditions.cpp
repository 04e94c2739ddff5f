// The design conditions at the foot of the average block loads window, outside the zone panel.
// Leaving a box, or Enter in it, re-rates the zone's pump; Enter then moves on to the pump name.
#include <QLineEdit>

#include "loads/frmAvgBlock.h"

void frmAvgBlock::designBoxLeft(int box) {
    if (settingUnits()) return;
    if (box < 2) {
        keepDesignTemperature(box);
    } else {
        keepDesignFlow();
    }
    LOUpdatePumpsCommand_Click();
}

void frmAvgBlock::moveFocusToPumpName() {
    // On to the pump name, which lies in the zone panel; without a zone the focus stays.
    QWidget& pumpName = box("LOPumpNameText");
    if (pumpName.isVisibleTo(this) && pumpName.isEnabled()) pumpName.setFocus(Qt::TabFocusReason);
}
