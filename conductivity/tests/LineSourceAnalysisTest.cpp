#include "conductivity/LineSourceAnalysis.h"

#include <gtest/gtest.h>

#include "conductivity/tests/SyntheticTest.h"
#include "runtime/RunTimeError.h"

namespace conductivity {
namespace {

using testing::SyntheticTest;

TEST(LineSourceAnalysis, RecoversTheConductivityOfTheGroundThatMadeTheLog) {
    const SyntheticTest ground;
    const LineSourceResult result = AnalyseLineSource(ground.Log(48), {12.0, 40.0}, 300);
    EXPECT_NEAR(result.conductivity, 1.2, 1e-9);
    EXPECT_NEAR(result.slope, ground.Slope(), 1e-9);
    EXPECT_NEAR(result.averagePower, 6000, 1e-9);
    EXPECT_NEAR(result.heatFlux, 20, 1e-9);   // 6000 W over 300 ft
    EXPECT_DOUBLE_EQ(result.averageFlow, 0);  // no pressure columns
    EXPECT_NEAR(result.slopeCelsius, ground.Slope() * 5 / 9, 1e-9);
    EXPECT_NEAR(result.intercept, 12, 1e-9);
}

TEST(LineSourceAnalysis, TakesTheFirstRecordsStrictlyPastEachTime) {
    // Hourly records: 13 h and 41 h, so 29 records are averaged.
    TestLog log = SyntheticTest{}.Log(48);
    log.records[13].powerReading1 = 240 + 29 * 2;  // lifts the mean by 2 x 25 W
    const LineSourceResult result = AnalyseLineSource(log, {12.0, 40.0}, 300);
    EXPECT_EQ(result.interval.first, 13);
    EXPECT_EQ(result.interval.last, 41);
    EXPECT_FALSE(result.interval.fullRange);
    EXPECT_EQ(result.interval.hours, (std::array{12.0, 40.0}));
    EXPECT_NEAR(result.averagePower, 6050, 1e-9);
}

// The full range stands for the hours of its records, not for the hours asked for.
TEST(LineSourceAnalysis, FallsBackToTheFullRangeWhenNoRecordLiesPastATime) {
    const struct {
        int stepMinutes;
        std::array<double, 2> asked;
        int last;
        std::array<double, 2> hours;
    } cases[] = {
        {60, {12.0, 60.0}, 48, {1.0, 48.0}},
        {60, {50.0, 60.0}, 48, {1.0, 48.0}},
        {10, {45.0, 60.0}, 288, {10.0 / 60, 48.0}},
    };
    for (const auto& c : cases) {
        const IntervalRecords interval =
            FindIntervalRecords(SyntheticTest{}.Log(48, c.stepMinutes), c.asked);
        EXPECT_TRUE(interval.fullRange);
        EXPECT_EQ(interval.first, 1);
        EXPECT_EQ(interval.last, c.last);
        EXPECT_DOUBLE_EQ(interval.hours[0], c.hours[0]);
        EXPECT_DOUBLE_EQ(interval.hours[1], c.hours[1]);
    }
}

TEST(LineSourceAnalysis, RaisesForIntervalsItCannotEvaluate) {
    const TestLog log = SyntheticTest{}.Log(48);
    // Start after the end, one record only, no bore, and no records at all.
    EXPECT_THROW(AnalyseLineSource(log, {40.0, 12.0}, 300), runtime::RunTimeError);
    EXPECT_THROW(AnalyseLineSource(log, {12.0, 12.5}, 300), runtime::RunTimeError);
    EXPECT_THROW(AnalyseLineSource(log, {12.0, 40.0}, 0), runtime::RunTimeError);
    EXPECT_THROW(AnalyseLineSource(TestLog{}, {12.0, 40.0}, 300), runtime::RunTimeError);
    TestLog cleared = log;
    cleared.ClearTestRecords();
    EXPECT_THROW(AnalyseLineSource(cleared, {12.0, 40.0}, 300), runtime::RunTimeError);
}

// Heat put in warms the fluid and heat taken out cools it: only a heat and a slope of the same
// sign, neither 0, give a conductivity.
TEST(LineSourceAnalysis, GivesAConductivityOnlyWhereTheHeatAndTheSlopeAgree) {
    const struct {
        const char* name;
        double amps;         // 240 V: 6000 W put in at 25 A
        double risePerHour;  // deg F per hour
        bool gives;
    } cases[] = {
        {"heat in, falling", 25, -0.1, false},
        {"heat in, flat", 25, 0.0, false},
        {"heat in, barely rising", 25, 1e-6, true},
        {"heat out, rising", -25, 0.1, false},
        {"heat out, flat", -25, 0.0, false},
        {"heat out, barely falling", -25, -1e-6, true},
        {"no heat, rising", 0, 0.1, false},
    };
    for (const auto& c : cases) {
        SyntheticTest ground;
        ground.amps = c.amps;
        TestLog log = ground.Log(48);
        for (int k = 0; k <= log.recordCount; ++k) {
            log.records[k].fluidTemps[3] = 20 + c.risePerHour * log.records[k].elapsedHours;
        }
        const LineSourceResult result = AnalyseLineSource(log, {12.0, 40.0}, 300);
        EXPECT_EQ(result.givesConductivity, c.gives) << c.name;
        EXPECT_EQ(result.conductivity > 0, c.gives) << c.name;
        EXPECT_EQ(result.conductivity == 0, !c.gives) << c.name;
        // The heat is measured all the same; the message names it.
        EXPECT_NEAR(result.averagePower, 240 * c.amps, 1e-9) << c.name;
        EXPECT_NEAR(result.heatFlux, 240 * c.amps / 300, 1e-9) << c.name;
    }
}

// An extraction test mirrors a heating test: the same ground gives the same conductivity.
TEST(LineSourceAnalysis, AnExtractionTestGivesTheConductivityOfItsGround) {
    SyntheticTest ground;
    ground.amps = -25;
    ground.intercept = -12;
    const LineSourceResult result = AnalyseLineSource(ground.Log(48), {12.0, 40.0}, 300);
    EXPECT_TRUE(result.givesConductivity);
    EXPECT_NEAR(result.conductivity, 1.2, 1e-9);
    EXPECT_NEAR(result.slope, ground.Slope(), 1e-9);
    EXPECT_LT(result.slope, 0);
    EXPECT_NEAR(result.averagePower, -6000, 1e-9);
}

}  // namespace
}  // namespace conductivity
