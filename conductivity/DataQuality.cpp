/*
 * Judges a line-source test on its power, temperature rise, flow and slope over ln(hours), and
 * leaves each verdict as a flag. CalculateDataQuality gathers the records of the interval, both
 * ends included, and compares their spreads with thresholds held in percent. The slopes come from
 * SubIntervalSlopes and feed two tests, so a failure to compute them decides both flags.
 */
#include "conductivity/DataQuality.h"

#include <cmath>
#include <vector>

#include "conductivity/modStatistics.h"
#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"

namespace conductivity {
namespace {

double Fraction(const QualityThresholds& thresholds, int row, int column) {
    return thresholds[row][column] / 100;
}

// |deviation| / mean, or 1 (100 %) when the mean is 0.
double RelativeTo(double mean, double deviation) {
    return mean == 0 ? 1.0 : std::abs(deviation) / mean;
}

// Only the two end records count: readings between them do not change the slope.
double SlopeBetween(const TestRecord& from, const TestRecord& to) {
    return runtime::Divide(to.TemperatureRise() - from.TemperatureRise(),
                           runtime::Log(to.elapsedHours) - runtime::Log(from.elapsedHours));
}

// An extraction test (heat taken out) cools the fluid as a heating test warms it: its
// temperatures, slopes and power are judged mirrored, by the sign of the heat.
double HeatSign(const LineSourceResult& result) { return result.averagePower < 0 ? -1.0 : 1.0; }

// Counts the records that lie below the running peak by more than the threshold, and fails once
// they exceed 1 % of the interval. At 5 % and a peak of 20, a rise under 19 counts; with e - s =
// 200 the third such record fails the test. The count never falls, so returning early cannot
// change the verdict.
bool TemperatureTest(const TestLog& log, int s, int e, const QualityThresholds& thresholds,
                     double sign) {
    int count = 0;
    double highest = sign * log.records[0].TemperatureRise();
    for (int i = s; i <= e; ++i) {
        const double rise = sign * log.records[i].TemperatureRise();
        if (highest - rise > highest * Fraction(thresholds, 1, 0)) ++count;
        if (rise > highest) highest = rise;
        if (count > (e - s) * 0.01) return false;
    }
    return true;
}

}  // namespace

// Slot 0 holds the slope of the whole interval; slots 1 to 5 all start at first and reach one
// fifth further each time, so the last equals slot 0.
std::array<double, 6> SubIntervalSlopes(const TestLog& log, int first, int last) {
    std::array<double, 6> slopes{};
    const int n = last - first;
    slopes[0] = SlopeBetween(log.records[first], log.records[last]);
    for (int k = 1; k <= 5; ++k) {
        // With first = 10 and last = 22 the ends are records 12, 15, 17, 20 and 22.
        const int j = runtime::CInt(first + k * n / 5.0);
        slopes[k] = SlopeBetween(log.records[first], log.records[j]);
    }
    return slopes;
}

bool SlopeStabilityTest(const std::array<double, 6>& slopes, const QualityThresholds& thresholds) {
    for (int k = 1; k <= 5; ++k) {
        // The deviation below is divided by this slope, so a flat interval fails here first.
        if (slopes[0] == 0) return false;
        if (std::abs((slopes[0] - slopes[k]) / slopes[0]) > Fraction(thresholds, 3, 0)) {
            return false;
        }
    }
    return true;
}

bool SlopeChangeTest(const std::array<double, 6>& slopes, const QualityThresholds& thresholds) {
    int drops = 0;
    for (int k = 1; k <= 4; ++k) {
        // The first comparison is with the slope of the whole interval, so four drops mean that
        // every slope up to the fourth is below the one before it.
        if (slopes[k] < slopes[k - 1]) ++drops;
    }
    const double mean = (slopes[1] + slopes[2] + slopes[3] + slopes[4]) / 4;
    // The threshold is compared with the slope itself (deg F per unit of ln(hours)).
    return !(drops == 4 || mean < 0 || Fraction(thresholds, 3, 1) > std::abs(mean));
}

void CalculateDataQuality(const TestLog& log, const LineSourceResult& result,
                          const QualityThresholds& thresholds, QualityFlags& flags) {
    const int s = result.interval.first;
    const int e = result.interval.last;
    const double sign = HeatSign(result);
    const double meanPower = sign * result.averagePower;

    std::vector<double> powers;
    std::vector<double> flows;
    flags[kPowerDeviationFlag] = true;
    flags[kPowerVariationFlag] = true;
    for (int i = s; i <= e; ++i) {
        powers.push_back(sign * log.records[i].Power());
        flows.push_back(log.records[i].flowRate);
        // A single record beyond the threshold clears the flag, whereas the deviation test below
        // weighs the spread of all records.
        if (RelativeTo(meanPower, meanPower - powers.back()) > Fraction(thresholds, 0, 1)) {
            flags[kPowerVariationFlag] = false;
        }
    }
    const double powerSpread = meanPower == 0 ? 1.0 : modStatistics::StdDev(powers) / meanPower;
    if (powerSpread > Fraction(thresholds, 0, 0)) flags[kPowerDeviationFlag] = false;

    flags[kTemperatureFlag] = TemperatureTest(log, s, e, thresholds, sign);

    const double flowSpread =
        result.averageFlow == 0 ? 1.0 : modStatistics::StdDev(flows) / result.averageFlow;
    flags[kFlowRateFlag] = !(flowSpread > Fraction(thresholds, 2, 0));

    try {
        std::array<double, 6> slopes = SubIntervalSlopes(log, s, e);
        // SlopeChangeTest fails a negative mean, so an extraction test needs this mirroring; in
        // SlopeStabilityTest the sign cancels out.
        for (double& slope : slopes) slope *= sign;
        flags[kSlopeStabilityFlag] = SlopeStabilityTest(slopes, thresholds);
        flags[kWaterFlowFlag] = SlopeChangeTest(slopes, thresholds);
    } catch (const runtime::RunTimeError&) {
        // Sub-intervals too short to give a slope cannot pass.
        flags[kSlopeStabilityFlag] = false;
        flags[kWaterFlowFlag] = false;
    }
}

}  // namespace conductivity
