// The surface-water window as a user meets it: a new design's pages, Calculate with and without
// loads, the unit switch, the piping and water page rules, and the design file saved, opened
// and refused.
#include <QAction>
#include <QCheckBox>
#include <QPalette>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/surfacewater/tests/SurfaceWaterWindowFixture.h"
#include "design/tests/DesignFileFixtures.h"
#include "platform/VbColor.h"

namespace surfacewater {
namespace {

using SurfaceWaterWindowTest = SurfaceWaterWindowFixture;

// A window just created must come up filled and already stale, since no sizing has run. With no
// zone given, Calculate has nothing to size: it answers with an information message and leaves the
// stale mark on.
TEST_F(SurfaceWaterWindowTest, ANewDesignShowsTheBuiltInValuesAndStaleResults) {
    frmSWDesign& w = newSurfaceWater();
    EXPECT_EQ(text(w, "FLInletTempText(0)"), "55.0");
    EXPECT_EQ(text(w, "FLInletTempText(3)"), "36.0");
    EXPECT_EQ(text(w, "FLFlowRateText"), "3.0");
    EXPECT_EQ(text(w, "PILoopPipeSizeCombo"), modResource::ResourceQText(2419));
    EXPECT_EQ(text(w, "PIHeaderPipeSizeCombo(0)"), modResource::ResourceQText(2421));
    EXPECT_EQ(text(w, "PIHeaderLengthText(0)"), "50.0");
    EXPECT_EQ(text(w, "PIHeaderNumberText(1)"), "0");
    // The branch line count starts at 0, so the length box belonging to those lines is locked
    // until a count is entered.
    EXPECT_FALSE(enabled(w, "PIHeaderLengthText(2)"));
    EXPECT_TRUE(control<QRadioButton>(w, "PICoilOption(0)").isChecked());
    EXPECT_EQ(text(w, "WALoopTempText(1)"), "39.2");
    EXPECT_EQ(text(w, "SODayText(0)"), "225");
    EXPECT_TRUE(w.ResultsMarkedStale());

    clickOn(w, "CACalculateCommand(0)");
    // ASSERT rather than EXPECT, because the next line indexes messages[0] and would read past an
    // empty list.
    ASSERT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2814)});
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Information);
    EXPECT_TRUE(w.ResultsMarkedStale());
}

// Follows one sizing from the zone loads to the labels. Calculate may change an input as well: the
// circuit count is cut to what the flow can feed, and the new count goes back to the design, to
// both piping boxes and to the result label.
TEST_F(SurfaceWaterWindowTest, CalculateSizesTheLoopAndMarksTheGoverningMode) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    enter(w, "PIParallelLoopsText(0)", "12");
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_TRUE(messageTexts().empty());
    const SizingResults& r = w.design().results;
    // 36 kBtu/h is 3 tons at 12 kBtu/h each, and the built-in 3.0 gpm per ton gives 9 gpm. Three
    // circuits then carry 3.0 gpm each, which the circuit label shows.
    EXPECT_DOUBLE_EQ(r.systemFlow[0], 9);
    // 9 gpm allows three circuits of at least 2.8 gpm: the 12 typed become 3.
    EXPECT_EQ(w.design().parallelLoops[0], 3);
    EXPECT_EQ(text(w, "PIParallelLoopsText(0)"), "3");
    EXPECT_EQ(text(w, "PIParallelLoopsText(2)"), "3");
    EXPECT_EQ(text(w, "CALoopNumberLabel(0)"), "3");
    EXPECT_EQ(text(w, "CAFlowRateLabel(0)"), "9.0");
    EXPECT_EQ(text(w, "CACircuitFlowRateLabel(0)"), "3.0");
    EXPECT_GT(r.totalLength[0], 0);
    EXPECT_FALSE(w.ResultsMarkedStale());
    // The mode needing the longer loop governs. Its heading takes the mode's own marking colour
    // and its figures stay black, while the other mode's total length turns grey.
    const int governing = r.totalLength[0] > r.totalLength[1] ? 0 : 1;
    EXPECT_EQ(colour(w, QStringLiteral("CATotalLengthLabel(%1)").arg(1 - governing)), 0x777777u);
    EXPECT_EQ(colour(w, QStringLiteral("CATopLabel(%1)").arg(governing)),
              governing == 0 ? 0x883030u : 0x5050BBu);
    EXPECT_EQ(colour(w, QStringLiteral("CAFlowRateLabel(%1)").arg(governing)), 0u);
}

