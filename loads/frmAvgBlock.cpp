#include "loads/frmAvgBlock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "shell/DocumentWindow.h"
#include "shell/MainWindow.h"
#include "shell/modResource.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/PanelTexts.h"
#include "loads/modLoads.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"

namespace {

constexpr int kEditionAddressText = 108;

// The window's own captions.
constexpr std::pair<const char*, int> kCaptions[] = {
    {"LOFlowRateLabel", 3213}, {"LOEqvHoursCommand(2)", 9067}, {"fraImport", 9064},
    {"cmdImport(1)", 9065},    {"cmdImport(2)", 2861},         {"lblEqvHours(0)", 2839},
    {"lblEqvHours(14)", 2840}, {"lblTitle(0)", 1511},          {"lblTitle(4)", 1511},
    {"lblTitle(2)", 1512},     {"lblTitle(6)", 1512},          {"lblTitle(8)", 9017},
    {"lblTitle(9)", 9017},
};
constexpr int kJanuaryText = 5113;
constexpr int kTotalText = 1511;

}  // namespace

frmAvgBlock::frmAvgBlock(MainWindow& main) : LoadsWindowBase(main, QStringLiteral("frmAvgBlock")) {
    layOutControls();
    connectHandlers();
}

void frmAvgBlock::Form_Load() {
    {
        const FillingControls filling(*this);
        InitializeHeatPumpLists();
        InitializeVariables();
    }
    // The report databases open with the zone reports, which the reports library provides.
    placeLoadsWindow(5970, 7170, 3000);
    MetricCheck()->setChecked(korvane().MetricTicked());
    SetFluidsTabbedPaneVariables();
    SetFluidsTabbedPaneSwitchVariables();
    modLoads::SetLoadsPanelCaptions(*this);
    SetLoadsTabbedPaneSwitchVariables();
    for (const char* name : {"LOPrintCommand", "LOImportCommand"}) {
        control(QString::fromLatin1(name)).setEnabled(false);
    }
    LOSaveCommand()->setEnabled(false);
}

void frmAvgBlock::Form_Activate() {
    LoadsWindowBase::Form_Activate();
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    const FillingControls filling(*this);
    // Values a design wrote while the window was inactive.
    SetFluidsTabbedPaneSwitchVariables();
    QWidget* focused = focusWidget();
    const bool designBox = focused == &box("LOInletTempText", 0) ||
                           focused == &box("LOInletTempText", 1) ||
                           focused == &box("FLFlowRateText");
    QWidget& print = control(QStringLiteral("LOPrintCommand"));
    // The boxes' leave steps find settingUnits set and store nothing.
    if ((designBox || focused == nullptr) && print.isEnabled() && print.isVisibleTo(this)) {
        print.setFocus(Qt::OtherFocusReason);
    }
}

void frmAvgBlock::InitializeVariables() {
    modLoads::LoadsPanel& panel = loadsPanel();
    if (panel.catalogue.zavTotalSeriesCount == 0) return;
    ModLoadsIO::ZoneDesignConditions& conditions = panel.conditions;
    const auto series = modLoads::DefaultSeries(
        panel.catalogue, modResource::ResourceText(kEditionAddressText), modLoads::EditionTable());
    if (series) conditions.activeSeries = modLoads::SeriesKey(panel.catalogue, *series);

    FileName_.clear();
    updating_ = samePumpUpdated_ = returningFromDetails_ = selectingPump_ = false;
    conditions.inletTemp = {85, 50};
    conditions.flowRate = 3.0;
    conditions.inletLoadAirTemp = {67, 70};
    conditions.inletLoadWaterTemp = {55, 100};
    temporaryInletTemp_ = {67, 70};
    panel.zones.zoneCount = 0;
    panel.zones.workingFile.workingZoneFile.clear();
    panel.zones.workingFile.workingZoneDirectory = korvane().registry().MainDirectory() / "zones";
    beenHere_ = false;
    resetProjectInformation();
}

void frmAvgBlock::MetricCheck_Click() {
    handle([this] {
        const FillingControls filling(*this);
        // Linked surface-water and borehole windows that this window shows follow its units.
        for (int16_t index = 1; index <= WindowRegistry::kMaxDesignWindows; ++index) {
            korvane().links().LinkedSWSetMetric(index, *this);
            korvane().links().LinkedBHSetMetric(index, *this);
        }
        box("txtImport1").hide();
        SetFluidsTabbedPaneSwitchVariables();
        SetLoadsTabbedPaneSwitchVariables();
        const int zone = selectedZoneIndex();
        if (zone >= 0) ShowSelectedZone(static_cast<int16_t>(zone));
    });
}

void frmAvgBlock::TransferCall(int16_t id) {
    if (designLinkID() == id) return;
    // The design that last took this window's zones takes them again, so that changes made
    // here reach it before design `id` pushes its own copy in.
    korvane().links().TransferCall(designLinkID());
}

void frmAvgBlock::SetFluidsTabbedPaneVariables() {
    for (const auto& [name, id] : kCaptions) {
        modLoads::SetControlText(control(QString::fromLatin1(name)),
                                 modResource::ResourceQText(id));
    }
    for (int month = 0; month < 12; ++month) {
        static_cast<QLabel&>(control("lblEqvHours", month + 1))
            .setText(modResource::ResourceQText(kJanuaryText + month));
    }
    static_cast<QLabel&>(control("lblEqvHours", 13))
        .setText(modResource::ResourceQText(kTotalText) + QStringLiteral(":"));
}

void frmAvgBlock::SetFluidsTabbedPaneSwitchVariables() {
    const bool inMetric = metric();
    const ModLoadsIO::ZoneDesignConditions& conditions = loadsPanel().conditions;
    static_cast<QLabel&>(control("LOSpecLabel", 5))
        .setText(modResource::ResourceQText(inMetric ? 2109 : 2110));
    static_cast<QLabel&>(control(QStringLiteral("LOFlowRateUnitsLabel")))
        .setText(modResource::ResourceQText(inMetric ? 2209 : 2210));
    // Shown only: the stored values keep every digit.
    for (int mode = 0; mode <= 1; ++mode) {
        writeBox(box("LOInletTempText", mode),
                 temperatureText(conditions.inletTemp[static_cast<std::size_t>(mode)]));
    }
    const double flow =
        inMetric ? conditions.flowRate * runtime::kLitresPerGallon : conditions.flowRate;
    writeBox(box("FLFlowRateText"), QString::fromStdString(runtime::Format(flow, "###0.0")));
}

void frmAvgBlock::SetLoadsTabbedPaneSwitchVariables() {
    modLoads::SetLoadsPanelUnitCaptions(*this);
}

double frmAvgBlock::yearTotal(int mode) const {
    if (mode < 0 || mode > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
    return panel().yearTotal[static_cast<std::size_t>(mode)];
}

void frmAvgBlock::connectHandlers() {
    connectFileCommands();
    connectDesignConditions();
    connectPanelInputs();
    connectMonthlyGrid();
    connectLoadingCommands();
    connectPumpPanel();
}
