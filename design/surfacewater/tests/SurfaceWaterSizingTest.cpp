#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/SurfaceWaterTables.h"
#include "design/tests/SpoiltInput.h"
#include "runtime/RunTimeError.h"

namespace surfacewater {
namespace {

// A design whose headers carry no heat: the approach is the inlet less the circuit water.
SurfaceWaterDesign WithoutHeaderRuns() {
    SurfaceWaterDesign d;
    d.headerLength = {0, 0, 0, 0};
    return d;
}

TEST(LengthPerTonTest, CubicInsideTheFittedRangeAndLinearBeyondIt) {
    struct Case {
        int16_t style, mode, pipe;
        double approach, perTon;
    };
    const Case cases[] = {
        // Coil, cooling, 1 in. at 10 deg F: 1224.5566 - 2150.1288 + 1754.685 - 521.5.
        {0, 0, 1, 10, 307.6128},
        // The range limits belong to the cubic; just past them the linear fit takes over.
        {1, 0, 2, 13, 170.155274},
        {1, 0, 2, 13.01, 227.9987 - 2.9229 * 13.01},
        {0, 1, 1, -9, 223.45021},
        {0, 1, 1, -9.01, 256.64 - 3.516 * 9.01},
        // 1 F from the water the curves still hold.
        {0, 0, 1, 1, 1224.5566 - 215.01288 + 17.54685 - 0.5215},
        {0, 1, 1, -1, 966.6667 - 222.9365 + 25.5952 - 1.11111},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LengthPerTon(c.style, c.mode, c.pipe, c.approach, 10), c.perTon, 1e-6)
            << c.style << " " << c.mode << " " << c.pipe << " " << c.approach;
    }
}

// Nearer the water than 1 F the circuit's exchange takes over from the curves, which level
// off: the length grows as ln(1 + range / approach) from the curve's value at 1 F, without
// bound, and no approach at or past the water has a length.
TEST(LengthPerTonTest, GrowsWithoutBoundAsTheFluidNearsTheWater) {
    const double atOneDegree = LengthPerTon(0, 0, 1, 1, 10);
    EXPECT_NEAR(LengthPerTon(0, 0, 1, 0.5, 10), atOneDegree * std::log(21) / std::log(11), 1e-9);
    EXPECT_NEAR(LengthPerTon(1, 1, 3, -0.1, 4),
                LengthPerTon(1, 1, 3, -1, 4) * std::log(41) / std::log(5), 1e-9);
    // No change of temperature through the circuits: the limit, 1 / approach.
    EXPECT_NEAR(LengthPerTon(0, 0, 1, 0.25, 0), atOneDegree * 4, 1e-9);
    for (int mode = 0; mode <= 1; ++mode) {
        const double side = mode == 0 ? 1 : -1;
        double before = LengthPerTon(0, mode, 0, side * 1.5, 8);
        for (const double approach : {1.0, 0.999, 0.5, 1e-3, 1e-6, 1e-12, 1e-300}) {
            const double perTon = LengthPerTon(0, mode, 0, side * approach, 8);
            EXPECT_GT(perTon, before) << mode << " " << approach;
            before = perTon;
        }
        EXPECT_GT(before, 100 * LengthPerTon(0, mode, 0, side, 8)) << mode;
        for (const double pastWater : {0.0, -0.01, -5.0}) {
            EXPECT_THROW(LengthPerTon(0, mode, 0, side * pastWater, 8), runtime::RunTimeError)
                << mode << " " << pastWater;
        }
    }
}

TEST(HeaderTemperatureChangeTest, RunsInWaterThenSoilEachStartingFromTheLastOne) {
    SurfaceWaterDesign d;
    d.results.systemFlow = {60, 60};
    d.headerLines = {2, 3};
    d.headerLength = {50, 50, 20, 10};
    d.correctedGroundTemp = {77, 45};
    // Two primary lines of 30 gpm and three branches on each: 10 gpm a branch, in water as in
    // soil. Worked by hand: dBW = 0.01 x 20 x (70 - 90) / 10 = -0.4;
    // dPW = 0.011 x 50 x (70 - 89.6) / 30; dBS = 0.0016 x 10 x (77 - (90 + W)) / 10;
    // dPS = 0.0017 x 50 x (77 - (90 + W + dBS)) / 30.
    const double dBW = -0.4;
    const double dPW = 0.55 * (70 - 89.6) / 30;
    const double W = dBW + dPW;
    const double dBS = 0.016 * (77 - (90 + W)) / 10;
    const double dPS = 0.085 * (77 - (90 + W + dBS)) / 30;
    const auto change = HeaderTemperatureChange(d, 90, 0);
    EXPECT_NEAR(change[0], W, 1e-12);
    EXPECT_NEAR(change[1], dPS + dBS, 1e-12);
}

// A run takes the fluid towards its surroundings' temperature and never past it: one whose
// exchange reaches 1 brings the fluid to it, whatever the fluid the circuits return.
TEST(HeaderTemperatureChangeTest, ARunNeverTakesTheFluidPastItsSurroundings) {
    SurfaceWaterDesign d;
    d.results.systemFlow = {1, 1};
    d.headerLength = {200, 0, 0, 0};  // 0.011 x 200 / 1 gpm: the run takes 2.2 times its difference
    EXPECT_TRUE(HeadersSettleTheFluid(d, 0));
    for (const double fluid : {40.0, 70.0, 90.0}) {
        EXPECT_EQ(HeaderTemperatureChange(d, fluid, 0), (std::array<double, 2>{70 - fluid, 0}));
        EXPECT_EQ(FluidAtHeatPumps(d, fluid, 0), 70);
    }
    d.headerLength = {50, 50, 0, 0};
    d.results.systemFlow = {0.5, 0.5};  // the run in water takes 1.1 times its difference
    EXPECT_TRUE(HeadersSettleTheFluid(d, 0));
    EXPECT_TRUE(HeadersSettleTheFluid(d, 1));
    d.results.systemFlow = {0.56, 0.56};
    EXPECT_FALSE(HeadersSettleTheFluid(d, 0));
    EXPECT_NEAR(HeaderTemperatureChange(d, 90, 0)[0], 0.55 / 0.56 * (70 - 90), 1e-12);
}

TEST(HeaderTemperatureChangeTest, NoFlowOrNoPrimaryLineGivesNoChange) {
    SurfaceWaterDesign d;
    d.results.systemFlow = {0, 30};
    EXPECT_EQ(HeaderTemperatureChange(d, 90, 0), (std::array<double, 2>{0, 0}));
    d.headerLines = {0, 0};  // a design file may hold what the entry rules refuse
    EXPECT_EQ(HeaderTemperatureChange(d, 40, 1), (std::array<double, 2>{0, 0}));
    d.headerLines = {1, 0.5};  // less than one branch line: no branch runs
    d.headerLength = {0, 0, 100, 100};
    EXPECT_EQ(HeaderTemperatureChange(d, 40, 1), (std::array<double, 2>{0, 0}));
}

TEST(ApproachIterationTest, SettlesInTwoPassesWithoutHeaderRuns) {
    SurfaceWaterDesign d = WithoutHeaderRuns();
    d.inletTemp = {90, 30};
    d.waterLoopTemp = {80, 39.2};
    d.results.systemFlow = {25, 20};
    const ApproachResult r = IterateApproachTemperature(d);
    EXPECT_DOUBLE_EQ(r.approachTemp[0], 10);
    EXPECT_NEAR(r.approachTemp[1], -9.2, 1e-12);
    EXPECT_EQ(r.passes, (std::array<int, 2>{2, 2}));
}

TEST(ApproachIterationTest, AnApproachOfZeroSettlesWhenTheNextIsZeroToo) {
    SurfaceWaterDesign d = WithoutHeaderRuns();
    d.inletTemp = {80, 36};
    d.waterLoopTemp = {80, 39.2};
    const ApproachResult r = IterateApproachTemperature(d);
    EXPECT_EQ(r.approachTemp[0], 0);
    EXPECT_EQ(r.passes[0], 2);
}

// Headers that take nearly all of their difference: the passes close in too slowly to settle
// in five, and the approach they close in on is solved, the one at which the fluid reaches the
// heat pumps at the inlet temperature.
TEST(ApproachIterationTest, PassesThatDoNotSettleTakeTheSolvedApproach) {
    SurfaceWaterDesign d;
    d.inletTemp = {90, 36};
    d.waterLoopTemp = {80, 39.2};
    d.headerLength = {90, 0, 0, 0};  // 0.011 x 90 / 1 gpm: 0.99 of the difference
    d.results.systemFlow = {1, 0};
    const ApproachResult r = IterateApproachTemperature(d);
    EXPECT_EQ(r.passes[0], 5);
    // 90 = 70 + 0.01 (E - 70): E = 2070.
    EXPECT_NEAR(r.approachTemp[0], 2070 - 80, 1e-6);
    EXPECT_NEAR(FluidAtHeatPumps(d, 80 + r.approachTemp[0], 0), 90, 1e-9);
    EXPECT_NEAR(r.approachTemp[1], 36 - 39.2, 1e-12);  // no flow in heating: inlet less water
}

// Coil, cooling, 1 in. pipe, approach 10 deg F, 120 kBtu/h peak at 8 kW, water.
SurfaceWaterDesign CoolingCoilAtTenDegrees(double flowPerTon) {
    SurfaceWaterDesign d;
    d.inletTemp = {90, 36};
    d.flowRate = flowPerTon;
    d.results.peakLoad = {120, 0};
    d.results.unitPower = {8, 0};
    CalculateFluidTemperatures(d);
    d.results.approachTemp = {10, -3};
    return d;
}

TEST(LoopLengthTest, CorrectsFromTheReferenceFlowToTheDesignFlow) {
    SurfaceWaterDesign d = CoolingCoilAtTenDegrees(2.5);
    EXPECT_NEAR(d.results.unitOutletTemp[0], 101.770, 1e-3);
    // Tr = 99.808, Aref = 14.904, Adesign = 15.885: 307.6128 x Aref / Adesign per ton.
    LoopLengthResult r = CalculateLoopLengths(d);
    EXPECT_FALSE(r.fellBack);
    EXPECT_NEAR(r.totalLength[0], 2886.19, 0.01);
    EXPECT_EQ(r.totalLength[1], 0);  // no heating load

    // At the reference flow the mean approaches agree and nothing is corrected.
    r = CalculateLoopLengths(CoolingCoilAtTenDegrees(3));
    EXPECT_NEAR(r.totalLength[0], 3076.128, 1e-6);
}

TEST(LoopLengthTest, ANegativeLengthPerTonGivesNoLength) {
    SurfaceWaterDesign d = CoolingCoilAtTenDegrees(3);
    d.results.approachTemp[0] = 100;  // 300 - 3.84617 x 100 < 0
    EXPECT_EQ(CalculateLoopLengths(d).totalLength[0], 0);
}

TEST(LoopLengthTest, AStepThatCannotFinishGivesOneFootAndSaysWhy) {
    const design_test::SpoiltInput<SurfaceWaterDesign> cases[] = {
        {"style outside the tables", [](SurfaceWaterDesign& d) { d.loopStyle = 3; },
         runtime::kSubscriptOutOfRange},
        // The mean approach at the design flow is 0: outlet = inlet - 2 A, 70 F. Headers in
        // 200 F water take a fifth of their difference, so fluid returned at that outlet still
        // reaches the heat pumps above the 90 F inlet, and the circuits are sized.
        {"zero mean approach",
         [](SurfaceWaterDesign& d) {
             d.results.unitOutletTemp[0] = d.inletTemp[0] - 2 * d.results.approachTemp[0];
             d.waterHeaderTemp[0] = 200;
             d.headerLength = {0.2 * 25 / 0.011, 0, 0, 0};
         },
         runtime::kDivisionByZero},
        // So near the water that the circuit's exchange gives no finite length.
        {"length not finite", [](SurfaceWaterDesign& d) { d.results.approachTemp[0] = 1e-320; },
         runtime::kOverflow},
        // The leaving temperature at the reference flow divides by both fluid properties.
        {"no fluid density", [](SurfaceWaterDesign& d) { d.fluidDensity = 0; },
         runtime::kDivisionByZero},
        {"no specific heat", [](SurfaceWaterDesign& d) { d.specificHeat = 0; },
         runtime::kDivisionByZero},
    };
    for (const auto& c : cases) {
        SurfaceWaterDesign d = CoolingCoilAtTenDegrees(2.5);
        c.spoil(d);
        const LoopLengthResult r = CalculateLoopLengths(d);
        EXPECT_TRUE(r.fellBack) << c.what;
        EXPECT_EQ(r.errorNumber, c.error) << c.what;
        // Heating has no load and no length to fall back from.
        EXPECT_EQ(r.totalLength, (PerMode{1, 0})) << c.what;
    }
}

// A fluid that carries no heat has no reference outlet to size from: the lengths fall back to
// 1 ft, but only for a mode the circuits size, never beside a refusal or for a mode the
// headers alone serve.
TEST(LoopLengthTest, AFluidCarryingNoHeatFallsBackOnlyWhereTheCircuitsAreSized) {
    struct Case {
        const char* what;
        PerMode inlet;
        double winterGround;  // around the headers in soil, deg F
        bool fellBack;
        PerMode length;
    };
    // The units send out what they take in: the headers' soil warms heating's fluid past a 36 F
    // inlet unless the soil is colder.
    const Case cases[] = {
        {"both sized", {55, 36}, 30, true, {1, 1}},
        {"heating served by the headers alone", {55, 36}, 49.9, true, {1, 0}},
        {"heating refused", {55, 40}, 30, true, {1, 0}},
        {"both refused", {40, 40}, 30, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfaceWaterDesign d;
        d.fluidDensity = 0;
        d.inletTemp = c.inlet;
        d.correctedGroundTemp[1] = c.winterGround;
        d.results.peakLoad = {36, 30};
        d.results.unitPower = {2.5, 2.2};
        const SizingOutcome outcome = SizeCircuits(d);
        EXPECT_EQ(outcome.lengths.fellBack, c.fellBack);
        EXPECT_EQ(d.results.totalLength, c.length);
    }
    // Headers that settle heating's fluid in 60 F soil serve it alone, beside cooling's refusal.
    SurfaceWaterDesign d;
    d.specificHeat = 0;
    d.inletTemp = {40, 36};
    d.correctedGroundTemp[1] = 60;
    d.headerLength = {0, 5000, 0, 0};
    d.results.peakLoad = {36, 30};
    d.results.unitPower = {2.5, 2.2};
    const SizingOutcome outcome = SizeCircuits(d);
    EXPECT_EQ(outcome.refused[0], CircuitRefusal::Inlet);
    EXPECT_TRUE(outcome.headersAlone[1]);
    EXPECT_FALSE(outcome.lengths.fellBack);
    EXPECT_EQ(d.results.totalLength, (PerMode{0, 0}));
}

TEST(ParallelLoopsTest, LimitedByTheMinimumCircuitFlow) {
    struct Case {
        double systemFlow, minimumFlow;
        int16_t entered;
        double maximum;
        int16_t kept;
    };
    const Case cases[] = {
        {30, 2.8, 12, 10, 10}, {30, 2.8, 8, 10, 8},
        {30, 2.8, 10, 10, 10}, {2.8, 2.8, 5, 1, 1},    // no more flow than one circuit needs
        {0, 2.8, 3, 1, 1},     {30, 0, 7, 7, 7},       // no minimum: the entry stands
        {30, 2.8, 0, 10, 1},                           // a count below 1 is one circuit
        {30, 0, -4, 1, 1},     {1e9, 1, 5, 32767, 5},  // the maximum is a 16-bit count
    };
    for (const Case& c : cases) {
        SurfaceWaterDesign d;
        d.results.systemFlow = {c.systemFlow, 0};
        d.minflowRate = {c.minimumFlow, 4.2};
        d.parallelLoops = {c.entered, 1};
        CalculateParallelLoops(d);
        EXPECT_EQ(d.results.maxParallelLoops[0], c.maximum) << c.systemFlow << " " << c.entered;
        EXPECT_EQ(d.parallelLoops[0], c.kept) << c.systemFlow << " " << c.entered;
    }
}

TEST(FlowsTest, HeaderCountsBelowOneCarryNoFlow) {
    struct Case {
        std::array<double, 2> lines;
        int16_t circuits;
        double primary, branch, circuit;
    };
    const Case cases[] = {
        {{2, 3}, 4, 15, 5, 7.5},
        {{1, 0}, 1, 30, 0, 30},
        {{0, 2}, 3, 0, 0, 10},  // no primary line: no header flow at all
        {{2, 0.5}, 0, 15, 0, 30},
    };
    for (const Case& c : cases) {
        SurfaceWaterDesign d;
        d.results.systemFlow = {30, 30};
        d.headerLines = c.lines;
        d.parallelLoops = {c.circuits, c.circuits};
        CalculateFlows(d);
        EXPECT_EQ(d.results.primaryHeaderFlow[1], c.primary);
        EXPECT_EQ(d.results.branchHeaderFlow[1], c.branch);
        EXPECT_EQ(d.results.circuitFlow[1], c.circuit);
    }
}

TEST(HeadLossTest, CircuitAndBothWaysThroughTheHeaders) {
    SurfaceWaterDesign d;
    d.results.totalLength = {1000, 600};
    d.parallelLoops = {4, 2};
    d.extraEqvLength = 50;
    d.loopHeadLossPer100 = {2, 3};
    d.headerHeadLossPer100 = {1, 1.5, 4, 5};
    d.headerLines = {1, 2};
    d.headerLength = {50, 50, 10, 20};
    CalculateHeadLoss(d);
    EXPECT_DOUBLE_EQ(d.results.loopHeadLoss[0], 2 * (250 + 50) / 100.0);
    EXPECT_DOUBLE_EQ(d.results.loopHeadLoss[1], 3 * (300 + 50) / 100.0);
    EXPECT_DOUBLE_EQ(d.results.headerHeadLoss[0], 2 * 1 * 100 / 100.0 + 2 * 4 * 30 / 100.0);
    d.headerLines = {1, 0};
    CalculateHeadLoss(d);
    EXPECT_DOUBLE_EQ(d.results.headerHeadLoss[1], 2 * 1.5 * 100 / 100.0);
}

TEST(HeaderGroundTemperatureTest, DampedAnnualWaveAtHeaderDepth) {
    struct Case {
        int16_t soilType;
        double diffusivity, depth, summer, winter;
    };
    // Ground 62 deg F, swing 22 deg F, warmest day 225, coldest 34.
    const Case cases[] = {
        {0, 0.26, 4, 70.87934, 54.06644},
        {1, 0.6, 4, 74.87823, 49.90833},
        {2, 0.96, 4, 76.65870, 48.00384},
        {1, 0.6, 0, 83.76491, 40.0},  // at the surface winter is the coldest air
        {1, 0, 4, 62, 62},            // no diffusivity: the undisturbed temperature
    };
    for (const Case& c : cases) {
        SurfaceWaterDesign d;
        d.soilType = c.soilType;
        d.soilDiffusivity = c.diffusivity;
        d.headerDepth = c.depth;
        const PerMode t = GroundTempAtHeaderDepth(d);
        EXPECT_NEAR(t[0], c.summer, 1e-4) << c.diffusivity << " " << c.depth;
        EXPECT_NEAR(t[1], c.winter, 1e-4) << c.diffusivity << " " << c.depth;
    }
}

TEST(SizeCircuitsTest, DefaultDesignSizedEndToEnd) {
    SurfaceWaterDesign d;
    d.correctedGroundTemp = {77, 45};  // the ground around the headers, deg F
    d.results.peakLoad = {36, 30};
    d.results.unitPower = {2.5, 2.8};
    const SizingOutcome outcome = SizeCircuits(d);
    const SizingResults& r = d.results;
    EXPECT_EQ(outcome.refused, (std::array<CircuitRefusal, 2>{}));
    EXPECT_FALSE(outcome.lengths.fellBack);
    EXPECT_DOUBLE_EQ(r.systemFlow[0], 9);
    EXPECT_DOUBLE_EQ(r.systemFlow[1], 7.5);
    EXPECT_NEAR(r.unitOutletTemp[0], 64.88423, 1e-5);
    EXPECT_NEAR(r.unitOutletTemp[1], 30.55387, 1e-5);
    EXPECT_EQ(r.maxParallelLoops, (PerMode{3, 1}));
    EXPECT_EQ(d.parallelLoops, (std::array<int16_t, 2>{1, 1}));
    EXPECT_EQ(r.primaryHeaderFlow, (PerMode{9, 7.5}));
    EXPECT_EQ(r.branchHeaderFlow, (PerMode{0, 0}));
    // 50 ft of 1 1/2 in. primary header in water and 50 ft in soil.
    EXPECT_NEAR(r.approachTemp[0], 7.806132, 1e-6);
    EXPECT_NEAR(r.approachTemp[1], -3.231971, 1e-6);
    EXPECT_NEAR(r.totalLength[0], 1101.9126, 1e-4);
    EXPECT_NEAR(r.totalLength[1], 1189.9738, 1e-4);
    EXPECT_EQ(r.loopHeadLoss, (PerMode{0, 0}));
    EXPECT_EQ(GreyedMode(r), 0);  // heating needs the longer loop
}

// One zone of 10 kBtu/h cooling beside summer water of 70 F, through the default headers: 50 ft
// of primary line in 70 F water and 50 ft in 74.9 F soil, which warm the fluid by about 0.2 F on
// its way to the heat pumps. The circuits grow without bound as the fluid they return nears the
// water; an inlet that would have them return it at or below the water gets no length.
TEST(SizeCircuitsTest, NearTheWaterTheCircuitsGrowWithoutBoundAndPastItNoneServe) {
    constexpr auto kNone = CircuitRefusal::None;
    struct Case {
        double inlet;
        CircuitRefusal refused;
        double approach, length;  // approach to 0.001 F, length to 0.1 ft
    };
    const Case cases[] = {
        {75, kNone, 6.330, 362.0},
        {71, kNone, 1.101, 840.4},
        // Within 1 F of the water the circuit's exchange takes over from the curve.
        {70.5, kNone, 0.447, 1125.4},
        {70.2, kNone, 0.046, 1926.9},
        {70.167, kNone, 0.0015, 3147.8},
        // No approach for a refused mode: no fluid the circuits return serves it.
        {70.1, CircuitRefusal::PastWater, 0, 0},
        {70.01, CircuitRefusal::PastWater, 0, 0},
        {70, CircuitRefusal::Inlet, 0, 0},
    };
    double before = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.inlet);
        SurfaceWaterDesign d;
        d.inletTemp = {c.inlet, 35};
        d.waterLoopTemp[0] = 70;
        d.results.peakLoad = {10, 36};
        d.results.unitPower = {2.5 * 10 / 36, 2.5};
        const SizingOutcome outcome = SizeCircuits(d);
        EXPECT_FALSE(outcome.lengths.fellBack);
        EXPECT_EQ(outcome.refused[0], c.refused);
        EXPECT_EQ(outcome.refused[1], kNone);
        EXPECT_NEAR(d.results.approachTemp[0], c.approach, 0.0005);
        EXPECT_NEAR(d.results.totalLength[0], c.length, 0.05);
        if (c.refused == kNone) {
            EXPECT_GT(d.results.totalLength[0], before);
        }
        before = d.results.totalLength[0];
        EXPECT_NEAR(d.results.totalLength[1], 1169.2, 0.05);
    }
}

