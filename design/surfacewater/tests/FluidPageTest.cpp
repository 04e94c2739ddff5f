// The surface-water fluid page's solution and circuit-flow boxes as a user types into them: the
// value is stored in English units, and one out of range or left at zero takes the box's reset,
// shown in the window's units. And the temperature boxes of every page, which read an empty
// box as freezing.
#include <QCheckBox>

#include "design/surfacewater/frmSWDesign.h"
#include "design/tests/DesignWindowFixture.h"

namespace surfacewater {
namespace {

using FluidPageTest = design_tests::DesignWindowTest;

TEST_F(FluidPageTest, SolutionAndCircuitFlowBoxesStoreEnglishValuesAndFallBackToTheirResets) {
    auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
    struct StrictBox {
        const char* name;
        double& (*stored)(SurfaceWaterDesign&);
        double reset;
        const char* englishReset;
        const char* metricReset;
        double metricFactor;
    };
    const StrictBox boxes[] = {
        {"FLMinFlowText(1)", [](SurfaceWaterDesign& d) -> double& { return d.minflowRate[1]; }, 3,
         "3.0", "11.4", 3.785412},
        {"FLSpecificHeatText", [](SurfaceWaterDesign& d) -> double& { return d.specificHeat; }, 1,
         "1.00", "4.186", 4.186},
        {"FLFluidDensityText", [](SurfaceWaterDesign& d) -> double& { return d.fluidDensity; },
         62.4, "62.4", "999.6", 16.01846},
    };
    for (const bool metric : {false, true}) {
        w.MetricCheck()->setChecked(metric);
        for (const StrictBox& box : boxes) {
            SCOPED_TRACE(std::string(box.name) + (metric ? " metric" : " English"));
            double& stored = box.stored(w.design());
            type(w, box.name, "2");
            EXPECT_DOUBLE_EQ(stored, metric ? 2 / box.metricFactor : 2);
            type(w, box.name, "1000000");  // past the range in either units
            EXPECT_DOUBLE_EQ(stored, box.reset);
            EXPECT_EQ(text(w, box.name), metric ? box.metricReset : box.englishReset);
            enter(w, box.name, "0");
            EXPECT_DOUBLE_EQ(stored, box.reset);
            EXPECT_EQ(text(w, box.name), metric ? box.metricReset : box.englishReset);
        }
    }
}

TEST_F(FluidPageTest, AnEmptyTemperatureBoxReadsAsFreezing) {
    auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
    const std::pair<const char*, double& (*)(SurfaceWaterDesign&)> boxes[] = {
        {"FLInletTempText(2)", [](SurfaceWaterDesign& d) -> double& { return d.inletTemp[0]; }},
        {"SOGroundTempText", [](SurfaceWaterDesign& d) -> double& { return d.groundTemp; }},
        {"WALoopTempText(0)", [](SurfaceWaterDesign& d) -> double& { return d.waterLoopTemp[0]; }},
        {"WAHeaderTempText(1)",
         [](SurfaceWaterDesign& d) -> double& { return d.waterHeaderTemp[1]; }},
    };
    for (const auto& [name, stored] : boxes) {
        enter(w, name, "");
        EXPECT_DOUBLE_EQ(stored(w.design()), 32) << name;
        EXPECT_EQ(text(w, name), "32.0") << name;
    }
    // The boxes that read their text as a whole take "1e" for the 0 of a text that is no
    // number, and that 0 is freezing too.
    for (const auto& [name, stored] : {boxes[1], boxes[3]}) {
        enter(w, name, "1e");
        EXPECT_DOUBLE_EQ(stored(w.design()), 32) << name;
        EXPECT_EQ(text(w, name), "32.0") << name;
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

// A list entered and left without a key or a choice changes nothing: the fluid's specific heat
// and density typed before stay as typed.
TEST_F(FluidPageTest, AListLeftWithoutAChoiceKeepsWhatWasTyped) {
    using Typed = TypedBox<frmSWDesign>;
    expectListsKeepTypedBoxes<frmSWDesign>(
        [this]() -> frmSWDesign& { return newDesign<frmSWDesign>("NewSurfaceWater"); },
        {"FLFluidTypeCombo", "SOSoilTypeCombo", "WASurfaceWaterTypeCombo", "PILoopPipeSizeCombo",
         "PIHeaderPipeSizeCombo(0)", "PIHeaderPipeSizeCombo(1)"},
        {Typed{"FLSpecificHeatText", "0.9", [](frmSWDesign& w) { return w.design().specificHeat; }},
         Typed{"FLFluidDensityText", "60",
               [](frmSWDesign& w) { return w.design().fluidDensity; }}});
}

}  // namespace
}  // namespace surfacewater
