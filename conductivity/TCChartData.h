// The data of the test chart: one row per whole hour of the log, sampled from the records, with
// the temperature rise against time and against ln(time), the power, the flow, and the two
// fitted lines that the evaluation adds.
//
// Rows are numbered as the chart takes them: row 1 holds the series labels, rows 2..N the hours
// 0..N-2. Values are in the display units of the build (metric: deg C differences and L/s).
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "conductivity/TestLog.h"

namespace conductivity {

enum ChartColumn {
    kRiseColumn = 2,      // rise against time
    kLnRiseColumn = 3,    // rise at the ln-time rows
    kPowerColumn = 4,     // product of the power readings, unconverted
    kFittedColumn = 5,    // fitted line of the time view
    kLnFittedColumn = 6,  // fitted line of the ln-time view
    kFlowColumn = 7,
};

struct TCChartData {
    int pointCount = 0;  // N
    // cells[row][column] for rows 0..N (0 and 1 hold no values) and columns 0..7.
    std::vector<std::array<std::optional<double>, 8>> cells;

    std::optional<double> At(int row, int column) const { return cells[row][column]; }
};

// Builds the array from records 0..recordCount; `metric` chooses the display units.
TCChartData BuildTCChartData(const TestLog& log, double groundTemperature, bool metric);

// Writes the fitted line rise = slope x ln(hours) + intercept (deg F) into the time and ln-time
// columns, in the units of the build.
void AddFittedLines(TCChartData& chart, const TestLog& log, double slope, double intercept,
                    double groundTemperature, bool metric);

// Empties both fitted-line columns: the chart then shows the log alone.
void ClearFittedLines(TCChartData& chart);

// The primary axis maximum: 10, or the largest rise of the time column rounded to a multiple
// of 5 and raised by 5.
double TemperatureScaleMaximum(const TCChartData& chart);

// A temperature difference in deg F as the metric chart shows it.
double RiseInCelsius(double riseFahrenheit, double groundTemperature);

}  // namespace conductivity
