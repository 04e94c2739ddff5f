// The fluid page: design inlet temperatures (mirrored in the compact panel), the system flow
// rate, the fluid type with its antifreeze table, and the solution properties.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/frmBrowser.h"
#include "app/modResource.h"
#include "design/borehole/BoreholeUnits.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmBHDesignBoxes.h"
#include "loads/LoadsPanel.h"
#include "platform/ErrorTrap.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "platform/VbColor.h"
#include "runtime/Rounding.h"

using borehole_boxes::Lenient;
using borehole_boxes::Shown;
using borehole_boxes::Strict;
namespace units = borehole::units;

namespace {

constexpr int32_t kFirstFluidText = 2224;  // "Water" to "Calcium Chloride"
constexpr int kFluids = 7;
constexpr int16_t kTypedFluid = 7;

// The mode of inlet box i, and the box that mirrors it.
int ModeOf(int box) { return box % 2; }
int TwinOf(int box) { return box < 2 ? box + 2 : box - 2; }

QString PlainNumber(double value) { return QString::number(value, 'g', 15); }

}  // namespace

void frmBHDesign::connectFluidPage() {
    for (int box = 0; box <= 3; ++box) {
        QLineEdit& inlet = Box("FLInletTempText", box);
        platform::ConnectTrapped(&inlet, &QLineEdit::textChanged, this,
                                 [this, box] { FLInletTempText_Change(box); });
        platform::ConnectTrapped(&inlet, &QLineEdit::returnPressed, this,
                                 [this, box] { FLInletTempText_Enter(box); });
        OnLeave(inlet, [this, box] { FLInletTempText_LostFocus(box); });
    }
    QLineEdit& flow = Box("FLFlowRateText");
    platform::ConnectTrapped(&flow, &QLineEdit::textChanged, this,
                             [this] { FLFlowRateText_Change(); });
    platform::ConnectTrapped(&flow, &QLineEdit::returnPressed, this,
                             [this] { FLFlowRateText_Enter(); });
    OnLeave(flow, [this] { FLFlowRateText_LostFocus(); });

    QComboBox& fluids = Combo("FLFluidTypeCombo");
    fluids.setEditable(true);
    fluids.setInsertPolicy(QComboBox::NoInsert);
    platform::ConnectTrapped(&fluids, &QComboBox::activated, this,
                             [this] { FLFluidTypeCombo_Click(); });
    platform::ConnectTrapped(fluids.lineEdit(), &QLineEdit::textEdited, this,
                             [this] { FLFluidTypeCombo_Change(); });
    OnLeave(fluids, [this] { FLFluidTypeCombo_LostFocus(); });

    platform::ConnectTrapped(&Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")),
                             &QCheckBox::toggled, this, [this] { FLAutoEntryCheck_Click(); });

    QLineEdit& percent = Box("FLPercentAntifreezeText");
    platform::ConnectTrapped(&percent, &QLineEdit::textChanged, this,
                             [this] { FLPercentAntifreezeText_Change(); });
    OnLeave(percent, [this] { FLPercentAntifreezeText_LostFocus(); });
    auto& spinner = Control<QSpinBox>(QStringLiteral("FLPercentAntifreezeUpDown"));
    // The spinner types its value into the percent box.
    platform::ConnectTrapped(&spinner, &QSpinBox::valueChanged, this, [this](int value) {
        Box("FLPercentAntifreezeText").setText(QString::number(value));
    });

    for (const bool specificHeat : {true, false}) {
        QLineEdit& property = Box(specificHeat ? "FLSpecificHeatText" : "FLFluidDensityText");
        platform::ConnectTrapped(&property, &QLineEdit::textChanged, this,
                                 [this, specificHeat] { FLPropertyText_Change(specificHeat); });
        OnLeave(property, [this, specificHeat] { FLPropertyText_LostFocus(specificHeat); });
    }
    QComboBox& freezing = Combo("FLFreezePointCombo");
    freezing.setEditable(true);
    freezing.setInsertPolicy(QComboBox::NoInsert);
    platform::ConnectTrapped(&freezing, &QComboBox::activated, this,
                             [this](int row) { FLFreezePointCombo_Click(row); });
    platform::ConnectTrapped(&Control<QPushButton>(QStringLiteral("FLTablesButton")),
                             &QPushButton::clicked, this, [this] { FLTablesButton_Click(); });
}

