// The horizontal design window as a user drives it: a new window's defaults, the configuration
// page's rules and messages, Calculate and its results panel, and the design and defaults files
// written from the window and opened again.
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <string>
#include <vector>

#include "design/DesignBoxes.h"
#include "runtime/RunTimeError.h"

#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "design/tests/DesignFileFixtures.h"

namespace horizontal_tests {
namespace {

using design_boxes::Shown;

// Built-in values hold here because no defaults file has been written for this test;
// SavedDesignOpensAsItWasAndNewWindowsTakeTheDefaults shows a new window picking up saved ones
// instead. A changed default therefore has to be changed in the text table below as well.
TEST_F(HorizontalWindowTest, ANewWindowShowsTheBuiltInDefaultsUnlinkedAndStale) {
    frmHZDesign& w = newWindow();
    // A prefix check, since the caption may go on after the resource text.
    EXPECT_TRUE(w.Caption().startsWith(modResource::ResourceQText(5001)));
    expectTexts(w, {{"FLInletTempText(0)", "85.0"},
                    {"FLInletTempText(1)", "40.0"},
                    {"FLFlowRateText", "3.0"},
                    {"SOThermalConductivityText", "0.75"},
                    {"PASeparationText(0)", "20.0"},
                    {"PASeparationText(6)", "1"},
                    {"PATimeText(0)", "1.0"},
                    {"PIPipeResistanceText", "0.153"}});
    EXPECT_TRUE(w.linkType().isEmpty());
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_TRUE(control(w, "imgLinkLight(6)").isHidden());  // lit lamps wait for a link
    // Compares the whole design with a default-constructed one, so a box handler that writes to
    // the design while the window loads is caught even if the text it shows looks right.
    EXPECT_EQ(w.design(), HorizontalDesign{});
}

// Each case types one value into one box of a fresh window and checks the stored width and depth
// together with the exact list of messages. A correction has to be announced, and an acceptable
// entry has to stay silent.
TEST_F(HorizontalWindowTest, TrenchInputsKeepThePipesInsideTheTrench) {
    struct Case {
        const char* what;
        int configuration;
        int pipes;
        bool offset;
        const char* box;
        const char* typed;
        double width;  // in
        double depth;  // ft
        std::vector<int32_t> messages;
    };
    // Worked widths: three columns have two gaps of 12 in, so 20 is raised to 24; with Offset
    // another half spacing of 6 in makes it 30, and that one entry raises the message twice.
    // Worked depth: four pipes in two columns are two layers, 1 ft apart, plus half of the 1.32 in
    // pipe (0.055 ft) and 1 ft of cover, giving 2.055, stored as 2.1.
    const Case cases[] = {
        {"two columns, four pipes, shallow",
         1,
         4,
         false,
         "PASeparationText(1)",
         "0.5",
         12,
         2.1,  // raised to a spacing of cover over the top pipe (2.055), as the box shows it
         {5036}},
        {"three columns, narrow", 2, 3, false, "PASeparationText(2)", "20", 24, 6, {5033}},
        {"three columns with offset", 2, 3, true, "PASeparationText(2)", "20", 30, 6, {5033, 5033}},
        {"one column, wide enough", 0, 1, false, "PASeparationText(2)", "10", 10, 6, {}},
        {"separation out of range", 0, 1, false, "PASeparationText(0)", "2000", 8, 6, {}},
    };
    for (const Case& c : cases) {
        // A new window for each case keeps a width or depth corrected by one case from becoming
        // the starting point of the next.
        frmHZDesign& w = newWindow();
        clickOn(w, QStringLiteral("PAConfigurationOption(%1)").arg(c.configuration));
        control<QSpinBox>(w, "PAConfigurationUpDown(1)").setValue(c.pipes);
        if (c.offset) clickOn(w, "PAOffsetCheck");
        // Choosing the configuration, the pipe count and Offset can raise messages of their own.
        // Clearing here, after the setup and before the typing, leaves just those caused by the
        // entry.
        dialogs.messages.clear();
        enter(w, c.box, c.typed);
        EXPECT_DOUBLE_EQ(w.design().trenchLayout[2], c.width) << c.what;
        EXPECT_DOUBLE_EQ(w.design().trenchLayout[1], c.depth) << c.what;
        std::vector<QString> expected;
        for (int32_t id : c.messages) expected.push_back(modResource::ResourceQText(id));
        EXPECT_EQ(messageTexts(), expected) << c.what;
        EXPECT_TRUE(w.ResultsMarkedStale()) << c.what;
    }
    // The table's last case checks that this entry leaves width and depth alone; here the
    // separation itself is checked. An out-of-range 2000 becomes 15, which is not the 20.0 a new
    // window opens with.
    frmHZDesign& w = newWindow();
    enter(w, "PASeparationText(0)", "2000");
    EXPECT_EQ(w.design().trenchLayout[0], 15);
    EXPECT_EQ(text(w, "PASeparationText(3)"), "15.0");  // the summary panel's twin
}

// Which cross-sections show: the chosen one in black, the others in grey, and with Offset the
// offset one in place of the chosen one's grey one.
std::vector<int> ShownCrossSections(const frmHZDesign& w) {
    // Uses isHidden, not isVisible: a picture on a page that is not in front still counts as shown
    // unless it was hidden itself. The result is in ascending index order, so expected lists must
    // be written that way. All thirteen labels, 0 to 12, must exist, because the lookup is
    // dereferenced directly.
    std::vector<int> shownPictures;
    for (int index = 0; index <= 12; ++index) {
        if (!w.findChild<QWidget*>(QStringLiteral("imgConfiguration(%1)").arg(index))->isHidden()) {
            shownPictures.push_back(index);
        }
    }
    return shownPictures;
}

// The index carries the meaning: k is the black picture of configuration k, k + 5 its grey one,
// and for two columns 11 is the offset one.
TEST_F(HorizontalWindowTest, EachConfigurationShowsItsCrossSectionAndDiagram) {
    frmHZDesign& w = newWindow();
    EXPECT_EQ(ShownCrossSections(w), (std::vector<int>{0, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(shown(w, "PADiagramPicture(2)"));  // one pipe: neither spacing applies
    for (int k = 0; k <= 4; ++k) {
        clickOn(w, QStringLiteral("PAConfigurationOption(%1)").arg(k));
        std::vector<int> expected{k, 5, 6, 7, 8, 9};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(ShownCrossSections(w), expected) << k;
        EXPECT_EQ(shown(w, "PADiagramPicture(0)"), k >= 3) << k;
        EXPECT_EQ(shown(w, "PADiagramPicture(1)"), k < 3) << k;
        EXPECT_EQ(shown(w, "PADiagramPicture(2)"), k == 0) << k;  // one pipe in one column
        const auto* picture = w.findChild<QLabel*>(QStringLiteral("imgConfiguration(%1)").arg(k));
        EXPECT_FALSE(picture->pixmap().isNull()) << k;
    }
    // With two columns and Offset, grey picture 6 gives way to 11 while black picture 1 stays. A
    // second click must bring 6 back, so the swap is checked in both directions.
    clickOn(w, "PAConfigurationOption(1)");
    control<QSpinBox>(w, "PAConfigurationUpDown(1)").setValue(4);
    clickOn(w, "PAOffsetCheck");
    EXPECT_EQ(ShownCrossSections(w), (std::vector<int>{1, 5, 7, 8, 9, 11}));
    clickOn(w, "PAOffsetCheck");
    EXPECT_EQ(ShownCrossSections(w), (std::vector<int>{1, 5, 6, 7, 8, 9}));
}

// Thirty steps are more than any configuration needs (one column takes 23 from a single pipe), so
// the count is pushed against its limit and must stop at exactly 24, a multiple of one, two and
// three columns.
TEST_F(HorizontalWindowTest, PipeCountStepsByColumnsUpTo24AndDeepensTheTrench) {
    frmHZDesign& w = newWindow();
    for (int k = 0; k <= 2; ++k) {
        clickOn(w, QStringLiteral("PAConfigurationOption(%1)").arg(k));
        auto& pipes = control<QSpinBox>(w, "PAConfigurationUpDown(1)");
        dialogs.messages.clear();
        for (int step = 0; step < 30; ++step) pipes.stepUp();
        EXPECT_EQ(w.design().pipesPerTrench, 24) << k;
        EXPECT_EQ(text(w, "PAInTrenchConfigurationLabel(3)"), "24") << k;
        // (24 / columns - 1) layers of 12 in above the trench floor, and the cover the
        // sizing asks over the top pipe.
        EXPECT_GT(w.design().trenchLayout[1], 24.0 / (k + 1) - 1) << k;
        // An empty result from DepthForCover means the depth needs no correction, so the trench
        // has been deepened far enough for the cover as well as for the layers. The layers alone
        // need 23, 11 and 7 ft for one, two and three columns.
        EXPECT_FALSE(horizontal::DepthForCover(w.design()).has_value()) << k;
        EXPECT_FALSE(messageTexts().empty()) << k;
        EXPECT_EQ(messageTexts().back(), modResource::ResourceQText(5036)) << k;
        // Back to 6 ft by hand, so that the next configuration has to deepen the trench itself.
        // Otherwise the more than 23 ft left by one column would already be enough for the 11 and
        // 7 ft that follow, and no message would come.
        w.design().trenchLayout[1] = 6;
    }
}

TEST_F(HorizontalWindowTest, SlinkyPitchIsHeldToItsTableAndForcesTheSmallPipe) {
    frmHZDesign& w = newWindow();
    // Set directly on the design, without going through the pipe page, so that the click on the
    // slinky option is what has to notice the size and force it back to index 0.
    w.design().pipeSizeIndex = 2;
    clickOn(w, "PAConfigurationOption(3)");
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], QStringLiteral("Chosen Pipe size too large for slinky "
                                                "configuration.  Forcing to smallest pipe size."));
    EXPECT_EQ(w.design().pipeSizeIndex, 0);
    EXPECT_EQ(w.design().trenchLayout[2], 8);
    // Left entries are held between 10 and 56: 60 falls to 56 and 5 rises to 10. Zero is treated
    // apart and gives 20, not the lower limit.
    for (const auto& [typed, pitch] :
         {std::pair{"60", 56.0}, std::pair{"5", 10.0}, std::pair{"0", 20.0}}) {
        enter(w, "PAInTrenchConfigurationText(0)", typed);
        EXPECT_EQ(w.design().slinkyLoop[0], pitch) << typed;
    }
    // Typed but not left, which takes another path: the stored pitch becomes 18, neither the upper
    // limit of 56 nor the 20 from the last pass of the loop.
    type(w, "PAInTrenchConfigurationText(0)", "150");
    EXPECT_EQ(w.design().slinkyLoop[0], 18);
}

TEST_F(HorizontalWindowTest, CalculateSizesOneTrenchAndShowsBothModes) {
    frmHZDesign& w = newWindow();
    // Without a zone there is nothing to size, so the first Calculate ends in a message. The same
    // window is then given a zone, which shows that the refused attempt does not block a later
    // one.
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(2814)});

