// The scan for the agreeing inlet on differences shaped for it, against a dense scan of the
// same difference: smooth crossings, steps across 0 below and above what the inlet label
// shows, a root followed within one scan step by a step back, a dip into the agreement that
// does not cross, a run of agreeing inlets narrower than the finest step that ends at a step,
// one that begins at a step's far side and ends before the scan's next inlet, a crossing
// behind a step of the rating with the difference climbing on both sides.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "design/borehole/AgreeingInletScan.h"

namespace borehole_tests {
namespace {

using borehole::InletScanRange;

class AgreeingInletScanTest : public ::testing::Test {
protected:
    using Shape = std::function<double(double)>;

    // The inlet a dense scan finds from the ground outward: the first run of inlets that agree
    // within `within`, at the first crossing of 0 beside or inside it, else at its first inlet.
    static std::optional<double> DenseScan(const InletScanRange& range, const Shape& shape) {
        constexpr double kDenseStep = 1e-4;
        const double outwards = range.edge >= range.ground ? 1.0 : -1.0;
        const auto steps = static_cast<long>(std::abs(range.edge - range.ground) / kDenseStep);
        const auto agrees = [&](double value) { return std::abs(value) <= range.agreeWithin; };
        std::optional<double> runStart;
        double before = shape(range.ground);
        if (agrees(before)) runStart = range.ground;
        for (long k = 1; k <= steps; ++k) {
            const double inlet = range.ground + outwards * k * kDenseStep;
            const double value = shape(inlet);
            const bool crosses = (before > 0) != (value > 0);
            if (crosses && (agrees(before) || agrees(value))) {
                return inlet - outwards * kDenseStep / 2;
            }
            if (agrees(value) && !runStart) runStart = inlet;
            if (!agrees(value) && runStart) return runStart;
            before = value;
        }
        return runStart;
    }
};

TEST_F(AgreeingInletScanTest, FindsTheNearestAgreeingInletAsADenseScanDoes) {
    const InletScanRange cooling{.ground = 60, .edge = 212, .agreeWithin = 0.05};
    const InletScanRange heating{.ground = 60, .edge = 0, .agreeWithin = 0.05};
    // Metric: half a tenth of a degree Celsius.
    const InletScanRange coolingMetric{.ground = 60, .edge = 212, .agreeWithin = 0.09};
    struct Case {
        const char* what;
        InletScanRange range;
        Shape shape;
        std::optional<double> expected;  // the inlet, to the dense scan's step
    };
    const auto climbsFromTheGround = [](double agreeWithin) {
        return InletScanRange{.ground = 66.738, .edge = 212, .agreeWithin = agreeWithin};
    };
    // Falling at `fall` to `top` at `bend`, climbing at `climb` to a step at `step` down to
    // -`below`, then climbing at `after`.
    struct Climbs {
        double fall, bend, climb, step, below, after;
    };
    const auto climbsAroundAStep = [](Climbs c, double top) {
        return [=](double x) {
            if (x < c.bend) return top + c.fall * (c.bend - x);
            if (x < c.step) return top + c.climb * (x - c.bend);
            return -c.below + c.after * (x - c.step);
        };
    };
    const auto stepAt = [](double at, double nearSide, double farSide, double slope) {
        return [=](double x) {
            return x < at ? nearSide + slope * (at - x) : farSide - slope * (x - at);
        };
    };
    const Case cases[] = {
        {"smooth crossing", cooling, [](double x) { return 0.9 * (100 - x); }, 100.0},
        {"smooth crossing, heating", heating, [](double x) { return 0.9 * (x - 30); }, 30.0},
        {"agreeing at the ground", cooling, [](double x) { return 0.02 + 0.9 * (60 - x); },
         60.0 + 0.02 / 0.9},
        // +0.0037 to -0.0058 F: the difference steps across 0 within the shown place.
        {"a step below the shown place", cooling, stepAt(139.4998, 0.0037, -0.0058, 0.9), 139.4998},
        // +0.3 to -0.3 F: no inlet agrees at the step; the root further out does.
        {"a step above the shown place", cooling,
         [](double x) { return x < 120 ? 0.3 + 0.9 * (120 - x) : -0.3 + 0.5 * (x - 120); }, 120.6},
        {"a step above the shown place that is below it in metric", coolingMetric,
         stepAt(130, 0.07, -0.08, 0.9), 130.0},
        {"the same shown in Fahrenheit", cooling, stepAt(130, 0.07, -0.08, 0.9), std::nullopt},
        // A root at 100.80 F, 0.05 F on a step back across 0, and the next root at 101.64 F.
        {"a root then a step back within one scan step", cooling,
         [](double x) { return x < 100.85 ? 0.9 * (100.80 - x) : 0.9 * (101.64 - x); }, 100.80},
        // Stepping back 0.003 F past the root: within the scan's finest step.
        {"a root then a step back within the finest step", cooling,
         [](double x) { return x < 100.803 ? 0.9 * (100.80 - x) : 0.9 * (101.64 - x); }, 100.80},
        {"a dip into the agreement that does not cross", cooling,
         [](double x) { return 0.02 + 0.9 * std::abs(x - 100); }, 100 - 0.03 / 0.9},
        // Agreeing from 100.3143 F for 0.002 F, less than the finest step, up to a step of the
        // rating away from 0: the run's first inlet agrees.
        {"a run narrower than the finest step, ending at a step", cooling,
         [](double x) {
             return x < 100.3163 ? 0.05 + 0.9 * (100.3143 - x) : 0.5 + 0.9 * (100.9143 - x);
         },
         100.3143},
        {"the same in heating", heating,
         [](double x) {
             return x > 29.6857 ? 0.05 + 0.9 * (x - 29.6877) : 0.5 + 0.9 * (x - 29.0877);
         },
         29.6877},
        // A step of the rating lands the difference inside the agreement, which it leaves
        // 0.04 F further out, moving away from 0: the step's far side agrees.
        {"a run from a step's far side, ending within the scan step", cooling,
         [](double x) { return -0.1 - 0.5 * (x - 60) + (x >= 100 ? 20.07 : 0); }, 100.0},
        // Rising away from 0 until a step of the rating down across it at 143.128 F, then
        // crossing back smoothly 0.6 F further out: a scan step over both can end above the
        // agreement on both sides.
        {"a crossing behind a step toward 0", cooling,
         [](double x) {
             return x < 143.128 ? 6.94 + 0.05 * (x - 143) : -0.509 + 0.9 * (x - 143.128);
         },
         143.128 + 0.509 / 0.9},
        // Falling toward 0, then climbing until a step of the rating down across 0, and
        // climbing back through it: one scan step lands past the crossing, above the
        // agreement on both sides, its ends and middle moving as a bend would.
        {"a crossing behind a step between two climbs", climbsFromTheGround(0.09),
         climbsAroundAStep({1.25, 126.06, 5.37, 132.30, 0.68, 1.68}, 10.1),
         132.30 + 0.68 / 1.68},
        {"the same, less steep, in Fahrenheit", climbsFromTheGround(0.05),
         climbsAroundAStep({0.403, 130.125, 3.090, 131.959, 0.532, 1.349}, 12.514),
         131.959 + 0.532 / 1.349},
        {"no agreement up to the edge", cooling, [](double x) { return 5 + 0.01 * x; },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int trials = 0;
        const std::optional<double> found =
            borehole::NearestAgreeingInlet(c.range, [&](double inlet) -> std::optional<double> {
                ++trials;
                return c.shape(inlet);
            });
        const std::optional<double> dense = DenseScan(c.range, c.shape);
        ASSERT_EQ(dense.has_value(), c.expected.has_value());
        if (c.expected) {
            EXPECT_NEAR(*dense, *c.expected, 2e-4);
        }
        ASSERT_EQ(found.has_value(), c.expected.has_value()) << (found ? *found : 0);
        if (!found) continue;
        EXPECT_NEAR(*found, *dense, 2e-4);
        EXPECT_LE(std::abs(c.shape(*found)), c.range.agreeWithin);
        // A few dozen ratings, not a dense scan's thousands.
        EXPECT_LT(trials, 150);
    }
}

// Inlets where the units cannot be rated are stepped through: the crossing past a band is
// found, and a run of agreeing inlets cut off by a band ends at its edge.
TEST_F(AgreeingInletScanTest, StepsThroughInletsWhereTheUnitsCannotBeRated) {
    const InletScanRange cooling{.ground = 60, .edge = 212, .agreeWithin = 0.05};
    const auto scan = [&](const std::function<std::optional<double>(double)>& shape) {
        return borehole::NearestAgreeingInlet(cooling, shape);
    };
    const auto pastBand = scan([](double x) -> std::optional<double> {
        if (x > 80 && x < 90) return std::nullopt;
        return 0.9 * (120 - x);
    });
    ASSERT_TRUE(pastBand);
    EXPECT_NEAR(*pastBand, 120, 1e-6);
    const auto cutOff = scan([](double x) -> std::optional<double> {
        if (x >= 100) return std::nullopt;
        return 0.02 + 0.9 * std::abs(x - 100.01);
    });
    ASSERT_TRUE(cutOff);
    EXPECT_NEAR(*cutOff, 100.01 - 0.03 / 0.9, 1e-6);
    // Just past the band, a run of agreeing inlets ends at a step of the rating too small to
    // tell from a slope over the step out of the band: the run is not passed for the one
    // further out.
    const auto justPast = scan([](double x) -> std::optional<double> {
        if (x <= 100) return 0.07 + 0.3 * (100.1 - x);
        if (x < 100.1) return std::nullopt;
        return 0.07 - 0.3 * (x - 100.1) + (x >= 100.25 ? 0.2 : 0);
    });
    ASSERT_TRUE(justPast);
    EXPECT_NEAR(*justPast, 100.1 + 0.02 / 0.3, 1e-6);
    // A root inside the band agrees nowhere the units can be rated.
    EXPECT_FALSE(scan([](double x) -> std::optional<double> {
        if (x > 95 && x < 105) return std::nullopt;
        return 0.9 * (100 - x);
    }));
}

}  // namespace
}  // namespace borehole_tests
