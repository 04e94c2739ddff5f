// The sizing steps and the length iteration on a small design with one zone, against hand
// calculations and against the required-length equation itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/testing/GridFiles.h"
#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/testing/ScanAndBisect.h"
#include "design/borehole/tests/DesignJson.h"
#include "design/testing/SizingRun.h"
#include "runtime/RunTimeError.h"

namespace borehole {
namespace {

using calc_test::ZoneLoads;

ZoneLoads OfficeZone() { return design_test::OneOfficeZone({1000, 1500}); }

// One zone with the same loads (kBtu/h, cooling and heating) in every block, their full-load
// hours, and units of the given capacity (kBtu/h) and power (kW).
ZoneLoads EveryBlock(const std::array<double, 2>& load, const std::array<double, 2>& hours,
                     const std::array<double, 2>& capacity, const std::array<double, 2>& watts) {
    ZoneLoads loads = OfficeZone();
    for (auto& block : loads.gains) block = load;
    loads.hours = hours;
    loads.capacity = capacity;
    loads.watts = watts;
    return loads;
}

struct Sizing : design_test::SizingRun<BoreholeSizing, BoreholeDesign, SizingState> {
    explicit Sizing(const ZoneLoads& loads) : SizingRun(loads, NewBoreholeDesign(false)) {}
    IterationOutcome Run() {
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
        return sizing.SizeField();
    }
};

TEST(BoreholeSizingSteps, LoadsPowerFlowsAndLengthsFollowTheHandCalculation) {
    Sizing run(OfficeZone());
    run.design.boresPerParallelLoop = 1;  // Fsc 1.04 at 3 gpm/ton
    run.sizing.CalculateBlockLoads();
    run.sizing.CalculateUnitPower();
    const SizingResults& r = run.design.results;
    EXPECT_EQ(r.peakLoad[0], 36);
    EXPECT_EQ(run.state.peakBlock[0], 1);
    EXPECT_EQ(r.peakLoad[1], 30);
    EXPECT_EQ(run.state.peakBlock[1], 3);
    EXPECT_DOUBLE_EQ(r.peakDemand[0], 3.0);  // full load
    EXPECT_DOUBLE_EQ(r.peakDemand[1], 2.5);

    run.sizing.CalculateUnitTemperatures();
    // Cooling: 9 gpm; 1000 (-36 - 10.236) / (9 x 60 x 0.1337 x 62.4) = -10.2630.
    EXPECT_DOUBLE_EQ(r.systemFlowRate[0], 9.0);
    EXPECT_NEAR(run.design.unitOutletTemp[0], 95.2630, 1e-4);

    // With chosen resistances and part-load factors the length is the equation's by hand.
    run.state.groundResistance = {0.2, 0.25, 0.3};
    run.state.partLoadFactor = {0.5, 0.6};
    run.design.results.annualGroundLoad = 2.0;
    run.sizing.InitTemperaturePenalty();
    run.sizing.CalculateBoreLengths();
    // 1000 (2 x 0.2 + (-46.236)(0.196 + 0.125 + 1.04 x 0.3)) / (62 - 90.1315 + 3)
    // = 1000 (-28.8674) / (-25.1315) = 1148.66 ft.
    EXPECT_NEAR(r.requiredLength[0], 1148.66, 0.01);
}

TEST(BoreholeSizingSteps, AFailingLengthStepGivesOneFootForBothModes) {
    Sizing run(OfficeZone());
    run.sizing.CalculateBlockLoads();
    run.sizing.CalculateUnitPower();
    run.sizing.CalculateUnitTemperatures();
    // Ground temperature on the mean fluid temperature plus the penalty: a zero divisor.
    run.design.results.temperaturePenalty = {0, 0};
    run.design.groundTemp = (run.design.inletTemp[0] + run.design.unitOutletTemp[0]) / 2;
    run.sizing.CalculateBoreLengths();
    EXPECT_EQ(run.design.results.requiredLength, (std::array<double, 2>{1, 1}));
}

// Every table of one Calculate is of the same field: a grid file that changes meanwhile is read
// by the next Calculate.
TEST(BoreholeSizingSteps, TheGridFileIsReadOnceForEachSizing) {
    calc_test::WriteGridFile("changing.txt", "Metric\n0,0\n6,0\n");
    Sizing run(OfficeZone());
    run.design.useExternalFile = true;
    run.design.gridFileName = "changing.txt";
    run.design.fixedLengthMode = true;
    run.design.fixedLength = 300;
    run.sizing.BuildGFunctionTable();
    const modGFunction::GFunctionTable first = run.state.gFunctionTable;
    EXPECT_EQ(run.design.boreholeNumber, 2);

    calc_test::WriteGridFile("changing.txt", "Metric\n0,0\n0,6\n0,12\n");
    run.sizing.BuildGFunctionTable();
    EXPECT_EQ(run.design.boreholeNumber, 2);
    EXPECT_EQ(run.state.gFunctionTable, first);

    BoreholeSizing next(run.design, run.state, run.window);
    next.BuildGFunctionTable();
    EXPECT_EQ(run.design.boreholeNumber, 3);
    EXPECT_NE(run.state.gFunctionTable, first);
}

TEST(BoreholeSizingIteration, SettledLengthsSatisfyTheLengthEquationWithTheirPenalty) {
    Sizing run(OfficeZone());
    const IterationOutcome outcome = run.Run();
    ASSERT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.converged, (std::array<bool, 2>{true, true}));
    EXPECT_LT(outcome.iterations, BoreholeSizing::kMaxIterations);
    const std::array<double, 2> lengths = run.design.results.requiredLength;
    EXPECT_GT(lengths[0], 100);
    EXPECT_GT(lengths[1], 100);
    // One more penalty and length pass moves the lengths by no more than the 1 % test.
    run.sizing.CalculateTemperaturePenalty();
    run.sizing.CalculateBoreLengths();
    for (int mode = 0; mode < 2; ++mode)
        EXPECT_NEAR(run.design.results.requiredLength[mode] / lengths[mode], 1.0, 0.01);
    // The field's count comes from the g-function step: 6 x 4.
    EXPECT_EQ(run.design.boreholeNumber, 24);
    EXPECT_EQ(run.design.results.seasonalCOP[0], run.design.results.pumpCOP[0]);
}

TEST(BoreholeSizingIteration, AModeWithoutLoadIsDroppedAndCleared) {
    ZoneLoads heatingOnly = OfficeZone();
    for (auto& block : heatingOnly.gains) block[0] = 0;
    Sizing run(heatingOnly);
    const IterationOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.dropped[0]);
    EXPECT_FALSE(outcome.dropped[1]);
    EXPECT_FALSE(outcome.failed);
    run.sizing.ClearUnsettledModes(outcome);
    EXPECT_EQ(run.design.results.requiredLength[0], 0);
    EXPECT_EQ(run.design.results.temperaturePenalty[0], 0);
    EXPECT_GT(run.design.results.requiredLength[1], 100);
}

