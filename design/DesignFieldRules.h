// The rules of the boxes that every design window shows alike (extra power page, antifreeze
// share), for the boxes' handlers and for each kind's file readers.
#pragma once

#include <string>

#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"

namespace design_rules {

using runtime::FieldRule;

// A pump or fan power typed on the extra power page, kW.
inline constexpr FieldRule kExtraPower = FieldRule{0, 10000, 0}.Least(runtime::least::kAmount);
// An input power the page derives from a power and its efficiency: at most the largest power
// over an efficiency of 1 %, kW.
inline constexpr FieldRule kDerivedPower =
    FieldRule{0, 10000 * 100, 0}.Least(runtime::least::kAmount);
// A motor efficiency, percent; a box left at 0 takes 100.
inline constexpr FieldRule kMotorEfficiency =
    FieldRule{0, 100, 100, 100}.Least(runtime::least::kPercent);
// The antifreeze share of an antifreeze, percent by weight.
inline constexpr FieldRule kPercentAntifreeze{0, 100, 20};

// A value of one mode as the messages name it: "peak load (heating)".
inline std::string ModeName(const char* name, int mode) {
    return std::string(name) + (mode == 0 ? " (cooling)" : " (heating)");
}

}  // namespace design_rules
