#include "loads/ZonePumpRating.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "LoadsTestSupport.h"
#include "heatpumps/PumpPerformance.h"

namespace {

using loads_tests::ZoneWithPump;
using modLoads::ModeRating;
using modLoads::RateMode;
using modLoads::RateZonePump;
using modLoads::RatingFault;
using modLoads::UnratedMode;

// Every rating of the constant pump (36 / 30 kBtu/h for 3 / 2.5 kW) is a hand calculation.
using loads_tests::ConstantPump;

modLoads::UnitConditions Conditions(double load, int16_t units) {
    return {85, 67, 1200, load, 3.0, units};
}

TEST(RateModeTest, TheUnitFlowFollowsTheLoadBelowOnePointTwoTimesTheCapacity) {
    // 60 / (2 x 36) is below 1.2: each unit runs at 3 x 30 / 12 = 7.5 gpm, 1.5 gpm above the
    // first rating flow, which adds 1.5 x 1.2 kBtu/h and takes 1.5 x 0.05 kW off each unit.
    const ModeRating share = RateMode(ConstantPump(), 0, Conditions(60, 2));
    EXPECT_NEAR(share.capacity, 2 * 37.8, 1e-9);
    EXPECT_NEAR(share.power, 2 * 2.925, 1e-9);
    EXPECT_NEAR(share.cop, 75.6 / (5.85 * 3.412), 1e-12);
    EXPECT_NEAR(share.flow, 15, 1e-12);

    // 60 / (2 x 20) = 1.5: each unit gets the loop flow of its own 20 kBtu/h and no correction.
    heatpumps::pump small = ConstantPump();
    small.coefficients.capacity(0, 0) = 20;
    const ModeRating own = RateMode(small, 0, Conditions(60, 2));
    EXPECT_NEAR(own.capacity, 40, 1e-12);
    EXPECT_NEAR(own.power, 6, 1e-12);
    EXPECT_NEAR(own.flow, 2 * 3 * 20 / 12.0, 1e-12);
}

TEST(RateModeTest, WithoutAFirstRatingFlowNothingButCapacityAndPowerIsRated) {
    heatpumps::pump p = ConstantPump();
    p.ewt(3).flowRate(0).flowRate = 0;
    const ModeRating rating = RateMode(p, 1, Conditions(20, 1));
    EXPECT_FALSE(rating.rated);
    EXPECT_EQ(rating.capacity, 30);
    EXPECT_EQ(rating.power, 2.5);
    EXPECT_EQ(rating.cop, 0);
    EXPECT_EQ(rating.flow, 0);
}

TEST(RateModeTest, QuotientsWithoutMeaningGiveZero) {
    // Equal rating flows: no slope. No units: nothing. No power: no COP.
    heatpumps::pump equalFlows = ConstantPump();
    equalFlows.ewt(3).flowRate(1).flowRate = 6;
    EXPECT_NEAR(RateMode(equalFlows, 0, Conditions(20, 1)).capacity, 36, 1e-12);

    const ModeRating none = RateMode(ConstantPump(), 0, Conditions(20, 0));
    EXPECT_EQ(none.capacity, 0);
    EXPECT_EQ(none.cop, 0);

    heatpumps::pump noPower = ConstantPump();
    noPower.coefficients.watts(0, 0) = 0;
    noPower.flowCf(1, 0) = 1;
    EXPECT_EQ(RateMode(noPower, 0, Conditions(60, 1)).cop, 0);
}

// Cooling peak 48 and heating peak 30 kBtu/h, 3 gpm per ton, one unit. Cooling: 48 / 36 >= 1.2,
// so 36 kBtu/h for 3 kW (COP 36 / 10.236). Heating: 30 / 30 < 1.2, so 7.5 gpm, 31.5 kBtu/h for
// 2.4375 kW. The rated ratio 36 / 31.5 gives 42 kBtu/h of heating for 48 of cooling, more than
// the heating peak: cooling governs.
Zone CoolingZone(double coolingPeak = 48, double heatingPeak = 30) {
    Zone zone = ZoneWithPump();
    zone.setGains(0, 0, coolingPeak / 2);
    zone.setGains(1, 0, coolingPeak);
    zone.setGains(0, 1, heatingPeak);
    zone.setGains(3, 1, heatingPeak / 3);
    zone.pump()->setPlf(0, 1.0);
    zone.pump()->setPlf(1, 1.0);
    return zone;
}

void Rate(Zone& zone, int16_t units = 1, bool samePump = false) {
    EXPECT_EQ(
        RateZonePump(ConstantPump(), units, zone, {85, 50}, 3.0, {{67, 70}, {800, 900}, samePump}),
        std::nullopt);
}

TEST(RateZonePumpTest, SizesTheUnitsToTheGoverningPeak) {
    Zone zone = CoolingZone();
    zone.pump()->setCustomPump(1);
    Rate(zone);
    const MiniPump& pump = *zone.pump();
    EXPECT_EQ(pump.name(), "K036");
    EXPECT_EQ(pump.mfgName(), "Kestrel");
    EXPECT_EQ(pump.seriesName(), "K Series");
    EXPECT_EQ(pump.customPump(), 0);
    EXPECT_EQ(pump.number(), 1);
    EXPECT_EQ(pump.nominalFlow(), 1200);
    // The governing mode carries its peak at the rated COP.
    EXPECT_NEAR(pump.capacity(0), 48, 1e-9);
    EXPECT_NEAR(pump.watts(0), 4.0, 1e-9);
    EXPECT_NEAR(pump.efficiency(0), 36 / (3 * 3.412), 1e-12);
    EXPECT_NEAR(pump.flowRate(0), 12, 1e-12);
    EXPECT_EQ(pump.plf(0), 1.0);
    // The other mode keeps the rated ratio; its factor is the share its peak uses.
    EXPECT_NEAR(pump.capacity(1), 42, 1e-9);
    EXPECT_NEAR(pump.watts(1), 42 * 2.4375 / 31.5, 1e-9);
    EXPECT_NEAR(pump.flowRate(1), 7.5, 1e-12);
    EXPECT_NEAR(pump.plf(1), 30.0 / 42, 1e-12);
    // A new pump takes its nominal flow on the load side.
    EXPECT_EQ(pump.elt(0), 67);
    EXPECT_EQ(pump.elt(1), 70);
    EXPECT_EQ(pump.elf(0), 1200);
}

TEST(RateZonePumpTest, HeatingGovernsWhenItsPeakExceedsWhatTheCoolingUnitsGive) {
    // Cooling 12 / 36 < 1.2: 3 gpm, 36 - 3.6 = 32.4 kBtu/h for 3.15 kW. Heating 60 / 30 >= 1.2:
    // 30 kBtu/h for 2.5 kW. 12 / (32.4 / 30) is well below 60.
    Zone zone = CoolingZone(12, 60);
    Rate(zone);
    const MiniPump& pump = *zone.pump();
    EXPECT_NEAR(pump.capacity(1), 60, 1e-9);
    EXPECT_NEAR(pump.watts(1), 5.0, 1e-9);
    EXPECT_NEAR(pump.flowRate(1), 15, 1e-12);
    EXPECT_NEAR(pump.capacity(0), 60 * 32.4 / 30, 1e-9);
    EXPECT_NEAR(pump.watts(0), 64.8 * 3.15 / 32.4, 1e-9);
    EXPECT_NEAR(pump.flowRate(0), 3, 1e-12);
    EXPECT_NEAR(pump.plf(0), 12 / 64.8, 1e-12);
}

TEST(RateZonePumpTest, EqualDemandsLetCoolingGovern) {
    // Heating 40 / 30 >= 1.2 rates 30 kBtu/h: the ratio 1.2 turns 48 of cooling into exactly 40.
    Zone zone = CoolingZone(48, 40);
    Rate(zone);
    EXPECT_NEAR(zone.pump()->capacity(0), 48, 1e-9);
    EXPECT_NEAR(zone.pump()->capacity(1), 40, 1e-9);
}

TEST(RateZonePumpTest, TheGoverningPartLoadFactorSizesTheUnits) {
    struct Case {
        double plf;
        double stored;
    };
    for (const Case c : {Case{0, 1.0}, Case{-0.5, 1.0}, Case{1.5, 1.0}, Case{0.8, 0.8}}) {
        Zone zone = CoolingZone();
        zone.pump()->setPlf(0, c.plf);
        Rate(zone);
        const MiniPump& pump = *zone.pump();
        EXPECT_EQ(pump.plf(0), c.stored) << c.plf;
        EXPECT_NEAR(pump.capacity(0), 48 / c.stored, 1e-9) << c.plf;
        // The factor divides the other mode twice: in its capacity and in its power.
        EXPECT_NEAR(pump.capacity(1), 42 / c.stored, 1e-9) << c.plf;
        EXPECT_NEAR(pump.watts(1), 42 / c.stored * 2.4375 / 31.5 / c.stored, 1e-9) << c.plf;
    }
}

TEST(RateZonePumpTest, APeakOfZeroKeepsTheOtherModesFactor) {
    Zone zone = CoolingZone(48, 0);
    zone.pump()->setPlf(1, 0.37);
    Rate(zone);
    const MiniPump& pump = *zone.pump();
    EXPECT_NEAR(pump.capacity(0), 48, 1e-9);
    // Heating at 0 load: 0 / 30 < 1.2, unit flow 0, 6 gpm below the first rating flow.
    const double heating = 30 - 6 * 1.0;
    const double cooling = 36;
    EXPECT_NEAR(pump.capacity(1), 48 * heating / cooling, 1e-9);
    EXPECT_EQ(pump.plf(1), 0.37);
}

TEST(RateZonePumpTest, APumpTakenBeforeAnyLoadRatesToZero) {
    Zone zone = ZoneWithPump();
    Rate(zone);
    const MiniPump& pump = *zone.pump();
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(pump.capacity(mode), 0);
        EXPECT_EQ(pump.watts(mode), 0);
        EXPECT_EQ(pump.flowRate(mode), 0);
        EXPECT_EQ(pump.efficiency(mode), 0);
        EXPECT_EQ(pump.plf(mode), 0);
    }
}

