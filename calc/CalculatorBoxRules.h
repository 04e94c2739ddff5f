// The value boxes of the three calculator windows: each box's unit conversion, accepted range,
// reset value and leave value, with the display patterns they are shown in.
//
// Values are stored in English units; metric is only shown and typed. A number outside a
// box's range is replaced by the box's reset value and the box is rewritten; leaving a box
// whose value is 0 restores its leave value where it has one. Nothing here fails.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/UnitFactors.h"

namespace calculators {

// How a stored English value becomes the metric value shown: multiplied by the factor, or
// divided by it. Typed metric values take the inverse, with the same factor both ways.
struct MetricConversion {
    double factor = 1.0;
    bool divides = false;

    double ToMetric(double english) const { return divides ? english / factor : english * factor; }
    double ToEnglish(double metric) const { return divides ? metric * factor : metric / factor; }
};

struct DisplayFormats {
    std::string_view metric;
    std::string_view english;

    std::string_view For(bool metricShown) const { return metricShown ? metric : english; }
};

// Stored units. `low` itself is accepted unless `lowExcluded`; `high` always is.
struct AcceptedRange {
    double low = 0.0;
    double high = std::numeric_limits<double>::infinity();
    bool lowExcluded = false;

    bool Contains(double value) const {
        return (lowExcluded ? value > low : value >= low) && value <= high;
    }
};

struct ValueBox {
    MetricConversion conversion;
    AcceptedRange range;
    double resetValue = 0.0;
    DisplayFormats resetFormats;
    std::optional<double> leaveValue;  // nothing: leaving the box at 0 changes nothing
    DisplayFormats leaveFormats;
    DisplayFormats shownFormats;  // the window's unit display
};

// A number typed into a box: the value stored, and the text that replaces the box's text when
// the number was outside the accepted range.
struct EntryOutcome {
    double stored = 0.0;
    std::optional<std::string> rewrite;
};

// `typed` is in the unit shown: metric when `metric` is set.
EntryOutcome ApplyEntry(const ValueBox& box, double typed, bool metric);

// Leaving a box that holds `stored`: the leave value and its text, or nothing to do.
std::optional<EntryOutcome> ApplyLeave(const ValueBox& box, double stored, bool metric);

// A stored value as the box shows it.
std::string ShowValue(const ValueBox& box, double stored, bool metric);

// Conversion factors of the calculators' metric units.
inline constexpr double kFt2PerM2 = 10.7639104;                // diffusivity: ft2/day per m2/day
inline constexpr double kBtuHrFtFPerWmK = 0.5777892;           // conductivity
inline constexpr double kKJPerKgKPerBtuPerLbF = 4.186;         // specific heat
inline constexpr double kKgM3PerLbFt3 = 16.01846;              // density
inline constexpr double kKWPerHp = 0.74571;                    // power
inline constexpr double kMPerFt = runtime::kMetresPerFoot;     // pump head
inline constexpr double kLPerGal = runtime::kLitresPerGallon;  // flow
inline constexpr double kKWPerKBtuHr = runtime::kKilowattsPerKBtuPerHour;  // loads (kW, kWh)

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Diffusivity calculator, boxes `txtDiffCalc(0..4)`: diffusivity (the result, ft2/day),
// conductivity, dry specific heat, dry density, moisture (percent).
inline constexpr std::array<ValueBox, 5> kDiffusivityBoxes{{
    {{kFt2PerM2, true}, {0, 1000}, 0.75, {"###0.000", "###0.00"}, {}, {}, {"###0.000", "###0.00"}},
    {{kBtuHrFtFPerWmK, true},
     {0, 1000},
     1.3,
     {"###0.00", "###0.00"},
     {},
     {},
     {"###0.00", "###0.00"}},
    {{kKJPerKgKPerBtuPerLbF},
     {0, 10000},
     0.2,
     {"###0.000", "###0.00"},
     0.2,
     {"###0.000", "###0.00"},
     {"###0.000", "###0.000"}},
    {{kKgM3PerLbFt3},
     {0, 10000},
     165,
     {"###0.0", "###0.0"},
     100,
     {"###0.0", "###0.0"},
     {"###0.0", "###0.0"}},
    {{}, {0, 100}, 0, {"###0.0", "###0.0"}, 0, {"###0", "###0"}, {"###0.0", "###0.0"}},
}};

// Pump power calculator, boxes `txtPumpPowerCalc(0..3)`: power (the result, hp), head (ft),
// flow (gpm), efficiency (percent). Every range excludes 0.
inline constexpr std::array<ValueBox, 4> kPumpPowerBoxes{{
    {{kKWPerHp}, {0, 10000, true}, 0, {"###0.0", "###0.0"}, {}, {}, {"###0.0", "###0.0"}},
    {{kMPerFt},
     {0, 10000, true},
     50,
     {"###0.0", "###0.0"},
     50,
     {"###0.0", "###0.0"},
     {"###0.0", "###0.0"}},
    {{kLPerGal},
     {0, 10000, true},
     0.2,
     {"###0.0", "###0.0"},
     100,
     {"###0.0", "###0.0"},
     {"###0.0", "###0.0"}},
    {{}, {0, 100, true}, 80, {"###0.0", "###0.0"}, 80, {"###0.0", "###0.0"}, {"###0.0", "###0.0"}},
}};

// Equivalent hours calculator, boxes `txtEqvHours`: the peak load (box 0, kBtu/h), a month's
// total (boxes 1 to 12, kBtu) and the full-load hours (box 13, no metric unit). Hours left at
// 0 are written "0", which their entry rule turns into "0.0".
inline constexpr ValueBox kPeakLoadBox{
    {kKWPerKBtuHr},       {0, kUnbounded, true}, 0, {"###0.0", "###0.0"}, 0,
    {"###0.0", "###0.0"}, {"###0.0", "###0.0"}};
inline constexpr ValueBox kMonthlyLoadBox{
    {kKWPerKBtuHr},       {0, kUnbounded},     0, {"###0.0", "###0.0"}, 0,
    {"###0.0", "###0.0"}, {"###0.0", "###0.0"}};
inline constexpr ValueBox kFullLoadHoursBox{
    {}, {0, kUnbounded, true}, 0, {"###0.0", "###0.0"}, 0, {"###0", "###0"}, {"###0", "###0"}};

}  // namespace calculators
