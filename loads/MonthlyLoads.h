// The monthly loads of a zone as the average block loads window works with them: year totals,
// the largest monthly peak and the equivalent full-load hours, the part-load factor of the peak
// month, the design-day block loads derived from them, and the clipboard tables the monthly
// grid pastes. Totals are kBtu, peaks Btu/h, block loads kBtu/h; mode 0 cooling, 1 heating.
//
// Engine code. Nothing here fails on the zone's values: a largest peak of 0 gives 0 hours and a
// part-load factor of 0. A clipboard number beyond the double range raises overflow (6).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "zones/Zone.h"

namespace modLoads {

inline constexpr int kMonths = 12;
// February always has 28 days.
inline constexpr std::array<int, kMonths> kDaysPerMonth = {31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

struct MonthlyTotals {
    std::array<double, 2> yearTotal{};  // sum of the 12 monthly totals, kBtu
    std::array<double, 2> peakMax{};    // largest monthly peak, Btu/h; 0 when none is positive
    std::array<double, 2> eqvHours{};   // year total over the largest peak, hours
};

// Year totals, largest peaks and equivalent full-load hours of the zone's twelve months.
MonthlyTotals TotalsAndPeakMax(const Zone& zone);

// The month whose load sets a mode's part-load factor: among the months at the largest peak the
// one with the largest total, the later one on equal totals. Its factor is the month's total
// over the energy of the peak running all day, every day of the month; 0 without a peak.
struct PeakMonth {
    int month = 0;
    double partLoadFactor = 0;
};
PeakMonth PeakMonthOf(const Zone& zone, int mode);

// The design-day block loads of a mode that carry a daily peak `peak` (kBtu/h) at a part-load
// factor: the peak period (noon to 4 p.m. for cooling, 8 a.m. to noon for heating) carries the
// peak for 4 hours, the other 20 hours share the rest of the day's energy. The factor is limited
// to 1 and raised to the least the peak period alone gives (days x 4 / 168), in which case the
// other periods carry nothing. Returns the factor as used.
double SpreadPeakOverDay(Zone& zone, int mode, double peak, double partLoadFactor);

// Update of the monthly grid for one zone: for each mode the block loads from the largest
// monthly peak and the peak month's factor, and the hours from `eqvHours` (those of the last
// totals). Hours that do not fit the whole-hour field are stored as 0. Returns the factors used.
std::array<double, 2> UpdateFromMonthlyLoads(Zone& zone, const std::array<double, 2>& eqvHours);

// The rows of a clipboard table, one a month: each ended by CR LF, LF or CR, at most 12 rows;
// text after the last line break is dropped, text without one gives no rows.
std::vector<std::string> ClipboardRows(std::string_view text);

// The four numbers of a table row: cooling total, cooling peak, heating total, heating peak,
// each read leniently from the text between TAB characters; missing fields read 0 and
// whatever follows a fourth TAB is ignored.
std::array<double, 4> TableRowFields(std::string_view row);

}  // namespace modLoads