TEST(RateZonePumpTest, TheSamePumpKeepsItsLoadFlows) {
    Zone zone = CoolingZone();
    Rate(zone, 2, true);
    EXPECT_EQ(zone.pump()->elf(0), 800);
    EXPECT_EQ(zone.pump()->elf(1), 900);
    EXPECT_EQ(zone.pump()->number(), 2);
}

// Without a first rating flow there is no source flow to rate the unit at: a loaded zone
// refuses it and keeps its pump; a zone without loads takes it, to be rated when they come.
TEST(RateZonePumpTest, APumpWithoutAFirstRatingFlowIsRefusedForLoads) {
    heatpumps::pump p = ConstantPump();
    p.ewt(3).flowRate(0).flowRate = 0;
    Zone zone = CoolingZone();
    const MiniPump before = *zone.pump();
    EXPECT_EQ(RateZonePump(p, 1, zone, {85, 50}, 3.0, {{67, 70}, {}, false}),
              (UnratedMode{0, RatingFault::kNoFirstRatingFlow}));
    EXPECT_EQ(zone.pump()->name(), before.name());
    EXPECT_EQ(zone.pump()->capacity(0), before.capacity(0));

    Zone empty = ZoneWithPump();
    EXPECT_EQ(RateZonePump(p, 1, empty, {85, 50}, 3.0, {{67, 70}, {}, false}), std::nullopt);
    EXPECT_EQ(empty.pump()->capacity(0), 0);
}

