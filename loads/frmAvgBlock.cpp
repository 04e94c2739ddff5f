#include "loads/frmAvgBlock.h"

#include "app/Korvane.h"

frmAvgBlock::frmAvgBlock(Korvane& main) : LoadsWindowBase(main, QStringLiteral("frmAvgBlock")) {}

void frmAvgBlock::Form_Load() { loadLoadsWindow(5970, 7170, 3000); }

void frmAvgBlock::Form_Unload(bool&) {
    korvane().registry().setFrmAvgBlockWindowExists(false);
    unregister();
}
