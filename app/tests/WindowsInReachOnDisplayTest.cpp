// Windows as the window manager and the main window show them: the Tables windows open wholly
// inside the main window and close by their own close boxes, and the graph window keeps its
// chart's size through Print.
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QValueAxis>
#include <filesystem>

#include "app/tests/DisplayWindowsFixture.h"
#include "design/borehole/frmBHDesign.h"
#include "design/borehole/frmGraph.h"
#include "shell/frmBrowser.h"

namespace display_tests {
namespace {

class WindowsInReach : public DisplayWindowsTest {
protected:
    void SetUp() override {
        DisplayWindowsTest::SetUp();
        if (IsSkipped()) return;
        // The size the program starts with.
        main().resize(1024, 720);
        RealDisplay::Settle(300);
    }

    // Where `widget` is on the screen.
    static QRect onScreen(const QWidget& widget) {
        return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
    }
};

TEST_F(WindowsInReach, TablesWindowsOpenInsideTheMainWindowAndCloseByTheirCloseBoxes) {
    std::vector<frmBrowser*> opened;
    for (const char* command : {"SoilProperties", "Conversions"}) {
        trigger(QString::fromLatin1(command));
        auto* browser = qobject_cast<frmBrowser*>(main().ActiveForm());
        ASSERT_NE(browser, nullptr) << command;
        const QRect frame = onScreen(*browser->subWindow());
        EXPECT_TRUE(onScreen(*main().mdiArea()->viewport()).contains(frame)) << command;
        EXPECT_TRUE(main().frameGeometry().contains(frame)) << command;
        opened.push_back(browser);
    }
    // The last opened lies on top; each goes at a click on its close box.
    for (auto browser = opened.rbegin(); browser != opened.rend(); ++browser) {
        ASSERT_TRUE(clickCloseButton(**browser));
    }
    RealDisplay::Settle(200);
    for (QMdiSubWindow* child : main().mdiArea()->subWindowList()) {
        EXPECT_EQ(qobject_cast<frmBrowser*>(child->widget()), nullptr);
    }
}

// A year of monthly results with Q on the right axis: the graph opens with its close box in
// reach, and the chart keeps its size and its plot area after a cancelled Print and after a
// printed one.
TEST_F(WindowsInReach, TheGraphKeepsItsSizeThroughPrint) {
    auto& design = dynamic_cast<frmBHDesign&>(newDesign(QStringLiteral("NewBorehole")));
    design.design().numberOfYears = 1;
    frmBHDesign::TimeSteps& steps = design.timeSteps();
    steps.numberOfTimeSteps = 12;
    steps.timeCountIn.assign(13, 0);
    for (auto* column : {&steps.QIn, &steps.powerIn, &steps.TBoreIn, &steps.TfIn, &steps.ExWTIn,
                         &steps.EWTIn, &steps.minEWTIn, &steps.maxEWTIn}) {
        column->assign(13, 50.0);
    }
    for (int m = 1; m <= 12; ++m) steps.QIn[m] = 100.0 * m;
    control<QPushButton>(design, QStringLiteral("CATimeGraphCommand(0)")).click();
    auto* graph = qobject_cast<frmGraph*>(main().ActiveForm());
    ASSERT_NE(graph, nullptr);
    RealDisplay::Settle(300);
    // Wider than the area at this size, it still opens with its close box in reach.
    QMdiSubWindow& frame = *graph->subWindow();
    const QRect closeBox = titleBarPart(frame, QStyle::SC_TitleBarCloseButton);
    EXPECT_TRUE(onScreen(*main().mdiArea()->viewport())
                    .contains(QRect(frame.mapToGlobal(closeBox.topLeft()), closeBox.size())));
    EXPECT_GE(frame.y(), 0);
    control<QCheckBox>(*graph, QStringLiteral("GRGraphCheck(0)")).click();
    RealDisplay::Settle(200);
    const QChartView& view = graph->MSChart1().view();
    const QChart& chart = graph->MSChart1().chart();
    ASSERT_TRUE(graph->MSChart1().axisY2().isVisible());
    const QRect viewBefore = onScreen(view);
    const QRectF plotBefore = chart.plotArea();

    const auto pdf = std::filesystem::path(platform::ProgramFolder()) / "graph.pdf";
    std::filesystem::remove(pdf);
    for (const bool printed : {false, true}) {
        dialogs.printDialogAnswer = printed;
        dialogs.printToFile = QString::fromStdString(pdf.string());
        // The pointer comes from the chart: a move to where it already is would never end.
        const QPoint chartCentre = viewBefore.center();
        RealDisplay::Send({QStringLiteral("mousemove"), QString::number(chartCentre.x()),
                           QString::number(chartCentre.y())});
        click(control<QPushButton>(*graph, QStringLiteral("cmdPrintGraph")));
        RealDisplay::Settle(300);
        EXPECT_EQ(std::filesystem::exists(pdf), printed);
        EXPECT_EQ(onScreen(view), viewBefore) << printed;
        EXPECT_EQ(chart.plotArea(), plotBefore) << printed;
        EXPECT_EQ(chart.size(), QSizeF(view.viewport()->size())) << printed;
    }
    EXPECT_EQ(dialogs.printDialogs, 2);
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
}  // namespace display_tests
