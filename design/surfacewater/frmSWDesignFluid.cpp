// The fluid page of the surface-water window: inlet temperatures, flow rates and the solution,
// with automatic entry of antifreeze solutions by freeze point.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

#include "app/Korvane.h"
#include "app/LoadsWindow.h"
#include "app/frmBrowser.h"
#include "app/modResource.h"
#include "design/surfacewater/SurfaceWaterTables.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "loads/LoadsPanel.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace {

using namespace surfacewater_entries;

constexpr double kLitresPerGallon = 3.785412;
constexpr double kSpecificHeatShown = 4.184;    // kJ/(kg K) per Btu/(lb F), as shown
constexpr double kSpecificHeatEntered = 4.186;  // and as typed or rewritten by the entry rule
constexpr double kDensityFactor = 16.01846;     // kg/m3 per lb/ft3
constexpr double kFlowWarning = 2.9;            // gpm per ton; below it the flow shows red

int ModeOfInletBox(int index) { return index % 2; }

}  // namespace

void frmSWDesign::connectFluidPage() {
    for (int index = 0; index <= 3; ++index) {
        QLineEdit& box = Box("FLInletTempText", index);
        platform::ConnectTrapped(&box, &QLineEdit::textChanged, this,
                                 [this, index] { FLInletTempText_Change(index); });
        platform::ConnectTrapped(&box, &QLineEdit::returnPressed, this, [this, index] {
            if (!settingUnits()) FLInletTempText_LostFocus(index);
            Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
            MarkResultsStale();
        });
        OnLeave(box, [this, index] { FLInletTempText_LostFocus(index); });
    }
    QLineEdit& flow = Box("FLFlowRateText");
    platform::ConnectTrapped(
        &flow, &QLineEdit::textChanged, this, [this] { FLFlowRateText_Change(); },
        [this] { design_.flowRate = 0; });
    platform::ConnectTrapped(&flow, &QLineEdit::returnPressed, this, [this] {
        if (!settingUnits()) FLFlowRateText_LostFocus();
        Control<QPushButton>(QStringLiteral("FLTablesButton")).setFocus();
        MarkResultsStale();
    });
    OnLeave(flow, [this] { FLFlowRateText_LostFocus(); });

    const auto strict = [this](const char* name, int index, double* value) {
        QLineEdit& box = index < 0 ? Box(name) : Box(name, index);
        platform::ConnectTrapped(
            &box, &QLineEdit::textChanged, this,
            [this, name, index] { FLStrictText_Change(name, index); }, [value] { *value = 0; });
        OnLeave(box, [this, name, index] { FLStrictText_LostFocus(name, index); });
    };
    strict("FLMinFlowText", 0, &design_.minflowRate[0]);
    strict("FLMinFlowText", 1, &design_.minflowRate[1]);
    strict("FLSpecificHeatText", -1, &design_.specificHeat);
    strict("FLFluidDensityText", -1, &design_.fluidDensity);

    QLineEdit& percent = Box("FLPercentAntifreezeText");
    platform::ConnectTrapped(
        &percent, &QLineEdit::textChanged, this, [this] { FLPercentAntifreezeText_Change(); },
        [this] { design_.percentAntifreeze = 0; });
    OnLeave(percent, [this] { FLPercentAntifreezeText_LostFocus(); });
    auto& spinner = Control<QSpinBox>(QStringLiteral("FLPercentAntifreezeUpDown"));
    platform::ConnectTrapped(&spinner, &QSpinBox::valueChanged, this, [this](int value) {
        Box("FLPercentAntifreezeText").setText(QString::number(value));
    });

    QComboBox& fluid = Combo("FLFluidTypeCombo");
    platform::ConnectTrapped(&fluid, &QComboBox::activated, this,
                             [this] { FLFluidTypeCombo_Click(); });
    OnLeave(fluid, [this] {
        design_.fluidName = design_.fluidType == surfacewater::kTypedFluid
                                ? Combo("FLFluidTypeCombo").currentText().toStdString()
                                : std::string();
    });
    platform::ConnectTrapped(&Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")),
                             &QCheckBox::toggled, this, [this] { FLAutoEntryCheck_Click(); });
    platform::ConnectTrapped(&Combo("FLFreezePointCombo"), &QComboBox::activated, this,
                             [this](int row) { FLFreezePointCombo_Click(row); });
    platform::ConnectTrapped(&Control<QPushButton>(QStringLiteral("FLTablesButton")),
                             &QPushButton::clicked, this, [this] {
                                 korvane().HideSplash();
                                 auto* browser = new frmBrowser(korvane());
                                 browser->setStartingAddress(Korvane::ReferencePageAddress(
                                     QStringLiteral("FluidTables"), korvane().MetricTicked()));
                                 browser->Show();
                             });
}

