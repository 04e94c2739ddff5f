// The average block loads window's Loading Information commands (Calculate Hours, Transfer,
// Monthly Loads), its Custom Pump box and its Print button.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/Korvane.h"
#include "app/modResource.h"
#include "loads/MonthlyTransfers.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmTransferOptions.h"
#include "platform/FormBuilder.h"
#include "platform/Twips.h"

namespace {

constexpr int kSelectText = 2835;       // "Select"
constexpr int kCalculatorText = 1038;   // "Equivalent Hours Calculator"
constexpr int kImportLoadsText = 1501;  // "Import Loads"
constexpr int kCustomPumpText = 2864;   // "Custom Pump"
constexpr int16_t kFromCalculator = 0;
constexpr int16_t kFromImporter = 1;

}  // namespace

void frmAvgBlock::connectLoadingCommands() {
    for (int index = 0; index <= 2; ++index) {
        connect(&static_cast<QPushButton&>(control("LOEqvHoursCommand", index)),
                &QPushButton::clicked, this,
                [this, index] { handle([this, index] { LOEqvHoursCommand_Click(index); }); });
    }
    // Code that changes the box's value runs its Click step too, as a click does.
    connect(&static_cast<QCheckBox&>(control(QStringLiteral("LOCustomPumpCheck"))),
            &QCheckBox::toggled, this, [this] { handle([this] { LOCustomPumpCheck_Click(); }); });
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

void frmAvgBlock::transferMonthlyResults() {
    const WindowRegistry& registry = korvane().registry();
    const bool calculatorOpen = registry.frmEqvHoursCalcExists();
    const bool importerOpen = registry.frmImport1Exists();
    bool transferred = false;
    if (calculatorOpen && importerOpen) {
        const int16_t source = askTransferSource();
        if (source == kFromImporter) {
            transferred = LoadsTransfers::TransferValuesFromImport1ToLoadsModule(korvane(), *this);
        } else if (source == kFromCalculator &&
                   askTransferMode() != frmTransferOptions::kCancelled) {
            transferred = LoadsTransfers::TransferEqvHourCalcValues(korvane(), *this);
        }
    } else if (calculatorOpen) {
        if (askTransferMode() != frmTransferOptions::kCancelled) {
            transferred = LoadsTransfers::TransferEqvHourCalcValues(korvane(), *this);
        }
    } else if (importerOpen) {
        transferred = LoadsTransfers::TransferValuesFromImport1ToLoadsModule(korvane(), *this);
    }
    // The zone's block loads, hours and days changed: they are the zone file's to keep.
    if (transferred) setUnsaved();
}

int16_t frmAvgBlock::askTransferSource() {
    frmTransferOptions dialog(korvane(), this);
    dialog.Form_Load();
    platform::Control<QLabel>(dialog, u"lblTransferSelect(0)")
        .setText(modResource::ResourceQText(kSelectText) + QStringLiteral(":"));
    const int captions[] = {kCalculatorText, kImportLoadsText};
    for (int index = 0; index <= 1; ++index) {
        QRadioButton& option = dialog.optMode(index);
        QFont font = option.font();
        font.setBold(false);
        option.setFont(font);
        QPalette palette = option.palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        option.setPalette(palette);
        option.setText(modResource::ResourceQText(captions[index]));
    }
    dialog.exec();
    return korvane().TransferOption();
}

int16_t frmAvgBlock::askTransferMode() {
    frmTransferOptions dialog(korvane(), this);
    dialog.Form_Load();
    for (int index = 0; index <= 1; ++index) {
        QRadioButton& option = dialog.optMode(index);
        option.move(option.x() + platform::TwipsToPixels(500), option.y());
        option.resize(platform::TwipsToPixels(1500), option.height());
    }
    dialog.exec();
    return korvane().TransferOption();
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
    // The zone reports (options dialog and the five forms) come with the reports library,
    // which then prints the report chosen in LOPrintOption from here.
}