// The constant pump with a heating capacity of 0.6 kBtu/h per deg F of entering water: 30 at
// 50 F, 24 at 40 F. With peaks of 48 and 38 kBtu/h both modes run at their base capacity (48 / 36
// and 38 / 30 are above 1.2), so the rated ratio is 1.2 at 50 F, where cooling governs (48 / 1.2
// = 40 >= 38), and 1.5 at 40 F, where heating does (48 / 1.5 = 32 < 38).
heatpumps::pump HeatingFollowsTheInlet() {
    heatpumps::pump p = ConstantPump();
    p.coefficients.capacity(0, 1) = 0;
    p.coefficients.capacity(1, 1) = 0.6;
    return p;
}

struct Sized {
    double cooling;
    double heating;
};

// The installed capacities at a heating inlet of 50 or 40 F, at the part-load factor `plf`.
Sized Expected(double heatingInlet, double plf) {
    return heatingInlet == 50 ? Sized{48 / plf, 40 / plf} : Sized{57 / plf, 38 / plf};
}

void RateAt(Zone& zone, double heatingInlet) {
    EXPECT_EQ(RateZonePump(HeatingFollowsTheInlet(), 1, zone, {85, heatingInlet}, 3.0,
                           {{67, 70}, {1200, 1200}, true}),
              std::nullopt);
}

