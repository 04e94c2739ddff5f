// The rules of the finance values, one per kind of box, shared by the window's box handlers
// and the readers of the finance project and defaults files: a value read from a file meets
// the rule of the box that shows it, replaced as the box would replace it.
//
// No box takes more than kLargestInput, so every input fits its box and every cost stays
// within a double. An efficiency above 0 but below kSmallestEfficiency would divide an energy
// out of all scale: it is taken as 0, as a negative one is. The amounts the engine writes
// (and those the files merely keep) lie within kLargestResult either way; a calculation that
// would leave one beyond it raises overflow instead.
#pragma once

#include "finance/FinanceModel.h"
#include "runtime/FieldRule.h"

namespace finance::rules {

inline constexpr double kLargestInput = 1e9;
inline constexpr double kSmallestEfficiency = 1e-6;
inline constexpr double kLargestResult = 1e15;

// 0 or more: capacities, powers, areas, water usage, prices, rates, costs and credits.
inline constexpr runtime::FieldRule kNotNegative{0, kLargestInput, 0};
// A COP or a fraction; 0 counts no energy.
inline constexpr runtime::FieldRule kEfficiency{kSmallestEfficiency, kLargestInput, 0};
inline constexpr runtime::FieldRule kHours{0, 8928, 0, {}, true};  // full-load hours a year
inline constexpr runtime::FieldRule kPumpPower{0, 10000, 0};       // kW
inline constexpr runtime::FieldRule kMotorEfficiency{kSmallestEfficiency, 100, 0};  // %
inline constexpr runtime::FieldRule kPercent{0, 100, 0};                 // the percentage credit
inline constexpr runtime::FieldRule kYears{1, 999, 1, {}, true};         // the analysis period
inline constexpr runtime::FieldRule kWholeYears{0, 32767, 0, {}, true};  // CO2 delay, schedule
inline constexpr runtime::FieldRule kResult{-kLargestResult, kLargestResult, 0};
// Derived from the pump's power and motor efficiency: at most 10000 kW / 1e-8.
inline constexpr runtime::FieldRule kPumpInputPower{0, kLargestResult, 0};

// A count of a model's table read from a file: 1 to the table's size. A file whose count
// breaks it is refused rather than mended, naming the count: the rows after it follow it.
constexpr runtime::FieldRule CountRule(int capacity, const char* name = nullptr) {
    return runtime::FieldRule{1, static_cast<double>(capacity), 1, {}, true}.Named(name);
}

// The entry shown of `count` entries, as a selector holds it: the first outside them.
constexpr runtime::FieldRule IndexRule(int count) {
    return {0, static_cast<double>(count - 1), 0, {}, true};
}

}  // namespace finance::rules