    dialogs.messages.clear();
    giveZone(w);
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(w.ResultsMarkedStale());
    // The hand-worked single trench: 2426.7 ft cooling, 1440.4 ft heating; cooling governs.
    expectTexts(w, {{"CATotalLengthLabel(0)", "2426.7"},
                    {"CATotalLengthLabel(1)", "1440.4"},
                    {"CATrenchLengthLabel(4)", "2426.7"},
                    {"CAUnitOutletLabel(0)", "95.3"},
                    {"CASoilTempChangeLabel(0)", "0.0"},
                    {"CATrenchNumberLabel(1)", "1"}});

    // No trench: the per-trench rows read 0.0 instead of dividing by zero.
    w.design().trenchCount = 0;
    // Takes and shows the results again without another Calculate, so the lengths already found
    // are divided by the changed trench count.
    w.TakeFoundResults();
    w.ShowResults();
    EXPECT_EQ(text(w, "CATrenchLengthLabel(0)"), "0.0");
    EXPECT_EQ(text(w, "CAPipeLengthPerTrenchLabel(0)"), "0.0");

    // Metric: metres.
    w.design().trenchCount = 1;
    w.TakeFoundResults();
    // Switching units must redraw the labels by itself, as ShowResults is not called here, and
    // must not mark the results stale, because the design has not changed.
    main().Metric()->trigger();
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "739.6");  // 2426.67 ft x 0.3048
    EXPECT_FALSE(w.ResultsMarkedStale());
}

