// The conductivity report filled from a window of our own and printed to PDF: its captions,
// verdicts and chart pictures, and a body taller than a page broken between its controls.
#include <gtest/gtest.h>

#include <QColor>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>

#include "shell/modResource.h"
#include "platform/Twips.h"
#include "platform/testing/PdfText.h"
#include "reports/ConductivityReport.h"
#include "reports/ReportHeaderFill.h"
#include "reports/tests/FakeSourceWindow.h"
#include "reports/tests/ReportDatabaseFixture.h"

namespace reports {
namespace {

// Stands in for the conductivity window with texts, hidden pictures and chart images held in maps
// and lists that a test may overwrite. A report takes its content from these when Make is called,
// so a test changes the window or the hours first and then makes a new report.
class ConductivityReportTest : public testing::ReportDatabaseTest {
protected:
    ConductivityReportTest() {
        // Created before any report is made and released in the destructor, so each test has its
        // own pair of calls.
        modResource::CreateResourceLibrary();
        // Keys are control names with their index. A control without an entry answers with its own
        // name, which is how the first test can expect txtBoreholeLength as the depth. The
        // interval boxes hold 45 and 60 while the result hours are 12 and 40, so a report that
        // read the boxes would be noticed.
        window.texts = {
            {"lblResultValues(0)", "1.20"},        {"lblResultUnits(0)", "Btu/(h*ft*°F)"},
            {"lblResultValues(2)", "7.5"},         {"lblResultValues(4)", "0.85"},
            {"lblResultUnits(4)", "ft^2/day"},     {"lblResultValues(5)", "2,500"},
            {"lblResultUnits(5)", "Watts"},        {"lblDiffCalcUnits(4)", "%"},
            // Typed after the calculation: the report names the hours of the results.
            {"txtCalculationInterval(0)", "45.0"}, {"txtCalculationInterval(1)", "60.0"},
            {"txtQualityThreshold(3)", "2.5"},     {"txtQualityThreshold1(3)", "4"}};
        // Power deviation and the water-flow test failed.
        window.hidden = {"picPowerQuality(0)"};
        // A different colour for each view lets a test tell from a single pixel which view a chart
        // picture came from.
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
        for (int view = 0; view < 4; ++view) {
            QImage chart(400, 300, QImage::Format_RGB32);
            chart.fill(colours[view]);
            window.pictures[testing::FakeSourceWindow::Key("picHold", view)] = chart;
        }
    }
    ~ConductivityReportTest() override { modResource::ReleaseResourceLibrary(); }

    // Builds a new report on each call from the present state of window and hours, with an empty
    // project header.
    std::shared_ptr<platform::Report> Make() {
        return MakeTCReport(window, hours, ProjectHeader{});
    }
    // The result of the lookup is used at once, so the name must be that of a control in the
    // report.
    static std::string Caption(const platform::Report& report, const char* name) {
        return report.FindControl(name)->Caption();
    }