// Heating all year round on a packed field: the passes run the penalty past 20 F and drop the
// heating. Its length is the one its own equation and the field's change agree on: one more
// pass from it gives it back, with a change within the limit.
TEST(BoreholeSizingIteration, ARunawayPenaltyGivesWayToTheLengthItsEquationAgreesOn) {
    ZoneLoads heavy = OfficeZone();
    for (auto& block : heavy.gains) block = {0, 30};
    heavy.hours = {0, 8760};
    Sizing run(heavy);
    run.design.boreSeparation = 5;
    run.design.patternRows = {10, 10};
    run.design.numberOfYears = 30;
    const IterationOutcome outcome = run.Run();
    EXPECT_FALSE(outcome.failed);
    EXPECT_TRUE(outcome.unreachable.empty());
    run.sizing.ClearUnsettledModes(outcome);
    const SizingResults& r = run.design.results;
    EXPECT_EQ(r.requiredLength[0], 0);
    const double length = r.requiredLength[1];
    const double penalty = r.temperaturePenalty[1];
    EXPECT_GT(penalty, 0);
    EXPECT_LE(penalty, BoreholeSizing::kPenaltyLimit);
    run.sizing.CalculateTemperaturePenalty();
    EXPECT_NEAR(r.temperaturePenalty[1], penalty, 1e-9);
    run.sizing.CalculateBoreLengths();
    EXPECT_NEAR(r.requiredLength[1], length, 1e-6 * length);
}

// Fluid on the wrong side of the 62 F ground gives a mode no length.
TEST(BoreholeSizingIteration, AModeWhoseFluidTheGroundCannotServeIsNamed) {
    struct Case {
        std::array<double, 2> inlet;
        std::vector<int> unreachable;
    };
    const Case cases[] = {
        {{85, 50}, {}},
        {{85, 70}, {1}},
        {{55, 50}, {0}},
        {{55, 70}, {0, 1}},
    };
    for (const Case& c : cases) {
        Sizing run(OfficeZone());
        run.design.inletTemp = c.inlet;
        const IterationOutcome outcome = run.Run();
        std::vector<int> modes;
        for (const auto& mode : outcome.unreachable) {
            modes.push_back(mode.mode);
            EXPECT_EQ(mode.inletTemp, c.inlet[mode.mode]);
            EXPECT_EQ(mode.groundTemp, 62);
        }
        EXPECT_EQ(modes, c.unreachable) << c.inlet[0] << " / " << c.inlet[1];
    }
}

TEST(BoreholeSizingIteration, ClearedLoadsEndTheRunAtTheGFunctionStep) {
    Sizing run(OfficeZone());
    run.sizing.CalculateBlockLoads();
    run.sizing.CalculateUnitPower();
    run.design.results.peakLoad = {0, 0};  // the residential limit's clearing
    run.design.results.peakDemand = {0, 0};
    EXPECT_THROW(run.sizing.SizeField(), runtime::RunTimeError);
}

TEST(BoreholeSizingIteration, AtTheLimitCoolingIsClearedFirst) {
    struct Case {
        std::array<bool, 2> converged;
        std::array<double, 2> lengths;
    };
    const Case cases[] = {
        {{false, false}, {0, 500}},
        {{true, false}, {400, 0}},
        {{true, true}, {400, 500}},
    };
    for (const Case& c : cases) {
        Sizing run(OfficeZone());
        run.design.results.requiredLength = {400, 500};
        run.design.results.temperaturePenalty = {-1, 1};
        IterationOutcome outcome;
        outcome.iterations = BoreholeSizing::kMaxIterations;
        outcome.converged = c.converged;
        run.sizing.ClearUnsettledModes(outcome);
        EXPECT_EQ(run.design.results.requiredLength, c.lengths);
    }
}

