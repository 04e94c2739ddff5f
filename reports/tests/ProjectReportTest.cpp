// The borehole project reports as a user meets them: print a sized design, read the preview's
// PDF back, and see the labels and values the window shows, the time-step table of the last
// run, and a message instead of a preview when a report cannot be made.
#include <QCheckBox>
#include <QDialog>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>

#include "shell/modResource.h"
#include "loads/frmAvgBlock.h"
#include "platform/ProgramFolder.h"
#include "reports/modProjectReports.h"
#include "reports/ProjectReportLayouts.h"
#include "reports/tests/DesignReportFixture.h"
#include "runtime/Format.h"
#include "runtime/testing/CommaDecimalLocale.h"

namespace reports {
namespace {

using Database = testing::ReportDatabaseTest;

class ProjectReportTest : public testing::DesignReportTest {
protected:
    // A design linked to the average block loads window of the example house, sized.
    frmBHDesign& sizedDesign() {
        frmBHDesign& w = openWindow(linkedDesign());
        clickOn(w, "CACalculateCommand(0)");
        dialogs.messages.clear();
        return w;
    }

    // A run of `count` steps whose step k has the time k and the values k + field / 100.
    static void giveTimeSteps(frmBHDesign& w, int count, int stored) {
        frmBHDesign::TimeSteps& steps = w.timeSteps();
        steps = {};
        steps.numberOfTimeSteps = static_cast<int16_t>(count);
        for (int k = 0; k <= stored; ++k) {
            steps.timeCountIn.push_back(static_cast<int16_t>(k));
            int field = 0;
            for (auto* values : {&steps.QIn, &steps.powerIn, &steps.TBoreIn, &steps.TfIn,
                                 &steps.ExWTIn, &steps.EWTIn, &steps.minEWTIn, &steps.maxEWTIn}) {
                values->push_back(k + ++field / 100.0);
            }
        }
    }

    static int fieldTempRows() {
        return std::stoi(Database::Rows("zav2.db", "SELECT COUNT(*) FROM \"Field Temp Table\"")
                             .at(0)
                             .at(0));
    }