    testing::FakeSourceWindow window;
    // The hours the results were found on, from start to end; they give the interval of 12.0 -
    // 40.0 and the duration of 28.
    ResultHours hours{12.0, 40.0};
};

TEST_F(ConductivityReportTest, TheBodyRepeatsWhatTheWindowShows) {
    const auto report = Make();
    const std::pair<const char*, const char*> expected[] = {
        {"ThermalConductivityLabel", "Thermal Conductivity (Btu/(h*ft*°F)) :"},
        {"ThermalDiffusivityLabel", "Thermal Diffusivity (est.)  (ft^2/day) :"},
        {"MoistureLabel", "Moisture (0-100)  (%) :"},
        {"PipeSizeLabel", "Pipe Size:"},
        {"DrillingTimeLabel", "Drilling Time (hr) :"},
        {"TestDurationTextLabel", "28"},
        {"InitialPeriodAnalyzedTextLabel", "12.0 - 40.0 Hours"},
        {"PeriodAnalyzedTextLabel", "12.0 - 40.0 Hours"},
        {"PowerDeviationTextLabel", "Fail"},
        {"PowerVariationTextLabel", "Pass"},
        {"ReliabilityTextLabel", "Fail"},
        {"StabilityTextLabel", "Pass"},
        {"SlopeStabilityThresholdTextLabel", "2.5 %"},
        {"SlopeGroundWaterThresholdTextLabel", "4 %"},
        {"AveragePowerTextLabel", "2,500 Watts"},
        {"lblAverageFlowRateText", "7.5"},
        {"Key1Label", "Key :"},
        {"DepthTextLabel", "txtBoreholeLength"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(Caption(*report, name), text) << name;
    // Views 0, 2, 3 and 1 from top to bottom, at the size they were captured.
    const platform::ReportControl& power = *report->FindControl("PowervsTimeGraphImage");
    // Blue is colours[2], so this shows that the power chart holds view 2 although it is the
    // second chart from the top.
    EXPECT_EQ(power.Picture().pixel(0, 0), QColor(Qt::blue).rgb());
    // Charts drawn at the windows' scale come back to their designed size in twips.
    EXPECT_FLOAT_EQ(power.Width(), static_cast<float>(platform::PixelsToTwips(400)));
    EXPECT_FLOAT_EQ(power.Height(), static_cast<float>(platform::PixelsToTwips(300)));

    // The water-flow test passed once its fail picture is hidden.
    window.hidden = {"picSlopeQuality(2)"};
    // Replaces the whole list, so picPowerQuality(0) is visible again and the power deviation
    // changes to Pass along with the water-flow verdict. The two pictures work in opposite ways:
    // hiding the first gives Fail, hiding this one gives Pass.
    hours = {12.5, 40.0};
    const auto again = Make();
    EXPECT_EQ(Caption(*again, "ReliabilityTextLabel"), "Pass");
    EXPECT_EQ(Caption(*again, "PowerDeviationTextLabel"), "Pass");
    // 40.0 - 12.5 = 27.5 keeps its decimal, whereas the whole 28 of the first report is printed
    // without one.
    EXPECT_EQ(Caption(*again, "TestDurationTextLabel"), "27.5");
}

// The interval as the interval boxes would show its hours, and the duration between the two
// figures printed.
TEST_F(ConductivityReportTest, TheIntervalAndTheDurationAreThoseTheResultsWereFoundOn) {
    // The third case separates the two ways of finding the duration: the printed figures give 40.1
    // - 12.0 = 28.1, while the exact hours give 28.02, which would round to 28. In the second, 10
    // / 60 is 0.1667, shown as 0.2, and 50.0 - 0.2 = 49.8. The last case checks that zero hours
    // still print as figures.
    const struct {
        ResultHours hours;
        const char* interval;
        const char* duration;
    } cases[] = {
        {{12.0, 40.0}, "12.0 - 40.0 Hours", "28"},
        // a whole log of records every 10 minutes, in place of 45 to 60 h asked for
        {{10.0 / 60, 50.0}, "0.2 - 50.0 Hours", "49.8"},
        {{12.04, 40.06}, "12.0 - 40.1 Hours", "28.1"},
        {{0.0, 0.0}, "0.0 - 0.0 Hours", "0"},
    };
    for (const auto& c : cases) {
        hours = c.hours;
        const auto report = Make();
        EXPECT_EQ(Caption(*report, "InitialPeriodAnalyzedTextLabel"), c.interval);
        EXPECT_EQ(Caption(*report, "PeriodAnalyzedTextLabel"), c.interval);
        EXPECT_EQ(Caption(*report, "TestDurationTextLabel"), c.duration);
    }
}

TEST_F(ConductivityReportTest, TheBodyPrintsOnceAcrossPagesWithItsChartsWhole) {
    // Both tests that export a PDF open the databases first; those that just read captions do
    // without.
    ModDEGlobal::OpenReportDatabases();
    // Deletes the folder when it goes out of scope, so it has to outlive both the text extraction
    // and the pdfimages run.
    QTemporaryDir folder;
    const auto file = std::filesystem::path(folder.path().toStdString()) / "tc.pdf";
    Make()->ExportPdf(file);
    const std::vector<std::string> pages = platform::testing::PdfPages(file);
    // Stops the test here on failure, because the checks below use pages.size() - 1, which would
    // wrap round for an empty list.
    ASSERT_GE(pages.size(), 3u);
    std::string all;
    // The line break keeps the end of one page and the start of the next from forming a match
    // together.
    for (const std::string& page : pages) all += page + "\n";
    const auto count = [&all](const std::string& text) {
        size_t found = 0;
        for (size_t at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) {
            ++found;
        }
        return found;
    };
    EXPECT_EQ(count("Calculation Results"), 1u);
    EXPECT_EQ(count("Temperature vs ln(Time)"), 1u);
    EXPECT_EQ(count("Data Quality"), 1u);
    const auto pageOf = [&pages](const std::string& text) {
        for (size_t page = 0; page < pages.size(); ++page) {
            if (pages[page].find(text) != std::string::npos) return page;
        }
        // One past the last page means the text was not found. The equality checks then fail by
        // themselves. The comparison of the two temperature charts would not notice a missing
        // ln(Time) title, but the count above has already required it once.
        return pages.size();
    };
    EXPECT_EQ(pageOf("Calculation Results"), 0u);
    EXPECT_GT(pageOf("Temperature vs ln(Time)"), pageOf("Temperature vs Time"));
    EXPECT_EQ(pageOf("ln Time"), pages.size() - 1);
    EXPECT_EQ(pageOf("1/" + std::to_string(pages.size())), 0u);

    // Every chart is embedded whole, at its captured size.
    QProcess images;
    // Needs the pdfimages tool of Poppler on the path. Its list has one row per image, with page,
    // number, type, width and height as the first five columns.
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), QString::fromStdString(file.string())});
    ASSERT_TRUE(images.waitForFinished());
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split('\n');
    const auto charts = std::count_if(lines.begin(), lines.end(), [](const QString& line) {
        // Runs of spaces are reduced to one before splitting, so that every column has a fixed
        // index; the size check passes over short and empty lines.
        const QStringList columns = line.simplified().split(' ');
        return columns.size() > 4 && columns[3] == QLatin1String("400") &&
               columns[4] == QLatin1String("300");
    });
    // A chart cut at a page break or scaled before embedding would not be listed as 400 by 300,
    // and the count would fall below four.
    EXPECT_EQ(charts, 4);
}

TEST_F(ConductivityReportTest, EachChartKeepsItsTitleAndNoCaptionStandsOnIt) {
    // Charts at the size the conductivity window draws them.
    const int width = platform::TwipsToPixels(6015);
    const int height = platform::TwipsToPixels(4680);
    for (int view = 0; view < 4; ++view) {
        QImage chart(width, height, QImage::Format_RGB32);
        chart.fill(Qt::darkCyan);
        // Uses the same keys as the fixture, so these larger charts replace the 400 by 300 ones
        // before the report is made.
        window.pictures[testing::FakeSourceWindow::Key("picHold", view)] = chart;
    }
    const auto report = Make();
    std::vector<const platform::ReportControl*> charts;
    std::vector<const platform::ReportControl*> labels;
    // Collects pointers to controls inside the report, which stay usable because the report is
    // held to the end of the test.
    ForEachReportControl(*report, [&](platform::ReportControl& control) {
        if (control.Name().ends_with("GraphImage")) {
            charts.push_back(&control);
        } else if (control.Kind() == platform::ReportControlKind::Label) {
            labels.push_back(&control);
        }
    });
    // Without this the loops below would pass on an empty list and prove nothing.
    ASSERT_EQ(charts.size(), 4u);
    for (const auto* chart : charts) {
        for (const auto* label : labels) {
            // Compares heights only, whatever the horizontal place. The lower edge is excluded:
            // for a chart with top 1000 and height 4680, a label at 5679 counts as standing on it
            // and one at 5680 does not.
            const bool within = label->Top() >= chart->Top() &&
                                label->Top() < chart->Top() + chart->Height();
            EXPECT_FALSE(within) << label->Name() << " stands on " << chart->Name();
        }
    }

    // Page by page, as many chart titles as charts: no title waits at a page's foot.
    ModDEGlobal::OpenReportDatabases();
    QTemporaryDir folder;
    const auto file = std::filesystem::path(folder.path().toStdString()) / "tc.pdf";
    report->ExportPdf(file);
    const std::vector<std::string> pages = platform::testing::PdfPages(file);
    QProcess images;
    images.start(QStringLiteral("pdfimages"),
                 {QStringLiteral("-list"), QString::fromStdString(file.string())});
    ASSERT_TRUE(images.waitForFinished());
    // One slot per page, counted from 0, while pdfimages numbers pages from 1. The access through
    // at() below throws for a page number out of range instead of writing past the end.
    std::vector<int> chartsOnPage(pages.size() + 1, 0);
    for (const QString& line : QString::fromUtf8(images.readAllStandardOutput()).split('\n')) {
        const QStringList columns = line.simplified().split(' ');
        // The size filter counts the charts and passes over other images in the list, such as
        // those of a different size in the page header or footer.
        if (columns.size() > 4 && columns[3] == QString::number(width) &&
            columns[4] == QString::number(height)) {
            ++chartsOnPage.at(columns[0].toInt() - 1);
        }
    }
    for (size_t page = 0; page < pages.size(); ++page) {
        int titles = 0;
        for (const char* title : {"Temperature vs Time", "Power vs Time", "Flow Rate vs Time",
                                  "Temperature vs ln(Time)"}) {
            // Each title counts at most once per page, and none of the four is contained in
            // another, so \"Temperature vs ln(Time)\" does not also count as \"Temperature vs
            // Time\".
            if (pages[page].find(title) != std::string::npos) ++titles;
        }
        // A title left at the foot of a page gives that page one title more than charts and the
        // next page one fewer, so both pages fail.
        EXPECT_EQ(titles, chartsOnPage[page]) << "page " << page + 1;
    }
}

}  // namespace
}  // namespace reports
