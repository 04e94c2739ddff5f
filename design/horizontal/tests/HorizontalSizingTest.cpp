// The horizontal sizing on one zone: a single trench against a hand calculation, the slinky
// forms, the modes that do not settle, and the inputs the sizing repairs.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "design/horizontal/HorizontalSizing.h"
#include "design/horizontal/SlinkyCorrection.h"
#include "design/testing/SizingRun.h"
#include "runtime/RunTimeError.h"

namespace horizontal {
namespace {

using calc_test::ZoneLoads;

// No equivalent full-load hours, so no annual ground load.
ZoneLoads OneZone() { return design_test::OneOfficeZone({0, 0}); }

struct Sizing : design_test::SizingRun<HorizontalSizing, HorizontalDesign, SizingState> {
    explicit Sizing(const ZoneLoads& loads) : SizingRun(loads, HorizontalDesign{}) {}
    IterationOutcome Run() {
        sizing.CalcPeakBlockLoads();
        sizing.CalcUnitPartLoads();
        return sizing.SizeTrenches();
    }
};

TEST(HorizontalSizing, OneTrenchFollowsTheHandCalculation) {
    Sizing run(OneZone());
    const IterationOutcome outcome = run.Run();
    const HorizontalResults& r = run.design.results;

    // The night peak makes the pulses 395.5, 30.5 and 0.5 days; one pipe at 6 ft and its image.
    EXPECT_NEAR((*r.pulseResistance)[0], 0.055351, 1e-5);
    EXPECT_NEAR((*r.pulseResistance)[1], 0.420977, 1e-5);
    EXPECT_NEAR((*r.pulseResistance)[2], 0.585411, 1e-5);
    // 62 F less the 23 F swing damped and delayed at 6 ft, on days 225 and 34.
    EXPECT_NEAR(r.groundTempAtDepth[0], 71.6062, 1e-4);
    EXPECT_NEAR(r.groundTempAtDepth[1], 53.3758, 1e-4);
    // 9 and 7.5 gpm; 85 + 10.2629 and 40 - 5.7188 F leaving the heat pumps.
    EXPECT_NEAR(run.design.unitOutletTemp[0], 95.2629, 1e-4);
    EXPECT_NEAR(run.design.unitOutletTemp[1], 34.2812, 1e-4);

    // A single trench has no neighbour: no penalty, and the first pass settles both modes.
    // L = 1000 (sQ - 3.412 P)(0.153 + PLF Rgm + Rgd) / (Tg - (Tin + Tout) / 2), with part-load
    // factors 480 / 864 and 600 / 720.
    EXPECT_EQ(outcome.iterations, 1);
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(r.temperaturePenalty, (PerMode{0, 0}));
    EXPECT_NEAR(r.requiredLength[0], 2426.669, 1e-2);
    EXPECT_NEAR(r.requiredLength[1], 1440.434, 1e-2);
    EXPECT_EQ(r.totalPipeLength, r.requiredLength);
    EXPECT_EQ(outcome.greyedMode, 1);  // cooling governs
}

TEST(HorizontalSizing, SeveralTrenchesIterateWithTheirPenalty) {
    Sizing run(OneZone());
    run.window.zones[0].setHours(1, 2000);  // heating energy: a penalty from the neighbours
    run.design.trenchCount = 4;
    run.design.trenchLayout[0] = 5;
    const IterationOutcome outcome = run.Run();
    EXPECT_GT(outcome.iterations, 1);
    EXPECT_TRUE(outcome.converged[0] && outcome.converged[1]);
    EXPECT_NE(run.design.results.temperaturePenalty[1], 0.0);
}

TEST(HorizontalSizing, ZeroLoadsDropBothModesOnTheSecondPass) {
    Sizing run(OneZone());
    run.sizing.CalcPeakBlockLoads();
    run.sizing.CalcUnitPartLoads();
    run.sizing.ZeroLoads();
    const IterationOutcome outcome = run.sizing.SizeTrenches();
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.iterations, 2);
    EXPECT_EQ(run.design.results.requiredLength, (PerMode{0, 0}));
    EXPECT_EQ(outcome.greyedMode, 0);  // a tie goes to heating
}

TEST(HorizontalSizing, SlinkyUsesTheEnlargedPipeAndLeavesTheDesignsDiametersAlone) {
    Sizing run(OneZone());
    run.design.configurationOption = kVerticalSlinky;
    run.design.pipeArrangement = 0;
    run.Run();
    EXPECT_EQ(run.design.pipeDiameter, (std::array<double, 2>{1.32, 1.08}));
    EXPECT_EQ(run.design.pipeArrangement, 2);
    EXPECT_DOUBLE_EQ(run.design.pipeResistance, OnePipeResistance(run.design));
    HorizontalDesign enlarged = run.design;
    enlarged.pipeDiameter = {1.32 * std::sqrt(2.0), 1.08 * std::sqrt(2.0)};
    EXPECT_DOUBLE_EQ(run.state.sizingPipeResistance, OnePipeResistance(enlarged) / 2);

    // The correction reads the part-load factor in percent: heating's 600 / 720 is 83.3 %.
    EXPECT_NEAR(run.state.slinkyFactor, SlinkyCorrectionFactor(10, 100 * 600.0 / 720), 1e-9);
    EXPECT_NE(run.state.slinkyFactor, SlinkyCorrectionFactor(10, 30));
    const auto& r = run.design.results;
    EXPECT_NEAR(r.totalPipeLength[1], CoilPipeLength(r.requiredLength[1], 10, 36), 1e-9);
}

TEST(HorizontalSizing, AnEarlyFailureLeavesTheSlinkyPipeAsEntered) {
    Sizing run(OneZone());
    run.design.configurationOption = kHorizontalSlinky;
    run.design.trenchCount = 0;  // the penalty divides by the trench count
    EXPECT_THROW(run.Run(), runtime::RunTimeError);
    EXPECT_EQ(run.design.pipeDiameter, (std::array<double, 2>{1.32, 1.08}));
    EXPECT_EQ(run.design.pipeResistance, 0.153);
}

TEST(HorizontalSizing, ZeroConductivityAndTooFewPipesTakeUsableValues) {
    Sizing reference(OneZone());
    reference.design.configurationOption = kTwoColumns;
    reference.design.pipesPerTrench = 2;
    reference.Run();

    Sizing repaired(OneZone());
    repaired.design.configurationOption = kTwoColumns;
    repaired.design.pipesPerTrench = 0;
    repaired.design.thermalConductivity = 0;
    repaired.Run();
    EXPECT_EQ(repaired.design.pipesPerTrench, 2);
    EXPECT_EQ(repaired.design.thermalConductivity, 0.75);
    EXPECT_EQ(repaired.design.results.requiredLength, reference.design.results.requiredLength);
    EXPECT_TRUE(std::isfinite(repaired.design.results.requiredLength[0]));

    EXPECT_EQ(WholeColumns(5, kThreeColumns), 6);
    EXPECT_EQ(WholeColumns(4, kTwoColumns), 4);
    EXPECT_EQ(WholeColumns(0, kOneColumn), 1);
}

TEST(HorizontalSizing, ATrenchBelowItsLeastDepthNamesTheDepthThatGivesItASpacingOfSoil) {
    constexpr double kRadius = 1.32 / 24;  // ft, of the default pipe
    struct Case {
        const char* what;
        int16_t configuration;
        int16_t pipes;
        double depth;                   // ft
        std::optional<double> needed;  // ft; none: the top pipe has a spacing of soil
    };
    const Case cases[] = {
        {"one pipe at 6 ft", kOneColumn, 1, 6, {}},
        {"seven pipes 12 in apart up to the surface", kOneColumn, 7, 6, 7 + kRadius},
        {"seven pipes under a foot of soil over the top pipe's centre", kOneColumn, 7, 7,
         7 + kRadius},
        {"seven pipes under a foot of soil", kOneColumn, 7, 7 + kRadius, {}},
        {"the top pipe's centre under less soil than its radius", kOneColumn, 7, 6.05,
         7 + kRadius},
        {"two layers of two, the depth rule's edge", kTwoColumns, 4, 1, 2 + kRadius},
        {"eight layers of three above the ground", kThreeColumns, 24, 6, 8 + kRadius},
        // A single layer or a coil takes a pipe diameter of soil.
        {"one layer of three at the surface", kThreeColumns, 3, 0.01, 3 * kRadius},
        {"a coil at 6 ft", kHorizontalSlinky, 1, 6, {}},
        // An upright coil's 36 in loops stand on the trench floor: their top needs the cover.
        {"an upright coil at the surface", kVerticalSlinky, 1, 0.05, 3 + 3 * kRadius},
        {"an upright coil at 2 ft, its top a foot above the ground", kVerticalSlinky, 1, 2,
         3 + 3 * kRadius},
        {"an upright coil under a pipe diameter of soil", kVerticalSlinky, 1, 3.2, {}},
        {"an upright coil under less than that", kVerticalSlinky, 1, 3.1, 3 + 3 * kRadius},
        {"an upright coil at 6 ft", kVerticalSlinky, 1, 6, {}},
    };
    for (const Case& c : cases) {
        HorizontalDesign design;
        design.configurationOption = c.configuration;
        design.pipesPerTrench = c.pipes;
        design.trenchLayout[1] = c.depth;
        const std::optional<double> needed = DepthForCover(design);
        ASSERT_EQ(needed.has_value(), c.needed.has_value()) << c.what;
        if (needed) {
            EXPECT_NEAR(*needed, *c.needed, 1e-12) << c.what;
        }
    }
}

TEST(HorizontalSizing, AHybridRunSizesOnTheGroundShareAndShowsTheWholePeak) {
    Sizing run(OneZone());
    run.design.results.hybridPercent = {30, 0};
    run.state.applyHybrid = true;
    run.sizing.CalcPeakBlockLoads();
    run.sizing.CalcUnitPartLoads();
    run.sizing.ApplyHybridShare();
    run.sizing.SizeTrenches();
    EXPECT_EQ(run.design.results.peakLoad[0], 36);
    EXPECT_DOUBLE_EQ(run.design.results.peakDemand[0], 3 * 0.7);
    // The tower takes 30 % of the 36 kBtu/h peak; its water carries that over the 10 deg F
    // range, which stays the user's.
    const horizontal::HorizontalResults& r = run.design.results;
    EXPECT_NEAR(r.condenserCapacity, 10.8, 1e-9);
    EXPECT_DOUBLE_EQ(r.coolingRange, 10);
    EXPECT_NEAR(r.coolingTowerFlowRate, 1000 * 10.8 / (10 * 60 * 0.1337 * 62.4), 1e-9);
}

}  // namespace
}  // namespace horizontal