// The user hears of every mode that was not dropped and did not settle by the limit; the
// settled or dropped mode alone is no failure.
TEST(BoreholeSizingIteration, AnUnsettledLiveModeAtTheLimitIsAFailure) {
    struct Case {
        int iterations;
        std::array<bool, 2> dropped, converged;
        bool failed;
    };
    constexpr int kLimit = BoreholeSizing::kMaxIterations;
    const Case cases[] = {
        {kLimit, {false, false}, {false, false}, true},
        {kLimit, {false, false}, {true, false}, true},  // heating alone unsettled
        {kLimit, {false, false}, {false, true}, true},  // cooling alone unsettled
        {kLimit, {true, false}, {true, false}, true},
        {kLimit, {false, true}, {true, false}, false},  // the unsettled mode was dropped
        {kLimit, {false, false}, {true, true}, false},
        {12, {false, false}, {true, true}, false},
        {12, {true, true}, {true, true}, true},  // both dropped
    };
    for (const Case& c : cases) {
        IterationOutcome outcome;
        outcome.iterations = c.iterations;
        outcome.dropped = c.dropped;
        outcome.converged = c.converged;
        EXPECT_EQ(BoreholeSizing::IterationFailed(outcome), c.failed)
            << c.iterations << " dropped " << c.dropped[0] << c.dropped[1] << " converged "
            << c.converged[0] << c.converged[1];
    }
}

// Heating all year round on 100 bores 2 ft apart, g-function: at the heating's own length the
// change would pass the 20 F limit, so the field takes the length that holds it there. The
// table built for that length gives the change back, and the heating needs less there.
TEST(BoreholeSizingIteration, TheGFunctionHoldsAChangeAgainstTheModeToTheLimit) {
    Sizing run(EveryBlock({0, 30}, {0, 8760}, {0, 30}, {0, 2.5}));
    run.design.patternRows = {10, 10};
    run.design.boreholeNumber = 100;
    run.design.boreSeparation = 2;
    run.design.numberOfYears = 30;
    run.design.inletTemp[1] = 40;
    run.state.useGFunction = true;
    const IterationOutcome outcome = run.Run();
    EXPECT_FALSE(outcome.failed);
    EXPECT_TRUE(outcome.unreachable.empty());
    const SizingResults& r = run.design.results;
    const double length = r.requiredLength[1];
    EXPECT_NEAR(r.temperaturePenalty[1], BoreholeSizing::kPenaltyLimit, 1e-9);
    run.sizing.CalculateTemperaturePenalty();
    EXPECT_NEAR(r.temperaturePenalty[1], BoreholeSizing::kPenaltyLimit, 1e-6);
    run.sizing.CalculateBoreLengths();
    EXPECT_GT(r.requiredLength[1], 1);
    EXPECT_LT(r.requiredLength[1], length);
}

// One zone loaded in its first block only (kBtu/h, cooling and heating, with their full-load
// hours), with units of 36 kBtu/h and 2.5 kW.
ZoneLoads FirstBlockZone(const std::array<double, 2>& load, const std::array<double, 2>& hours) {
    ZoneLoads loads;
    loads.gains = {{{load[0], load[1]}, {0, 0}, {0, 0}, {0, 0}}};
    loads.hours = hours;
    loads.days = 7;
    loads.capacity = {36, 36};
    loads.watts = {2.5, 2.5};
    return loads;
}

// On a 55 F ground, a mode whose inlet lies across the ground is refused; whatever that inlet,
// the other mode's length and change are the same, and the same as where the mode is served at
// the other's length. In both methods, cooling beside a refused heating and heating beside a
// refused cooling.
TEST(BoreholeSizingIteration, ARefusedModesInletChangesNothingOfTheOtherMode) {
    struct Case {
        const char* what;
        std::array<double, 2> load, hours;
        int refused;
        double servedInlet;
        std::array<double, 3> refusedInlets;
        std::array<double, 2> rows;
        double separation;
    };
    const Case cases[] = {
        {"cooling, 3 x 2 at 20 ft", {36, 6}, {2500, 300}, 1, 50, {58, 60, 64}, {3, 2}, 20},
        {"cooling, 4 x 4 at 15 ft", {36, 6}, {2500, 300}, 1, 50, {58, 60, 64}, {4, 4}, 15},
        {"heating, 3 x 2 at 20 ft", {6, 36}, {300, 2500}, 0, 85, {55, 50, 40}, {3, 2}, 20},
        {"heating, 4 x 4 at 15 ft", {6, 36}, {300, 2500}, 0, 85, {55, 50, 40}, {4, 4}, 15},
    };
    for (const bool gFunction : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (gFunction ? ", g-function" : ""));
            const auto sized = [&c, gFunction](double inlet) {
                Sizing run(FirstBlockZone(c.load, c.hours));
                run.design.groundTemp = 55;
                run.design.inletTemp = {85, 40};
                run.design.inletTemp[c.refused] = inlet;
                run.design.patternRows = c.rows;
                run.design.boreholeNumber = static_cast<int16_t>(c.rows[0] * c.rows[1]);
                run.design.boreSeparation = c.separation;
                run.state.useGFunction = gFunction;
                const IterationOutcome outcome = run.Run();
                return std::pair{outcome, run.design.results};
            };
            const int other = 1 - c.refused;
            const auto [servedOutcome, served] = sized(c.servedInlet);
            ASSERT_TRUE(servedOutcome.unreachable.empty());
            ASSERT_GT(served.requiredLength[other], served.requiredLength[c.refused]);
            std::optional<SizingResults> first;
            for (const double inlet : c.refusedInlets) {
                SCOPED_TRACE(inlet);
                const auto [outcome, r] = sized(inlet);
                ASSERT_EQ(outcome.unreachable.size(), 1u);
                EXPECT_EQ(outcome.unreachable[0].mode, c.refused);
                EXPECT_EQ(outcome.unreachable[0].cause,
                          design_sizing::NoLengthCause::kInletBeyondTheGround);
                if (!first) first = r;
                EXPECT_EQ(r.requiredLength[other], first->requiredLength[other]);
                EXPECT_EQ(r.temperaturePenalty[other], first->temperaturePenalty[other]);
                // Within the 0.1 ft and 0.1 F shown.
                EXPECT_NEAR(r.requiredLength[other], served.requiredLength[other], 0.05);
                EXPECT_NEAR(r.temperaturePenalty[other], served.temperaturePenalty[other], 0.05);
            }
        }
    }
}

