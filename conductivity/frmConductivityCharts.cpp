// The chart page of the conductivity window: building the chart data from the log, the four
// view boxes that choose the series and axes, and the chart pictures the report carries.
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>

#include "conductivity/frmConductivity.h"
#include "conductivity/modConductivityCharts.h"
#include "platform/ErrorTrap.h"

namespace {

// The series that each view box shows.
constexpr std::array<std::array<int, 2>, 4> kViewSeries{{{1, 4}, {2, 5}, {3, 0}, {6, 0}}};

}  // namespace

void frmConductivity::BuildTCChartData() {
    chart_ = conductivity::BuildTCChartData(log_, project_.inputs.groundTemperature, metric());
    tcChart_->axisY2().setTitleText(SecondaryAxisTitle());
    tcChart_->axisY().setTitleText(TemperatureAxisTitle());
    tcChart_->SetTCChartData(chart_, conductivity::TemperatureScaleMaximum(chart_), true);
    tcChart_->view().setVisible(true);
    for (int box = 0; box < 4; ++box) control<QCheckBox>("GRGraphCheck", box).setVisible(true);
    // A fresh chart shows the time view alone: the boxes and axes say so.
    ShowTimeView();
}

void frmConductivity::ShowTimeView() {
    GRGraphCheck_Click(0);
    control<QCheckBox>("GRGraphCheck", 0).setChecked(true);
    for (int box = 1; box <= 3; ++box) control<QCheckBox>("GRGraphCheck", box).setChecked(false);
}

QString frmConductivity::TemperatureAxisTitle() const {
    return Text(11520) + QStringLiteral(" (") + Text(metric() ? 2205 : 2206) + QStringLiteral(")");
}

QString frmConductivity::SecondaryAxisTitle() const {
    // The power series holds watts, so its title names them.
    const QString power = Text(4236) + QStringLiteral(" (") + Text(11532) + QStringLiteral(")");
    const QString flow =
        Text(3213) + QStringLiteral(" (") + Text(metric() ? 2873 : 3215) + QStringLiteral(")");
    const bool powerShown = control<QCheckBox>("GRGraphCheck", 2).isChecked();
    const bool flowShown = control<QCheckBox>("GRGraphCheck", 3).isChecked();
    if (powerShown && flowShown) return power + QStringLiteral(" & ") + flow;
    if (flowShown) return flow;
    return power;
}

void frmConductivity::GRGraphCheck_Click(int index) {
    const bool checked = control<QCheckBox>("GRGraphCheck", index).isChecked();
    TCChart& chart = *tcChart_;
    switch (index) {
        case 0:
            if (checked) {
                chart.axisY().setTitleText(TemperatureAxisTitle());
                chart.PutOnSecondaryAxis(1, false);
                control<QCheckBox>("GRGraphCheck", 1).setChecked(false);
            }
            break;
        case 2:
        case 3:
            if (checked) control<QCheckBox>("GRGraphCheck", 1).setChecked(false);
            chart.PutOnSecondaryAxis(kViewSeries[index][0], checked);
            break;
        default:
            break;
    }
    for (int number : kViewSeries[index]) {
        if (number != 0) chart.ShowSeries(number, checked);
    }
    UpdateChartAxes();
    // The ln-time view stands alone.
    if (index == 1 && checked) {
        for (int other : {0, 2, 3}) control<QCheckBox>("GRGraphCheck", other).setChecked(false);
    }
}

void frmConductivity::UpdateChartAxes() {
    bool box[4];
    for (int index = 0; index < 4; ++index) {
        box[index] = control<QCheckBox>("GRGraphCheck", index).isChecked();
    }
    using Grid = TCChart::Grid;
    TCChart& chart = *tcChart_;
    TCChart::ShowAxis(chart.axisX(), !box[1] && (box[0] || box[2] || box[3]), Grid::None);
    const bool temperatures = box[0] || box[1];
    TCChart::ShowAxis(chart.axisY(), temperatures, temperatures ? Grid::Solid : Grid::None);
    const bool secondary = box[2] || box[3];
    if (secondary) chart.axisY2().setTitleText(SecondaryAxisTitle());
    TCChart::ShowAxis(chart.axisY2(), secondary, secondary ? Grid::Dashed : Grid::None);
}

std::array<QPixmap, 4> frmConductivity::CaptureChartViews() {
    std::array<QPixmap, 4> pictures;
    auto& tabs = control<QTabWidget>("TCTabs");
    QCheckBox* boxes[4];
    for (int index = 0; index < 4; ++index)
        boxes[index] = &control<QCheckBox>("GRGraphCheck", index);
    // The page and the view boxes are the user's again however the capture ends.
    struct Restore {
        QTabWidget& tabs;
        int page;
        std::array<std::pair<QCheckBox*, bool>, 4> boxes;
        ~Restore() {
            for (const auto& [box, checked] : boxes) box->setChecked(checked);
            tabs.setCurrentIndex(page);
        }
    } restore{tabs, tabs.currentIndex(), {}};
    for (int index = 0; index < 4; ++index) {
        restore.boxes[index] = {boxes[index], boxes[index]->isChecked()};
    }
    tabs.setCurrentIndex(1);
    QLabel& picResult = control<QLabel>("picResult");
    for (int view = 0; view < 4; ++view) {
        boxes[view]->setChecked(true);
        if (view == 3) boxes[2]->setChecked(false);
        QApplication::processEvents();
        // The chart widget draws itself: no other window can cover it and the user's
        // clipboard is left alone.
        pictures[view] = tcChart_->view().grab();
        picResult.setPixmap(pictures[view]);
        control<QLabel>("picHold", view).setPixmap(pictures[view]);
    }
    return pictures;
}

std::function<void(const frmConductivity&)> frmConductivity::ReportPrinter;

void frmConductivity::TCPrintCommand_Click() {
    platform::RunTrapped(
        [this] {
            // A failed analysis has said why; a report of old or no results would mislead.
            if (!Calculate()) return;
            CaptureChartViews();
            QApplication::processEvents();
            TCPrintOption_ = 1;
            if (ReportPrinter) ReportPrinter(*this);
        },
        {}, this);
}
