/*
 * Computes the calculators' results and splits pasted text into numbers. Each function works from
 * its arguments alone and keeps nothing between calls. The two functions on monthly loads share
 * the table of month lengths, which starts at index 0 for January while the loads start at index
 * 1.
 */
#include "calc/CalculatorFormulas.h"

#include <cstddef>

#include "runtime/CheckedMath.h"
#include "runtime/Val.h"

namespace calculators {

double MoistSoilDiffusivity(double conductivity, double drySpecificHeat, double dryDensity,
                            double moisturePercent) {
    const double dryShare = 100.0 - moisturePercent;
    // With 10 percent moisture, a dry specific heat of 0.2 and a dry density of 165, the mix has
    // 0.28 and 154.74; a conductivity of 1.3 then gives about 0.72 ft2/day.
    const double mixedSpecificHeat =
        (drySpecificHeat * dryShare + kWaterSpecificHeat * moisturePercent) / 100.0;
    const double mixedDensity = (dryDensity * dryShare + kWaterDensity * moisturePercent) / 100.0;
    if (mixedDensity == 0.0 || mixedSpecificHeat == 0.0) return 0.0;
    return runtime::CheckFinite(24.0 * conductivity / (mixedDensity * mixedSpecificHeat));
}

EquivalentHours ComputeEquivalentHours(std::span<const double, 13> monthlyLoads, double fullLoad) {
    EquivalentHours result;
    if (fullLoad <= 0.0) return result;
    result.calculated = true;
    result.peakMonth = 1;
    for (int month = 1; month <= 12; ++month) {
        result.eqvHours += monthlyLoads[month] / fullLoad;
        // Strictly greater, so the earliest of equal totals stays the peak month.
        if (monthlyLoads[month] > monthlyLoads[result.peakMonth]) result.peakMonth = month;
    }
    const double peakMonthHours = kDaysInMonth[result.peakMonth - 1] * fullLoad * 24.0;
    // A peak month of 31 days with 37200 kBtu at a peak load of 100 gives 37200 / 74400 = 0.5.
    result.partLoadFactor = monthlyLoads[result.peakMonth] / peakMonthHours;
    return result;
}

LeastPeakLoad LeastPeakLoadOf(std::span<const double, 13> monthlyLoads) {
    LeastPeakLoad least;
    for (int month = 1; month <= 12; ++month) {
        const double load = monthlyLoads[month] / (kDaysInMonth[month - 1] * 24.0);
        // The month's length counts: 67200 kBtu needs 100 kBtu/h in February but only 90.3 in
        // January. When no total is above 0, month 1 and load 0 remain.
        if (load > least.load) least = {month, load};
    }
    return least;
}

double PumpPowerHp(double head, double flow, double efficiencyPercent) {
    return runtime::Divide(head * flow, 3960.0 * efficiencyPercent / 100.0);
}


std::vector<double> PastedColumnValues(std::string_view clipboardText) {
    std::vector<double> values;
    if (clipboardText.find_first_of("\r\n") == std::string_view::npos) return values;
    size_t start = 0;
    // An empty line between two others counts as a value of 0, but a line break at the very end
    // adds none, because start has then reached the text's size.
    while (start < clipboardText.size() && values.size() < 12) {
        size_t end = clipboardText.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = clipboardText.size();
        values.push_back(runtime::Val(clipboardText.substr(start, end - start)));
        // CR LF is one line break.
        if (end + 1 < clipboardText.size() && clipboardText[end] == '\r' &&
            clipboardText[end + 1] == '\n') {
            ++end;
        }
        start = end + 1;
    }
    return values;
}

std::string_view FirstLine(std::string_view clipboardText) {
    return clipboardText.substr(0, clipboardText.find_first_of("\r\n"));
}

}  // namespace calculators