// A 5 x 5 field at 15 ft whose cooling dominates (300 kBtu/h for 3000 h, heating 10 kBtu/h for
// 100 h), sized with the g-function: the iteration swings past the length and drops both modes.
// The length whose penalty, from the table built for that same length, gives it back exists and
// is the result: 24,391.5 ft with a penalty of -16.45 F, within the 20 F drop limit. The
// heating load is too small for a loop of its own (a penalty beyond the limit) and stays
// dropped.
TEST(BoreholeSizingIteration, AnUnbalancedFieldTakesTheSelfConsistentLength) {
    Sizing run(EveryBlock({300, 10}, {3000, 100}, {300, 10}, {25, 1}));
    run.design.patternRows = {5, 5};
    run.design.boreSeparation = 15;
    run.state.useGFunction = true;
    const IterationOutcome outcome = run.Run();
    EXPECT_TRUE(outcome.selfConsistent);
    EXPECT_FALSE(outcome.failed);
    EXPECT_EQ(outcome.dropped, (std::array<bool, 2>{false, true}));
    const SizingResults& r = run.design.results;
    const double length = r.requiredLength[0];
    const double penalty = r.temperaturePenalty[0];
    EXPECT_NEAR(length, 24391.5, 0.1);
    EXPECT_NEAR(penalty, -16.447, 0.001);

    // The table is whole, for the simulations and graphs that read it later, and one more
    // penalty and length pass from it gives the same penalty and length back.
    for (const auto& row : run.state.gFunctionTable) EXPECT_TRUE(std::isfinite(row[1]));
    run.sizing.CalculateTemperaturePenalty();
    EXPECT_NEAR(r.temperaturePenalty[0], penalty, 1e-6);
    run.sizing.CalculateBoreLengths();
    EXPECT_NEAR(r.requiredLength[0] / length, 1.0, 1e-6);
    run.sizing.ClearUnsettledModes(outcome);
    EXPECT_EQ(r.requiredLength[1], 0);
}

// The sizing's search gives the lengths of the scan and bisection it replaced, on fields whose
// cooling outweighs their heating as in the test above (the loads grow with the bores).
TEST(BoreholeSizingIteration, TheSelfConsistentSearchGivesTheLengthsOfScanAndBisection) {
    calc_test::WriteGridFile("jittered.txt", calc_test::JitteredGridText(50, 40));
    struct Case {
        const char* what;
        int bores;
        bool gridFile;
        bool hybrid;
    };
    const Case cases[] = {
        {"5 x 5 at 15 ft", 25, false, false},
        {"5 x 5 at 15 ft, hybrid", 25, false, true},
        {"2000-bore grid file", 2000, true, false},
        {"2000-bore grid file, hybrid", 2000, true, true},
    };
    for (const Case& c : cases) {
        ZoneLoads loads = OfficeZone();
        const double share = c.bores / 25.0;
        for (auto& block : loads.gains) block = {300 * share, 10 * share};
        loads.hours = {3000, 100};
        loads.capacity = {300 * share, 10 * share};
        loads.watts = {25 * share, share};
        Sizing run(loads);
        run.design.patternRows = {5, 5};
        run.design.boreSeparation = 15;
        run.design.useExternalFile = c.gridFile;
        run.design.gridFileName = "jittered.txt";
        run.state.useGFunction = true;
        run.state.hybridRecalculation = c.hybrid;
        run.design.results.hybridPercent = {c.hybrid ? 20.0 : 0.0, 0.0};
        run.sizing.CalculateBlockLoads();
        run.sizing.CalculateUnitPower();
        if (c.hybrid) run.sizing.ApplyHybridShare();
        const IterationOutcome outcome = run.sizing.SizeField();
        ASSERT_TRUE(outcome.selfConsistent) << c.what;
        EXPECT_EQ(run.design.boreholeNumber, c.bores);

        const SizingResults& r = run.design.results;
        const auto reference = borehole_reference::ScanAndBisect(run.sizing, c.bores);
        ASSERT_TRUE(reference) << c.what;
        for (int mode = 0; mode < 2; ++mode) {
            EXPECT_EQ(!outcome.dropped[mode], reference->kept[mode]) << c.what;
            if (!reference->kept[mode]) continue;
            EXPECT_NEAR(r.requiredLength[mode] / reference->length[mode], 1.0, 1e-9)
                << c.what << " mode " << mode;
            EXPECT_NEAR(r.temperaturePenalty[mode], reference->penalty[mode],
                        1e-9 * std::abs(reference->penalty[mode]))
                << c.what << " mode " << mode;
        }
    }
}

