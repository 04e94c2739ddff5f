/*
 * Gives the surface-water boxes and file readers their shared arithmetic. RuledFields pairs the
 * address of each listed number of a design with its rule, and a reading looks a number up there
 * by that address. The Derive functions and ClearExcludedHeaderRuns then write dependent values
 * into the same design and report whether anything changed. CheckedWaterLoopTemp only proposes a
 * value and leaves storing it to its caller.
 */
#include "design/surfacewater/SurfaceWaterFieldRules.h"

#include <algorithm>

#include "design/surfacewater/SurfaceWaterSizing.h"
#include "runtime/Rounding.h"

namespace surfacewater {
namespace {

constexpr double kCheckMargin = 0.2;  // deg F between the inlet and the water after a check

// Compares exactly, so storing an equal value counts as no change. Callers write `Take(...) ||
// changed` in that order: with `changed` first, short-circuiting would skip the store.
template <typename Value>
bool Take(Value& stored, Value derived) {
    if (stored == derived) return false;
    stored = derived;
    return true;
}

}  // namespace

double SixteenBit(double value) {
    // Clamping comes before rounding, so the result fits an int16_t: 99999 gives 32767, and 2.5
    // gives 2.
    return value != value ? value : runtime::RoundHalfEven(std::clamp(value, -32768.0, 32767.0));
}

double WhileTyping(const FieldRule& rule, double typed) {
    FieldRule typing = rule;
    // Works on a copy, since the rule is a constant shared by every user of it.
    typing.zero.reset();
    return typing.Applied(typed);
}

bool OnLeaving(const FieldRule& rule, double& stored) {
    // The test is on what the rule makes of the number, not on the raw number. A rule without a
    // zero value leaves a 0 standing.
    if (rule.Meaningful(stored) != 0 || !rule.zero) return false;
    stored = *rule.zero;
    return true;
}

// The entries point into `d` and `zoneCount`, so both must outlive the list and stay where they
// are. A number the file layouts read through RuledReading needs an entry here, or the reading
// stops with error 380.
std::vector<RuledField> RuledFields(SurfaceWaterDesign& d, int16_t& zoneCount) {
    SizingResults& r = d.results;
    std::vector<RuledField> fields;
    const auto add = [&fields](auto& value, const FieldRule& rule) {
        // Keeps the rule's address, so `rule` must be a lasting constant; a temporary would leave
        // a dangling pointer.
        fields.push_back({&value, &rule});
    };
    const auto result = [&fields](auto& value) { fields.push_back({&value, &kResultRule, true}); };
    for (int i = 0; i <= 1; ++i) {
        add(d.inletTemp[i], kInletTempRules[i]);
        result(r.unitOutletTemp[i]);
        add(d.inletLoadAirTemp[i], kLoadAirTempRules[i]);
        add(d.inletLoadWaterTemp[i], kLoadWaterTempRules[i]);
        add(d.minflowRate[i], kMinFlowRule);
        add(d.extremeDay[i], kExtremeDayRules[i]);
        add(d.correctedGroundTemp[i], kDerivedRule);
        add(d.waterLoopTemp[i], kWaterLoopTempRules[i]);
        add(d.loopHeadLossPer100[i], kHeadLossRule);
        add(d.headerLines[i], kHeaderLinesRules[i]);
        add(d.headerPipeSize[i], kHeaderPipeSizeRule);
        add(d.headerWaterCoefficient[i], kDerivedRule);
        add(d.headerSoilCoefficient[i], kDerivedRule);
        add(d.parallelLoops[i], kParallelLoopsRule);
    }
    add(d.extraKW[0], design_rules::kDerivedPower);  // the pump's input power
    add(d.extraKW[1], design_rules::kExtraPower);
    add(d.extraKW[2], design_rules::kExtraPower);
    for (int k = 0; k <= 3; ++k) {
        add(d.waterHeaderTemp[k], kWaterHeaderTempRules[k]);
        add(d.headerHeadLossPer100[k], kHeadLossRule);
        add(d.headerLength[k], kLengthRule);
    }
    add(d.flowRate, kFlowRateRule);
    add(d.percentAntifreeze, design_rules::kPercentAntifreeze);
    add(d.fluidType, kFluidTypeRule);
    add(d.fluidDensity, kFluidDensityRule);
    add(d.specificHeat, kSpecificHeatRule);
    add(d.groundTemp, kGroundTempRule);
    add(d.headerDepth, kHeaderDepthRule);
    add(d.airTempSwing, kAirTempSwingRule);
    add(d.soilType, kSoilTypeRule);
    add(d.soilDiffusivity, kSoilDiffusivityRule);
    add(d.loopStyle, kLoopStyleRule);
    add(d.loopPipeSize, kLoopPipeSizeRule);
    add(d.loopPipeDiameter, kDerivedRule);
    add(d.extraEqvLength, kLengthRule);
    add(d.surfaceArea, kSurfaceAreaRule);
    add(d.loopPipeDepth, kLoopPipeDepthRule);
    add(d.surfaceWaterType, kWaterBodyRule);
    add(d.pumpMotorEfficiency, design_rules::kMotorEfficiency);
    add(zoneCount, kZoneCountRule);
    for (auto* values : {&r.peakLoad, &r.unitPower, &r.pumpCOP, &r.systemCOP, &r.systemFlow,
                         &r.totalLength, &r.maxParallelLoops, &r.approachTemp, &r.loopHeadLoss,
                         &r.headerHeadLoss}) {
        for (double& value : *values) result(value);
    }
    result(r.annualGroundLoad);
    add(d.freezePoint, kFreezePointRule);
    return fields;
}

bool DeriveSoilValues(SurfaceWaterDesign& d) {
    bool changed = false;
    if (d.soilType >= 0 && d.soilType < static_cast<int16_t>(kSoilKinds.size())) {
        changed = Take(d.soilDiffusivity, kSoilKinds[d.soilType].diffusivity);
    }
    // Computed after the diffusivity is stored, so the temperatures follow the soil type just
    // applied. If this raises, the new diffusivity stays in the design.
    return Take(d.correctedGroundTemp, GroundTempAtHeaderDepth(d)) || changed;
}

bool DerivePipeValues(SurfaceWaterDesign& d) {
    bool changed = false;
    if (d.loopPipeSize >= 0 && d.loopPipeSize < static_cast<int16_t>(kCircuitPipes.size())) {
        changed = Take(d.loopPipeDiameter, kCircuitPipes[d.loopPipeSize].diameter);
    }
    for (int h = 0; h <= 1; ++h) {
        const int16_t size = d.headerPipeSize[h];
        // An index outside the list keeps that header's coefficients, and the other header is
        // still handled.
        if (size < 0 || size >= static_cast<int16_t>(kHeaderPipes.size())) continue;
        changed = Take(d.headerWaterCoefficient[h], kHeaderPipes[size].waterCoefficient) || changed;
        changed = Take(d.headerSoilCoefficient[h], kHeaderPipes[size].soilCoefficient) || changed;
    }
    return changed;
}

bool ClearExcludedHeaderRuns(SurfaceWaterDesign& d) {
    bool changed = false;
    // A fraction such as 0.5 counts as no branch line.
    if (d.headerLines[1] < 1) {
        for (int k : {2, 3}) {
            changed = Take(d.headerHeadLossPer100[k], 0.0) || changed;
            changed = Take(d.headerLength[k], 0.0) || changed;
        }
    }
    // With the default 50 ft primary run in water, a branch run in soil is cleared even when there
    // are branch lines.
    if (d.headerLength[0] > 0) changed = Take(d.headerLength[3], 0.0) || changed;
    return changed;
}

std::optional<double> CheckedWaterLoopTemp(const SurfaceWaterDesign& d, int season) {
    if (WaterTakesInlet(d, season)) return std::nullopt;
    // Summer water goes below the inlet, winter water above it: an inlet of 55 gives 54.8, one of
    // 36 gives 36.2.
    return d.inletTemp[season] + (season == 0 ? -kCheckMargin : kCheckMargin);
}

}  // namespace surfacewater