void frmSWDesign::SetFluidCaptions() {
    SetText(QStringLiteral("FLFrame(0)"), Text(2201));
    SetText(QStringLiteral("FLFrame(1)"), Text(2202));
    SetText("SWTitleLabel", 6, QStringLiteral("  ") + Text(2202));
    SetText("FLInletTempLabel", 0, Text(2203));
    SetText("FLInletTempLabel", 1, Text(2204));
    SetText(QStringLiteral("FLFrame(2)"), Text(2207));
    SetText("SWTitleLabel", 7, Text(2207));
    SetText(QStringLiteral("FLFrame(3)"), Text(3211));
    SetText("SWTitleLabel", 8, Text(3211));
    SetText(QStringLiteral("FLFluidTypeLabel"), Text(2223));
    Write(Box("FLPercentAntifreezeText"), QString::number(design_.percentAntifreeze));
    const bool water = design_.fluidType == surfacewater::kWater;
    Box("FLPercentAntifreezeText").setEnabled(!water);
    Control<QWidget>(QStringLiteral("FLPercentAntifreezeUpDown")).setEnabled(!water);
    QComboBox& fluid = Combo("FLFluidTypeCombo");
    {
        const QSignalBlocker hold(fluid);
        fluid.clear();
        for (int row = 0; row <= 6; ++row) fluid.addItem(Text(surfacewater::kFirstFluidTextId + row));
    }
    ShowFluidTypeName();
    SetText(QStringLiteral("FLFrame(4)"), Text(3212));
    SetText("FLMinFlowLabel", 0, Text(2203));
    SetText("FLMinFlowLabel", 1, Text(2204));
    SetText(QStringLiteral("FLFlowRateLabel"), Text(3213));
    SetText(QStringLiteral("FLSpecificHeatLabel"), Text(2216));
    SetText(QStringLiteral("FLDensityLabel"), Text(2219));
    SetText(QStringLiteral("FLTablesButton"), Text(2222));
    SetText(QStringLiteral("FLAutoEntryCheck"), Text(9062));
    SetText("FLFreezingPointLabel", 2, Shown(design_.percentAntifreeze, "###0.0") + '%');
}

void frmSWDesign::ShowFluidTypeName() {
    QComboBox& fluid = Combo("FLFluidTypeCombo");
    const QSignalBlocker hold(fluid);
    if (design_.fluidType >= 0 && design_.fluidType <= 6) {
        fluid.setCurrentIndex(design_.fluidType);
    } else if (design_.fluidType == surfacewater::kTypedFluid) {
        fluid.setCurrentIndex(-1);
        fluid.setEditText(QString::fromStdString(design_.fluidName));
    }
}

void frmSWDesign::ShowSolutionProperties() {
    const bool metric = isMetric();
    Write(Box("FLSpecificHeatText"),
          metric ? Shown(design_.specificHeat * kSpecificHeatShown, "###0.000")
                 : Shown(design_.specificHeat, "###0.00"));
    Write(Box("FLFluidDensityText"),
          Shown(metric ? design_.fluidDensity * kDensityFactor : design_.fluidDensity, "###0.0"));
}