TEST(RateZonePumpTest, TheSameInletGivesTheSameRatingWhateverCameBefore) {
    // The factor typed for the mode that governs at 50 F, then the inlet typed 40, 50, 40, 50.
    for (const double plf : {1.0, 0.8}) {
        Zone zone = CoolingZone(48, 38);
        RateAt(zone, 50);
        zone.pump()->setPlf(0, plf);
        RateAt(zone, 50);
        for (const double inlet : {40.0, 50.0, 40.0, 50.0}) {
            RateAt(zone, inlet);
            const MiniPump& pump = *zone.pump();
            const Sized sized = Expected(inlet, plf);
            EXPECT_NEAR(pump.capacity(0), sized.cooling, 1e-9) << plf << " at " << inlet;
            EXPECT_NEAR(pump.capacity(1), sized.heating, 1e-9) << plf << " at " << inlet;
            // The governing mode shows the factor; the other one the share its peak uses.
            const int governing = inlet == 50 ? 0 : 1;
            EXPECT_NEAR(pump.plf(governing), plf, 1e-12) << plf << " at " << inlet;
            EXPECT_NEAR(pump.plf(1 - governing),
                        (governing == 0 ? 38 / sized.heating : 48 / sized.cooling), 1e-12)
                << plf << " at " << inlet;
        }
    }
}

// Far below its data the heating curve gives no capacity (0 at 0 F, less below), and above it,
// below 14.2 F, less capacity than power (COP 0.7 at 10 F): the units cannot be rated there,
// the rating names the mode and the cause, and the zone keeps the rating it had.
TEST(RateZonePumpTest, NoRatingAHeatPumpCannotHaveIsTaken) {
    const std::pair<double, RatingFault> cases[] = {{10.0, RatingFault::kHeatingCop},
                                                    {0.0, RatingFault::kCapacity},
                                                    {-10.0, RatingFault::kCapacity}};
    for (const auto& [heatingInlet, fault] : cases) {
        Zone zone = CoolingZone(48, 38);
        RateAt(zone, 50);
        const MiniPump before = *zone.pump();
        EXPECT_EQ(RateZonePump(HeatingFollowsTheInlet(), 1, zone, {85, heatingInlet}, 3.0,
                               {{67, 70}, {1200, 1200}, true}),
                  (UnratedMode{1, fault}))
            << heatingInlet;
        EXPECT_EQ(zone.pump()->capacity(1), before.capacity(1));
        EXPECT_EQ(zone.pump()->watts(1), before.watts(1));
        EXPECT_EQ(zone.pump()->efficiency(0), before.efficiency(0));
    }
}

