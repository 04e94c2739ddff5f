// The line-source evaluation of a thermal response test over an interval of elapsed hours:
// mean power and flow, the slope of the mean fluid temperature rise against ln(hours) between
// the interval's end records, and from them the ground's conductivity k = q / (4 pi m) and the
// heat flux per foot of bore.
//
// An interval that no record reaches falls back to records 1..recordCount. An interval that
// cannot be evaluated (fewer than two distinct records, equal end times, a zero bore length)
// raises the run-time error and returns nothing partial; so does one whose results would not
// be finite numbers (6). Heat put into the bore warms the fluid and heat taken out cools it: a
// mean fluid temperature that does not move the way the heat drives it, or no heat at all, is
// no error of the arithmetic but gives no conductivity, and the result says so.
#pragma once

#include <array>

#include "conductivity/TestLog.h"

namespace conductivity {

// W to Btu/h as this evaluation has always used it.
inline constexpr double kWattsToBtuPerHour = 3.414;
inline constexpr double kFourPi = 12.566368;

struct IntervalRecords {
    int first = 0;           // first record strictly past the start time
    int last = 0;            // first record strictly past the end time
    bool fullRange = false;  // no record past one of the times: records 1..recordCount
    // The elapsed hours the records stand for: the interval asked for, or on the full range the
    // times of its first and last record, so that results are never named after hours they
    // were not found on.
    std::array<double, 2> hours{};
};

IntervalRecords FindIntervalRecords(const TestLog& log, const std::array<double, 2>& hours);

struct LineSourceResult {
    IntervalRecords interval;
    double averagePower = 0;  // W
    double averageFlow = 0;   // gpm; 0 unless the log has the pressure columns
    double slope = 0;         // deg F per unit of ln(hours)
    double slopeCelsius = 0;  // deg C per unit of ln(hours)
    double conductivity = 0;  // Btu/(h ft F)
    double heatFlux = 0;      // W/ft
    double intercept = 0;     // deg F: rise = slope x ln(hours) + intercept through both ends
    // Only a heat and a slope of the same sign, neither 0, give a conductivity (above 0).
    // Without one the conductivity stays 0 and is no result to show.
    bool givesConductivity = false;
};

LineSourceResult AnalyseLineSource(const TestLog& log, const std::array<double, 2>& hours,
                                   double boreholeLength);

}  // namespace conductivity