// The search against the dense scan and bisection on excess curves chosen for it, 10 bores (10
// to 100,000 ft, quarter-decade steps at 1,000, 1,778 and 3,162 ft), with the quarter-decade
// steps of a large grid-file field and the eighth steps of a rectangle. The scan that looked
// only at the ends of its steps returned 30,000 ft for the dip and nothing for the gap.
TEST(BoreholeSizingIteration, TheSelfConsistentSearchGivesTheShortestRootOfADenseScan) {
    using Excess = std::function<std::optional<double>(double total)>;
    struct Case {
        const char* what;
        Excess excess;  // none: no mode is kept
        std::optional<double> governing;  // the governing length found, ft
    };
    const Case cases[] = {
        {"one root", [](double t) { return 3000 - t; }, 3000},
        // Both ends of the 1,000 - 1,778 ft step above zero, the excess below it from 1,200
        // to 1,300 ft, and a second root far beyond.
        {"two roots in one step",
         [](double t) { return t < 5000 ? 0.001 * (t - 1200) * (t - 1300) : 30000 - t; }, 1200},
        // The 1,778 - 3,162 ft step brackets the root, and its solving meets the gap.
        {"gap inside the bracket",
         [](double t) -> std::optional<double> {
             if (t > 1850 && t < 2950) return std::nullopt;
             return t < 3000 ? 0.01 * (3000 - t) : 10 * (3000 - t);
         },
         3000},
        {"gap at the root's shorter side",
         [](double t) -> std::optional<double> {
             if (t > 2000 && t < 2950) return std::nullopt;
             return 3000 - t;
         },
         3000},
        // Lengths that jump across zero: within the 1 % test the root is the trial at or
        // below zero, 20 ft short of its total; beyond it none, and the next root is taken.
        {"jump within 1 %", [](double t) { return t < 3000 ? 10.0 : -20.0; }, 2980},
        {"jump beyond 1 %",
         [](double t) { return t < 3000 ? 50 : t < 8000 ? -50 : 12000 - t; }, 12000},
        {"no root", [](double t) { return 0.5 * t; }, std::nullopt},
    };
    for (const Case& c : cases) {
        const borehole::TrialAt trialAt = [&c](double total) -> std::optional<TrialLengths> {
            const std::optional<double> excess = c.excess(total);
            if (!excess) return std::nullopt;
            TrialLengths trial;
            trial.kept = {true, false};
            trial.length[0] = total + *excess;
            trial.excess = *excess;
            return trial;
        };
        const auto reference = borehole_reference::ScanAndBisect(trialAt, 10, 100);
        ASSERT_EQ(reference.has_value(), c.governing.has_value()) << c.what;
        if (reference) {
            EXPECT_NEAR(reference->length[0] / *c.governing, 1.0, 1e-8) << c.what;
        }
        for (const int steps : {16, 128}) {
            const auto found = FindSelfConsistentLengths(
                trialAt, {.shortest = 10, .longest = 100000, .steps = steps, .wanted = {true, false}});
            ASSERT_EQ(found.has_value(), reference.has_value()) << c.what << ", " << steps;
            if (!found) continue;
            EXPECT_NEAR(found->length[0] / reference->length[0], 1.0, 1e-8) << c.what << ", " << steps;
            EXPECT_LE(found->excess, 0) << c.what << ", " << steps;
        }
    }
}

// A steep fall of the lengths over the shortest trials, a thousand times shorter than the root,
// leaves the scan near the root as careful as where the lengths never fell: it takes as many
// trials as on the curve without the fall, and not the many more of steps cut to an eighth.
TEST(BoreholeSizingIteration, AFallOfTheShortestTrialsDoesNotSlowTheScanNearTheRoot) {
    const auto trialsToRoot = [](const std::function<double(double)>& excess) {
        int trials = 0;
        const borehole::TrialAt trialAt = [&](double total) -> std::optional<TrialLengths> {
            ++trials;
            TrialLengths trial;
            trial.kept = {true, false};
            trial.excess = excess(total);
            trial.length[0] = total + trial.excess;
            return trial;
        };
        const auto found = FindSelfConsistentLengths(
            trialAt, {.shortest = 10, .longest = 100000, .steps = 16, .wanted = {true, false}});
        EXPECT_TRUE(found);
        if (found) {
            EXPECT_NEAR(found->length[0] - found->excess, 30000, 1e-6);
        }
        return trials;
    };
    const int flat = trialsToRoot([](double t) { return 30000 - t; });
    const int fallingFirst =
        trialsToRoot([](double t) { return t < 20 ? 30000 + 100 * (20 - t) - t : 30000 - t; });
    EXPECT_EQ(fallingFirst, flat);
}