// The rule at its edges: a rating with a first rating flow, capacity and power above 0, and in
// heating a COP above 1. Cooling has no COP bound: its units move heat into the loop anyway.
TEST(RatingFaultTest, ARatingCountsOnlyWhereAHeatPumpCanHaveIt) {
    constexpr double kPower = 2.5;
    const double copOfOne = kPower * modLoads::kKBtuhPerKw;
    const auto rated = [](double capacity, double power) {
        return ModeRating{capacity, power,
                          power != 0 ? capacity / (power * modLoads::kKBtuhPerKw) : 0, 7.5, true};
    };
    struct Case {
        const char* what;
        ModeRating rating;
        int mode;
        RatingFault fault;
    };
    const Case cases[] = {
        {"heating at COP 3", rated(3 * copOfOne, kPower), 1, RatingFault::kNone},
        {"heating just above COP 1", rated(copOfOne * 1.0001, kPower), 1, RatingFault::kNone},
        {"heating at COP exactly 1", rated(copOfOne, kPower), 1, RatingFault::kHeatingCop},
        {"heating at COP 0.4", rated(0.4 * copOfOne, kPower), 1, RatingFault::kHeatingCop},
        {"cooling at COP 0.4", rated(0.4 * copOfOne, kPower), 0, RatingFault::kNone},
        {"capacity 0", rated(0, kPower), 1, RatingFault::kCapacity},
        {"cooling capacity 0", rated(0, kPower), 0, RatingFault::kCapacity},
        {"capacity below 0", rated(-5, kPower), 0, RatingFault::kCapacity},
        {"power 0", rated(30, 0), 1, RatingFault::kPower},
        {"power below 0", rated(30, -1), 0, RatingFault::kPower},
        {"capacity not a number", rated(std::nan(""), kPower), 1, RatingFault::kCapacity},
        {"no first rating flow", {30, kPower, 0, 0, false}, 1, RatingFault::kNoFirstRatingFlow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modLoads::FaultOf(c.rating, c.mode), c.fault) << c.what;
    }
    // Without units, or in a mode without load, nothing is carried yet: any rating stands.
    const std::array<ModeRating, 2> bad = {rated(0, kPower), rated(copOfOne, kPower)};
    EXPECT_EQ(modLoads::FirstUnratedMode(bad, 0, {36, 30}), std::nullopt);
    EXPECT_EQ(modLoads::FirstUnratedMode(bad, 1, {0, 0}), std::nullopt);
    EXPECT_EQ(modLoads::FirstUnratedMode(bad, 1, {0, 30}),
              (UnratedMode{1, RatingFault::kHeatingCop}));
    EXPECT_EQ(modLoads::FirstUnratedMode(bad, 1, {36, 30}),
              (UnratedMode{0, RatingFault::kCapacity}));
}

TEST(RateZonePumpTest, AFactorTypedForTheGoverningModeSizesTheUnitsAfterAnyChange) {
    Zone zone = CoolingZone(48, 38);
    RateAt(zone, 40);
    // Heating governs at 40 F: its typed factor sizes the units, and goes on doing so when
    // cooling governs.
    zone.pump()->setPlf(1, 0.9);
    RateAt(zone, 40);
    EXPECT_NEAR(zone.pump()->capacity(1), Expected(40, 0.9).heating, 1e-9);
    RateAt(zone, 50);
    EXPECT_NEAR(zone.pump()->capacity(0), Expected(50, 0.9).cooling, 1e-9);
    RateAt(zone, 40);
    EXPECT_NEAR(zone.pump()->capacity(1), Expected(40, 0.9).heating, 1e-9);

    // A factor typed for the mode that does not govern is the share again after the rating.
    zone.pump()->setPlf(0, 0.5);
    RateAt(zone, 40);
    EXPECT_NEAR(zone.pump()->capacity(1), Expected(40, 0.9).heating, 1e-9);
    EXPECT_NEAR(zone.pump()->plf(0), 48 / Expected(40, 0.9).cooling, 1e-12);

    // Loads changed since the last rating: the heating peak of 45 governs at 50 F too.
    RateAt(zone, 50);
    zone.setGains(0, 1, 45);
    RateAt(zone, 50);
    EXPECT_NEAR(zone.pump()->capacity(1), 45 / 0.9, 1e-9);
    EXPECT_NEAR(zone.pump()->capacity(0), 1.2 * 45 / 0.9, 1e-9);
}

