/*
 * Covers the step that splits the load between the ground loop, a cooling tower and a boiler. It
 * always totals the zones' ton-hours and derives the annual ground load qa; only a hybrid rerun
 * goes on to size the tower and the boiler and to write the condenser minimum to the window.
 * HybridCase holds a full set of inputs, so a test changes what it is about, calls Run and reads
 * the outputs. The fake window records the write and the flag that must surround it.
 */
#include <gtest/gtest.h>

#include "calc/HybridSystem.h"
#include "runtime/testing/RaisedError.h"
#include "calc/testing/FakeCalculationWindow.h"

namespace {

using runtime::tests::RaisedNumber;
using calc_test::FakeCalculationWindow;
using namespace modCalculations;

// Two zones whose ton-hours add up to 20000 in cooling and 10000 in heating; pump COPs 4 and
// 3.5 put 1.25 and 0.714286 of a unit load on the ground.
struct HybridCase {
    FakeCalculationWindow window;
    // One row more than there are zones, the shape the per-zone arrays have in the load steps.
    ZoneModeArray tonHours{{12000, 4000}, {8000, 6000}, {0, 0}};
    PerMode pumpCOP{4.0, 3.5};
    bool hybrid = false;
    PerModeFlag peakOnly{0, 0};
    PerMode share{0, 0};
    // What is left for the ground out of fullLoad: 60 of 100 in cooling, all 80 in heating.
    PerMode groundLoopLoad{60, 80};
    PerMode fullLoad{100, 80};
    double towerFlow = 30, density = 62.4, specificHeat = 1.0;

    // Outputs, preset so that an output left alone shows.
    double qa = -99, condenser = -99, towerHours = -99, minimum = -99, range = -99, boiler = -99;
    PerMode totalTonHours{-99, -99};

    HybridCase() { window.zones.resize(2); }

