#include "loads/MonthlyTransfers.h"

#include <QListWidget>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "calc/EquivalentHoursTransfer.h"
#include "calc/frmEqvHoursCalc.h"
#include "loads/LoadsPanel.h"
#include "loads/PanelControls.h"
#include "loads/link/frmImport1.h"
#include "loads/modLoads.h"

namespace LoadsTransfers {

bool TransferEqvHourCalcValues(MainWindow& main, LoadsWindow& window) {
    const auto* calculator = dynamic_cast<const frmEqvHoursCalc*>(main.NewFrmEqvHoursCalc());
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
        // The factor is kept as limited, for the next zone as for the next transfer.
        double partLoadFactor = main.transferPLFm(0);
        calculators::TransferEquivalentHoursToZone(zones[static_cast<std::size_t>(row)], mode,
                                                   calculator->fullLoad(), calculator->eqvHours(),
                                                   partLoadFactor);
        main.setTransferPLFm(0, partLoadFactor);
        written = true;
        modLoads::ShowZone(static_cast<int16_t>(row), window);
    }
    return written;
}

bool TransferValuesFromImport1ToLoadsModule(MainWindow& main, LoadsWindow& window) {
    const auto* importer = dynamic_cast<const frmImport1*>(main.NewFrmImport1());
    if (importer == nullptr || !main.registry().frmImport1Exists()) return false;
    const import1::MonthlyImportTable& table = importer->table();
    const QListWidget& list = modLoads::ZoneListBox(modLoads::FormOf(window));
    std::vector<Zone>& zones = window.loadsPanel().zones.ZoneList;
    bool written = false;
    for (int row = 0; row < list.count() && row < static_cast<int>(zones.size()); ++row) {
        if (!list.item(row)->isSelected()) continue;
        Zone& zone = zones[static_cast<std::size_t>(row)];
        for (int mode = 0; mode <= 1; ++mode) {
            // The same design day as the calculator's: peak block, hours, week, other blocks
            // from the peak month's factor, which keeps its limited value for the next zone.
            double partLoadFactor = main.import1TransferPLFm(mode);
            calculators::TransferEquivalentHoursToZone(zone, mode, table.peakMax[mode] / 1000,
                                                       table.eqvHours[mode], partLoadFactor);
            main.setImport1TransferPLFm(mode, partLoadFactor);
            for (int month = 0; month < import1::kMonths; ++month) {
                zone.setTotalLoads(month, mode, table.totalLoads[month][mode]);
                zone.setPeakLoads(month, mode, table.peakLoads[month][mode]);
            }
        }
        written = true;
        modLoads::ShowZone(static_cast<int16_t>(row), window);
    }
    return written;
}

}  // namespace LoadsTransfers
