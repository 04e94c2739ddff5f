// The borehole window's frame: construction, load and activation steps, the stale mark of the
// Calculate buttons, the tab strip and compact panel, and the members other windows read.
#include "design/borehole/frmBHDesign.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include "shell/MainWindow.h"
#include "shell/WindowFont.h"
#include "shell/modResource.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "design/borehole/frmBHDesignLayout.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace {

// Captions of the tabs: results, fluid, soil, U-tube, pattern, extra kW, information.
constexpr int32_t kTabTexts[] = {9025, 2003, 2004, 2005, 2006, 2007, 2010};

constexpr DesignWindow::KindConstants kBoreholeWindow{.kind = DesignKind::Borehole,
                                                      .tabTexts = kTabTexts,
                                                      .staleColour = 0xD0E0FF,
                                                      .pageTitles = {"BHTitleLabel", 6, 8, 5, 17},
                                                      .loadPlace = &kPlainForm};

}  // namespace

frmBHDesign::frmBHDesign(MainWindow& main) : DesignWindowOf(main, kBoreholeWindow) {
    FinishLayout(LayOutBoreholeWindow(*this), [this] { ToggleCompactPanel(); });
    design_ = borehole::NewBoreholeDesign(false);
    connectFluidPage();
    connectSoilPage();
    connectPipePage();
    connectArrangementPage();
    connectGridControls();
    connectCalculate();
    platform::ConnectTrapped(TabStrip(), &QTabWidget::tabBarClicked, this,
                             [this] { SetArrangementCaptions(); });
}

void frmBHDesign::FinishOpening() {
    if (OpenedWithZoneFile()) {
        platform::RunTrapped([this] { TransferLoadsVariablesIn(); }, {}, this);
        if (holdsZones()) {
            // The pulled zones' units rated at their peak block, for the capacities shown; the
            // results shown stay those the file holds, as Calculate left them. Zones that give
            // no capacity leave it to Calculate to say why.
            const borehole::SizingResults stored = design_.results;
            try {
                borehole::BoreholeSizing sizing = Sizing();
                sizing.CalculateBlockLoads();
                sizing.CalculateUnitPower();
            } catch (const runtime::RunTimeError&) {
                sizing_.totalCapacity = {};
            }
            design_.results = stored;
        }
    }
    design_.diffusionLimit = 30;
}

void frmBHDesign::ShowOwnPages(bool captions) {
    using W = frmBHDesign;
    ShowPageSteps<W>(captions, {{&W::SetPipeCaptions, &W::SetPipeUnits},
                                {&W::SetArrangementCaptions, &W::SetArrangementUnits}});
}

void frmBHDesign::ToggleCompactPanel() {
    const bool compact = SwitchSummaryPanels(kPlainForm, kCompactForm);
    const int shown = compact ? 1 : 0;
    const int hidden = 1 - shown;
    // The simulation buttons keep their visibility when they move.
    for (const char* name : {"CATimeDataCommand", "CATimeGraphCommand"}) {
        Button(name, shown).setVisible(!Button(name, hidden).isHidden());
        Button(name, hidden).setVisible(false);
    }
}

void frmBHDesign::resizeEvent(QResizeEvent* event) {
    DesignWindow::resizeEvent(event);
    Control<QWidget>(QStringLiteral("BHPicture")).setGeometry(rect());
    FillWithTabs();
}

void frmBHDesign::ApplyInletTempRules() {
    // At a fixed length the inlets are those a Calculate found; until one has, they are the
    // zones' own, kept as the user's, as when the mode was ticked.
    if (design_.fixedLengthMode && zoneInletTemp_ && !HoldsResults()) {
        design_.inletTemp = *zoneInletTemp_;
        design_.savedInletTemp = *zoneInletTemp_;
    }
    FLInletTempText_LostFocus(0);
    FLInletTempText_LostFocus(1);
}

double frmBHDesign::inletAvgMaxMin(int i, int j) const {
    return Entry(Entry(inletAvgMaxMin_, i), j);
}

double frmBHDesign::inletPkMaxMin(int i, int j) const { return Entry(Entry(inletPkMaxMin_, i), j); }

double frmBHDesign::outletAvgMaxMin(int i) const { return Entry(outletAvgMaxMin_, i); }

double frmBHDesign::outletPkMaxMin(int i) const { return Entry(outletPkMaxMin_, i); }

double frmBHDesign::GetTemperaturePenalty(int16_t mode) const {
    return Entry(design_.results.temperaturePenalty, mode);
}

double frmBHDesign::GetL(int16_t mode) const { return Entry(design_.results.requiredLength, mode); }

void frmBHDesign::CAGFunctionCheck_Click() {
    design_.useGFunction = Control<QCheckBox>(QStringLiteral("CAGFunctionCheck")).isChecked();
}

void frmBHDesign::SetUsesGFunction(bool on) {
    Control<QCheckBox>(QStringLiteral("CAGFunctionCheck")).setChecked(on);
    design_.useGFunction = on;
}

std::function<void(frmBHDesign&, frmBHDesign::Report, bool)> frmBHDesign::ReportPrinter;

void frmBHDesign::Print_Click() {
    const std::optional<Report> report = ChosenReport(
        Report::Residential, {Report::Concise, Report::Detailed, Report::InputsWithLoads,
                              Report::InputsLoadsTemperatures, Report::TemperaturesDetailed,
                              Report::TemperaturesSimple});
    if (!report) return;
    // The reports with field temperatures get the last simulation's rows first.
    const bool fieldTemperatures =
        *report != Report::Residential && *report != Report::Concise && *report != Report::Detailed;
    if (ReportPrinter) ReportPrinter(*this, *report, fieldTemperatures);
}
