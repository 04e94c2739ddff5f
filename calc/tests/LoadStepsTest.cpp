/*
 * Follows the zone loads through the steps that prepare the bore length. Block loads are summed
 * over the zones to find each mode's peak block; that block then rates every heat pump, and the
 * results feed the part-load factors and the COPs. Zone ton-hours are worked out separately from
 * each zone's own largest block. The steps share no state but the window and the arrays handed
 * from one to the next, so their order matters: peak blocks and loads must exist before power,
 * factors and COPs. Most tests use the two zones of TwoZoneWindow.
 */
#include <gtest/gtest.h>

#include "calc/LoadSteps.h"
#include "runtime/testing/RaisedError.h"
#include "calc/testing/FakeCalculationWindow.h"

namespace {

using runtime::tests::RaisedNumber;
using calc_test::FakeCalculationWindow;
using calc_test::MakeZone;
using calc_test::ZoneLoads;
using namespace modCalculations;

// Two zones worked by hand. Cooling block loads 30, 42, 37, 10 (peak 42 in block 1); heating
// 45, 25, 20, 55 (peak 55 in block 3). Zone 1's pump has no cooling capacity.
FakeCalculationWindow TwoZoneWindow() {
    FakeCalculationWindow window;
    ZoneLoads a;
    // One row per block, cooling first and heating second, the mode order of every PerMode here.
    a.gains = {{{20, 40}, {30, 20}, {25, 15}, {10, 45}}};
    a.hours = {1000, 1500};
    a.days = 5;
    a.capacity = {36, 48};
    a.watts = {3, 4};
    ZoneLoads b;
    b.gains = {{{10, 5}, {12, 5}, {12, 5}, {0, 10}}};
    b.hours = {800, 600};
    b.days = 7;
    // With no cooling capacity this zone still adds 12 to the block load, but nothing to capacity
    // or part-load power.
    b.capacity = {0, 12};
    b.watts = {1, 1};
    window.zones = {MakeZone(a), MakeZone(b)};
    return window;
}

TEST(BlockLoadsTest, SumsTheZonesAndFindsEachModesPeak) {
    const FakeCalculationWindow window = TwoZoneWindow();
    BlockModeArray blockLoad{};
    PerMode peakLoad{};
    PeakBlocks peakBlock{};
    ComputeBlockLoads(window, blockLoad, peakLoad, peakBlock);
    // Small whole numbers add without rounding, so exact comparison is sound here.
    EXPECT_EQ(blockLoad, (BlockModeArray{{{30, 45}, {42, 25}, {37, 20}, {10, 55}}}));
    EXPECT_EQ(peakLoad, (PerMode{42, 55}));
    EXPECT_EQ(peakBlock, (PeakBlocks{1, 3}));
}

TEST(BlockLoadsTest, TiesGoToTheEarlierBlockAndNoPositiveLoadResetsThePeak) {
    FakeCalculationWindow window;
    ZoneLoads loads;
    // Cooling ties at 8 in blocks 1 and 2. Heating is negative throughout, so no block beats the
    // starting peak of 0.
    loads.gains = {{{5, -1}, {8, -2}, {8, -3}, {2, -4}}};
    window.zones = {MakeZone(loads)};
    BlockModeArray blockLoad{};
    PerMode peakLoad{7, 7};
    PeakBlocks peakBlock{3, 3};  // left over from an earlier run
    ComputeBlockLoads(window, blockLoad, peakLoad, peakBlock);
    // The old peaks of 7 and blocks of 3 must be gone: each call starts its search afresh.
    EXPECT_EQ(peakLoad, (PerMode{8, 0}));
    EXPECT_EQ(peakBlock, (PeakBlocks{1, 0}));
}

TEST(LoadStepsTest, WithoutZonesEverythingIsZeroAndThePerZoneArraysHaveOneRow) {
    FakeCalculationWindow window;
    BlockModeArray blockLoad{};
    // Stale loads and peaks, to show that the call clears them even when there is no zone to loop
    // over.
    blockLoad[2] = {4, 4};
    PerMode peakLoad{1, 1};
    PeakBlocks peakBlock{2, 3};
    ComputeBlockLoads(window, blockLoad, peakLoad, peakBlock);
    EXPECT_EQ(blockLoad, BlockModeArray{});
    EXPECT_EQ(peakLoad, (PerMode{0, 0}));
    EXPECT_EQ(peakBlock, (PeakBlocks{0, 0}));

    PerMode partLoadPower{5, 5}, totalCapacity{5, 5};
    // Arrays of the wrong size, four rows and none, are both brought to zones + 1 rows, here a
    // single row of zeros.
    ZoneModeArray unitPower(4, PerMode{9, 9}), unitPartLoad;
    ComputeUnitPower(window, partLoadPower, unitPower, unitPartLoad, totalCapacity, peakBlock);
    EXPECT_EQ(unitPower, (ZoneModeArray{{0, 0}}));
    EXPECT_EQ(unitPartLoad, (ZoneModeArray{{0, 0}}));
    EXPECT_EQ(partLoadPower, (PerMode{0, 0}));
    EXPECT_EQ(totalCapacity, (PerMode{0, 0}));

    BlockModeArray average{};
    PerMode daily{}, factor{5, 5};
    // With a peak load of 0 the factor is set to 0 instead of being divided by it.
    ComputePartLoadFactors(window, average, daily, peakLoad, peakLoad, false, factor);
    EXPECT_EQ(factor, (PerMode{0, 0}));

    PerMode installed{}, pumpCOP{5, 5}, systemCOP{5, 5};
    // Installed power and capacity are both 0 without zones, so each COP has a zero divisor and
    // must come out as 0.
    ComputeCOP(window, installed, pumpCOP, peakLoad, partLoadPower, ExtraPower{}, systemCOP, false,
               PerMode{}, PerMode{});
    EXPECT_EQ(pumpCOP, (PerMode{0, 0}));
    EXPECT_EQ(systemCOP, (PerMode{0, 0}));

    ZoneModeArray peakTons, tonHours;
    ComputeZoneTonHours(window, peakTons, tonHours);
    EXPECT_EQ(tonHours, (ZoneModeArray{{0, 0}}));
}

TEST(UnitPowerTest, RatesEachPumpAtThePeakBlock) {
    const FakeCalculationWindow window = TwoZoneWindow();
    PerMode partLoadPower{}, totalCapacity{};
    ZoneModeArray unitPower, unitPartLoad;
    // Cooling is rated at block 1 and heating at block 3, so the first zone counts with 30 and 45,
    // not with its loads of one common block.
    ComputeUnitPower(window, partLoadPower, unitPower, unitPartLoad, totalCapacity, {1, 3});

    ASSERT_EQ(unitPartLoad.size(), 3u);  // one row more than there are zones
    EXPECT_NEAR(unitPartLoad[0][kCooling], 30.0 / 36.0, 1e-12);
    EXPECT_NEAR(unitPartLoad[0][kHeating], 45.0 / 48.0, 1e-12);
    EXPECT_EQ(unitPartLoad[1][kCooling], 0.0);  // no capacity: no part load, no power
    EXPECT_NEAR(unitPartLoad[1][kHeating], 10.0 / 12.0, 1e-12);
    EXPECT_EQ(unitPartLoad[2], (PerMode{0, 0}));
    // 30/36 of 3 kW; the second zone adds nothing.
    EXPECT_NEAR(partLoadPower[kCooling], 2.5, 1e-12);
    // 45/48 of 4 kW is 3.75, and the second zone adds 10/12 of its 1 kW.
    EXPECT_NEAR(partLoadPower[kHeating], 3.75 + 10.0 / 12.0, 1e-12);
    EXPECT_EQ(totalCapacity, (PerMode{36, 60}));
}

TEST(UnitPowerTest, PartLoadIsCappedAtOneButNotBelowZero) {
    FakeCalculationWindow window;
    ZoneLoads loads;
    // Cooling asks 50 of a 36 unit, which is cut to 1 and so draws the full 3.2 kW. Heating gives
    // -6/12 = -0.5, which passes through and makes the power negative as well: -0.5 x 1.5 = -0.75.
    loads.gains = {{{50, -6}, {0, 0}, {0, 0}, {0, 0}}};
    loads.capacity = {36, 12};
    loads.watts = {3.2, 1.5};
    window.zones = {MakeZone(loads)};
    PerMode partLoadPower{}, totalCapacity{};
    ZoneModeArray unitPower, unitPartLoad;
    ComputeUnitPower(window, partLoadPower, unitPower, unitPartLoad, totalCapacity, {0, 0});
    EXPECT_EQ(unitPartLoad[0], (PerMode{1.0, -0.5}));
    EXPECT_EQ(unitPower[0], (PerMode{3.2, -0.75}));
}

// The function finds the peak blocks from the window itself. A zone is reported for a mode when
// its load there is above its capacity; a load equal to the capacity is not, and neither is a
// negative load with no capacity at all.
TEST(UnitPowerTest, ZonesBeyondTheirUnitsAreThoseWhosePartLoadIsHeld) {
    struct Case {
        const char* what;
        std::array<PerMode, 4> gains;  // one zone's, per block
        PerMode capacity;
        std::vector<std::pair<int, double>> found;  // mode and load
    };
    const Case cases[] = {
        {"cooling beyond, heating within",
         {{{50, 10}, {0, 0}, {0, 0}, {0, 0}}},
         {36, 12},
         {{0, 50}}},
        {"equal to the capacity", {{{36, 12}, {0, 0}, {0, 0}, {0, 0}}}, {36, 12}, {}},
        {"no units for a load", {{{0, 0}, {0, 5}, {0, 0}, {0, 0}}}, {36, 0}, {{1, 5}}},
        // the peak block counts, not the zone's largest block
        {"at the peak block", {{{40, 0}, {45, 0}, {0, 0}, {0, 0}}}, {42, 0}, {{0, 45}}},
        {"no positive load", {{{-50, -5}, {0, 0}, {0, 0}, {0, 0}}}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        FakeCalculationWindow window;
        ZoneLoads loads;
        loads.gains = c.gains;
        loads.capacity = c.capacity;
        window.zones = {MakeZone(loads)};
        const std::vector<ZoneBeyondUnitCapacity> found = ZonesBeyondUnitCapacity(window);
        // ASSERT ends the test on a wrong count, because the loop below reads c.found at the
        // indices of found.
        ASSERT_EQ(found.size(), c.found.size()) << c.what;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i].zone, 0) << c.what;
            EXPECT_EQ(found[i].mode, c.found[i].first) << c.what;
            EXPECT_EQ(found[i].load, c.found[i].second) << c.what;
            EXPECT_EQ(found[i].capacity, c.capacity[c.found[i].first]) << c.what;
        }
    }
    // Of two zones only the one whose pump has no cooling capacity.
    const std::vector<ZoneBeyondUnitCapacity> found = ZonesBeyondUnitCapacity(TwoZoneWindow());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].zone, 1);
    // Its cooling load in block 1, where the summed cooling load peaks. Its heating load of 10 is
    // within the capacity of 12.
    EXPECT_EQ(found[0].load, 12);
}