// Random ponds: header lines, lengths, pipes, temperatures, flows and loads over wide ranges,
// and runs whose exchange lies at or a few bits from 1. The circuits return fluid between the
// water at circuit depth and the units' outlet, and each loaded mode is judged on the fluid the
// headers then bring to the heat pumps.
class RandomPond {
public:
    explicit RandomPond(unsigned seed) : random_(seed) {}

    SurfaceWaterDesign next() {
        SurfaceWaterDesign d;
        d.waterLoopTemp = {uniform(33, 95), uniform(33, 60)};
        // Mostly on the water's side, at times at it or past it.
        d.inletTemp = {d.waterLoopTemp[0] + uniform(-5, 40), d.waterLoopTemp[1] - uniform(-5, 25)};
        // Shallower water warmer in summer, colder in winter; the soil at header depth alike.
        for (const int line : {0, 2}) {
            d.waterHeaderTemp[line] = d.waterLoopTemp[0] + uniform(-5, 25);
            d.waterHeaderTemp[line + 1] = std::max(32.0, d.waterLoopTemp[1] - uniform(-5, 10));
        }
        d.correctedGroundTemp = {d.waterLoopTemp[0] + uniform(-10, 30),
                                 d.waterLoopTemp[1] + uniform(-20, 20)};
        d.headerLines = {std::floor(uniform(1, 12)), std::floor(uniform(0, 12))};
        for (int line = 0; line < 2; ++line) {
            const HeaderPipe& pipe = kHeaderPipes[static_cast<size_t>(uniform(0, 7.99))];
            d.headerWaterCoefficient[line] = pipe.waterCoefficient;
            d.headerSoilCoefficient[line] = pipe.soilCoefficient;
        }
        for (double& length : d.headerLength) {
            length = uniform(0, 1) < 0.2 ? 0 : std::pow(10, uniform(0, 3.5));
        }
        d.flowRate = uniform(0.5, 8);
        d.loopStyle = uniform(0, 1) < 0.5 ? 0 : 1;
        d.loopPipeSize = static_cast<int16_t>(uniform(0, 3.99));
        for (int mode = 0; mode < 2; ++mode) {
            d.results.peakLoad[mode] = uniform(0, 1) < 0.1 ? 0 : std::pow(10, uniform(0, 2.7));
            d.results.unitPower[mode] =
                d.results.peakLoad[mode] / runtime::kKBtuPerHourPerKilowatt / uniform(1.5, 6);
        }
        if (uniform(0, 1) < 0.25) settleARunNearly(d);
        return d;
    }

private:
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

