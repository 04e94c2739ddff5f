// The fluid page: design inlet temperatures (mirrored in the compact panel), the system flow
// rate, the fluid type with its antifreeze table, and the solution properties, whose boxes are
// wired with the soil page's property boxes.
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

#include "shell/MainWindow.h"
#include "shell/LoadsWindow.h"
#include "shell/frmBrowser.h"
#include "shell/modResource.h"
#include "design/DesignPageWiring.h"
#include "design/borehole/BoreholeFieldRules.h"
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
using design_boxes::ReplaceZero;
using design_boxes::ResetOutOfRange;
namespace rules = borehole::rules;
namespace units = borehole::units;

namespace {

// The mode of inlet box i, and the box that mirrors it.
int ModeOf(int box) { return box % 2; }
// Boxes 0 and 1 pair with 2 and 3, so a twin lies two places away and keeps the same ModeOf: box 1
// gives 3, box 3 gives 1, and both are mode 1.
int TwinOf(int box) { return box < 2 ? box + 2 : box - 2; }

}  // namespace

void frmBHDesign::connectFluidPage() {
    ConnectBoxes("FLInletTempText", 4, &frmBHDesign::FLInletTempText_Change,
                 &frmBHDesign::FLInletTempText_LostFocus);
    for (int box = 0; box <= 3; ++box) {
        OnFluidEnter(Box("FLInletTempText", box), [this, box] { FLInletTempText_Enter(box); });
    }
    QLineEdit& flow = Box("FLFlowRateText");
    ConnectBox(
        flow, [this] { FLFlowRateText_Change(); }, [this] { FLFlowRateText_LostFocus(); });
    // Entering the box runs the same zero check and handover as leaving it, but with rerate false;
    // FLFlowRateText_LostFocus passes true.
    OnFluidEnter(flow, [this] { TakeFlowRate(false); });

    connectAntifreezeEntry();
    connectPropertyBoxes();
}

void frmBHDesign::connectPropertyBoxes() {
    // The solution's and the soil's property boxes: typed strictly and held to their rule's
    // range; a value outside, and a box left at 0, take the rule's values.
    struct PropertyBox {
        const char* name;
        double borehole::BoreholeDesign::*value;
        const runtime::FieldRule& rule;
        // Turns a metric number into the stored unit. The two fluid rows divide by the factor that
        // their show function multiplies by, so the two must change together.
        double (*fromMetric)(double);
        void (*show)(frmBHDesign&);
    };
    // The table must be static: the handlers connected below keep references to its rows and run
    // after this function has returned. Its lambdas capture nothing, which lets them be stored as
    // plain function pointers and is why show is handed the window.
    static const PropertyBox kPropertyBoxes[] = {
        {"FLSpecificHeatText", &borehole::BoreholeDesign::specificHeat, rules::kSpecificHeat,
         [](double metric) { return metric / units::kSpecificHeatEntered; },
         [](frmBHDesign& window) { window.ShowFluidProperty(true, units::kSpecificHeatEntered); }},
        {"FLFluidDensityText", &borehole::BoreholeDesign::fluidDensity, rules::kFluidDensity,
         [](double metric) { return metric / units::kDensity; },
         [](frmBHDesign& window) { window.ShowFluidProperty(false, units::kDensity); }},
        {"SOThermalConductivityText", &borehole::BoreholeDesign::thermalConductivity,
         rules::kThermalConductivity, [](double metric) { return metric * units::kResistance; },
         [](frmBHDesign& window) { window.ShowSoilProperty(true); }},
        {"SOThermalDiffusivityText", &borehole::BoreholeDesign::thermalDiffusivity,
         rules::kThermalDiffusivity, [](double metric) { return metric * units::kDiffusivity; },
         [](frmBHDesign& window) { window.ShowSoilProperty(false); }},
    };
    for (const PropertyBox& property : kPropertyBoxes) {
        QLineEdit& box = Box(property.name);
        // Refers to the field inside design_ itself, so the handlers still reach the current value
        // after OpenDesignFile or ReadDefaultsFile assigns a whole new design.
        double& value = design_.*property.value;
        ConnectBox(
            box,
            [this, &box, &value, &property] {
                TakeNumber(box, value, property.fromMetric, [&] {
                    // The text is rewritten only when the rule changed the value, so a number in
                    // range stays as it was typed.
                    if (ResetOutOfRange(value, property.rule)) property.show(*this);
                    MarkResultsStale();
                });
            },
            [this, &value, &property] {
                if (ReplaceZero(value, property.rule)) property.show(*this);
            });
    }
}

void frmBHDesign::SetFluidCaptions() {
    ShowFluidPageCaptions(18);
    // The compact panel's label of the inlet temperatures.
    SetCaption("FLInletTempLabel", 2, modResource::ResourceQText(9034));
}

