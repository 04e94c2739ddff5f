/*
 * Checks the ground temperature on each mode's design day as a yearly cosine around a mean, lowest
 * on the coldest day at the surface and both weaker and later with depth. Each test passes depth,
 * diffusivity, design days, mean and swing, and reads one temperature per mode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "calc/GroundTemperature.h"
#include "runtime/testing/RaisedError.h"

namespace {

using runtime::tests::RaisedNumber;
using namespace modCalculations;

constexpr PerMode kDesignDays{225.0, 34.0};  // warmest, coldest

TEST(GroundTemperatureTest, AtTheSurfaceFollowsTheAirSwingFromTheColdestDay) {
    PerMode temperature{};
    ComputeGroundTemperatures(temperature, 0.0, 0.7, kDesignDays, 62.0, 23.0);
    EXPECT_NEAR(temperature[kHeating], 39.0, 1e-9);
    // Day 225 is 191 days after the coldest day, 8.5 past the half year, so the result stays just
    // short of 62 + 23 = 85.
    EXPECT_NEAR(temperature[kCooling], 84.75, 5e-3);
}

TEST(GroundTemperatureTest, DeepGroundOrNoDiffusivityKeepsTheMean) {
    PerMode temperature{};
    ComputeGroundTemperatures(temperature, 200.0, 0.7, kDesignDays, 62.0, 23.0);
    // At 200 ft the damping factor is about exp(-22), which leaves far less than the tolerance.
    EXPECT_NEAR(temperature[kCooling], 62.0, 1e-6);
    EXPECT_NEAR(temperature[kHeating], 62.0, 1e-6);

    // A new mean of 55 shows that the 62 of the previous call is not simply left standing.
    ComputeGroundTemperatures(temperature, 6.0, 0.0, kDesignDays, 55.0, 23.0);
    EXPECT_EQ(temperature, (PerMode{55.0, 55.0}));
}

TEST(GroundTemperatureTest, DampsAndDelaysTheSwingWithDepth) {
    PerMode temperature{};
    ComputeGroundTemperatures(temperature, 6.0, 0.7, {100.0, 100.0}, 62.0, 23.0);
    EXPECT_EQ(temperature[kCooling], temperature[kHeating]);  // one design day for both

    // At 6 ft in ground of 0.7 ft2/day the swing keeps exp(-6 sqrt(pi / 255.5)) of itself and
    // peaks 3 sqrt(365 / (0.7 pi)) days late.
    const double damping = std::exp(-6.0 * std::sqrt(3.141592653 / (365.0 * 0.7)));
    const double lag = 3.0 * std::sqrt(365.0 / (3.141592653 * 0.7));
    // The lag is about 38.7 days, so cooling is read on the day this depth is coldest. The cosine
    // is then 1, and the result, about 50.2, depends on the damping alone.
    ComputeGroundTemperatures(temperature, 6.0, 0.7, {34.0 + lag, 34.0}, 62.0, 23.0);
    EXPECT_NEAR(temperature[kCooling], 62.0 - 23.0 * damping, 1e-9);
}

TEST(GroundTemperatureTest, NegativeDiffusivityRaises) {
    PerMode temperature{};
    // The damping and the lag both need a square root of the diffusivity, so a negative one is an
    // error, unlike the 0 handled above.
    EXPECT_EQ(runtime::tests::RaisedNumber([&] {
                  ComputeGroundTemperatures(temperature, 6.0, -0.7, kDesignDays, 62.0, 23.0);
              }),
              runtime::kInvalidProcedureCall);
}

}  // namespace
