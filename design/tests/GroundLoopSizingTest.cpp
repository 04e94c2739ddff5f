// The solve of the modes' lengths: which fluid temperatures no length serves, the length each
// mode's own equation and the field's change c / L agree on, the longest need as the design's
// length, the modes that length serves, and the refusals past the longest loop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>

#include "design/GroundLoopSizing.h"

namespace design_sizing {
namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Both modes loaded on a 62 F ground: cooling 85 / 95 F (a mean 28 F above), heating 40 / 35 F
// (a mean 24.5 F below).
LengthSolve Field(double changeFactor, PerMode numerator, double limit = 20) {
    return {.peakLoad = {36, 30},
            .temps = {.inletTemp = {85, 40},
                      .outletTemp = {95, 35},
                      .groundTemp = {62, 62},
                      .lengthNumerator = numerator},
            .changeFactor = changeFactor,
            .changeLimit = limit,
            .longestLength = 1e6};
}

double Difference(const LengthSolve& solve, int mode) {
    const FluidAndGround& t = solve.temps;
    return t.groundTemp[mode] - (t.inletTemp[mode] + t.outletTemp[mode]) / 2;
}

TEST(SolveLengths, FluidOnTheUndisturbedGroundsWrongSideIsRefusedWhateverTheChange) {
    struct Case {
        const char* what;
        int mode;
        double inlet, outlet;
        bool refused;
        // The inlet's, or where it lies on the right side, the mean's.
        NoLengthCause cause = NoLengthCause::kInletBeyondTheGround;
    };
    const Case cases[] = {
        {"heating entering above the ground", 1, 64, 57, true},
        {"heating entering at the ground", 1, 62, 56, true},
        {"heating entering below it", 1, 50, 44, false},
        {"cooling entering below the ground", 0, 50, 60, true},
        {"cooling entering above it", 0, 85, 95, false},
        // Heat pumps that warm the fluid in heating.
        {"heating whose mean alone lies above it", 1, 60, 66, true, NoLengthCause::kTemperatures},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Whichever way the other mode's annual load changes the ground, and however long the
        // loop: the change builds over the years and serves no first year.
        for (const double changeFactor : {-5e4, 0.0, 5e4}) {
            LengthSolve solve = Field(changeFactor, {-9000, 9000});
            solve.temps.inletTemp[c.mode] = c.inlet;
            solve.temps.outletTemp[c.mode] = c.outlet;
            const SolvedLengths solved = SolveLengths(solve);
            bool named = false;
            for (const UnreachableTemperature& mode : solved.refused) {
                if (mode.mode != c.mode) continue;
                named = true;
                EXPECT_EQ(mode.cause, c.cause);
                EXPECT_EQ(solved.length[c.mode], 0);
                // The inlet advised lies on the ground's right side.
                const double advised = mode.LimitInletTemp();
                EXPECT_TRUE(c.mode == 1 ? advised <= 62 : advised >= 62) << advised;
            }
            EXPECT_EQ(named, c.refused) << changeFactor;
        }
    }
}

// L' = N / (D - c / L) settles on its answer only while c is smaller than N in size; the solve
// gives that answer where the passes settle, and where they run away.
TEST(SolveLengths, AnUnsettledModeTakesTheLengthItsEquationAndTheChangeAgreeOn) {
    const double numerator = 20000;  // heating, D = 24.5 F
    for (const double changeFactor : {5000.0, 15000.0, 30000.0, 90000.0}) {
        SCOPED_TRACE(changeFactor);
        PerMode length{0, numerator / 24.5};
        PerMode penalty{};
        const IterationRules rules{.settledShare = 1e-9,
                                   .penaltyLimit = kNoLimit,
                                   .pass =
                                       [&] {
                                           penalty[1] = changeFactor / length[1];
                                           length[1] = numerator / (24.5 - penalty[1]);
                                       },
                                   .beforeNextPass = {}};
        const LengthIteration passes = IterateLengths(length, penalty, rules);
        const bool passesSettle = changeFactor < numerator;
        const SolvedLengths solved = SolveLengths(Field(changeFactor, {0, numerator}, kNoLimit));
        ASSERT_TRUE(solved.refused.empty());
        const double solvedLength = solved.length[1];
        EXPECT_NEAR(solvedLength, (numerator + changeFactor) / 24.5, 1e-9);
        // The length carries the loads at its own change.
        EXPECT_NEAR(solvedLength * (24.5 - solved.penalty[1]), numerator, 1e-6);
        if (passesSettle) {
            EXPECT_FALSE(passes.dropped[1]);
            EXPECT_NEAR(length[1], solvedLength, 1e-6 * solvedLength);
        } else {
            EXPECT_FALSE(passes.converged[1] && !passes.dropped[1] &&
                         std::abs(length[1] - solvedLength) < 1e-3 * solvedLength);
        }
    }
}

// Passes that settle nothing more: both modes dropped for the rest of the run, or a live mode
// whose length swings between two values. Told to hand over, they stop once both are dropped,
// and on a cycle at the pass the limit would end on, with the limit's lengths and flags.
TEST(IterateLengths, PassesThatSettleNothingMoreHandOverBeforeTheLimit) {
    struct Run {
        LengthIteration outcome;
        PerMode length;
    };
    const auto run = [](const std::function<void(PerMode&, PerMode&)>& pass, bool handOver) {
        PerMode length{1000, 800};
        PerMode penalty{};
        const IterationRules rules{.settledShare = 0.01,
                                   .penaltyLimit = 20,
                                   .pass = [&] { pass(length, penalty); },
                                   .beforeNextPass = {},
                                   .handOverUnsettled = handOver};
        const LengthIteration outcome = IterateLengths(length, penalty, rules);
        return Run{outcome, length};
    };
    // Both modes dropped on the first pass, given lengths again on the next, and so on.
    const auto bothDropped = [](PerMode& length, PerMode& penalty) {
        const bool pinned = length[0] < 1;
        penalty = pinned ? PerMode{0, 0} : PerMode{-36, -49};
        length = pinned ? PerMode{1.1e6, 8e5} : PerMode{-3.7e6, 1.9e5};
    };
    const Run dropped = run(bothDropped, true);
    EXPECT_EQ(run(bothDropped, false).outcome.iterations, kMaxIterations);
    EXPECT_EQ(dropped.outcome.iterations, 1);
    EXPECT_TRUE(dropped.outcome.handedOver);
    EXPECT_EQ(dropped.outcome.dropped, (std::array<bool, 2>{true, true}));

    // Cooling swings between 1,000 and 1,500 ft; heating settles at 800 ft.
    const auto swinging = [](PerMode& length, PerMode& penalty) {
        penalty = {-5, -5};
        length = {length[0] == 1000 ? 1500.0 : 1000.0, 800};
    };
    const Run limit = run(swinging, false);
    const Run stopped = run(swinging, true);
    EXPECT_EQ(limit.outcome.iterations, kMaxIterations);
    EXPECT_TRUE(stopped.outcome.handedOver);
    EXPECT_TRUE(stopped.outcome.AtLimit());
    EXPECT_LT(stopped.outcome.iterations, 5);
    EXPECT_EQ(stopped.length, limit.length);
    EXPECT_EQ(stopped.outcome.dropped, limit.outcome.dropped);
    EXPECT_EQ(stopped.outcome.converged, limit.outcome.converged);
}

TEST(SolveLengths, TheDesignTakesTheLongestNeedAndServesTheOtherModes) {
    struct Case {
        const char* what;
        double changeFactor;
        PerMode numerator;
        double limit;
        PerMode length;  // shown; -1: the design's length, holding the change to the limit
    };
    const Case cases[] = {
        // Heating draws heat all year (c > 0): the cooled ground does the cooling's work.
        {"cooling needs no length of its own", 40000, {-10000, 20000}, 20, {0, 60000 / 24.5}},
        {"both need their own", 2000, {-40000, 20000}, 20, {(-40000 + 2000) / -28.0, 22000 / 24.5}},
        // Heating's own length would carry 24.5 * 30000 / 30100 F: a longer one holds 20 F.
        {"heating's own change beyond the limit", 30000, {-100, 100}, 20, {0, -1}},
        // Without a limit of its own, the change is held to the mode's difference: cooling's
        // own 200 ft cool the ground by 25 F, within its 28 F, and cooling shows them.
        {"cooling's own change within its difference",
         5000,
         {-10600, 40000},
         kNoLimit,
         {200, 45000 / 24.5}},
        // Cooling's own 60 ft would cool the ground by 83 F: the heating's length serves it.
        {"cooling's own change beyond its difference",
         5000,
         {-6680, 40000},
         kNoLimit,
         {0, 45000 / 24.5}},
        // A change that helps the mode (a warming in heating, a cooling in cooling) never
        // calls for more length. Heating's own 816 ft would warm the ground by 36.8 F, past
        // its 24.5 F difference: the cooling's own 1,143 ft serve it, where holding the
        // warming to heating's difference would have asked 1,224 ft.
        {"a warming beyond heating's difference, no limit",
         -30000,
         {-2000, 50000},
         kNoLimit,
         {32000 / 28.0, 0}},
        // Heating's own 1,020 ft would warm the ground by 29.4 F, past the 20 F limit: the
        // length that holds the cooling's warming to the limit serves it.
        {"a warming beyond the limit", -30000, {-10000, 55000}, 20, {-1, 0}},
        // Cooling's own 1,214 ft would warm the ground by 24.7 F against it: held to the limit.
        {"a warming beyond the limit in cooling", -30000, {-4000, -1000}, 20, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LengthSolve solve = Field(c.changeFactor, c.numerator, c.limit);
        const SolvedLengths solved = SolveLengths(solve);
        ASSERT_TRUE(solved.refused.empty());
        double design = 0;
        for (int mode = 0; mode < 2; ++mode) {
            const double expected =
                c.length[mode] < 0 ? std::abs(c.changeFactor) / c.limit : c.length[mode];
            EXPECT_NEAR(solved.length[mode], expected, 1e-6) << mode;
            design = std::max(design, solved.length[mode]);
        }
        for (int mode = 0; mode < 2; ++mode) {
            // What is shown is within the limit and within the mode's difference.
            const double change = solved.penalty[mode];
            EXPECT_LE(std::abs(change), std::min(c.limit, std::abs(Difference(solve, mode))));
            if (solved.length[mode] > 0) {
                EXPECT_NEAR(change * solved.length[mode], c.changeFactor, 1e-6);
            }
        }
    }
}

TEST(SolveLengths, SettledLengthsStandAsThePassesLeftThem) {
    LengthSolve solve = Field(2000, {-40000, 20000});
    solve.settled = {SettledLength{1290.1, 1.55}, SettledLength{900.2, 2.22}};
    const SolvedLengths solved = SolveLengths(solve);
    EXPECT_EQ(solved.length, (PerMode{1290.1, 900.2}));
    EXPECT_EQ(solved.penalty, (PerMode{1.55, 2.22}));
    EXPECT_TRUE(solved.refused.empty());
}

// Past the longest loop a mode is refused, naming the change held to the limit and the length
// that would hold it there; the change named is never beyond the limit.
TEST(SolveLengths, ALoopLongerThanTheLongestIsRefusedWithAChangeWithinTheLimit) {
    for (const double changeFactor : {-3e8, 3e8}) {
        SCOPED_TRACE(changeFactor);
        const SolvedLengths solved = SolveLengths(Field(changeFactor, {-100, 100}));
        EXPECT_EQ(solved.length, (PerMode{0, 0}));
        ASSERT_FALSE(solved.refused.empty());
        for (const UnreachableTemperature& mode : solved.refused) {
            EXPECT_EQ(mode.cause, NoLengthCause::kRunawayPenalty);
            EXPECT_LE(std::abs(mode.penalty), 20);
            EXPECT_NEAR(mode.neededLength, 3e8 / 20, 1e-3);
            EXPECT_EQ(mode.longestLength, 1e6);
        }
    }
}

// Where a search settled one mode (the change then goes with the table), a mode left without
// length is met by the settled length when its fluid reaches the temperatures it needs there.
TEST(SolveLengths, AModeWithoutLengthIsServedWhereTheDesignsLengthMeetsItsTemperatures) {
    struct Case {
        const char* what;
        int mode;              // the other settled at 1,000 ft
        double inlet, outlet;  // the ground at 62 F
        double penalty;        // at 1,000 ft
        double numerator;      // ft F
        bool refused;
    };
    const Case cases[] = {
        {"heating whose annual ground load gives heat", 1, 40, 35, -2, -8000, false},
        {"heating on a ground the cooling warms", 1, 40, 35, -5, 10000, false},
        {"heating that needs 24.4 F at this length", 1, 40, 35, 0, 24400, false},
        {"heating that needs 30 F at this length", 1, 40, 35, 0, 30000, true},
        {"cooling whose annual ground load takes heat", 0, 85, 95, 2, 8000, false},
        {"cooling on a ground the heating cools", 0, 85, 95, 5, -10000, false},
        {"cooling that needs 40 F at this length", 0, 85, 95, 0, -40000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int other = 1 - c.mode;
        LengthSolve solve = Field(c.penalty * 1000, {-20000, 20000});
        solve.solveUnsettled = false;
        solve.temps.inletTemp[c.mode] = c.inlet;
        solve.temps.outletTemp[c.mode] = c.outlet;
        solve.temps.lengthNumerator[c.mode] = c.numerator;
        solve.settled[other] = SettledLength{1000, c.penalty};
        const SolvedLengths solved = SolveLengths(solve);
        EXPECT_EQ(solved.length[other], 1000);
        EXPECT_EQ(solved.length[c.mode], 0);
        ASSERT_EQ(solved.refused.size(), c.refused ? 1u : 0u);
        if (!c.refused) continue;
        const UnreachableTemperature& found = solved.refused[0];
        EXPECT_EQ(found.cause, NoLengthCause::kTemperatures);
        EXPECT_EQ(found.penalty, c.penalty);
        EXPECT_EQ(found.lengthDifference, c.numerator / 1000);
        // The inlet named is one the settled length serves.
        const double inlet = found.LimitInletTemp() + (c.mode == 1 ? -0.01 : 0.01);
        solve.temps.outletTemp[c.mode] = inlet - (c.inlet - c.outlet);
        solve.temps.inletTemp[c.mode] = inlet;
        EXPECT_TRUE(SolveLengths(solve).refused.empty());
    }
    // Where the search settled nothing, no length up to the longest holds the change against
    // the cooling (a warming); the heating it helps is no field packed too tightly.
    LengthSolve nothing = Field(-1, {-20000, 20000});
    nothing.solveUnsettled = false;
    const SolvedLengths solved = SolveLengths(nothing);
    ASSERT_FALSE(solved.refused.empty());
    const UnreachableTemperature& cooling = solved.refused[0];
    EXPECT_EQ(cooling.mode, 0);
    EXPECT_EQ(cooling.cause, NoLengthCause::kRunawayPenalty);
    EXPECT_EQ(cooling.penalty, -20);
    EXPECT_EQ(cooling.neededLength, 1e6);
    for (const UnreachableTemperature& mode : solved.refused) {
        if (mode.mode == 1) {
            EXPECT_NE(mode.cause, NoLengthCause::kRunawayPenalty);
        }
    }
}

TEST(SolveLengths, AModeWithoutLoadIsNeitherSizedNorRefused) {
    LengthSolve solve = Field(3e8, {-100, 100});
    solve.peakLoad = {0, 0};
    const SolvedLengths solved = SolveLengths(solve);
    EXPECT_EQ(solved.length, (PerMode{0, 0}));
    EXPECT_TRUE(solved.refused.empty());
}

// Heating alone is served by no other mode's length: its own stands, whatever the warming that
// helps it.
TEST(SolveLengths, AModeAloneTakesItsOwnLengthWhateverAChangeThatHelpsIt) {
    LengthSolve solve = Field(-30000, {0, 55000});
    solve.peakLoad[0] = 0;
    const SolvedLengths solved = SolveLengths(solve);
    EXPECT_TRUE(solved.refused.empty());
    EXPECT_NEAR(solved.length[1], 25000 / 24.5, 1e-6);
    EXPECT_NEAR(solved.penalty[1], -30000 / (25000 / 24.5), 1e-9);
}

// Past the longest loop a mode is refused for its change only where its length was raised to
// hold the change at the limit; a length of its own past the longest, with no change or one
// within the limit, needs more bores or trenches, and the refusal names no change.
TEST(SolveLengths, ALengthOfItsOwnPastTheLongestIsRefusedForTheLengthNotTheChange) {
    struct Case {
        const char* what;
        double changeFactor;
        double limit;
        NoLengthCause cause;
        double needed;
    };
    const Case cases[] = {
        {"no neighbours", 0, 20, NoLengthCause::kPastTheLongest, 2e6 / 24.5},
        {"a change within the limit", 1e6, 20, NoLengthCause::kPastTheLongest, 3e6 / 24.5},
        {"no limit of its own", 1e6, kNoLimit, NoLengthCause::kPastTheLongest, 3e6 / 24.5},
        {"a change held to the limit", 1e8, 20, NoLengthCause::kRunawayPenalty, 1e8 / 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LengthSolve solve = Field(c.changeFactor, {-100, 2e6}, c.limit);
        solve.longestLength = 50000;
        const SolvedLengths solved = SolveLengths(solve);
        ASSERT_EQ(solved.refused.size(), 1u);
        const UnreachableTemperature& refused = solved.refused[0];
        EXPECT_EQ(refused.mode, 1);
        EXPECT_EQ(refused.cause, c.cause);
        EXPECT_NEAR(refused.neededLength, c.needed, 1e-6);
        EXPECT_EQ(refused.longestLength, 50000);
        EXPECT_EQ(solved.length[1], 0);
    }
}

// A mode whose annual load leaves it no length of its own is refused as one-sided only where
// the design takes no length and the other mode is not refused: beside a refused mode it is
// left without a length, and only the other's refusal speaks.
TEST(SolveLengths, AModeIsOneSidedOnlyWhereNoOtherModeIsRefused) {
    // Heating draws heat all year: cooling's own length is negative.
    LengthSolve alone = Field(40000, {-10000, 20000});
    alone.peakLoad[1] = 0;
    SolvedLengths solved = SolveLengths(alone);
    ASSERT_EQ(solved.refused.size(), 1u);
    EXPECT_EQ(solved.refused[0].cause, NoLengthCause::kOneSidedAnnualLoad);

    LengthSolve besideARefusal = Field(40000, {-10000, 20000});
    besideARefusal.temps.inletTemp[1] = 64;
    besideARefusal.temps.outletTemp[1] = 57;
    solved = SolveLengths(besideARefusal);
    ASSERT_EQ(solved.refused.size(), 1u);
    EXPECT_EQ(solved.refused[0].mode, 1);
    EXPECT_EQ(solved.length, (PerMode{0, 0}));
}

}  // namespace
}  // namespace design_sizing