    void Run() {
        ComputeHybridSystem(window, qa, totalTonHours, tonHours, pumpCOP, hybrid, peakOnly, share,
                            condenser, towerHours, minimum, groundLoopLoad, fullLoad, towerFlow,
                            density, specificHeat, range, boiler);
    }
};

TEST(HybridSystemTest, AnnualGroundLoadWithAndWithoutTheHybridShares) {
    struct Case {
        bool hybrid;
        PerMode share;
        PerModeFlag peakOnly;
        double qa;
    };
    // The ground gets 1 + 1/4 of the cooling and 1 - 1/3.5 of the heating. Without shares qa = 12
    // (7142.86 - 25000) / 8760 = -24.4618, negative because more heat goes in than comes out. A 40
    // % cooling share turns 25000 into 15000; a 25 % heating share turns 7142.86 into 5357.14.
    const Case cases[] = {
        {false, {40, 25}, {0, 0}, -24.4618},  // shares count only during a hybrid rerun
        {true, {40, 0}, {0, 0}, -10.7632},
        {true, {40, 0}, {1, 0}, -24.4618},  // "Peak": the tower takes the peak, not the energy
        {true, {40, 25}, {0, 0}, -13.2094},
    };
    for (const Case& c : cases) {
        HybridCase run;
        run.hybrid = c.hybrid;
        run.share = c.share;
        run.peakOnly = c.peakOnly;
        run.Run();
        EXPECT_NEAR(run.qa, c.qa, 5e-5);
        EXPECT_EQ(run.totalTonHours, (PerMode{20000, 10000}));
    }
}

TEST(HybridSystemTest, OutsideAHybridRerunOnlyQaAndTheTotalsAreWritten) {
    HybridCase run;
    // Shares are set although hybrid stays false, so it is the flag and not the shares that holds
    // back the other outputs.
    run.share = {40, 25};
    run.Run();
    EXPECT_EQ(run.condenser, -99);
    EXPECT_EQ(run.towerHours, -99);
    EXPECT_EQ(run.minimum, -99);
    EXPECT_EQ(run.range, -99);
    EXPECT_EQ(run.boiler, -99);
    EXPECT_FALSE(run.window.condenserMinimum.has_value());
}

TEST(HybridSystemTest, SizesTheTowerAndWritesTheUpDownMinimumInDisplayUnits) {
    for (int metric : {0, 1}) {
        HybridCase run;
        run.hybrid = true;
        run.share = {40, 0};
        run.window.metric = metric;
        run.Run();
        EXPECT_NEAR(run.condenser, 40, 1e-12);
        // 20000 ton-hours x 12 x 0.4 = 96000 kBtu, over a condenser of 100 - 60 = 40 kBtu/h.
        EXPECT_NEAR(run.towerHours, 2400, 1e-9);
        EXPECT_NEAR(run.minimum, 40, 1e-12);
        ASSERT_TRUE(run.window.condenserMinimum.has_value());
        // Only the displayed value is converted, 40 x 0.2931 = 11.724; run.minimum stays 40 in
        // both unit systems.
        EXPECT_NEAR(*run.window.condenserMinimum, metric == 1 ? 11.724 : 40.0, 1e-12);
        // The flag must be up while the control is written and down again afterwards.
        EXPECT_TRUE(run.window.settingUnitsDuringWrite);
        EXPECT_FALSE(run.window.settingUnits);
        // 40000 Btu/h over 30 gpm x 60 x 0.1337 x 62.4 x 1.0, about 15017 Btu/h per degree.
        EXPECT_NEAR(run.range, 2.6636, 5e-5);
        EXPECT_EQ(run.boiler, 0);  // no heating share
    }
}

TEST(HybridSystemTest, NoCoolingShareLeavesTheUpDownAloneAndStillSizesTheBoiler) {
    HybridCase run;
    run.hybrid = true;
    run.share = {0, 25};
    run.groundLoopLoad = {100, 60};
    run.Run();
    EXPECT_EQ(run.condenser, 0);
    EXPECT_EQ(run.towerHours, 0);
    EXPECT_EQ(run.minimum, 0);
    EXPECT_EQ(run.range, 0);
    EXPECT_FALSE(run.window.condenserMinimum.has_value());
    // 80 - 60, the heating load taken off the ground loop.
    EXPECT_NEAR(run.boiler, 20, 1e-12);
}

TEST(HybridSystemTest, ZeroDivisorsFallBack) {
    HybridCase noCOP;
    noCOP.pumpCOP = {0, 0};  // the whole load reaches the ground
    noCOP.Run();
    EXPECT_NEAR(noCOP.qa, 12 * (10000 - 20000) / 8760.0, 1e-12);

    // Flow, density and specific heat all divide the tower range, so each is set to 0 in turn.
    for (int zeroed = 0; zeroed < 3; ++zeroed) {
        HybridCase run;
        run.hybrid = true;
        run.share = {40, 0};
        (zeroed == 0 ? run.towerFlow : zeroed == 1 ? run.density : run.specificHeat) = 0;
        run.Run();
        EXPECT_EQ(run.range, 0) << zeroed;
    }

    HybridCase noCapacity;  // a share with nothing taken off the ground loop
    noCapacity.hybrid = true;
    noCapacity.share = {40, 0};
    // The condenser comes from the difference of the loads, not from the share. It is 0 here, and
    // the tower hours, which divide by it, must then be 0 too.
    noCapacity.groundLoopLoad = noCapacity.fullLoad;
    noCapacity.Run();
    EXPECT_EQ(noCapacity.condenser, 0);
    EXPECT_EQ(noCapacity.towerHours, 0);
}

TEST(HybridSystemTest, AFailedUpDownWriteClearsSettingUnitsAgain) {
    HybridCase run;
    run.hybrid = true;
    run.share = {40, 0};
    run.window.failMinimumWrite = true;
    // The error still reaches the caller; the flag is cleared on the way out, so a failed write
    // cannot leave it set for later edits.
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { run.Run(); }), runtime::kMemberNotFound);
    EXPECT_TRUE(run.window.settingUnitsDuringWrite);
    EXPECT_FALSE(run.window.settingUnits);
}

}  // namespace