TEST_F(SurfaceWaterWindowTest, AFailedLengthStepWarnsAndShowsItsFallbackInPink) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    // Writing to the design directly goes round the piping page, so the value reaches the length
    // step as it stands.
    w.design().loopStyle = 4;  // as a hand-edited design file may hold
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    // The warning ends with the run-time error number, here 9, after a dash. The check leaves the
    // wording before it open.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(" - 9")));
    // After the failure the labels still show a figure, the fallback of 1 ft. The pink background
    // value, read here as the label's text colour, is what tells it from a real length, in the
    // cooling and the heating column alike.
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "1.0");
    EXPECT_EQ(colour(w, "CATotalLengthLabel(0)"), 0xFFC0FFu);
    EXPECT_EQ(colour(w, "CALoopLengthLabel(1)"), 0xFFC0FFu);
}

// The 1 ft circuits of a failed length step are no sizing: no mode is marked as governing, and
// units too small for their zone are not named beside the failure.
TEST_F(SurfaceWaterWindowTest, AFailedLengthStepMarksNoModeAndNamesNoUnits) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    // 20 kBtu/h against a heating load of 30 makes the unit too small, which would be worth naming
    // after a sizing that worked. The single message expected below shows that the failure
    // suppresses it.
    w.zoneAt(0).pump()->setCapacity(1, 20);
    w.design().loopStyle = 4;
    clickOn(w, "CACalculateCommand(0)");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(" - 9")));
    // Both headings keep their plain mode colours. Comparing the two 1 ft fallbacks would
    // otherwise pick a governing mode out of meaningless lengths.
    EXPECT_EQ(colour(w, "CATopLabel(0)"), design_colours::kCoolingColour);
    EXPECT_EQ(colour(w, "CATopLabel(1)"), design_colours::kHeatingColour);
    EXPECT_TRUE(w.ResultsMarkedStale());
}

// The design holds feet and deg F whatever the window shows, and the unit box changes the display
// alone. Results are planted by hand here, so the expected figures follow from them without a
// sizing.
TEST_F(SurfaceWaterWindowTest, TheUnitSwitchRedrawsWithoutTouchingResultsOrTheirColour) {
    frmSWDesign& w = newSurfaceWater();
    w.design().results.totalLength = {1000, 400};
    w.design().parallelLoops = {4, 4};
    w.design().results.approachTemp = {9, -3};
    // Planted results do not reach the labels by themselves; this call has to come before the
    // switch so that there is something to redraw.
    w.TakeFoundResults();
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "304.8");
    // 1000 ft over 4 circuits is 250 ft each, or 76.2 m.
    EXPECT_EQ(text(w, "CALoopLengthLabel(0)"), "76.2");
    // An approach is a temperature difference, so 9 deg F becomes 5.0 deg C by the 5/9 factor
    // alone. The inlet temperature below is a reading and also loses the 32: (55 - 32) * 5/9 =
    // 12.8.
    EXPECT_EQ(text(w, "CAApproachTempLabel(0)"), "5.0");
    EXPECT_EQ(text(w, "FLInletTempText(0)"), "12.8");
    EXPECT_EQ(text(w, "PIHeaderLengthText(0)"), "15.2");
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_EQ(w.design().headerLength[0], 50);
    w.MetricCheck()->setChecked(false);
    // Returns to exactly 50.0 because the stored feet were never rewritten. Converting the shown
    // 15.2 m back would give 49.9.
    EXPECT_EQ(text(w, "PIHeaderLengthText(0)"), "50.0");
}

