/*
 * Carries a typed value from a box into the editor state and settles it when the user leaves the
 * box. Both steps use the same two lookups: RuleOf gives the unit, range and reset value of a box,
 * and Target gives a reference to the stored number. EntryChange parses, converts and stores
 * without checking the range. EntryLeave then checks the stored number, not the text, so it relies
 * on EntryChange having run for the last edit. After a possible reset it updates the dependent
 * Test values and boxes, and marks the fits that no longer match.
 */
#include "heatpumps/editor/RatingEntry.h"

#include <array>
#include <limits>
#include <optional>

#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/UnitFactors.h"
#include "runtime/Format.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace hpeditor {

using heatpumps::HPEditorState;
using heatpumps::kCooling;
using heatpumps::kHeating;
using heatpumps::pump;

namespace {

// Infinity makes the upper range test false for every finite number, so a rule without a limit
// needs no special case.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// How a value is shown in metric units.
enum class Quantity {
    Plain,            // factors, percents and kW: the same in both systems
    Temperature,      // deg C shown, deg F stored
    LoadTemperature,  // the same, but an unused point entered as 0 stays 0
    SourceFlow,       // L/min shown, gpm stored
    Capacity,         // kW shown, kBtu/h stored
    LoadFlow,         // L/s of air or L/min of water shown, by the pump's type
};

// The fit a leave marks as out of date.
enum class Mark {
    CoolingSourceFit,
    HeatingSourceFit,
    SourceFitsWithSecondFlow,  // both, when a second rating flow exists
    TemperatureCorrections,
    FlowCorrections,
    CorrectionsByIndex,  // 0-4 load temperatures, 5-9 load flows
    Test,
};

// Tells when an entry enables Save. The Test boxes use Never because their values live in
// editor.test and not in a pump.
enum class Saves { OnLeave, OnChangeAndLeave, Never };

// The bounds and the reset value are in stored units, English where the quantity has a unit,
// whatever the box shows. A metric entry is therefore checked after its conversion.
struct Rule {
    Quantity quantity;
    double low;  // range kept, bounds included
    double high;
    double reset;
    const char* pattern;
    Mark mark;
    Saves saves = Saves::OnLeave;
};

// Each EntryMember needs an entry here, since BoxName finds the control name by searching this
// table and raises an error when there is none.
constexpr EntryArray kArrays[] = {
    {EntryMember::CoolingFlowRate, "CoolingFlowRateText", 2},
    {EntryMember::HeatingFlowRate, "HeatingFlowRateText", 2},
    {EntryMember::CoolingEWT, "CoolingEWTText", 3},
    {EntryMember::HeatingEWT, "HeatingEWTText", 3},
    {EntryMember::CoolingFR1Capacity, "CoolingFR1CapacityText", 3},
    {EntryMember::CoolingFR2Capacity, "CoolingFR2CapacityText", 3},
    {EntryMember::HeatingFR1Capacity, "HeatingFR1CapacityText", 3},
    {EntryMember::HeatingFR2Capacity, "HeatingFR2CapacityText", 3},
    {EntryMember::CoolingFR1Power, "CoolingFR1PowerText", 3},
    {EntryMember::CoolingFR2Power, "CoolingFR2PowerText", 3},
    {EntryMember::HeatingFR1Power, "HeatingFR1PowerText", 3},
    {EntryMember::HeatingFR2Power, "HeatingFR2PowerText", 3},
    {EntryMember::CoolingELT, "CoolingELTText", 5},
    {EntryMember::HeatingELT, "HeatingELTText", 5},
    {EntryMember::CoolingCapacityFactor, "CoolingCorrectionsCapacityFactorText", 10},
    {EntryMember::CoolingPowerFactor, "CoolingCorrectionsPowerFactorText", 10},
    {EntryMember::HeatingCapacityFactor, "HeatingCorrectionsCapacityFactorText", 10},
    {EntryMember::HeatingPowerFactor, "HeatingCorrectionsPowerFactorText", 10},
    {EntryMember::NominalFlow, "NominalFlowText", 0},
    {EntryMember::CoolingPercent, "CoolingPercentNominalText", 5},
    {EntryMember::HeatingPercent, "HeatingPercentNominalText", 5},
    {EntryMember::TestSourceEWT, "TestSourceEWTText", 2},
    {EntryMember::TestSourceFlow, "TestSourceFlowText", 2},
    {EntryMember::TestLoadELT, "TestLoadELTText", 2},
    {EntryMember::TestLoadFlow, "TestLoadFlowText", 2},
};

// Apart from the two flow boxes, every rule has a lower bound of 0. The -1 that EntryChange stores
// for a text that is not a number therefore always falls outside the range and is reset on
// leaving.
Rule RuleOf(EntryMember member) {
    using enum EntryMember;
    switch (member) {
        case CoolingFlowRate:
        case HeatingFlowRate:
            // Only the mark of a text that was not a number is reset.
            return {Quantity::SourceFlow,          -kNoLimit, kNoLimit, 0, "###0.0",
                    Mark::SourceFitsWithSecondFlow};
        case CoolingEWT:
            return {Quantity::Temperature, 0, 212, 90, "###0.0", Mark::CoolingSourceFit};
        case HeatingEWT:
            return {Quantity::Temperature, 0, 212, 50, "###0.0", Mark::HeatingSourceFit};
        case CoolingFR1Capacity:
        case CoolingFR2Capacity:
            return {Quantity::Capacity, 0, kNoLimit, 0, "###0.0", Mark::CoolingSourceFit};
        case HeatingFR1Capacity:
        case HeatingFR2Capacity:
            return {Quantity::Capacity, 0, kNoLimit, 0, "###0.0", Mark::HeatingSourceFit};
        case CoolingFR1Power:
        case CoolingFR2Power:
            return {Quantity::Plain, 0, kNoLimit, 0, "###0.00", Mark::CoolingSourceFit};
        case HeatingFR1Power:
        case HeatingFR2Power:
            return {Quantity::Plain, 0, kNoLimit, 0, "###0.00", Mark::HeatingSourceFit};
        case CoolingELT:
        case HeatingELT:
            // The reset value 0 means an unused point, so a text that is not a number switches the
            // point off.
            return {Quantity::LoadTemperature, 0, 212, 0, "###0.0", Mark::TemperatureCorrections};
        case CoolingCapacityFactor:
        case CoolingPowerFactor:
        case HeatingCapacityFactor:
            // Resets to 1, the factor a new pump starts with. An entered 0 is inside the range and
            // is kept.
            return {Quantity::Plain, 0, kNoLimit, 1, "###0.000", Mark::CorrectionsByIndex};
        case HeatingPowerFactor:
            // Differs from the other factor boxes in one way: Save is enabled as soon as a number
            // is typed, not only on leaving.
            return {Quantity::Plain,        0, kNoLimit, 1, "###0.000", Mark::CorrectionsByIndex,
                    Saves::OnChangeAndLeave};
        case NominalFlow:
            return {Quantity::LoadFlow, 0, 1'000'000, 0, "###0", Mark::FlowCorrections};
        case CoolingPercent:
        case HeatingPercent:
            // The lower bound is included, so an entered 0 stays 0; only negative values, values
            // over 10,000 and texts that are not numbers become 100.
            return {Quantity::Plain, 0, 10'000, 100, "###0", Mark::FlowCorrections};
        case TestSourceEWT:
            return {Quantity::Temperature, 0, 212, 55, "###0.0", Mark::Test, Saves::Never};
        case TestSourceFlow:
            return {Quantity::SourceFlow, 0, kNoLimit, 1, "###0.0", Mark::Test, Saves::Never};
        case TestLoadELT:
            return {Quantity::Temperature, 0, 212, 68, "###0.0", Mark::Test, Saves::Never};
        case TestLoadFlow:
            return {Quantity::LoadFlow, 0, 1'000'000, 0, "###0", Mark::Test, Saves::Never};
    }
    runtime::Raise(runtime::kInvalidProcedureCall);
}

bool IsFlowBox(EntryMember member) {
    return member == EntryMember::CoolingFlowRate || member == EntryMember::HeatingFlowRate;
}

// The same stored number is an air flow for a water-to-air pump and a liquid flow for other types,
// so the pump is needed to convert it.
double LoadFlowFactor(const pump& p) {
    return p.pumpType == heatpumps::kWaterToAir ? heatpumps::kLitresPerSecondPerCfm
                                                : heatpumps::kLitresPerGallon;
}

// The stored value of a number typed in metric units.
double FromMetric(Quantity quantity, double shown, const pump& p) {
    // Each case must stay the inverse of the one in ToMetric, or a value would change when it is
    // shown and typed again.
    switch (quantity) {
        case Quantity::Temperature:
            // Multiplying first keeps the arithmetic in double: 25 gives 45 and then 77. With 9 /
            // 5 computed first, integer division would give 1.
            return shown * 9 / 5 + 32;
        case Quantity::LoadTemperature:
            // A typed 0 means an unused point here and not 32 deg F, so it must skip the offset.
            return shown == 0 ? 0 : shown * 9 / 5 + 32;
        case Quantity::SourceFlow:
            return shown / heatpumps::kLitresPerGallon;
        case Quantity::Capacity:
            return shown / heatpumps::kKilowattsPerKiloBtuHour;
        case Quantity::LoadFlow:
            return shown / LoadFlowFactor(p);
        case Quantity::Plain:
            break;
    }
    return shown;
}

double ToMetric(Quantity quantity, double stored, const pump& p) {
    switch (quantity) {
        case Quantity::Temperature:
            return heatpumps::CelsiusFromFahrenheit(stored);
        case Quantity::LoadTemperature:
            // An unused point (0) shows 0.0, so that reading the box back keeps it 0.
            return stored == 0 ? 0 : heatpumps::CelsiusFromFahrenheit(stored);
        case Quantity::SourceFlow:
            return stored * heatpumps::kLitresPerGallon;
        case Quantity::Capacity:
            return stored * heatpumps::kKilowattsPerKiloBtuHour;
        case Quantity::LoadFlow:
            return stored * LoadFlowFactor(p);
        case Quantity::Plain:
            break;
    }
    return stored;
}

// A factor box: points 0-4 of the load temperatures, 5-9 of the load flows.
double& FactorTarget(pump& p, int index, int mode, bool capacity) {
    // The second group starts again at 0: index 3 is load-temperature point 3, index 7 is
    // load-flow point 2.
    if (index <= 4) {
        return capacity ? p.eat(index).capacityCorrection(mode)
                        : p.eat(index).wattsCorrection(mode);
    }
    return capacity ? p.elf(index - 5).capacityCorrection(mode)
                    : p.elf(index - 5).wattsCorrection(mode);
}

double& TestTarget(std::array<double, 2>& values, int index) {
    // The array's own operator[] does not check its index, so a wrong box index has to be stopped
    // here.
    if (index < 0 || index > 1) runtime::Raise(runtime::kSubscriptOutOfRange);
    return values[static_cast<std::size_t>(index)];
}

// Returns a reference into the live state, so assigning to it is the store. It holds only as long
// as editorPumps is not resized, so it should not be kept beyond the current step.
double& Target(HPEditorState& editor, pump& p, EntryMember member, int i) {
    using enum EntryMember;
    heatpumps::PumpTestState& test = editor.test;
    switch (member) {
        case CoolingFlowRate:
        case HeatingFlowRate:
            // Both members lead to the same number. A flow typed on one page is at once the other
            // page's flow, and only the other box's text has to follow.
            return p.ewt(3).flowRate(i).flowRate;
        case CoolingEWT:
            // Cooling boxes 0-2 are rating rows 3-5, so box 2 is row 5; heating boxes use rows 0-2
            // directly.
            return p.ewt(i + 3).temperature;
        case HeatingEWT:
            return p.ewt(i).temperature;
        case CoolingFR1Capacity:
            return p.ewt(i + 3).flowRate(0).HeatMode(kCooling).capacity;
        case CoolingFR2Capacity:
            return p.ewt(i + 3).flowRate(1).HeatMode(kCooling).capacity;
        case HeatingFR1Capacity:
            return p.ewt(i).flowRate(0).HeatMode(kHeating).capacity;
        case HeatingFR2Capacity:
            return p.ewt(i).flowRate(1).HeatMode(kHeating).capacity;
        case CoolingFR1Power:
            return p.ewt(i + 3).flowRate(0).HeatMode(kCooling).watts;
        case CoolingFR2Power:
            return p.ewt(i + 3).flowRate(1).HeatMode(kCooling).watts;
        case HeatingFR1Power:
            return p.ewt(i).flowRate(0).HeatMode(kHeating).watts;
        case HeatingFR2Power:
            return p.ewt(i).flowRate(1).HeatMode(kHeating).watts;
        case CoolingELT:
            return p.eat(i).temperature(kCooling);
        case HeatingELT:
            return p.eat(i).temperature(kHeating);
        case CoolingCapacityFactor:
            return FactorTarget(p, i, kCooling, true);
        case CoolingPowerFactor:
            return FactorTarget(p, i, kCooling, false);
        case HeatingCapacityFactor:
            return FactorTarget(p, i, kHeating, true);
        case HeatingPowerFactor:
            return FactorTarget(p, i, kHeating, false);
        case NominalFlow:
            return p.nominalFlow;
        case CoolingPercent:
            return p.elf(i).percent(kCooling);
        case HeatingPercent:
            return p.elf(i).percent(kHeating);
        case TestSourceEWT:
            return TestTarget(test.testSourceEWT, i);
        case TestSourceFlow:
            return TestTarget(test.testSourceFlow, i);
        case TestLoadELT:
            return TestTarget(test.testLoadTemp, i);
        case TestLoadFlow:
            return TestTarget(test.testLoadFlow, i);
    }
    runtime::Raise(runtime::kInvalidProcedureCall);
}

// `stored` is always in English units; the conversion happens only for the text, so the stored
// value is not rounded.
std::string Shown(Quantity quantity, double stored, const char* pattern, const pump& p,
                  bool metric) {
    return runtime::Format(metric ? ToMetric(quantity, stored, p) : stored, pattern);
}

// Only sets flags; no fit is computed here. EntryLeave calls it after the reset, so the pump
// already holds its final values.
void MarkStale(heatpumps::EditorCommandState& commands, Mark mark, int index, const pump& p) {
    switch (mark) {
        case Mark::CoolingSourceFit:
            commands.sourceFitStale[kCooling] = true;
            break;
        case Mark::HeatingSourceFit:
            commands.sourceFitStale[kHeating] = true;
            break;
        // Reads the second flow as it stands after the reset: if its text was not a number it is 0
        // by now, and neither fit is marked.
        case Mark::SourceFitsWithSecondFlow:
            // One rating flow gives no flow factors to refit.
            if (p.ewt(3).flowRate(1).flowRate != 0) commands.sourceFitStale = {true, true};
            break;
        case Mark::TemperatureCorrections:
            commands.correctionFitStale[0] = true;
            break;
        case Mark::FlowCorrections:
            commands.correctionFitStale[1] = true;
            break;
        case Mark::CorrectionsByIndex:
            // Factor box 4 marks the load-temperature fit, box 5 the load-flow fit.
            commands.correctionFitStale[index <= 4 ? 0 : 1] = true;
            break;
        case Mark::Test:
            commands.testStale = true;
            break;
    }
}

// The middle rating row of a mode's EWT boxes feeds the Test page's source temperature.
void FollowMiddleRow(HPEditorState& editor, const pump& p, EntryMember member, int index,
                     const std::string& shown, std::vector<BoxWrite>& writes) {
    // Box 1 is the middle of the three, which is row 4 for cooling and row 1 for heating.
    if (index != 1) return;
    const int mode = member == EntryMember::CoolingEWT ? kCooling : kHeating;
    editor.test.testSourceEWT[mode] = p.ewt(mode == kCooling ? 4 : 1).temperature;
    // The text can be passed on unchanged because both boxes show a temperature in the same units
    // and accept the same range.
    writes.push_back({BoxName(EntryMember::TestSourceEWT, mode), shown});
}

// Both pages show the one pair of rating flows; the other page's box follows, and so does the
// Test source flow of the other page's mode.
void FollowFlow(HPEditorState& editor, const pump& p, EntryMember member, int index,
                const std::string& shown, bool metric, std::vector<BoxWrite>& writes) {
    const bool cooling = member == EntryMember::CoolingFlowRate;
    // The value needs no copying, since both boxes share one stored number.
    writes.push_back(
        {BoxName(cooling ? EntryMember::HeatingFlowRate : EntryMember::CoolingFlowRate, index),
         shown});
    const double f1 = p.ewt(3).flowRate(0).flowRate;
    const double f2 = p.ewt(3).flowRate(1).flowRate;
    const int mode = cooling ? kHeating : kCooling;
    // Takes the mean only when the second flow is the larger: 6 and 10 give 8. With no second
    // flow, 10 and 0 give 10 and not 5.
    editor.test.testSourceFlow[mode] = f1 >= f2 ? f1 : (f1 + f2) / 2;
    writes.push_back(
        {BoxName(EntryMember::TestSourceFlow, mode),
         Shown(Quantity::SourceFlow, editor.test.testSourceFlow[mode], "###0.0", p, metric)});
}

// The Test load flows start from the nominal flow.
void FollowNominalFlow(HPEditorState& editor, const pump& p, bool metric,
                       std::vector<BoxWrite>& writes) {
    const char* pattern = p.pumpType == heatpumps::kWaterToAir ? "###0" : "###0.0";
    // Here the mode is both the array position and the index of the box. Each leave of the nominal
    // flow box overwrites whatever was typed as Test load flow for either mode.
    for (int mode = 0; mode <= 1; ++mode) {
        editor.test.testLoadFlow[mode] = p.nominalFlow;
        writes.push_back({BoxName(EntryMember::TestLoadFlow, mode),
                          Shown(Quantity::LoadFlow, p.nominalFlow, pattern, p, metric)});
    }
}

}  // namespace

// The table has static storage, so the returned span stays valid for the whole run.
std::span<const EntryArray> EntryArrays() { return kArrays; }

std::string BoxName(const EntryArray& array, int index) {
    // A count of 0 marks a single box; its index is ignored, so NominalFlowText never gets a
    // "(0)".
    if (array.count == 0) return array.control;
    return std::string(array.control) + "(" + std::to_string(index) + ")";
}

std::string BoxName(EntryMember member, int index) {
    for (const EntryArray& array : kArrays) {
        if (array.member == member) return BoxName(array, index);
    }
    runtime::Raise(runtime::kInvalidProcedureCall);
}

// Stores at once and checks no range, because a half-typed number may be outside it. The pump can
// therefore hold an out-of-range value or -1 until EntryLeave has run.
void EntryChange(HPEditorState& editor, EntryMember member, int index, std::string_view text,
                 bool metric) {
    pump* p = heatpumps::SelectedPump(editor);
    if (p == nullptr) return;
    const Rule rule = RuleOf(member);
    double& target = Target(editor, *p, member, index);
    std::optional<double> number;
    try {
        number = runtime::ParseNumber(text);
    } catch (const runtime::RunTimeError&) {
        return;  // too large for a double: the value stays
    }
    if (!number) {
        target = -1;  // marks the entry for the leave step's reset
        return;
    }
    // Conversion comes before the store, so a metric 100 in a temperature box is kept as 212.
    target = metric ? FromMetric(rule.quantity, *number, *p) : *number;
    if (rule.saves == Saves::OnChangeAndLeave) editor.commands.saveEnabled = true;
}

// Returns only the texts that have to be rewritten. A box whose value is in range is not among
// them, so "70" stays "70" and is not turned into "70.0".
std::vector<BoxWrite> EntryLeave(HPEditorState& editor, EntryMember member, int index,
                                 const std::string& boxText, bool metric) {
    std::vector<BoxWrite> writes;
    pump* p = heatpumps::SelectedPump(editor);
    if (p == nullptr) return writes;
    const Rule rule = RuleOf(member);
    double& value = Target(editor, *p, member, index);
    // The test uses the stored value: 101 deg C was stored as 213.8, which is over 212. The flow
    // boxes have no range, so only the exact marker -1 counts for them.
    const bool outside = IsFlowBox(member) ? value == -1 : value < rule.low || value > rule.high;
    std::string shown = boxText;
    if (outside) {
        // Must come before the switch, because the Follow functions read the value back from the
        // pump and would otherwise spread the rejected one.
        value = rule.reset;
        // The reset value is converted for display as well: a cooling EWT reset to 90 shows "32.2"
        // in metric.
        shown = Shown(rule.quantity, rule.reset, rule.pattern, *p, metric);
        writes.push_back({BoxName(member, index), shown});
    }
    switch (member) {
        case EntryMember::CoolingEWT:
        case EntryMember::HeatingEWT:
            FollowMiddleRow(editor, *p, member, index, shown, writes);
            break;
        case EntryMember::CoolingFlowRate:
        case EntryMember::HeatingFlowRate:
            FollowFlow(editor, *p, member, index, shown, metric, writes);
            break;
        case EntryMember::NominalFlow:
            FollowNominalFlow(editor, *p, metric, writes);
            break;
        default:
            break;
    }
    // There is no comparison with the earlier value, so leaving a box without editing it also
    // marks the fit and, except for Test boxes, enables Save.
    MarkStale(editor.commands, rule.mark, index, *p);
    if (rule.saves != Saves::Never) editor.commands.saveEnabled = true;
    return writes;
}

}  // namespace hpeditor
