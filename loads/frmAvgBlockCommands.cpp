// The average block loads window's Loading Information commands (Calculate Hours, Transfer,
// Monthly Loads), its Custom Pump box and its Print button.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/frmAvgBlock.h"
#include "platform/TrappedConnection.h"
#include "reports/modLoadsReports.h"

namespace {

constexpr int kCustomPumpText = 2864;  // "Custom Pump"

}  // namespace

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
    modLoadsReports::ShowZoneReport(korvane(), *this);
}
