// The six data-quality tests of a line-source evaluation: power standard deviation, power
// variation, temperature drops, flow steadiness, slope stability over growing sub-intervals,
// and a water-flow test that looks for a steadily falling slope.
//
// Thresholds are percentages. A zero mean power or flow counts as a 100 % deviation. A test
// that cannot be evaluated on the interval (sub-intervals of no length, equal times) fails. A
// heat-extraction test (power below 0) is judged as the heating test it mirrors: by the size
// of its power, and its temperatures and slopes with their sign turned.
#pragma once

#include <array>

#include "conductivity/LineSourceAnalysis.h"
#include "conductivity/TestLog.h"

namespace conductivity {

inline constexpr int kQualityRows = 11;
using QualityThresholds = std::array<std::array<double, 2>, kQualityRows>;
using QualityFlags = std::array<bool, kQualityRows>;

enum QualityFlag {
    kPowerDeviationFlag = 0,
    kTemperatureFlag = 1,
    kFlowRateFlag = 2,
    kSlopeStabilityFlag = 3,
    kPowerVariationFlag = 4,
    kWaterFlowFlag = 5,
};

// Writes flags 0..5 of `flags`; the others keep their values.
void CalculateDataQuality(const TestLog& log, const LineSourceResult& result,
                          const QualityThresholds& thresholds, QualityFlags& flags);

// The whole-interval slope m(0) and the slopes m(1..5) from the first record to the ends of
// the first one to five fifths of the interval (deg F per unit of ln(hours)).
std::array<double, 6> SubIntervalSlopes(const TestLog& log, int first, int last);

bool SlopeStabilityTest(const std::array<double, 6>& slopes, const QualityThresholds& thresholds);
bool SlopeChangeTest(const std::array<double, 6>& slopes, const QualityThresholds& thresholds);

}  // namespace conductivity
