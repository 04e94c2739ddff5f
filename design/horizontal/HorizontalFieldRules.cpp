#include "design/horizontal/HorizontalFieldRules.h"

#include <limits>
#include <span>
#include <string>

#include "design/DesignFieldRules.h"
#include "design/DesignPresets.h"
#include "design/borehole/BoreholeTables.h"
#include "design/horizontal/HorizontalSizing.h"
#include "design/horizontal/SlinkyCorrection.h"
#include "runtime/RunTimeError.h"

namespace horizontal::rules {

namespace {

using design_rules::kDerivedPower;
using design_rules::kExtraPower;
using design_rules::kMotorEfficiency;

// The freezing point the fluid page shows beside the fluid, deg F.
constexpr FieldRule kFreezePoint = FieldRule{-1000, 212, 32}.Least(least::kTemperature);
// The choices of the fluid, soil, pipe and configuration lists and options.
constexpr FieldRule kFluidType{0, design_antifreeze::kTypedFluid, 0, {}, true};
constexpr FieldRule kSoilType{0, design_soil::kTypedSoil, design_soil::kOtherSoilRow, {}, true};
constexpr FieldRule kPipeSize{0, 3, 1, {}, true};
constexpr FieldRule kPipeType{0, 5, 1, {}, true};
constexpr FieldRule kFlowType{0, 2, 0, {}, true};
constexpr FieldRule kConfiguration{0, kHorizontalSlinky, kOneColumn, {}, true};
constexpr FieldRule kPipeOffset{0, 1, 0, {}, true};  // the Offset box is ticked for 1 alone
// The load balance sliders and the cooling range up-down of the results page.
constexpr FieldRule kHybridPercent = FieldRule{0, 100, 0}.Least(least::kPercent);
constexpr FieldRule kCoolingRange = FieldRule{0, 50, 10}.Least(least::kTemperature);
// Results that also set the least values of 16-bit up-downs.
constexpr FieldRule kOutletTemp[2]{{-1000, 1000, 95}, {-1000, 1000, 34}};
constexpr FieldRule kLeastCapacity{-32768, 32767, 0};
// Values the window carries from file to file without showing or using them.
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr FieldRule kCarried{-kLargest, kLargest, 0};

template <typename Field>
using Ref = Field& (*)(HorizontalDesign&);

template <typename Field>
struct Rule {
    Ref<Field> field;
    FieldRule rule;
};

const Rule<double> kInputRules[] = {
    {[](HorizontalDesign& d) -> double& { return d.inletTemp[0]; }, kInletTemp[0]},
    {[](HorizontalDesign& d) -> double& { return d.inletTemp[1]; }, kInletTemp[1]},
    {[](HorizontalDesign& d) -> double& { return d.flowRate; }, kFlowRate},
    {[](HorizontalDesign& d) -> double& { return d.specificHeat; }, kSpecificHeat},
    {[](HorizontalDesign& d) -> double& { return d.fluidDensity; }, kFluidDensity},
    {[](HorizontalDesign& d) -> double& { return d.freezePoint; }, kFreezePoint},
    {[](HorizontalDesign& d) -> double& { return d.groundTemp; }, kGroundTemp},
    {[](HorizontalDesign& d) -> double& { return d.thermalConductivity; }, kConductivity},
    {[](HorizontalDesign& d) -> double& { return d.thermalDiffusivity; }, kDiffusivity},
    {[](HorizontalDesign& d) -> double& { return d.airTempSwing; }, kAirTempSwing},
    {[](HorizontalDesign& d) -> double& { return d.extremeDay[0]; }, kExtremeDay[0]},
    {[](HorizontalDesign& d) -> double& { return d.extremeDay[1]; }, kExtremeDay[1]},
    {[](HorizontalDesign& d) -> double& { return d.trenchLayout[0]; }, kTrenchLayout[0]},
    {[](HorizontalDesign& d) -> double& { return d.trenchLayout[1]; }, kTrenchLayout[1]},
    {[](HorizontalDesign& d) -> double& { return d.trenchLayout[2]; }, kTrenchLayout[2]},
    {[](HorizontalDesign& d) -> double& { return d.pipeSeparation[0]; }, kPipeSeparation},
    {[](HorizontalDesign& d) -> double& { return d.pipeSeparation[1]; }, kPipeSeparation},
    {[](HorizontalDesign& d) -> double& { return d.slinkyLoop[1]; }, kLoopDiameter},
    {[](HorizontalDesign& d) -> double& { return d.numberOfYears; }, kPredictionTime},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[0]; }, kDerivedPower},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[1]; }, kExtraPower},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[2]; }, kExtraPower},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[3]; }, kDerivedPower},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[4]; }, kExtraPower},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[5]; }, kDerivedPower},
    {[](HorizontalDesign& d) -> double& { return d.extraKW[6]; }, kExtraPower},
    {[](HorizontalDesign& d) -> double& { return d.pumpMotorEfficiency; }, kMotorEfficiency},
    {[](HorizontalDesign& d) -> double& { return d.towerMotorEfficiency[0]; }, kMotorEfficiency},
    {[](HorizontalDesign& d) -> double& { return d.towerMotorEfficiency[1]; }, kMotorEfficiency},
    // The load-balance sliders and the cooling range are inputs that the results page holds.
    {[](HorizontalDesign& d) -> double& { return d.results.hybridPercent[0]; }, kHybridPercent},
    {[](HorizontalDesign& d) -> double& { return d.results.hybridPercent[1]; }, kHybridPercent},
    {[](HorizontalDesign& d) -> double& { return d.results.coolingRange; }, kCoolingRange},
};

