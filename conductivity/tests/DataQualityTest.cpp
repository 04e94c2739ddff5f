/*
 * Checks the pass or fail flags that CalculateDataQuality derives from a ground test log, its
 * line-source analysis and a table of thresholds. Most cases build a synthetic 48-hour log that
 * passes, spoil one input and expect just the related flags to fall. Evaluate runs the analysis
 * first, because the quality step takes its result as input. The slope cases bypass the log and
 * pass slopes straight to the two slope tests.
 */
#include "conductivity/DataQuality.h"

#include <gtest/gtest.h>

#include <vector>

#include "conductivity/modStatistics.h"
#include "conductivity/tests/SyntheticTest.h"

namespace conductivity {
namespace {

using testing::SyntheticTest;

// Row 0 holds the power limits, deviation 1.5 % then variation 10 %; row 1 the 5 % temperature
// drop, row 2 the flow limit and row 3 the slope limits.
QualityThresholds NewProjectThresholds() {
    QualityThresholds thresholds{};
    thresholds[0] = {1.5, 10.0};
    thresholds[1] = {5.0, 0};
    thresholds[2] = {1.0, 0};
    thresholds[3] = {25.0, 20.0};
    return thresholds;
}

QualityFlags Evaluate(const TestLog& log, const QualityThresholds& thresholds) {
    const LineSourceResult result = AnalyseLineSource(log, {12.0, 40.0}, 300);
    QualityFlags flags{};
    // Every flag starts true, so a false one seen by a test was cleared by CalculateDataQuality.
    flags.fill(true);
    CalculateDataQuality(log, result, thresholds, flags);
    return flags;
}

TestLog SteadyFlowLog() {
    TestLog log = SyntheticTest{}.Log(48);
    log.pressureFormat = true;
    for (TestRecord& record : log.records) record.flowRate = 8;
    return log;
}

TEST(StdDev, IsTheSampleDeviation) {
    EXPECT_DOUBLE_EQ(modStatistics::StdDev(std::vector<double>{7.5}), 0);
    // The mean is 5 and the squared deviations sum to 32; dividing by n - 1 = 7 gives 2.13809,
    // where dividing by n = 8 would give 2. A single value has no n - 1 to divide by, and must
    // yield 0.
    EXPECT_NEAR(modStatistics::StdDev(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}), 2.13809, 1e-5);
}

TEST(DataQuality, ASteadyLineSourceTestPassesEveryTest) {
    const QualityFlags flags = Evaluate(SteadyFlowLog(), NewProjectThresholds());
    for (int flag = 0; flag <= kWaterFlowFlag; ++flag) EXPECT_TRUE(flags[flag]) << flag;
}

TEST(DataQuality, PowerTestsJudgeTheSpreadOfThePower) {
    TestLog log = SteadyFlowLog();
    // One reading 20 % high: beyond the 10 % variation and the 1.5 % deviation thresholds.
    log.records[20].powerReading1 = 288;
    QualityFlags flags = Evaluate(log, NewProjectThresholds());
    EXPECT_FALSE(flags[kPowerVariationFlag]);
    EXPECT_FALSE(flags[kPowerDeviationFlag]);
    QualityThresholds loose = NewProjectThresholds();
    // The log stays as it was, so the flags turn true through the wider limits alone.
    loose[0] = {50, 50};
    flags = Evaluate(log, loose);
    EXPECT_TRUE(flags[kPowerVariationFlag]);
    EXPECT_TRUE(flags[kPowerDeviationFlag]);
}

// Heat taken out at -6000 W from a ground that cools the fluid as the heating test warms it.
TEST(DataQuality, AnExtractionTestIsJudgedAsTheHeatingTestItMirrors) {
    SyntheticTest ground;
    ground.amps = -25;
    ground.intercept = -12;
    TestLog log = ground.Log(48);
    log.pressureFormat = true;
    for (TestRecord& record : log.records) record.flowRate = 8;
    QualityFlags flags = Evaluate(log, NewProjectThresholds());
    for (int flag = 0; flag <= kWaterFlowFlag; ++flag) EXPECT_TRUE(flags[flag]) << flag;
    // One reading 20 % larger in size fails both power tests, as it does in heating.
    log.records[20].powerReading1 = 288;
    flags = Evaluate(log, NewProjectThresholds());
    EXPECT_FALSE(flags[kPowerVariationFlag]);
    EXPECT_FALSE(flags[kPowerDeviationFlag]);
    EXPECT_TRUE(flags[kTemperatureFlag]);
}

TEST(DataQuality, ALogWithoutFlowFailsTheFlowTestUnlessItsThresholdIsAHundred) {
    const TestLog log = SyntheticTest{}.Log(48);
    EXPECT_FALSE(Evaluate(log, NewProjectThresholds())[kFlowRateFlag]);
    QualityThresholds hundred = NewProjectThresholds();
    hundred[2][0] = 100;
    EXPECT_TRUE(Evaluate(log, hundred)[kFlowRateFlag]);
}

TEST(DataQuality, TemperatureDropsBelowTheRunningMaximumAreCounted) {
    // 28 steps: the limit is 0.28 drops, so one drop more than 5 % below the maximum fails.
    TestLog log = SteadyFlowLog();
    log.records[30].fluidTemps[3] *= 0.9;
    EXPECT_FALSE(Evaluate(log, NewProjectThresholds())[kTemperatureFlag]);
    // Assigned afresh from the synthetic curve, since scaling again would compound the earlier
    // 0.9. A 3 % dip stays inside the 5 % limit and is not counted.
    log.records[30].fluidTemps[3] = SyntheticTest{}.Rise(30) * 0.97;
    EXPECT_TRUE(Evaluate(log, NewProjectThresholds())[kTemperatureFlag]);
}

TEST(DataQuality, SlopeTestsFollowTheSubIntervalSlopes) {
    const QualityThresholds thresholds = NewProjectThresholds();
    struct Case {
        const char* what;
        // The whole-interval slope comes first, then those of the five fifths. In the third case
        // 2.8 is 30 % below 4, beyond the 25 % limit; in the fourth no slope strays more than 10
        // %, so only the water flow test fails.
        std::array<double, 6> slopes;
        bool stable;
        bool noWaterFlow;
    };
    const Case cases[] = {
        {"steady", {4, 4, 4, 4, 4, 4}, true, true},
        {"zero whole slope", {0, 1, 1, 1, 1, 0}, false, true},
        {"first fifth 30 % off", {4, 2.8, 4, 4, 4, 4}, false, true},
        {"four successive drops", {4, 3.9, 3.8, 3.7, 3.6, 4}, true, false},
        {"mean below 0.2", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, true, false},
        {"negative mean", {-1, -1, -1, -1, -1, -1}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SlopeStabilityTest(c.slopes, thresholds), c.stable) << c.what;
        EXPECT_EQ(SlopeChangeTest(c.slopes, thresholds), c.noWaterFlow) << c.what;
    }
}

TEST(DataQuality, SubIntervalsOfNoLengthFailTheSlopeTests) {
    TestLog log = SteadyFlowLog();
    LineSourceResult result = AnalyseLineSource(log, {12.0, 40.0}, 300);
    // Overwritten after the analysis, which is why this test cannot go through Evaluate.
    result.interval = {13, 15, false};  // fifths of 2 records: the first ends where it starts
    QualityFlags flags{};
    flags.fill(true);
    CalculateDataQuality(log, result, NewProjectThresholds(), flags);
    EXPECT_FALSE(flags[kSlopeStabilityFlag]);
    EXPECT_FALSE(flags[kWaterFlowFlag]);
}

}  // namespace
}  // namespace conductivity
