// The monthly hand-over between the loads engine's buffers, the monthly loads importer, the
// equivalent full-load hours calculator and the selected zones of a loads window.
#include <QListWidget>

#include "links/WindowHandOver.h"
#include "shell/LoadsWindow.h"
#include "shell/MainWindow.h"
#include "calc/EquivalentHoursTransfer.h"
#include "calc/frmEqvHoursCalc.h"
#include "loads/LoadsPanel.h"
#include "loads/MonthlyLoadBuffers.h"
#include "loads/PanelControls.h"
#include "loads/link/frmImport1.h"
#include "loads/modLoads.h"

// Gives the calculator's full load and hours to the selected zones, for the one mode that
// TransferOption returns. False means that nothing was written: the calculator is not there, the
// mode is neither 0 nor 1, or no row in range is selected.
bool WindowHandOver::TransferEqvHourCalcValues(LoadsWindow& window) {
    const auto* calculator = dynamic_cast<const frmEqvHoursCalc*>(main_.NewFrmEqvHoursCalc());
    const int16_t mode = TransferOption();
    if (calculator == nullptr || !main_.registry().frmEqvHoursCalcExists() ||
        (mode != 0 && mode != 1)) {
        return false;
    }
    const QListWidget& list = modLoads::ZoneListBox(modLoads::FormOf(window));
    std::vector<Zone>& zones = window.loadsPanel().zones().ZoneList;
    bool written = false;
    // Row n of the list stands for zone n. Both counts bound the loop, so with 5 rows and 3 zones
    // only rows 0 to 2 are looked at.
    for (int row = 0; row < list.count() && row < static_cast<int>(zones.size()); ++row) {
        if (!list.item(row)->isSelected()) continue;
        // The factor is kept as limited, for the next zone as for the next transfer.
        double partLoadFactor = transferPLFm(0);
        calculators::TransferEquivalentHoursToZone(zones[static_cast<std::size_t>(row)], mode,
                                                   calculator->fullLoad(), calculator->eqvHours(),
                                                   partLoadFactor);
        // Stored at index 0 whichever mode was transferred; the importer's transfer below keeps
        // one factor per mode instead.
        setTransferPLFm(0, partLoadFactor);
        written = true;
        modLoads::ShowZone(static_cast<int16_t>(row), window);
    }
    return written;
}

// Takes no option, unlike the calculator's transfer: each selected zone gets both modes together,
// and the monthly figures as well. True only when at least one zone was written.
bool WindowHandOver::TransferValuesFromImport1ToLoadsModule(LoadsWindow& window) {
    const auto* importer = dynamic_cast<const frmImport1*>(main_.NewFrmImport1());
    if (importer == nullptr || !main_.registry().frmImport1Exists()) return false;
    const import1::MonthlyImportTable& table = importer->table();
    const QListWidget& list = modLoads::ZoneListBox(modLoads::FormOf(window));
    std::vector<Zone>& zones = window.loadsPanel().zones().ZoneList;
    bool written = false;
    for (int row = 0; row < list.count() && row < static_cast<int>(zones.size()); ++row) {
        if (!list.item(row)->isSelected()) continue;
        Zone& zone = zones[static_cast<std::size_t>(row)];
        for (int mode = 0; mode <= 1; ++mode) {
            // The same design day as the calculator's: peak block, hours, week, other blocks
            // from the peak month's factor, which keeps its limited value for the next zone.
            double partLoadFactor = import1TransferPLFm(mode);
            // The peak maximum is held in Btu/h and the block loads are in kBtu/h, so 48000 goes
            // in as 48.
            calculators::TransferEquivalentHoursToZone(zone, mode, table.peakMax[mode] / 1000,
                                                       table.eqvHours[mode], partLoadFactor);
            setImport1TransferPLFm(mode, partLoadFactor);
            for (int month = 0; month < import1::kMonths; ++month) {
                // The months go over undivided, totals in kBtu and peaks in Btu/h, as
                // WriteImportedLoads stores them too.
                zone.setTotalLoads(month, mode, table.totalLoads[month][mode]);
                zone.setPeakLoads(month, mode, table.peakLoads[month][mode]);
            }
        }
        written = true;
        modLoads::ShowZone(static_cast<int16_t>(row), window);
    }
    return written;
}

// Fills the importer's table from the shared buffers, not from the window. Without an importer it
// does nothing.
void WindowHandOver::TransferValuesToImport1(LoadsWindow&) {
    auto* importer = dynamic_cast<frmImport1*>(main_.NewFrmImport1());
    if (importer == nullptr) return;
    const ModLoadsIO::MonthlyLoadBuffers& buffers = ModLoadsIO::MonthlyBuffers();
    import1::MonthlyImportTable& table = importer->table();
    for (int mode = 0; mode <= 1; ++mode) {
        for (int month = 0; month < import1::kMonths; ++month) {
            table.peakLoads[month][mode] = buffers.monthlyPeakLoads(month, mode);
            table.totalLoads[month][mode] = buffers.monthlyTotalLoads(month, mode);
        }
        table.yearTotal[mode] = buffers.monthlyYearTotal(mode);
        table.peakMax[mode] = buffers.monthlyPeakMax(mode);
        table.eqvHours[mode] = buffers.monthlyEqvHours(mode);
    }
    // Must stay last: run earlier, the button's step would meet a table only partly filled.
    importer->cmdCoolHeat_Click(0);
}

void WindowHandOver::TransferValuesFromImport1ToCalc(int16_t mode) {
    const auto* importer = dynamic_cast<frmImport1*>(main_.NewFrmImport1());
    auto* calculator = dynamic_cast<frmEqvHoursCalc*>(main_.NewFrmEqvHoursCalc());
    // The mode picks the column of every table read below, so anything but 0 or 1 has to stop
    // here.
    if (importer == nullptr || calculator == nullptr || (mode != 0 && mode != 1)) return;
    const import1::MonthlyImportTable& table = importer->table();
    // The calculator counts months from 1.
    for (int month = 0; month < import1::kMonths; ++month) {
        calculator->setMonthlyLoads(static_cast<int16_t>(month + 1), table.totalLoads[month][mode]);
    }
    calculator->setFullLoad(table.peakMax[mode] / 1000);
    calculator->setEqvHours(table.eqvHours[mode]);
    // Run once the months, full load and hours are all set, so that the step does not meet a mix
    // of old and new values.
    calculator->cmdEqvHours_Click(0);
}
