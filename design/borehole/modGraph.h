// The line chart of the graph window: a table of time-step results put into eight series
// against the period, the first two (Q and power) on a secondary axis at the right, with the
// looks the window starts with, a legend and a title that buttons switch.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class QChart;
class QChartView;
class QLineSeries;
class QValueAxis;
class QWidget;

namespace modGraph {

constexpr int kSeriesCount = 8;

// Rows of the chart: a label per row and the eight series' values; the column titles are the
// series names.
struct ChartTable {
    QString periodTitle;
    std::array<QString, kSeriesCount> seriesNames;
    QStringList rowLabels;                                // " 0", " 1", ...
    std::vector<std::array<double, kSeriesCount>> rows;  // one per label
};

class GraphChart {
public:
    // Creates the chart control "MSChart1" inside `container`.
    explicit GraphChart(QWidget& container);

    QChartView& view() const { return *view_; }
    QChart& chart() const { return *chart_; }
    // Series 1..8.
    QLineSeries& series(int number) const { return *series_.at(number - 1); }
    QValueAxis& axisX() const { return *axisX_; }
    QValueAxis& axisY() const { return *axisY_; }    // left: temperatures
    QValueAxis& axisY2() const { return *axisY2_; }  // right: Q and power
    const QStringList& rowLabels() const { return rowLabels_; }

    void SetData(const ChartTable& table);
    void PutOnSecondaryAxis(int number);

private:
    QChartView* view_;
    QChart* chart_;
    std::array<QLineSeries*, kSeriesCount> series_{};
    QValueAxis* axisX_;
    QValueAxis* axisY_;
    QValueAxis* axisY2_;
    QStringList rowLabels_;
};

// Puts the table into the chart, then formats it when `format` is set.
void LoadChartData(GraphChart& chart, const ChartTable& table, bool format);
// The looks a new graph starts with: the temperature colours, Q and power on the right axis,
// only the average EWT shown, the right axis hidden, a white backdrop.
void FormatChartSeries(GraphChart& chart);
// Sets series `number`'s fixed colour again (series 3, 4 and 6); the others keep theirs.
void SetFixedSeriesColour(GraphChart& chart, int number);
void ShowChartLegend(GraphChart& chart, bool on);
void ShowChartTitle(GraphChart& chart, const QString& text, bool on);

}  // namespace modGraph
