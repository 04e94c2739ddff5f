/*
 * Holds the chart's series and axes and the functions that style them. The constructor attaches
 * every series to the left axis, SetData fills them and fits the axes, and FormatChartSeries moves
 * the first two to the right axis and sets the starting looks. Series are numbered from 1 here,
 * while the arrays behind them count from 0. The chart owns the series and axes, and the container
 * owns the view, so GraphChart deletes nothing.
 */
#include "design/borehole/modGraph.h"

#include <QChart>
#include <QChartView>
#include <QFont>
#include <QLegend>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>
#include <optional>

#include "conductivity/modConductivityCharts.h"
#include "platform/VbColor.h"

namespace modGraph {

namespace {

// Series 3 (borewall), 4 (fluid) and 6 (average EWT) have fixed colours; the others take the
// chart's own.
std::optional<uint32_t> FixedColour(int number) {
    switch (number) {
        case 3:
            return platform::RGB(128, 128, 0);
        case 4:
            return platform::RGB(0, 0, 255);
        case 6:
            return platform::RGB(0, 0, 128);
        default:
            return std::nullopt;
    }
}

constexpr uint32_t kGridGrey = platform::RGB(128, 128, 128);

// An axis whose range covers the points of the series attached to it (0 to 1 without points).
void FitRange(QValueAxis& axis, const std::vector<QLineSeries*>& series) {
    double low = 0;
    double high = 0;
    bool any = false;
    for (const QLineSeries* line : series) {
        for (const QPointF& point : line->points()) {
            // The first point replaces the starting 0, so values from 50 to 60 are not stretched
            // down to zero.
            low = any ? std::min(low, point.y()) : point.y();
            high = any ? std::max(high, point.y()) : point.y();
            any = true;
        }
    }
    if (!any) {
        low = 0;
        high = 1;
    }
    // A flat line would give a range without height; a constant 60 becomes 59 to 61.
    if (high <= low) {
        low -= 1;
        high += 1;
    }
    axis.setRange(low, high);
    // May widen the range and change the tick count so that the labels fall on round values.
    axis.applyNiceNumbers();
}

}  // namespace

GraphChart::GraphChart(QWidget& container)
    // Made with its chart: a view made without one makes a default chart that setChart would
    // release but never delete.
    : view_(new QChartView(new QChart, &container)),
      chart_(view_->chart()),
      axisX_(new QValueAxis),
      axisY_(new QValueAxis),
      axisY2_(new QValueAxis) {
    view_->setObjectName(QStringLiteral("MSChart1"));
    view_->setRenderHint(QPainter::Antialiasing);
    chart_->legend()->hide();
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    chart_->addAxis(axisY2_, Qt::AlignRight);
    axisX_->setLabelFormat(QStringLiteral("%d"));
    for (int number = 1; number <= kSeriesCount; ++number) {
        auto* line = new QLineSeries;
        // The series must belong to the chart before an axis can be attached to it, as the axes
        // already do.
        chart_->addSeries(line);
        line->attachAxis(axisX_);
        line->attachAxis(axisY_);
        series_[number - 1] = line;
    }
}

void GraphChart::SetData(const ChartTable& table) {
    rowLabels_ = table.rowLabels;
    for (int number = 1; number <= kSeriesCount; ++number) {
        QList<QPointF> points;
        points.reserve(static_cast<qsizetype>(table.rows.size()));
        for (size_t row = 0; row < table.rows.size(); ++row) {
            points.append({static_cast<double>(row), table.rows[row][number - 1]});
        }
        series(number).setName(table.seriesNames[number - 1]);
        series(number).replace(points);
    }
    // Points stand at x = 0, 1, 2 and so on, so 120 rows run from 0 to 119. The subtraction is
    // done in double: no rows give -1, not a huge unsigned number, and the minimum of 1 keeps the
    // axis from collapsing.
    axisX_->setRange(0, std::max<double>(1, static_cast<double>(table.rows.size()) - 1));
    FitValueAxes();
}

// Hidden series count too, so switching a check box does not change the scale.
void GraphChart::FitValueAxes() {
    std::vector<QLineSeries*> left;
    std::vector<QLineSeries*> right;
    for (QLineSeries* line : series_) {
        (line->attachedAxes().contains(axisY2_) ? right : left).push_back(line);
    }
    FitRange(*axisY_, left);
    FitRange(*axisY2_, right);
}

void GraphChart::PutOnSecondaryAxis(int number) {
    QLineSeries& line = series(number);
    // Formatting the same chart again comes through here with the series already moved, and then
    // nothing is left to do.
    if (line.attachedAxes().contains(axisY2_)) return;
    line.detachAxis(axisY_);
    line.attachAxis(axisY2_);
    // Both ranges change: the left axis loses this series' values and the right one gains them.
    FitValueAxes();
}

void LoadChartData(GraphChart& chart, const ChartTable& table, bool format) {
    // Lasts only when `format` is false, since FormatChartSeries writes its own title over it.
    chart.axisX().setTitleText(table.periodTitle);
    chart.SetData(table);
    if (format) FormatChartSeries(chart);
}

void SetFixedSeriesColour(GraphChart& chart, int number) {
    const std::optional<uint32_t> colour = FixedColour(number);
    if (!colour) return;
    // Changes a copy of the current pen, so the line keeps its width.
    QPen pen = chart.series(number).pen();
    pen.setColor(platform::VbColor(*colour));
    chart.series(number).setPen(pen);
}

void FormatChartSeries(GraphChart& chart) {
    for (int number = 1; number <= kSeriesCount; ++number) {
        QLineSeries& line = chart.series(number);
        QPen pen = line.pen();
        pen.setWidthF(1.0);
        line.setPen(pen);
        SetFixedSeriesColour(chart, number);
        // Series 6 belongs to box 5, the one the window checks at the start; the two must agree.
        line.setVisible(number == 6);
    }
    chart.PutOnSecondaryAxis(1);
    chart.PutOnSecondaryAxis(2);
    TCChart::ShowAxis(chart.axisX(), true, TCChart::Grid::None);
    QPen grid = chart.axisY2().gridLinePen();
    grid.setColor(platform::VbColor(kGridGrey));
    chart.axisY2().setGridLinePen(grid);
    chart.axisX().setTitleText(QStringLiteral("Time (Months)"));
    // The left axis keeps its solid grid; the right one waits for Q or power.
    TCChart::ShowAxis(chart.axisY(), true, TCChart::Grid::Solid);
    TCChart::ShowAxis(chart.axisY2(), false, TCChart::Grid::None);
    chart.chart().setBackgroundBrush(Qt::white);
}

void ShowChartLegend(GraphChart& chart, bool on) {
    QLegend& legend = *chart.chart().legend();
    if (!on) {
        legend.hide();
        return;
    }
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8);
    font.setBold(true);
    legend.setFont(font);
    legend.setAlignment(Qt::AlignTop);
    legend.show();
}

void ShowChartTitle(GraphChart& chart, const QString& text, bool on) {
    if (!on) {
        // The text is not kept, so it has to be passed again to show the title.
        chart.chart().setTitle(QString());
        return;
    }
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12);
    chart.chart().setTitleFont(font);
    chart.chart().setTitle(text);
}

}  // namespace modGraph
