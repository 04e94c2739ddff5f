// The rules of the finance values, one per kind of box, shared by the window's box handlers
// and the readers of the finance project and defaults files: a value read from a file meets
// the rule of the box that shows it, replaced as the box would replace it.
//
// No box takes more than kLargestInput, so every input fits its box and every cost stays
// within a double. A physical quantity nearer 0 than its least value is the 0 its box shows: a
// power of 1e-308 is no power, and it would count a system's maintenance as though the system
// were there; an efficiency of 1e-308 would divide an energy out of all scale. Money and rates
// have no least value: a tiny one costs a tiny amount and divides nothing. The amounts the
// engine writes (and those the files merely keep) lie within kLargestResult either way; a
// calculation that would leave one beyond it raises overflow instead.
#pragma once

#include "finance/FinanceModel.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"

namespace finance::rules {

using runtime::FieldRule;
namespace least = runtime::least;

inline constexpr double kLargestInput = 1e9;
inline constexpr double kLargestResult = 1e15;

// 0 or more: prices, rates, costs and credits.
inline constexpr FieldRule kNotNegative{0, kLargestInput, 0};
// 0 or more of a physical quantity: capacities (kBtu/h), powers (kW), areas (ft2), water usage
// and the emissions rate (lb/kWh).
inline constexpr FieldRule kQuantity = FieldRule{0, kLargestInput, 0}.Least(least::kAmount);
// A COP or a fraction; 0 counts no energy.
inline constexpr FieldRule kEfficiency = FieldRule{0, kLargestInput, 0}.Least(least::kAmount);
inline constexpr FieldRule kHours{0, 8928, 0, {}, true};  // full-load hours a year
inline constexpr FieldRule kPumpPower = FieldRule{0, 10000, 0}.Least(least::kAmount);  // kW
inline constexpr FieldRule kMotorEfficiency = FieldRule{0, 100, 0}.Least(least::kPercent);  // %
inline constexpr FieldRule kPercent{0, 100, 0};                 // the percentage credit
inline constexpr FieldRule kYears{1, 999, 1, {}, true};         // the analysis period
inline constexpr FieldRule kWholeYears{0, 32767, 0, {}, true};  // CO2 delay, schedule
inline constexpr FieldRule kResult{-kLargestResult, kLargestResult, 0};
// Derived from the pump's power and motor efficiency: at most 10000 kW / 0.01 %.
inline constexpr FieldRule kPumpInputPower =
    FieldRule{0, kLargestResult, 0}.Least(least::kAmount);

// A count of a model's table read from a file: 1 to the table's size. A file whose count
// breaks it is refused rather than mended, naming the count: the rows after it follow it.
constexpr FieldRule CountRule(int capacity, const char* name = nullptr) {
    return FieldRule{1, static_cast<double>(capacity), 1, {}, true}.Named(name);
}

// The entry shown of `count` entries, as a selector holds it: the first outside them.
constexpr FieldRule IndexRule(int count) {
    return {0, static_cast<double>(count - 1), 0, {}, true};
}

}  // namespace finance::rules