    static int lineCount(const std::string& text, const std::string& line) {
        int count = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(ProjectReportTest, EachReportShowsItsLabelsAndTheWindowsValues) {
    frmBHDesign& w = sizedDesign();
    giveTimeSteps(w, 2, 2);
    const frmAvgBlock& loads = *main().NewFrmAvgBlock();
    const std::string length = shownText(w, "CATotalLengthLabel(0)");
    const std::string gains = shownText(loads, "LOGainsText(0)");
    const std::vector<std::string> results{"Calculation Results", "Total Length", length,
                                           "Heat Pump EER/COP:", "Borehole Design Project Report"};
    const std::vector<std::string> loadRows{"Design Day Loads", "January", "Hours at Peak", gains};
    const std::vector<std::string> steps{"TBorehole", "(Months)", "MaxEWT", "2.08"};
    const struct {
        int option;
        bool residential;
        std::vector<std::vector<std::string>> expected;
    } cases[] = {
        {0, false, {results, {"Loads File:", "Optional Boiler/Cooling Tower"}}},
        {1, false, {results, {"Annual Operating Hours (hr/yr):", "Project Name:"}}},
        {2, false, {results, loadRows}},
        {3, false, {results, loadRows, steps, {"Monthly Inlet Temperature Results"}}},
        {4, false, {steps, {"Maximum Peak Temperature"}}},
        {5, false, {steps}},
        {0, true, {results, {"Heat Pumps", "Loads File"}}},
    };
    for (const auto& report : cases) {
        main().mnuResidential()->setChecked(report.residential);
        const auto text = print(w, report.option);
        ASSERT_TRUE(text.has_value()) << report.option;
        for (const auto& group : report.expected) {
            for (const std::string& expected : group) {
                EXPECT_NE(text->find(expected), std::string::npos)
                    << "option " << report.option << " lacks " << expected;
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ProjectReportTest, NumbersKeepTheirPointUnderACommaDecimalLocale) {
    frmBHDesign& w = sizedDesign();
    w.LoadsHome()->loadsPanel().conditions().inletLoadAirTemp[0] = 60.9;
    runtime::tests::CommaDecimalLocale comma;
    ASSERT_TRUE(comma.active());
    for (const int option : {1, 3}) {
        const auto text = print(w, option);
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find("60.9 "), std::string::npos) << option;
        EXPECT_EQ(text->find("60,9"), std::string::npos) << option;
        EXPECT_NE(text->find("62.0"), std::string::npos) << option;
        EXPECT_EQ(text->find("62,0"), std::string::npos) << option;
    }
}

TEST_F(ProjectReportTest, OnlyTheLoadsFormHeadsItsLoadsWithALoadsDataHeading) {
    const auto carries = [](const char* layout, std::string_view name) {
        for (const auto& section : ProjectReportLayout(layout).sections) {
            for (const auto& control : section.controls) {
                if (control.name == name) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(carries("rptBHLoads", "LoadsDataLabel"));
    EXPECT_FALSE(carries("rptBHLoadsTemps", "LoadsDataLabel"));
    EXPECT_TRUE(carries("rptBHLoadsTemps", "LoadsCategoryLabel"));
}

// The time-step table follows the units the window shows, as its headings do, whatever units
// the run was made in; the step stays the run's own.
TEST_F(ProjectReportTest, TheTemperatureReportsPrintTheLastRunInTheUnitsShownAndInItsStep) {
    frmBHDesign& w = sizedDesign();
    clickOn(w, "CATimeDataCommand(0)");
    if (!messageTexts().empty() && messageTexts()[0] == modResource::ResourceQText(9047)) {
        GTEST_SKIP() << "the example zone has no monthly loads";
    }
    const int months = w.numberOfTimeSteps();
    ASSERT_GT(months, 1);
    // The run was made in English units; the window then shows metric, then English again.
    // Month 1 is the undisturbed ground of 62 F.
    const struct {
        const char* units;
        const char* shown;
        const char* other;
        const char* firstMonth;
    } views[] = {
        {"Metric", "( °C )", "( °F )", "16.67 16.67 16.67 16.67"},
        {"English", "( °F )", "( °C )", "62.00 62.00 62.00 62.00"},
    };
    for (const auto& view : views) {
        click(view.units);
        for (const int option : {4, 5}) {
            const auto text = print(w, option);
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(fieldTempRows(), months);
            EXPECT_NE(text->find("(Months)"), std::string::npos) << option;
            EXPECT_NE(text->find(view.shown), std::string::npos) << view.units << option;
            EXPECT_EQ(text->find(view.other), std::string::npos) << view.units << option;
            EXPECT_NE(text->find(view.firstMonth), std::string::npos) << view.units << option;
        }
    }

    // A day of hours in metric, the loads file cancelled: the run goes on with the table it
    // holds; shown in English, its rows and headings are English.
    click("Metric");
    w.design().numberOfYears = 1.0 / 365;
    dialogs.fileAnswers.push_back(std::nullopt);
    clickOn(w, "CATimeDataHourlyCommand");
    ASSERT_EQ(w.numberOfTimeSteps(), 24);
    const double metricEwt = w.timeSteps().EWTIn[1];
    click("English");
    for (const int option : {4, 5}) {
        const auto text = print(w, option);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(fieldTempRows(), 24);
        EXPECT_NE(text->find("(Hours)"), std::string::npos) << option;
        EXPECT_EQ(text->find("(Months)"), std::string::npos) << option;
        EXPECT_NE(text->find("( °F )"), std::string::npos) << option;
        EXPECT_EQ(text->find("( °C )"), std::string::npos) << option;
        EXPECT_NE(text->find(" " + runtime::Format(metricEwt * 9 / 5 + 32, "###0.00") + " "),
                  std::string::npos)
            << option;
    }
}

// Units > Metric, a new design linked to the example house's average block loads and sized:
// the forms with time steps head them in metric before any Monthly Data run and after it.
TEST_F(ProjectReportTest, MetricFormsHeadTheirTimeStepsInMetricBeforeAndAfterMonthlyData) {
    click("Metric");
    LayOutExampleHouse();
    frmBHDesign& w = newWindow();
    click("mnuAvgBlock");
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    dialogs.fileAnswers.push_back(QString::fromStdString(
        platform::PathText(platform::ProgramFolder() / "zones" / "Example House.zon")));
    clickOn(*loads, "LOOpenCommand");
    main().mdiArea()->setActiveSubWindow(w.subWindow());
    click("mnuLink");
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(w.LoadsHome(), loads);
    ASSERT_EQ(w.numberOfTimeSteps(), 0);
    for (const bool simulated : {false, true}) {
        if (simulated) {
            clickOn(w, "CATimeDataCommand(0)");
            ASSERT_GT(w.numberOfTimeSteps(), 1);
        }
        // Input Data With Loads and Temps, Detailed Temperatures, Temperatures only.
        for (const int option : {3, 4, 5}) {
            const auto previews = printFromFileMenu(option);
            ASSERT_EQ(previews.size(), 1u) << option;
            const std::string text = savedText(*previews[0]);
            previews[0]->close();
            settle();
            SCOPED_TRACE(std::string(simulated ? "after" : "before") + " Monthly Data, option " +
                         std::to_string(option));
            EXPECT_NE(text.find("(W/m)"), std::string::npos);
            EXPECT_EQ(text.find("(Btu/hr*ft)"), std::string::npos);
            EXPECT_GE(lineCount(text, "( °C )"), 6);
            EXPECT_EQ(text.find("( °F )"), std::string::npos);
            EXPECT_EQ(text.find(modResource::ResourceText(11801)) != std::string::npos,
                      !simulated);
        }
    }
}

TEST_F(ProjectReportTest, ACalculateDropsTheLastRunsExtremesWithItsTable) {
    frmBHDesign& w = sizedDesign();
    clickOn(w, "CATimeDataCommand(0)");
    if (!messageTexts().empty() && messageTexts()[0] == modResource::ResourceQText(9047)) {
        GTEST_SKIP() << "the example zone has no monthly loads";
    }
    ASSERT_GT(w.numberOfTimeSteps(), 1);
    // The highest average inlet temperature and its month, as the run found them.
    const auto warmest = [&w] {
        return modResource::ResourceText(9006) + " " +
               runtime::Format(w.inletAvgMaxMin(0, 0), "##0.0") + " " +
               runtime::Format(w.inletAvgMaxMin(0, 1), "##0");
    };
    const std::string ofTheRun = warmest();
    auto text = print(w, 4);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find(ofTheRun), std::string::npos) << *text;

    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(w.numberOfTimeSteps(), 0);
    text = print(w, 4);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(fieldTempRows(), 0);
    EXPECT_EQ(text->find(ofTheRun), std::string::npos);
    EXPECT_NE(text->find(modResource::ResourceText(9006) + " " + modResource::ResourceText(11801)),
              std::string::npos);
    EXPECT_EQ(w.inletPkMaxMin(1, 0), 0);
}

// Results the window holds stale print with a note that they are not current; the temperature
// forms of a design not simulated say so where the extremes would stand.
TEST_F(ProjectReportTest, StaleOrAbsentResultsAreMarkedOnThePage) {
    frmBHDesign& w = sizedDesign();
    const std::string notCurrent = modResource::ResourceText(11800);
    const std::string notSimulated =
        modResource::ResourceText(9006) + " " + modResource::ResourceText(11801);
    const std::string length = shownText(w, QStringLiteral("CATotalLengthLabel(0)"));
    struct Case {
        int option;
        bool temperatures;
    };
    // Concise, detailed, loads and temperatures, temperatures.
    const Case forms[] = {{0, false}, {1, false}, {3, true}, {4, true}};
    for (const Case& form : forms) {
        const auto text = print(w, form.option);
        ASSERT_TRUE(text.has_value()) << form.option;
        EXPECT_EQ(text->find(notCurrent), std::string::npos) << form.option;
        EXPECT_EQ(text->find(notSimulated) != std::string::npos, form.temperatures)
            << form.option;
        EXPECT_EQ(text->find(modResource::ResourceText(9006) + " 0.0"), std::string::npos);
    }

    // A changed input leaves the sizing of the inputs before it on the window.
    type(w, QStringLiteral("EKWPumpPowerText(0)"), QStringLiteral("1.5"));
    ASSERT_TRUE(w.ResultsMarkedStale());
    for (const Case& form : forms) {
        const auto text = print(w, form.option);
        ASSERT_TRUE(text.has_value()) << form.option;
        EXPECT_NE(text->find(notCurrent), std::string::npos) << form.option;
        if (!form.temperatures) {
            EXPECT_NE(text->find(length), std::string::npos) << form.option;
        }
    }
    main().mnuResidential()->setChecked(true);
    const auto residential = print(w, 0);
    main().mnuResidential()->setChecked(false);
    ASSERT_TRUE(residential.has_value());
    EXPECT_NE(residential->find(notCurrent), std::string::npos);
    EXPECT_TRUE(messageTexts().empty());
}

// Every page prints more than its page number; before any run the simple temperature form says
// that nothing was simulated over its empty table, as the detailed one does.
TEST_F(ProjectReportTest, NoPageIsBlankAndATableNeverRunSaysSo) {
    frmBHDesign& w = sizedDesign();
    ASSERT_EQ(w.numberOfTimeSteps(), 0);
    const std::string notSimulated = modResource::ResourceText(11801);
    const std::string continued = modResource::ResourceText(9111);
    for (const bool residential : {false, true}) {
        main().mnuResidential()->setChecked(residential);
        for (int option = 0; option <= (residential ? 0 : 5); ++option) {
            const auto text = print(w, option);
            ASSERT_TRUE(text.has_value()) << option;
            std::vector<std::string> pages;
            for (size_t start = 0, end; (end = text->find('\f', start)) != std::string::npos;
                 start = end + 1) {
                pages.push_back(text->substr(start, end - start));
            }
            for (size_t page = 0; page < pages.size(); ++page) {
                // More than the page number and count, and a heading repeated as continued.
                std::string rest = pages[page];
                const size_t repeated = rest.find(continued);
                if (repeated != std::string::npos) rest.erase(0, repeated + continued.size());
                EXPECT_NE(rest.find_first_not_of(" \n/0123456789"), std::string::npos)
                    << "option " << option << (residential ? " residential" : "") << " page "
                    << page + 1 << " is blank";
            }
            if (option == 5) {
                EXPECT_NE(text->find(notSimulated), std::string::npos);
            }
        }
    }
    main().mnuResidential()->setChecked(false);
}

TEST_F(ProjectReportTest, MetricDisplayPrintsTheMetricCaptionsAndValues) {
    frmBHDesign& w = sizedDesign();
    w.MetricCheck()->setChecked(true);
    const auto text = print(w, 1);
    ASSERT_TRUE(text.has_value());
    for (const std::string& expected :
         {shownText(w, "CATotalLengthLabel(2)"), shownText(w, "CATotalLengthLabel(0)"),
          shownText(w, "SOGroundTempText") + " " + shownText(w, "SOGroundTempUnitsLabel"),
          std::string("Heat Pump COP:"), std::string("Capacity (kW)")}) {
        EXPECT_NE(text->find(expected), std::string::npos) << expected;
    }
    EXPECT_EQ(text->find("EER/COP"), std::string::npos);
}

TEST_F(ProjectReportTest, TheTemperatureTableHoldsTheLastRunsStepsAndNoneAfterARunWithout) {
    frmBHDesign& w = sizedDesign();
    ModDEGlobal::OpenReportDatabases();
    // Rows of an earlier run, maybe of another design.
    Database::Execute("zav2.db",
                      "INSERT INTO \"Field Temp Table\" (\"Project ID\", Time, Power) VALUES "
                      "(1, '77', '7.77'), (1, '78', '7.78')");
    for (const int count : {3, 0}) {
        giveTimeSteps(w, count, count);
        const auto text = print(w, 5);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(fieldTempRows(), count);
        EXPECT_EQ(text->find("7.77"), std::string::npos);
        // Each step prints its time and its nine values: step 3 "3 3.01 3.02 ...".
        for (int k = 1; k <= 3; ++k) {
            const std::string row = std::to_string(k) + " " + std::to_string(k) + ".01 " +
                                    std::to_string(k) + ".02";
            EXPECT_EQ(lineCount(*text, row), k <= count ? 1 : 0) << row;
        }
    }
    EXPECT_EQ(Database::Rows("zav2.db", "SELECT COUNT(*) FROM \"Field Temp Table\""),
              (std::vector<std::vector<std::string>>{{"0"}}));
}

TEST_F(ProjectReportTest, AFailedRewriteKeepsTheEarlierRowsAndSaysWhy) {
    frmBHDesign& w = sizedDesign();
    giveTimeSteps(w, 2, 2);
    ASSERT_TRUE(print(w, 5).has_value());
    // The run claims five steps but holds three: the fourth cannot be written.
    giveTimeSteps(w, 5, 3);
    EXPECT_FALSE(print(w, 5).has_value());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Subscript out of range - 9");
    EXPECT_EQ(fieldTempRows(), 2);
    // The next report reads the table as the file holds it.
    giveTimeSteps(w, 1, 1);
    EXPECT_TRUE(print(w, 5).has_value());
    EXPECT_EQ(fieldTempRows(), 1);
}

TEST_F(ProjectReportTest, ADatabaseThatCannotBeOpenedGivesAMessageAndTheProgramGoesOn) {
    frmBHDesign& w = sizedDesign();
    giveTimeSteps(w, 2, 2);
    std::filesystem::create_directories(Database::DataFolder() / "zav2.db");
    EXPECT_FALSE(print(w, 5).has_value());  // rewriting the time steps
    main().mnuResidential()->setChecked(true);
    EXPECT_FALSE(print(w, 0).has_value());  // reading them
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text.left(24), "-2147467259Cannot open '");
    EXPECT_EQ(dialogs.messages[1].text.left(26), "-2147467259: Cannot open '");
    // The reports of the other databases, and the window, go on.
    main().mnuResidential()->setChecked(false);
    EXPECT_TRUE(print(w, 1).has_value());
    EXPECT_EQ(main().ActiveForm(), &w);

    std::filesystem::remove(Database::DataFolder() / "zav2.db");
    EXPECT_TRUE(print(w, 5).has_value());
}

TEST_F(ProjectReportTest, ALoadsReportWithoutItsAverageBlockWindowSaysSo) {
    frmBHDesign& w = newWindow();
    for (const int option : {2, 3}) {
        dialogs.messages.clear();
        EXPECT_FALSE(print(w, option).has_value());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, modResource::ResourceQText(9048));
    }
    // The other reports need no loads window.
    EXPECT_TRUE(print(w, 4).has_value());
}

TEST_F(ProjectReportTest, FilePrintPreviewsTheChosenReportWithTheTitleAsTyped) {
    frmBHDesign& w = sizedDesign();
    const QString title = QStringLiteral("O'Brien \"North\" Loop; DROP TABLE x; --");
    type(w, "INProjectNameText", title);
    const auto open = printFromFileMenu(1);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->windowTitle(), "Borehole Design Project Report");
    EXPECT_GT(open[0]->pageCount(), 1);
    const std::string text = savedText(*open[0]);
    EXPECT_NE(text.find(title.toStdString()), std::string::npos);
    EXPECT_NE(text.find("1/" + std::to_string(open[0]->pageCount())), std::string::npos);
    // A second print opens a second preview beside the first.
    whenDialogShows([](QDialog& dialog) {
        EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("PrintOption(1)"))->isChecked());
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    click("mnuFilePrint");
    EXPECT_EQ(testing::OpenPreviews().size(), 2u);
}

TEST(PreviewHeight, FollowsTheMainWindowButKeepsARoomyMinimum) {
    EXPECT_EQ(modProjectReports::PreviewHeight(9000), 7400);
    EXPECT_EQ(modProjectReports::PreviewHeight(7600), 6000);
    EXPECT_EQ(modProjectReports::PreviewHeight(1200), 6000);  // 1600 less would be negative
}

}  // namespace
}  // namespace reports
