// The fluid page of the surface-water window: inlet temperatures, flow rates and the solution,
// with automatic entry of antifreeze solutions by freeze point.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/frmBrowser.h"
#include "shell/modResource.h"
#include "design/DesignPageWiring.h"
#include "design/DesignPresets.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/frmSWDesignEntries.h"
#include "loads/LoadsPanel.h"
#include "platform/TrappedConnection.h"
#include "platform/Twips.h"
#include "runtime/RunTimeError.h"
#include "runtime/UnitFactors.h"
#include "runtime/Val.h"

namespace {

using namespace surfacewater_entries;

constexpr double kSpecificHeatEntered = 4.186;  // kJ/(kg K) per Btu/(lb F), typed or reset
constexpr double kDensityFactor = 16.01846;     // kg/m3 per lb/ft3
constexpr double kFlowWarning = 2.9;            // gpm per ton; below it the flow shows red

// Boxes 0 and 1 are on the fluid page and 2 and 3 on the compact panel. Parity pairs them: 0 and 2
// show mode 0, 1 and 3 show mode 1.
int ModeOfInletBox(int index) { return index % 2; }

}  // namespace

void frmSWDesign::connectFluidPage() {
    // Enter runs the box's leave rule.
    ConnectBoxes("FLInletTempText", 4, &frmSWDesign::FLInletTempText_Change,
                 &frmSWDesign::FLInletTempText_LostFocus);
    for (int index = 0; index <= 3; ++index) {
        OnFluidEnter(Box("FLInletTempText", index),
                     [this, index] { FLInletTempText_LostFocus(index); });
    }
    QLineEdit& flow = Box("FLFlowRateText");
    ConnectBox(
        flow, [this] { FLFlowRateText_Change(); }, [this] { FLFlowRateText_LostFocus(); },
        [this] { design_.flowRate = 0; });
    OnFluidEnter(flow, [this] { FLFlowRateText_LostFocus(); });

    // Wires one strictly read box. An index of -1 marks a box whose name has no index. The
    // handlers keep name and value as plain pointers, so callers pass string literals and members
    // of design_, which last as long as the window.
    const auto strict = [this](const char* name, int index, double* value) {
        ConnectBox(
            index < 0 ? Box(name) : Box(name, index),
            [this, name, index] { FLStrictText_Change(name, index); },
            [this, name, index] { FLStrictText_LostFocus(name, index); }, [value] { *value = 0; });
    };
    strict("FLMinFlowText", 0, &design_.minflowRate[0]);
    strict("FLMinFlowText", 1, &design_.minflowRate[1]);
    strict("FLSpecificHeatText", -1, &design_.specificHeat);
    strict("FLFluidDensityText", -1, &design_.fluidDensity);

    connectAntifreezeEntry();
}

void frmSWDesign::SetFluidCaptions() {
    // Here the solution frame has its own text, and only the first title strip starts blank.
    ShowFluidPageCaptions(6, 3211, "");
    SetCaptions({{"FLFrame", 4, 3212}});
    SetModeCaptions("FLMinFlowLabel");
}

// Temperatures are stored in Fahrenheit and flows in gallons, and are converted only for display:
// a stored 50 shows as 10.0 in metric units. Each mode's temperature is written to both of its
// boxes.
void frmSWDesign::SetFluidUnits() {
    const bool metric = isMetric();
    ShowFluidUnitCaptions(metric);
    for (int index = 0; index <= 1; ++index) {
        SetUnitCaptions(metric, {{"FLMinFlowUnitsLabel", index, 3214, 3215}});
    }
    for (int index = 0; index <= 3; ++index) {
        const double t = design_.inletTemp[ModeOfInletBox(index)];
        Write(Box("FLInletTempText", index), Shown(metric ? Celsius(t) : t, "###0.0"));
    }
    const double flow = metric ? runtime::kLitresPerGallon : 1;
    Write(Box("FLFlowRateText"), Shown(design_.flowRate * flow, "###0.0"));
    for (int index = 0; index <= 1; ++index) {
        Write(Box("FLMinFlowText", index), Shown(design_.minflowRate[index] * flow, "###0.0"));
    }
    ShowSolutionProperties();
    // Shows the stored freezing point; only a pick of the user's fills in the table's solution,
    // so that the Residential view's automatic entry leaves a typed solution as it is.
    ShowFreezePoint(metric);
}

