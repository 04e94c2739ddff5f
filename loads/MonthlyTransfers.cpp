#include "loads/MonthlyTransfers.h"

#include <QListWidget>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "calc/EquivalentHoursTransfer.h"
#include "calc/frmEqvHoursCalc.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/modLoads.h"

namespace LoadsTransfers {

bool TransferEqvHourCalcValues(Korvane& main, LoadsWindow& window) {
    const frmEqvHoursCalc* calculator = main.NewFrmEqvHoursCalc();
    const int16_t mode = main.TransferOption();
    if (calculator == nullptr || !main.registry().frmEqvHoursCalcExists() ||
        (mode != 0 && mode != 1)) {
        return false;
    }
    const QListWidget& list = modLoads::ZoneListBox(modLoads::FormOf(window));
    std::vector<Zone>& zones = window.loadsPanel().zones.ZoneList;
    bool written = false;
    for (int row = 0; row < list.count() && row < static_cast<int>(zones.size()); ++row) {
        if (!list.item(row)->isSelected()) continue;
        // The calculator's factor stays as it left it for the next transfer.
        double partLoadFactor = main.transferPLFm(0);
        calculators::TransferEquivalentHoursToZone(zones[static_cast<std::size_t>(row)], mode,
                                                   calculator->fullLoad(), calculator->eqvHours(),
                                                   partLoadFactor);
        written = true;
        modLoads::ShowZone(static_cast<int16_t>(row), window);
    }
    return written;
}

bool TransferValuesFromImport1ToLoadsModule(Korvane&, LoadsWindow&) {
    // The importer shows an export's name alone; its monthly results come with the link
    // machinery, and with them this transfer.
    return false;
}

}  // namespace LoadsTransfers