// The design is held in Fahrenheit and gallons whatever the window shows, so the values are only
// converted for display here. The Change handlers return at once while settingUnits() holds, which
// keeps rounded text from being read back as input.
void frmBHDesign::SetFluidUnits() {
    const bool metric = isMetric();
    ShowFluidUnitCaptions(metric);
    SetUnitCaptions(metric, {{"FLFreezingPointLabel", 1, 2205, 2206}});

    // Four boxes show two stored temperatures: boxes 0 and 2 take inletTemp[0], boxes 1 and 3 take
    // inletTemp[1].
    for (int box = 0; box <= 3; ++box) {
        const double inlet = design_.inletTemp[ModeOf(box)];
        Write(Box("FLInletTempText", box), Shown(metric ? units::Celsius(inlet) : inlet, "###0.0"));
    }
    Write(Box("FLFlowRateText"),
          Shown(metric ? design_.flowRate * units::kLitresPerGallon : design_.flowRate, "###0.0"));
    ShowSolutionProperties();

    ShowFreezePoint(metric);
}

// factorMetric takes the stored value to the metric unit and is ignored otherwise. Specific heat
// shows three decimals in metric and two otherwise, density one in both.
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

// The typed text goes to the twin box first, then is read, converted and held to the mode's range.
// The value is stored in Fahrenheit, so 20 typed in a metric window is kept as 68, and the range
// check sees 68. If an error is raised on the way, the temperature becomes 0.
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
            if (ResetOutOfRange(inlet, rules::kInletTemp[mode])) {
                const QString reset = Shown(isMetric() ? units::Celsius(inlet) : inlet, "###0.0");
                // A reset has to reach both boxes, since the twin already holds the rejected text.
                Write(Box("FLInletTempText", index), reset);
                Write(Box("FLInletTempText", TwinOf(index)), reset);
            }
            MarkResultsStale();
        },
        [&] { design_.inletTemp[mode] = 0; }, this);
}

// ApplyFreezingRule works on the stored temperature by reference, so the new text is made from
// inlet after the call. When it returns false, neither box is touched.
void frmBHDesign::ApplyZeroEntryRule(int index) {
    const int mode = ModeOf(index);
    double& inlet = design_.inletTemp[mode];
    if (!ApplyFreezingRule(Box("FLInletTempText", index), inlet)) return;
    const QString shown = Shown(isMetric() ? units::Celsius(inlet) : inlet, "###0.0");
    Write(Box("FLInletTempText", index), shown);
    Write(Box("FLInletTempText", TwinOf(index)), shown);
}

// Call this only while linked: zoneSet() is used without a check, and both callers test isLinked()
// first.
void frmBHDesign::PushInletTemp(int mode) {
    double& shown = zoneSet()->conditions.inletTemp[mode];
    // The comparison must come before the assignment, after which the two would be equal.
    const bool changed = shown != design_.inletTemp[mode];
    shown = design_.inletTemp[mode];
    ShowZoneConditions(true, changed);
}

void frmBHDesign::FLInletTempText_Enter(int index) {
    platform::RunTrapped(
        [&] {
            ApplyZeroEntryRule(index);
            if (isLinked()) PushInletTemp(ModeOf(index));
        },
        {}, this);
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

// The linked loads window takes the flow rate; an error there ends the handover quietly.
void PushFlowRate(frmBHDesign& window, double flowRate, bool rerate) {
    platform::RunTrapped(
        [&] {
            double& shown = window.zoneSet()->conditions.flowRate;
            // Taken before shown is overwritten; ShowZoneConditions is called either way and told
            // whether the rate is new.
            const bool changed = shown != flowRate;
            shown = flowRate;
            window.ShowZoneConditions(rerate, changed);
        },
        {}, &window);
}

}  // namespace

void frmBHDesign::FLFlowRateText_Change() {
    if (settingUnits()) return;
    platform::RunTrapped(
        [&] {
            // The text is first put in "0.00", so the value keeps two decimals.
            double value = runtime::RoundHalfAwayFromZero(Strict(Box("FLFlowRateText").text()), 2);
            // Dividing after the rounding means that the two decimals belong to the unit typed:
            // 12.346 litres becomes 12.35 and is then converted, so the stored gallons can have
            // more decimals.
            if (isMetric()) value /= units::kLitresPerGallon;
            design_.flowRate = value;
            if (ResetOutOfRange(design_.flowRate, rules::kFlowRate)) {
                Write(Box("FLFlowRateText"), FlowText(design_.flowRate, isMetric()));
            }
            MarkResultsStale();
        },
        [this] { design_.flowRate = 0; }, this);
}

void frmBHDesign::FLFlowRateText_LostFocus() {
    if (!settingUnits()) TakeFlowRate(true);
}

// A text that raised an error leaves the rate at 0. Replacing it comes first, so that the linked
// window is not given that 0. Nothing is sent when the window is not linked or while
// transferringLoads_ holds.
void frmBHDesign::TakeFlowRate(bool rerate) {
    if (ReplaceZero(design_.flowRate, rules::kFlowRate)) {
        Write(Box("FLFlowRateText"), FlowText(design_.flowRate, isMetric()));
    }
    if (isLinked() && !transferringLoads_) PushFlowRate(*this, design_.flowRate, rerate);
}