TEST(ActivePumpCopyTest, CopiesTheRatingsButNotTheSourceFlowFactorsOrNames) {
    heatpumps::pump found = ConstantPump();
    found.pumpType = heatpumps::kWaterToWater;
    found.eat(4).temperature(1) = 123;
    found.elf(2).percent(0) = 77;
    found.ewt(5).flowRate(2).HeatMode(1).capacity = 41;
    found.ewt(2).temperature = 66;
    const heatpumps::pump copy = modLoads::ActivePumpCopy(found);
    EXPECT_EQ(copy.name, "K036");
    EXPECT_EQ(copy.pumpType, heatpumps::kWaterToWater);
    EXPECT_EQ(copy.coefficients, found.coefficients);
    EXPECT_EQ(copy.eat(4).temperature(1), 123);
    EXPECT_EQ(copy.elf(2).percent(0), 77);
    EXPECT_EQ(copy.ewt(5).flowRate(2).HeatMode(1).capacity, 41);
    EXPECT_EQ(copy.ewt(2).temperature, 66);
    EXPECT_EQ(heatpumps::FirstRatingFlow(copy), 6);
    EXPECT_EQ(copy.flowCf(0, 0), 1.0);
    EXPECT_EQ(copy.flowCf(1, 1), 1.0);
    EXPECT_EQ(copy.nominalFlow, 0);
    EXPECT_EQ(copy.mfgInfo.mfgName, "");
    EXPECT_EQ(copy.seriesInfo.seriesName, "");
}

TEST(RateAtLoadsTest, GivesThePowerThatCarriesTheLoadsAtTheRatedCop) {
    const heatpumps::pump copy = modLoads::ActivePumpCopy(ConstantPump());
    MiniPump zonePump;
    zonePump.setNumber(1);
    zonePump.setPlf(0, 0.9);
    zonePump.setPlf(1, 0.6);
    zonePump.setElf(1, 500);
    MiniPump result;
    modLoads::RateAtLoads(copy, result, zonePump, 50, 0, 20, 3.0);
    // Without the source-flow factors the unit is rated at its base values.
    EXPECT_EQ(result.capacity(0), 36);
    EXPECT_EQ(result.watts(0), 0);  // no cooling load, a cooling COP
    EXPECT_NEAR(result.efficiency(0), 36 / (3 * 3.412), 1e-12);
    EXPECT_NEAR(result.watts(1), 20 / (30 / (2.5 * 3.412)) / 3.412, 1e-12);
    EXPECT_NEAR(result.flowRate(1), 3 * 20 / 12.0, 1e-12);
    EXPECT_EQ(result.plf(0), 0.9);
    EXPECT_EQ(result.plf(1), 0.6);
    // A load flow of 0 takes the copy's nominal flow, 0; one that was set stays.
    EXPECT_EQ(zonePump.elf(0), 0);
    EXPECT_EQ(zonePump.elf(1), 500);

    // A pump without rating flows has no COP, and so no power that carries a load.
    heatpumps::pump unrated = copy;
    unrated.ewt(3).flowRate(0).flowRate = 0;
    unrated.ewt(3).flowRate(1).flowRate = 0;
    modLoads::RateAtLoads(unrated, result, zonePump, 50, 10, 20, 3.0);
    EXPECT_EQ(result.efficiency(0), 0);
    EXPECT_EQ(result.watts(0), 0);
    EXPECT_EQ(result.watts(1), 0);
}

}  // namespace
