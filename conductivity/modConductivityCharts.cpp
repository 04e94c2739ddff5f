/*
 * Draws six line series of chart data over a shared bottom axis, each measured on the left axis or
 * on an automatic right one. The constructor builds the chart, its axes and empty series;
 * SetTCChartData then replaces the points and, when asked, has FormatTCChart reset colours, axes
 * and visibility. The secondary_ flags mirror which vertical axis each series is attached to, so
 * they change only in PutOnSecondaryAxis, which also refits the right axis. Series numbers run
 * from 1 to 6, while the arrays behind them start at 0.
 */
#include "conductivity/modConductivityCharts.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include "shell/modResource.h"
#include "platform/VbColor.h"

namespace {

// Series colours as red, green, blue.
constexpr std::array<uint32_t, 6> kSeriesColours{
    platform::RGB(0, 0, 255), platform::RGB(64, 255, 64), platform::RGB(200, 0, 200),
    platform::RGB(255, 0, 0), platform::RGB(255, 0, 0),   platform::RGB(64, 128, 128)};

bool IsFittedLine(int number) { return number == 4 || number == 5; }

}  // namespace

TCChart::TCChart(QWidget& container)
    // Made with its chart: a view made without one makes a default chart that setChart would
    // release but never delete.
    : view_(new QChartView(new QChart, &container)),
      chart_(view_->chart()),
      axisX_(new QValueAxis),
      axisY_(new QValueAxis),
      axisY2_(new QValueAxis) {
    view_->setObjectName(QStringLiteral("MSChartTemperatures"));
    view_->setRenderHint(QPainter::Antialiasing);
    chart_->legend()->hide();
    chart_->addAxis(axisX_, Qt::AlignBottom);
    chart_->addAxis(axisY_, Qt::AlignLeft);
    chart_->addAxis(axisY2_, Qt::AlignRight);
    for (int number = 1; number <= 6; ++number) {
        auto* line = new QLineSeries;
        line->setName(QStringLiteral("Series %1").arg(number));
        // The chart takes ownership here, and attachAxis works only once both series and axis
        // belong to the chart, hence the order.
        chart_->addSeries(line);
        line->attachAxis(axisX_);
        line->attachAxis(axisY_);
        series_[number - 1] = line;
    }
}

void TCChart::SetTCChartData(const conductivity::TCChartData& data, double scaleMax, bool format) {
    for (int number = 1; number <= 6; ++number) {
        QList<QPointF> points;
        // Row 2 is the first plotted, at x = 0, and series 1 takes column 2. A missing value adds
        // no point, so the line runs straight on to the next one.
        for (int row = 2; row <= data.pointCount; ++row) {
            if (const auto value = data.At(row, number + 1)) points.append({row - 2.0, *value});
        }
        series(number).replace(points);
    }
    // A pointCount of 50 puts the last row at x = 48; the floor of 1 keeps the range from
    // collapsing when pointCount is 2 or less.
    axisX_->setRange(0, std::max(1, data.pointCount - 2));
    if (format) FormatTCChart(scaleMax);
}

void TCChart::FormatTCChart(double scaleMax) {
    for (int number = 1; number <= 6; ++number) {
        QPen pen(platform::VbColor(kSeriesColours[number - 1]));
        pen.setWidthF(IsFittedLine(number) ? 2.0 : 1.5);
        pen.setStyle(IsFittedLine(number) ? Qt::DashLine : Qt::SolidLine);
        series(number).setPen(pen);
        PutOnSecondaryAxis(number, false);
        ShowSeries(number, number == 1);
    }
    ShowAxis(*axisX_, true, Grid::None);
    axisX_->setTitleText(modResource::ResourceQText(9094) + QStringLiteral(" (") +
                         modResource::ResourceQText(5111) + QStringLiteral(")"));
    axisY_->setRange(0, scaleMax);
    axisY_->setTickCount(6);  // 5 major divisions
    axisY_->setMinorTickCount(0);
    ShowAxis(*axisY_, true, Grid::None);
    ShowAxis(*axisY2_, false, Grid::None);
    chart_->setBackgroundBrush(Qt::white);
}

void TCChart::ShowSeries(int number, bool shown) { series(number).setVisible(shown); }

bool TCChart::SeriesShown(int number) const { return series(number).isVisible(); }

void TCChart::PutOnSecondaryAxis(int number, bool secondary) {
    QLineSeries& line = series(number);
    // The detach below must name the axis the series is really on, so a call that changes nothing
    // stops here.
    if (secondary_[number - 1] == secondary) return;
    line.detachAxis(secondary ? axisY_ : axisY2_);
    line.attachAxis(secondary ? axisY2_ : axisY_);
    secondary_[number - 1] = secondary;
    FitSecondaryAxis();
}

void TCChart::FitSecondaryAxis() {
    // The secondary scale is automatic: it follows the series on it, also when one leaves.
    double low = 0;
    double high = 1;
    bool any = false;
    for (int number = 1; number <= 6; ++number) {
        if (!secondary_[number - 1]) continue;
        for (const QPointF& point : series(number).points()) {
            // The first point replaces the starting high of 1 but keeps 0 in range: 0.2 then 0.4
            // gives 0 to 0.4, while -3 alone gives -3 to -2 through the fallback below.
            low = any ? std::min(low, point.y()) : std::min(0.0, point.y());
            high = any ? std::max(high, point.y()) : point.y();
            any = true;
        }
    }
    if (!any) return;
    axisY2_->setRange(low, high > low ? high : low + 1);
    axisY2_->applyNiceNumbers();
}

bool TCChart::OnSecondaryAxis(int number) const { return secondary_[number - 1]; }

void TCChart::ShowAxis(QValueAxis& axis, bool shown, Grid grid) {
    axis.setVisible(shown);
    axis.setGridLineVisible(shown && grid != Grid::None);
    QPen pen = axis.gridLinePen();
    pen.setStyle(grid == Grid::Dashed ? Qt::DashLine : Qt::SolidLine);
    axis.setGridLinePen(pen);
}
