// The unit switch: every page shown in metric and back, the stored English values untouched,
// the stale mark kept, and the last simulation's steps discarded by the Units menu only.
#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

TEST_F(BoreholeWindowTest, MetricShowsEveryPageConvertedAndKeepsTheEnglishValues) {
    frmBHDesign& w = newWindow();
    const borehole::BoreholeDesign before = w.design();
    click("Metric");
    EXPECT_EQ(w.MetricCheckValue(), 1);
    const std::pair<const char*, const char*> shownValues[] = {
        {"FLInletTempText(0)", "29.4"},  // (85 - 32) x 5/9
        {"FLInletTempText(3)", "10.0"},
        {"FLFlowRateText", "11.4"},  // 3 x 3.785412
        {"FLSpecificHeatText", "4.184"},
        {"FLFluidDensityText", "999.6"},
        {"FLdegCLabel(2)", "°C"},
        {"FLFlowRateUnitsLabel", "(L/min)/3.5kW"},
        {"SOGroundTempText", "16.7"},
        {"SOThermalConductivityText", "2.25"},  // 1.3 / 0.5777892
        {"SOThermalDiffusivityText", "0.070"},  // 0.75 / 10.7639104
        {"SOTimeText(1)", "9.1"},               // 30 ft
        {"SOTimeText(0)", "15.0"},              // years in both systems
        {"PIPipeDiameterText(0)", "48.3"},
        {"PIPipeResistanceText", "0.061"},
        {"PIThermalResistanceText", "0.131"},
        {"PIGroutConductivityText", "1.47"},
        {"PIBoreholeDiameterUnitsLabel", "mm"},
        {"PASeparationText(0)", "6.1"},
        {"PASeparationUnitsLabel(3)", "m"},
        {"EKWPumpPowerUnitsLabel(4)", "kW"},
        {"EKWPumpPowerUnitsLabel(3)", "kW"},
    };
    for (const auto& [name, value] : shownValues) EXPECT_EQ(text(w, name), value) << name;
    // Filling the boxes stores nothing: 11.4 L/min is not read back as 3.0116 gpm per ton.
    EXPECT_EQ(w.design(), before);

    click("English");
    EXPECT_EQ(text(w, "FLFlowRateText"), "3.0");
    EXPECT_EQ(text(w, "SOTimeText(1)"), "30.0");
    EXPECT_EQ(w.design(), before);
}

TEST_F(BoreholeWindowTest, TheSwitchNeitherLeavesNorClearsTheStaleMark) {
    frmBHDesign& w = newWindow();
    ASSERT_TRUE(w.ResultsMarkedStale());
    click("Metric");
    EXPECT_TRUE(w.ResultsMarkedStale());
    EXPECT_FALSE(marksStale(w, [this] { click("English"); }));
}

TEST_F(BoreholeWindowTest, TheLastSimulationOutlivesActivationAndTheUnitsMenuWithItsUnits) {
    frmBHDesign& w = newWindow();
    auto& steps = w.timeSteps();
    steps.numberOfTimeSteps = 3;
    steps.timeCountIn = {0, 1, 2, 3};
    steps.EWTIn = {0, 55, 56, 57};
    click("mnuResidential");  // runs the activation step again
    click("Metric");
    EXPECT_EQ(w.numberOfTimeSteps(), 3);
    EXPECT_EQ(w.timeSteps().EWTIn, (std::vector<double>{0, 55, 56, 57}));
    EXPECT_EQ(w.timeSteps().timeStepMetric, 0);  // the run's own units
}

TEST_F(BoreholeWindowTest, MetricEntriesAreStoredInEnglishUnits) {
    frmBHDesign& w = newWindow();
    click("Metric");
    enter(w, "FLInletTempText(0)", "30");
    EXPECT_DOUBLE_EQ(w.design().inletTemp[0], 86);
    enter(w, "FLFlowRateText", "11.36");
    EXPECT_NEAR(w.design().flowRate, 11.36 / 3.785412, 1e-12);
    enter(w, "SOThermalConductivityText", "2");
    EXPECT_NEAR(w.design().thermalConductivity, 1.1555784, 1e-9);
    enter(w, "SOTimeText(1)", "10");
    EXPECT_NEAR(w.design().diffusionLimit, 10 / 0.3048, 1e-9);
    enter(w, "PIBoreholeDiameterText", "127");
    EXPECT_NEAR(w.design().boreholeDiameter, 5, 1e-12);
    enter(w, "PASeparationText(1)", "6");
    EXPECT_NEAR(w.design().boreSeparation, 6 / 0.3048, 1e-9);
    // A specific heat shown as 4.184 and typed again is read with 4.186.
    type(w, "FLSpecificHeatText", "4.18");
    type(w, "FLSpecificHeatText", "4.184");
    EXPECT_NEAR(w.design().specificHeat, 0.99952, 1e-5);
}

}  // namespace
}  // namespace borehole_tests
