// Design-day block loads of one mode derived from a peak and a part-load factor, the rule that
// the load-program import, the average block loads window and the monthly transfers share.
// The peak lasts the 4 hours of its block; the other 20 hours of the peak day share the rest of
// the day's load. A mode other than 0 or 1 raises run-time error 9.
#pragma once

#include <array>

namespace modLoads {

// Days per month, January first; February always 28.
inline constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30,
                                                     31, 31, 30, 31, 30, 31};

// The peak block of a mode: period 1 (noon - 4 p.m.) for cooling, period 0 for heating.
int PeakPeriod(int mode);

// Block loads of periods 0-3, kBtu/h, for a peak of `peak` kBtu/h and part-load factor `plf` on
// a zone used `days` days a week. The factor is limited to 1 and raised to at least
// days x 4 / 168; when it had to be raised the three other blocks are 0, otherwise each gets
// (peak x 24 x plf - peak x 4) / 20.
std::array<double, 4> BlockLoadsFromPeak(int mode, double peak, double plf, double days);

}  // namespace modLoads
