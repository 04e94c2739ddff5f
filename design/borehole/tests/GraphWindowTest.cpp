// The graph window as a user meets it: opened by the graph button over the results of a
// monthly run, its series switched by the check boxes, legend and title toggled, printed, and
// saved as a bitmap that reads back.
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLegend>
#include <QLineSeries>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QValueAxis>

#include "design/borehole/frmGraph.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

// The first picture of a PDF file, read back with pdfimages (poppler-utils); null when there is
// none.
QImage PrintedPicture(const std::filesystem::path& pdf) {
    const auto prefix = pdf.parent_path() / "picture";
    QProcess process;
    process.start(QStringLiteral("pdfimages"),
                  {QStringLiteral("-png"), QString::fromStdString(pdf.string()),
                   QString::fromStdString(prefix.string())});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return QImage(QString::fromStdString(prefix.string()) + QStringLiteral("-000.png"));
}

class GraphWindowTest : public BoreholeWindowTest {
protected:
    // A borehole window holding `steps` monthly results over `years`: EWT of month m is 40 + m,
    // Q is m.
    frmBHDesign& windowWithResults(double years, int steps) {
        frmBHDesign& w = newWindow();
        fillResults(w, years, steps);
        return w;
    }
    static void fillResults(frmBHDesign& w, double years, int steps) {
        w.design().numberOfYears = years;
        frmBHDesign::TimeSteps& results = w.timeSteps();
        results.numberOfTimeSteps = static_cast<int16_t>(steps);
        results.timeCountIn.assign(steps + 1, 0);
        for (auto* column : {&results.QIn, &results.powerIn, &results.TBoreIn, &results.TfIn,
                             &results.ExWTIn, &results.EWTIn, &results.minEWTIn,
                             &results.maxEWTIn}) {
            column->assign(steps + 1, 50.0);
        }
        for (int m = 1; m <= steps; ++m) {
            results.EWTIn[m] = 40 + m;
            results.QIn[m] = m;
        }
    }

    std::vector<frmGraph*> graphs() const {
        std::vector<frmGraph*> found;
        for (frmGraph* graph : main().findChildren<frmGraph*>()) {
            if (!graph->isHidden()) found.push_back(graph);
        }
        return found;
    }

    frmGraph& openGraph(frmBHDesign& w) {
        clickOn(w, "CATimeGraphCommand(0)");
        const auto open = graphs();
        if (open.empty()) throw std::runtime_error("no graph window");
        return *open.back();
    }

    static void check(frmGraph& graph, int index, bool on) {
        auto& box = control<QCheckBox>(graph, QStringLiteral("GRGraphCheck(%1)").arg(index));
        if (box.isChecked() != on) box.click();
    }

    Korvane& main() const { return *window; }
};

TEST_F(GraphWindowTest, ResultsThatDoNotFitThePredictionTimeAskForARecalculation) {
    // After Calculate (0 steps), after a unit switch (1), and for 2.55 years (30.6 months).
    const std::pair<double, int> cases[] = {{10, 0}, {10, 1}, {2.55, 31}};
    for (const auto& [years, steps] : cases) {
        frmBHDesign& w = windowWithResults(years, steps);
        dialogs.messages.clear();
        clickOn(w, "CATimeGraphCommand(0)");
        EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(9069)});
        EXPECT_TRUE(graphs().empty()) << years << " " << steps;
    }
}

