// The design loop conditions at the foot of the zone manager's loads page. Leaving a box
// re-rates the zones' pumps; Enter only moves on to the zone list.
#include <QLineEdit>

#include "loads/frmZoneManage.h"

void frmZoneManage::connectDesignBoxes() {
    connectDesignConditions([this](int box) { designBoxLeft(box, false); },
                            [this](int box) {
                                designBoxLeft(box, true);
                                return true;
                            });
}

void frmZoneManage::designBoxLeft(int box, bool byEnter) {
    // Enter, and the focus moved off by code, re-rate nothing.
    if (settingUnits() || (!byEnter && focusLeavingDesignBoxes_)) {
        if (byEnter) moveFocusOffDesignBoxes();
        return;
    }
    if (box < 2) {
        keepDesignTemperature(box);
    } else {
        keepDesignFlow();
    }
    if (byEnter) {
        moveFocusOffDesignBoxes();
        return;
    }
    LOUpdatePumpsCommand_Click();
}

void frmZoneManage::moveFocusOffDesignBoxes() {
    // On to the zone list of the same page, so that the user stays where the boxes are; while
    // the focus moves the design boxes' leave steps do nothing.
    focusLeavingDesignBoxes_ = true;
    control(QStringLiteral("LOZoneList")).setFocus(Qt::OtherFocusReason);
    focusLeavingDesignBoxes_ = false;
}