TEST(PartLoadFactorTest, ComesFromTheDailyLoadOverTheDaysOfUse) {
    struct Case {
        std::array<double, 4> coolingGains;
        double days;
        double peakLoad;
        double dailyLoad;
        double factor;
    };
    // Blocks 0 to 2 last 4 hours and block 3 lasts 12, so a steady 10 gives 10 x 24 = 240 a day
    // and a load in block 0 alone gives 40. The daily load is scaled by days / 7, and the factor
    // is that over 24 x the peak: 171.43 / 240 = 0.714286 for five days.
    const Case cases[] = {
        {{10, 10, 10, 10}, 7, 10, 240.0, 1.0},
        {{10, 10, 10, 10}, 5, 10, 171.428571, 0.714286},
        {{10, 0, 0, 0}, 7, 10, 40.0, 0.166667},
        {{10, 10, 10, 10}, 7, 0, 240.0, 0.0},  // no peak: no factor
    };
    for (const Case& c : cases) {
        FakeCalculationWindow window;
        ZoneLoads loads;
        for (int block = 0; block < 4; ++block)
            loads.gains[block][kCooling] = c.coolingGains[block];
        loads.days = c.days;
        window.zones = {MakeZone(loads)};
        BlockModeArray average{};
        PerMode daily{}, factor{};
        ComputePartLoadFactors(window, average, daily, {c.peakLoad, 0}, {0, 0}, false, factor);
        EXPECT_NEAR(daily[kCooling], c.dailyLoad, 1e-6);
        EXPECT_NEAR(factor[kCooling], c.factor, 1e-6);
    }
}