void frmBHDesign::WritePercent(const QString& text) {
    Write(Box("FLPercentAntifreezeText"), text);
    SyncPercentSpinner();
}

void frmBHDesign::SyncPercentSpinner() {
    // The spinner steps from the percentage the box shows.
    auto& spinner = Control<QSpinBox>(QStringLiteral("FLPercentAntifreezeUpDown"));
    const QSignalBlocker hold(spinner);
    spinner.setValue(
        static_cast<int>(std::lround(std::clamp(design_.percentAntifreeze, 0.0, 100.0))));
}

void frmBHDesign::SetFluidCaptions() {
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const QString strip = QStringLiteral("  ");
    SetCaption("FLFrame", 0, text(2201));
    SetCaption("FLFrame", 1, text(2202));
    SetCaption("BHTitleLabel", 18, strip + text(2202));
    SetCaption("FLInletTempLabel", 0, text(2203));
    SetCaption("FLInletTempLabel", 1, text(2204));
    SetCaption("FLInletTempLabel", 2, text(9034));
    SetCaption("FLFrame", 2, text(2207));
    SetCaption("BHTitleLabel", 19, strip + text(2207));
    SetCaption(QStringLiteral("FLFlowRateLabel"), text(3213));
    SetCaption("FLFrame", 3, text(2211));
    SetCaption("BHTitleLabel", 20, strip + text(2211));
    SetCaption(QStringLiteral("FLFluidTypeLabel"), text(2223));

    WritePercent(PlainNumber(design_.percentAntifreeze));
    if (design_.fluidType == 0) {
        Box("FLPercentAntifreezeText").setEnabled(false);
        Control<QWidget>(QStringLiteral("FLPercentAntifreezeUpDown")).setEnabled(false);
    }
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    {
        const QSignalBlocker hold(fluids);
        fluids.clear();
        for (int row = 0; row < kFluids; ++row) fluids.addItem(text(kFirstFluidText + row));
    }
    ShowFluidTypeName();

    SetCaption(QStringLiteral("FLSpecificHeatLabel"), text(2216));
    SetCaption(QStringLiteral("FLDensityLabel"), text(2219));
    SetCaption(QStringLiteral("FLTablesButton"), text(2222));
    SetCaption(QStringLiteral("FLAutoEntryCheck"), text(9062));
    Label("FLFreezingPointLabel", 2).setText(Shown(design_.percentAntifreeze, "###0.0") + "%");
}

void frmBHDesign::SetFluidUnits() {
    const bool metric = isMetric();
    const auto text = [](int32_t id) { return modResource::ResourceQText(id); };
    const QString degrees = text(metric ? 2205 : 2206);
    for (int box = 0; box <= 3; ++box) Label("FLdegCLabel", box).setText(degrees);
    Label("FLFreezingPointLabel", 1).setText(degrees);
    SetCaption(QStringLiteral("FLFlowRateUnitsLabel"), text(metric ? 2209 : 2210));
    SetCaption(QStringLiteral("FLSpecificHeatUnitsLabel"), text(metric ? 2217 : 2218));
    SetCaption(QStringLiteral("FLDensityUnitsLabel"), text(metric ? 2220 : 2221));

    for (int box = 0; box <= 3; ++box) {
        const double inlet = design_.inletTemp[ModeOf(box)];
        Write(Box("FLInletTempText", box), Shown(metric ? units::Celsius(inlet) : inlet, "###0.0"));
    }
    Write(Box("FLFlowRateText"),
          Shown(metric ? design_.flowRate * units::kLitresPerGallon : design_.flowRate, "###0.0"));
    ShowFluidProperty(true, units::kSpecificHeatShown);
    ShowFluidProperty(false, units::kDensity);

    QComboBox& freezing = Combo("FLFreezePointCombo");
    const QSignalBlocker hold(freezing);
    const int row = freezing.currentIndex();
    freezing.clear();
    const char* english[] = {"32", "30", "25", "20", "15"};
    const char* metricItems[] = {"0", "-1.11", "-3.89", "-6.67", "-9.44"};
    for (int item = 0; item < 5; ++item) {
        freezing.addItem(QString::fromUtf8(metric ? metricItems[item] : english[item]));
    }
    freezing.setCurrentIndex(row);
    freezing.setEditText(metric ? Shown(units::Celsius(design_.freezePoint), "###0.00")
                                : Shown(design_.freezePoint, "###0"));
}