TEST_F(HorizontalWindowTest, ALoadBalanceSizesATowerWhoseFlowTradesAgainstItsCapacity) {
    frmHZDesign& w = newWindow();
    giveZone(w);
    // The hybrid controls work on the results of a sizing, so Calculate has to come before the
    // slider is moved.
    clickOn(w, "CACalculateCommand(0)");
    control<QSlider>(w, "CAHybridSlider(0)").setValue(30);
    EXPECT_EQ(text(w, "CAPercentHybridLabel(0)"), "30 %");
    // A reference into the live design: r follows each control change below. The values kept for
    // comparison (minimum, before, kept) are copies for that reason.
    const horizontal::HorizontalResults& r = w.design().results;
    const double minimum = r.minCondenserCapacity;
    // With a minimum of zero the comparisons below would prove nothing, so the test stops here in
    // that case.
    ASSERT_GT(minimum, 0);
    EXPECT_DOUBLE_EQ(r.condenserCapacity, minimum);

    // More water carries more heat over the same range ...
    auto& flow = control<QDoubleSpinBox>(w, "CACoolingTowerFlowRateUpDown");
    const double before = r.coolingTowerFlowRate;
    flow.setValue(before + 10);
    EXPECT_NEAR(r.coolingTowerFlowRate, before + 10, 0.01);
    EXPECT_GT(r.condenserCapacity, minimum);
    EXPECT_EQ(text(w, "CACoolingTowerFlowRateLabel(0)"), Shown(r.coolingTowerFlowRate, "###0.0"));
    // ... and a flow that would take the tower below its minimum is refused.
    const double kept = r.coolingTowerFlowRate;
    // The refusal leaves the flow at its last accepted value but brings the condenser capacity
    // down to the minimum, so the two do not return to an earlier pair of values together.
    flow.setValue(0);
    EXPECT_DOUBLE_EQ(r.coolingTowerFlowRate, kept);
    EXPECT_DOUBLE_EQ(r.condenserCapacity, minimum);
    EXPECT_EQ(text(w, "CACondenserCapacityLabel(0)"), Shown(minimum, "###0.0"));
}