TEST(PartLoadFactorTest, AHybridRerunKeepsTheFactorOfTheFullLoad) {
    FakeCalculationWindow window = TwoZoneWindow();
    BlockModeArray average{};
    PerMode daily{}, plain{}, hybrid{};
    const PerMode fullLoad{42, 55};
    ComputePartLoadFactors(window, average, daily, fullLoad, fullLoad, false, plain);
    const PerMode lowered{42 * 0.6, 55};  // a 40 % cooling share taken off
    ComputePartLoadFactors(window, average, daily, lowered, fullLoad, true, hybrid);
    // The rerun divides by the full 42, not the lowered 25.2, which would have made the cooling
    // factor 1 / 0.6 times as large. The zone gains are not lowered, so load and peak must both be
    // the full ones.
    EXPECT_EQ(hybrid, plain);
}

TEST(COPTest, GivesPumpAndSystemCOPs) {
    const FakeCalculationWindow window = TwoZoneWindow();
    PerMode installed{}, pumpCOP{}, systemCOP{};
    // The 9s are large enough to upset the COPs if one of them were added.
    const ExtraPower extra{0.5, 9, 0.25, 9, 9, 9, 9};  // only 0 and 2 count outside a rerun
    // The full load of 70 differs from the peak of 42 to show that it is ignored outside a rerun.
    ComputeCOP(window, installed, pumpCOP, {42, 55}, {2.5, 4.5}, extra, systemCOP, false, {40, 0},
               {70, 55});
    // Rated power of both zones: 3 + 1 and 4 + 1. The second zone's cooling power counts although
    // its capacity is 0.
    EXPECT_EQ(installed, (PerMode{4, 5}));
    // Rated capacity over rated power, with 3.412 kBtu/h to the kW; the loads play no part in it.
    EXPECT_NEAR(pumpCOP[kCooling], (36 / 3.412) / 4, 1e-12);
    EXPECT_NEAR(pumpCOP[kHeating], (60 / 3.412) / 5, 1e-12);
    // The system COP takes the peak load over the part-load power plus the extra power: 2.5 + 0.5
    // + 0.25 = 3.25 kW.
    EXPECT_NEAR(systemCOP[kCooling], (42 / 3.412) / 3.25, 1e-12);
    EXPECT_NEAR(systemCOP[kHeating], (55 / 3.412) / 5.25, 1e-12);
}