void frmBHDesign::ShowFluidProperty(bool specificHeat, double factorMetric) {
    const double value = specificHeat ? design_.specificHeat : design_.fluidDensity;
    QString text;
    if (isMetric()) {
        text = Shown(value * factorMetric, specificHeat ? "###0.000" : "###0.0");
    } else {
        text = Shown(value, specificHeat ? "###0.00" : "###0.0");
    }
    Write(Box(specificHeat ? "FLSpecificHeatText" : "FLFluidDensityText"), text);
}

void frmBHDesign::ShowFluidTypeName() {
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    const QSignalBlocker hold(fluids);
    if (design_.fluidType >= 0 && design_.fluidType < kFluids) {
        fluids.setEditText(modResource::ResourceQText(kFirstFluidText + design_.fluidType));
    } else if (design_.fluidType == kTypedFluid) {
        fluids.setEditText(QString::fromStdString(design_.otherFluidName));
    }
}

int16_t frmBHDesign::FluidRowOf(const QString& text) const {
    for (int16_t row = 0; row < kFluids; ++row) {
        if (text == modResource::ResourceQText(kFirstFluidText + row)) return row;
    }
    return kTypedFluid;
}

void frmBHDesign::FLInletTempText_Change(int index) {
    if (settingUnits()) return;
    const int mode = ModeOf(index);
    platform::RunTrapped(
        [&] {
            const QString text = Box("FLInletTempText", index).text();
            Write(Box("FLInletTempText", TwinOf(index)), text);
            const double shown = Lenient(text);
            double& inlet = design_.inletTemp[mode];
            inlet = isMetric() ? units::Fahrenheit(shown) : shown;
            if (inlet > 212 || inlet < 0) {
                inlet = mode == 0 ? 85 : 55;
                const QString reset = Shown(isMetric() ? units::Celsius(inlet) : inlet, "###0.0");
                Write(Box("FLInletTempText", index), reset);
                Write(Box("FLInletTempText", TwinOf(index)), reset);
            }
            MarkResultsStale();
        },
        [&] { design_.inletTemp[mode] = 0; }, this);
}

void frmBHDesign::ApplyZeroEntryRule(int index) {
    const int mode = ModeOf(index);
    double& inlet = design_.inletTemp[mode];
    if (inlet != 32 && inlet != 0) return;
    if (Lenient(Box("FLInletTempText", index).text()) == 0) inlet = 32;
    const QString shown = Shown(isMetric() ? units::Celsius(inlet) : inlet, "###0.0");
    Write(Box("FLInletTempText", index), shown);
    Write(Box("FLInletTempText", TwinOf(index)), shown);
}

void frmBHDesign::PushInletTemp(int mode) {
    LoadsWindow& loads = *LoadsHome();
    loads.loadsPanel().conditions.inletTemp[mode] = design_.inletTemp[mode];
    loads.LOUpdatePumpsCommand_Click();
    loads.LOSaveCommand()->setEnabled(true);
    loads.SetFluidsTabbedPaneSwitchVariables();
}