TEST_F(GraphWindowTest, TenYearsDrawOnlyTheAverageEwtOver119Months) {
    frmBHDesign& w = windowWithResults(10, 120);
    frmGraph& graph = openGraph(w);
    EXPECT_EQ(graph.windowTitle(), "Graph of Results");
    modGraph::GraphChart& chart = graph.MSChart1();
    EXPECT_EQ(chart.rowLabels().size(), 119);
    EXPECT_EQ(chart.rowLabels().front(), " 0");
    EXPECT_EQ(chart.rowLabels().back(), " 118");
    const QLineSeries& ewt = chart.series(6);
    ASSERT_EQ(ewt.count(), 119);
    EXPECT_EQ(ewt.at(0).y(), 42);  // element 1 is not drawn
    EXPECT_EQ(ewt.name(), "Average EWT");
    EXPECT_EQ(ewt.pen().color(), QColor(0, 0, 128));
    for (int number = 1; number <= 8; ++number) {
        EXPECT_EQ(chart.series(number).isVisible(), number == 6) << number;
    }
    EXPECT_TRUE(chart.axisY().isVisible());
    EXPECT_EQ(chart.axisY().titleText(), "Temperature (F)");
    EXPECT_FALSE(chart.axisY2().isVisible());
    EXPECT_EQ(chart.axisX().titleText(), "Time (Months)");
    EXPECT_TRUE(control<QCheckBox>(graph, "GRGraphCheck(5)").isChecked());
    // Another click opens another window of its own.
    openGraph(w);
    EXPECT_EQ(graphs().size(), 2u);
}

TEST_F(GraphWindowTest, EnglishResultsShownInMetricAreConvertedAndTitledSo) {
    frmBHDesign& w = newWindow();
    control<QCheckBox>(w, "MetricCheck").setChecked(true);
    fillResults(w, 1, 12);  // as an English run stored them
    modGraph::GraphChart& chart = openGraph(w).MSChart1();
    EXPECT_EQ(chart.axisY().titleText(), "Temperature (C)");
    EXPECT_EQ(chart.axisY2().titleText(), "Energy (kWh, kW)");
    EXPECT_NEAR(chart.series(6).at(0).y(), (42 - 32) * 5 / 9.0, 1e-12);
    EXPECT_NEAR(chart.series(1).at(0).y(), 2 / 3.412 / 0.3048, 1e-12);
    EXPECT_EQ(chart.series(2).at(0).y(), 50);  // power as stored
}

TEST_F(GraphWindowTest, TheCheckBoxesSwitchSeriesAndAxes) {
    frmBHDesign& w = windowWithResults(1, 12);
    frmGraph& graph = openGraph(w);
    modGraph::GraphChart& chart = graph.MSChart1();
    // Q brings the right axis with dashed grey grid lines; clearing Q and power hides it.
    check(graph, 0, true);
    EXPECT_TRUE(chart.series(1).isVisible());
    EXPECT_TRUE(chart.axisY2().isVisible());
    EXPECT_TRUE(chart.axisY2().isGridLineVisible());
    EXPECT_EQ(chart.axisY2().gridLinePen().style(), Qt::DashLine);
    EXPECT_EQ(chart.axisY2().gridLinePen().color(), QColor(128, 128, 128));
    EXPECT_TRUE(chart.series(1).attachedAxes().contains(&chart.axisY2()));
    check(graph, 1, true);
    check(graph, 0, false);
    EXPECT_TRUE(chart.axisY2().isVisible());
    check(graph, 1, false);
    EXPECT_FALSE(chart.axisY2().isVisible());
    // No temperature box: no left axis, no grid; one brings both back, solid.
    check(graph, 5, false);
    EXPECT_FALSE(chart.axisY().isVisible());
    EXPECT_FALSE(chart.axisY().isGridLineVisible());
    check(graph, 2, true);
    EXPECT_TRUE(chart.axisY().isVisible());
    EXPECT_TRUE(chart.axisY().isGridLineVisible());
    EXPECT_EQ(chart.axisY().gridLinePen().style(), Qt::SolidLine);
    // The borewall series gets its own colour back when checked again.
    QPen other = chart.series(3).pen();
    other.setColor(Qt::red);
    chart.series(3).setPen(other);
    check(graph, 2, false);
    check(graph, 2, true);
    EXPECT_EQ(chart.series(3).pen().color(), QColor(128, 128, 0));
}

