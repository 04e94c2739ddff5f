/*
 * Pins the ground-resistance step in two stages: the durations of three nested heat pulses, then
 * the resistance each one adds. Both functions write into an array the caller owns, longest pulse
 * first. The peak blocks and the years set the durations, and these with bore diameter,
 * diffusivity and conductivity set the resistances.
 */
#include <gtest/gtest.h>

#include "calc/GroundLoopPrimitives.h"
#include "calc/GroundResistances.h"

namespace {

using namespace modCalculations;

// Each time contains the next: 0.5 years gives 182.5 + 30 + 0.16667 = 212.66667 days, the last
// term being 4 h / 24.
TEST(PulseTimesTest, AddAFourOrTwelveHourPeakToTheYearsAndTheMonth) {
    struct Case {
        PeakBlocks peakBlock;
        double years;
        PulseArray times;
    };
    const Case cases[] = {
        {{0, 1}, 10.0, {3680.16667, 30.16667, 0.16667}},
        // a night peak in either mode is 12 hours long
        {{3, 1}, 10.0, {3680.5, 30.5, 0.5}},
        {{0, 3}, 10.0, {3680.5, 30.5, 0.5}},
        {{0, 1}, 0.5, {212.66667, 30.16667, 0.16667}},
    };
    for (const Case& c : cases) {
        PulseArray times{};
        ComputePulseTimes(c.peakBlock, times, c.years);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(times[i], c.times[i], 5e-6) << i;
    }
}

TEST(GroundResistancesTest, MatchTheWorkedBore) {
    // A 6-inch bore, alpha 0.7 ft2/day, k 1.3 Btu/(h ft F), 10 years.
    struct Case {
        PeakBlocks peakBlock;
        PulseArray resistances;
    };
    // The first two entries are differences of neighbouring G factors over k, so a row sums to the
    // longest pulse's G / k: about 0.6949 in both rows. A longer peak only moves resistance from
    // the monthly to the daily entry.
    const Case cases[] = {
        {{0, 1}, {0.28608, 0.28187, 0.12691}},
        {{3, 1}, {0.28543, 0.23079, 0.17864}},
    };
    for (const Case& c : cases) {
        PulseArray resistances{};
        ComputeGroundResistances(resistances, c.peakBlock, 0.5, 10.0, 0.7, 1.3);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(resistances[i], c.resistances[i], 5e-6) << i;
    }
}

TEST(GroundResistancesTest, NoConductivityGivesZerosAndNoDiameterOnlyTheDailyPulse) {
    // Preset to 9 so that the zeros below must have been written.
    PulseArray resistances{9.0, 9.0, 9.0};
    ComputeGroundResistances(resistances, {0, 1}, 0.5, 10.0, 0.7, 0.0);
    EXPECT_EQ(resistances, (PulseArray{0.0, 0.0, 0.0}));

    // Every Fourier number is then 1e9, so the three G factors are equal.
    ComputeGroundResistances(resistances, {0, 1}, 0.0, 10.0, 0.7, 1.3);
    EXPECT_EQ(resistances[0], 0.0);
    EXPECT_EQ(resistances[1], 0.0);
    EXPECT_NEAR(resistances[2], ((9.0 + 0.45247) / 5.60998) / 1.3, 1e-9);
}

}  // namespace