TEST_F(SurfaceWaterWindowTest, ExtraPowerFollowsTheWindowsOwnUnitsAndDerivesTheInputPower) {
    frmSWDesign& w = newSurfaceWater();
    // English: the pump power is typed in hp; 10 hp at 80 % needs 9.3 kW.
    enter(w, "EKWPumpPowerText(1)", "10");
    // extraKW holds kW in both unit systems: index 1 is the pump power typed, index 0 the input
    // power derived from it by dividing by the efficiency.
    EXPECT_DOUBLE_EQ(w.design().extraKW[1], 7.4571);
    EXPECT_EQ(text(w, "EKWPumpPowerText(0)"), "9.3");
    // The window's own unit box decides, whatever the main window's Units menu says.
    const QSignalBlocker hold(w.MetricCheck());
    // With its signals held, the box changes without running its handler, so the explicit
    // SetExtraPowerUnits call is what redraws the labels and figures.
    w.MetricCheck()->setChecked(true);
    w.SetExtraPowerUnits();
    EXPECT_EQ(text(w, "EKWPumpPowerUnitsLabel(1)"), modResource::ResourceQText(2605));
    EXPECT_EQ(text(w, "EKWPumpPowerText(1)"), "7.5");
    // An efficiency past 100 is 100: the input power is the pump power.
    enter(w, "EKWPumpEfficiencyText", "150");
    EXPECT_EQ(text(w, "EKWPumpEfficiencyText"), "100");
    EXPECT_EQ(text(w, "EKWPumpPowerText(0)"), "7.5");
    EXPECT_TRUE(w.ResultsMarkedStale());
}

// Leaving the efficiency box derives the input power again, even when nothing was typed. The stale
// mark must follow a change in the stored power, not the mere visit to the box and not the rounded
// text.
TEST_F(SurfaceWaterWindowTest, TheInputPowerMarksTheResultsStaleWhenItChanges) {
    frmSWDesign& w = newSurfaceWater();
    enter(w, "EKWPumpPowerText(1)", "10");  // hp: 9.321375 kW at 80 %
    // A new design is stale from the start, so the mark has to be cleared before the checks below
    // can tell whether leaving the box sets it.
    w.ClearResultsStale();
    leave(w, "EKWPumpEfficiencyText");
    EXPECT_FALSE(w.ResultsMarkedStale());
    // A design file that kept the shown value: the text stays, the power changes.
    w.design().extraKW[0] = 9.3;
    leave(w, "EKWPumpEfficiencyText");
    EXPECT_EQ(text(w, "EKWPumpPowerText(0)"), "9.3");
    EXPECT_NEAR(w.design().extraKW[0], 9.321375, 1e-9);
    EXPECT_TRUE(w.ResultsMarkedStale());
}

// Entries out of range are either moved to the nearest usable value or dropped for the one before,
// depending on the box and the entry. Design and text are checked together, since a corrected
// entry must show in its box as well.
TEST_F(SurfaceWaterWindowTest, PipingEntriesKeepTheirLimits) {
    frmSWDesign& w = newSurfaceWater();
    // The compact panel's copy of the heating circuits: 0 is one circuit, in both boxes.
    enter(w, "PIParallelLoopsText(3)", "0");
    EXPECT_EQ(w.design().parallelLoops[1], 1);
    EXPECT_EQ(text(w, "PIParallelLoopsText(1)"), "1");
    enter(w, "PIParallelLoopsText(0)", "3.5");
    EXPECT_EQ(w.design().parallelLoops[0], 4);
    // Too large a count is dropped, not cut to a maximum: the 4 that 3.5 was rounded to stays.
    enter(w, "PIParallelLoopsText(0)", "99999");
    EXPECT_EQ(w.design().parallelLoops[0], 4);
    EXPECT_EQ(text(w, "PIParallelLoopsText(0)"), "4");

    enter(w, "PIHeaderNumberText(1)", "2.4");
    EXPECT_EQ(w.design().headerLines[1], 2);
    EXPECT_EQ(text(w, "PIHeaderNumberText(1)"), "2");
    EXPECT_TRUE(enabled(w, "PIHeaderLengthText(2)"));
    enter(w, "PIHeaderLengthText(2)", "30");
    // Half a line rounds to no branch lines. That also clears the branch length of 30 entered
    // above and locks the branch boxes, so a leftover length cannot count for lines that do not
    // exist.
    enter(w, "PIHeaderNumberText(1)", "0.5");
    EXPECT_EQ(w.design().headerLines[1], 0);
    EXPECT_EQ(w.design().headerLength[2], 0);
    EXPECT_EQ(text(w, "PIHeaderLengthText(2)"), "0.0");
    EXPECT_FALSE(enabled(w, "PIHeaderPipeSizeCombo(1)"));
    // The primary header differs from the branch: it has at least one line, so 0 becomes 1.
    enter(w, "PIHeaderNumberText(0)", "0");
    EXPECT_EQ(w.design().headerLines[0], 1);

    type(w, "PIHeaderLengthText(1)", "-5");
    EXPECT_EQ(w.design().headerLength[1], 0);
    EXPECT_EQ(text(w, "PIHeaderLengthText(1)"), "0.0");
    // Picking a pipe sets three fields together: the size index and the water and soil
    // coefficients that belong to it. Changing one without the others would size with a mixed
    // pipe.
    pick(w, "PIHeaderPipeSizeCombo(0)", modResource::ResourceQText(3418));
    EXPECT_EQ(w.design().headerPipeSize[0], 7);
    EXPECT_EQ(w.design().headerWaterCoefficient[0], 0.025);
    EXPECT_EQ(w.design().headerSoilCoefficient[0], 0.0026);
}