TEST_F(HorizontalWindowTest, SoilAndPipeBoxesRepairWhatIsNoValue) {
    // A new design: SDR11 at 1 in., whose table diameters are 1.315 and 1.08 in.
    const auto resistanceOf = [](double outer, double inner) {
        HorizontalDesign pipe;
        pipe.pipeDiameter = {outer, inner};
        return horizontal::OnePipeResistance(pipe);
    };
    using Stored = double (*)(const HorizontalDesign&);
    // Captureless lambdas convert to plain function pointers, which lets each table row name the
    // design field it checks.
    const Stored ground = [](const HorizontalDesign& d) { return d.groundTemp; };
    const Stored outer = [](const HorizontalDesign& d) { return d.pipeDiameter[0]; };
    const Stored inner = [](const HorizontalDesign& d) { return d.pipeDiameter[1]; };
    const Stored resistance = [](const HorizontalDesign& d) { return d.pipeResistance; };
    struct Case {
        const char* box;
        const char* typed;
        bool leave;
        Stored stored;
        double value;
        const char* shown;  // nullptr: not checked
        double resistance;
    };
    // A new design holds an outer diameter of 1.32 in, while the pipe table says 1.315. Repairing
    // the outer box falls back to the table, hence resistanceOf(1.315, 1.08); repairing the inner
    // box leaves the outer at 1.32. Ground temperature shows the two repair paths: 250 is replaced
    // by 62 while still being typed, whereas an empty or zero box becomes 32 once it is left.
    // Ground rows keep the resistance at 0.153, as no diameter was touched.
    const Case cases[] = {
        {"SOGroundTempText", "", true, ground, 32, "32.0", 0.153},
        {"SOGroundTempText", "0", true, ground, 32, "32.0", 0.153},
        {"SOGroundTempText", "250", false, ground, 62, "62.0", 0.153},
        {"SOGroundTempText", "45", true, ground, 45, "45", 0.153},
        {"PIPipeDiameterText(0)", "150", true, outer, 150, "150", resistanceOf(150, 1.08)},
        {"PIPipeDiameterText(0)", "2000", false, outer, 1.315, nullptr, resistanceOf(1.315, 1.08)},
        {"PIPipeDiameterText(1)", "-1", false, inner, 1.08, "1.08", resistanceOf(1.32, 1.08)},
        // An inner diameter above the outer one is kept while typed but gives no resistance.
        {"PIPipeDiameterText(1)", "1.5", false, inner, 1.5, "1.5", 0.153},
        {"PIPipeDiameterText(1)", "1.5", true, inner, 1.08, "1.08", resistanceOf(1.32, 1.08)},
        {"PIPipeDiameterText(0)", "0", true, outer, 1.315, nullptr, resistanceOf(1.315, 1.08)},
        {"PIPipeResistanceText", "2000", false, resistance, resistanceOf(1.32, 1.08), nullptr,
         resistanceOf(1.32, 1.08)},
        {"PIPipeResistanceText", "", true, resistance, 0, "0.000", 0},
        {"PIPipeResistanceText", "0.2", true, resistance, 0.2, "0.2", 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " '" + c.typed + "'");
        frmHZDesign& w = newWindow();
        type(w, c.box, c.typed);
        // Some repairs happen on typing and others on leaving, so the row decides. The inner
        // diameter 1.5 stays while typed and becomes 1.08 when left.
        if (c.leave) leave(w, c.box);
        EXPECT_DOUBLE_EQ(c.stored(w.design()), c.value);
        if (c.shown != nullptr) {
            EXPECT_EQ(text(w, c.box), c.shown);
        }
        // Checked in every row, because an edit to a diameter must carry through to the resistance
        // and other edits must not disturb it.
        EXPECT_DOUBLE_EQ(w.design().pipeResistance, c.resistance);
    }
}