// Designs on grid-file fields of 342 to 1,260 bores, each sized once with a dense scan and
// bisection, whose excess dips below zero for a few percent of the length between two
// quarter-decade steps whose ends lie above zero, or falls through zero three times within one
// step. The quarter-decade scan returned a root 1.2 to 8 times the shortest. Each data file
// holds one design (the inputs of Calculate, its zones and its grid file's text) and the excess
// sampled around the shortest root, as it was while the refused heating still took part in
// the search.
struct LargeFieldSizing : Sizing {
    explicit LargeFieldSizing(const QJsonObject& in)
        : Sizing(borehole_tests::JsonZoneLoads(in["zones"].toArray().at(0).toObject())) {
        const QJsonArray zones = in["zones"].toArray();
        for (qsizetype k = 1; k < zones.size(); ++k) {
            window.zones.push_back(
                calc_test::MakeZone(borehole_tests::JsonZoneLoads(zones[k].toObject())));
        }
        borehole_tests::ReadJsonInputs(in, design, state);
        const std::string gridName = in["gridName"].toString().toStdString();
        calc_test::WriteGridFile(gridName, in["gridText"].toString().toStdString());
        design.useExternalFile = true;
        design.gridFileName = gridName;
    }
};

struct LargeField {
    const char* name;
    int bores;
    double shortestRoot;  // total length, ft, of the dense scan
};

constexpr LargeField kLargeFields[] = {
    {"longer_root_342_bores", 342, 21200.8},
    {"longer_root_420_bores", 420, 30425.0},
    {"longer_root_594_bores", 594, 27618.8},
    {"longer_root_1260_bores", 1260, 29911.7},
};

// Their heating fluid enters the heat pumps above the undisturbed ground: only years of the
// cooling's heat would warm the ground enough, and the sizing refuses the heating. The roots
// are the cooling's alone: a refused mode keeps no root and drops none. With the tables at the
// depth of the grid file's own bores the passes settle within their 1 % of that root.
TEST(BoreholeSizingIteration, ALargeFieldTakesTheShortestSelfConsistentLength) {
    for (const LargeField& field : kLargeFields) {
        LargeFieldSizing run(borehole_tests::ReadDesignJson(field.name));
        const IterationOutcome outcome = run.Run();
        EXPECT_NEAR(run.design.results.requiredLength[0], field.shortestRoot,
                    0.01 * field.shortestRoot)
            << field.name;
        EXPECT_FALSE(outcome.failed) << field.name;
        EXPECT_EQ(run.design.boreholeNumber, field.bores) << field.name;
        ASSERT_EQ(outcome.unreachable.size(), 1u) << field.name;
        EXPECT_EQ(outcome.unreachable[0].mode, 1) << field.name;
        EXPECT_EQ(outcome.unreachable[0].cause,
                  design_sizing::NoLengthCause::kInletBeyondTheGround);
        EXPECT_GT(run.design.results.requiredLength[0], 0) << field.name;
        // The search's root, the dense scan's as written to 0.1 ft.
        const std::optional<TrialLengths> found = run.sizing.FindSelfConsistentLengths();
        ASSERT_TRUE(found) << field.name;
        double total = 0;
        for (int mode = 0; mode < 2; ++mode) {
            if (found->kept[mode]) total = std::max(total, found->length[mode]);
        }
        EXPECT_NEAR(total, field.shortestRoot, 0.1) << field.name;
    }
}

// The same designs' excess curves as trials, drawn straight between their samples, scanned
// from the first sample to the last in the quarter-decade steps that passed over the shortest
// root.
struct CurveSample {
    double total = 0;
    double excess = 0;
};

std::vector<CurveSample> ReadExcessCurve(const std::string& name) {
    std::ifstream file(std::string(KORVANE_TEST_DATA_DIR) + "/" + name + ".curve.txt");
    EXPECT_TRUE(file) << name;
    std::vector<CurveSample> samples;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        CurveSample sample;
        row >> sample.total >> sample.excess;
        samples.push_back(sample);
    }
    return samples;
}

TrialLengths CurveTrial(const std::vector<CurveSample>& samples, double total) {
    const auto after =
        std::upper_bound(samples.begin() + 1, samples.end() - 1, total,
                         [](double t, const CurveSample& sample) { return t < sample.total; });
    const CurveSample& shorter = *(after - 1);
    const CurveSample& longer = *after;
    const double share = (total - shorter.total) / (longer.total - shorter.total);
    TrialLengths trial;
    trial.excess = shorter.excess + share * (longer.excess - shorter.excess);
    trial.kept = {true, false};
    trial.length[0] = total + trial.excess;
    return trial;
}