// The circuit, header-line and day counts end the same typed key by key or pasted, with the
// focus in their box and left by Tab, and show the whole count the sizing uses: a fraction its
// rounding, a count written otherwise ("1e4") its count, a count past 16 bits the count from
// before; less than one branch line is none.
TEST_F(SurfaceWaterWindowTest, CountBoxesShowTheCountTheSizingUses) {
    frmSWDesign& w = newSurfaceWater();
    const auto circuits = [](const frmSWDesign& d) { return double(d.design().parallelLoops[0]); };
    // The table below holds plain function pointers returning double, and a lambda converts to one
    // only if its return type matches exactly. headerLines already holds doubles; the circuit and
    // day counts need the cast.
    const auto primary = [](const frmSWDesign& d) { return d.design().headerLines[0]; };
    const auto branch = [](const frmSWDesign& d) { return d.design().headerLines[1]; };
    const auto warmest = [](const frmSWDesign& d) { return double(d.design().extremeDay[0]); };
    const auto coldest = [](const frmSWDesign& d) { return double(d.design().extremeDay[1]); };
    enter(w, "PIParallelLoopsText(0)", "4");
    enter(w, "SODayText(0)", "200");
    // The order of the rows matters: a refused count must leave what the row before it stored. So
    // 40000 and 1e308 expect the 2 that came from 2.5. Halves round to the even neighbour, which
    // is why 2.5 gives 2 but 3.5 gives 4, and 200.5 gives 200 but 201.5 gives 202.
    const struct {
        const char* box;
        const char* text;
        double (*stored)(const frmSWDesign&);
        double count;
    } cases[] = {
        {"PIParallelLoopsText(0)", "2.5", circuits, 2},
        {"PIParallelLoopsText(0)", "40000", circuits, 2},
        {"PIParallelLoopsText(0)", "1e308", circuits, 2},
        {"PIParallelLoopsText(0)", "3.5", circuits, 4},
        {"PIParallelLoopsText(0)", "1e4", circuits, 10000},
        {"PIHeaderNumberText(0)", "2.5", primary, 2},
        {"PIHeaderNumberText(0)", "99999999", primary, 2},
        {"PIHeaderNumberText(0)", "0.5", primary, 1},
        {"PIHeaderNumberText(0)", "1e4", primary, 10000},
        {"PIHeaderNumberText(1)", "2.4", branch, 2},
        {"PIHeaderNumberText(1)", "32768", branch, 2},
        {"PIHeaderNumberText(1)", "0.5", branch, 0},
        {"SODayText(0)", "200.5", warmest, 200},
        {"SODayText(0)", "201.5", warmest, 202},
        {"SODayText(0)", "0.51", warmest, 1},
        {"SODayText(0)", "40000", warmest, 1},
        {"SODayText(1)", "2e2", coldest, 200},
        {"SODayText(1)", "30.4", coldest, 30},
    };
    for (const auto& c : cases) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(c.box) + " " + c.text + (typed ? " typed" : " pasted"));
            const QString name = QString::fromLatin1(c.box);
            if (typed) {
                // Key by key, 40000 passes through 4, 40, 400 and 4000, all acceptable circuit
                // counts. The count kept must still be the one from before the typing, not the
                // last prefix that fitted.
                typeKeys(w, name, QString::fromLatin1(c.text));
            } else {
                paste(w, name, QString::fromLatin1(c.text));
            }
            ASSERT_TRUE(tabOut(w, name));
            EXPECT_EQ(c.stored(w), c.count);
            // QString::number writes up to six significant digits, enough to print any 16-bit
            // count in full, so 1e4 must show as 10000.
            EXPECT_EQ(text(w, name), QString::number(c.count));
            if (name == QLatin1String("PIParallelLoopsText(0)")) {
                EXPECT_EQ(text(w, "PIParallelLoopsText(2)"), QString::number(c.count));
            }
        }
    }
}