TEST_F(HorizontalWindowTest, ACalculateTheSizingCannotFinishSaysWhy) {
    // Either zero makes the sizing divide by zero. The values are set on the design after the zone
    // is given, past the boxes, which might repair them.
    for (const auto& unusable : std::vector<std::function<void(HorizontalDesign&)>>{
             [](HorizontalDesign& d) { d.trenchCount = 0; },
             [](HorizontalDesign& d) { d.numberOfYears = 0; }}) {
        frmHZDesign& w = newWindow();
        giveZone(w);
        unusable(w.design());
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        // The run-time error alone explained nothing: the message says first what happened.
        EXPECT_EQ(messageTexts()[0],
                  modResource::ResourceQText(11610) + QStringLiteral("\r\r") +
                      QString::fromStdString(
                          runtime::RunTimeError(runtime::kDivisionByZero).warningText()));
        EXPECT_TRUE(w.ResultsMarkedStale());
    }
}

// Loads past the residential limit are cleared and the sizing fails to settle on nothing: the
// design is not sized, so no mode is marked as governing and units too small for the loads
// that were cleared are not named.
TEST_F(HorizontalWindowTest, ACalculateThatFailsMarksNoModeAndNamesNoUnits) {
    main().mnuResidential()->setChecked(true);
    frmHZDesign& w = newWindow();
    calc_test::ZoneLoads loads;
    // Afternoon cooling and night heating of 250 against units of 100: the units would be too
    // small if the loads still stood when they are compared.
    loads.gains = {{{0, 0}, {250, 0}, {0, 0}, {0, 250}}};
    loads.hours = {1000, 1000};
    loads.capacity = {100, 100};
    loads.watts = {8, 8};
    w.ReDimZoneList(1);
    w.zoneAt(0) = calc_test::MakeZone(loads);
    w.setZoneNumber(1);
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    // The exact count matters: a fourth message would be the one naming units. It also guards the
    // indexing below.
    ASSERT_EQ(messageTexts().size(), 3u);
    EXPECT_EQ(messageTexts()[1], modResource::ResourceQText(584));
    EXPECT_TRUE(messageTexts()[2].startsWith(modResource::ResourceQText(9049)));
    // Neither heading may be greyed, since greying one mode would mark the other as governing.
    EXPECT_FALSE(headGreyed(w, 0));
    EXPECT_FALSE(headGreyed(w, 1));
    main().mnuResidential()->setChecked(false);
}