TEST(BoreholeSizingIteration, TheSearchFindsTheShortestRootOfALargeFieldsExcessCurve) {
    const struct {
        const char* name;
        int steps;  // quarter decades from the first sample to the last
    } curves[] = {
        {"longer_root_342_bores", 1},
        {"longer_root_420_bores", 1},
        {"longer_root_594_bores", 3},
        {"longer_root_1260_bores", 1},
    };
    for (const auto& curve : curves) {
        const std::vector<CurveSample> samples = ReadExcessCurve(curve.name);
        ASSERT_GE(samples.size(), 2u) << curve.name;
        // The first fall through zero, drawn straight between its samples.
        std::optional<double> root;
        for (size_t k = 1; k < samples.size() && !root; ++k) {
            const CurveSample& a = samples[k - 1];
            const CurveSample& b = samples[k];
            if (a.excess > 0 && b.excess <= 0) {
                root = a.total + a.excess / (a.excess - b.excess) * (b.total - a.total);
            }
        }
        ASSERT_TRUE(root) << curve.name;
        const auto found = FindSelfConsistentLengths(
            [&samples](double total) { return CurveTrial(samples, total); },
            {.shortest = samples.front().total,
             .longest = samples.back().total,
             .steps = curve.steps,
             .wanted = {true, true}});
        EXPECT_TRUE(found) << curve.name;
        if (found) {
            EXPECT_NEAR(found->length[0] - found->excess, *root, 1e-6 * *root) << curve.name;
        }
    }
}

// A design in fixed-length mode, after the window's steps 1 and 2.
struct FixedLength : Sizing {
    FixedLength(const ZoneLoads& loads, double lengthABore, bool gFunction) : Sizing(loads) {
        design.fixedLengthMode = true;
        design.fixedLength = lengthABore;
        state.useGFunction = gFunction;
        sizing.CalculateBlockLoads();
        sizing.CalculateUnitPower();
    }
};

// Sizing the design at the inlets the fixed-length mode found needs the fixed length for each
// mode, with the same change of the ground: both modes are solved with the change at the fixed
// length, whichever method gives it. A mode far past its need enters at the ground, which the
// sizing refuses: it needs no length of its own.
TEST(BoreholeFixedLength, SizingAtTheInletsFoundNeedsTheFixedLength) {
    for (const bool gFunction : {false, true}) {
        for (const double lengthABore : {80.0, 100.0, 150.0}) {
            SCOPED_TRACE(std::to_string(lengthABore) + (gFunction ? " ft, g-function" : " ft"));
            FixedLength fixed(OfficeZone(), lengthABore, gFunction);
            std::vector<int> pushed;
            std::array<double, 2> lastRated{};
            ASSERT_FALSE(fixed.sizing
                             .SolveFixedLength([&](int mode, const std::array<double, 2>& inlets) {
                                 pushed.push_back(mode);
                                 lastRated = inlets;
                                 return std::optional<int>();
                             })
                             .failed);
            EXPECT_EQ(pushed.front(), 0);
            // The units stand rated at the inlets found.
            EXPECT_EQ(lastRated, fixed.design.inletTemp);
            const double total = 24 * lengthABore;
            const SizingResults& found = fixed.design.results;
            EXPECT_EQ(found.requiredLength, (std::array<double, 2>{total, total}));
            EXPECT_EQ(found.temperaturePenalty[0], found.temperaturePenalty[1]);

            Sizing sized(OfficeZone());
            sized.state.useGFunction = gFunction;
            sized.design.inletTemp = fixed.design.inletTemp;
            sized.Run();
            int checked = 0;
            for (int mode = 0; mode < 2; ++mode) {
                if (fixed.design.inletTemp[mode] == fixed.design.groundTemp) continue;
                ++checked;
                EXPECT_NEAR(sized.design.results.requiredLength[mode], total, 0.01 * total);
                EXPECT_NEAR(sized.design.results.temperaturePenalty[mode],
                            found.temperaturePenalty[mode],
                            0.02 * std::abs(found.temperaturePenalty[mode]));
            }
            EXPECT_GT(checked, 0);
        }
    }
}

// Far past the length a mode needs, the length equation would put the inlet up to half the
// drop across the heat pumps beyond the ground: the cooling inlet below it, the heating inlet
// above it. Each stays on its own side of the ground, and the unit's change beyond, whatever
// inlets the solve starts from.
TEST(BoreholeFixedLength, FarPastTheNeedEachInletStaysOnItsSideOfTheGround) {
    for (const double lengthABore : {150.0, 300.0, 1000.0, 10000.0}) {
        SCOPED_TRACE(lengthABore);
        FixedLength fixed(OfficeZone(), lengthABore, false);
        fixed.design.inletTemp = {55, 70};
        ASSERT_FALSE(fixed.sizing.SolveFixedLength({}).failed);
        EXPECT_GE(fixed.design.inletTemp[0], fixed.design.groundTemp);
        EXPECT_LE(fixed.design.inletTemp[1], fixed.design.groundTemp);
        EXPECT_GT(fixed.design.unitOutletTemp[0], fixed.design.inletTemp[0]);
        EXPECT_LT(fixed.design.unitOutletTemp[1], fixed.design.inletTemp[1]);
    }
}

// A mode without flow stands at the ground, whatever inlet the design held, and needs no length.
TEST(BoreholeFixedLength, AModeWithoutFlowStandsAtTheGroundAndNeedsNoLength) {
    ZoneLoads heatingOnly = OfficeZone();
    for (auto& block : heatingOnly.gains) block[0] = 0;
    FixedLength fixed(heatingOnly, 300, false);
    EXPECT_FALSE(fixed.sizing.SolveFixedLength({}).failed);
    EXPECT_EQ(fixed.design.inletTemp[0], fixed.design.groundTemp);
    EXPECT_NE(fixed.design.inletTemp[1], 50);
    EXPECT_EQ(fixed.design.results.requiredLength, (std::array<double, 2>{0, 7200}));
    EXPECT_EQ(fixed.design.results.temperaturePenalty[0], 0);
}