TEST(COPTest, AHybridRerunUsesTheFullLoadAndTheTowerPowerForAModeWithAShare) {
    const FakeCalculationWindow window = TwoZoneWindow();
    PerMode installed{}, pumpCOP{}, systemCOP{};
    const ExtraPower extra{0.5, 9, 0.25, 0.75, 9, 0.5, 9};
    // The loads and powers passed in are those left after the share: 25.2 is 0.6 x 42 and 1.5 is
    // 0.6 x 2.5. The load must go back to 42 for the COP, since the tower's power is counted too.
    ComputeCOP(window, installed, pumpCOP, {25.2, 55}, {1.5, 4.5}, extra, systemCOP, true, {40, 0},
               {42, 55});
    // Entries 3 and 5 join 0 and 2 only here, for 3.5 kW in all.
    EXPECT_NEAR(systemCOP[kCooling], (42 / 3.412) / (1.5 + 0.5 + 0.25 + 0.75 + 0.5), 1e-12);
    // No heating share: the plain COP.
    EXPECT_NEAR(systemCOP[kHeating], (55 / 3.412) / 5.25, 1e-12);

    ComputeCOP(window, installed, pumpCOP, {42, 41.25}, {2.5, 3.375}, extra, systemCOP, true,
               {0, 25}, {42, 55});
    EXPECT_NEAR(systemCOP[kCooling], (42 / 3.412) / 3.25, 1e-12);
    // With a heating share the load is the full 55 again, but entries 3 and 5 are not added: they
    // belong to cooling.
    EXPECT_NEAR(systemCOP[kHeating], (55 / 3.412) / (3.375 + 0.75), 1e-12);
}

