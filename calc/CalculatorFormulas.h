// The computations of the three calculator windows: the diffusivity of a moist soil, the annual
// equivalent full-load hours with the part-load factor of the peak month, and the power of a
// circulation pump; and the two ways their boxes read text.
//
// English units throughout (Btu, lb, ft, F, gpm, hp, kBtu). A zero mixed density or specific
// heat gives a diffusivity of 0 and a peak load of 0 or less computes no hours, as the windows
// expect; a pump efficiency of 0 raises the division-by-zero error (11).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace calculators {

// Specific heat Btu/(lb F) and density lb/ft3 that one percent of water adds to the mix.
inline constexpr double kWaterSpecificHeat = 1.0;
inline constexpr double kWaterDensity = 62.4;

// Thermal diffusivity in ft2/day of a soil whose dry specific heat (Btu/(lb F)) and dry density
// (lb/ft3) are mixed with `moisturePercent` of water by weight; the conductivity is in
// Btu/(h ft F) and 24 turns hours into days.
double MoistSoilDiffusivity(double conductivity, double drySpecificHeat, double dryDensity,
                            double moisturePercent);

// February always counts 28 days.
inline constexpr std::array<int, 12> kDaysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct EquivalentHours {
    bool calculated = false;  // false: the peak load was 0 or less and nothing else was computed
    double eqvHours = 0;      // h
    int peakMonth = 0;        // 1 (January) to 12; the earliest of equal largest totals
    double partLoadFactor = 0;
};

// Monthly totals in kBtu, element 1 January to 12 December (element 0 unused), and the peak
// hourly load in kBtu/h. The part-load factor is the peak month's total over its days x the
// peak load x 24.
EquivalentHours ComputeEquivalentHours(std::span<const double, 13> monthlyLoads, double fullLoad);

// The least peak hourly load (kBtu/h) the monthly totals (kBtu, element 1 January) allow, and
// the month that asks for it: a load never exceeds its peak, so a month holds at most its hours
// at the peak, and a year at most 8760 full-load hours. The earliest of equal months.
struct LeastPeakLoad {
    int month = 1;
    double load = 0;
};
LeastPeakLoad LeastPeakLoadOf(std::span<const double, 13> monthlyLoads);

// Pump power in hp from the head (ft of water), the flow (gpm) and the efficiency (percent);
// 3960 is gpm times feet of water per horsepower.
double PumpPowerHp(double head, double flow, double efficiencyPercent);

// The values of a column pasted from the clipboard, at most 12, read leniently (a line without
// a leading number is 0). Lines may end in CR LF, LF or CR, and a last line without a line
// break counts. A text without any line break is no column: the result is empty.
std::vector<double> PastedColumnValues(std::string_view clipboardText);

// The clipboard text up to its first line break: what a single-line box shows after a paste.
std::string_view FirstLine(std::string_view clipboardText);

}  // namespace calculators
