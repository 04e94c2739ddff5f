// The rules of the boxes that the design windows show alike (fluid page, extra power page,
// antifreeze share), for the boxes' handlers and for each kind's file readers.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "design/DesignUnits.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"

namespace design_rules {

using runtime::FieldRule;

// Fluid page, alike in the borehole and horizontal windows. An inlet temperature left at 0
// becomes freezing. A box's ShownTo gives the decimal places it shows (and those of its metric
// display where that shows less): a value it shows as 0 is a 0.
inline constexpr FieldRule kInletTemp[2] = {
    FieldRule{0, 212, 85, 32}.Least(runtime::least::kTemperature).ShownTo(1),
    FieldRule{0, 212, 55, 32}.Least(runtime::least::kTemperature).ShownTo(1)};  // deg F
inline constexpr FieldRule kFlowRate =
    FieldRule{0, 212, 3, 3}.Least(runtime::least::kFlowRate).ShownTo(1);  // gpm per ton
inline constexpr FieldRule kSpecificHeat =
    FieldRule{0, 10000, 1, 1}.Least(runtime::least::kSpecificHeat);  // Btu/(lb F)
inline constexpr FieldRule kFluidDensity =
    FieldRule{0, 10000, 62.4, 62.4}.Least(runtime::least::kDensity);  // lb/ft3

// Pipe page, alike in the borehole and horizontal windows: a pipe diameter (in) that is 0 or
// outside its rule takes the pipe table's; a resistance (h ft F/Btu) outside its rule is computed.
inline constexpr FieldRule kPipeDiameter =
    FieldRule{0, 1000, 0}.Least(runtime::least::kLength).ShownTo(2);
inline constexpr FieldRule kResistance = FieldRule{0, 1000, 0}
                                             .Least(runtime::least::kResistance)
                                             .ShownTo(3, 3, design_units::kResistance);
// A diameter the pipe boxes keep.
inline bool UsablePipeDiameter(double inches) {
    return inches != 0 && kPipeDiameter.Holds(inches);
}

// A pump or fan power typed on the extra power page, kW; the pumps and the fan show in hp in
// English units.
inline constexpr FieldRule kExtraPower =
    FieldRule{0, 10000, 0}
        .Least(runtime::least::kAmount)
        .ShownTo({{1, 1 / design_units::kKilowattsPerHorsepower}, {1}});
// An input power the page derives from a power and its efficiency: at most the largest power
// over an efficiency of 1 %, kW.
inline constexpr FieldRule kDerivedPower =
    FieldRule{0, 10000 * 100, 0}.Least(runtime::least::kAmount).ShownTo(1);
// A motor efficiency, percent; a box left at 0 takes 100.
inline constexpr FieldRule kMotorEfficiency =
    FieldRule{0, 100, 100, 100}.Least(runtime::least::kPercent).ShownTo(0);
// The antifreeze share of an antifreeze, percent by weight.
inline constexpr FieldRule kPercentAntifreeze =
    FieldRule{0, 100, 20}.Least(runtime::least::kPercent);
// Keeps a share read from a file as its box keeps it: one outside the rule takes the reset
// share, or the whole share for water (fluid 0). True when it changed.
inline bool ApplyPercentAntifreeze(double& percent, int16_t fluidType) {
    const double meaningful = kPercentAntifreeze.Meaningful(percent);
    const double kept = kPercentAntifreeze.Holds(meaningful) ? meaningful
                        : fluidType == 0                     ? 100
                                                             : kPercentAntifreeze.reset;
    if (kept == percent) return false;
    percent = kept;
    return true;
}

// A value of one mode as the messages name it: "peak load (heating)".
inline std::string ModeName(const char* name, int mode) {
    return std::string(name) + (mode == 0 ? " (cooling)" : " (heating)");
}

// A result a sizing stores in a design, with the rule of the box that shows it, which names it.
template <typename Design>
struct DesignResult {
    double& (*field)(Design&);
    FieldRule rule;
};
// A result a sizing stores per mode, cooling then heating.
template <typename Results>
struct ModeResult {
    std::array<double, 2> Results::*values;
    FieldRule rule;
};

// Calls `visit(rule, value, name)` for each result of `single` in `design` and of `perMode` in
// `results`, the design's results.
template <typename Design, typename Results, typename Visit>
void ForEachResult(Design& design, Results& results,
                   std::span<const DesignResult<Design>> single,
                   std::span<const ModeResult<Results>> perMode, Visit visit) {
    for (const DesignResult<Design>& result : single) {
        visit(result.rule, result.field(design), std::string(result.rule.name));
    }
    for (const ModeResult<Results>& result : perMode) {
        for (int mode = 0; mode <= 1; ++mode) {
            visit(result.rule, (results.*result.values)[mode], ModeName(result.rule.name, mode));
        }
    }
}

// Keeps each value `visit` is given as its rule keeps it; true when one changed.
inline auto Applying(bool& replaced) {
    return [&replaced](const FieldRule& rule, double& value, const std::string&) {
        replaced |= runtime::ApplyFieldRule(rule, value);
    };
}

}  // namespace design_rules
