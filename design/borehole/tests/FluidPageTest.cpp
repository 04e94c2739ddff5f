// The fluid page: inlet temperatures and their mirrors, the flow rate, the fluid list with its
// antifreeze table, the percent and property boxes, and automatic entry. The flow rate's and
// the properties' range and zero rules are in EntryRulesTest.
#include <QSpinBox>

#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

// Boxes 0 and 2 both edit inletTemp[0], boxes 1 and 3 inletTemp[1], so each case types in one box
// and also checks its partner. An out-of-range value is replaced by the mode's default, 85 or 55,
// not by the nearest limit.
TEST_F(BoreholeWindowTest, InletTemperaturesOutOfRangeAreResetInBothBoxes) {
    frmBHDesign& w = newWindow();
    // Each inlet temperature, by mode, has a box on the fluid page and its mirror.
    const BoxEntry<int> cases[] = {
        // A kept value is not reformatted while typing.
        {"FLInletTempText(0)", "90", 0, 90, "90", "FLInletTempText(2)"},
        {"FLInletTempText(0)", "250", 0, 85, "85.0", "FLInletTempText(2)"},
        {"FLInletTempText(2)", "-5", 0, 85, "85.0", "FLInletTempText(0)"},
        {"FLInletTempText(1)", "250", 1, 55, "55.0", "FLInletTempText(3)"},
        // Read leniently.
        {"FLInletTempText(3)", "45abc", 1, 45, "45abc", "FLInletTempText(1)"},
    };
    // The cases share one window and run in order. Since 90 is stored when 250 arrives, the 85
    // that follows shows a return to the default and not to the last value kept.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(w, c.box, c.typed);
        EXPECT_DOUBLE_EQ(w.design().inletTemp[c.where], c.stored);
        expectShown(w, c);
    }
    // Index 0 still holds 85 from the third case, so typing 80 is a real change.
    EXPECT_TRUE(marksStale(w, [&] { type(w, "FLInletTempText(0)", "80"); }));
}

TEST_F(BoreholeWindowTest, AnEmptiedOrZeroInletBecomesFreezingWhenEntered) {
    frmBHDesign& w = newWindow();
    // While typing, an empty box simply stores 0, so the user can clear it and go on. Only Enter
    // turns that 0 into 32 and rewrites both boxes.
    type(w, "FLInletTempText(1)", "");
    EXPECT_DOUBLE_EQ(w.design().inletTemp[1], 0);
    pressEnter(w, "FLInletTempText(1)");
    EXPECT_DOUBLE_EQ(w.design().inletTemp[1], 32);
    EXPECT_EQ(text(w, "FLInletTempText(1)"), "32.0");
    EXPECT_EQ(text(w, "FLInletTempText(3)"), "32.0");

    click("Metric");
    // Typed values are now Celsius while the design keeps Fahrenheit: 0 C is stored as 0 * 9 / 5 +
    // 32 = 32. Enter then shows the same temperature as 0.0.
    type(w, "FLInletTempText(1)", "0");
    EXPECT_DOUBLE_EQ(w.design().inletTemp[1], 32);
    pressEnter(w, "FLInletTempText(1)");
    EXPECT_EQ(text(w, "FLInletTempText(1)"), "0.0");

    // Leaving a box at another value keeps the typed text.
    enter(w, "FLInletTempText(0)", "30");
    EXPECT_EQ(text(w, "FLInletTempText(0)"), "30");
}

TEST_F(BoreholeWindowTest, TheFlowRateKeepsTwoDecimals) {
    frmBHDesign& w = newWindow();
    // The third decimal is rounded, not cut off, which would give 2.34. It happens on typing,
    // without leaving the box.
    type(w, "FLFlowRateText", "2.346");
    EXPECT_DOUBLE_EQ(w.design().flowRate, 2.35);
    // An unreadable text marks nothing stale.
    EXPECT_FALSE(marksStale(w, [&] { type(w, "FLFlowRateText", "x"); }));
}

