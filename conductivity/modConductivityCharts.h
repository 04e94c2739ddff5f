// The test chart of the conductivity window: six line series over the hours of the log (rise
// against time and against ln(time), power, the two fitted lines, flow) on a time axis, a
// temperature axis and a secondary axis for power and flow on the right.
//
// SetTCChartData gives the chart a whole chart-data array; FormatTCChart applies the fixed
// looks (colours, dashed fitted lines, fixed temperature scale from 0, white background) and
// shows series 1 alone. The window's view boxes then show, hide and move series.
#pragma once

#include <QString>
#include <array>

#include "conductivity/TCChartData.h"

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

class TCChart {
public:
    // Creates the chart control "MSChartTemperatures" inside `container`.
    explicit TCChart(QWidget& container);

    QChartView& view() const { return *view_; }

    void SetTCChartData(const conductivity::TCChartData& data, double scaleMax, bool format);
    void FormatTCChart(double scaleMax);

    // Series 1..6.
    QLineSeries& series(int number) const { return *series_.at(number - 1); }
    void ShowSeries(int number, bool shown);
    bool SeriesShown(int number) const;
    void PutOnSecondaryAxis(int number, bool secondary);
    bool OnSecondaryAxis(int number) const;

    QValueAxis& axisX() const { return *axisX_; }
    QValueAxis& axisY() const { return *axisY_; }
    QValueAxis& axisY2() const { return *axisY2_; }
    // Shows or hides an axis with its grid lines: none, solid or dashed.
    enum class Grid { None, Solid, Dashed };
    static void ShowAxis(QValueAxis& axis, bool shown, Grid grid);

private:
    void FitSecondaryAxis();

    QChartView* view_;
    QChart* chart_;
    std::array<QLineSeries*, 6> series_{};
    std::array<bool, 6> secondary_{};
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QValueAxis* axisY2_;
};
