/*
 * Finds the records that bound a span of hours and reduces them to line-source results. The two
 * indices found first steer the rest: power and flow are averaged over the records between them,
 * both ends included, while slope and intercept come from the two end records alone. The power
 * mean is carried in Btu/h for the conductivity and divided back to watts for the result.
 */
#include "conductivity/LineSourceAnalysis.h"

#include <cmath>

#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace conductivity {

IntervalRecords FindIntervalRecords(const TestLog& log, const std::array<double, 2>& hours) {
    int first = -1;
    int last = -1;
    // One pass finds both bounds; -1 marks one not found yet. With records at 0, 1, 2 and 3 h and
    // hours {1, 2}, the strict comparison gives records 2 and 3.
    for (int i = 0; i <= log.recordCount; ++i) {
        const double t = log.records[i].elapsedHours;
        if (first < 0 && t > hours[0]) first = i;
        if (last < 0 && t > hours[1]) last = i;
    }
    if (first < 0 || last < 0) {
        const auto timeOf = [&log](int record) {
            return record >= 0 && record <= kLastRecordSlot ? log.records[record].elapsedHours : 0;
        };
        // Record 0 is left out because the import gives it an elapsed time of 0, which has no
        // logarithm.
        return {1, log.recordCount, true, {timeOf(1), timeOf(log.recordCount)}};
    }
    return {first, last, false, hours};
}

LineSourceResult AnalyseLineSource(const TestLog& log, const std::array<double, 2>& hours,
                                   double boreholeLength) {
    LineSourceResult result;
    result.interval = FindIntervalRecords(log, hours);
    const int s = result.interval.first;
    const int e = result.interval.last;
    // A single record or a reversed interval gives no slope.
    if (e <= s || s < 0 || e > kLastRecordSlot) runtime::Raise(runtime::kInvalidProcedureCall);

    double powerSum = 0;
    double flowSum = 0;
    for (int i = s; i <= e; ++i) {
        powerSum += log.records[i].Power() * kWattsToBtuPerHour;
        flowSum += log.records[i].flowRate;
    }
    const int count = e - s + 1;
    const double powerBtu = powerSum / count;
    result.averageFlow = log.pressureFormat ? runtime::CheckFinite(flowSum / count) : 0.0;

    const TestRecord& start = log.records[s];
    const TestRecord& end = log.records[e];
    const double lnSpan = runtime::Log(end.elapsedHours) - runtime::Log(start.elapsedHours);
    const double m = runtime::Divide(end.TemperatureRise() - start.TemperatureRise(), lnSpan);
    result.slope = m;
    // The 32s cancel, leaving 5/9 of the Fahrenheit slope: 9 becomes 5.
    result.slopeCelsius = runtime::Divide(
        (end.TemperatureRise() - 32) * 5 / 9 - (start.TemperatureRise() - 32) * 5 / 9, lnSpan);

    const double q = runtime::Divide(powerBtu, boreholeLength);  // Btu/(h ft)
    result.heatFlux = q / kWattsToBtuPerHour;
    result.givesConductivity = (q > 0 && m > 0) || (q < 0 && m < 0);
    // 1000 W on a 200 ft bore is q = 3414 / 200 = 17.07, so m = 2 gives 17.07 / 25.13 = 0.68.
    if (result.givesConductivity) result.conductivity = runtime::Divide(q, kFourPi * m);
    result.averagePower = powerBtu / kWattsToBtuPerHour;
    result.intercept = runtime::CheckFinite(
        ((end.TemperatureRise() + start.TemperatureRise()) -
         (std::log(end.elapsedHours) + std::log(start.elapsedHours)) * m) /
        2);
    return result;
}

}  // namespace conductivity