// Without a length to carry the loads, or with temperatures that are no numbers, the solve
// says the mode has no solution and the design keeps its temperatures, with no lengths.
TEST(BoreholeFixedLength, NoLengthOrNoNumberIsNoSolution) {
    struct Case {
        const char* what;
        double lengthABore;
        double groundTemp;
    };
    for (const Case& c : {Case{"no length", 0, 62}, Case{"negative length", -100, 62},
                          Case{"no number", 150, std::numeric_limits<double>::infinity()}}) {
        SCOPED_TRACE(c.what);
        FixedLength fixed(OfficeZone(), c.lengthABore, false);
        fixed.design.groundTemp = c.groundTemp;
        const std::array<double, 2> inlet = fixed.design.inletTemp;
        const FixedLengthOutcome outcome = fixed.sizing.SolveFixedLength({});
        EXPECT_TRUE(outcome.failed);
        EXPECT_EQ(outcome.refused, (std::array{NoInlet::kNoSolution, NoInlet::kNoSolution}));
        EXPECT_EQ(fixed.design.inletTemp, inlet);
        EXPECT_EQ(fixed.design.results.requiredLength, (std::array<double, 2>{0, 0}));
    }
}

// Units whose power follows the inlet as a catalogue unit's does: the cooling EER falls and the
// heating COP rises with the entering temperature. `steepness` scales how fast.
RateUnitsAt RatingThatFollowsTheInlet(calc_test::FakeCalculationWindow& window,
                                      double steepness = 1) {
    return [&window, steepness](int, const std::array<double, 2>& inletTemp) {
        MiniPump& unit = *window.zones[0].pump();
        std::array<double, 2> cop{};
        for (int mode = 0; mode < 2; ++mode) {
            const double inlet = inletTemp[mode];
            cop[mode] = mode == 0 ? (20 - steepness * 0.15 * (inlet - 60)) / 3.412
                                  : 3.2 + steepness * 0.04 * (inlet - 50);
            if (!(cop[mode] > 0)) return std::optional<int>(mode);
        }
        for (int mode = 0; mode < 2; ++mode) {
            unit.setWatts(mode, unit.capacity(mode) / cop[mode] / 3.412);
        }
        return std::optional<int>();
    };
}

// The solve rates the units afresh at each trial inlet: whatever rating the zones held and
// whatever inlets the design started from, it finds the same inlets, and the units stand
// rated there.
TEST(BoreholeFixedLength, TheSameInletsFromAnyStartingRating) {
    for (const bool gFunction : {false, true}) {
        for (const bool hybrid : {false, true}) {
            SCOPED_TRACE(std::string(gFunction ? "g-function" : "line source") +
                         (hybrid ? ", hybrid" : ""));
            std::optional<std::array<double, 2>> first;
            for (const std::array<double, 3> start :
                 {std::array<double, 3>{3, 85, 50}, {0.5, 110, 30}, {12, 62, 62}}) {
                FixedLength fixed(OfficeZone(), 100, gFunction);
                if (hybrid) {
                    fixed.state.hybridRecalculation = true;
                    fixed.design.results.hybridPercent = {20, 10};
                    fixed.sizing.ApplyHybridShare();
                }
                fixed.window.zones[0].pump()->setWatts(0, start[0]);
                fixed.design.inletTemp = {start[1], start[2]};
                const RateUnitsAt rate = RatingThatFollowsTheInlet(fixed.window);
                ASSERT_FALSE(fixed.sizing.SolveFixedLength(rate).failed);
                const std::array<double, 2> inlet = fixed.design.inletTemp;
                EXPECT_GT(inlet[0], fixed.design.groundTemp);
                if (!first) first = inlet;
                EXPECT_NEAR(inlet[0], (*first)[0], 1e-4);
                EXPECT_NEAR(inlet[1], (*first)[1], 1e-4);
                // The units stand rated at the inlets found.
                const MiniPump shown = *fixed.window.zones[0].pump();
                for (int mode = 0; mode < 2; ++mode) rate(mode, inlet);
                EXPECT_DOUBLE_EQ(fixed.window.zones[0].pump()->watts(0), shown.watts(0));
                EXPECT_DOUBLE_EQ(fixed.window.zones[0].pump()->watts(1), shown.watts(1));
            }
        }
    }
}

// Where the units' power grows with the inlet faster than the loop sheds their heat until
// they cannot be rated, no inlet agrees: the design is refused, its modes standing at the
// ground, where the inputs alone put them.
TEST(BoreholeFixedLength, NoInletWhereTheRatedUnitsAndTheGroundDisagree) {
    FixedLength fixed(OfficeZone(), 20, false);
    const FixedLengthOutcome outcome =
        fixed.sizing.SolveFixedLength(RatingThatFollowsTheInlet(fixed.window, 3));
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.refused[0], NoInlet::kUnratable);
    EXPECT_EQ(fixed.design.inletTemp[0], fixed.design.groundTemp);
    EXPECT_EQ(fixed.design.results.requiredLength, (std::array<double, 2>{0, 0}));
}

}  // namespace
}  // namespace borehole
