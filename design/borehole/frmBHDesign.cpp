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
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "reports/modProjectReports.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace borehole_boxes {

QString Shown(double value, const char* pattern) {
    return QString::fromStdString(runtime::Format(value, pattern));
}

double Strict(const QString& text) {
    const auto value = runtime::ParseNumber(text.toStdString());
    if (!value) runtime::Raise(runtime::kTypeMismatch);
    return *value;
}

double Lenient(const QString& text) { return runtime::Val(text.toStdString()); }

}  // namespace borehole_boxes

namespace {

constexpr uint32_t kStaleColour = 0xD0E0FF;

// Captions of the tabs: results, fluid, soil, U-tube, pattern, extra kW, information.
constexpr int32_t kTabTexts[] = {9025, 2003, 2004, 2005, 2006, 2007, 2010};

}  // namespace

frmBHDesign::frmBHDesign(Korvane& main) : DesignWindow(main, DesignKind::Borehole) {
    // The places in twips were made for the window's small design font.
    QFont designFont = font();
    designFont.setPointSizeF(8);
    setFont(designFont);
    BHTabs_ = LayOutBoreholeWindow(*this);
    design_ = borehole::NewBoreholeDesign(false);
    connectHandlers();
}

QString frmBHDesign::Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

QLineEdit& frmBHDesign::Box(const char* name, int index) const {
    return Control<QLineEdit>(Indexed(name, index));
}

QLineEdit& frmBHDesign::Box(const char* name) const {
    return Control<QLineEdit>(QString::fromUtf8(name));
}

QLabel& frmBHDesign::Label(const char* name, int index) const {
    return Control<QLabel>(Indexed(name, index));
}

QAbstractButton& frmBHDesign::Button(const char* name, int index) const {
    return Control<QAbstractButton>(Indexed(name, index));
}

QComboBox& frmBHDesign::Combo(const char* name) const {
    return Control<QComboBox>(QString::fromUtf8(name));
}

bool frmBHDesign::Write(QLineEdit& box, const QString& text) {
    if (box.text() == text) return false;
    const QSignalBlocker hold(box);
    box.setText(text);
    return true;
}

void frmBHDesign::SetCaption(const QString& name, const QString& caption) {
    QWidget& control = Control<QWidget>(name);
    if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(caption);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(caption);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        frame->setTitle(caption);
    } else {
        runtime::Raise(runtime::kMemberNotFound);
    }
}

void frmBHDesign::SetCaption(const char* name, int index, const QString& caption) {
    SetCaption(Indexed(name, index), caption);
}

void frmBHDesign::OnLeave(QWidget& control, std::function<void()> rule) {
    control.installEventFilter(this);
    leaveRules_.emplace_back(&control, std::move(rule));
}

bool frmBHDesign::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        for (const auto& [control, rule] : leaveRules_) {
            if (control == watched) rule();
        }
    }
    return DesignWindow::eventFilter(watched, event);
}

bool frmBHDesign::isMetric() const { return MetricCheck()->isChecked(); }

bool frmBHDesign::menuMetric() const { return korvane().MetricTicked(); }

bool frmBHDesign::isLinked() const {
    const WindowRegistry& registry = korvane().registry();
    const bool open =
        (linkType() == QLatin1String("frmAvgBlock") && registry.frmAvgBlockWindowExists()) ||
        (linkType() == QLatin1String("frmZoneManage") && registry.frmZoneManageWindowExists());
    return open && LoadsHome() != nullptr;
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
    connect(BHTabs_, &QTabWidget::tabBarClicked, this, [this] { SetArrangementCaptions(); });
    connect(BHTabs_, &QTabWidget::tabBarDoubleClicked, this, [this] { ToggleCompactPanel(); });
}

void frmBHDesign::Form_Load() {
    ApplyWindowFont(this);
    setSettingUnits(true);
    const bool opening = korvane().registry().openCall();
    if (opening) {
        OpenDesignFile(korvane().MainCommonDialog().FileName);
        if (!linkType().isEmpty() && workingFileCheck()) {
            platform::RunTrapped([this] { TransferLoadsVariablesIn(); }, {}, this);
            CalculateUnitPower();
        }
        design_.diffusionLimit = 30;
    } else {
        InitializeDefaultDesign();
    }
    setSettingUnits(false);

    korvane().mnuFileSaveAs()->setEnabled(true);
    korvane().mnuFileSave()->setEnabled(true);
    korvane().tbrMainButton(3)->setEnabled(true);
    korvane().tbrMainButton(4)->setEnabled(true);
    PlaceForm(false);
    // The count does not include this window yet.
    const double offset = CascadeOffset(korvane().registry().windowCounter() - 1);
    setFormPosition(500 + offset, 500 + offset);
    MetricCheck()->setChecked(korvane().MetricTicked());
    for (int tab = 0; tab < BHTabs_->count(); ++tab) {
        BHTabs_->setTabText(tab, modResource::ResourceQText(kTabTexts[tab]));
    }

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
    korvane().setDocumentCommandsEnabled(true);
    korvane().Metric()->setEnabled(true);
    korvane().English()->setEnabled(true);
    korvane().setUnitChecks(isMetric());
    // A loads window that cannot be reached ends only the link step.
    platform::RunTrapped([this] { ReattachLoadsWindow(); }, {}, this);
    LayOutForView(korvane().ResidentialView());
    activating_ = true;
    MetricCheck_Click();
    activating_ = false;
}

void frmBHDesign::PlaceForm(bool compact) {
    const BoreholeFormPlace& place = compact ? kCompactForm : kPlainForm;
    setFormSize(place.width, place.height);
    for (int frame = 0; frame <= 1; ++frame) {
        Control<QWidget>(Indexed("CATopFrame", frame)).setVisible(compact);
    }
    BHTabs_->move(platform::TwipsPoint(place.tabsLeft, place.tabsTop));
    BHTabs_->resize(platform::TwipsSize(6480, place.statusTop - place.tabsTop));
    Control<QWidget>(QStringLiteral("picStatus"))
        .move(platform::TwipsPoint(place.statusLeft, place.statusTop));
}

void frmBHDesign::ToggleCompactPanel() {
    const bool compact = !Control<QWidget>(QStringLiteral("CATopFrame(0)")).isVisible();
    PlaceForm(compact);
    const int shown = compact ? 1 : 0;
    const int hidden = 1 - shown;
    Button("CACalculateCommand", shown).setVisible(true);
    Button("CACalculateCommand", hidden).setVisible(false);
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

QColor frmBHDesign::StaleColour() { return platform::VbColor(kStaleColour); }

void frmBHDesign::MarkResultsStale() {
    for (int index = 0; index <= 1; ++index) {
        QAbstractButton& button = Button("CACalculateCommand", index);
        QPalette palette = button.palette();
        palette.setColor(QPalette::Button, StaleColour());
        button.setPalette(palette);
    }
}

void frmBHDesign::ClearResultsStale() {
    for (int index = 0; index <= 1; ++index) Button("CACalculateCommand", index).setPalette({});
}

bool frmBHDesign::ResultsMarkedStale() const {
    return Button("CACalculateCommand", 0).palette().color(QPalette::Button) == StaleColour();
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
