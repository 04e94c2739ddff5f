// The rules of the finance values, one per kind of box, shared by the window's box handlers
// and the readers of the finance project and defaults files: a value read from a file meets
// the rule of the box that shows it, replaced as the box would replace it.
//
// No box takes more than kLargestInput, so every input fits its box and every cost stays
// within a double. A physical quantity nearer 0 than its least value is the 0 its box shows: a
// power of 0.004 kW shows as 0.0, and it would count a system's maintenance as though the
// system were there; an efficiency of 1e-308 would divide an energy out of all scale. The least
// value is what the quantity's boxes show (ShownTo: the decimal places of the English box and
// of the metric one). Money and rates have no least value: a tiny one costs a tiny amount and
// divides nothing. The amounts the
// engine writes (and those the files merely keep) lie within kLargestResult either way; a
// calculation that would leave one beyond it raises overflow instead.
#pragma once

#include "finance/FinanceModel.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"
#include "runtime/UnitFactors.h"

namespace finance::rules {

using runtime::FieldRule;
namespace least = runtime::least;

inline constexpr double kLargestInput = 1e9;
inline constexpr double kLargestResult = 1e15;

// 0 or more: prices, rates, costs and credits.
inline constexpr FieldRule kNotNegative{0, kLargestInput, 0};
// 0 or more of a physical quantity.
inline constexpr FieldRule kQuantity = FieldRule{0, kLargestInput, 0}.Least(least::kAmount);
// Capacities, kBtu/h (metric kW).
inline constexpr FieldRule kCapacity = kQuantity.ShownTo(1, 1, runtime::kKilowattsPerKBtuPerHour);
inline constexpr FieldRule kPower = kQuantity.ShownTo(1);  // additional powers, kW
// Installation areas, ft2 (metric m2 of 10.76 ft2).
inline constexpr FieldRule kArea = kQuantity.ShownTo(1, 1, 1 / 10.76);
// Water usage, gpm per ton to two places (metric L/s per kW to four: 0.063082 L/s per gpm, 12 x
// 0.2931 kW per ton).
inline constexpr FieldRule kWaterUsage =
    kQuantity.ShownTo(2, 4, 0.063082 / (12 * runtime::kKilowattsPerKBtuPerHour));
// The emissions rate, lb/kWh (metric kg/kWh).
inline constexpr FieldRule kEmissionsRate = kQuantity.ShownTo(1, 1, 1 / 2.2046225);
// The mechanical room's floor space, whole ft2 (metric whole m2).
inline constexpr FieldRule kFloorSpace = kQuantity.ShownTo(0, 0, 1 / 10.76);
// A COP or a fraction; 0 counts no energy. The geothermal boxes show a COP or an EER; the
// alternates' boxes besides a percent (kW per ton shows a small COP as a large number); the
// hybrid's boxes a percent.
inline constexpr FieldRule kEfficiency = kQuantity.ShownTo({{1}, {1, runtime::kEerPerCop}});
inline constexpr FieldRule kAlternateEfficiency =
    kQuantity.ShownTo({{1}, {1, runtime::kEerPerCop}, {1, 100}});
inline constexpr FieldRule kHybridEfficiency = kQuantity;
inline constexpr FieldRule kHours{0, 8928, 0, {}, true};  // full-load hours a year
// kW, shown in hp in English units.
inline constexpr FieldRule kPumpPower =
    FieldRule{0, 10000, 0}.Least(least::kAmount).ShownTo({{1, 1 / 0.74571}, {1}});
inline constexpr FieldRule kMotorEfficiency =
    FieldRule{0, 100, 0}.Least(least::kPercent).ShownTo(1);     // %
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
