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

#include "app/Korvane.h"
#include "app/WindowFont.h"
#include "app/modResource.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "design/borehole/frmBHDesignLayout.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "reports/modProjectReports.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace {

constexpr uint32_t kStaleColour = 0xD0E0FF;

// Captions of the tabs: results, fluid, soil, U-tube, pattern, extra kW, information.
constexpr int32_t kTabTexts[] = {9025, 2003, 2004, 2005, 2006, 2007, 2010};

}  // namespace

frmBHDesign::frmBHDesign(Korvane& main) : DesignWindow(main, DesignKind::Borehole) {
    BHTabs_ = LayOutBoreholeWindow(*this);
    design_ = borehole::NewBoreholeDesign(false);
    connectHandlers();
}

void frmBHDesign::connectHandlers() {
    connectFluidPage();
    connectSoilPage();
    connectPipePage();
    connectArrangementPage();
    connectGridControls();
    connectExtraPowerPage();
    connectInformationPage();
    connectCalculate();
    platform::ConnectTrapped(BHTabs_, &QTabWidget::tabBarClicked, this,
                             [this] { SetArrangementCaptions(); });
    platform::ConnectTrapped(BHTabs_, &QTabWidget::tabBarDoubleClicked, this,
                             [this] { ToggleCompactPanel(); });
}

void frmBHDesign::Form_Load() {
    ApplyWindowFont(this);
    setSettingUnits(true);
    const bool opening = korvane().registry().openCall();
    if (opening) {
        OpenDesignFile(korvane().MainCommonDialog().FileName);
        if (!linkType().isEmpty() && workingFileCheck()) {
            platform::RunTrapped([this] { TransferLoadsVariablesIn(); }, {}, this);
            if (holdsZones()) {
                // The pulled zones' units rated at their peak block, for the capacities shown;
                // the results shown stay those the file holds, as Calculate left them.
                const borehole::SizingResults stored = design_.results;
                borehole::BoreholeSizing sizing = Sizing();
                sizing.CalculateBlockLoads();
                sizing.CalculateUnitPower();
                design_.results = stored;
            }
        }
        design_.diffusionLimit = 30;
    } else {
        InitializeDefaultDesign();
    }
    setSettingUnits(false);

    PlaceWindow(*BHTabs_, kPlainForm, false);
    FinishLoadStep(*BHTabs_, kTabTexts);

    SetResultsCaptions();
    ShowResults();
    SetFluidCaptions();
    SetFluidUnits();
    SetSoilCaptions();
    SetSoilUnits();
    SetPipeCaptions();
    SetPipeUnits();
    SetArrangementCaptions();
    SetArrangementUnits();
    SetExtraPowerCaptions();
    SetExtraPowerUnits();
    SetInformationCaptions();
    if (opening) {
        ClearResultsStale();
    } else {
        MarkResultsStale();
    }
}

void frmBHDesign::Form_Activate() {
    DesignWindow::Form_Activate();
    // A loads window that cannot be reached ends only the link step.
    platform::RunTrapped([this] { ReattachLoadsWindow(); }, {}, this);
    LayOutForView(korvane().ResidentialView());
    activating_ = true;
    MetricCheck_Click();
    activating_ = false;
}

void frmBHDesign::ToggleCompactPanel() {
    const bool compact = SwitchSummaryPanels(*BHTabs_, kPlainForm, kCompactForm);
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
    if (BHTabs_ != nullptr) {
        const QWidget& status = Control<QWidget>(QStringLiteral("picStatus"));
        BHTabs_->resize(std::max(width() - BHTabs_->x(), 1),
                        std::max(status.y() - BHTabs_->y(), 1));
    }
}

QColor frmBHDesign::StaleColour() const { return platform::VbColor(kStaleColour); }

DesignWindow::ExtraPowerValues frmBHDesign::extraPowerValues() {
    return {design_.extraKW, design_.pumpMotorEfficiency, design_.towerMotorEfficiency};
}