void frmBHDesign::FLInletTempText_Enter(int index) {
    if (!settingUnits()) {
        platform::RunTrapped(
            [&] {
                ApplyZeroEntryRule(index);
                if (isLinked()) PushInletTemp(ModeOf(index));
            },
            {}, this);
    }
    Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
    MarkResultsStale();
}

void frmBHDesign::FLInletTempText_LostFocus(int index) {
    if (settingUnits()) return;
    platform::RunTrapped(
        [&] {
            ApplyZeroEntryRule(index);
            if (isLinked() && !transferringLoads_) PushInletTemp(ModeOf(index));
        },
        {}, this);
}

namespace {

QString FlowText(double flowRate, bool metric) {
    return Shown(metric ? flowRate * units::kLitresPerGallon : flowRate, "###0.0");
}

}  // namespace

void frmBHDesign::FLFlowRateText_Change() {
    if (settingUnits()) return;
    platform::RunTrapped(
        [&] {
            // The text is first put in "0.00", so the value keeps two decimals.
            double value = runtime::RoundHalfAwayFromZero(Strict(Box("FLFlowRateText").text()), 2);
            if (isMetric()) value /= units::kLitresPerGallon;
            design_.flowRate = value;
            if (value > 212 || value < 0) {
                design_.flowRate = 3.0;
                Write(Box("FLFlowRateText"), FlowText(design_.flowRate, isMetric()));
            }
            MarkResultsStale();
        },
        [this] { design_.flowRate = 0; }, this);
}

void frmBHDesign::FLFlowRateText_Enter() {
    if (!settingUnits()) {
        if (design_.flowRate == 0) {
            design_.flowRate = 3.0;
            Write(Box("FLFlowRateText"), FlowText(design_.flowRate, isMetric()));
        }
        if (isLinked() && !transferringLoads_) {
            platform::RunTrapped(
                [this] {
                    LoadsWindow& loads = *LoadsHome();
                    loads.LOSaveCommand()->setEnabled(true);
                    loads.loadsPanel().conditions.flowRate = design_.flowRate;
                    loads.SetFluidsTabbedPaneSwitchVariables();
                },
                {}, this);
        }
    }
    Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
    MarkResultsStale();
}

void frmBHDesign::FLFlowRateText_LostFocus() {
    if (settingUnits()) return;
    if (design_.flowRate == 0) {
        design_.flowRate = 3.0;
        Write(Box("FLFlowRateText"), FlowText(design_.flowRate, isMetric()));
    }
    if (isLinked() && !transferringLoads_) {
        platform::RunTrapped(
            [this] {
                LoadsWindow& loads = *LoadsHome();
                loads.loadsPanel().conditions.flowRate = design_.flowRate;
                loads.LOUpdatePumpsCommand_Click();
                loads.LOSaveCommand()->setEnabled(true);
                loads.SetFluidsTabbedPaneSwitchVariables();
            },
            {}, this);
    }
}

namespace {

void EnablePercent(QWidget& form, bool enabled) {
    for (const char* name : {"FLPercentAntifreezeText", "FLPercentAntifreezeUpDown"}) {
        platform::Control<QWidget>(form, QString::fromUtf8(name)).setEnabled(enabled);
    }
}

}  // namespace

void frmBHDesign::FLFluidTypeCombo_Click() {
    EnablePercent(*this, true);
    design_.fluidType = FluidRowOf(Combo("FLFluidTypeCombo").currentText());
    if (design_.fluidType == 0) {
        design_.percentAntifreeze = 100;
        WritePercent(QStringLiteral("100"));
        EnablePercent(*this, false);
        design_.specificHeat = 1.0;
        design_.fluidDensity = 62.4;
    }
    design_.freezePoint = 32;
    FillAntifreezeTable();
    SetFluidUnits();
    MarkResultsStale();
}