TEST_F(BoreholeWindowTest, PickingAFluidResetsTheFreezingPointAndItsSolution) {
    frmBHDesign& w = newWindow();
    // The values go together: with 0 percent antifreeze the fluid has water's freezing point,
    // specific heat and density, so nothing of an earlier solution survives the pick.
    pick(w, "FLFluidTypeCombo", "Methanol");
    EXPECT_EQ(w.design().fluidType, 1);
    EXPECT_DOUBLE_EQ(w.design().freezePoint, 32);
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 0);
    EXPECT_DOUBLE_EQ(w.design().specificHeat, 1);
    EXPECT_DOUBLE_EQ(w.design().fluidDensity, 62.4);
    EXPECT_TRUE(enabled(w, "FLPercentAntifreezeText"));
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "0");

    // Too large a percentage falls back to 20 and is not held at 100. The box is rewritten at
    // once, before it is left.
    type(w, "FLPercentAntifreezeText", "150");
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 20);
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "20");
    // The spinner steps from the percentage shown.
    control<QSpinBox>(w, "FLPercentAntifreezeUpDown").stepUp();
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "21");
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 21);
    // The 21 before it is not restored: an emptied box, once left, takes the same default of 20.
    type(w, "FLPercentAntifreezeText", "");
    leave(w, "FLPercentAntifreezeText");
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 20);
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "20");

    // Plain water has no mixture to enter, so the percentage is fixed at 100 and its box disabled.
    pick(w, "FLFluidTypeCombo", "Water");
    EXPECT_FALSE(enabled(w, "FLPercentAntifreezeText"));
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "100");
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 100);
}

TEST_F(BoreholeWindowTest, AFluidNameOfTheUsersOwnIsKept) {
    frmBHDesign& w = newWindow();
    // A name typed by the user is stored as type 7 with its text in otherFluidName, and the
    // percentage stays open to entry as for an antifreeze.
    enterName(w, "FLFluidTypeCombo", "Brine X");
    EXPECT_EQ(w.design().fluidType, 7);
    EXPECT_EQ(w.design().otherFluidName, "Brine X");
    EXPECT_TRUE(enabled(w, "FLPercentAntifreezeText"));
}

TEST_F(BoreholeWindowTest, TheFreezingPointTakesItsSolutionFromTheTable) {
    frmBHDesign& w = newWindow();
    // Automatic entry swaps the percentage box for the freezing point list and locks the specific
    // heat, as the table now supplies it. It must be on before the picks below.
    clickOn(w, "FLAutoEntryCheck");
    EXPECT_TRUE(shown(w, "FLFreezePointCombo"));
    EXPECT_FALSE(shown(w, "FLPercentAntifreezeText"));
    EXPECT_FALSE(enabled(w, "FLSpecificHeatText"));
    EXPECT_EQ(text(w, "FLFreezingPointLabel(0)"), "Freezing Point:");
    struct Case {
        const char* fluid;
        const char* freezing;
        const char* percentShown;
        double percent, specificHeat, density;
        const char* heatShown;
        const char* densityShown;
        double freezePoint;
    };
    // The design keeps the table's full precision and only the boxes round: 65.454 is stored but
    // shown as 65.5, and 1.022 as 1.02.
    const Case cases[] = {
        {"Methanol", "20", "10.0%", 10.0, 1.022, 56.448, "1.02", "56.4", 20},
        {"Sodium Chloride", "25", "6.4%", 6.4, 0.9195, 65.454, "0.92", "65.5", 25},
        {"Propylene Glycol", "15", "23.5%", 23.5, 0.9608, 63.958, "0.96", "64.0", 15},
        // Calcium chloride has no entry at 25 deg F: no antifreeze at 32 deg F.
        {"Calcium Chloride", "25", "0.0%", 0, 1, 62.4, "1.00", "62.4", 32},
    };
    for (const Case& c : cases) {
        // The fluid goes first because picking one resets the freezing point, which would undo a
        // choice made before it.
        pick(w, "FLFluidTypeCombo", c.fluid);
        pick(w, "FLFreezePointCombo", c.freezing);
        const auto& d = w.design();
        EXPECT_EQ(text(w, "FLFreezingPointLabel(2)"), c.percentShown) << c.fluid;
        EXPECT_DOUBLE_EQ(d.percentAntifreeze, c.percent) << c.fluid;
        EXPECT_DOUBLE_EQ(d.specificHeat, c.specificHeat) << c.fluid;
        EXPECT_DOUBLE_EQ(d.fluidDensity, c.density) << c.fluid;
        EXPECT_EQ(text(w, "FLSpecificHeatText"), c.heatShown) << c.fluid;
        EXPECT_EQ(text(w, "FLFluidDensityText"), c.densityShown) << c.fluid;
        EXPECT_DOUBLE_EQ(d.freezePoint, c.freezePoint) << c.fluid;
    }
    // A second click unticks the box and gives the properties back to manual entry.
    clickOn(w, "FLAutoEntryCheck");
    EXPECT_FALSE(shown(w, "FLFreezePointCombo"));
    EXPECT_TRUE(enabled(w, "FLSpecificHeatText"));
}

TEST_F(BoreholeWindowTest, TheTablesButtonOpensTheFluidTablesOfTheMenusUnits) {
    expectFluidTablesFollowTheUnits(newWindow());
}

}  // namespace
}  // namespace borehole_tests