const Rule<int16_t> kChoiceRules[] = {
    {[](HorizontalDesign& d) -> int16_t& { return d.fluidType; }, kFluidType},
    {[](HorizontalDesign& d) -> int16_t& { return d.soilType; }, kSoilType},
    {[](HorizontalDesign& d) -> int16_t& { return d.pipeSizeIndex; }, kPipeSize},
    {[](HorizontalDesign& d) -> int16_t& { return d.pipeTypeIndex; }, kPipeType},
    {[](HorizontalDesign& d) -> int16_t& { return d.flowType; }, kFlowType},
    {[](HorizontalDesign& d) -> int16_t& { return d.configurationOption; }, kConfiguration},
    {[](HorizontalDesign& d) -> int16_t& { return d.trenchCount; }, kTrenchCount},
    {[](HorizontalDesign& d) -> int16_t& { return d.pipeOffset; }, kPipeOffset},
};

// The results a sizing stores, named for the message of a sizing that would pass them.
const design_rules::DesignResult<HorizontalDesign> kResultRules[] = {
    {[](HorizontalDesign& d) -> double& { return d.unitOutletTemp[0]; },
     kOutletTemp[0].Named("unit outlet temperature (cooling)")},
    {[](HorizontalDesign& d) -> double& { return d.unitOutletTemp[1]; },
     kOutletTemp[1].Named("unit outlet temperature (heating)")},
    {[](HorizontalDesign& d) -> double& { return d.results.annualGroundLoad; },
     kResult.Named("annual ground load")},
    {[](HorizontalDesign& d) -> double& { return d.results.condenserCapacity; },
     kResult.Named("condenser capacity")},
    {[](HorizontalDesign& d) -> double& { return d.results.minCondenserCapacity; },
     kLeastCapacity.Named("least condenser capacity")},
    {[](HorizontalDesign& d) -> double& { return d.results.coolingTowerFlowRate; },
     kResult.Named("cooling tower flow rate")},
    {[](HorizontalDesign& d) -> double& { return d.results.coolingTowerHours; },
     kResult.Named("cooling tower hours")},
    {[](HorizontalDesign& d) -> double& { return d.results.boilerCapacity; },
     kResult.Named("boiler capacity")},
};

// The results a sizing stores per mode, cooling then heating.
const design_rules::ModeResult<HorizontalResults> kPerModeResults[] = {
    {&HorizontalResults::peakLoad, kResult.Named("peak load")},
    {&HorizontalResults::peakDemand, kResult.Named("peak demand")},
    {&HorizontalResults::heatPumpCOP, kResult.Named("heat pump COP")},
    {&HorizontalResults::systemCOP, kResult.Named("system COP")},
    {&HorizontalResults::systemFlowRate, kResult.Named("system flow rate")},
    {&HorizontalResults::temperaturePenalty, kResult.Named("temperature penalty")},
    {&HorizontalResults::requiredLength, kResult.Named("required pipe length")},
    {&HorizontalResults::totalPipeLength, kResult.Named("total pipe length")},
    {&HorizontalResults::groundTempAtDepth, kResult.Named("ground temperature at depth")},
};

// Calls `visit(rule, value, name)` for every result a sizing stores in `d`.
template <typename Visit>
void ForEachResult(HorizontalDesign& d, Visit visit) {
    design_rules::ForEachResult<HorizontalDesign, HorizontalResults>(d, d.results, kResultRules,
                                                                     kPerModeResults, visit);
    if (!d.results.pulseResistance) return;
    for (double& value : *d.results.pulseResistance) {
        visit(kResult, value, std::string("pulse resistance"));
    }
}

template <typename Field>
bool ApplyAll(HorizontalDesign& design, std::span<const Rule<Field>> rules) {
    bool replaced = false;
    for (const Rule<Field>& rule : rules) {
        replaced |= runtime::ApplyFieldRule(rule.rule, rule.field(design));
    }
    return replaced;
}

template <size_t N>
bool ApplyToEach(std::array<double, N>& values, const FieldRule& rule) {
    bool replaced = false;
    for (double& value : values) replaced |= runtime::ApplyFieldRule(rule, value);
    return replaced;
}

bool ApplyResultRules(HorizontalDesign& d) {
    bool replaced = false;
    ForEachResult(d, design_rules::Applying(replaced));
    return replaced;
}

bool ApplyCarriedRules(HorizontalDesign& d) {
    bool replaced = false;
    for (auto* pair : {&d.inletLoadAirTemp, &d.inletLoadWaterTemp, &d.minflowRate,
                       &d.reservedPair1, &d.reservedPair2, &d.reservedResults1,
                       &d.reservedResults2}) {
        replaced |= ApplyToEach(*pair, kCarried);
    }
    return ApplyToEach(d.reservedValues, kCarried) || replaced;
}

