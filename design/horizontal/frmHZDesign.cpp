// The horizontal window's frame: construction, load and activation steps, the unit switch, the
// view layouts, the tab strip and summary panels, and the members other windows read.
#include "design/horizontal/frmHZDesign.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "design/horizontal/frmHZDesignLayout.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "runtime/RunTimeError.h"

namespace {

// Captions of the tabs: results, fluid, soil, piping, configuration, extra kW, information.
constexpr int32_t kTabTexts[] = {9025, 2003, 2004, 3002, 5010, 2007, 2010};

constexpr DesignWindow::KindConstants kHorizontalWindow{
    .kind = DesignKind::Horizontal,
    .tabTexts = kTabTexts,
    .staleColour = 0xA9BFF9,  // RGB 249, 191, 169
    .pageTitles = {"HZTitleLabel", 16, 17, 18, 19},
    .loadPlace = &kPlainForm,
    .usesLoadsHoursInBothViews = true};

}  // namespace

frmHZDesign::frmHZDesign(MainWindow& main) : DesignWindowOf(main, kHorizontalWindow) {
    FinishLayout(LayOutHorizontalWindow(*this), [this] { ToggleSummaryPanel(); });
    connectInputPages();
    connectConfigurationPage();
    connectResults();
}

double frmHZDesign::GetTemperaturePenalty(int16_t mode) const {
    return Entry(design_.results.temperaturePenalty, mode);
}

double frmHZDesign::GetL(int16_t mode) const { return Entry(design_.results.requiredLength, mode); }

void frmHZDesign::InitializeDefaultDesign() {
    design_ = horizontal::HorizontalDesign{};
    // The directory stays the one the main window gave the new design.
    ForgetFileAndLink();
    design_.results.coolingRange = design_.unitOutletTemp[0] - design_.inletTemp[0];
    if (DefaultsFileExists()) {
        ReadDefaultsFile();
        design_.results.coolingRange = design_.unitOutletTemp[0] - design_.inletTemp[0];
    }
    if (ResidentialView()) TakeSoilTypePreset();
}

void frmHZDesign::FinishOpening() {
    if (!OpenedWithZoneFile()) return;
    platform::RunTrapped([this] { TransferLoadsVariablesIn(); }, {}, this);
    // The units rated for the load-balance controls and the capacities shown; the results shown
    // stay those the file holds, the peak demand of a load balance too.
    const horizontal::HorizontalResults saved = design_.results;
    platform::RunTrapped([this] { CalcUnitPartLoads(); }, {}, this);
    design_.results = saved;
}

void frmHZDesign::ShowOwnPages(bool captions) {
    using W = frmHZDesign;
    ShowPageSteps<W>(captions, {{&W::SetPipeCaptions, &W::ShowPipeUnits},
                                {&W::SetConfigurationCaptions, &W::ShowConfigurationUnits}});
}

void frmHZDesign::MetricCheck_Click() {
    const bool wasSetting = settingUnits();
    setSettingUnits(true);
    LoadsWindow* loads = isLinked() ? LoadsHome() : nullptr;
    if (loads != nullptr && loads->MetricCheck() != nullptr &&
        loads->MetricCheck()->isChecked() != isMetric()) {
        if (korvane().ActiveForm() == this) {
            loads->MetricCheck()->setChecked(isMetric());
            loads->MetricCheck_Click();
        } else {
            // The window follows its loads window's units; the change runs this step again.
            const QSignalBlocker hold(MetricCheck());
            MetricCheck()->setChecked(loads->MetricCheck()->isChecked());
        }
    }
    RedrawPageUnits();
    setSettingUnits(wasSetting);
}

void frmHZDesign::LayOutForView(bool residential) {
    for (const char* name : {"CAHybridFrame",
                             "HZTitleLabel(5)",
                             "CAHybridSlider(2)",
                             "CAHybridSlider(3)",
                             "CAPercentHybridLabel(4)",
                             "CAPercentHybridLabel(5)",
                             "CAPercentHybridLabel(6)",
                             "HZTitleLabel(17)",
                             "EKWFrame(3)",
                             "HZTitleLabel(18)",
                             "EKWFrame(2)",
                             "FLAutoEntryCheck",
                             "SOSoilCommand(0)",
                             "SOSoilCommand(1)",
                             "FLSpecificHeatLabel",
                             "FLSpecificHeatText",
                             "FLSpecificHeatUnitsLabel",
                             "FLDensityLabel",
                             "FLFluidDensityText",
                             "FLDensityUnitsLabel",
                             "PATimeLabel(0)",
                             "PATimeText(0)",
                             "PATimeUnitsLabel(0)",
                             "PIPipeResistanceLabel(0)",
                             "PIPipeResistanceText",
                             "PIPipeResistanceUnitsLabel",
                             "PIPipeDiameterLabel(0)",
                             "PIPipeDiameterLabel(1)",
                             "PIPipeDiameterText(0)",
                             "PIPipeDiameterText(1)",
                             "PIPipeDiameterUnitsLabel(0)",
                             "PIPipeDiameterUnitsLabel(1)"}) {
        Control<QWidget>(QString::fromUtf8(name)).setVisible(!residential);
    }
    Control<QWidget>(QStringLiteral("EKWPumpPowerCommand"))
        .move(Control<QWidget>(QStringLiteral("EKWPumpPowerCommand")).x(),
              platform::TwipsPoint(0, residential ? 2000 : 5160).y());
    // A residential design always takes its solution from the antifreeze table; a change of the
    // check runs its layout step. Its soil list shows the soil type; only a soil the user picks
    // there brings its conductivity and diffusivity, so typed values survive a switch of views.
    Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")).setChecked(residential);
    Control<QWidget>(QStringLiteral("SOSoilComboPanel")).setVisible(residential);
    if (residential) ShowSoilTypeName();
}

void frmHZDesign::ToggleSummaryPanel() { SwitchSummaryPanels(kPlainForm, kSummaryForm); }

void frmHZDesign::resizeEvent(QResizeEvent* event) {
    DesignWindow::resizeEvent(event);
    Control<QWidget>(QStringLiteral("HZPicture")).setGeometry(rect());
}
