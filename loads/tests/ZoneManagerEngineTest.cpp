// The zone manager's rating, automatic search, summary and residential paste, worked by hand
// on pumps whose curves are constants.
#include <gtest/gtest.h>

#include "LoadsTestSupport.h"
#include "loads/ResidentialPaste.h"
#include "loads/ZoneManagerRating.h"
#include "loads/ZoneSummary.h"

namespace {

using loads_tests::ConstantPump;
using loads_tests::ZoneWithPump;

Zone ZoneWithPeaks(double cooling, double heating) {
    Zone zone = ZoneWithPump();
    zone.setGains(1, 0, cooling);
    zone.setGains(0, 0, cooling / 2);
    zone.setGains(3, 1, heating);
    return zone;
}

void Rate(Zone& zone, const heatpumps::pump& p, int16_t units,
          const modLoads::ZoneLoadSide& loadSide = {{67, 70}, {0, 0}}) {
    EXPECT_EQ(modLoads::RateZoneManagerPump(p, units, zone, {85, 50}, 3.0, loadSide), std::nullopt);
}

TEST(ZoneManagerRatingTest, OneUnitBeyondItsCapacityRunsAtItsOwnFlowWithoutCorrection) {
    // 60 / 36 is 1.67: the unit's flow is 3 x 36 / 12 = 9 gpm, capacity and power as rated.
    Zone zone = ZoneWithPeaks(60, 0);
    Rate(zone, ConstantPump("K036", 36, 30), 1);
    const MiniPump& pump = *zone.pump();
    EXPECT_DOUBLE_EQ(pump.capacity(0), 36);
    EXPECT_DOUBLE_EQ(pump.watts(0), 3);
    EXPECT_DOUBLE_EQ(pump.flowRate(0), 9);
    EXPECT_DOUBLE_EQ(pump.plf(0), 60.0 / 36);
    EXPECT_DOUBLE_EQ(pump.efficiency(0), 36 / (3 * 3.412));
    EXPECT_EQ(pump.name(), "K036");
    EXPECT_EQ(pump.customPump(), 0);
    EXPECT_EQ(pump.number(), 1);
    // The heating peak of 0 leaves no source flow: corrected for 0 - 6 gpm.
    EXPECT_DOUBLE_EQ(pump.capacity(1), 30 - 6 * 1.0);
    EXPECT_DOUBLE_EQ(pump.flowRate(1), 0);
    EXPECT_DOUBLE_EQ(pump.plf(1), 0);
}

TEST(ZoneManagerRatingTest, TwoUnitsShareThePeakAndAreCorrectedForTheirFlow) {
    // 60 / 72 is 0.83: each unit runs at 3 x 60 / 24 = 7.5 gpm, 1.5 gpm above the first rating
    // flow: capacity + 1.5 x 1.2 kBtu/h and power - 1.5 x 0.05 kW per unit.
    Zone zone = ZoneWithPeaks(60, 0);
    Rate(zone, ConstantPump("K036", 36, 30), 2);
    const MiniPump& pump = *zone.pump();
    EXPECT_DOUBLE_EQ(pump.capacity(0), 2 * 37.8);
    EXPECT_DOUBLE_EQ(pump.watts(0), 2 * 2.925);
    EXPECT_DOUBLE_EQ(pump.flowRate(0), 15);
    EXPECT_DOUBLE_EQ(pump.plf(0), 60 / 75.6);
}

// Without a first rating flow there is no source flow to rate the unit at: a loaded zone
// refuses it and keeps its pump.
TEST(ZoneManagerRatingTest, APumpWithoutFirstRatingFlowIsRefused) {
    heatpumps::pump p = ConstantPump("K036", 36, 30);
    p.ewt(3).flowRate(0).flowRate = 0;
    Zone zone = ZoneWithPeaks(24, 20);
    const MiniPump before = *zone.pump();
    EXPECT_EQ(modLoads::RateZoneManagerPump(p, 1, zone, {85, 50}, 3.0, {{67, 70}, {0, 0}}),
              (modLoads::UnratedMode{0, modLoads::RatingFault::kNoFirstRatingFlow}));
    EXPECT_EQ(zone.pump()->name(), before.name());
    EXPECT_EQ(zone.pump()->capacity(0), before.capacity(0));
}

TEST(ZoneManagerRatingTest, ALoadFlowOfZeroTakesTheNominalFlow) {
    Zone zone = ZoneWithPeaks(24, 20);
    Rate(zone, ConstantPump("K036", 36, 30), 1, {{60, 72}, {0, 950}});
    EXPECT_EQ(zone.pump()->elf(0), 1200);
    EXPECT_EQ(zone.pump()->elf(1), 950);
    EXPECT_EQ(zone.pump()->elt(1), 72);
    EXPECT_EQ(zone.pump()->nominalFlow(), 1200);
}

struct SearchCase {
    const char* what;
    double cooling;
    double heating;
    int chosen;
    int16_t units;
};

TEST(ZoneManagerSearchTest, TheFewestUnitsOfTheFirstModelThatCoversBothPeaks) {
    heatpumps::LoadsPumpRows rows;
    rows.ReDimPreservePumpList(1, 1);
    rows.PumpList(0, 0) = ConstantPump("K024", 24, 20);
    rows.PumpList(0, 1) = ConstantPump("K048", 48, 40);
    rows.Size(0) = 2;
    const SearchCase cases[] = {
        {"no loads: 1 kBtu/h", 0, 0, 0, 1},
        // One K024 covers 20 cooling (20 / 24 < 1.2: 24 + (5 - 6) x 0.8 = 23.2) and heating.
        {"small loads", 20, 15, 0, 1},
        // 30 / 20 is 1.5: one K024 gives its 20 kBtu/h uncorrected.
        {"heating beyond the first model", 20, 30, 1, 1},
        // One unit of neither covers 49 (49 / 40 is 1.225); two K024 give 2 x 20 uncorrected,
        // two K048 2 x (40 + (3 x 49 / 24 - 6) x 1.333).
        {"two units when one unit covers nothing", 10, 49, 1, 2},
    };
    for (const SearchCase& c : cases) {
        const modLoads::PumpChoice choice = modLoads::FindBestPump(
            rows, ZoneWithPeaks(c.cooling, c.heating), {67, 70}, {85, 50}, 3.0);
        EXPECT_EQ(choice.chosen, c.chosen) << c.what;
        EXPECT_EQ(choice.units, c.units) << c.what;
    }
}

TEST(ZoneManagerSearchTest, ASurplusOfExactlyZeroDoesNotCover) {
    heatpumps::LoadsPumpRows rows;
    rows.ReDimPreservePumpList(1, 0);
    // Without a source-flow factor there is no correction: one unit gives exactly 36.
    rows.PumpList(0, 0) = ConstantPump("K036", 36, 30);
    rows.PumpList(0, 0).flowCf(0, 0) = 1;
    rows.Size(0) = 1;
    const modLoads::PumpChoice choice =
        modLoads::FindBestPump(rows, ZoneWithPeaks(36, 10), {67, 70}, {85, 50}, 3.0);
    EXPECT_EQ(choice.chosen, 0);
    EXPECT_EQ(choice.units, 2);
}

TEST(ZoneManagerSearchTest, NoModelCoveringTheLoadsEndsAtAHundredUnits) {
    heatpumps::LoadsPumpRows rows;
    rows.ReDimPreservePumpList(1, 0);
    rows.PumpList(0, 0) = ConstantPump("K001", 1, 1);
    rows.Size(0) = 1;
    const modLoads::PumpChoice choice =
        modLoads::FindBestPump(rows, ZoneWithPeaks(500, 10), {67, 70}, {85, 50}, 3.0);
    EXPECT_EQ(choice.chosen, modLoads::kNoPumpChosen);
    EXPECT_EQ(choice.units, 100);
    EXPECT_EQ(choice.passedOver, modLoads::kNoPumpChosen);
}

// A model that covers the loads but cannot be rated for them fits no zone: the search passes
// over it to the next that covers them, and names it, and why, where none does.
TEST(ZoneManagerSearchTest, AModelThatCannotBeRatedIsPassedOver) {
    heatpumps::LoadsPumpRows rows;
    rows.ReDimPreservePumpList(1, 2);
    rows.PumpList(0, 0) = ConstantPump("K018", 18, 15);
    rows.PumpList(0, 0).ewt(3).flowRate(0).flowRate = 0;
    // 8.53 kBtu/h of heating for 2.5 kW at the first rating flow; at the 1.25 gpm a heating
    // peak of 5 kBtu/h gives it, 7.18 kBtu/h for 2.70 kW: a COP of 0.78.
    rows.PumpList(0, 1) = ConstantPump("K024", 24, 8.53);
    rows.PumpList(0, 2) = ConstantPump("K030", 30, 25);
    rows.Size(0) = 3;
    const Zone zone = ZoneWithPeaks(12, 5);
    modLoads::PumpChoice choice = modLoads::FindBestPump(rows, zone, {67, 70}, {85, 50}, 3.0);
    EXPECT_EQ(choice.chosen, 2);
    EXPECT_EQ(choice.units, 1);
    EXPECT_EQ(choice.passedOver, 0);
    EXPECT_EQ(choice.whyPassedOver,
              (modLoads::UnratedMode{0, modLoads::RatingFault::kNoFirstRatingFlow}));

    rows.PumpList(0, 0) = rows.PumpList(0, 1);
    rows.Size(0) = 1;
    choice = modLoads::FindBestPump(rows, zone, {67, 70}, {85, 50}, 3.0);
    EXPECT_EQ(choice.chosen, modLoads::kNoPumpChosen);
    EXPECT_EQ(choice.passedOver, 0);
    EXPECT_EQ(choice.whyPassedOver, (modLoads::UnratedMode{1, modLoads::RatingFault::kHeatingCop}));
}

// A zone is judged by the modes it loads, as a selection judges it: a mode without load is
// neither covered at 1 kBtu/h nor a reason to pass a model over. K012 gives 5 kBtu/h of heating
// for 3 kW at any inlet (a COP of 0.49), K024 0.5 kBtu/h of cooling at a power below 0. A zone
// that loads neither mode is covered at 1 kBtu/h in both, and passes nothing over either.
TEST(ZoneManagerSearchTest, AModeTheZoneDoesNotLoadDecidesNothing) {
    heatpumps::LoadsPumpRows rows;
    rows.ReDimPreservePumpList(1, 2);
    rows.PumpList(0, 0) = ConstantPump("K012", 24, 5);
    rows.PumpList(0, 0).coefficients.watts(0, 1) = 3;
    rows.PumpList(0, 1) = ConstantPump("K024", 0.5, 30);
    rows.PumpList(0, 1).coefficients.watts(0, 0) = -0.2;
    rows.PumpList(0, 2) = ConstantPump("K048", 48, 40);
    rows.Size(0) = 3;
    const struct {
        const char* what;
        double cooling, heating;
        int chosen;
    } cases[] = {
        {"cooling alone", 20, 0, 0},
        {"heating alone", 0, 20, 1},
        {"both", 20, 20, 2},
        {"neither", 0, 0, 0},
    };
    for (const auto& c : cases) {
        Zone zone = ZoneWithPeaks(c.cooling, c.heating);
        const modLoads::PumpChoice choice =
            modLoads::FindBestPump(rows, zone, {67, 70}, {85, 50}, 3.0);
        EXPECT_EQ(choice.chosen, c.chosen) << c.what;
        EXPECT_EQ(choice.units, 1) << c.what;
        EXPECT_EQ(choice.passedOver, modLoads::kNoPumpChosen) << c.what;
        // A selection takes the model chosen for the zone.
        EXPECT_EQ(modLoads::RateZoneManagerPump(rows.PumpList(0, c.chosen), 1, zone, {85, 50}, 3.0,
                                                {{67, 70}, {0, 0}}),
                  std::nullopt)
            << c.what;
    }
}

TEST(ZoneSummaryTest, PeakPeriodDemandAndCopOfAllZones) {
    std::vector<Zone> zones{ZoneWithPump(), ZoneWithPump()};
    // Building totals per period: 30, 40, 40, 10 -> the peak is 40 in period 1 (the tie keeps
    // the earlier).
    zones[0].setGains(0, 0, 10);
    zones[0].setGains(1, 0, 30);
    zones[0].setGains(2, 0, 20);
    zones[1].setGains(0, 0, 20);
    zones[1].setGains(1, 0, 10);
    zones[1].setGains(2, 0, 20);
    zones[1].setGains(3, 0, 10);
    zones[0].pump()->setCapacity(0, 24);  // 30 / 24: more than its power
    zones[0].pump()->setWatts(0, 2);
    zones[1].pump()->setCapacity(0, 0);  // no capacity: no demand
    zones[1].pump()->setWatts(0, 1);
    const modLoads::ModeSummary summary = modLoads::SummariseMode(zones, 0);
    EXPECT_EQ(summary.peakLoad, 40);
    EXPECT_EQ(summary.peakPeriod, 1);
    EXPECT_EQ(summary.totalCapacity, 24);
    EXPECT_DOUBLE_EQ(summary.peakDemand, 2 * 30.0 / 24);
    EXPECT_DOUBLE_EQ(summary.cop, 24 / 3.412 / 3);

    const modLoads::ModeSummary heating = modLoads::SummariseMode(zones, 1);
    EXPECT_EQ(heating.peakLoad, 0);
    EXPECT_EQ(heating.peakPeriod, 0);
    EXPECT_EQ(heating.cop, 0);  // no power at all
}

TEST(ZoneSummaryTest, RowsAreFixedWidthFields) {
    Zone zone = ZoneWithPump();
    MiniPump& pump = *zone.pump();
    pump.setName("(Select)");
    pump.setNumber(2);
    for (int period = 0; period < 4; ++period) zone.setGains(period, 0, 10 * (period + 1));
    pump.setCapacity(0, 36);
    pump.setWatts(0, 3);
    pump.setEfficiency(0, 4);
    pump.setPlf(0, 0.85);
    //                    pos pump    # 8-12  12-4  4-8   8-8   cap    kW   EER   PLF
    EXPECT_EQ(modLoads::SummaryRow(zone, 10, 0, false),
              "10 (Select) 2  10.0  20.0  30.0  40.0   36.0  3.0  13.6 .85");
    pump.setPlf(0, 1);
    // Metric: loads and capacity in kW, the COP as it is.
    EXPECT_EQ(modLoads::SummaryRow(zone, 1, 0, true),
              "1  (Select) 2   2.9   5.9   8.8  11.7   10.6  3.0   4.01.00");
}

struct PasteCase {
    const char* what;
    const char* clipboard;
    bool read;
    std::array<double, 2> load;
    std::array<double, 2> percent;
};

TEST(ResidentialPasteTest, TwoRowsOfTwoCells) {
    const PasteCase cases[] = {
        {"two rows", "12.5\t8.4\r\n40\t25\r\n", true, {12.5, 8.4}, {40, 25}},
        {"one row with its line end", "12.5\t8.4\r\n", true, {12.5, 8.4}, {0, 0}},
        {"one row without a line end", "12.5\t8.4", false, {}, {}},
        {"line feeds alone", "12.5\t8.4\n40\t25\n", true, {12.5, 8.4}, {40, 25}},
        {"carriage returns alone", "12.5\t8.4\r40\t25\r", true, {12.5, 8.4}, {40, 25}},
        {"mixed line ends", "12.5\t8.4\n40\t25\r\n", true, {12.5, 8.4}, {40, 25}},
        {"a third row is ignored", "1\t2\r\n3\t4\r\n5\t6\r\n", true, {1, 2}, {3, 4}},
        {"a last row without its line end", "1\t2\r\n3\t4", true, {1, 2}, {0, 0}},
        {"no tab, text and extra columns", "7\r\nabc\t5\t9\r\n", true, {7, 0}, {0, 5}},
    };
    for (const PasteCase& c : cases) {
        const auto loads = modLoads::ParseResidentialLoads(c.clipboard);
        ASSERT_EQ(loads.has_value(), c.read) << c.what;
        if (!loads) continue;
        EXPECT_EQ(loads->maximumLoad, c.load) << c.what;
        EXPECT_EQ(loads->runningTime, c.percent) << c.what;
    }
}

}  // namespace