template <typename Value>
bool Replace(Value& value, Value by) {
    if (value == by) return false;
    value = by;
    return true;
}

// The rules that join values: whole columns of pipes (held between one layer and the pipe
// up-down's stop, as the up-down holds them), the pitch the coil model takes, the pipe
// sizes the type and the coils come in, diameters of the table where a box would not keep them,
// and a resistance computed where the box would compute it or its pipe was replaced.
bool ApplyJointRules(HorizontalDesign& d) {
    // A coil is one pipe, whatever the count its file holds.
    const int16_t pipes = IsSlinky(d.configurationOption)
                              ? int16_t{1}
                              : WholeColumns(d.pipesPerTrench, d.configurationOption);
    bool replaced = Replace(d.pipesPerTrench, pipes);
    replaced |= Replace(d.slinkyLoop[0], UsableSlinkyPitch(d.slinkyLoop[0]));
    if (d.pipeTypeIndex == borehole::kRaupex && d.pipeSizeIndex > 1) {
        replaced |= Replace<int16_t>(d.pipeSizeIndex, 1);
    }
    if (IsSlinky(d.configurationOption) && d.pipeSizeIndex > 1) {
        replaced |= Replace<int16_t>(d.pipeSizeIndex, 0);
    }
    const std::array<double, 2>& table =
        borehole::PipeDimensions()[d.pipeTypeIndex][d.pipeSizeIndex];
    std::array<double, 2>& diameter = d.pipeDiameter;
    using design_rules::UsablePipeDiameter;
    bool pipeReplaced = false;
    if (!UsablePipeDiameter(diameter[0]) || !UsablePipeDiameter(diameter[1]) ||
        diameter[1] > diameter[0]) {
        pipeReplaced = Replace(diameter, table);
    }
    // A resistance nearer 0 than its least value is the 0 its box shows.
    replaced |= Replace(d.pipeResistance, kResistance.Meaningful(d.pipeResistance));
    if (pipeReplaced || !kResistance.Holds(d.pipeResistance)) {
        double resistance = HorizontalDesign{}.pipeResistance;
        try {
            resistance = OnePipeResistance(d);
        } catch (const runtime::RunTimeError&) {
            // a pipe no resistance can be computed for keeps the built-in one
        }
        pipeReplaced |= Replace(d.pipeResistance, resistance);
    }
    return replaced || pipeReplaced;
}

}  // namespace

std::vector<FieldOfRule> FieldsOfRules(HorizontalDesign& d) {
    static constexpr FieldRule kPipeCount{-32768, 32767, 0, {}, true};
    // The rules that depend on other inputs come first: they stand before a fixed rule of the
    // same field.
    std::vector<FieldOfRule> fields = {
        {&d.pipesPerTrench, &kPipeCount, true},
        {&d.slinkyLoop[0], &kCarried, true},
        {&d.pipeSizeIndex, &kPipeSize, true},
        {&d.pipeDiameter[0], &kPipeDiameter, true},
        {&d.pipeDiameter[1], &kPipeDiameter, true},
        {&d.percentAntifreeze, &design_rules::kPercentAntifreeze, true},
        {&d.pipeResistance, &kResistance},
    };
    for (const Rule<double>& rule : kInputRules) fields.push_back({&rule.field(d), &rule.rule});
    for (const Rule<int16_t>& rule : kChoiceRules) fields.push_back({&rule.field(d), &rule.rule});
    ForEachResult(d, [&fields](const FieldRule& rule, double& value, const std::string&) {
        fields.push_back({&value, &rule});
    });
    for (auto* pair : {&d.inletLoadAirTemp, &d.inletLoadWaterTemp, &d.minflowRate,
                       &d.reservedPair1, &d.reservedPair2, &d.reservedResults1,
                       &d.reservedResults2}) {
        for (double& value : *pair) fields.push_back({&value, &kCarried});
    }
    for (double& value : d.reservedValues) fields.push_back({&value, &kCarried});
    return fields;
}

bool ApplyFieldRules(HorizontalDesign& design) {
    bool replaced = ApplyAll<double>(design, kInputRules);
    replaced |= ApplyAll<int16_t>(design, kChoiceRules);
    replaced |= design_rules::ApplyPercentAntifreeze(design.percentAntifreeze, design.fluidType);
    replaced |= ApplyJointRules(design);
    replaced |= ApplyResultRules(design);
    replaced |= ApplyCarriedRules(design);
    return replaced;
}

void RaiseUnlessShowable(const HorizontalDesign& design,
                         const std::array<double, 2>& totalCapacity) {
    HorizontalDesign copy = design;
    ForEachResult(copy, runtime::CheckShowable);
    for (int mode = 0; mode <= 1; ++mode) {
        runtime::CheckShowable(kResult, totalCapacity[mode],
                               design_rules::ModeName("installed capacity", mode));
    }
}

}  // namespace horizontal::rules