TEST(ZoneTonHoursTest, TakeEachZonesLargestBlockInTons) {
    const FakeCalculationWindow window = TwoZoneWindow();
    ZoneModeArray peakTons, tonHours;
    ComputeZoneTonHours(window, peakTons, tonHours);
    ASSERT_EQ(peakTons.size(), 3u);
    // The first zone's largest cooling block, 30 / 12. Its largest heating block is another one,
    // 45 / 12.
    EXPECT_NEAR(peakTons[0][kCooling], 2.5, 1e-12);
    EXPECT_NEAR(peakTons[0][kHeating], 3.75, 1e-12);
    // Peak tons x the mode's hours: 2.5 x 1000, and for heating 3.75 x 1500 = 5625.
    EXPECT_NEAR(tonHours[0][kCooling], 2500, 1e-9);
    EXPECT_NEAR(tonHours[0][kHeating], 5625, 1e-9);
    EXPECT_NEAR(tonHours[1][kCooling], 800, 1e-9);
    // 10 / 12 of a ton x 600 hours.
    EXPECT_NEAR(tonHours[1][kHeating], 500, 1e-9);
}

TEST(ZoneTonHoursTest, NegativeGainsGiveNoTons) {
    FakeCalculationWindow window;
    ZoneLoads loads;
    loads.gains = {{{-5, 1}, {-5, 1}, {-5, 1}, {-5, 1}}};
    loads.hours = {1000, 1000};
    window.zones = {MakeZone(loads)};
    ZoneModeArray peakTons, tonHours;
    ComputeZoneTonHours(window, peakTons, tonHours);
    // The search for the largest block starts from 0, so loads that are all negative cannot give
    // negative ton-hours, which would lower the annual totals.
    EXPECT_EQ(peakTons[0][kCooling], 0.0);
    EXPECT_EQ(tonHours[0][kCooling], 0.0);
}

TEST(LoadStepsTest, AZoneMissingFromTheWindowRaisesItsError) {
    FakeCalculationWindow window = TwoZoneWindow();
    // The window now answers with a zone number that does not fit its two zones. The error has to
    // reach the caller rather than end in a partial sum.
    window.zoneNumberOverride = 3;
    BlockModeArray blockLoad{};
    PerMode peakLoad{};
    PeakBlocks peakBlock{};
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { ComputeBlockLoads(window, blockLoad, peakLoad, peakBlock); }),
              runtime::kSubscriptOutOfRange);
}

}  // namespace
