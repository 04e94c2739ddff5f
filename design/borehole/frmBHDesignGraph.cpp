// The graph button of the borehole window: the results of the last Monthly Data run in a new
// graph window, in the units the window shows now.
#include <QAbstractButton>
#include <QValueAxis>

#include "shell/modResource.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmGraph.h"
#include "platform/Dialogs.h"
#include "platform/TrappedConnection.h"

namespace {

constexpr int kRecalculateText = 9069;
constexpr int kPeriodText = 9073;
constexpr int kFirstSeriesText = 9074;

}  // namespace

void frmBHDesign::connectGraph() {
    for (int index = 0; index <= 1; ++index) {
        platform::ConnectTrapped(&Button("CATimeGraphCommand", index), &QAbstractButton::clicked,
                                 this, [this] { CATimeGraphCommand_Click(); });
    }
}

void frmBHDesign::CATimeGraphCommand_Click() {
    const int n = timeSteps_.numberOfTimeSteps;
    // Only a monthly run over the whole prediction time can be drawn.
    if (design_.numberOfYears * 12 != static_cast<double>(n)) {
        platform::MsgBox(modResource::ResourceQText(kRecalculateText));
        return;
    }
    const TimeSteps steps = ShownTimeSteps();

    // Rows 2 to N of the results; element 1 is not drawn.
    modGraph::ChartTable table;
    table.periodTitle = modResource::ResourceQText(kPeriodText);
    for (int s = 0; s < modGraph::kSeriesCount; ++s) {
        table.seriesNames[s] = modResource::ResourceQText(kFirstSeriesText + s);
    }
    for (int i = 2; i <= n; ++i) {
        table.rowLabels.append(QStringLiteral(" %1").arg(i - 2));
        table.rows.push_back({steps.QIn[i], steps.powerIn[i], steps.TBoreIn[i], steps.TfIn[i],
                              steps.ExWTIn[i], steps.EWTIn[i], steps.minEWTIn[i],
                              steps.maxEWTIn[i]});
    }

    auto* graph = new frmGraph(korvane());
    modGraph::GraphChart& chart = graph->MSChart1();
    const bool metric = isMetric();
    chart.axisY().setTitleText(modResource::ResourceQText(metric ? 9082 : 9083));
    chart.axisY2().setTitleText(modResource::ResourceQText(metric ? 9084 : 9085));
    modGraph::LoadChartData(chart, table, true);
    graph->Show();
}
