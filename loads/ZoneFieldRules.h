// The rules of the boxes that show a zone, its pump and the loads windows' design conditions,
// in the records' English units. The boxes' handlers and the zone file reader both take them
// from here, so that a zone file can never hand a design a value the loads window refuses.
//
// Open-ended amounts (loads, capacities, powers, flows) stop at kLargestAmount: far above any
// building and far below an overflow of the sums and yearly products the designs make of them.
#pragma once

#include "loads/ZonePanel.h"
#include "runtime/FieldRule.h"
#include "runtime/LeastValues.h"

namespace modLoads::ZoneFieldRules {

using runtime::FieldRule;
namespace least = runtime::least;

inline constexpr double kLargestAmount = 1e9;
inline constexpr double kLargestSixteenBit = 32767;

// Zone: design-day loads (kBtu/h), days a week, hours at peak of a day.
inline constexpr FieldRule kGains = FieldRule{0, kLargestAmount, 0}.Least(least::kAmount);
inline constexpr FieldRule kDays = FieldRule{0, 7, 7}.Least(least::kTime);
inline constexpr FieldRule kHoursAtPeak = FieldRule{0, 24, 4}.Least(least::kTime);
// Monthly totals (kBtu) and peaks (Btu/h) of the monthly grid.
inline constexpr FieldRule kMonthlyLoad = FieldRule{0, kLargestAmount, 0}.Least(least::kAmount);

// Full-load hours a year: the average block window takes any whole number the zone can hold,
// the zone manager no more than the year's 8760 hours (or, in the residential view, a running
// time of 0 to 100 %, rounded for the test).
inline constexpr FieldRule kAverageBlockHours{0, kLargestSixteenBit, 0, {}, true};
inline constexpr FieldRule kZoneManagerHours{0, 8760, 0, {}, true};
inline constexpr FieldRule kRunningTimePercent{0, 100, 0, {}, true};
inline constexpr double kHoursPerPercent = 87.6;

inline const FieldRule& HoursRule(LoadsForm form) {
    return form == LoadsForm::frmZoneManage ? kZoneManagerHours : kAverageBlockHours;
}

// Pump ratings: capacity (kBtu/h), power (kW), COP, source flow (gpm).
inline constexpr FieldRule kPumpAmount = FieldRule{0, kLargestAmount, 0}.Least(least::kAmount);
// The part-load factor box keeps a factor above 1 as 1 and any other outside 0..1 as 0.
inline constexpr FieldRule kPartLoadFactor = FieldRule{0, 1, 0}.Least(least::kShare);
inline double AppliedPartLoadFactor(double value) {
    return value > 1 ? 1 : kPartLoadFactor.Applied(value);
}
// A catalogue pump's part-load factor is its rating's, the zone's peak over the pump's capacity:
// above 1 for a pump short of the peak, and kept so within what the pump's amounts hold. A
// custom pump's was typed (`typed`) and meets its box's rule.
inline constexpr FieldRule kRatedPartLoadFactor =
    FieldRule{0, kLargestAmount, 0}.Least(least::kShare);
inline double KeptPartLoadFactor(double value, bool typed) {
    return typed ? AppliedPartLoadFactor(value) : kRatedPartLoadFactor.Applied(value);
}
// Load side: entering temperature (deg F) and flow (CFM or gpm).
inline constexpr FieldRule kLoadTemperature = FieldRule{0, 212, 67}.Least(least::kTemperature);
inline constexpr FieldRule kLoadFlow = FieldRule{0, 1000000, 0}.Least(least::kFlowRate);
// Whole numbers: units, catalogue nominal flow, type (0 water-to-air, 1 water-to-water) and the
// custom-pump check box.
inline constexpr FieldRule kUnits{1, kLargestSixteenBit, 1, {}, true};
inline constexpr FieldRule kNominalFlow{0, kLargestSixteenBit, 0, {}, true};
inline constexpr FieldRule kPumpType{0, 1, 0, {}, true};
inline constexpr FieldRule kCustomPump{0, 1, 0, {}, true};

// Design conditions: entering water temperature per mode (deg F) and loop flow (gpm per ton);
// a box left at 0 takes freezing or 3.0.
inline constexpr FieldRule kInletTemp[2] = {FieldRule{0, 212, 85, 32}.Least(least::kTemperature),
                                            FieldRule{0, 212, 55, 32}.Least(least::kTemperature)};
inline constexpr FieldRule kFlowRate = FieldRule{0, 212, 3.0, 3.0}.Least(least::kFlowRate);
// Rating conditions of the catalogue pumps: load air and water temperature per mode (deg F); a
// box left at 0 takes its default.
inline constexpr FieldRule kLoadAirTemp[2] = {
    FieldRule{0, 212, 67, 67}.Least(least::kTemperature),
    FieldRule{0, 212, 70, 70}.Least(least::kTemperature)};
inline constexpr FieldRule kLoadWaterTemp[2] = {
    FieldRule{0, 212, 55, 55}.Least(least::kTemperature),
    FieldRule{0, 212, 100, 100}.Least(least::kTemperature)};

// A box's rule while the user types: the range alone, since a 0 may be the start of an entry;
// leaving the box applies the whole rule.
inline FieldRule WhileTyping(FieldRule rule) {
    rule.zero.reset();
    return rule;
}

// The number of zones a zone file holds: a whole number the zone list can count.
inline constexpr FieldRule kZoneCount =
    FieldRule{0, kLargestSixteenBit, 0, {}, true}.Named("number of zones");

}  // namespace modLoads::ZoneFieldRules
