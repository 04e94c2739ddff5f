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

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/WindowFont.h"
#include "app/modResource.h"
#include "design/surfacewater/frmSWDesignLayout.h"
#include "platform/ErrorTrap.h"
#include "platform/ProgramFolder.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"

namespace {

constexpr uint32_t kStaleColour = 0xE8C9C9;

// Captions of the tabs: results, fluid, soil, piping, surface water, extra kW, information.
constexpr int32_t kTabTexts[] = {9025, 2003, 2004, 3002, 3003, 2007, 2010};

}  // namespace

frmSWDesign::frmSWDesign(Korvane& main) : DesignWindow(main, DesignKind::SurfaceWater) {
    SWTabs_ = LayOutSurfaceWaterWindow(*this);
    connectHandlers();
}

QColor frmSWDesign::StaleColour() const { return platform::VbColor(kStaleColour); }

DesignWindow::ExtraPowerValues frmSWDesign::extraPowerValues() {
    return {design_.extraKW, design_.pumpMotorEfficiency, noTowerEfficiency_};
}

DesignWindow::ExtraPowerShape frmSWDesign::extraPowerShape() const {
    // A circulation pump and one additional power, both shown in the window's own units.
    return {.towerRows = false, .menuUnits = false};
}

DesignWindow::PageTitles frmSWDesign::pageTitles() const {
    return {"SWTitleLabel", 20, -1, 21, 22};
}

double frmSWDesign::seasonalCOP(int mode) const {
    if (mode < 0 || mode > 2) runtime::Raise(runtime::kSubscriptOutOfRange);
    return design_.results.seasonalCOP[mode];
}

double frmSWDesign::extraKW(int k) const {
    if (k < 0 || k > 6) runtime::Raise(runtime::kSubscriptOutOfRange);
    return design_.extraKW[k];
}

void frmSWDesign::connectHandlers() {
    connectFluidPage();
    connectSoilPage();
    connectPipePage();
    connectWaterPage();
    connectExtraPowerPage();
    connectInformationPage();
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&Control<QAbstractButton>(Indexed("CACalculateCommand", index)),
                                 &QAbstractButton::clicked, this,
                                 [this, index] { CACalculateCommand_Click(index); });
    }
    platform::ConnectTrapped(SWTabs_, &QTabWidget::tabBarDoubleClicked, this,
                             [this] { ToggleCompactLayout(); });
    platform::ConnectTrapped(MetricCheck(), &QCheckBox::toggled, this,
                             [this] { MetricCheck_Click(); });
}

void frmSWDesign::Form_Load() {
    ApplyWindowFont(this);
    setSettingUnits(true);
    const bool opening = korvane().registry().openCall();
    if (opening) {
        OpenDesignFile(korvane().MainCommonDialog().FileName);
        if (!linkType().isEmpty() && workingFileCheck()) {
            TransferLoadsVariablesIn();
            CalculateUnitPower();
        }
    } else {
        InitializeDefaultDesign();
    }
    setSettingUnits(false);

    if (Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisibleTo(this)) ToggleCompactLayout();
    setFormSize(kNormalLayout.width, kNormalLayout.height);
    {
        // The pages are filled below; the switch itself has nothing to redraw yet.
        const QSignalBlocker hold(MetricCheck());
        FinishLoadStep(*SWTabs_, kTabTexts);
    }

    SetResultsCaptions();
    ShowResults();
    SetFluidCaptions();
    SetFluidUnits();
    SetSoilCaptions();
    SetSoilUnits();
    SetPipeCaptions();
    SetPipeUnits();
    SetWaterCaptions();
    SetWaterUnits();
    SetExtraPowerCaptions();
    SetExtraPowerUnits();
    SetInformationCaptions();
    if (opening) {
        ClearResultsStale();
    } else {
        MarkResultsStale();
    }
}

void frmSWDesign::Form_Activate() {
    // Focus changes made while the link is checked come back here; one activation is enough.
    if (activating_) return;
    activating_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{activating_};

    DesignWindow::Form_Activate();
    // A loads window that cannot be reached ends only the link step.
    platform::RunTrapped([this] { ReattachLoadsWindow(); }, {}, this);
    LayOutForView(korvane().ResidentialView());
    MetricCheck_Click();
}

