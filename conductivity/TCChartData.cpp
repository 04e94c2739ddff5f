/*
 * Samples a test log into chart rows and lays the fitted line over them. Building fills the
 * measured columns; the fitted ones are added to the same chart later and can be emptied without
 * touching the measurements. Both steps find their ln-time records through the same step and
 * search, so the measured and fitted points of a row share a record as long as chart and log
 * belong together. Cells without a value stay empty.
 */
#include "conductivity/TCChartData.h"

#include <cmath>

#include "conductivity/TestUnitModels.h"
#include "runtime/Rounding.h"

namespace conductivity {
namespace {

double DisplayedRise(double rise, double groundTemperature, bool metric) {
    return metric ? RiseInCelsius(rise, groundTemperature) : rise;
}

// ln(hours) of each row's sample point, stepping evenly up to the log's length; the first
// record at or past it, or -1. Records without elapsed time have no logarithm and are passed.
int LnTimeRecord(const TestLog& log, int row, double step) {
    // Row 2 lies one step past 1 hour. For a 48 h log with 49 points the step is ln(48) / 49 =
    // 0.079, so row 2 wants about 3896 s.
    const double wanted = std::log(3600.0) + (row - 1) * step;
    for (int k = 1; k <= log.recordCount; ++k) {
        const int32_t seconds = log.records[k].elapsedSeconds;
        if (seconds > 0 && std::log(static_cast<double>(seconds)) >= wanted) return k;
    }
    return -1;
}

double LnTimeStep(const TestLog& log, int pointCount) {
    const int32_t lastSeconds = log.records[log.recordCount].elapsedSeconds;
    if (lastSeconds <= 0 || pointCount <= 0) return 0;
    return (std::log(static_cast<double>(lastSeconds)) - std::log(3600.0)) / pointCount;
}

}  // namespace

// The ground temperature and the 32s cancel, so a rise of 9 deg F gives 5 deg C whatever the
// ground.
double RiseInCelsius(double riseFahrenheit, double groundTemperature) {
    return (riseFahrenheit + groundTemperature - 32) * 5 / 9 - (groundTemperature - 32) * 5 / 9;
}

TCChartData BuildTCChartData(const TestLog& log, double groundTemperature, bool metric) {
    TCChartData chart;
    const double hours = log.recordCount >= 0 ? log.records[log.recordCount].elapsedHours : 0.0;
    chart.pointCount = static_cast<int>(std::floor(hours)) + 1;
    chart.cells.resize(chart.pointCount + 1);
    for (int row = 2; row <= chart.pointCount; ++row) {
        // Maps the hour to a record by proportion, which assumes evenly spaced records: with
        // recordCount 480 over 48 h, row 5 is hour 3 and takes record 30. A log of 0 hours has a
        // pointCount of 1, so the loop never runs and never divides by 0.
        const int r = static_cast<int>(runtime::RoundHalfEven((row - 2) * log.recordCount / hours));
        const TestRecord& record = log.records[r];
        auto& cells = chart.cells[row];
        cells[kRiseColumn] = DisplayedRise(record.TemperatureRise(), groundTemperature, metric);
        cells[kPowerColumn] = record.Power();
        cells[kFlowColumn] = metric ? record.flowRate * kLitresPerSecondPerGpm : record.flowRate;
    }
    if (log.recordCount < 1) return chart;
    const double step = LnTimeStep(log, chart.pointCount);
    for (int row = 2; row <= chart.pointCount; ++row) {
        const int k = LnTimeRecord(log, row, step);
        if (k < 0) continue;
        chart.cells[row][kLnRiseColumn] =
            DisplayedRise(log.records[k].TemperatureRise(), groundTemperature, metric);
    }
    return chart;
}

void AddFittedLines(TCChartData& chart, const TestLog& log, double slope, double intercept,
                    double groundTemperature, bool metric) {
    // Row i stands for hour i - 2; the line has no value at hour 0, where ln is undefined.
    for (int row = 3; row <= chart.pointCount; ++row) {
        const double hours = row - 2;
        chart.cells[row][kFittedColumn] =
            DisplayedRise(slope * std::log(hours) + intercept, groundTemperature, metric);
    }
    if (log.recordCount < 1) return;
    const double step = LnTimeStep(log, chart.pointCount);
    for (int row = 2; row <= chart.pointCount; ++row) {
        const int k = LnTimeRecord(log, row, step);
        if (k < 0) continue;
        chart.cells[row][kLnFittedColumn] = DisplayedRise(
            intercept + slope * std::log(log.records[k].elapsedHours), groundTemperature, metric);
    }
}

void ClearFittedLines(TCChartData& chart) {
    for (auto& cells : chart.cells) {
        cells[kFittedColumn].reset();
        cells[kLnFittedColumn].reset();
    }
}

double TemperatureScaleMaximum(const TCChartData& chart) {
    double largest = 0;
    for (int row = 2; row <= chart.pointCount; ++row) {
        // Empty cells count as 0, so a chart with only negative rises ends at the minimum of 10.
        const double value = chart.At(row, kRiseColumn).value_or(0.0);
        if (value > largest) largest = value;
    }
    if (largest <= 10) return 10;
    const double whole = runtime::RoundHalfEven(largest);
    // 22.4 becomes 22, and 22 / 5 + 1 = 5.4 rounds to 5, giving 25; 23 gives 5.6, then 6, so 30.
    return 5 * runtime::RoundHalfEven(whole / 5 + 1);
}

}  // namespace conductivity
