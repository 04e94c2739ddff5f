// The horizontal window's fluid and soil pages as a user works them: the antifreeze entry by
// fluid and freezing point, the concentration box, the residential soil list and the buttons to
// the fluid and soil tables and the diffusivity calculator.
#include <gmock/gmock.h>

#include <QCheckBox>
#include <QSpinBox>

#include "design/horizontal/tests/HorizontalWindowFixture.h"

namespace horizontal_tests {
namespace {

using testing::HasSubstr;
using testing::EndsWith;

TEST_F(HorizontalWindowTest, AutomaticEntryTakesTheSolutionOfTheChosenFreezingPoint) {
    frmHZDesign& w = newWindow();
    // Automatic entry swaps the typed concentration for a list of freezing points. The specific
    // heat box is locked because the chosen solution now supplies its value.
    control<QCheckBox>(w, "FLAutoEntryCheck").setChecked(true);
    EXPECT_TRUE(shown(w, "FLFreezePointCombo"));
    EXPECT_FALSE(shown(w, "FLPercentAntifreezeText"));
    EXPECT_FALSE(enabled(w, "FLSpecificHeatText"));

    pick(w, "FLFluidTypeCombo", "Methanol");
    EXPECT_EQ(w.design().fluidType, 1);
    // A fluid picked under automatic entry starts at 32, where the solution holds no antifreeze,
    // so the share is 0 until a lower freezing point is chosen.
    EXPECT_DOUBLE_EQ(w.design().freezePoint, 32);
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 0);
    EXPECT_EQ(text(w, "FLFreezingPointLabel(2)"), "0.0%");

    // The earlier picks may already have marked the results stale. Clearing the mark here ties the
    // check at the end of this step to the freezing point pick alone.
    w.ClearResultsStale();
    pick(w, "FLFreezePointCombo", "20");
    EXPECT_DOUBLE_EQ(w.design().freezePoint, 20);
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 10);
    EXPECT_DOUBLE_EQ(w.design().fluidDensity, 56.448);  // the table's own methanol density
    EXPECT_DOUBLE_EQ(w.design().specificHeat, 1.022);
    EXPECT_EQ(text(w, "FLFreezingPointLabel(2)"), "10.0%");
    // The boxes show rounded values while the design keeps the full ones: 56.448 appears as 56.4
    // and 1.022 as 1.02.
    EXPECT_EQ(text(w, "FLFluidDensityText"), "56.4");
    EXPECT_EQ(text(w, "FLSpecificHeatText"), "1.02");
    EXPECT_TRUE(w.ResultsMarkedStale());

    // Calcium chloride has no solution at 25 deg F: the list returns to 32.
    pick(w, "FLFluidTypeCombo", "Calcium Chloride");
    pick(w, "FLFreezePointCombo", "25");
    EXPECT_EQ(control<QComboBox>(w, "FLFreezePointCombo").currentIndex(), 0);
    EXPECT_DOUBLE_EQ(w.design().freezePoint, 32);
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 0);
    EXPECT_DOUBLE_EQ(w.design().fluidDensity, 62.4);

    pick(w, "FLFluidTypeCombo", "Water");
    // Water counts as 100 percent and leaves no freezing point to choose, so the list is disabled
    // rather than reset.
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 100);
    EXPECT_FALSE(enabled(w, "FLFreezePointCombo"));
    EXPECT_EQ(text(w, "FLFreezingPointLabel(2)"), "100%");
}

TEST_F(HorizontalWindowTest, TheConcentrationBoxHoldsItsRangeExceptForWater) {
    frmHZDesign& w = newWindow();
    pick(w, "FLFluidTypeCombo", "Propylene Glycol");
    EXPECT_TRUE(enabled(w, "FLPercentAntifreezeText"));
    // A value out of range is replaced by 20, not cut to the nearest limit. The step up to 21 that
    // follows shows that 20 is not the upper end.
    type(w, "FLPercentAntifreezeText", "150");
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 20);
    EXPECT_EQ(text(w, "FLPercentAntifreezeText"), "20");
    control<QSpinBox>(w, "FLPercentAntifreezeUpDown").stepUp();
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 21);
    // An emptied box goes back to 20 as well, not to the 21 it held before.
    type(w, "FLPercentAntifreezeText", "");
    leave(w, "FLPercentAntifreezeText");
    EXPECT_DOUBLE_EQ(w.design().percentAntifreeze, 20);

    // A name of the user's own is kept with the design.
    enterName(w, "FLFluidTypeCombo", "Brine");
    EXPECT_EQ(w.design().fluidType, 7);
    EXPECT_EQ(w.design().otherFluidName, "Brine");

    pick(w, "FLFluidTypeCombo", "Water");
    EXPECT_FALSE(enabled(w, "FLPercentAntifreezeText"));
    // Picking a listed fluid must clear the typed name, or the design would still carry "Brine"
    // while using water.
    EXPECT_EQ(w.design().otherFluidName, "");
}