    // The primary line in water of a mode takes 1, or 1 less a few bits, of its difference.
    void settleARunNearly(SurfaceWaterDesign& d) {
        const int mode = uniform(0, 1) < 0.5 ? 0 : 1;
        CalculateFluidTemperatures(d);
        const double exchange = 1 - std::ldexp(std::floor(uniform(0, 4)), -52);
        if (d.results.systemFlow[mode] == 0) return;
        double& length = d.headerLength[0];
        length = exchange * d.results.systemFlow[mode] / d.headerLines[0] /
                 d.headerWaterCoefficient[0];
    }

    std::mt19937 random_;
};

TEST(SizeCircuitsTest, EveryLoadedModeIsSizedInsideTheRangeNeedsNoLengthOrIsRefused) {
    RandomPond ponds(59);
    std::array<int, 3> counted{};  // sized, no length needed, refused
    for (int design = 0; design < 4000; ++design) {
        SurfaceWaterDesign d = ponds.next();
        SCOPED_TRACE(design);
        SizingOutcome outcome;
        ASSERT_NO_THROW(outcome = SizeCircuits(d));
        const SizingResults& r = d.results;
        for (int mode = 0; mode < 2; ++mode) {
            if (!(r.peakLoad[mode] > 0)) continue;
            SCOPED_TRACE(mode);
            const double inlet = d.inletTemp[mode];
            const double water = d.waterLoopTemp[mode];
            const double outlet = r.unitOutletTemp[mode];
            const auto serves = [&](double returned) {
                const double atHeatPumps = FluidAtHeatPumps(d, returned, mode);
                return mode == 0 ? atHeatPumps < inlet : atHeatPumps > inlet;
            };
            const double approach = r.approachTemp[mode];
            if (serves(outlet)) {
                // Even a return at the units' outlet serves: no circuit length needed.
                ++counted[1];
                EXPECT_TRUE(outcome.headersAlone[mode]);
                EXPECT_EQ(outcome.refused[mode], CircuitRefusal::None);
                EXPECT_EQ(approach, outlet - water);
                EXPECT_EQ(r.totalLength[mode], 0);
            } else if (serves(water)) {
                // A return between the water and the units' outlet serves: sized from it.
                ++counted[0];
                EXPECT_FALSE(outcome.headersAlone[mode]);
                EXPECT_EQ(outcome.refused[mode], CircuitRefusal::None);
                EXPECT_TRUE(mode == 0 ? approach > 0 && approach <= outlet - water
                                      : approach < 0 && approach >= outlet - water)
                    << approach << " " << outlet - water;
                EXPECT_TRUE(std::isfinite(r.totalLength[mode]));
                EXPECT_GE(r.totalLength[mode], 0);
            } else {
                // Not even a return at the water serves.
                ++counted[2];
                EXPECT_FALSE(outcome.headersAlone[mode]);
                EXPECT_NE(outcome.refused[mode], CircuitRefusal::None);
                EXPECT_EQ(approach, 0);
                EXPECT_EQ(r.totalLength[mode], 0);
            }
        }
    }
    // The sweep meets every outcome often.
    for (const int count : counted) EXPECT_GT(count, 500);
}

TEST(SizeCircuitsTest, EqualLengthsLetHeatingGovern) {
    SizingResults r;
    r.totalLength = {1200, 1200};
    EXPECT_EQ(GreyedMode(r), 0);
    r.totalLength = {1200.5, 1200};
    EXPECT_EQ(GreyedMode(r), 1);
}

}  // namespace
}  // namespace surfacewater