DesignWindow::PageTitles frmBHDesign::pageTitles() const {
    return {"BHTitleLabel", 6, 8, 5, 17};
}

void frmBHDesign::TakeDesignConditions(double flowRate, const std::array<double, 2>& inletTemp) {
    design_.flowRate = flowRate;
    design_.inletTemp = inletTemp;
    FLInletTempText_LostFocus(0);
    FLInletTempText_LostFocus(1);
    RedrawSettingUnits([this] { SetFluidUnits(); });
}

void frmBHDesign::ResetTimeSteps() {
    // A unit switch discards the last simulation: one step of zeros.
    timeSteps_.numberOfTimeSteps = 1;
    timeSteps_.timeCountIn = {0, 1};
    for (auto* values :
         {&timeSteps_.QIn, &timeSteps_.powerIn, &timeSteps_.TBoreIn, &timeSteps_.TfIn,
          &timeSteps_.ExWTIn, &timeSteps_.EWTIn, &timeSteps_.minEWTIn, &timeSteps_.maxEWTIn}) {
        values->assign(2, 0.0);
    }
}

double frmBHDesign::seasonalCOP(int mode) const {
    if (mode < 0 || mode > 2) runtime::Raise(runtime::kSubscriptOutOfRange);
    return design_.results.seasonalCOP[mode];
}

double frmBHDesign::extraKW(int k) const {
    if (k < 0 || k > 6) runtime::Raise(runtime::kSubscriptOutOfRange);
    return design_.extraKW[k];
}

void frmBHDesign::setExtraKW(int k, double value) {
    if (k < 0 || k > 6) runtime::Raise(runtime::kSubscriptOutOfRange);
    design_.extraKW[k] = value;
}

namespace {

void CheckIndex(int index) {
    if (index < 0 || index > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
}

}  // namespace

double frmBHDesign::inletAvgMaxMin(int i, int j) const {
    CheckIndex(i);
    CheckIndex(j);
    return inletAvgMaxMin_[i][j];
}

double frmBHDesign::inletPkMaxMin(int i, int j) const {
    CheckIndex(i);
    CheckIndex(j);
    return inletPkMaxMin_[i][j];
}

double frmBHDesign::outletAvgMaxMin(int i) const {
    CheckIndex(i);
    return outletAvgMaxMin_[i];
}

double frmBHDesign::outletPkMaxMin(int i) const {
    CheckIndex(i);
    return outletPkMaxMin_[i];
}

double frmBHDesign::GetTemperaturePenalty(int16_t mode) const {
    CheckIndex(mode);
    return design_.results.temperaturePenalty[mode];
}

double frmBHDesign::GetL(int16_t mode) const {
    CheckIndex(mode);
    return design_.results.requiredLength[mode];
}

void frmBHDesign::CAGFunctionCheck_Click() {
    useGFunction_ = Control<QCheckBox>(QStringLiteral("CAGFunctionCheck")).isChecked();
}

std::function<void(frmBHDesign&, frmBHDesign::Report, bool)> frmBHDesign::ReportPrinter =
    modProjectReports::PrintBoreholeReport;

void frmBHDesign::Print_Click() {
    Report report;
    switch (korvane().registry().PrintOption()) {
        case 0:
            report = korvane().ResidentialView() ? Report::Residential : Report::Concise;
            break;
        case 1:
            report = Report::Detailed;
            break;
        case 2:
            report = Report::InputsWithLoads;
            break;
        case 3:
            report = Report::InputsLoadsTemperatures;
            break;
        case 4:
            report = Report::TemperaturesDetailed;
            break;
        case 5:
            report = Report::TemperaturesSimple;
            break;
        default:
            return;
    }
    // The reports with field temperatures get the last simulation's rows first.
    const bool fieldTemperatures =
        report != Report::Residential && report != Report::Concise && report != Report::Detailed;
    if (ReportPrinter) ReportPrinter(*this, report, fieldTemperatures);
}
