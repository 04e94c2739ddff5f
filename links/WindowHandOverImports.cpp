// The main window's hand-over of monthly loads between the loads engine's buffers, the monthly
// loads importer and the equivalent full-load hours calculator. All values in English units.
#include "app/Korvane.h"
#include "calc/frmEqvHoursCalc.h"
#include "loads/MonthlyLoadBuffers.h"
#include "loads/link/frmImport1.h"

void Korvane::TransferValuesToImport1(LoadsWindow&) {
    frmImport1* importer = NewFrmImport1_.data();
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
    importer->cmdCoolHeat_Click(0);
}

void Korvane::TransferValuesFromImport1ToCalc(int16_t mode) {
    const frmImport1* importer = NewFrmImport1_.data();
    frmEqvHoursCalc* calculator = NewFrmEqvHoursCalc_.data();
    if (importer == nullptr || calculator == nullptr || (mode != 0 && mode != 1)) return;
    const import1::MonthlyImportTable& table = importer->table();
    // The calculator counts months from 1.
    for (int month = 0; month < import1::kMonths; ++month) {
        calculator->setMonthlyLoads(static_cast<int16_t>(month + 1), table.totalLoads[month][mode]);
    }
    calculator->setFullLoad(table.peakMax[mode] / 1000);
    calculator->setEqvHours(table.eqvHours[mode]);
    calculator->cmdEqvHours_Click(0);
}
