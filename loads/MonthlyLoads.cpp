/*
 * Derives yearly figures and design-day block loads from a zone's twelve monthly totals and peaks,
 * and splits pasted tables into numbers. An update finds the largest peak, rates its month against
 * that peak running nonstop, and spreads the result over the four periods of a day. The equivalent
 * hours are taken from the caller, not recomputed.
 */
#include "loads/MonthlyLoads.h"

#include <algorithm>

#include "runtime/ClipboardText.h"
#include "runtime/Val.h"

namespace modLoads {

namespace {

constexpr int kCooling = 0;
constexpr int kHeating = 1;
constexpr double kHoursPerWeek = 168;
constexpr double kPeakPeriodHours = 4;
constexpr double kOtherPeriodsHours = 20;
// The whole-hour field holds -32768 to 32767; halves round to even.
constexpr double kLeastHours = -32768.5;
// An excluded limit: 32767.5 would round to 32768, one too many, while -32768.5 rounds to -32768
// and fits.
constexpr double kHoursLimit = 32767.5;

// Starts at 0, so negative peaks count as no peak.
double LargestPeak(const Zone& zone, int mode) {
    double peak = 0;
    for (int m = 0; m < kMonths; ++m) peak = std::max(peak, zone.peakLoads(m, mode));
    return peak;
}

}  // namespace

MonthlyTotals TotalsAndPeakMax(const Zone& zone) {
    MonthlyTotals totals;
    for (int c = kCooling; c <= kHeating; ++c) {
        const auto i = static_cast<std::size_t>(c);
        for (int m = 0; m < kMonths; ++m) totals.yearTotal[i] += zone.totalLoads(m, c);
        totals.peakMax[i] = LargestPeak(zone, c);
        if (totals.peakMax[i] > 0) {
            // kBtu over kBtu/h, month by month.
            for (int m = 0; m < kMonths; ++m) {
                // For example, 60000 kBtu in a year at a peak of 30000 Btu/h gives 60000 / 30 =
                // 2000 hours.
                totals.eqvHours[i] += zone.totalLoads(m, c) / (totals.peakMax[i] / 1000);
            }
        }
    }
    return totals;
}

PeakMonth PeakMonthOf(const Zone& zone, int mode) {
    const double peak = LargestPeak(zone, mode);
    PeakMonth result;
    bool found = false;
    for (int m = 0; m < kMonths; ++m) {
        // Exact comparison works because the peak is a copy of one of these values, or 0.
        if (zone.peakLoads(m, mode) != peak) continue;
        if (!found || zone.totalLoads(m, mode) >= zone.totalLoads(result.month, mode)) {
            result.month = m;
            found = true;
        }
    }
    if (peak > 0) {
        const double days = kDaysPerMonth[static_cast<std::size_t>(result.month)];
        // A January total of 7440 kBtu at 20000 Btu/h gives 7440 / (20 x 24 x 31) = 0.5.
        result.partLoadFactor = zone.totalLoads(result.month, mode) / (peak / 1000 * 24 * days);
    }
    return result;
}

double SpreadPeakOverDay(Zone& zone, int mode, double peak, double partLoadFactor) {
    const int peakPeriod = mode == kCooling ? 1 : 0;
    for (int period = 0; period < 4; ++period) zone.setGains(period, mode, 0.0);
    zone.setGains(peakPeriod, mode, peak);
    double factor = std::min(partLoadFactor, 1.0);
    const double floor = zone.days() * kPeakPeriodHours / kHoursPerWeek;
    if (factor <= floor) return floor;
    // With a peak of 100 and a factor of 0.5 the day holds 1200, the peak period takes 400, and
    // the other 20 hours carry 40 each. At a factor of 1 they carry the full peak.
    const double others = (peak * 24 * factor - peak * kPeakPeriodHours) / kOtherPeriodsHours;
    for (int period = 0; period < 4; ++period) {
        if (period != peakPeriod) zone.setGains(period, mode, others);
    }
    return factor;
}

std::array<double, 2> UpdateFromMonthlyLoads(Zone& zone, const std::array<double, 2>& eqvHours) {
    std::array<double, 2> factors{};
    for (int c = kCooling; c <= kHeating; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const double peak = LargestPeak(zone, c) / 1000;
        const PeakMonth peakMonth = PeakMonthOf(zone, c);
        factors[i] = SpreadPeakOverDay(zone, c, peak, peakMonth.partLoadFactor);
        // Tiny peaks against large totals give more hours than the field holds.
        const bool fits = eqvHours[i] >= kLeastHours && eqvHours[i] < kHoursLimit;
        zone.setHours(c, fits ? eqvHours[i] : 0.0);
    }
    return factors;
}

std::vector<std::string> ClipboardRows(std::string_view text) {
    return runtime::TextRows(text, kMonths);
}

std::array<double, 4> TableRowFields(std::string_view row) {
    std::array<double, 4> fields{};
    std::size_t start = 0;
    // A row ending in a TAB leaves start equal to the size, which substr still accepts.
    for (std::size_t k = 0; k < fields.size() && start <= row.size(); ++k) {
        const std::size_t tab = row.find('\t', start);
        const std::size_t end = tab == std::string_view::npos ? row.size() : tab;
        fields[k] = runtime::Val(row.substr(start, end - start));
        if (tab == std::string_view::npos) break;
        start = tab + 1;
    }
    return fields;
}

}  // namespace modLoads
