// The rules the borehole window's number boxes share: a value out of its range falls back to
// the box's default at once, and a box emptied or left at zero gets its default back when the
// user leaves it; a box with a mirror shows the fallback in both.
#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

using borehole::BoreholeDesign;

TEST_F(BoreholeWindowTest, NumberBoxesFallBackToTheirDefaultsOutOfRangeOrWhenLeftAtZero) {
    frmBHDesign& w = newWindow();
    // `stored` is the box's fallback.
    using Case = BoxEntry<double BoreholeDesign::*>;
    const Case outOfRange[] = {
        {"FLFlowRateText", "300", &BoreholeDesign::flowRate, 3.0, "3.0"},
        {"FLFluidDensityText", "20000", &BoreholeDesign::fluidDensity, 62.4, "62.4"},
        {"SOGroundTempText", "250", &BoreholeDesign::groundTemp, 62, "62.0"},
        {"SOThermalDiffusivityText", "1500", &BoreholeDesign::thermalDiffusivity, 0.75, "0.75"},
        {"SOTimeText(2)", "2000", &BoreholeDesign::numberOfYears, 10, "10.0", "SOTimeText(0)"},
        {"PASeparationText(0)", "150", &BoreholeDesign::boreSeparation, 20, "20.0",
         "PASeparationText(1)"},
        {"PIGroutConductivityText", "12", &BoreholeDesign::groutConductivity, 0.85, "0.85"},
    };
    for (const Case& c : outOfRange) {
        SCOPED_TRACE(c.box);
        type(w, c.box, c.typed);
        EXPECT_DOUBLE_EQ(w.design().*c.where, c.stored);
        expectShown(w, c);
    }
    const Case leftAtZero[] = {
        {"FLFlowRateText", "", &BoreholeDesign::flowRate, 3.0, "3.0"},
        {"FLSpecificHeatText", "0", &BoreholeDesign::specificHeat, 1, "1.00"},
        // An empty ground temperature is freezing, not the default.
        {"SOGroundTempText", "", &BoreholeDesign::groundTemp, 32, "32.0"},
        {"SOThermalConductivityText", "0", &BoreholeDesign::thermalConductivity, 1.3, "1.30"},
        {"SOThermalConductivityText", "abc", &BoreholeDesign::thermalConductivity, 1.3, "1.30"},
        {"SOTimeText(0)", "", &BoreholeDesign::numberOfYears, 10, "10.0", "SOTimeText(2)"},
        {"PASeparationText(1)", "", &BoreholeDesign::boreSeparation, 20, "20.0"},
        {"PIGroutConductivityText", "0", &BoreholeDesign::groutConductivity, 0.85, "0.85"},
    };
    for (const Case& c : leftAtZero) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(w, c.box, c.typed);
        EXPECT_DOUBLE_EQ(w.design().*c.where, 0);
        leave(w, c.box);
        EXPECT_DOUBLE_EQ(w.design().*c.where, c.stored);
        expectShown(w, c);
    }
    // A value in range is kept as typed.
    type(w, "FLSpecificHeatText", "0.9");
    EXPECT_DOUBLE_EQ(w.design().specificHeat, 0.9);
}

}  // namespace
}  // namespace borehole_tests
