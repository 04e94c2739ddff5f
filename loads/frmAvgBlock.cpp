#include "loads/frmAvgBlock.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "app/DocumentWindow.h"
#include "app/Korvane.h"
#include "app/modResource.h"
#include "loads/LoadsSeriesChoice.h"
#include "loads/PanelControls.h"
#include "loads/PanelTexts.h"
#include "loads/modLoads.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace {

constexpr int kEditionAddressText = 108;
constexpr int kAverageBlockLoadsText = 1030;
constexpr double kLitresPerGallon = 3.785412;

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

// The part of a design window's caption that names its design: after the first "-", or all.
QString CaptionTail(const QString& caption) {
    const qsizetype dash = caption.indexOf(QLatin1Char('-'));
    return dash < 0 ? caption : caption.mid(dash + 1);
}

}  // namespace

frmAvgBlock::frmAvgBlock(Korvane& main) : LoadsWindowBase(main, QStringLiteral("frmAvgBlock")) {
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
        // Linked design windows follow this window's units, so a linked pair shows the same.
        const QString ours = modResource::ResourceQText(kAverageBlockLoadsText);
        const bool metricNow = metric();
        for (int index = 1; index <= WindowRegistry::kMaxDesignWindows; ++index) {
            for (const int16_t kind : {2, 0, 1}) {  // surface water, borehole, horizontal
                DocumentWindow* design = korvane().Get_Design_Module_Form(kind, index);
                if (design == nullptr || design->MetricCheck() == nullptr) continue;
                if (design->MetricCheck()->isChecked() == metricNow) continue;
                if (Caption() != ours + QStringLiteral(" - ") + CaptionTail(design->Caption())) {
                    continue;
                }
                design->MetricCheck()->setChecked(metricNow);
            }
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
    // Here the design that last took this window's loads takes them again, so that changes made
    // here reach it before design `id` pushes its own copy in. Routing a link id to its design
    // window and that window's TransferLoadsVariablesIn belong to the link machinery.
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
    const double flow = inMetric ? conditions.flowRate * kLitresPerGallon : conditions.flowRate;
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