TEST_F(HorizontalWindowTest, SpecificHeatReadsBackWithTheFactorItIsShownWith) {
    frmHZDesign& w = newWindow();
    main().Metric()->trigger();
    EXPECT_EQ(text(w, "FLSpecificHeatText"), "4.184");
    // Types back exactly the text shown. If reading used a slightly different factor from showing,
    // say 4.1868 against 4.184, the stored value would drift to about 0.9993 with no real edit.
    type(w, "FLSpecificHeatText", text(w, "FLSpecificHeatText"));
    EXPECT_DOUBLE_EQ(w.design().specificHeat, 1.0);
}

TEST_F(HorizontalWindowTest, SavedDesignOpensAsItWasAndNewWindowsTakeTheDefaults) {
    frmHZDesign& w = newWindow();
    giveZone(w);
    // Four trenches differ from the default of one, so the count can show both that the design
    // file keeps it and that the defaults file does not pass it on.
    enter(w, "PASeparationText(6)", "4");
    clickOn(w, "CACalculateCommand(0)");
    const fs::path path = here("Field.zav");
    w.saveZAVFile(path);
    w.saveINIFile();
    // Line counts pin the layout of both files: an item added to or dropped from either writer
    // fails here, even if the matching reader was changed along with it.
    EXPECT_EQ(design_tests::Lines(path).size(), 104u);  // with the pipes and trenches found at
    EXPECT_EQ(design_tests::Lines(design_tests::FilePath("vtyhz.ini")).size(), 39u);

    const HorizontalDesign saved = w.design();
    frmHZDesign& opened = openWindow(path);
    EXPECT_EQ(opened.design().results.requiredLength, saved.results.requiredLength);
    EXPECT_EQ(opened.design().trenchCount, 4);
    // The reopened design shows its results as current without a Calculate, so the lengths come
    // from the file.
    EXPECT_FALSE(opened.ResultsMarkedStale());
    EXPECT_EQ(text(opened, "CATotalLengthLabel(0)"), text(w, "CATotalLengthLabel(0)"));

    frmHZDesign& next = newWindow();
    EXPECT_EQ(next.design().trenchCount, 1);  // not a default
    EXPECT_EQ(next.design().unitOutletTemp, saved.unitOutletTemp);
}

// A second comment line that the count does not announce would read every later item a line
// off, with no word; the file is refused and the window showing the design stays as it was.
TEST_F(HorizontalWindowTest, ACommentLineBeyondItsCountIsRefusedAndTheWindowStays) {
    frmHZDesign& w = newWindow();
    giveZone(w);
    clickOn(w, "CACalculateCommand(0)");
    const fs::path path = here("Field.zav");
    w.saveZAVFile(path);
    expectACommentLineBeyondItsCountRefused(w, path);
}

TEST_F(HorizontalWindowTest, ADesignThatCannotBeWrittenSaysSoAndCountsAsNotSaved) {
    expectAnUnwritableSaveWarns(newWindow());
}

// Swaps the static ReportPrinter for one that records the reports asked for. Five print requests
// give three reports, so two of them print nothing.
TEST_F(HorizontalWindowTest, PrintHandsTheChosenReportToTheReportBuilders) {
    frmHZDesign& w = newWindow();
    using Report = frmHZDesign::Report;
    std::vector<Report> printed;
    const auto reportPrinter = frmHZDesign::ReportPrinter;
    frmHZDesign::ReportPrinter = [&](frmHZDesign& window, Report report) {
        EXPECT_EQ(&window, &w);
        printed.push_back(report);
    };
    for (const int16_t option : {0, 1, 2, -1}) {
        registry().setPrintOption(option);
        w.Print_Click();
    }
    click("mnuResidential");
    registry().setPrintOption(0);
    w.Print_Click();
    // Must be put back before the test ends: the replacement captures w and printed by reference,
    // and being static it would outlive both and be called by later tests.
    frmHZDesign::ReportPrinter = reportPrinter;
    EXPECT_EQ(printed,
              (std::vector<Report>{Report::Concise, Report::Detailed, Report::Residential}));
}

}  // namespace
}  // namespace horizontal_tests
