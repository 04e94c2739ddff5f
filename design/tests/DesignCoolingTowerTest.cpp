/*
 * Checks how a change to a tower's range, flow or capacity carries through to its other values.
 * Each test calls the Take functions on one shared set of numbers and reads those numbers back, so
 * the steps within a test build on each other.
 */
#include <gtest/gtest.h>

#include "design/DesignCoolingTower.h"

namespace design_tower {
namespace {

// A tower sized at its minimum of 400 kBtu/h, 100 gpm of water over a 10 deg F range, taking
// 30 % of 1000 ton-hours of cooling.
struct TowerFixture : ::testing::Test {
    double capacity = 400, minimum = 400, flow = 100, range = 10, hours = 0;
    // The tower works on the fields above themselves: a test sets `minimum` or `range` directly
    // and the next call sees it.
    Tower tower{capacity, minimum, flow, range, hours};
    TowerDuty water{62.4, 1.0, 1000, 30};
};

TEST_F(TowerFixture, ARangeMovesTheCapacityButNeverBelowTheMinimum) {
    TakeRange(tower, water, 11);
    EXPECT_NEAR(capacity, 550.6, 0.05);
    EXPECT_DOUBLE_EQ(flow, 100);
    EXPECT_NEAR(hours, 12 * 1000 * 0.3 / capacity, 1e-9);

    TakeRange(tower, water, 7);  // 350 kBtu/h at 100 gpm: the flow rises instead
    EXPECT_DOUBLE_EQ(capacity, 400);
    EXPECT_NEAR(flow * 7 * RateFactor(water), 400, 1e-9);
    EXPECT_DOUBLE_EQ(hours, 9);
}

TEST_F(TowerFixture, AFlowThatWouldTakeTheTowerBelowItsMinimumIsRefused) {
    TakeFlowRate(tower, water, 120);
    EXPECT_DOUBLE_EQ(flow, 120);
    EXPECT_NEAR(capacity, 10 * 120 * RateFactor(water), 1e-9);

    // About 350 kBtu/h falls short of 400, so the flow stays at 120 while the capacity drops to
    // the minimum.
    TakeFlowRate(tower, water, 70);
    EXPECT_DOUBLE_EQ(flow, 120);
    EXPECT_DOUBLE_EQ(capacity, 400);
}

TEST_F(TowerFixture, WithNoTowerRangesAndFlowsLeaveNothing) {
    minimum = 0;
    TakeRange(tower, water, 12);
    EXPECT_EQ(capacity, 0);
    EXPECT_EQ(flow, 0);
    EXPECT_EQ(hours, 0);
    TakeFlowRate(tower, water, 50);
    EXPECT_EQ(flow, 0);
    EXPECT_EQ(capacity, 0);
}

TEST_F(TowerFixture, ACapacityTakesItsFlowAndHoursAndARangeOfZeroOnlyStopsTheFlow) {
    TakeCapacity(tower, water, 600);
    EXPECT_NEAR(flow, 600 / (10 * RateFactor(water)), 1e-9);
    EXPECT_DOUBLE_EQ(hours, 6);
    range = 0;
    TakeCapacity(tower, water, 500);
    // The zero range is not divided by; the hours still follow, as 3600 kBtu / 500.
    EXPECT_EQ(flow, 0);
    EXPECT_DOUBLE_EQ(hours, 7.2);
    TakeCapacity(tower, TowerDuty{0, 1.0, 1000, 30}, 500);
    EXPECT_EQ(hours, 0);
}

}  // namespace
}  // namespace design_tower
