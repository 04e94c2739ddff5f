/*
 * Checks the last two steps before the bore length is known. The first turns each mode's load into
 * a fluid flow and a leaving temperature; the second combines loads, ground resistances and
 * temperatures into a length per mode. Cooling adds the pump power to the heat the fluid carries
 * and heating subtracts it, and a mode without a load gets no flow and no length. LengthCase holds
 * a worked heating case that the length tests alter.
 */
#include <gtest/gtest.h>

#include <utility>

#include "calc/RequiredLength.h"
#include "runtime/testing/RaisedError.h"

namespace {

using runtime::tests::RaisedNumber;
using namespace modCalculations;

TEST(FluidTemperaturesTest, CoolingFluidLeavesWarmerByLoadAndPower) {
    // 30 kBtu/h and 2.5 kW at 3 gpm per ton: 7.5 gpm, 10.263 F warmer.
    PerMode flow{}, leaving{};
    ComputeFluidTemperatures(flow, {30, 0}, 3.0, false, {0, 0}, {85, 50}, leaving, {2.5, 0}, 62.4,
                             1.0);
    // 30 kBtu/h is 2.5 tons, at 3 gpm each.
    EXPECT_NEAR(flow[kCooling], 7.5, 1e-12);
    // 8.53 is 3.412 x 2.5 kW; 60 x 0.1337 x 62.4 turns gpm into pounds per hour.
    EXPECT_NEAR(leaving[kCooling], 85 + 1000 * (30 + 8.53) / (7.5 * 60 * 0.1337 * 62.4), 1e-9);
    EXPECT_NEAR(leaving[kCooling], 95.263, 5e-4);
    // No heating load: no flow, and the fluid leaves as it came.
    EXPECT_EQ(flow[kHeating], 0.0);
    EXPECT_EQ(leaving[kHeating], 50.0);
}

TEST(FluidTemperaturesTest, HeatingFluidLeavesColderByLoadLessPower) {
    PerMode flow{}, leaving{};
    ComputeFluidTemperatures(flow, {0, 48}, 2.5, false, {0, 0}, {85, 45}, leaving, {0, 4}, 62.4,
                             1.0);
    EXPECT_NEAR(flow[kHeating], 10.0, 1e-12);
    // 13.648 is 3.412 x 4 kW, which the pump supplies itself, so the fluid gives up only 34.352
    // kBtu/h.
    EXPECT_NEAR(leaving[kHeating], 45 - 1000 * (48 - 13.648) / (10 * 60 * 0.1337 * 62.4), 1e-9);
}

TEST(FluidTemperaturesTest, AHybridRerunFollowsTheFullLoad) {
    PerMode flow{}, leaving{};
    // The flow follows the full 30, since 18 would give 4.5 gpm. The power is still the 1.5 kW
    // passed in.
    ComputeFluidTemperatures(flow, {18, 30}, 3.0, true, {30, 0}, {85, 50}, leaving, {1.5, 2}, 62.4,
                             1.0);
    EXPECT_NEAR(flow[kCooling], 7.5, 1e-12);
    EXPECT_NEAR(leaving[kCooling], 85 + 1000 * (30 + 3.412 * 1.5) / (7.5 * 60 * 0.1337 * 62.4),
                1e-9);
    // A full heating load of 0: no flow, unchanged temperature, whatever the ground load.
    EXPECT_EQ(flow[kHeating], 0.0);
    EXPECT_EQ(leaving[kHeating], 50.0);
}

TEST(FluidTemperaturesTest, NoDensityOrSpecificHeatLeavesTheTemperaturesButNotTheFlows) {
    for (const auto& [density, specificHeat] : {std::pair{0.0, 1.0}, std::pair{62.4, 0.0}}) {
        PerMode flow{}, leaving{};
        ComputeFluidTemperatures(flow, {30, 48}, 3.0, false, {0, 0}, {85, 50}, leaving, {2.5, 4},
                                 density, specificHeat);
        // The flow depends only on the load and the gpm per ton, so it is still found when the
        // temperature change would divide by 0.
        EXPECT_EQ(flow, (PerMode{7.5, 12}));
        EXPECT_EQ(leaving, (PerMode{85, 50}));
    }
}

// The heating case worked by hand: N = 1000 (10 x 0.2 + 46.352 x 0.637) = 31526.224 ft F over
// D = 55 - 47.5 - 3 = 4.5 F.
struct LengthCase {
    PerMode load{0, 60};
    // Preset to -1, so a written 0 differs from a length never reached.
    PerMode length{-1, -1};
    double qa = 10;
    PulseArray rg{0.2, 0.25, 0.3};
    PerMode power{0, 4};
    PerMode plf{0.5, 0.5};
    PerMode groundTemperature{55, 55};
    PerMode entering{85, 50};
    PerMode leaving{95, 45};
    PerMode penalty{-3, 3};

    void Run() {
        ComputeRequiredLength(0.2, 1.04, load, length, qa, rg, power, plf, groundTemperature,
                              entering, leaving, penalty);
    }
};

TEST(RequiredLengthTest, MatchesTheWorkedHeatingLength) {
    LengthCase run;
    run.Run();
    EXPECT_NEAR(run.length[kHeating], 31526.224 / 4.5, 1e-6);
    EXPECT_EQ(run.length[kCooling], 0.0);  // no cooling load
}

TEST(RequiredLengthTest, CoolingTakesItsLoadAsRejectedHeat) {
    LengthCase run;
    // The caller gives a positive load; the calculation makes it negative, as heat put into the
    // ground. N and D are then both negative and the length, about 1596 ft, is positive.
    run.load = {60, 0};
    run.power = {5, 0};
    run.qa = -10;
    run.Run();
    // N = 1000 (-10 x 0.2 + (-60 - 17.06) x 0.637), D = 55 - 90 + 3.
    const double numerator = 1000 * (-2 + (-60 - 17.06) * 0.637);
    EXPECT_NEAR(run.length[kCooling], numerator / -32.0, 1e-6);
    EXPECT_GT(run.length[kCooling], 0.0);
    EXPECT_EQ(run.length[kHeating], 0.0);
}

TEST(RequiredLengthTest, AMeanFluidTemperatureAtGroundLessPenaltyRaisesAfterTheEarlierMode) {
    LengthCase run;
    run.load = {60, 60};
    run.power = {5, 4};
    run.leaving = {95, 49};   // heating: 55 - 49.5 - 3 is not 0 ...
    // 55 - 49.5 - 5.5 is exactly 0, as halves have no rounding error in binary.
    run.penalty = {-3, 5.5};  // ... with this penalty it is
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { run.Run(); }), runtime::kDivisionByZero);
    // Cooling is worked out first and keeps its new length, so after the error the array is only
    // partly updated.
    EXPECT_GT(run.length[kCooling], 0.0);
    EXPECT_EQ(run.length[kHeating], -1.0);  // not written
}

}  // namespace