TEST_F(HorizontalWindowTest, SwitchingViewsKeepsTypedSoilValues) {
    frmHZDesign& w = newWindow();
    // Both numbers differ from the 0.75 and 0.6 that the soil list gives for soil 3, so a value
    // left over from the list would show up after the round trip.
    type(w, "SOThermalConductivityText", "1.30");
    type(w, "SOThermalDiffusivityText", "0.75");
    click("mnuResidential");
    click("mnuCommercial");
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 1.3);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 0.75);
    EXPECT_EQ(text(w, "SOThermalConductivityText"), "1.30");
}

TEST_F(HorizontalWindowTest, AResidentialDesignTakesItsSolutionAndSoilFromTheLists) {
    // The layout is chosen before the window exists, so this covers a window that opens as
    // residential, not one switched over later. Automatic entry is then on although its check box
    // is hidden.
    click("mnuResidential");
    frmHZDesign& w = newWindow();
    EXPECT_TRUE(control<QCheckBox>(w, "FLAutoEntryCheck").isChecked());
    EXPECT_FALSE(shown(w, "FLAutoEntryCheck"));
    EXPECT_TRUE(shown(w, "FLFreezePointCombo"));
    EXPECT_TRUE(shown(w, "SOSoilComboPanel"));
    EXPECT_FALSE(shown(w, "SOSoilCommand(0)"));
    EXPECT_EQ(text(w, "SOSoilTypeCombo"), "Heavy Soil, Damp");
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 0.6);  // the list's soil, not the built-in

    pick(w, "SOSoilTypeCombo", "Dense Rock");
    // One pick sets the soil number and both properties together: 8, 2.0 and 1.2.
    EXPECT_EQ(w.design().soilType, 8);
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 2.0);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 1.2);
    EXPECT_EQ(text(w, "SOThermalConductivityText"), "2.00");
    EXPECT_EQ(text(w, "SOThermalDiffusivityText"), "1.20");

    auto& soils = control<QComboBox>(w, "SOSoilTypeCombo");
    soils.setEditText("Clay, my own");
    // setEditText does not emit activated, so the test emits it, with -1 because the text matches
    // no list entry.
    emit soils.activated(-1);
    // Unlisted text falls back to soil 3 with that soil's 0.75 and 0.6; nothing of Dense Rock may
    // remain.
    EXPECT_EQ(w.design().soilType, 3);
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 0.75);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 0.6);

    // The commercial layout hides the list and shows the buttons again.
    click("mnuCommercial");
    EXPECT_FALSE(shown(w, "SOSoilComboPanel"));
    EXPECT_TRUE(shown(w, "SOSoilCommand(0)"));
    EXPECT_TRUE(shown(w, "FLAutoEntryCheck"));
    // The automatic entry that the residential layout imposed must not carry over into the
    // commercial one.
    EXPECT_FALSE(control<QCheckBox>(w, "FLAutoEntryCheck").isChecked());
}

TEST_F(HorizontalWindowTest, TheTableButtonsOpenTheTablesAndTheCalculator) {
    frmHZDesign& w = newWindow();
    expectFluidTablesFollowTheUnits(w);
    // Buttons 0 and 2 share one handler, since the swing table is among the soil tables; button 1
    // has its own and is checked by the window it opens.
    for (const char* button : {"SOSoilCommand(0)", "SOSoilCommand(2)"}) {
        EXPECT_THAT(pageOpenedBy(main(), w, button), HasSubstr("SoilTables")) << button;
    }
    clickOn(w, "SOSoilCommand(1)");
    EXPECT_EQ(activeName(), "frmDiffusivityCalc");
}

TEST_F(HorizontalWindowTest, TheTrenchInformationButtonOpensAShippedPage) {
    frmHZDesign& w = newWindow();
    const std::string page = pageOpenedBy(main(), w, "CODetailsButton");
    EXPECT_THAT(page, EndsWith("HelpFiles/Trenchinfo.htm"));
    // The name check alone would pass for a missing page, so the file is also looked up in the
    // source tree's data folder.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KORVANE_SOURCE_DIR) / "data" /
                                        "HelpFiles" / "Trenchinfo.htm"));
}

}  // namespace
}  // namespace horizontal_tests