void frmBHDesign::FLFluidTypeCombo_Change() {
    EnablePercent(*this, true);
    const QString text = Combo("FLFluidTypeCombo").currentText();
    design_.fluidType = FluidRowOf(text);
    if (design_.fluidType == kTypedFluid) design_.otherFluidName = text.toStdString();
    if (design_.fluidType == 0) {
        // The 100 shown in the percent box is the percentage stored.
        design_.percentAntifreeze = 100;
        WritePercent(QStringLiteral("100"));
        EnablePercent(*this, false);
        design_.specificHeat = 1.0;
        design_.fluidDensity = 62.4;
    }
    SetFluidUnits();
    MarkResultsStale();
}

void frmBHDesign::FLFluidTypeCombo_LostFocus() {
    design_.otherFluidName = design_.fluidType == kTypedFluid
                                 ? Combo("FLFluidTypeCombo").currentText().toStdString()
                                 : std::string();
}

void frmBHDesign::FillAntifreezeTable() {
    QComboBox& freezing = Combo("FLFreezePointCombo");
    freezing.setEnabled(design_.fluidType != 0);
    // Choosing a row in code chooses its freezing point, as a click on it does.
    const auto selectRow = [&](int row) {
        if (freezing.currentIndex() == row) return;
        const QSignalBlocker hold(freezing);
        freezing.setCurrentIndex(row);
        design_.freezePoint = borehole::kFreezePoints[row];
    };
    const auto noAntifreeze = [&](const QString& percentText) {
        selectRow(0);
        Label("FLFreezingPointLabel", 2).setText(percentText);
        design_.fluidDensity = 62.4;
        design_.specificHeat = 1.0;
    };
    int row = -1;
    for (int r = 1; r <= 4; ++r) {
        if (design_.freezePoint == borehole::kFreezePoints[r]) row = r;
    }
    if (design_.fluidType == 0) {
        noAntifreeze(QStringLiteral("100%"));
    } else if (design_.fluidType < kTypedFluid && (row > 0 || design_.freezePoint == 32)) {
        const auto solution = borehole::AntifreezeSolution(design_.fluidType, row);
        if (solution) {
            selectRow(row);
            Label("FLFreezingPointLabel", 2).setText(Shown(solution->percent, "###0.0") + "%");
            design_.percentAntifreeze = solution->percent;
            design_.specificHeat = solution->specificHeat;
            design_.fluidDensity = solution->density;
        } else {
            // No antifreeze at 32 deg F, nor a table entry for calcium chloride at 30 or 25.
            noAntifreeze(QStringLiteral("0.0%"));
            design_.percentAntifreeze = 0;
        }
    }
    WritePercent(PlainNumber(design_.percentAntifreeze));
}

void frmBHDesign::FLAutoEntryCheck_Click() {
    const bool automatic = Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")).isChecked();
    const auto show = [this](const char* name, bool visible) {
        Control<QWidget>(QString::fromUtf8(name)).setVisible(visible);
    };
    show("FLFreezePointCombo", automatic);
    for (const char* name :
         {"FLPercentAntifreezeText", "FLPercentAntifreezeUpDown", "FLPercentLabel"}) {
        show(name, !automatic);
    }
    QWidget& fluidLabel = Control<QWidget>(QStringLiteral("FLFluidTypeLabel"));
    fluidLabel.move(platform::TwipsToPixels(automatic ? 700 : 60), fluidLabel.y());
    QComboBox& fluids = Combo("FLFluidTypeCombo");
    fluids.move(platform::TwipsToPixels(automatic ? 1960 : 2640), fluids.y());
    if (automatic) {
        fluids.setPalette({});  // the system window colour
    } else {
        QPalette palette = fluids.palette();
        palette.setColor(QPalette::Base, platform::VbColor(0xE0E0E0));
        fluids.setPalette(palette);
    }
    for (int label = 0; label <= 3; ++label) {
        Label("FLFreezingPointLabel", label).setVisible(automatic);
    }
    if (automatic) {
        Label("FLFreezingPointLabel", 0).setText(modResource::ResourceQText(520) + ":");
        Label("FLFreezingPointLabel", 1)
            .setText(modResource::ResourceQText(menuMetric() ? 2205 : 2206));
    }
    SetCaption(QStringLiteral("FLSpecificHeatLabel"), modResource::ResourceQText(2216));
    QWidget& properties = Control<QWidget>(QStringLiteral("FLFrame(4)"));
    properties.move(properties.x(), platform::TwipsToPixels(automatic ? 1520 : 1080));
    properties.setVisible(true);
    Box("FLSpecificHeatText").setEnabled(!automatic);
    Box("FLFluidDensityText").setEnabled(!automatic);
    SetFluidCaptions();
    SetFluidUnits();
}