// In cooling the water must be colder than the inlet temperature, in heating warmer. An entry that
// is not gets a message and is moved to 0.2 deg F on the right side of the inlet: 55 against 55
// becomes 54.8, 36 against 36 becomes 36.2.
TEST_F(SurfaceWaterWindowTest, WaterAtCircuitDepthIsCheckedAgainstTheInletTemperatures) {
    frmSWDesign& w = newSurfaceWater();
    enter(w, "WALoopTempText(0)", "55");
    ASSERT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(1210)});
    EXPECT_NEAR(w.design().waterLoopTemp[0], 54.8, 1e-12);
    EXPECT_EQ(text(w, "WALoopTempText(0)"), "54.8");
    dialogs.messages.clear();
    enter(w, "WALoopTempText(1)", "36");
    ASSERT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(1211)});
    EXPECT_NEAR(w.design().waterLoopTemp[1], 36.2, 1e-12);
    dialogs.messages.clear();
    // 54.9 is closer than the 0.2 margin but still below 55, so it passes without a message. The
    // margin is where a refused entry lands, not the limit itself.
    enter(w, "WALoopTempText(0)", "54.9");
    EXPECT_TRUE(messageTexts().empty());
    type(w, "WAHeaderTempText(3)", "250");
    EXPECT_EQ(w.design().waterHeaderTemp[3], 35);
}

TEST_F(SurfaceWaterWindowTest, ANewDesignsGroundTemperaturesFollowItsSoilInputs) {
    // 62 deg F, Average soil, 4 ft, 22 deg F swing, days 225 and 34.
    const struct {
        const char* units;
        QString summer, winter;
    } cases[] = {{"English", "74.9", "49.9"}, {"Metric", "23.8", "9.9"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // The units are chosen before the window is created, so that it starts in them. The stored
        // temperatures are the same deg F in both passes; only the text differs, 74.878 showing as
        // 23.8 in metric.
        click(c.units);
        frmSWDesign& w = newSurfaceWater();
        EXPECT_EQ(w.design().soilDiffusivity, 0.6);
        EXPECT_NEAR(w.design().correctedGroundTemp[0], 74.878, 1e-3);
        EXPECT_NEAR(w.design().correctedGroundTemp[1], 49.908, 1e-3);
        EXPECT_EQ(text(w, "SOCorrectedTempText(0)"), c.summer);
        EXPECT_EQ(text(w, "SOCorrectedTempText(1)"), c.winter);

        // Calculate sizes with them: picking the soil the window shows changes nothing.
        giveZone(w, 36, 30);
        clickOn(w, "CACalculateCommand(0)");
        const std::array<double, 2> lengths = w.design().results.totalLength;
        pick(w, "SOSoilTypeCombo", modResource::ResourceQText(3310));
        clickOn(w, "CACalculateCommand(0)");
        // Compared exactly: if the soil shown and the soil values stored disagreed, picking it
        // again would change the lengths.
        EXPECT_EQ(w.design().results.totalLength, lengths);
        // ... and the defaults file keeps them.
        w.saveINIFile();
        // The metric pass also starts from the defaults the English pass saved here, so the
        // temperatures must survive that round trip too.
        EXPECT_EQ(newSurfaceWater().design().correctedGroundTemp, w.design().correctedGroundTemp);
    }
}

// Corrected ground temperatures are derived values, so the switch works them out again from the
// soil inputs instead of converting whatever is stored. Other stored inputs, such as header
// lengths, it leaves alone.
TEST_F(SurfaceWaterWindowTest, TheUnitSwitchDerivesTheGroundTemperaturesAgain) {
    frmSWDesign& w = newSurfaceWater();
    const std::array<double, 2> derived = w.design().correctedGroundTemp;
    w.design().correctedGroundTemp = {77, 45};  // as a design file of an older version held
    w.MetricCheck()->setChecked(true);
    EXPECT_EQ(w.design().correctedGroundTemp, derived);
    EXPECT_EQ(text(w, "SOCorrectedTempText(0)"), "23.8");
}

TEST_F(SurfaceWaterWindowTest, SoilEntriesMoveTheGroundTemperatureAtHeaderDepth) {
    frmSWDesign& w = newSurfaceWater();
    type(w, "SOHeaderDepthText", "0");
    // At the surface the yearly swing is undamped, so the coldest day has 62 - 22 = 40 deg F.
    EXPECT_EQ(text(w, "SOCorrectedTempText(1)"), "40.0");
    // A day past the end of the year is refused, and both the design and the box go back to 225.
    type(w, "SODayText(0)", "400");
    EXPECT_EQ(w.design().extremeDay[0], 225);
    EXPECT_EQ(text(w, "SODayText(0)"), "225");
}

TEST_F(SurfaceWaterWindowTest, ASavedDesignOpensWithItsResultsFlowsAndCaption) {
    frmSWDesign& saved = newSurfaceWater();
    giveZone(saved, 36, 30);
    enter(saved, "PIHeaderNumberText(0)", "3");
    clickOn(saved, "CACalculateCommand(0)");
    // A copy, not a reference, so the comparison after opening does not depend on the first
    // window's design.
    const SizingResults results = saved.design().results;
    const auto path = here("Pond.zav");
    saved.saveZAVFile(path);

    frmSWDesign& w = openSurfaceWater(path);
    EXPECT_EQ(w.Caption(), modResource::ResourceQText(3001) + QStringLiteral(" - Pond"));
    EXPECT_EQ(w.design().results.totalLength, results.totalLength);
    // The 9 gpm system flow is shared by the 3 primary lines, 3.0 gpm each. The opened window must
    // have this flow ready without a new Calculate.
    EXPECT_EQ(w.design().results.primaryHeaderFlow[0], results.systemFlow[0] / 3);
    EXPECT_EQ(text(w, "CAPrimaryHeaderFlowRateLabel(0)"), "3.0");
    EXPECT_FALSE(w.ResultsMarkedStale());
    EXPECT_TRUE(messageTexts().empty());
}

// The design itself still opens when its zone file is missing. One message tells the user, and
// link type, working file and file check are cleared together so that nothing still points at the
// absent file.
TEST_F(SurfaceWaterWindowTest, AnOpenedDesignWhoseZoneFileIsGoneOpensUnlinked) {
    SurfaceWaterDesignFile file;
    file.link = {"frmZoneManage", "", "Gone.zon", "zones", 2};
    const auto path = here("Lake.zav");
    WriteSurfaceWaterDesignFile(path, file);
    frmSWDesign& w = openSurfaceWater(path);
    ASSERT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2876)});
    EXPECT_EQ(w.linkType(), "");
    EXPECT_EQ(w.workingZoneFile(), "");
    EXPECT_FALSE(w.workingFileCheck());
}

