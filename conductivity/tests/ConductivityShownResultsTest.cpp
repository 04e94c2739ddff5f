// The results page shows only what was found on the log and the interval it shows, as a user
// meets it with real keys and clicks: a log that gives no conductivity, a new import and an
// interval edit leave it empty, Save files it so and Open shows it so again; the report names
// the hours the results were found on.
#include <QLineSeries>
#include <QTest>
#include <cmath>

#include "conductivity/modConductivityCharts.h"
#include "conductivity/tests/ConductivityWindowFixture.h"
#include "conductivity/tests/SyntheticTest.h"
#include "platform/Report.h"
#include "platform/VbColor.h"
#include "reports/tests/OpenPreviews.h"
#include "runtime/Format.h"

namespace {

using conductivity::testing::LogLine;
using reports::testing::OpenPreviews;

// A log of records every 10 minutes for 50 hours at volts x amps, whose mean fluid temperature
// at t hours is `mean(t)` (record 0 takes the value at 1 h).
struct MadeLog {
    const char* name;
    double amps;
    double (*mean)(double hours);
};

double Extracting(double hours) { return 40 - 3 * std::log(hours); }
double Heating(double hours) { return 60 + 3 * std::log(hours); }
double Flat(double) { return 60.0; }

const MadeLog kExtraction{"made extraction.csv", -20, Extracting};
const MadeLog kHeating{"made heating.csv", 20, Heating};
const MadeLog kFlat{"made flat.csv", 20, Flat};

class ConductivityShownResultsTest : public ConductivityWindowTest {
protected:
    void SetUp() override {
        ConductivityWindowTest::SetUp();
        for (const char* log : {"tc-falling-48h.csv", "tc-flat-48h.csv",
                                "tc-negative-power-48h.csv", "tc-one-record.csv"}) {
            std::filesystem::copy_file(std::filesystem::path(KORVANE_TEST_DATA_DIR) / log,
                                       dataFolder() / log,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        for (const MadeLog& log : {kExtraction, kHeating, kFlat}) write(log);
    }
    void TearDown() override {
        reports::testing::CloseOpenPreviews();
        ConductivityWindowTest::TearDown();
    }

    static void write(const MadeLog& log) {
        std::string text = "Log of our own\r\nRec,Time,Volts,Amps,Tin,Tout\r\n";
        for (int record = 0; record <= 300; ++record) {
            const int minutes = 9 * 60 + 10 * record;
            const double mean = log.mean(record == 0 ? 1.0 : record / 6.0);
            char time[32];
            std::snprintf(time, sizeof time, "3/%d/2024 %d:%02d", 4 + minutes / (24 * 60),
                          minutes / 60 % 24, minutes % 60);
            char readings[64];
            std::snprintf(readings, sizeof readings, "%.2f", log.amps);
            char inlet[32];
            char outlet[32];
            std::snprintf(inlet, sizeof inlet, "%.6f", mean + 2);
            std::snprintf(outlet, sizeof outlet, "%.6f", mean - 2);
            text += LogLine({std::to_string(record), time, "240", readings, inlet, outlet});
        }
        std::ofstream(dataFolder() / log.name, std::ios::binary) << text;
    }

    // The user's own keys and clicks.
    void clickOn(const char* name) {
        QTest::mouseClick(&control<QPushButton>(QString::fromUtf8(name)), Qt::LeftButton);
    }
    void typeKeys(const char* name, const char* keys) {
        QLineEdit& edit = box(QString::fromUtf8(name));
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, QString::fromUtf8(keys));
    }
    void importThroughTheDialog(const std::string& log) {
        dialogs.fileAnswers.push_back(QString::fromStdString((dataFolder() / log).string()));
        clickOn("TCImportCommand");
    }
    void calculate() {
        dialogs.messages.clear();
        clickOn("cmdCalculate");
    }
    void saveAs(const std::filesystem::path& path) {
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        clickOn("TCSaveCommand");
    }
    // Closes the window, answering No to a save question, and opens the project in a new one.
    void reopen(const std::filesystem::path& path) {
        dialogs.answers.push_back(platform::Answer::No);
        ASSERT_TRUE(window().Unload());
        settle();
        dialogs.answers.clear();
        open();
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
        clickOn("TCOpenCommand");
    }

    // What the results page and the diffusivity page show of results, with the quality marks
    // standing, in one line for the record.
    std::string resultsShown() {
        QStringList parts;
        for (int row = 0; row < 6; ++row) {
            parts << text(QStringLiteral("lblResultValues(%1)").arg(row));
        }
        parts << shown(QStringLiteral("txtDiffCalc(0)")) << shown(QStringLiteral("txtDiffCalc(1)"));
        for (QLabel* mark : window().findChildren<QLabel*>()) {
            const QString name = mark->objectName();
            if (name.startsWith(QStringLiteral("pic")) && name.contains(QStringLiteral("Quality")) &&
                mark->isVisibleTo(&window())) {
                parts << name;
            }
        }
        return parts.join(QStringLiteral(" | ")).toStdString();
    }
    bool fittedLinesShown() {
        for (int number : {4, 5}) {
            if (window().chart().series(number).count() > 0) return true;
        }
        return false;
    }
    static std::string nothingShown() { return " |  |  |  |  |  |  | "; }
};

// The extraction log: 4800 W out of a 250 ft bore, the mean fluid falling 3 F per ln(hour),
// k = 4800 x 3.414 / 250 / (4 pi x 3).
TEST_F(ConductivityShownResultsTest, ALogThatGivesNoConductivityLeavesNoResultsOnScreenOrInTheFile) {
    const std::string extractionConductivity =
        runtime::Format(4800 * 3.414 / 250 / (12.566368 * 3), "###0.00");
    const struct {
        std::string log;
        const char* said;  // part of Calculate's message
    } cases[] = {
        {kFlat.name, "do not rise over the calculation interval"},
        {"tc-flat-48h.csv", "do not rise over the calculation interval"},
        {"tc-falling-48h.csv", "do not rise over the calculation interval"},
        {"tc-negative-power-48h.csv", "do not fall over the calculation interval"},
        {"tc-one-record.csv", "too few records for any calculation interval"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        open();
        importThroughTheDialog(kExtraction.name);
        calculate();
        ASSERT_TRUE(dialogs.messages.empty());
        ASSERT_EQ(text(QStringLiteral("lblResultValues(0)")).toStdString(),
                  extractionConductivity);
        ASSERT_EQ(text(QStringLiteral("lblResultValues(5)")), "-4800.0");
        ASSERT_TRUE(fittedLinesShown());

        // The new log's results are not known yet.
        importThroughTheDialog(c.log);
        EXPECT_EQ(resultsShown(), nothingShown()) << "after the import";
        calculate();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromUtf8(c.said)))
            << dialogs.messages[0].text.toStdString();
        EXPECT_EQ(shown(QStringLiteral("txtImportFileName")).toStdString(), c.log);
        EXPECT_EQ(resultsShown(), nothingShown()) << "after Calculate";
        EXPECT_FALSE(fittedLinesShown());
        EXPECT_EQ(buttonColour(QStringLiteral("cmdCalculate")), platform::VbColor(0x8888FF));

        // Print stays refused.
        dialogs.messages.clear();
        clickOn("TCPrintCommand");
        EXPECT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(OpenPreviews().empty());

        const std::filesystem::path project = projectFolder() / "refused.vtc";
        saveAs(project);
        reopen(project);
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(shown(QStringLiteral("txtImportFileName")).toStdString(), c.log);
        EXPECT_EQ(resultsShown(), nothingShown()) << "reopened";
        EXPECT_EQ(window().project().results.conductivity, 0);
        EXPECT_EQ(window().project().results.averagePower, 0);
        dialogs.answers.push_back(platform::Answer::No);
        ASSERT_TRUE(window().Unload());
        settle();
    }
}

// Results stand beside the interval they were found on: an edit of it empties them until
// Calculate finds the new interval's, which Save and Open keep.
TEST_F(ConductivityShownResultsTest, AnIntervalEditLeavesNoResultsOfTheOldInterval) {
    open();
    importThroughTheDialog(kExtraction.name);
    calculate();
    const std::string found = resultsShown();
    ASSERT_NE(found, nothingShown());

    typeKeys("txtCalculationInterval(1)", "30");
    EXPECT_EQ(shown(QStringLiteral("txtCalculationInterval(1)")), "30");
    EXPECT_EQ(resultsShown(), nothingShown());
    EXPECT_FALSE(fittedLinesShown());
    EXPECT_EQ(buttonColour(QStringLiteral("cmdCalculate")), platform::VbColor(0x8888FF));

    // The same ground over 12 to 30 h: the same results, the fitted line back.
    calculate();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(resultsShown(), found);
    EXPECT_TRUE(fittedLinesShown());
    const std::filesystem::path project = projectFolder() / "shorter.vtc";
    saveAs(project);
    reopen(project);
    EXPECT_EQ(resultsShown(), found);
    EXPECT_EQ(shown(QStringLiteral("txtCalculationInterval(1)")), "30.0");
}

// A 50 h heating log asked for 45 to 60 h: the calculation falls back to the whole log, 10 min
// to 50 h, and the report names those hours; the boxes keep what was typed.
TEST_F(ConductivityShownResultsTest, TheReportNamesTheHoursTheResultsWereFoundOn) {
    open();
    importThroughTheDialog(kHeating.name);
    typeKeys("txtCalculationInterval(0)", "45");
    typeKeys("txtCalculationInterval(1)", "60");
    calculate();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Time range inputs incorrect.  Using full range.");
    EXPECT_EQ(text(QStringLiteral("lblResultValues(3)")), "3.00");
    EXPECT_EQ(shown(QStringLiteral("txtCalculationInterval(0)")), "45.0");
    EXPECT_EQ(shown(QStringLiteral("txtCalculationInterval(1)")), "60.0");

    dialogs.messages.clear();
    clickOn("TCPrintCommand");
    const auto previews = OpenPreviews();
    ASSERT_EQ(previews.size(), 1u);
    const platform::Report& report = previews.front()->report();
    EXPECT_EQ(report.FindControl("TestDurationTextLabel")->Caption(), "49.8");
    EXPECT_EQ(report.FindControl("InitialPeriodAnalyzedTextLabel")->Caption(), "0.2 - 50.0 Hours");
    EXPECT_EQ(report.FindControl("PeriodAnalyzedTextLabel")->Caption(), "0.2 - 50.0 Hours");
    const std::string printed = reports::testing::PrintedText(*previews.front());
    size_t named = 0;
    for (size_t at = printed.find("0.2 - 50.0 Hours"); at != std::string::npos;
         at = printed.find("0.2 - 50.0 Hours", at + 1)) {
        ++named;
    }
    EXPECT_EQ(named, 2u) << printed;
    EXPECT_EQ(printed.find("45.0 - 60.0"), std::string::npos) << printed;
    EXPECT_NE(printed.find("49.8"), std::string::npos) << printed;
}

}  // namespace