void frmSWDesign::SetFluidUnits() {
    const bool metric = isMetric();
    for (int index = 0; index <= 3; ++index) SetText("FLdegCLabel", index, Text(metric ? 2205 : 2206));
    SetText(QStringLiteral("FLFlowRateUnitsLabel"), Text(metric ? 2209 : 2210));
    for (int index = 0; index <= 1; ++index) {
        SetText("FLMinFlowUnitsLabel", index, Text(metric ? 3214 : 3215));
    }
    SetText(QStringLiteral("FLSpecificHeatUnitsLabel"), Text(metric ? 2217 : 2218));
    SetText(QStringLiteral("FLDensityUnitsLabel"), Text(metric ? 2220 : 2221));
    for (int index = 0; index <= 3; ++index) {
        const double t = design_.inletTemp[ModeOfInletBox(index)];
        Write(Box("FLInletTempText", index), Shown(metric ? Celsius(t) : t, "###0.0"));
    }
    const double flow = metric ? kLitresPerGallon : 1;
    Write(Box("FLFlowRateText"), Shown(design_.flowRate * flow, "###0.0"));
    for (int index = 0; index <= 1; ++index) {
        Write(Box("FLMinFlowText", index), Shown(design_.minflowRate[index] * flow, "###0.0"));
    }
    ShowSolutionProperties();
    QComboBox& freeze = Combo("FLFreezePointCombo");
    {
        const QSignalBlocker hold(freeze);
        freeze.clear();
        const char* const english[] = {"32", "30", "25", "20", "15"};
        const char* const celsius[] = {"0", "-1.11", "-3.89", "-6.67", "-9.44"};
        for (int row = 0; row < 5; ++row) {
            freeze.addItem(QString::fromLatin1(metric ? celsius[row] : english[row]));
        }
        freeze.setCurrentIndex(-1);
    }
    if (Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")).isChecked()) FillAntifreezeTable();
}

void frmSWDesign::FLInletTempText_Change(int index) {
    if (settingUnits()) return;
    const int mode = ModeOfInletBox(index);
    const QString text = Box("FLInletTempText", index).text();
    Write(Box("FLInletTempText", index < 2 ? index + 2 : index - 2), text);
    double t = Lenient(text);
    if (isMetric()) t = Fahrenheit(t);
    if (t < 0 || t > 212) {
        t = mode == 0 ? 85 : 55;
        const double shown = isMetric() ? Celsius(t) : t;
        Write(Box("FLInletTempText", mode), Shown(shown, "###0.0"));
        Write(Box("FLInletTempText", mode + 2), Shown(shown, "###0.0"));
    }
    design_.inletTemp[mode] = t;
    MarkResultsStale();
}

void frmSWDesign::FLInletTempText_LostFocus(int index) {
    if (settingUnits()) return;
    const int mode = ModeOfInletBox(index);
    double& t = design_.inletTemp[mode];
    if (t == 32 || t == 0) {
        if (Lenient(Box("FLInletTempText", index).text()) == 0) t = 32;
        const QString shown = Shown(isMetric() ? Celsius(t) : t, "###0.0");
        Write(Box("FLInletTempText", mode), shown);
        Write(Box("FLInletTempText", mode + 2), shown);
    }
    if (isLinked() && !transferringLoads_) PushInletConditions(mode);
}

void frmSWDesign::PushInletConditions(int mode) {
    LoadsWindow& loads = *LoadsHome();
    auto& conditions = loads.loadsPanel().conditions;
    if (mode >= 0) conditions.inletTemp[mode] = design_.inletTemp[mode];
    loads.LOUpdatePumpsCommand_Click();
    loads.LOSaveCommand()->setEnabled(true);
    conditions.flowRate = design_.flowRate;
    loads.SetFluidsTabbedPaneSwitchVariables();
}

void frmSWDesign::FLFlowRateText_Change() {
    if (settingUnits()) return;
    QLineEdit& box = Box("FLFlowRateText");
    design_.flowRate = Strict(box.text()) / (isMetric() ? kLitresPerGallon : 1);
    if (design_.flowRate < 0 || design_.flowRate > 212) {
        design_.flowRate = 3;
        Write(box, Shown(3 * (isMetric() ? kLitresPerGallon : 1), "###0.0"));
    }
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, design_.flowRate < kFlowWarning ? Qt::red : Qt::black);
    box.setPalette(palette);
    MarkResultsStale();
}

void frmSWDesign::FLFlowRateText_LostFocus() {
    if (settingUnits()) return;
    if (design_.flowRate == 0) {
        design_.flowRate = 3;
        Write(Box("FLFlowRateText"), Shown(3 * (isMetric() ? kLitresPerGallon : 1), "###0.0"));
    }
    if (isLinked()) PushInletConditions(-1);
}