void frmBHDesign::FLPercentAntifreezeText_Change() {
    platform::RunTrapped(
        [this] {
            const double percent = Strict(Box("FLPercentAntifreezeText").text());
            if (percent >= 0 && percent <= 100) {
                design_.percentAntifreeze = percent;
                SyncPercentSpinner();
            } else if (design_.fluidType != 0) {
                design_.percentAntifreeze = 20;
                WritePercent(Shown(20, "###0"));
            }
            MarkResultsStale();
        },
        [this] { design_.percentAntifreeze = 0; }, this);
}

void frmBHDesign::FLPercentAntifreezeText_LostFocus() {
    QLineEdit& percent = Box("FLPercentAntifreezeText");
    if (percent.text().isEmpty()) {
        design_.percentAntifreeze = 20;
        WritePercent(Shown(20, "###0"));
    }
    if (design_.percentAntifreeze == 0) WritePercent(PlainNumber(0));
}

void frmBHDesign::FLPropertyText_Change(bool specificHeat) {
    if (settingUnits()) return;
    double& value = specificHeat ? design_.specificHeat : design_.fluidDensity;
    platform::RunTrapped(
        [&] {
            value = Strict(Box(specificHeat ? "FLSpecificHeatText" : "FLFluidDensityText").text());
            if (isMetric()) value /= specificHeat ? units::kSpecificHeatEntered : units::kDensity;
            if (value < 0 || value > 10000) {
                value = specificHeat ? 1 : 62.4;
                ShowFluidProperty(specificHeat,
                                  specificHeat ? units::kSpecificHeatEntered : units::kDensity);
            }
            MarkResultsStale();
        },
        [&] { value = 0; }, this);
}

void frmBHDesign::FLPropertyText_LostFocus(bool specificHeat) {
    double& value = specificHeat ? design_.specificHeat : design_.fluidDensity;
    if (value != 0) return;
    value = specificHeat ? 1 : 62.4;
    ShowFluidProperty(specificHeat, specificHeat ? units::kSpecificHeatEntered : units::kDensity);
}

void frmBHDesign::FLFreezePointCombo_Click(int row) {
    EnablePercent(*this, true);
    if (row >= 0 && row < static_cast<int>(borehole::kFreezePoints.size())) {
        design_.freezePoint = borehole::kFreezePoints[row];
    }
    const QString percentBefore = Box("FLPercentAntifreezeText").text();
    FillAntifreezeTable();
    bool changed = Box("FLPercentAntifreezeText").text() != percentBefore;
    const QString heatBefore = Box("FLSpecificHeatText").text();
    const QString densityBefore = Box("FLFluidDensityText").text();
    ShowFluidProperty(true, units::kSpecificHeatShown);
    ShowFluidProperty(false, units::kDensity);
    changed = changed || Box("FLSpecificHeatText").text() != heatBefore ||
              Box("FLFluidDensityText").text() != densityBefore;
    // The boxes rewritten here are what marks the results out of date.
    if (changed) MarkResultsStale();
}

void frmBHDesign::FLTablesButton_Click() {
    korvane().HideSplash();
    auto* browser = new frmBrowser(korvane());
    browser->setStartingAddress(
        Korvane::ReferencePageAddress(QStringLiteral("FluidTables"), menuMetric()));
    browser->Show();
}
