// The rules of the boxes that every design window shows alike (extra power page, antifreeze
// share), for the boxes' handlers and for each kind's file readers.
#pragma once

#include "runtime/FieldRule.h"

namespace design_rules {

using runtime::FieldRule;

// A pump or fan power typed on the extra power page, kW.
inline constexpr FieldRule kExtraPower{0, 10000, 0};
// An input power the page derives from a power and its efficiency: at most the largest power
// over an efficiency of 1 %, kW.
inline constexpr FieldRule kDerivedPower{0, 10000 * 100, 0};
// A motor efficiency, percent; a box left at 0 takes 100.
inline constexpr FieldRule kMotorEfficiency{0, 100, 100, 100};
// The antifreeze share of an antifreeze, percent by weight.
inline constexpr FieldRule kPercentAntifreeze{0, 100, 20};

}  // namespace design_rules