TEST_F(SurfaceWaterWindowTest, FilesThatCannotBeReadOrWrittenSaySoWithTheirNumber) {
    // A date line that is not a date: nothing of the file is kept, and no window stands in
    // its place.
    const auto path = here("Broken.zav");
    SurfaceWaterDesignFile file;
    file.design.flowRate = 2.5;
    WriteSurfaceWaterDesignFile(path, file);
    // Index 4 is the fifth line of the file. The rest stays valid, so the refusal comes from this
    // line alone.
    design_tests::EditLines(path, [](auto& lines) { lines[4] = "#not a date#"; });
    openFile(QString::fromStdString(path.string()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(QStringLiteral(" - 380")));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(main().ActiveDocument(), nullptr);
    expectAnUnwritableSaveWarns(newSurfaceWater());
}

// Saving the defaults from one window feeds the next new one, which takes over the inlet
// temperature and the loop pipe, stored as index 3. The two branch lines entered are left behind.
TEST_F(SurfaceWaterWindowTest, ANewWindowStartsFromTheDesignSavedLast) {
    frmSWDesign& first = newSurfaceWater();
    enter(first, "FLInletTempText(0)", "60");
    pick(first, "PILoopPipeSizeCombo", modResource::ResourceQText(2421));
    enter(first, "PIHeaderNumberText(1)", "2");
    first.saveINIFile();
    frmSWDesign& next = newSurfaceWater();
    EXPECT_EQ(next.design().inletTemp[0], 60);
    EXPECT_EQ(next.design().loopPipeSize, 3);
    EXPECT_EQ(next.design().headerLines[1], 0);  // headers are not defaults
    EXPECT_EQ(text(next, "FLInletTempText(0)"), "60.0");
}

}  // namespace
}  // namespace surfacewater
