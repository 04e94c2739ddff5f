// Typing into the rating, correction and Test boxes and leaving them: what is stored, what the
// box then shows, and which marks follow.
#include "heatpumps/editor/tests/HPEditorFixture.h"

namespace hpeditor_tests {
namespace {

using heatpumps::kCooling;
using heatpumps::kHeating;

// Types into the boxes of one opened pump, with the base fixture set up first. Typing stores the
// value in English units at once; leaving the box checks it, replaces a bad value, redraws the
// text, marks the affected button red and, for pump data, enables Save. Some boxes feed others:
// the middle source rows, the rating flows and the nominal flow fill the Test inputs. The tests
// therefore check the stored value, the box and the boxes it feeds. Test inputs are not part of
// the series and leave Save alone.
class RatingEntryTest : public HPEditorTest {
protected:
    void SetUp() override {
        HPEditorTest::SetUp();
        openSeries("Alpha Air", "A1");
    }
    // Returns a reference to the live state, so each call sees the latest inputs and pointers into
    // it follow later edits.
    const heatpumps::PumpTestState& test() const { return editor->editorState().test; }
};

// --- source rating pages ----------------------------------------------------------------------

TEST_F(RatingEntryTest, ACapacityIsStoredAsTypedAndLeavingMarksItsFit) {
    // Boxes count from the first cooling row, which is stored in row 3, so box 1 is row 4; FR2 is
    // flow index 1.
    type("CoolingFR2CapacityText(1)", "12.5");
    EXPECT_EQ(shownPump().ewt(4).flowRate(1).HeatMode(kCooling).capacity, 12.5);
    // The value is stored already, but Save and the red mark wait until the box is left.
    EXPECT_FALSE(enabled("SaveCommand"));
    EXPECT_FALSE(red("CalculateCoefficientsCommand(0)"));
    leave("CoolingFR2CapacityText(1)");
    EXPECT_TRUE(red("CalculateCoefficientsCommand(0)"));
    EXPECT_FALSE(red("CalculateCoefficientsCommand(1)"));
    EXPECT_TRUE(enabled("SaveCommand"));
    EXPECT_EQ(text("CoolingFR2CapacityText(1)"), "12.5");

    // The fit returns the button to its normal face.
    press("CalculateCoefficientsCommand(0)");
    EXPECT_FALSE(red("CalculateCoefficientsCommand(0)"));
}

// Each quantity is divided by its own factor: 3 kW is 3 / 0.2931 = 10.24 kBtu/h, 10 C is 50 F and
// 37.85412 L/min is 10 gpm. Power is kW in both systems, so it can be compared exactly.
TEST_F(RatingEntryTest, MetricEntriesAreStoredInEnglishUnits) {
    click("Metric");
    type("HeatingFR1CapacityText(0)", "3");
    EXPECT_DOUBLE_EQ(shownPump().ewt(0).flowRate(0).HeatMode(kHeating).capacity, 3 / 0.2931);
    type("CoolingEWTText(2)", "10");
    EXPECT_DOUBLE_EQ(shownPump().ewt(5).temperature, 50);
    type("CoolingFlowRateText(0)", "37.85412");
    EXPECT_DOUBLE_EQ(shownPump().ewt(3).flowRate(0).flowRate, 10);
    type("HeatingFR2PowerText(1)", "2.5");
    EXPECT_EQ(shownPump().ewt(1).flowRate(1).HeatMode(kHeating).watts, 2.5);
}

TEST_F(RatingEntryTest, AnEmptiedOrOutOfRangeTemperatureIsReset) {
    typeAndLeave("HeatingEWTText(0)", "");
    // The value to fall back on depends on the page: 50 F for heating and 90 F for cooling.
    EXPECT_EQ(shownPump().ewt(0).temperature, 50);
    EXPECT_EQ(text("HeatingEWTText(0)"), "50.0");
    EXPECT_TRUE(red("CalculateCoefficientsCommand(1)"));

    typeAndLeave("CoolingEWTText(1)", "300");
    EXPECT_EQ(shownPump().ewt(4).temperature, 90);
    EXPECT_EQ(text("CoolingEWTText(1)"), "90.0");
    // The middle cooling row also sets the cooling Test temperature, which must take the reset 90
    // and not the rejected 300.
    EXPECT_EQ(test().testSourceEWT[kCooling], 90);
    EXPECT_EQ(text("TestSourceEWTText(0)"), "90.0");

    // Both bounds are kept.
    typeAndLeave("CoolingEWTText(0)", "212");
    // 212 F is the last accepted value. An accepted text stays as typed, without the decimal that
    // a redrawn value gets.
    EXPECT_EQ(shownPump().ewt(3).temperature, 212);
    EXPECT_EQ(text("CoolingEWTText(0)"), "212");
}

TEST_F(RatingEntryTest, AMetricResetShowsTheResetValueAndKeepsItExact) {
    click("Metric");
    // The limit applies to the English value: 120 C is 248 F, above 212, so the row is reset to 90
    // F.
    typeAndLeave("CoolingEWTText(1)", "120");
    EXPECT_EQ(text("CoolingEWTText(1)"), "32.2");
    // The shown 32.2 C would convert back to 89.96 F, so the reset value must be stored directly
    // and not read from its own text.
    EXPECT_EQ(shownPump().ewt(4).temperature, 90);
    EXPECT_EQ(test().testSourceEWT[kCooling], 90);
    EXPECT_EQ(text("TestSourceEWTText(0)"), "32.2");
    typeAndLeave("HeatingEWTText(2)", "x");
    EXPECT_EQ(text("HeatingEWTText(2)"), "10.0");
    EXPECT_EQ(shownPump().ewt(2).temperature, 50);
}

TEST_F(RatingEntryTest, TheMiddleHeatingRowFeedsTheHeatingTestTemperature) {
    typeAndLeave("HeatingEWTText(1)", "45.5");
    EXPECT_EQ(test().testSourceEWT[kHeating], 45.5);
    EXPECT_EQ(text("TestSourceEWTText(1)"), "45.5");
    // The cooling input keeps the middle cooling row's 85.
    EXPECT_EQ(test().testSourceEWT[kCooling], 85);
}

// A reset value is drawn in the box's own format, one decimal for capacity and two for power.
TEST_F(RatingEntryTest, NegativeCapacitiesAndPowersResetToZero) {
    typeAndLeave("CoolingFR1CapacityText(2)", "-4");
    EXPECT_EQ(text("CoolingFR1CapacityText(2)"), "0.0");
    EXPECT_EQ(shownPump().ewt(5).flowRate(0).HeatMode(kCooling).capacity, 0);
    typeAndLeave("HeatingFR2PowerText(0)", "-0.5");
    EXPECT_EQ(text("HeatingFR2PowerText(0)"), "0.00");
    // Zero is a valid entry, not a reset, so it keeps the typed form "0".
    typeAndLeave("HeatingFR1PowerText(0)", "0");
    EXPECT_EQ(text("HeatingFR1PowerText(0)"), "0");
}

TEST_F(RatingEntryTest, FlowBoxesKeepBothPagesAndTheOtherModesTestFlowInStep) {
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;      // the box, and the same box of the other page
        const char* otherPage;  // that box's name
        const char* testBox;    // the Test source flow of the other page's mode
        const char* testShown;
        bool marked;
    };
    // The cases build on each other. The two rating flows become 8 and 10, 8 and 8, 10 and 8, 10
    // and -2, then 10 and 0, and the Test flow becomes 9, 8, 10, 10 and 10: the mean while the
    // second flow is the larger, otherwise the first.
    const Case cases[] = {
        // Flow points 8 and 10 gpm: the mean.
        {"CoolingFlowRateText(0)", "8", "8", "HeatingFlowRateText(0)", "TestSourceFlowText(1)",
         "9.0", true},
        // 10 and 8: the first.
        {"HeatingFlowRateText(1)", "8", "8", "CoolingFlowRateText(1)", "TestSourceFlowText(0)",
         "8.0", true},
        {"CoolingFlowRateText(0)", "10", "10", "HeatingFlowRateText(0)", "TestSourceFlowText(1)",
         "10.0", true},
        // A negative flow stays; a text that is not a number becomes 0.
        {"CoolingFlowRateText(1)", "-2", "-2", "HeatingFlowRateText(1)", "TestSourceFlowText(1)",
         "10.0", true},
        {"HeatingFlowRateText(1)", "abc", "0.0", "CoolingFlowRateText(1)", "TestSourceFlowText(0)",
         "10.0", false},
    };
    for (const Case& c : cases) {
        // Both fits are run before each entry to clear the old marks, so a red button afterwards
        // is due to this entry alone.
        press("CalculateCoefficientsCommand(0)");
        press("CalculateCoefficientsCommand(1)");
        typeAndLeave(c.box, c.typed);
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed;
        EXPECT_EQ(text(c.otherPage), c.shown) << c.box << " " << c.typed;
        EXPECT_EQ(text(c.testBox), c.testShown) << c.box << " " << c.typed;
        // A fit is marked only while a second rating flow exists.
        EXPECT_EQ(red("CalculateCoefficientsCommand(0)"), c.marked) << c.typed;
        EXPECT_EQ(red("CalculateCoefficientsCommand(1)"), c.marked) << c.typed;
    }
    EXPECT_EQ(shownPump().ewt(3).flowRate(1).flowRate, 0);
    EXPECT_EQ(test().testSourceFlow[kCooling], 10);
    EXPECT_EQ(test().testSourceFlow[kHeating], 10);
}

// Leaving a box counts as an edit even with nothing typed: the marks and Save come on although the
// pump still equals its file.
TEST_F(RatingEntryTest, TabbingThroughWithoutTypingMarksAndEnablesSave) {
    leave("CoolingFR1PowerText(0)");
    EXPECT_TRUE(enabled("SaveCommand"));
    EXPECT_TRUE(red("CalculateCoefficientsCommand(0)"));
    leave("HeatingFlowRateText(0)");
    EXPECT_TRUE(red("CalculateCoefficientsCommand(1)"));
    EXPECT_EQ(shownPump(), ReadSeries("AlphaA1").pumps.at(0));
}

// --- correction pages -------------------------------------------------------------------------

TEST_F(RatingEntryTest, MetricLoadTemperaturesKeepAnUnusedPointAtZero) {
    click("Metric");
    // A typed 0 means an unused point in metric too; converted as 0 C it would be stored as 32 F.
    typeAndLeave("HeatingELTText(3)", "0");
    EXPECT_EQ(shownPump().eat(3).temperature(kHeating), 0);
    typeAndLeave("CoolingELTText(2)", "20");
    EXPECT_DOUBLE_EQ(shownPump().eat(2).temperature(kCooling), 68);
    // Both modes share the row but keep separate temperatures, so the heating 70 must survive the
    // cooling edit.
    EXPECT_EQ(shownPump().eat(2).temperature(kHeating), 70);
    EXPECT_TRUE(red("CoefficientsCalculateCommand(0)"));
    EXPECT_FALSE(red("CoefficientsCalculateCommand(1)"));

    // Out of range: reset to the unused point, which shows 0.0 and stays 0 after another edit.
    typeAndLeave("CoolingELTText(0)", "120");
    // 120 C is 248 F, beyond the limit. Load temperatures fall back to the unused point, unlike
    // source temperatures, which fall back to a usable one.
    EXPECT_EQ(text("CoolingELTText(0)"), "0.0");
    EXPECT_EQ(shownPump().eat(0).temperature(kCooling), 0);
    typeAndLeave("CoolingELTText(0)", text("CoolingELTText(0)"));
    EXPECT_EQ(shownPump().eat(0).temperature(kCooling), 0);
}

// The box number decides which points a factor belongs to: box 7 is load flow 2 and marks the load
// flow fit, box 2 is load temperature 2 and marks the load temperature fit.
TEST_F(RatingEntryTest, FactorsBelongToTheirPointsPage) {
    type("CoolingCorrectionsCapacityFactorText(7)", "0.95");
    EXPECT_EQ(shownPump().elf(2).capacityCorrection(kCooling), 0.95);
    leave("CoolingCorrectionsCapacityFactorText(7)");
    EXPECT_TRUE(red("CoefficientsCalculateCommand(1)"));
    EXPECT_FALSE(red("CoefficientsCalculateCommand(0)"));

    typeAndLeave("HeatingCorrectionsCapacityFactorText(2)", "");
    // An emptied factor becomes 1, the neutral value, since a factor of 0 would wipe out the
    // corrected result.
    EXPECT_EQ(shownPump().eat(2).capacityCorrection(kHeating), 1);
    EXPECT_EQ(text("HeatingCorrectionsCapacityFactorText(2)"), "1.000");
    EXPECT_TRUE(red("CoefficientsCalculateCommand(0)"));
}

TEST_F(RatingEntryTest, OnlyTheHeatingPowerFactorEnablesSaveWhileTyping) {
    type("CoolingCorrectionsPowerFactorText(1)", "1.02");
    EXPECT_EQ(shownPump().eat(1).wattsCorrection(kCooling), 1.02);
    EXPECT_FALSE(enabled("SaveCommand"));
    leave("CoolingCorrectionsPowerFactorText(1)");
    EXPECT_TRUE(enabled("SaveCommand"));

    // Save turns the button off again, so the check after the next entry shows what typing alone
    // does.
    press("SaveCommand");
    type("HeatingCorrectionsPowerFactorText(1)", "1.02");
    EXPECT_TRUE(enabled("SaveCommand"));
}

// One nominal flow serves both modes, so it fills both Test load flows. Leaving it marks the load
// flow fit but not Test.
TEST_F(RatingEntryTest, TheNominalFlowConvertsByPumpTypeAndFeedsTheTestLoadFlows) {
    typeAndLeave("NominalFlowText", "400");
    EXPECT_EQ(test().testLoadFlow[kCooling], 400);
    EXPECT_EQ(test().testLoadFlow[kHeating], 400);
    EXPECT_EQ(text("TestLoadFlowText(0)"), "400");
    EXPECT_EQ(text("TestLoadFlowText(1)"), "400");
    EXPECT_TRUE(red("CoefficientsCalculateCommand(1)"));
    EXPECT_FALSE(red("TestCommand"));

    click("Metric");
    typeAndLeave("NominalFlowText", "0.5");
    // The pump is water to air, so the entry is in L/s of air: 0.5 / 0.4719474 = 1.06 CFM.
    EXPECT_DOUBLE_EQ(shownPump().nominalFlow, 0.5 / 0.4719474);
    EXPECT_DOUBLE_EQ(test().testLoadFlow[kHeating], 0.5 / 0.4719474);
    typeAndLeave("NominalFlowText", "10.3");
    // The fed box is drawn in the air flow format without decimals, so 10.3 shows as 10 there.
    EXPECT_EQ(text("TestLoadFlowText(0)"), "10");

    typeAndLeave("NominalFlowText", "2000000");
    // A flow beyond the limit becomes 0, and the Test load flows follow the reset value.
    EXPECT_EQ(shownPump().nominalFlow, 0);
    EXPECT_EQ(text("NominalFlowText"), "0");
    EXPECT_EQ(test().testLoadFlow[kCooling], 0);

    // The edits above are unsaved, so an answer is queued before the change of series. A2 holds a
    // water to water pump, where the same box converts from L/min to gpm.
    answer(platform::Answer::No);
    choose("SeriesCombo", " A2");
    typeAndLeave("NominalFlowText", "37.85412");
    EXPECT_DOUBLE_EQ(shownPump().nominalFlow, 10);
    EXPECT_EQ(text("TestLoadFlowText(1)"), "37.9");
}

TEST_F(RatingEntryTest, PercentsOutsideTheRangeBecome100) {
    typeAndLeave("HeatingPercentNominalText(1)", "20000");
    EXPECT_EQ(shownPump().elf(1).percent(kHeating), 100);
    EXPECT_EQ(text("HeatingPercentNominalText(1)"), "100");
    // 10000 is the last accepted percent, so it is stored as typed, while 20000 above fell back to
    // 100.
    typeAndLeave("CoolingPercentNominalText(0)", "10000");
    EXPECT_EQ(shownPump().elf(0).percent(kCooling), 10000);
    EXPECT_TRUE(red("CoefficientsCalculateCommand(1)"));
}

// --- Test page --------------------------------------------------------------------------------

TEST_F(RatingEntryTest, TestInputsAreCheckedAndMarkTheTestNotTheSeries) {
    struct Case {
        bool metric;
        const char* box;
        const char* typed;
        const char* shown;
        double stored;  // English units
    };
    // Bad entries fall back to 55 F, 1 gpm, 68 F or 0 according to the box, and the fallback is
    // then shown in the current units: 55 F as 12.8 C, 1 gpm as 3.8 L/min. Limits are tested in
    // English units, so 101 C, which is 213.8 F, is refused while -5 C is stored as 23 F.
    const Case cases[] = {
        {true, "TestSourceEWTText(0)", "-5", "-5", 23},
        {true, "TestSourceEWTText(0)", "120", "12.8", 55},
        {false, "TestSourceFlowText(1)", "5000", "5000", 5000},
        {false, "TestSourceFlowText(1)", "-1", "1.0", 1},
        {true, "TestSourceFlowText(0)", "", "3.8", 1},
        {true, "TestLoadELTText(1)", "101", "20.0", 68},
        {false, "TestLoadELTText(0)", "212", "212", 212},
        {false, "TestLoadFlowText(0)", "-3", "0", 0},
        {true, "TestLoadFlowText(1)", "47.19474", "47.19474", 100},
    };
    // Entry i points to the input that cases[i] edits, so both arrays must keep the same order and
    // length. The pointers lead into the live state and are read after each edit.
    const double* values[] = {
        &test().testSourceEWT[0],  &test().testSourceEWT[0],  &test().testSourceFlow[1],
        &test().testSourceFlow[1], &test().testSourceFlow[0], &test().testLoadTemp[1],
        &test().testLoadTemp[0],   &test().testLoadFlow[0],   &test().testLoadFlow[1]};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The unit button is clicked just when the system has to change between two cases.
        if (editor->MetricCheck()->isChecked() != c.metric) click(c.metric ? "Metric" : "English");
        typeAndLeave(c.box, c.typed);
        EXPECT_EQ(text(c.box), c.shown) << c.box << " " << c.typed;
        // Converted values can differ in the last bits, so they are compared with a tiny tolerance
        // instead of exactly.
        EXPECT_NEAR(*values[i], c.stored, 1e-9) << c.box << " " << c.typed;
        EXPECT_TRUE(red("TestCommand")) << c.box;
    }
    EXPECT_FALSE(enabled("SaveCommand"));
    press("TestCommand");
    // The mark outlasts this press. No fit has been run on the pump, and the cooling load flow was
    // left at 0 by the cases above.
    EXPECT_TRUE(red("TestCommand"));
}

}  // namespace
}  // namespace hpeditor_tests
