// Which dropped modes the loop cannot serve for their temperatures: the fluid's mean against
// the ground temperature less the penalty, on the side each mode needs; and why the others
// dropped have no length.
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
        const std::vector<UnreachableTemperature> found =
            UnreachableTemperatures(load, outcome, temps);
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
        EXPECT_EQ(UnreachableTemperatures({36, 30}, outcome, temps).size(), c.kept ? 1u : 0u)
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
            ModesWithoutLength({36, 30}, outcome, temps);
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
    EXPECT_TRUE(ModesWithoutLength({0, 0}, bothDropped, {}).empty());
}

}  // namespace
}  // namespace design_sizing
