#include "conductivity/TCChartData.h"

#include <gtest/gtest.h>

#include <cmath>

#include "conductivity/tests/SyntheticTest.h"

namespace conductivity {
namespace {

using testing::SyntheticTest;

TEST(TCChartData, HasOneRowPerWholeHourSampledFromTheNearestRecord) {
    // Records every 6 minutes over 48.3 h: 484 records, rows for hours 0..47.
    TestLog log = SyntheticTest{}.Log(48.3, 6);
    ASSERT_EQ(log.recordCount, 483);
    for (TestRecord& record : log.records) record.flowRate = 10;
    const TCChartData chart = BuildTCChartData(log, 51, false);
    EXPECT_EQ(chart.pointCount, 49);
    // Hour 10 is row 12: record round(10 x 483 / 48.3) = 100, at 10 h.
    EXPECT_NEAR(*chart.At(12, kRiseColumn), SyntheticTest{}.Rise(10), 1e-9);
    EXPECT_DOUBLE_EQ(*chart.At(12, kPowerColumn), 6000);
    EXPECT_DOUBLE_EQ(*chart.At(12, kFlowColumn), 10);
    EXPECT_FALSE(chart.At(12, kFittedColumn).has_value());  // until the evaluation adds it
}

TEST(TCChartData, MetricRowsHoldCelsiusDifferencesAndLitresPerSecond) {
    TestLog log = SyntheticTest{}.Log(4);
    for (TestRecord& record : log.records) {
        record.fluidTemps[3] = 9;
        record.flowRate = 10;
    }
    const TCChartData chart = BuildTCChartData(log, 51, true);
    EXPECT_NEAR(*chart.At(3, kRiseColumn), 5, 1e-12);
    EXPECT_NEAR(*chart.At(3, kFlowColumn), 0.630902, 1e-12);
    EXPECT_DOUBLE_EQ(*chart.At(3, kPowerColumn), 6000);
}

TEST(TCChartData, LnTimeRowsStepEvenlyUpToTheLastRecord) {
    const TestLog log = SyntheticTest{}.Log(48);
    const TCChartData chart = BuildTCChartData(log, 51, false);
    const double step = std::log(48.0) / 49;
    // Row 10 stands for ln-time 9 x step: the first hourly record at or past it.
    const double hours = std::ceil(std::exp(9 * step) - 1e-9);
    EXPECT_NEAR(*chart.At(10, kLnRiseColumn), SyntheticTest{}.Rise(hours), 1e-9);
}

TEST(TCChartData, FittedLinesFollowTheSlopeAndIntercept) {
    const SyntheticTest ground;
    const TestLog log = ground.Log(48);
    TCChartData chart = BuildTCChartData(log, 51, false);
    AddFittedLines(chart, log, ground.Slope(), 12, 51, false);
    // Row i stands for hour i - 2: the time view's line lies on the measured rise there, and
    // has no value at hour 0.
    EXPECT_FALSE(chart.At(2, kFittedColumn).has_value());
    for (const int hour : {1, 13, 47}) {
        EXPECT_NEAR(*chart.At(hour + 2, kFittedColumn), ground.Rise(hour), 1e-9) << hour;
        EXPECT_NEAR(*chart.At(hour + 2, kFittedColumn), *chart.At(hour + 2, kRiseColumn), 1e-9);
    }
    for (int row = 2; row <= chart.pointCount; ++row) {
        if (chart.At(row, kLnRiseColumn)) {
            EXPECT_NEAR(*chart.At(row, kLnFittedColumn), *chart.At(row, kLnRiseColumn), 1e-9);
        }
    }
}

TEST(TCChartData, ShortLogsHaveTheLabelRowAlone) {
    const TCChartData chart = BuildTCChartData(SyntheticTest{}.Log(0.5, 10), 51, false);
    EXPECT_EQ(chart.pointCount, 1);
    EXPECT_DOUBLE_EQ(TemperatureScaleMaximum(chart), 10);
}

TEST(TCChartData, ScaleMaximumRoundsTheLargestRiseToFivesAndAddsFive) {
    const std::pair<double, double> cases[] = {
        {9.7, 10},  {10, 10},   {10.2, 15}, {12.4, 15}, {12.6, 20},
        {13.0, 20}, {15.0, 20}, {22.5, 25}, {23.4, 30},
    };
    for (const auto& [largest, maximum] : cases) {
        TCChartData chart;
        chart.pointCount = 3;
        chart.cells.resize(4);
        chart.cells[2][kRiseColumn] = largest;
        chart.cells[3][kRiseColumn] = 1;
        EXPECT_DOUBLE_EQ(TemperatureScaleMaximum(chart), maximum) << largest;
    }
}

}  // namespace
}  // namespace conductivity
