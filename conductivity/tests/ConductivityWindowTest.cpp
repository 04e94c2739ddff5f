// The conductivity window as a user drives it: opening, units, import and Calculate, the
// chart views, the input pages, the files and the save prompt.
#include <QChartView>
#include <QDateEdit>
#include <QLineSeries>
#include <QTextEdit>
#include <QValueAxis>
#include <fstream>
#include <string>
#include <vector>

#include "conductivity/ConductivityFiles.h"
#include "conductivity/modConductivityCharts.h"
#include "conductivity/tests/ConductivityWindowFixture.h"
#include "platform/VbColor.h"
#include "platform/testing/TypeKeys.h"

namespace {

// The Calculate and coefficient buttons wear this colour while an input has changed since their
// last run, or while that run gave no result. Tests compare it with the button's palette colour.
const QColor kStale = platform::VbColor(0x8888FF);

// How many data-quality pass or fail marks the results page shows.
int qualityMarksShown(const frmConductivity& window) {
    // Labels are looked up by name and index, and an index that a group lacks is skipped, so the
    // four groups need not be equally large. isVisibleTo(&window) asks whether a mark would show
    // with the window, so the count does not need the window on screen. A hidden parent in between
    // still makes a mark count as hidden.
    int shown = 0;
    for (const char* group : {"picPowerQuality", "picTemperatureQuality", "picFlowRateQuality",
                              "picSlopeQuality"}) {
        for (int index = 0; index < 4; ++index) {
            const auto* mark =
                window.findChild<QLabel*>(QStringLiteral("%1(%2)").arg(group).arg(index));
            if (mark != nullptr && mark->isVisibleTo(&window)) ++shown;
        }
    }
    return shown;
}

// The fixture has deleted the defaults file, so the boxes hold the built-in values of a new
// project, and the model list is the fixture's own with Rig A and Rig B.
TEST_F(ConductivityWindowTest, OpensWithTheNewProjectValuesAndTheFirstModel) {
    frmConductivity& tc = open();
    EXPECT_EQ(tc.Caption(), "Thermal Conductivity Calculation Project");
    EXPECT_TRUE(registry().frmThermalConductivityWindowExists());
    auto& tabs = control<QTabWidget>(QStringLiteral("TCTabs"));
    // The position in this list is the tab index by which other tests choose a page, as 5 for
    // Information. Inserting a page shifts those numbers too.
    const QStringList captions = {"Results", "Graphs",      "Bore",
                                  "Flow",    "Diffusivity", "Information"};
    for (int tab = 0; tab < 6; ++tab) EXPECT_EQ(tabs.tabText(tab), captions[tab]);
    EXPECT_EQ(shown("txtImportFileName"), "None");
    EXPECT_EQ(shown("txtWorkingConductivityFile"), "None");
    EXPECT_EQ(shown("txtGroundTemp"), "51.0");
    EXPECT_EQ(shown("txtBoreholeLength"), "250.0");
    EXPECT_EQ(shown("txtCalculationInterval(0)"), "12.0");
    EXPECT_EQ(shown("txtCalculationInterval(1)"), "40.0");
    EXPECT_EQ(shown("txtQualityThreshold(3)"), "25.00");
    EXPECT_EQ(shown("txtQualityThreshold1(0)"), "10.00");
    EXPECT_EQ(text("lblGroundTemp"), "Undisturbed Ground Temperature:");
    auto& models = control<QComboBox>(QStringLiteral("cbxModelName"));
    // "Other" stands ahead of the two listed rigs, yet the first rig of the list is the one
    // selected, so its coefficient 4.2 shows below.
    ASSERT_EQ(models.count(), 3);
    EXPECT_EQ(models.itemText(0), "Other");
    EXPECT_EQ(models.currentText(), "Rig A");
    EXPECT_EQ(text("lblFlowCoefficients(1)"), "4.200");
    // The fit boxes belong to "Other" and are locked for a listed model. Calculate stays disabled
    // in a new window because there is no log to evaluate.
    EXPECT_FALSE(box("txtFitFlowRate(0)").isEnabled());
    EXPECT_FALSE(control<QPushButton>(QStringLiteral("cmdCalculate")).isEnabled());
    EXPECT_FALSE(control<QChartView>(QStringLiteral("MSChartTemperatures")).isVisible());
    EXPECT_EQ(text("lblNoImportedFile"), "No Imported File");
    // No test has been made: neither a pass nor a fail mark shows.
    EXPECT_EQ(qualityMarksShown(tc), 0);
    EXPECT_EQ(tc.project().information.currentDate, conductivity::Today());
    EXPECT_TRUE(dialogs.messages.empty());

    // A second command focuses the same window.
    click("mnuThermalConductivity");
    EXPECT_EQ(openWindows(QStringLiteral("frmConductivity")), 1);
}

// The project keeps its values in English units, and the boxes convert them for display. Switching
// there and back must therefore not read a rounded box text back into the project.
TEST_F(ConductivityWindowTest, TheUnitSwitchChangesTheDisplayOnly) {
    frmConductivity& tc = open();
    click("Metric");
    // 51 °F is (51 - 32) / 1.8 = 10.56 °C. Below, 250 ft x 0.3048 gives 76.2 m and 5 in x 25.4
    // gives 127.0 mm.
    EXPECT_EQ(shown("txtGroundTemp"), "10.6");
    EXPECT_EQ(shown("txtBoreholeLength"), "76.2");
    EXPECT_EQ(shown("txtBoreholeDiameter"), "127.0");
    EXPECT_EQ(text("lblGroundTempUnits"), "°C");
    // 1 psi is 6.895 kPa. The specific heat on the next line is 0.2 Btu/(lb F) x 4.1868 = 0.837
    // kJ/(kg K).
    EXPECT_EQ(shown("txtFitPressureDrop(0)"), "6.89");
    EXPECT_EQ(shown("txtDiffCalc(2)"), "0.837");
    click("English");
    EXPECT_EQ(shown("txtGroundTemp"), "51.0");
    // Had the metric text been stored, 10.6 °C would have come back as 51.08 °F. The exact
    // comparison catches that, where the box with its one decimal might hide a smaller drift.
    EXPECT_DOUBLE_EQ(tc.project().inputs.groundTemperature, 51.0);
    EXPECT_DOUBLE_EQ(tc.project().inputs.specificHeat, 0.2);
}

// The bore length has to be the 300 ft the log was made for. Conductivity goes with 1 / length, so
// the new project's 250 ft would give 1.2 x 300 / 250 = 1.44.
TEST_F(ConductivityWindowTest, ImportAndCalculateGiveTheConductivityOfTheLog) {
    importAndCalculate();
    frmConductivity& tc = window();
    EXPECT_EQ(shown("txtImportFileName"), "site log.csv");
    EXPECT_EQ(tc.testLog().recordCount, 47);
    EXPECT_EQ(text("lblResultValues(0)"), "1.20");
    // 6000 W spread over 300 ft is 20.0 W/ft.
    EXPECT_EQ(text("lblResultValues(1)"), "20.0");
    EXPECT_EQ(text("lblResultValues(5)"), "6000.0");
    // Rig A at a drop of 1.6 psi: 0.4 + 4.2 x 1.6 - 0.085 x 1.6^2.
    EXPECT_NEAR(tc.project().results.averageFlow, 0.4 + 4.2 * 1.6 - 0.085 * 2.56, 1e-9);
    // 24 x 1.2 / (0.2 x 100) ft2/day, shown on both pages.
    EXPECT_EQ(shown("txtDiffCalc(0)"), "1.44");
    EXPECT_EQ(text("lblResultValues(4)"), "1.44");
    // The diffusivity page takes over the calculated conductivity, here 1.20, as one of the inputs
    // to its own result.
    EXPECT_EQ(shown("txtDiffCalc(1)"), "1.20");
    EXPECT_NE(buttonColour(QStringLiteral("cmdCalculate")), kStale);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(qualityMarksShown(tc), 6);  // a pass or a fail mark for each test

    TCChart& chart = tc.chart();
    EXPECT_FALSE(chart.view().isHidden());
    EXPECT_TRUE(check(0).isChecked());
    // Box 0 is the time view: series 1 holds the temperatures and series 4 the line fitted to
    // them. Series 2 belongs to the ln-time view and stays off.
    EXPECT_TRUE(chart.SeriesShown(1));
    EXPECT_TRUE(chart.SeriesShown(4));
    EXPECT_FALSE(chart.SeriesShown(2));
    EXPECT_DOUBLE_EQ(chart.axisY().max(), 35);  // largest rise 29.4 deg F: 29 to 30, plus 5
    EXPECT_EQ(chart.axisY().titleText(), "Temperature (°F)");

    // Metric display of the results follows the main menu.
    click("Metric");
    // 1.2 Btu/(h ft F) x 1.7307 = 2.077 W/(m K), and 20 W/ft / 0.3048 = 65.6 W/m. The switch
    // redraws results already on screen without a new Calculate.
    EXPECT_EQ(text("lblResultValues(0)"), "2.08");
    EXPECT_EQ(text("lblResultUnits(0)"), "W/(m*K)");
    EXPECT_EQ(text("lblResultValues(1)"), "65.6");
}

TEST_F(ConductivityWindowTest, ViewBoxesChooseSeriesAndAxes) {
    importAndCalculate();
    TCChart& chart = window().chart();
    check(2).setChecked(true);
    // Power has the second axis because its 6000 W would flatten temperature rises of under 30 °F
    // on a common scale.
    EXPECT_TRUE(chart.SeriesShown(3));
    EXPECT_TRUE(chart.OnSecondaryAxis(3));
    EXPECT_TRUE(chart.axisY2().isVisible());
    EXPECT_EQ(chart.axisY2().titleText(), "Power (Watts)");
    // Power and flow share the second axis, so its title names both and its range must still reach
    // beyond the 6000 W, which leaves the 7 gpm flow near the bottom.
    check(3).setChecked(true);
    EXPECT_EQ(chart.axisY2().titleText(), "Power (Watts) & Flow Rate (gpm)");
    EXPECT_GT(chart.axisY2().max(), 6000);
    // Without the power the scale fits the flow of about 7 gpm.
    check(2).setChecked(false);
    EXPECT_EQ(chart.axisY2().titleText(), "Flow Rate (gpm)");
    EXPECT_LE(chart.axisY2().max(), 10);
    check(3).setChecked(false);
    // The ln-time view stands alone and hides the time axis.
    check(1).setChecked(true);
    // Only box 0 was still checked at this point, and checking the ln-time box has to clear it.
    // The two views use different horizontal scales and cannot share a plot.
    EXPECT_FALSE(check(0).isChecked() || check(2).isChecked() || check(3).isChecked());
    EXPECT_TRUE(chart.SeriesShown(2) && chart.SeriesShown(5));
    EXPECT_FALSE(chart.SeriesShown(1) || chart.SeriesShown(3) || chart.SeriesShown(6));
    EXPECT_FALSE(chart.axisX().isVisible());
    EXPECT_FALSE(chart.axisY2().isVisible());
    // With the last box cleared nothing is drawn, so both axes go as well.
    check(1).setChecked(false);
    EXPECT_FALSE(chart.axisX().isVisible() || chart.axisY().isVisible());

    // Printing captures the four views and puts the boxes back.
    const std::array<QPixmap, 4> views = window().CaptureChartViews();
    for (const QPixmap& view : views) EXPECT_FALSE(view.isNull());
    for (int index = 0; index < 4; ++index) EXPECT_FALSE(check(index).isChecked());
}

TEST_F(ConductivityWindowTest, IntervalAndThresholdEntriesMarkTheResultsStale) {
    importAndCalculate();
    frmConductivity& tc = window();
    // 1500 h is out of range and is replaced at the keystroke, before the box is left. The
    // replacement is 12.0, not the 40.0 that a new project starts with, and the project takes the
    // same number as the box.
    type(QStringLiteral("txtCalculationInterval(1)"), QStringLiteral("1500"));
    EXPECT_EQ(shown("txtCalculationInterval(1)"), "12.0");
    EXPECT_DOUBLE_EQ(tc.project().inputs.calculationInterval[1], 12.0);
    EXPECT_EQ(buttonColour(QStringLiteral("cmdCalculate")), kStale);
    // enter() also leaves the box. Text that is no number counts as 0 and is rewritten as 0.0.
    enter(QStringLiteral("txtCalculationInterval(0)"), QStringLiteral("abc"));
    EXPECT_EQ(shown("txtCalculationInterval(0)"), "0.0");
    // A number beyond any range ends the handler and keeps the value.
    type(QStringLiteral("txtCalculationInterval(0)"), QStringLiteral("1e999"));
    // The 0 is what "abc" left behind. The overflowing entry must neither replace it nor raise a
    // message.
    EXPECT_DOUBLE_EQ(tc.project().inputs.calculationInterval[0], 0);
    EXPECT_TRUE(dialogs.messages.empty());
    // Box 3 of this group is stored in row 3, column 1 of the thresholds. 150 is out of range and
    // becomes 5.
    type(QStringLiteral("txtQualityThreshold1(3)"), QStringLiteral("150"));
    EXPECT_EQ(shown("txtQualityThreshold1(3)"), "5.00");
    EXPECT_DOUBLE_EQ(tc.project().inputs.qualityThresholds[3][1], 5.0);

    // 0 to 12 h: the evaluation runs on records 1 to 13.
    clickControl(QStringLiteral("cmdCalculate"));
    EXPECT_TRUE(dialogs.messages.empty());
    // The log was made for one conductivity, so a shorter interval finds 1.20 again.
    EXPECT_EQ(text("lblResultValues(0)"), "1.20");
}

TEST_F(ConductivityWindowTest, IntervalsBeyondTheLogOrBackwardsAreReported) {
    importAndCalculate();
    frmConductivity& tc = window();
    // The interval is now 12 to 60 h on a 48 h log. This is only reported: the calculation goes on
    // over the whole log and gives a result close to 1.2, hence the tolerance below.
    type(QStringLiteral("txtCalculationInterval(1)"), QStringLiteral("60"));
    clickControl(QStringLiteral("cmdCalculate"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Time range inputs incorrect.  Using full range.");
    EXPECT_NEAR(tc.project().results.conductivity, 1.2, 0.01);

    // A start after the end cannot be evaluated: no results stand beside it.
    type(QStringLiteral("txtCalculationInterval(0)"), QStringLiteral("30"));
    type(QStringLiteral("txtCalculationInterval(1)"), QStringLiteral("20"));
    clickControl(QStringLiteral("cmdCalculate"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].icon, platform::Icon::Warning);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith(
        "The calculation interval holds fewer than two test records"));
    // The stored result is cleared along with the label. Otherwise a save would file the
    // conductivity of the earlier interval beside the new one.
    EXPECT_DOUBLE_EQ(tc.project().results.conductivity, 0);
    EXPECT_EQ(text("lblResultValues(0)"), "");
    EXPECT_EQ(qualityMarksShown(tc), 0);
    // Calculate ran but found nothing, so its button must keep the stale colour.
    EXPECT_EQ(buttonColour(QStringLiteral("cmdCalculate")), kStale);
}

// A failure part-way through reading a file must leave the log already held untouched. The record
// count and the shown file name are checked after each case for that reason.
TEST_F(ConductivityWindowTest, AFailedImportKeepsTheRecordsAndSaysWhy) {
    importAndCalculate();
    const struct {
        const char* file;
        const char* body;
        const char* message;
    } cases[] = {
        {"broken.csv", "header\nheader\n0,not a date,1,1,1,1,\n", "Type mismatch"},
        // The unit's stop line on the first or on the second data line leaves no record.
        {"stopped first.csv", "h\nh\n11,3/4/2024 9:00,0,1,1,1,\n", "No usable records"},
        {"stopped second.csv", "h\nh\n0,3/4/2024 9:00,240,25,60,56,\n11,3/4/2024 10:00,0,1,1,1,\n",
         "No usable records"},
    };
    for (const auto& c : cases) {
        std::ofstream(dataFolder() / c.file) << c.body;
        dialogs.messages.clear();
        // Each file starts with two header lines, so the third line is the first one read as a
        // record.
        importLog(c.file);
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.file;
        EXPECT_EQ(dialogs.messages[0].text, c.message);
        EXPECT_EQ(window().testLog().recordCount, 47) << c.file;
        EXPECT_EQ(shown("txtImportFileName"), "site log.csv") << c.file;
    }
    // Cancel in the dialog says so and changes nothing.
    dialogs.messages.clear();
    // No file answer is queued here, and the test dialog then behaves as if the user had
    // cancelled.
    clickControl(QStringLiteral("TCImportCommand"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Cancel was selected.");
    EXPECT_EQ(window().testLog().recordCount, 47);
}

TEST_F(ConductivityWindowTest, AReopenedProjectReadsTheSameTestFileWhereverItLies) {
    // A shorter log of the same name in the data folder must not be taken for the chosen one.
    {
        // The decoy gets at most the first twelve lines, far fewer than 47 records, so a count of
        // 47 after reopening proves which file was read. Leaving the block closes the streams and
        // so completes the file before it is needed. The next test's SetUp writes the full log
        // over it.
        std::ifstream whole(std::filesystem::path(KORVANE_TEST_DATA_DIR) / "tc-pressure-48h.csv");
        std::ofstream decoy(dataFolder() / "site log.csv");
        std::string line;
        for (int k = 0; k < 12 && std::getline(whole, line); ++k) decoy << line << "\n";
    }
    const std::filesystem::path inside = dataFolder() / "site 7" / "site log.csv";
    const std::filesystem::path outside = platform::ProgramFolder() / "elsewhere" / "site log.csv";
    const struct {
        std::filesystem::path log;
        std::string stored;
    } cases[] = {
        {inside, "site 7\\site log.csv"}, {outside, ""},  // its full path
    };
    open();
    for (const auto& c : cases) {
        std::filesystem::create_directories(c.log.parent_path());
        std::filesystem::copy_file(
            std::filesystem::path(KORVANE_TEST_DATA_DIR) / "tc-pressure-48h.csv", c.log,
            std::filesystem::copy_options::overwrite_existing);
        dialogs.fileAnswers.push_back(QString::fromStdString(c.log.string()));
        clickControl(QStringLiteral("TCImportCommand"));
        // A log below the data folder is filed relative to that folder, with backslashes, as "site
        // 7\site log.csv". One outside is filed by its canonical full path, so the expected text
        // has to be made canonical as well.
        const std::string stored =
            c.stored.empty() ? platform::PathText(platform::CanonicalPath(c.log)) : c.stored;
        EXPECT_EQ(window().project().importFileName, stored);
        const std::filesystem::path project = projectFolder() / "reopened.vtc";
        dialogs.fileAnswers.push_back(QString::fromStdString(project.string()));
        clickControl(QStringLiteral("TCSaveCommand"));
        // The save has already used up its answer, so this one goes to the open dialog. Opening
        // reads the log again through the stored name, which is the step under test.
        dialogs.fileAnswers.push_back(QString::fromStdString(project.string()));
        clickControl(QStringLiteral("TCOpenCommand"));
        EXPECT_TRUE(dialogs.messages.empty()) << stored;
        EXPECT_EQ(window().testLog().recordCount, 47) << stored;
    }
    // The program folder outlives the single test, so files left here would be seen by later ones.
    std::filesystem::remove_all(inside.parent_path());
    std::filesystem::remove_all(outside.parent_path());
}

TEST_F(ConductivityWindowTest, TheTimeViewIsChosenBeforeAndAfterAnImport) {
    open();
    EXPECT_TRUE(check(0).isChecked());
    importLog();
    // These two clicks end in the ln-time view, so the second import has a view to reset. An
    // import goes back to box 0 alone.
    check(2).setChecked(true);
    check(1).setChecked(true);
    importLog();
    EXPECT_TRUE(check(0).isChecked());
    EXPECT_FALSE(check(1).isChecked() || check(2).isChecked() || check(3).isChecked());
    // Another box beside it keeps the axis of the line still drawn.
    check(2).setChecked(true);
    // Only an import has been made, without Calculate, and the temperature line shows already.
    EXPECT_TRUE(window().chart().SeriesShown(1));
    EXPECT_TRUE(window().chart().axisY().isVisible());
    EXPECT_TRUE(window().chart().axisX().isVisible());
}

TEST_F(ConductivityWindowTest, OtherTakesItsCoefficientsFromTheFitPoints) {
    frmConductivity& tc = open();
    pick(QStringLiteral("cbxModelName"), QStringLiteral("Other"));
    EXPECT_TRUE(box("txtFitFlowRate(0)").isEnabled());
    EXPECT_TRUE(control<QPushButton>(QStringLiteral("cmdCalculateCoefficients")).isEnabled());
    clickControl(QStringLiteral("cmdCalculateCoefficients"));
    // The fit points of a new project lie on the straight line flow = 5 x drop, as 5 gpm at 1 psi
    // and 10 gpm at 2 psi. The fitted curve therefore has no constant and no square term.
    EXPECT_EQ(text("lblFlowCoefficients(0)"), "0.000");
    EXPECT_EQ(text("lblFlowCoefficients(1)"), "5.000");
    EXPECT_EQ(text("lblFlowCoefficients(2)"), "0.000");

    // 1000.1 is just above the allowed flow and becomes 0. This also makes the third fit point 0,
    // which the mean below relies on.
    type(QStringLiteral("txtFitFlowRate(2)"), QStringLiteral("1000.1"));
    EXPECT_EQ(shown("txtFitFlowRate(2)"), "0.0");
    EXPECT_EQ(buttonColour(QStringLiteral("cmdCalculateCoefficients")), kStale);
    // With all three drops at 0 the points have no spread, and no curve can be fitted through
    // them. The message says so, and the constant coefficient falls back to the mean flow, (5 + 10
    // + 0) / 3 = 5.
    for (int i = 0; i < 3; ++i) type(QStringLiteral("txtFitPressureDrop(%1)").arg(i), "0");
    clickControl(QStringLiteral("cmdCalculateCoefficients"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Fitting error.");
    EXPECT_NEAR(tc.project().tcUnits[0].flowCoefficients[0], 5.0, 1e-12);  // mean of 5, 10, 0

    click("Metric");
    type(QStringLiteral("txtFitFlowRate(0)"), QStringLiteral("1.0"));
    // The entry is in L/s while the project keeps gpm: 1 / 0.0630902 = 15.85 gpm.
    EXPECT_NEAR(tc.project().inputs.fitFlowRates[0], 1 / 0.0630902, 1e-9);
    pick(QStringLiteral("cbxModelName"), QStringLiteral("Rig B"));
    EXPECT_FALSE(box("txtFitFlowRate(0)").isEnabled());
    // The linear coefficient is shown in L/s per kPa, and its factor is 0.0630902 / 6.89476 =
    // 0.0091505.
    EXPECT_EQ(text("lblFlowCoefficients(1)"), "0.04667");  // 5.1 x 0.0091505
}

TEST_F(ConductivityWindowTest, BorePageRangesAndThePipeFitRule) {
    frmConductivity& tc = open();
    // An entry too high and one too low get different replacements: 250 becomes 62.0, while 0
    // becomes 32.0 once the box is left.
    type(QStringLiteral("txtGroundTemp"), QStringLiteral("250"));
    EXPECT_EQ(shown("txtGroundTemp"), "62.0");
    enter(QStringLiteral("txtGroundTemp"), QStringLiteral("0"));
    EXPECT_EQ(shown("txtGroundTemp"), "32.0");
    // An emptied length box gives 300 ft, which differs from the 250 ft a new project opens with.
    // The project must hold the replacement too, since the conductivity is divided by it.
    enter(QStringLiteral("txtBoreholeLength"), QStringLiteral(""));
    EXPECT_DOUBLE_EQ(tc.project().inputs.boreholeLength, 300.0);
    EXPECT_EQ(shown("txtBoreholeLength"), "300.0");
    enter(QStringLiteral("txtGroutConductivity"), QStringLiteral("12"));
    EXPECT_EQ(shown("txtGroutConductivity"), "0.85");

    type(QStringLiteral("txtBoreholeDiameter"), QStringLiteral("3.5"));
    EXPECT_TRUE(dialogs.messages.empty());  // 1 in. pipes need 2.63 in
    // The chosen pipes need 3.80 in and the bore has 3.50 in, so this pick brings the warning that
    // the smaller pipes did not.
    pick(QStringLiteral("cbxPipeDiameter"), QStringLiteral("1 1/2 in. ( 37.5 mm )"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The selected pipes will not fit in a borehole of this diameter.\n\n"
              "Borehole Diameter:  3.50 in\nDiameter of Selected Pipe Configuration:  3.80 in");
    // The warning does not undo the choice: the project and the list both keep the larger pipe.
    EXPECT_EQ(tc.project().inputs.pipeSizeIndex, 1);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cbxPipeDiameter")).currentIndex(), 1);
    enter(QStringLiteral("txtBoreholeDiameter"), QStringLiteral("12"));
    EXPECT_EQ(shown("txtBoreholeDiameter"), "5.00");
}

// A dry specific heat too small to mean anything, typed or read from the defaults file, is the
// 0 its box shows: the diffusivity stays a short number, and the box's value for 0 replaces it.
TEST_F(ConductivityWindowTest, ASpecificHeatNearZeroLeavesAShortDiffusivity) {
    conductivity::ConductivityProject defaults;
    // The defaults file carries the model's coefficients as well, so Rig A is given the same three
    // numbers as in the fixture's list.
    defaults.tcUnits = {{"Other", {}}, {"Rig A", {0.4, 4.2, -0.085}}};
    conductivity::SetNewProjectInputs(defaults);
    defaults.inputs.moisture = 0;  // dry soil: the specific heat alone divides
    // 0.123 is a marker. Its line is found by that text below and replaced by 1e-308, so no other
    // value in the file may be written the same way.
    defaults.inputs.specificHeat = 0.123;
    const std::filesystem::path ini = platform::ProgramPath("\\vtytc.ini");
    conductivity::WriteDefaultsFile(ini, defaults);
    std::vector<std::string> lines;
    std::ifstream file(ini);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    // The file must be closed before it is opened again with trunc, and the new one closed before
    // the window reads it.
    file.close();
    std::ofstream written(ini, std::ios::trunc);
    for (const std::string& line : lines) written << (line == "0.123" ? "1e-308" : line) << "\n";
    written.close();

    // Opening the window is what reads the defaults file, so this call has to follow the rewriting
    // above.
    importAndCalculate();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_DOUBLE_EQ(window().project().inputs.specificHeat, 0.2);
    EXPECT_EQ(shown("txtDiffCalc(2)"), "0.200");
    // Unchecked, the diffusivity would be 24 x 1.2 / (1e-308 x 100), about 2.9e307, which takes
    // some 300 digits in fixed notation. The limit of eight characters catches that.
    EXPECT_LE(shown("txtDiffCalc(0)").size(), 8) << shown("txtDiffCalc(0)").toStdString();

    // The diffusivity is worked out again at each keystroke, so it must stay short even before
    // leaving the box brings back 0.2.
    type(QStringLiteral("txtDiffCalc(2)"), QStringLiteral("1e-308"));
    EXPECT_LE(shown("txtDiffCalc(0)").size(), 8) << shown("txtDiffCalc(0)").toStdString();
    leave(QStringLiteral("txtDiffCalc(2)"));
    EXPECT_DOUBLE_EQ(window().project().inputs.specificHeat, 0.2);
    EXPECT_EQ(shown("txtDiffCalc(2)"), "0.20");
}

TEST_F(ConductivityWindowTest, DiffusivityFollowsEveryEntry) {
    importAndCalculate();
    frmConductivity& tc = window();
    // The 5 is a percentage of water mixed into the dry soil: c = 0.95 x 0.2 + 0.05 x 1 = 0.24 and
    // rho = 0.95 x 100 + 0.05 x 62.4 = 98.12.
    type(QStringLiteral("txtDiffCalc(4)"), QStringLiteral("5"));
    // c = 0.24 and rho = 98.12: 24 x 1.2 / (0.24 x 98.12).
    EXPECT_EQ(shown("txtDiffCalc(0)"), "1.22");
    type(QStringLiteral("txtDiffCalc(3)"), QStringLiteral("20000"));
    EXPECT_EQ(shown("txtDiffCalc(3)"), "165.0");
    // The diffusivity is the others' result: keys typed into its box are not taken.
    const QString diffusivity = shown("txtDiffCalc(0)");
    // Simulated keys are needed here. type() uses setText, which writes into a read-only box too
    // and would prove nothing.
    platform::testing::TypeKeys(box(QStringLiteral("txtDiffCalc(0)")), QStringLiteral("0004"));
    EXPECT_EQ(shown("txtDiffCalc(0)"), diffusivity);
    enter(QStringLiteral("txtDiffCalc(2)"), QStringLiteral(""));
    EXPECT_DOUBLE_EQ(tc.project().inputs.specificHeat, 0.2);
    EXPECT_EQ(shown("txtDiffCalc(2)"), "0.20");
}

TEST_F(ConductivityWindowTest, SaveOpenAndTheDefaultsOfTheNextProject) {
    importAndCalculate();
    type(QStringLiteral("INProjectNameText"), QStringLiteral("Ridge school"));
    control<QTextEdit>(QStringLiteral("INCommentsRichTextBox")).setPlainText("one\ntwo");
    type(QStringLiteral("txtDrillingMethod"), QStringLiteral("Air rotary"));
    const std::filesystem::path path = projectFolder() / "ridge.vtc";
    dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
    clickControl(QStringLiteral("TCSaveCommand"));
    // The first dialog was the import and the second the save, hence index 1 below.
    ASSERT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_EQ(dialogs.fileDialogs[1].fileName, "Untitled.vtc");
    EXPECT_EQ(dialogs.fileDialogs[1].filterIndex, 3);
    EXPECT_EQ(shown("txtWorkingConductivityFile"), "ridge.vtc");
    EXPECT_EQ(window().workingDirectory(), "Thermal Conductivity");
    // A save also writes the defaults file, and the next new window takes its starting inputs from
    // it.
    EXPECT_TRUE(std::filesystem::exists(platform::ProgramPath("\\vtytc.ini")));

    // Closing right after the save asks nothing; a new window starts from the saved inputs.
    const size_t messagesBeforeClosing = dialogs.messages.size();
    EXPECT_TRUE(window().Unload());
    // settle() lets the closed window's pending events run before the counter is read and a new
    // window is opened.
    settle();
    EXPECT_EQ(dialogs.messages.size(), messagesBeforeClosing);
    EXPECT_EQ(registry().windowCounter(), 0);
    open();
    // The inputs and the drilling method carry over to the next project. The log and the project
    // name belong to the saved project alone and start afresh.
    EXPECT_EQ(shown("txtBoreholeLength"), "300.0");
    EXPECT_EQ(shown("txtDrillingMethod"), "Air rotary");
    EXPECT_EQ(shown("txtImportFileName"), "None");
    EXPECT_EQ(shown("INProjectNameText"), "");

    dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
    clickControl(QStringLiteral("TCOpenCommand"));
    frmConductivity& tc = window();
    EXPECT_EQ(shown("INProjectNameText"), "Ridge school");
    EXPECT_EQ(control<QTextEdit>(QStringLiteral("INCommentsRichTextBox")).toPlainText(),
              "one\ntwo");
    EXPECT_EQ(shown("txtImportFileName"), "site log.csv");
    // Open reads the log again from its data file and shows the stored results and the chart
    // without a click on Calculate.
    EXPECT_EQ(tc.testLog().recordCount, 47);
    EXPECT_EQ(text("lblResultValues(0)"), "1.20");
    EXPECT_FALSE(control<QChartView>(QStringLiteral("MSChartTemperatures")).isHidden());

    // After an edit the close step asks again.
    type(QStringLiteral("INProjectNameText"), QStringLiteral("Ridge primary school"));
    dialogs.answers.push_back(platform::Answer::Cancel);
    // Cancel makes Unload return false and the window stays. The question names the file that was
    // opened, not Untitled.vtc.
    EXPECT_FALSE(tc.Unload());
    EXPECT_EQ(dialogs.messages.back().text, "Save ridge.vtc before closing?");
}

// The saved project's lines with line `line` (1-based) holding `text`, under `name`.
std::filesystem::path ChangedProject(const std::filesystem::path& saved, std::size_t line,
                                     const std::string& text, const std::string& name) {
    std::ifstream in(saved);
    std::string lines;
    std::size_t number = 0;
    for (std::string read; std::getline(in, read);) {
        // The counter rises before the comparison, which makes the first line number 1. A number
        // beyond the last line gives an unchanged copy.
        lines += (++number == line ? text : read) + "\n";
    }
    const std::filesystem::path changed = saved.parent_path() / name;
    // The stream is a temporary and closes at the end of this statement, so the copy is complete
    // when its path is returned.
    std::ofstream(changed, std::ios::binary) << lines;
    return changed;
}

TEST_F(ConductivityWindowTest, AProjectFileValueTheBoxesRefuseNeverReachesTheAnalysis) {
    importAndCalculate();
    const std::filesystem::path saved = projectFolder() / "rules.vtc";
    dialogs.fileAnswers.push_back(QString::fromStdString(saved.string()));
    clickControl(QStringLiteral("TCSaveCommand"));
    // The cases below count messages from here. Each changes one line of the same saved file, so
    // the changes do not add up. Their line numbers follow the project file's layout and move if a
    // line is added ahead of them.
    const std::size_t messages = dialogs.messages.size();

    // Line 23, the borehole length: -1 is no length, and the box's 300 ft is used.
    dialogs.fileAnswers.push_back(
        QString::fromStdString(ChangedProject(saved, 23, "-1", "length.vtc").string()));
    clickControl(QStringLiteral("TCOpenCommand"));
    EXPECT_EQ(shown("txtBoreholeLength"), "300.0");
    clickControl(QStringLiteral("cmdCalculate"));
    // A length of -1 taken as it stands would give 1.2 x 300 / -1 = -360. The replacement is
    // silent, so no message is added.
    EXPECT_EQ(text("lblResultValues(0)"), "1.20");
    EXPECT_EQ(dialogs.messages.size(), messages);

    // Line 43, a pass flag: an empty line is no flag; the window keeps the project it had.
    dialogs.fileAnswers.push_back(
        QString::fromStdString(ChangedProject(saved, 43, "", "flag.vtc").string()));
    clickControl(QStringLiteral("TCOpenCommand"));
    ASSERT_EQ(dialogs.messages.size(), messages + 1);
    EXPECT_EQ(dialogs.messages.back().text,
              "The file \"flag.vtc\" cannot be read: line 43 holds \"\". - 380");
    // The name is still that of the last project that opened, which shows that the refused file
    // replaced nothing.
    EXPECT_EQ(shown("txtWorkingConductivityFile"), "length.vtc");

    // Line 22, the interval's end: 0 leaves no records to evaluate, and Calculate says so.
    dialogs.fileAnswers.push_back(
        QString::fromStdString(ChangedProject(saved, 22, "0", "interval.vtc").string()));
    clickControl(QStringLiteral("TCOpenCommand"));
    clickControl(QStringLiteral("cmdCalculate"));
    // Opening adds no message of its own: the interval from 12 to 0 h is refused only when
    // Calculate runs.
    ASSERT_EQ(dialogs.messages.size(), messages + 2);
    EXPECT_TRUE(dialogs.messages.back().text.startsWith(
        "The calculation interval holds fewer than two test records"));
}

// The project opens without the log and without the results it gave, and says which file to
// put back.
TEST_F(ConductivityWindowTest, AProjectWhoseDataFileIsGoneOpensWithAWarning) {
    importAndCalculate();
    const std::filesystem::path path = projectFolder() / "moved.vtc";
    dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
    clickControl(QStringLiteral("TCSaveCommand"));
    const std::filesystem::path log = dataFolder() / "site log.csv";
    // The project still names "site log.csv", which can no longer be found under that name.
    std::filesystem::rename(log, dataFolder() / "renamed.csv");
    dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
    clickControl(QStringLiteral("TCOpenCommand"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              QStringLiteral("The test data file of this project, %1, cannot be read (File not "
                             "found - 53). The project is open without test data and without "
                             "the results calculated from it. Put the file back and open the "
                             "project again, or import the test's data file with the Import "
                             "button, and calculate again.")
                  .arg(QString::fromStdString(platform::PathText(log))));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    // The missing log does not stop the project from opening under its own name. Only the log and
    // the results that depend on it are dropped.
    EXPECT_EQ(shown("txtWorkingConductivityFile"), "moved.vtc");
    EXPECT_EQ(shown("txtImportFileName"), "None");
    EXPECT_EQ(text("lblResultValues(0)"), "");
    EXPECT_EQ(qualityMarksShown(window()), 0);
    EXPECT_EQ(window().project().importFileName, "");
    // Calculate says what the window shows: no test data.
    clickControl(QStringLiteral("cmdCalculate"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.startsWith("No test data has been imported"));
    // The file put back, the project opens whole again.
    std::filesystem::rename(dataFolder() / "renamed.csv", log);
    dialogs.fileAnswers.push_back(QString::fromStdString(path.string()));
    clickControl(QStringLiteral("TCOpenCommand"));
    // Still two messages: the second opening raised none, and the results are back without
    // Calculate.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(shown("txtImportFileName"), "site log.csv");
    EXPECT_EQ(text("lblResultValues(0)"), "1.20");
    // The pages still take edits.
    type(QStringLiteral("txtGroundTemp"), QStringLiteral("55"));
    EXPECT_DOUBLE_EQ(window().project().inputs.groundTemperature, 55);
}

TEST_F(ConductivityWindowTest, TheSavePromptKeepsTheWindowUnlessTheUserLetsItGo) {
    open();
    dialogs.answers.push_back(platform::Answer::Cancel);
    // Even an untouched new project asks before it closes. One answer is queued for each attempt
    // below.
    EXPECT_FALSE(window().Unload());
    EXPECT_EQ(dialogs.messages[0].text, "Save Untitled.vtc before closing?");
    EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
    // Yes with a cancelled save dialog saves nothing, so the window stays.
    dialogs.answers.push_back(platform::Answer::Yes);
    EXPECT_FALSE(window().Unload());
    EXPECT_TRUE(registry().frmThermalConductivityWindowExists());
    EXPECT_EQ(registry().windowCounter(), 1);
    dialogs.answers.push_back(platform::Answer::No);
    EXPECT_TRUE(window().Unload());
    // The registry forgets the window as part of Unload, since no settle() comes before these
    // checks.
    EXPECT_FALSE(registry().frmThermalConductivityWindowExists());
    EXPECT_EQ(registry().windowCounter(), 0);
}

TEST_F(ConductivityWindowTest, AMissingModelListLeavesOtherAlone) {
    // SetUp has already written the list, so it is removed before the window opens and looks for
    // it. The next test's SetUp writes it again.
    std::filesystem::remove(projectFolder() / "ModelCoefficients.txt");
    open();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Pump file is missing.\n\n"));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    auto& models = control<QComboBox>(QStringLiteral("cbxModelName"));
    EXPECT_EQ(models.count(), 1);
    EXPECT_EQ(models.currentText(), "Other");
    // "Other" needs no list, since its coefficients come from the fit boxes. They must be enabled
    // at once, as it is selected without a pick by the user.
    EXPECT_TRUE(box("txtFitFlowRate(0)").isEnabled());
}

TEST_F(ConductivityWindowTest, EnterMovesThroughTheInformationFields) {
    open();
    // The page has to be the current one, because a box on a hidden page cannot take the focus.
    control<QTabWidget>(QStringLiteral("TCTabs")).setCurrentIndex(5);
    QLineEdit& email = box(QStringLiteral("INEmailText"));
    email.setFocus();
    QKeyEvent enterKey(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&email, &enterKey);
    // Without an active window, as on a platform without a screen, Qt reports no focus widget at
    // all. The second condition accepts that case, so the move to the comments box is checked only
    // where focus exists.
    EXPECT_TRUE(control<QTextEdit>(QStringLiteral("INCommentsRichTextBox")).hasFocus() ||
                QApplication::focusWidget() == nullptr);
    type(QStringLiteral("INCityText"), QStringLiteral("Halden"));
    EXPECT_EQ(window().project().information.city, "Halden");
}

}  // namespace