void frmSWDesign::FLInletTempText_Change(int index) {
    if (settingUnits()) return;
    const int mode = ModeOfInletBox(index);
    const QString text = Box("FLInletTempText", index).text();
    // The other box of the pair gets the raw text, so both show the same half-typed entry: box 0
    // writes to box 2, and box 3 to box 1.
    Write(Box("FLInletTempText", index < 2 ? index + 2 : index - 2), text);
    const double typed = isMetric() ? Fahrenheit(Lenient(text)) : Lenient(text);
    const double t = surfacewater::WhileTyping(surfacewater::kInletTempRules[mode], typed);
    // The boxes are rewritten only if the rule altered the value. Otherwise the user's own text
    // stays, without being reformatted in the middle of typing.
    if (t != typed) {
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
    // The rule works on the stored temperature by reference, so after a change both boxes of the
    // mode are written again from t.
    if (ApplyFreezingRule(Box("FLInletTempText", index), t)) {
        const QString shown = Shown(isMetric() ? Celsius(t) : t, "###0.0");
        Write(Box("FLInletTempText", mode), shown);
        Write(Box("FLInletTempText", mode + 2), shown);
    }
    // While loads are being transferred the zone set is left alone, even when the window is
    // linked.
    if (isLinked() && !transferringLoads_) PushInletConditions(mode);
}

// Brings the linked zone set's inlet temperature and flow into line with the design. A mode of -1
// means that only the flow has changed, and no temperature is touched.
void frmSWDesign::PushInletConditions(int mode) {
    auto& conditions = zoneSet()->conditions;
    // Has to be worked out before the stores below, which make both sides equal. The mode test
    // comes first so that -1 is never used as an index.
    const bool changed = (mode >= 0 && conditions.inletTemp[mode] != design_.inletTemp[mode]) ||
                         conditions.flowRate != design_.flowRate;
    if (mode >= 0) conditions.inletTemp[mode] = design_.inletTemp[mode];
    LoadsWindow* loads = LoadsShowingOwnZones();
    // The units are rated at the flow the panel held before.
    if (loads != nullptr) {
        // Called even when nothing changed; the flag tells it which case it is. Without such a
        // loads window, the zone set is only marked as edited, and only after a real change.
        design_pages::RerateInLoads(*loads, true, changed);
    } else if (changed) {
        MarkZoneSetEdited();
    }
    conditions.flowRate = design_.flowRate;
    // Runs after the new flow is stored, unlike the rerating above.
    if (loads != nullptr) loads->SetFluidsTabbedPaneSwitchVariables();
}

void frmSWDesign::FLFlowRateText_Change() {
    if (settingUnits()) return;
    QLineEdit& box = Box("FLFlowRateText");
    // Brings litres back to gallons before the rule is applied, so the rule's limits hold in one
    // unit whatever the window shows.
    const double typed = Strict(box.text()) / (isMetric() ? runtime::kLitresPerGallon : 1);
    design_.flowRate = surfacewater::WhileTyping(surfacewater::kFlowRateRule, typed);
    if (design_.flowRate != typed) {
        Write(box,
              Shown(design_.flowRate * (isMetric() ? runtime::kLitresPerGallon : 1), "###0.0"));
    }
    QPalette palette = box.palette();
    // Tests the stored gallons, so the colour turns at the same flow in both unit systems. Exactly
    // 2.9 still shows black.
    palette.setColor(QPalette::Text, design_.flowRate < kFlowWarning ? Qt::red : Qt::black);
    box.setPalette(palette);
    MarkResultsStale();
}

void frmSWDesign::FLFlowRateText_LostFocus() {
    if (settingUnits()) return;
    if (surfacewater::OnLeaving(surfacewater::kFlowRateRule, design_.flowRate)) {
        Write(Box("FLFlowRateText"),
              Shown(design_.flowRate * (isMetric() ? runtime::kLitresPerGallon : 1), "###0.0"));
    }
    // Passes -1 because a flow belongs to both modes and no inlet temperature has changed.
    if (isLinked()) PushInletConditions(-1);
}

namespace {

// The strictly read solution and circuit-flow boxes: the value each stores, its range, its
// reset, its metric factor and rewrite formats.
struct StrictBox {
    // Points into the design handed to StrictBoxOf, so a StrictBox is made for one call and not
    // kept.
    double* value;
    const runtime::FieldRule& rule;
    // Shown value per stored value: multiplied by for display and divided by when reading what was
    // typed.
    double metricFactor;
    const char* englishFormat;
    const char* metricFormat;
};

// Picks the entry by box name. Index matters only for the minimum flows, so the -1 given for the
// other boxes is never used on the array. Any name not matched above is treated as the density.
StrictBox StrictBoxOf(surfacewater::SurfaceWaterDesign& design, const char* name, int index) {
    const QString box = QString::fromUtf8(name);
    if (box == QLatin1String("FLMinFlowText")) {
        return {&design.minflowRate[index], surfacewater::kMinFlowRule, runtime::kLitresPerGallon,
                "###0.0", "###0.0"};
    }
    if (box == QLatin1String("FLSpecificHeatText")) {
        // The metric format has a third decimal, so a stored 1.00 shows as 4.186.
        return {&design.specificHeat, surfacewater::kSpecificHeatRule, kSpecificHeatEntered,
                "###0.00", "###0.000"};
    }
    return {&design.fluidDensity, surfacewater::kFluidDensityRule, kDensityFactor, "###0.0",
            "###0.0"};
}

// The box's value as the window's units show it.
QString ShownText(const StrictBox& box, bool metric) {
    // For a density of 62.4 this gives 62.4 in English units and 999.6 in metric ones.
    return Shown(*box.value * (metric ? box.metricFactor : 1),
                 metric ? box.metricFormat : box.englishFormat);
}

}  // namespace

void frmSWDesign::FLStrictText_Change(const char* name, int index) {
    if (settingUnits()) return;
    QLineEdit& edit = index < 0 ? Box(name) : Box(name, index);
    const bool metric = isMetric();
    const StrictBox box = StrictBoxOf(design_, name, index);
    const double typed = Strict(edit.text()) / (metric ? box.metricFactor : 1);
    *box.value = surfacewater::WhileTyping(box.rule, typed);
    // Rewrites the box only when the rule altered the value, so ordinary typing is not disturbed.
    if (*box.value != typed) Write(edit, ShownText(box, metric));
    MarkResultsStale();
}

void frmSWDesign::FLStrictText_LostFocus(const char* name, int index) {
    const StrictBox box = StrictBoxOf(design_, name, index);
    // The change handler has already stored the value, so leaving only applies the rule's final
    // check and shows the value again if that changed it.
    if (!surfacewater::OnLeaving(box.rule, *box.value)) return;
    Write(index < 0 ? Box(name) : Box(name, index), ShownText(box, isMetric()));
}
