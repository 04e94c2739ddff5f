// The surface-water window's frame: construction, load and activation steps, unit switch and
// built-in defaults, the stale mark of the Calculate buttons and the compact layout.
#include "design/surfacewater/frmSWDesign.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <algorithm>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/frmSWDesignLayout.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace {

// Captions of the tabs: results, fluid, soil, piping, surface water, extra kW, information.
constexpr int32_t kTabTexts[] = {9025, 2003, 2004, 3002, 3003, 2007, 2010};

// Designated initializers must follow the order in which KindConstants declares its members, so a
// new entry goes at its declared place, not at the end.
constexpr DesignWindow::KindConstants kSurfaceWaterWindow{
    .kind = DesignKind::SurfaceWater,
    .tabTexts = kTabTexts,
    .staleColour = 0xE8C9C9,
    .pageTitles = {"SWTitleLabel", 20, -1, 21, 22},
    // A circulation pump and one additional power, both shown in the window's own units.
    .extraPowerShape = {.towerRows = false, .menuUnits = false},
    .fluidPropertiesFrame = "FLFrame(5)",
    // The pages are filled after the load step sets the units: the switch has nothing to
    // redraw.
    .switchesUnitsAtLoad = false,
    .namesLoadsFiles = true};

}  // namespace

frmSWDesign::frmSWDesign(MainWindow& main) : DesignWindowOf(main, kSurfaceWaterWindow) {
    // The layout comes before the connections, which look controls up by name. The callback
    // captures this window and flips the layout each time it runs.
    FinishLayout(LayOutSurfaceWaterWindow(*this), [this] { ToggleCompactLayout(); });
    connectFluidPage();
    connectSoilPage();
    connectPipePage();
    connectWaterPage();
    // Indexes 0 and 1 share one handler, so both buttons start the same calculation.
    ConnectClicks("CACalculateCommand", 2, &frmSWDesign::CACalculateCommand_Click);
}

void frmSWDesign::FinishOpening() {
    if (!OpenedWithZoneFile()) return;
    // The loads come in first because the unit power is rated at the linked zones' peak blocks.
    // Each step has its own trap, so an error in the transfer does not keep the second step from
    // being tried.
    platform::RunTrapped([this] { TransferLoadsVariablesIn(); }, {}, this);
    platform::RunTrapped([this] { CalculateUnitPower(); }, {}, this);
}

void frmSWDesign::PlaceAtLoad() {
    // The toggle only flips the current state, so it is called just when the compact panels show.
    // The size is then set in either case, since a window already in the normal layout skips the
    // toggle.
    if (SummaryPanelsShown()) ToggleCompactLayout();
    setFormSize(kNormalLayout.width, kNormalLayout.height);
}

void frmSWDesign::ShowOwnPages(bool captions) {
    using W = frmSWDesign;
    // Only the piping and surface-water pages are listed: the fluid and soil steps are overrides
    // that the base class can call itself.
    ShowPageSteps<W>(captions, {{&W::SetPipeCaptions, &W::SetPipeUnits},
                                {&W::SetWaterCaptions, &W::SetWaterUnits}});
}

void frmSWDesign::LayOutForView(bool residential) {
    auto& autoEntry = Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck"));
    // The check ends equal to the residential flag: a residential view forces automatic entry on
    // and hides the box, and a call for the other view clears it.
    if (autoEntry.isChecked() != residential) {
        autoEntry.setChecked(residential);  // runs the automatic-entry rule
    }
    autoEntry.setVisible(!residential);
    const auto show = [this](const QString& name, bool visible) {
        Control<QWidget>(name).setVisible(visible);
    };
    // This loop changes visibility alone; the design values behind the hidden controls stay as
    // they are.
    for (const char* name :
         {"SWTitleLabel(21)", "EKWFrame(2)", "SWTitleLabel(18)", "WAHeaderTempFrame",
          "SWTitleLabel(10)", "SOTempCorrectionsFrame", "SOSoilCommand(0)", "FLSpecificHeatLabel",
          "FLSpecificHeatText", "FLSpecificHeatUnitsLabel", "FLDensityLabel", "FLFluidDensityText",
          "FLDensityUnitsLabel", "PIHeaderFrame(1)", "SWTitleLabel(16)"}) {
        show(QString::fromUtf8(name), !residential);
    }
    for (int index = 0; index <= 2; ++index) {
        show(Indexed("CABranchHeaderFlowRateLabel", index), !residential);
        QWidget& circuit = Label("CACircuitFlowRateLabel", index);
        const QRect place = circuit.geometry();
        // The top is an absolute position rather than an offset, so repeated calls do not make the
        // label drift.
        circuit.move(place.left(), platform::TwipsToPixels(residential ? kCircuitFlowTopResidential
                                                                       : kCircuitFlowTop));
    }
    auto place = [this](const char* name, double top) {
        QWidget& widget = Control<QWidget>(QString::fromUtf8(name));
        widget.move(widget.x(), platform::TwipsToPixels(top));
    };
    // Both move up into the room of the hidden controls: the title from 3840 to 1440 twips and its
    // frame from 4080 to 1740.
    place("SWTitleLabel(19)", residential ? 1440 : 3840);
    place("WADetailsFrame", residential ? 1740 : 4080);
}

void frmSWDesign::MetricCheck_Click() {
    // The earlier flag is remembered so that a call made while units are already being set leaves
    // it on for its caller.
    const bool wasSettingUnits = settingUnits();
    setSettingUnits(true);
    LoadsWindow* loads = LoadsHome();
    if (isLinked() && loads != nullptr && loads->MetricCheck() != nullptr &&
        loads->MetricCheck()->isChecked() != isMetric()) {
        // The active window decides the units. If this one is active and metric, the linked loads
        // window turns metric; if it is inactive, it takes the loads window's setting instead.
        if (korvane().ActiveForm() == this) {
            loads->MetricCheck()->setChecked(isMetric());
        } else {
            // With the signals held, changing the box does not start this handler again; the
            // redraw below shows the new units.
            const QSignalBlocker hold(MetricCheck());
            MetricCheck()->setChecked(loads->MetricCheck()->isChecked());
        }
    }
    // The redraw keeps the stale mark as it finds it.
    if (surfacewater::DeriveSoilValues(design_)) MarkResultsStale();
    RedrawPageUnits();
    if (!wasSettingUnits) setSettingUnits(false);
}

void frmSWDesign::InitializeDefaultDesign() {
    design_ = surfacewater::SurfaceWaterDesign{};
    ForgetModesNotSized();
    ForgetFileAndLink();
    setDirectoryName({});
    // The defaults are read last, over the fresh design; without a file the values the structure
    // starts with remain.
    if (DefaultsFileExists()) ReadDefaultsFile();
}

void frmSWDesign::ToggleCompactLayout() {
    // This is the state to switch to, the opposite of the one shown, so two calls restore the
    // first layout.
    const bool compact = !SummaryPanelsShown();
    const SurfaceWaterFormPlace& place = compact ? kCompactLayout : kNormalLayout;
    ShowSummaryPanels(compact);
    // The tabs take the room they are given through the resize that follows.
    TabStrip()->move(platform::TwipsPoint(place.tabsLeft, place.tabsTop));
    Control<QWidget>(QStringLiteral("picStatus"))
        .move(platform::TwipsPoint(place.statusLeft, place.statusTop));
    setFormSize(place.width, place.height);
}

void frmSWDesign::resizeEvent(QResizeEvent* event) {
    DesignWindow::resizeEvent(event);
    // The base class handles the resize first, then the tabs are fitted to the new size.
    FillWithTabs();
}