namespace {

// The strictly read solution and circuit-flow boxes: the value each stores, its range, its
// reset, its metric entry factor and rewrite formats.
struct StrictBox {
    double* value;
    double maximum;
    double reset;
    double metricEntry;
    double metricShown;
    const char* englishFormat;
    const char* metricFormat;
};

}  // namespace

void frmSWDesign::FLStrictText_Change(const char* name, int index) {
    if (settingUnits()) return;
    const QString box = QString::fromUtf8(name);
    QLineEdit& edit = index < 0 ? Box(name) : Box(name, index);
    const bool metric = isMetric();
    StrictBox rule{};
    if (box == QLatin1String("FLMinFlowText")) {
        rule = {&design_.minflowRate[index], 212, 3, kLitresPerGallon, kLitresPerGallon, "###0.0",
                "###0.0"};
    } else if (box == QLatin1String("FLSpecificHeatText")) {
        rule = {&design_.specificHeat, 10000, 1, kSpecificHeatEntered, kSpecificHeatEntered,
                "###0.00", "###0.000"};
    } else {
        rule = {&design_.fluidDensity, 10000, 62.4, kDensityFactor, kDensityFactor, "###0.0",
                "###0.0"};
    }
    *rule.value = Strict(edit.text()) / (metric ? rule.metricEntry : 1);
    if (*rule.value < 0 || *rule.value > rule.maximum) {
        *rule.value = rule.reset;
        Write(edit, Shown(rule.reset * (metric ? rule.metricShown : 1),
                          metric ? rule.metricFormat : rule.englishFormat));
    }
    MarkResultsStale();
}

void frmSWDesign::FLStrictText_LostFocus(const char* name, int index) {
    const QString box = QString::fromUtf8(name);
    const bool metric = isMetric();
    QLineEdit& edit = index < 0 ? Box(name) : Box(name, index);
    if (box == QLatin1String("FLMinFlowText")) {
        if (design_.minflowRate[index] != 0) return;
        design_.minflowRate[index] = 3;
        Write(edit, Shown(3 * (metric ? kLitresPerGallon : 1), "###0.0"));
    } else if (box == QLatin1String("FLSpecificHeatText")) {
        if (design_.specificHeat != 0) return;
        design_.specificHeat = 1;
        Write(edit, metric ? Shown(kSpecificHeatEntered, "###0.000") : Shown(1, "###0.00"));
    } else {
        if (design_.fluidDensity != 0) return;
        design_.fluidDensity = 62.4;
        Write(edit, Shown(62.4 * (metric ? kDensityFactor : 1), "###0.0"));
    }
}

void frmSWDesign::FLPercentAntifreezeText_Change() {
    QLineEdit& box = Box("FLPercentAntifreezeText");
    const double percent = Strict(box.text());
    if (percent < 0 || percent > 100) {
        if (design_.fluidType != surfacewater::kWater) {
            design_.percentAntifreeze = 20;
            Write(box, Shown(20, "###0"));
        }
        return;
    }
    design_.percentAntifreeze = percent;
    MarkResultsStale();
}

void frmSWDesign::FLPercentAntifreezeText_LostFocus() {
    QLineEdit& box = Box("FLPercentAntifreezeText");
    if (box.text().trimmed().isEmpty()) {
        design_.percentAntifreeze = 20;
        Write(box, Shown(20, "###0"));
    } else if (design_.percentAntifreeze == 0) {
        Write(box, Shown(0, "###0"));
    }
}

