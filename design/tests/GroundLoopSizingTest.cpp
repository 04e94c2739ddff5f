// Which dropped modes the loop cannot serve for their temperatures: the fluid's mean against
// the ground temperature less the penalty, on the side each mode needs; why the others dropped
// have no length; and which a settled mode's length serves.
#include <gtest/gtest.h>

#include <optional>

#include "design/GroundLoopSizing.h"

namespace design_sizing {
namespace {

TEST(UnreachableTemperatures, AMeanFluidTemperatureOnTheGroundsWrongSideIsNamed) {
    struct Case {
        const char* what;
        int mode;
        double inlet, outlet, ground, penalty;
        bool dropped;
        double load;
        bool unreachable;
    };
    const Case cases[] = {
        // Heating: the mean of 65 and 59.3 is 62.15 F.
        {"heating above the ground", 1, 65, 59.3, 62, 0, true, 30, true},
        {"heating below the ground", 1, 61, 55.3, 62, 0, true, 30, false},
        {"heating below the ground, but not below it less the penalty", 1, 61, 55.3, 62, 4, true,
         30, true},
        {"heating a warmer ground takes", 1, 61, 55.3, 62, -4, true, 30, false},
        {"heating at the ground less the penalty exactly", 1, 62, 58, 62, 2, true, 30, true},
        // Cooling: the mean of 60 and 70 is 65 F.
        {"cooling below the ground", 0, 60, 70, 71.6, 0, true, 36, true},
        {"cooling above the ground", 0, 80, 90, 71.6, 0, true, 36, false},
        {"cooling above the ground, not above it less the penalty", 0, 80, 90, 71.6, -20, true, 36,
         true},
        // A mode that has a length, or no load, is no concern here.
        {"heating sized", 1, 65, 59.3, 62, 0, false, 30, false},
        {"heating without load", 1, 65, 65, 62, 0, true, 0, false},
    };
    for (const Case& c : cases) {
        LengthIteration outcome;
        outcome.dropped[c.mode] = c.dropped;
        if (c.dropped) outcome.penaltyAtDrop[c.mode] = c.penalty;
        PerMode load{};
        load[c.mode] = c.load;
        FluidAndGround temps;
        temps.inletTemp[c.mode] = c.inlet;
        temps.outletTemp[c.mode] = c.outlet;
        temps.groundTemp[c.mode] = c.ground;
        // No other mode settled: the design takes no length.
        const std::vector<UnreachableTemperature> found =
            UnreachableTemperatures(load, outcome, temps, {});
        ASSERT_EQ(found.size(), c.unreachable ? 1u : 0u) << c.what;
        if (found.empty()) continue;
        EXPECT_EQ(found[0].mode, c.mode) << c.what;
        EXPECT_EQ(found[0].penalty, c.penalty) << c.what;
        // The limit is the inlet whose mean meets the ground less the penalty.
        const double limit = found[0].LimitInletTemp();
        const double drop = c.inlet - c.outlet;
        EXPECT_NEAR(limit - drop / 2, c.ground - c.penalty, 1e-12) << c.what;
    }
}

// Only a length that gave out says the temperatures are wrong; a runaway penalty says nothing
// of them.
TEST(UnreachableTemperatures, TheIterationKeepsThePenaltyOfALengthThatGaveOut) {
    struct Case {
        const char* what;
        double heatingPenalty;  // on the second pass
        double heatingLength;   // on the second pass
        std::optional<double> kept;
    };
    const Case cases[] = {
        {"a length that gave out", 2, -5, 2},
        {"a length of 1 ft", 2, 1, 2},
        {"a runaway penalty", 25, 500, {}},
        {"a runaway penalty and a length gone", 25, -5, {}},
    };
    for (const Case& c : cases) {
        PerMode length{50, 50};
        PerMode penalty{0, 0};
        int pass = 0;
        const IterationRules rules{.settledShare = 0.001,
                                   .penaltyLimit = 20,
                                   .pass =
                                       [&] {
                                           ++pass;
                                           const bool second = pass == 2;
                                           penalty = {-1, second ? c.heatingPenalty : 1};
                                           length = {100, second ? c.heatingLength : 100};
                                       },
                                   .beforeNextPass = {}};
        const LengthIteration outcome = IterateLengths(length, penalty, rules);
        EXPECT_EQ(outcome.dropped, (std::array<bool, 2>{false, true})) << c.what;
        EXPECT_EQ(outcome.penaltyAtDrop[1], c.kept) << c.what;
        EXPECT_FALSE(outcome.penaltyAtDrop[0]) << c.what;
        // Fluid well above the ground: only a length that gave out names it.
        const FluidAndGround temps{
            .inletTemp = {85, 70}, .outletTemp = {95, 65}, .groundTemp = {62, 62}};
        // Where the design takes no length, the cause the iteration saw decides.
        EXPECT_EQ(UnreachableTemperatures({36, 30}, outcome, temps, {}).size(), c.kept ? 1u : 0u)
            << c.what;
    }
}

// Every loaded mode dropped is named with its cause; a length under 1 ft that the penalty did
// not shorten is a load too small to need a loop.
TEST(ModesWithoutLength, EveryLoadedModeDroppedIsNamedWithItsCause) {
    using enum NoLengthCause;
    struct Case {
        const char* what;
        std::optional<double> penaltyAtDrop, runawayPenalty;
        double lengthAtDrop;
        double inlet;  // heating, the outlet 5 F below it, the ground at 62 F
        std::optional<NoLengthCause> cause;
        double penalty;
    };
    const Case cases[] = {
        {"a penalty past the limit", {}, 25, 0, 40, kRunawayPenalty, 25},
        {"a length the annual load made negative", 2, {}, -300, 40, kOneSidedAnnualLoad, 2},
        {"a length the penalty shrank under 1 ft", -3.6e9, {}, 1e-6, 40, kRunawayPenalty, -3.6e9},
        {"a length under 1 ft without a penalty", 0, {}, 0.5, 40, {}, 0},
        {"fluid the ground cannot warm", 0, {}, -300, 65, kTemperatures, 0},
        {"a mode kept", {}, {}, 0, 40, {}, 0},
    };
    for (const Case& c : cases) {
        LengthIteration outcome;
        outcome.dropped[1] = c.penaltyAtDrop || c.runawayPenalty;
        outcome.penaltyAtDrop[1] = c.penaltyAtDrop;
        outcome.runawayPenalty[1] = c.runawayPenalty;
        outcome.lengthAtDrop[1] = c.lengthAtDrop;
        const FluidAndGround temps{
            .inletTemp = {85, c.inlet}, .outletTemp = {95, c.inlet - 5}, .groundTemp = {62, 62}};
        const std::vector<UnreachableTemperature> found =
            ModesWithoutLength({36, 30}, outcome, temps, {});
        ASSERT_EQ(found.size(), c.cause ? 1u : 0u) << c.what;
        if (found.empty()) continue;
        EXPECT_EQ(found[0].mode, 1) << c.what;
        EXPECT_EQ(found[0].cause, *c.cause) << c.what;
        EXPECT_EQ(found[0].penalty, c.penalty) << c.what;
        EXPECT_EQ(found[0].groundTemp, 62) << c.what;
    }
    // Without load nothing is named.
    LengthIteration bothDropped;
    bothDropped.dropped = {true, true};
    bothDropped.runawayPenalty = {25, 25};
    EXPECT_TRUE(ModesWithoutLength({0, 0}, bothDropped, {}, {}).empty());
}

// Beside a mode that settled at 1,000 ft, a dropped mode is met by that length when its fluid
// reaches the temperatures it needs there: the ground changed by the penalty of that length,
// and the difference the length needs for the mode's load (numerator / 1,000 ft) on top.
TEST(ModesWithoutLength, ADroppedModeTheSettledLengthServesNeedsNoLengthOfItsOwn) {
    struct Case {
        const char* what;
        int mode;              // dropped; the other settled at 1,000 ft
        double inlet, outlet;  // the ground at 62 F
        double penalty;        // at 1,000 ft
        double numerator;      // ft F
        bool refused;
    };
    const Case cases[] = {
        // Heating: the mean of 40 and 35 is 37.5 F, 24.5 F below the ground.
        {"heating whose annual ground load gives heat", 1, 40, 35, -2, -8000, false},
        {"heating on a ground the cooling warms", 1, 40, 35, -5, 10000, false},
        {"heating that needs 24.4 F at this length", 1, 40, 35, 0, 24400, false},
        {"heating that needs 30 F at this length", 1, 40, 35, 0, 30000, true},
        {"heating warmer than the ground, warmed too little", 1, 65, 60, -1, 2000, true},
        // Cooling: the mean of 55 and 65 is 60 F, 2 F below the ground; of 85 and 95, 90 F.
        {"cooling whose annual ground load takes heat", 0, 85, 95, 2, 8000, false},
        {"cooling on a ground the heating cools", 0, 85, 95, 5, -10000, false},
        {"cooling colder than the ground, cooled enough", 0, 55, 65, 4, -1000, false},
        {"cooling colder than the ground, cooled too little", 0, 55, 65, 1, -1000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int other = 1 - c.mode;
        LengthIteration outcome;
        outcome.dropped[c.mode] = true;
        outcome.converged = {true, true};
        // What the iteration saw of the dropped mode's own shrinking length says nothing here.
        outcome.runawayPenalty[c.mode] = c.mode == 1 ? -3.6e9 : 3.6e9;
        FluidAndGround temps{.groundTemp = {62, 62}};
        temps.inletTemp[c.mode] = c.inlet;
        temps.outletTemp[c.mode] = c.outlet;
        temps.lengthNumerator[c.mode] = c.numerator;
        EndLengths end;
        end.length[other] = 1000;
        end.length[c.mode] = kPinnedLength;
        end.penalty[other] = c.penalty;
        const std::vector<UnreachableTemperature> found =
            ModesWithoutLength({36, 30}, outcome, temps, end);
        ASSERT_EQ(found.size(), c.refused ? 1u : 0u);
        if (found.empty()) continue;
        EXPECT_EQ(found[0].cause, NoLengthCause::kTemperatures);
        EXPECT_EQ(found[0].penalty, c.penalty);
        EXPECT_EQ(found[0].lengthDifference, c.numerator / 1000);
        // The inlet named is one the settled length serves.
        UnreachableTemperature named = found[0];
        named.inletTemp = named.LimitInletTemp() + (c.mode == 1 ? -0.01 : 0.01);
        named.outletTemp = named.inletTemp - (c.inlet - c.outlet);
        temps.inletTemp[c.mode] = named.inletTemp;
        temps.outletTemp[c.mode] = named.outletTemp;
        EXPECT_TRUE(ModesWithoutLength({36, 30}, outcome, temps, end).empty());
    }

    // A mode that did not settle gives the design no length: the iteration's cause stands.
    LengthIteration unsettled;
    unsettled.dropped = {false, true};
    unsettled.runawayPenalty[1] = 25;
    EndLengths end{.length = {1000, kPinnedLength}, .penalty = {-2, 0}};
    const FluidAndGround temps{.inletTemp = {85, 40},
                               .outletTemp = {95, 35},
                               .groundTemp = {62, 62},
                               .lengthNumerator = {-20000, -8000}};
    const std::vector<UnreachableTemperature> found =
        ModesWithoutLength({36, 30}, unsettled, temps, end);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].cause, NoLengthCause::kRunawayPenalty);
    unsettled.converged = {true, true};
    EXPECT_TRUE(ModesWithoutLength({36, 30}, unsettled, temps, end).empty());
}

}  // namespace
}  // namespace design_sizing
