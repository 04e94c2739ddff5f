// Every window, opened from the main window in both unit systems and both views, with each of
// its pages shown in turn: no caption is wider or taller than the box that draws it, no
// caption is drawn over another caption or an input box beside it, and no frame is cut off by
// the page or frame that holds it. The design windows, with and without their summary panels,
// also keep every control clear of frame titles and frame edges and show each section title
// once.
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "app/tests/MainWindowFixture.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/CaptionLayout.h"
#include "platform/testing/ExampleCatalogue.h"

namespace {

using platform::testing::CaptionChecks;
using platform::testing::CaptionFindingsOnEveryPage;

class CaptionFitTest : public MainWindowTest,
                       public ::testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::testing::InstallExampleCatalogue();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        std::filesystem::remove_all(platform::ProgramFolder() / "pumps");
    }

    std::vector<QString> findings;

    void check(QWidget& window, CaptionChecks checks) {
        for (const QString& finding : CaptionFindingsOnEveryPage(window, checks)) {
            if (std::find(findings.begin(), findings.end(), finding) == findings.end()) {
                findings.push_back(finding);
            }
        }
    }

    // A double click on the tab strip shows or hides a design window's summary panels.
    void toggleSummaryPanels(QWidget& window) {
        auto* tabs = window.findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(tabs, nullptr) << window.objectName().toStdString();
        QTabBar* bar = tabs->tabBar();
        QTest::mouseDClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        settle();
    }
};

TEST_P(CaptionFitTest, EveryCaptionFitsItsBoxAndOverlapsNoNeighbour) {
    const bool metric = std::get<0>(GetParam());
    const bool residential = std::get<1>(GetParam());
    click(metric ? "Metric" : "English");
    if (residential != item("mnuResidential").isChecked()) {
        click(residential ? "mnuResidential" : "mnuCommercial");
    }
    for (const char* design : {"NewBorehole", "NewHorizontal", "NewSurfaceWater"}) {
        click(design);
        settle();
        QWidget* opened = main().ActiveForm();
        ASSERT_NE(opened, nullptr) << design;
        check(*opened, CaptionChecks{.frames = true});
        toggleSummaryPanels(*opened);
        check(*opened, CaptionChecks{.frames = true});
    }
    const char* commands[] = {"mnuAvgBlock", "mnuZoneManage",          "EditAdd",
                              "mnuFinance",  "mnuThermalConductivity", "mnuDiffCalc",
                              "mnuEqvHours", "mnuPumpPowerCalc"};
    for (const char* command : commands) {
        click(command);
        settle();
        QWidget* opened = main().ActiveForm();
        ASSERT_NE(opened, nullptr) << command;
        check(*opened, {});
    }
    for (const QString& finding : findings) ADD_FAILURE() << finding.toStdString();
}

INSTANTIATE_TEST_SUITE_P(UnitsAndViews, CaptionFitTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Metric" : "English") +
                                    (std::get<1>(info.param) ? "Residential" : "Commercial");
                         });

}  // namespace