void frmSWDesign::LayOutForView(bool residential) {
    auto& autoEntry = Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck"));
    if (autoEntry.isChecked() != residential) {
        autoEntry.setChecked(residential);  // runs the automatic-entry rule
    }
    autoEntry.setVisible(!residential);
    const auto show = [this](const QString& name, bool visible) {
        Control<QWidget>(name).setVisible(visible);
    };
    for (const char* name : {"SWTitleLabel(21)", "EKWFrame(2)", "SWTitleLabel(18)",
                             "WAHeaderTempFrame", "SWTitleLabel(10)", "SOTempCorrectionsFrame",
                             "SOSoilCommand(0)", "FLSpecificHeatLabel", "FLSpecificHeatText",
                             "FLSpecificHeatUnitsLabel", "FLDensityLabel", "FLFluidDensityText",
                             "FLDensityUnitsLabel", "PIHeaderFrame(1)", "SWTitleLabel(16)"}) {
        show(QString::fromUtf8(name), !residential);
    }
    for (int index = 0; index <= 2; ++index) {
        show(Indexed("CABranchHeaderFlowRateLabel", index), !residential);
        QWidget& circuit = Label("CACircuitFlowRateLabel", index);
        const QRect place = circuit.geometry();
        circuit.move(place.left(),
                     platform::TwipsToPixels(residential ? kCircuitFlowTopResidential
                                                         : kCircuitFlowTop));
    }
    auto place = [this](const char* name, double top) {
        QWidget& widget = Control<QWidget>(QString::fromUtf8(name));
        widget.move(widget.x(), platform::TwipsToPixels(top));
    };
    place("SWTitleLabel(19)", residential ? 1440 : 3840);
    place("WADetailsFrame", residential ? 1740 : 4080);
}

void frmSWDesign::MetricCheck_Click() {
    const bool wasSettingUnits = settingUnits();
    setSettingUnits(true);
    LoadsWindow* loads = LoadsHome();
    if (isLinked() && loads != nullptr && loads->MetricCheck() != nullptr &&
        loads->MetricCheck()->isChecked() != isMetric()) {
        if (korvane().ActiveForm() == this) {
            loads->MetricCheck()->setChecked(isMetric());
        } else {
            const QSignalBlocker hold(MetricCheck());
            MetricCheck()->setChecked(loads->MetricCheck()->isChecked());
        }
    }
    const bool stale = ResultsMarkedStale();
    ShowResults();
    SetFluidUnits();
    SetSoilUnits();
    SetPipeUnits();
    SetWaterUnits();
    SetExtraPowerUnits();
    // A unit switch neither marks the results stale nor current.
    if (stale) {
        MarkResultsStale();
    } else {
        ClearResultsStale();
    }
    if (!wasSettingUnits) setSettingUnits(false);
}

void frmSWDesign::InitializeDefaultDesign() {
    design_ = surfacewater::SurfaceWaterDesign{};
    setLinkType({});
    setFileName({});
    setDirectoryName({});
    setWorkingZoneFile({});
    setWorkingZoneDirectory(platform::ProgramFolder() / "zones");
    setCurrentFileCheck(false);
    setZoneNumber(0);
    setZoneCount(0);
    setProjectInformation(NewProjectInformation());
    if (FileExists(platform::ProgramPath("\\vtysw.ini"))) ReadDefaultsFile();
}

void frmSWDesign::ToggleCompactLayout() {
    const bool compact = !Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisibleTo(this);
    const SurfaceWaterFormPlace& place = compact ? kCompactLayout : kNormalLayout;
    Control<QWidget>(QStringLiteral("CATopFrame(0)")).setVisible(compact);
    Control<QWidget>(QStringLiteral("CATopFrame(1)")).setVisible(compact);
    SWTabs_->move(platform::TwipsToPixels(place.tabsLeft), platform::TwipsToPixels(place.tabsTop));
    Control<QWidget>(QStringLiteral("picStatus"))
        .move(platform::TwipsToPixels(place.statusLeft), platform::TwipsToPixels(place.statusTop));
    Control<QWidget>(Indexed("CACalculateCommand", 0)).setVisible(!compact);
    Control<QWidget>(Indexed("CACalculateCommand", 1)).setVisible(compact);
    setFormSize(place.width, place.height);
}

void frmSWDesign::resizeEvent(QResizeEvent* event) {
    DesignWindow::resizeEvent(event);
    if (SWTabs_ == nullptr) return;
    // The tabs fill the window below and right of where they stand.
    SWTabs_->resize(std::max(0, width() - SWTabs_->x()),
                    std::max(0, Control<QWidget>(QStringLiteral("picStatus")).y() - SWTabs_->y()));
}
