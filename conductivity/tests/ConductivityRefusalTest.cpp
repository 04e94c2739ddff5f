// Calculate and Print on data they cannot evaluate, as a user meets it: logs whose fluid
// temperatures do not move the way their heat drives them, logs too short for any interval,
// and a window without a log. Each says why, and the window shows no results of another log.
#include <QChartView>

#include "conductivity/tests/ConductivityWindowFixture.h"
#include "platform/VbColor.h"
#include "reports/tests/OpenPreviews.h"

namespace {

using reports::testing::OpenPreviews;

class ConductivityRefusalTest : public ConductivityWindowTest {
protected:
    void SetUp() override {
        ConductivityWindowTest::SetUp();
        for (const char* log :
             {"tc-falling-48h.csv", "tc-flat-48h.csv", "tc-negative-power-48h.csv",
              "tc-extraction-48h.csv", "tc-no-heat-48h.csv", "tc-one-record.csv",
              "tc-two-records.csv"}) {
            std::filesystem::copy_file(std::filesystem::path(KORVANE_TEST_DATA_DIR) / log,
                                       dataFolder() / log,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    void TearDown() override {
        reports::testing::CloseOpenPreviews();
        ConductivityWindowTest::TearDown();
    }

    // Closes the window, answering No to a save question; the texts of what it asked.
    std::vector<QString> closeQuestions() {
        dialogs.messages.clear();
        dialogs.answers.push_back(platform::Answer::No);
        EXPECT_TRUE(window().Unload());
        settle();
        dialogs.answers.clear();
        std::vector<QString> questions;
        for (const auto& message : dialogs.messages) questions.push_back(message.text);
        dialogs.messages.clear();
        return questions;
    }

    // The quality marks the results page shows.
    QStringList marksShown() {
        QStringList shown;
        for (QLabel* mark : window().findChildren<QLabel*>()) {
            if (mark->objectName().startsWith(QStringLiteral("pic")) &&
                mark->objectName().contains(QStringLiteral("Quality")) &&
                mark->isVisibleTo(&window())) {
                shown << mark->objectName();
            }
        }
        shown.sort();
        return shown;
    }

    // What the results page and the diffusivity page show of the results, and which quality
    // marks stand.
    QStringList resultsShown() {
        QStringList shown;
        for (int row = 0; row < 6; ++row) {
            shown << text(QStringLiteral("lblResultValues(%1)").arg(row))
                  << text(QStringLiteral("lblResultUnits(%1)").arg(row));
        }
        shown << box(QStringLiteral("txtDiffCalc(0)")).text()
              << box(QStringLiteral("txtDiffCalc(1)")).text() << marksShown();
        return shown;
    }
};

// The logs heat the bore at 6000 W from 9 h on, while their fluid temperatures fall by 0.1 F an
// hour or stay put; over 12 to 40 h the records at 13 h and 41 h bound the interval.
TEST_F(ConductivityRefusalTest, FluidTemperaturesThatDoNotRiseGiveNoConductivity) {
    const struct {
        const char* log;
        const char* units;  // the main menu's unit system
        const char* first;  // the mean fluid temperature at 13 h
        const char* last;   // and at 41 h
        const char* heatPerLength;  // 6000 W on the 300 ft bore
    } cases[] = {
        {"tc-falling-48h.csv", "English", "76.7 °F", "73.9 °F", "20.0 W/ft"},
        {"tc-falling-48h.csv", "Metric", "24.8 °C", "23.3 °C", "65.6 W/m"},
        {"tc-flat-48h.csv", "English", "73.0 °F", "73.0 °F", "20.0 W/ft"},
        {"tc-flat-48h.csv", "Metric", "22.8 °C", "22.8 °C", "65.6 W/m"},
    };
    importAndCalculate();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.log) + " in " + c.units);
        click(c.units);
        importLog();
        clickControl(QStringLiteral("cmdCalculate"));
        ASSERT_EQ(text(QStringLiteral("lblResultValues(0)")),
                  QString::fromLatin1(c.units[0] == 'E' ? "1.20" : "2.08"));

        importLog(c.log);
        // The new log's results are not known: the page shows none of the last log's.
        const QStringList none = resultsShown();
        for (int row = 0; row < 6; ++row) {
            EXPECT_EQ(text(QStringLiteral("lblResultValues(%1)").arg(row)), "") << row;
        }
        EXPECT_TRUE(marksShown().isEmpty());
        dialogs.messages.clear();
        clickControl(QStringLiteral("cmdCalculate"));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        const QString message = dialogs.messages[0].text;
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        EXPECT_TRUE(message.contains(QStringLiteral("do not rise over the calculation interval")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("the mean fluid temperature is %1 at 13.0 hr, "
                                                    "the interval's first record, and %2 at "
                                                    "41.0 hr, its last")
                                         .arg(QString::fromUtf8(c.first),
                                              QString::fromUtf8(c.last))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("puts 6000.0 Watts into the bore (") +
                                     QString::fromUtf8(c.heatPerLength) + QStringLiteral(")")))
            << message.toStdString();
        // No conductivity or diffusivity of the log, and still none of the last log's.
        EXPECT_EQ(resultsShown(), none);
        EXPECT_EQ(buttonColour(QStringLiteral("cmdCalculate")), platform::VbColor(0x8888FF));

        // Print evaluates the same interval: the same message, and no report.
        clickControl(QStringLiteral("TCPrintCommand"));
        ASSERT_EQ(dialogs.messages.size(), 2u);
        EXPECT_EQ(dialogs.messages[1].text, message);
        EXPECT_TRUE(OpenPreviews().empty());
        EXPECT_EQ(resultsShown(), none);
    }
}

// Each log in a new window with its 250 ft bore, over 12 to 40 h. Only a heat and a slope of
// the same sign give a conductivity: the extraction test (heat out, the fluid cooling) gives the
// heating example's, with its quality marks. Every other log gives one message, true to the
// sign of its heat, for Calculate and again for Print, and no result, quality mark or report.
TEST_F(ConductivityRefusalTest, AConductivityOnlyWhereTheHeatAndTheSlopeAgree) {
    const struct {
        const char* log;
        const char* units;
        const char* said;          // part of the message; none where a conductivity follows
        const char* conductivity;  // as shown
    } cases[] = {
        {"tc-extraction-48h.csv", "English", nullptr, "1.44"},
        {"tc-extraction-48h.csv", "Metric", nullptr, "2.49"},
        {"tc-falling-48h.csv", "English",
         "puts 6000.0 Watts into the bore (24.0 W/ft), which warms the fluid, yet the mean fluid "
         "temperature is 76.7 °F at 13.0 hr, the interval's first record, and 73.9 °F at 41.0 hr",
         nullptr},
        {"tc-falling-48h.csv", "Metric",
         "puts 6000.0 Watts into the bore (78.7 W/m), which warms the fluid, yet the mean fluid "
         "temperature is 24.8 °C at 13.0 hr, the interval's first record, and 23.3 °C at 41.0 hr",
         nullptr},
        {"tc-flat-48h.csv", "English",
         "the mean fluid temperature is 73.0 °F at 13.0 hr, the interval's first record, and "
         "73.0 °F at 41.0 hr",
         nullptr},
        {"tc-negative-power-48h.csv", "English",
         "The thermal conductivity cannot be calculated: the fluid temperatures do not fall over "
         "the calculation interval. The test takes 6000.0 Watts out of the bore (24.0 W/ft), "
         "which cools the fluid, yet the mean fluid temperature is 74.6 °F at 13.0 hr, the "
         "interval's first record, and 79.8 °F at 41.0 hr, its last.",
         nullptr},
        {"tc-negative-power-48h.csv", "Metric",
         "takes 6000.0 Watts out of the bore (78.7 W/m), which cools the fluid, yet the mean "
         "fluid temperature is 23.7 °C at 13.0 hr, the interval's first record, and 26.6 °C at "
         "41.0 hr",
         nullptr},
        {"tc-no-heat-48h.csv", "English",
         "over the calculation interval the test neither puts heat into the bore nor takes it "
         "out (its average power is 0 Watts)",
         nullptr},
        {"tc-one-record.csv", "English",
         "The test data file holds too few records for any calculation interval: 0 after time "
         "0, where the line source needs at least two.",
         nullptr},
        {"tc-two-records.csv", "Metric",
         "The test data file holds too few records for any calculation interval: 1 after time 0",
         nullptr},
    };
    // The example heating log, whose extraction twin must be judged alike.
    open();
    importLog();
    clickControl(QStringLiteral("cmdCalculate"));
    ASSERT_EQ(text(QStringLiteral("lblResultValues(0)")), "1.44");
    const QStringList heatingMarks = marksShown();
    ASSERT_EQ(heatingMarks.size(), 6);
    closeQuestions();

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.log) + " in " + c.units);
        open();
        click(c.units);
        importLog(c.log);
        const QStringList before = resultsShown();
        dialogs.messages.clear();
        clickControl(QStringLiteral("cmdCalculate"));
        if (c.said == nullptr) {
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(text(QStringLiteral("lblResultValues(0)")), c.conductivity);
            EXPECT_EQ(marksShown(), heatingMarks);
            EXPECT_FALSE(box(QStringLiteral("txtDiffCalc(0)")).text().startsWith('-'));
            clickControl(QStringLiteral("TCPrintCommand"));
            EXPECT_TRUE(dialogs.messages.empty());
            EXPECT_EQ(OpenPreviews().size(), 1u);
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            const QString message = dialogs.messages[0].text;
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << message.toStdString();
            EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
            EXPECT_EQ(resultsShown(), before);
            EXPECT_TRUE(marksShown().isEmpty());
            clickControl(QStringLiteral("TCPrintCommand"));
            ASSERT_EQ(dialogs.messages.size(), 2u);
            EXPECT_EQ(dialogs.messages[1].text, message);
            EXPECT_TRUE(OpenPreviews().empty());
        }
        reports::testing::CloseOpenPreviews();
        closeQuestions();
    }
}

TEST_F(ConductivityRefusalTest, PrintWithoutTestDataSaysSoAndChangesNothing) {
    open();
    const std::vector<QString> untouched = closeQuestions();

    open();
    const QStringList before = resultsShown();
    clickControl(QStringLiteral("TCPrintCommand"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "No test data has been imported, so there is nothing to calculate or print. "
              "Import the test's data file with the Import button, and calculate or print "
              "again.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(OpenPreviews().empty());
    EXPECT_EQ(resultsShown(), before);
    EXPECT_EQ(shown("txtCalculationInterval(0)"), "12.0");
    EXPECT_EQ(shown("txtCalculationInterval(1)"), "40.0");
    EXPECT_FALSE(control<QChartView>(QStringLiteral("MSChartTemperatures")).isVisible());
    EXPECT_EQ(control<QTabWidget>(QStringLiteral("TCTabs")).currentIndex(), 0);

    // The failed Print was no edit: closing asks what closing the untouched window asked.
    EXPECT_EQ(closeQuestions(), untouched);
}

}  // namespace
