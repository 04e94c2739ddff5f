// The average block loads window's Monthly Loads command beside the shared Calculate Hours and
// Transfer, and its Print button.
#include "shell/MainWindow.h"
#include "loads/frmAvgBlock.h"
#include "loads/ZoneReportPrinter.h"

void frmAvgBlock::connectLoadingCommands() {
    connectCommands({{"LOEqvHoursCommand(2)", [this] { LOEqvHoursCommand_Click(2); }}});
}

void frmAvgBlock::LOEqvHoursCommand_Click(int index) {
    if (index == 2) {
        openMonthlyGrid();
        return;
    }
    LoadsWindowBase::LOEqvHoursCommand_Click(index);
}

void frmAvgBlock::LOPrintCommand_Click() {
    calculateTotalsAndPeakMax();
    modLoads::PrintZoneReport(korvane(), *this);
}