TEST_F(GraphWindowTest, LegendAndTitleButtonsToggle) {
    frmGraph& graph = openGraph(windowWithResults(1, 12));
    QChart& chart = graph.MSChart1().chart();
    EXPECT_FALSE(chart.legend()->isVisible());
    clickOn(graph, "cmdAddLegend");
    EXPECT_TRUE(chart.legend()->isVisible());
    EXPECT_TRUE(chart.legend()->font().bold());
    clickOn(graph, "cmdAddLegend");
    EXPECT_FALSE(chart.legend()->isVisible());
    clickOn(graph, "cmdAddTitle");
    EXPECT_EQ(chart.title(), "Monthly Results");
    clickOn(graph, "cmdAddTitle");
    EXPECT_EQ(chart.title(), "");
}

TEST_F(GraphWindowTest, PrintShowsOnlyTheChartOnThePrinterPrintSetupChoseAndSaysWhenItFails) {
    frmBHDesign& w = windowWithResults(1, 12);
    const auto chosen = here("graph.pdf");
    dialogs.printSetupChoice = [&](QPrinter& printer) {
        printer.setOutputFileName(QString::fromStdString(chosen.string()));
    };
    click("mnuFilePrintSetup");
    EXPECT_EQ(dialogs.printSetups, 1);
    frmGraph& graph = openGraph(w);

    // The reports' print dialog comes first; cancelled, nothing is printed.
    dialogs.printDialogAnswer = false;
    clickOn(graph, "cmdPrintGraph");
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(dialogs.printDialogPageCount, 1);
    EXPECT_FALSE(std::filesystem::exists(chosen));

    dialogs.printDialogAnswer = true;
    clickOn(graph, "cmdPrintGraph");
    EXPECT_TRUE(messageTexts().empty());
    const QImage printed = PrintedPicture(chosen);
    ASSERT_EQ(printed.size(), graph.size());
    // The panel is left out: where the Print button stands the page is blank.
    const QPoint button = control(graph, "cmdPrintGraph").geometry().center();
    EXPECT_GT(qGray(printed.pixel(button)), 245);
    EXPECT_TRUE(shown(graph, "cmdPrintGraph"));

    // A printer that cannot start says so, and the panel comes back.
    dialogs.printToFile = QStringLiteral("/nonexistent-folder/graph.pdf");
    clickOn(graph, "cmdPrintGraph");
    EXPECT_EQ(messageTexts(), std::vector<QString>{"The form can't be printed."});
    for (const char* name : {"Frame2", "cmdAddTitle", "cmdAddLegend", "cmdPrintGraph",
                             "Command1", "GRGraphCheck(0)"}) {
        EXPECT_TRUE(shown(graph, name)) << name;
    }
}

TEST_F(GraphWindowTest, SaveAsBitmapWritesTheChartWideCaptureThatReadsBack) {
    frmGraph& graph = openGraph(windowWithResults(1, 12));
    const auto images = platform::ProgramFolder() / "Graph Images";
    std::filesystem::remove_all(images);
    const auto path = images / "graph";  // no extension is added
    dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
    clickOn(graph, "Command1");
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    const platform::FileDialogRequest& request = dialogs.fileDialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.initialDirectory.toStdString(), images.string());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ZAVImage_\\d{6}_\\d{6}$"))
                    .match(request.fileName)
                    .hasMatch())
        << request.fileName.toStdString();
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_TRUE(messageTexts().empty());
    QImage saved;
    ASSERT_TRUE(saved.load(QString::fromStdString(path.string()), "BMP"));
    EXPECT_EQ(saved.width(), graph.MSChart1().view().width());
    EXPECT_EQ(saved.height(), graph.height());
    EXPECT_EQ(saved.size(), graph.Picture1().size());

    // Cancel writes nothing and says nothing; a folder that is not there says so.
    std::filesystem::remove(path);
    clickOn(graph, "Command1");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(messageTexts().empty());
    dialogs.fileAnswers.push_back(
        QString::fromStdString((images / "missing" / "graph.bmp").string()));
    clickOn(graph, "Command1");
    EXPECT_EQ(messageTexts(), std::vector<QString>{"The bitmap could not be saved."});
}

}  // namespace
}  // namespace borehole_tests
