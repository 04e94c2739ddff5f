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
    // The places in twips were made for the window's small design font.
    QFont designFont = font();
    designFont.setPointSizeF(8);
    setFont(designFont);
    SWTabs_ = LayOutSurfaceWaterWindow(*this);
    connectHandlers();
}

QString frmSWDesign::Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

QLineEdit& frmSWDesign::Box(const char* name, int index) const {
    return Control<QLineEdit>(Indexed(name, index));
}

QLineEdit& frmSWDesign::Box(const char* name) const {
    return Control<QLineEdit>(QString::fromUtf8(name));
}

QLabel& frmSWDesign::Label(const char* name, int index) const {
    return Control<QLabel>(Indexed(name, index));
}

QComboBox& frmSWDesign::Combo(const char* name, int index) const {
    return Control<QComboBox>(index < 0 ? QString::fromUtf8(name) : Indexed(name, index));
}

void frmSWDesign::Write(QLineEdit& box, const QString& text) {
    if (box.text() == text) return;
    const QSignalBlocker hold(box);
    box.setText(text);
}

void frmSWDesign::SetText(const QString& name, const QString& text) {
    QWidget& control = Control<QWidget>(name);
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        frame->setTitle(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        Write(*box, text);
    } else {
        runtime::Raise(runtime::kMemberNotFound);
    }
}

void frmSWDesign::SetText(const char* name, int index, const QString& text) {
    SetText(Indexed(name, index), text);
}

void frmSWDesign::Colour(const QString& name, uint32_t colour) {
    QWidget& widget = Control<QWidget>(name);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, platform::VbColor(colour));
    palette.setColor(QPalette::ButtonText, platform::VbColor(colour));
    widget.setPalette(palette);
}

void frmSWDesign::OnLeave(QWidget& control, std::function<void()> rule) {
    control.installEventFilter(this);
    leaveRules_.emplace_back(&control, std::move(rule));
}

bool frmSWDesign::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (const auto& [control, rule] : leaveRules_) {
            if (control == watched) platform::RunTrapped(rule, {}, this);
        }
    }
    return DesignWindow::eventFilter(watched, event);
}

bool frmSWDesign::isMetric() const { return MetricCheck()->isChecked(); }

bool frmSWDesign::isLinked() const {
    const WindowRegistry& registry = korvane().registry();
    const bool open =
        (linkType() == QLatin1String("frmAvgBlock") && registry.frmAvgBlockWindowExists()) ||
        (linkType() == QLatin1String("frmZoneManage") && registry.frmZoneManageWindowExists());
    return open && LoadsHome() != nullptr;
}

QString frmSWDesign::Shown(double value, const char* pattern) const {
    return QString::fromStdString(runtime::Format(value, pattern));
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

    korvane().mnuFileSaveAs()->setEnabled(true);
    korvane().mnuFileSave()->setEnabled(true);
    korvane().tbrMainButton(3)->setEnabled(true);
    korvane().tbrMainButton(4)->setEnabled(true);
    if (Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisibleTo(this)) ToggleCompactLayout();
    setFormSize(kNormalLayout.width, kNormalLayout.height);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() - 1);
    setFormPosition(500 + offset, 500 + offset);
    {
        // The pages are filled below; the switch itself has nothing to redraw yet.
        const QSignalBlocker hold(MetricCheck());
        MetricCheck()->setChecked(korvane().MetricTicked());
    }
    for (int tab = 0; tab < SWTabs_->count(); ++tab) {
        SWTabs_->setTabText(tab, modResource::ResourceQText(kTabTexts[tab]));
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
        MarkResultsCurrent();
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
    CheckLoadsWindow();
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
        MarkResultsCurrent();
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

QColor frmSWDesign::StaleColour() const { return platform::VbColor(kStaleColour); }

void frmSWDesign::MarkResultsStale() {
    for (int index = 0; index <= 1; ++index) {
        auto& button = Control<QAbstractButton>(Indexed("CACalculateCommand", index));
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, platform::VbColor(kStaleColour));
        button.setPalette(palette);
    }
}

void frmSWDesign::MarkResultsCurrent() {
    for (int index = 0; index <= 1; ++index) {
        Control<QAbstractButton>(Indexed("CACalculateCommand", index)).setPalette({});
    }
}

bool frmSWDesign::ResultsMarkedStale() const {
    return Control<QAbstractButton>(Indexed("CACalculateCommand", 0))
               .palette()
               .color(QPalette::Button) == platform::VbColor(kStaleColour);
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