void frmSWDesign::FLFluidTypeCombo_Click() {
    Box("FLPercentAntifreezeText").setEnabled(true);
    Control<QWidget>(QStringLiteral("FLPercentAntifreezeUpDown")).setEnabled(true);
    const QString text = Combo("FLFluidTypeCombo").currentText();
    design_.fluidType = surfacewater::kTypedFluid;
    design_.fluidName = text.toStdString();
    for (int16_t row = 0; row <= 6; ++row) {
        if (text == Text(surfacewater::kFirstFluidTextId + row)) {
            design_.fluidType = row;
            design_.fluidName.clear();
            break;
        }
    }
    if (design_.fluidType == surfacewater::kWater) {
        design_.percentAntifreeze = 100;
        Write(Box("FLPercentAntifreezeText"), QStringLiteral("100"));
        Box("FLPercentAntifreezeText").setEnabled(false);
        Control<QWidget>(QStringLiteral("FLPercentAntifreezeUpDown")).setEnabled(false);
        design_.specificHeat = 1.0;
        design_.fluidDensity = 62.4;
    }
    design_.freezePoint = 32;
    FillAntifreezeTable();
    SetFluidUnits();
    MarkResultsStale();
}

void frmSWDesign::FLAutoEntryCheck_Click() {
    const bool automatic = Control<QCheckBox>(QStringLiteral("FLAutoEntryCheck")).isChecked();
    const auto show = [this](const char* name, bool visible) {
        Control<QWidget>(QString::fromUtf8(name)).setVisible(visible);
    };
    show("FLFreezePointCombo", automatic);
    show("FLPercentAntifreezeUpDown", !automatic);
    show("FLPercentAntifreezeText", !automatic);
    show("FLPercentLabel", !automatic);
    for (int index = 0; index <= 3; ++index) {
        Label("FLFreezingPointLabel", index).setVisible(automatic);
    }
    QWidget& label = Control<QWidget>(QStringLiteral("FLFluidTypeLabel"));
    label.move(platform::TwipsToPixels(automatic ? 700 : 60), label.y());
    QWidget& fluid = Combo("FLFluidTypeCombo");
    fluid.move(platform::TwipsToPixels(automatic ? 1960 : 2640), fluid.y());
    if (automatic) {
        SetText("FLFreezingPointLabel", 0, Text(520) + ':');
        SetText("FLFreezingPointLabel", 1, Text(korvane().MetricTicked() ? 2205 : 2206));
    } else {
        SetText(QStringLiteral("FLSpecificHeatLabel"), Text(2216));
    }
    QWidget& properties = Control<QWidget>(QStringLiteral("FLFrame(5)"));
    properties.move(properties.x(), platform::TwipsToPixels(automatic ? 1520 : 1080));
    properties.show();
    Box("FLSpecificHeatText").setEnabled(!automatic);
    Box("FLFluidDensityText").setEnabled(!automatic);
    SetFluidCaptions();
    SetFluidUnits();
}

void frmSWDesign::FLFreezePointCombo_Click(int row) {
    Box("FLPercentAntifreezeText").setEnabled(true);
    Control<QWidget>(QStringLiteral("FLPercentAntifreezeUpDown")).setEnabled(true);
    if (row >= 0 && row < static_cast<int>(surfacewater::kFreezePoints.size())) {
        design_.freezePoint = surfacewater::kFreezePoints[row];
    }
    FillAntifreezeTable();
    MarkResultsStale();
}

void frmSWDesign::FillAntifreezeTable() {
    QComboBox& freeze = Combo("FLFreezePointCombo");
    freeze.setEnabled(design_.fluidType != surfacewater::kWater);
    const QSignalBlocker hold(freeze);
    if (design_.fluidType == surfacewater::kWater) {
        freeze.setCurrentIndex(0);
        SetText("FLFreezingPointLabel", 2, QStringLiteral("100%"));
        design_.fluidDensity = 62.4;
        design_.specificHeat = 1.0;
    } else if (const auto row = surfacewater::AntifreezeTableRow(design_.fluidType,
                                                                 design_.freezePoint)) {
        freeze.setCurrentIndex(row->freezeListPosition);
        // The fallback rows stand at 32 deg F.
        design_.freezePoint = surfacewater::kFreezePoints[row->freezeListPosition];
        design_.percentAntifreeze = row->percentAntifreeze;
        design_.fluidDensity = row->fluidDensity;
        design_.specificHeat = row->specificHeat;
        SetText("FLFreezingPointLabel", 2, Shown(row->percentAntifreeze, "###0.0") + '%');
    }
    Write(Box("FLPercentAntifreezeText"), QString::number(design_.percentAntifreeze));
    ShowSolutionProperties();
}
