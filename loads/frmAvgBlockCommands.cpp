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
#include "loads/ZoneReportPrinter.h"

namespace {

constexpr int kCustomPumpText = 2864;  // "Custom Pump"

}  // namespace

void frmAvgBlock::connectLoadingCommands() {
    for (int index = 0; index <= 2; ++index) {
        platform::ConnectTrapped(&static_cast<QPushButton&>(control("LOEqvHoursCommand", index)),
                                 &QPushButton::clicked, this,
                                 [this, index] { LOEqvHoursCommand_Click(index); });
    }
    // Code that changes the box's value runs its Click step too, as a click does.
    platform::ConnectTrapped(&static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))),
                             &QCheckBox::toggled, this, [this] { LOCustomPumpCheck_Click(); });
}

void frmAvgBlock::LOEqvHoursCommand_Click(int index) {
    switch (index) {
        case 0:
            korvane().mnuEqvHours_Click();
            break;
        case 1:
            transferMonthlyResults();
            break;
        case 2:
            openMonthlyGrid();
            break;
        default:
            break;
    }
}

void frmAvgBlock::LOCustomPumpCheck_Click() {
    if (settingUnits()) return;
    Zone* zone = selectedZone();
    if (zone == nullptr) return;
    auto& check = static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck")));
    {
        // Whatever the click or the code gave it, the box of a zone's pump ends checked.
        const QSignalBlocker blocker(check);
        check.setChecked(true);
    }
    MiniPump& pump = *zone->pump();
    pump.setCustomPump(1);
    pump.setMfgName({});
    pump.setSeriesName({});
    static_cast<QLabel&>(control("LODetailsLabel", 1))
        .setText(modResource::ResourceQText(kCustomPumpText));
    static_cast<QLabel&>(control("LODetailsLabel", 3)).clear();
    static_cast<QLabel&>(control("LODetailsLabel", 5)).clear();
    control(QStringLiteral("LOInletAirFrame")).hide();
    control(QStringLiteral("LOInletWaterFrame")).hide();
    setUnsaved();
}

void frmAvgBlock::LOPrintCommand_Click() {
    calculateTotalsAndPeakMax();
    modLoads::PrintZoneReport(korvane(), *this);
}
