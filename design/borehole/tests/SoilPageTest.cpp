// The soil page: ground temperature, soil properties and the soil list, prediction time with
// its compact mirror, and the diffusion limit. The boxes' range and zero rules are in
// EntryRulesTest.
#include <gmock/gmock.h>

#include <filesystem>

#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

using testing::EndsWith;

TEST_F(BoreholeWindowTest, AGroundTemperatureTypedInCelsiusIsHeldToItsRangeInFahrenheit) {
    frmBHDesign& w = newWindow();
    click("Metric");
    type(w, "SOGroundTempText", "-20");  // below 0 deg F
    EXPECT_DOUBLE_EQ(w.design().groundTemp, 62);
    EXPECT_EQ(text(w, "SOGroundTempText"), "16.7");
}

TEST_F(BoreholeWindowTest, TheSoilListAppliesItsPresets) {
    click("mnuResidential");
    frmBHDesign& w = newWindow();
    pick(w, "SOSoilTypeCombo", "Dense Rock");
    EXPECT_EQ(w.design().soilType, 8);
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 2.0);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 1.2);
    click("Metric");
    EXPECT_EQ(text(w, "SOThermalConductivityText"), "3.46");
    EXPECT_EQ(text(w, "SOThermalDiffusivityText"), "0.111");
    // Activation keeps conductivity and diffusivity with the soil type.
    click("mnuResidential");
    click("mnuResidential");
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 2.0);

    auto& soils = control<QComboBox>(w, "SOSoilTypeCombo");
    soils.setEditText("Clay, my own");
    emit soils.activated(-1);
    EXPECT_EQ(w.design().soilType, 3);
    EXPECT_EQ(w.design().otherSoilName, "Clay, my own");
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 0.75);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 0.6);
}

TEST_F(BoreholeWindowTest, SwitchingViewsKeepsTypedSoilValuesAndTheSizing) {
    frmBHDesign& w = openWindow(linkedDesign());
    ASSERT_NE(main().NewFrmAvgBlock(), nullptr);
    type(w, "SOThermalConductivityText", "1.30");
    type(w, "SOThermalDiffusivityText", "0.75");
    clickOn(w, "CACalculateCommand(0)");
    const borehole::BoreholeDesign before = w.design();

    // Values of no preset: the list names no soil.
    click("mnuResidential");
    EXPECT_EQ(text(w, "SOSoilTypeCombo"), "");
    click("mnuCommercial");
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 1.3);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 0.75);
    EXPECT_EQ(text(w, "SOThermalConductivityText"), "1.30");
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_EQ(w.design().results.requiredLength, before.results.requiredLength);
}

TEST_F(BoreholeWindowTest, ThePredictionTimeBoxesMirrorEachOther) {
    frmBHDesign& w = newWindow();
    type(w, "SOTimeText(0)", "25");
    EXPECT_EQ(text(w, "SOTimeText(2)"), "25");
    EXPECT_DOUBLE_EQ(w.design().numberOfYears, 25);

    // Leaving the compact box at 10 writes both boxes afresh; leaving the page box does not.
    type(w, "SOTimeText(0)", "10");
    leave(w, "SOTimeText(0)");
    EXPECT_EQ(text(w, "SOTimeText(2)"), "10");
    leave(w, "SOTimeText(2)");
    EXPECT_EQ(text(w, "SOTimeText(0)"), "10.0");
}

TEST_F(BoreholeWindowTest, AnUnreadableDiffusionLimitResetsOnlyTheLimit) {
    frmBHDesign& w = newWindow();
    type(w, "SOTimeText(1)", "500");
    EXPECT_DOUBLE_EQ(w.design().diffusionLimit, 500);
    type(w, "SOTimeText(1)", "1500");
    EXPECT_DOUBLE_EQ(w.design().diffusionLimit, 30);
    EXPECT_EQ(text(w, "SOTimeText(1)"), "30.0");

    // An emptied box while retyping, or text that is no number: the prediction time the year
    // boxes show stays what the design uses.
    for (const char* unreadable : {"", "abc", "12x"}) {
        SCOPED_TRACE(unreadable);
        type(w, "SOTimeText(0)", "25");
        type(w, "SOTimeText(1)", "500");
        w.ClearResultsStale();
        type(w, "SOTimeText(1)", unreadable);
        EXPECT_DOUBLE_EQ(w.design().numberOfYears, 25);
        EXPECT_DOUBLE_EQ(w.design().diffusionLimit, 30);
        EXPECT_FALSE(w.ResultsMarkedStale());
        leave(w, "SOTimeText(1)");
        EXPECT_EQ(text(w, "SOTimeText(1)"), unreadable);
        EXPECT_EQ(text(w, "SOTimeText(0)"), "25");
        EXPECT_EQ(text(w, "SOTimeText(2)"), "25");
    }
}

TEST_F(BoreholeWindowTest, TheSoilButtonsOpenTheTablesTheCalculatorAndTheModellingHelp) {
    frmBHDesign& w = newWindow();
    EXPECT_THAT(pageOpenedBy(main(), w, "SOSoilCommand(0)"), EndsWith("HelpFiles/SoilTables.html"));
    clickOn(w, "SOSoilCommand(1)");
    EXPECT_EQ(activeName(), "frmDiffusivityCalc");
    EXPECT_THAT(pageOpenedBy(main(), w, "SOModelingTimeButton"),
                EndsWith("HelpFiles/ModelingTimeinfo.htm"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KORVANE_SOURCE_DIR) / "data" /
                                        "HelpFiles" / "ModelingTimeinfo.htm"));
}

}  // namespace
}  // namespace borehole_tests
