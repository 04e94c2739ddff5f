/*
 * Checks the state a pump is in after being reset to a blank of a given type: rating points filled
 * in, measured values zero, corrections neutral. The tests pass in a default pump or one with
 * leftovers, since the function fills the caller's object in place. The type selects the load
 * temperature points, and the remaining tests cover curves, identity data and independence between
 * pumps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

#include "loads/NewBlankPump.h"

namespace {

using heatpumps::pump;

// In temperature(mode), mode 0 is cooling and mode 1 heating. Type 0 has its own points; type 7
// stands for types other than 0 and 1 and gets the same points as type 1.
TEST(NewBlankPumpTest, LoadTemperaturePointsFollowThePumpType) {
    struct Case {
        int16_t pumpType;
        std::array<double, 5> cooling;
        std::array<double, 5> heating;
    };
    const Case cases[] = {
        {0, {61, 64, 67, 70, 73}, {60, 65, 70, 75, 80}},      // water to air
        {1, {50, 53, 55, 57, 60}, {90, 100, 110, 115, 120}},  // water to water
        {7, {50, 53, 55, 57, 60}, {90, 100, 110, 115, 120}},  // any other type: water
    };
    for (const Case& c : cases) {
        pump p;
        // A leftover name shows that the call clears old content as well as filling in new.
        p.name = "left over";
        modLoads::NewBlankPump(p, c.pumpType);
        EXPECT_EQ(p.pumpType, c.pumpType);
        EXPECT_EQ(p.name, "");
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p.eat(i).temperature(0), c.cooling[static_cast<std::size_t>(i)]);
            EXPECT_EQ(p.eat(i).temperature(1), c.heating[static_cast<std::size_t>(i)]);
        }
    }
}

TEST(NewBlankPumpTest, CurvesAreZeroAndEveryCorrectionIsOne) {
    pump p;
    modLoads::NewBlankPump(p, 0);
    const double ratingRows[6] = {35, 50, 70, 75, 85, 95};
    // Six source temperature rows with three flow rates each: the temperatures are preset, while
    // flows and ratings wait at zero for input.
    for (int row = 0; row < 6; ++row) {
        EXPECT_EQ(p.ewt(row).temperature, ratingRows[row]);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(p.ewt(row).flowRate(k).flowRate, 0);
            for (int mode = 0; mode <= 1; ++mode) {
                EXPECT_EQ(p.ewt(row).flowRate(k).HeatMode(mode), heatpumps::HeatMode{});
            }
        }
    }
    const double percents[5] = {80, 90, 100, 110, 120};
    for (int mode = 0; mode <= 1; ++mode) {
        for (int i = 0; i < 5; ++i) {
            // The middle point, index 2, is 100 percent, with steps of 10 to either side.
            EXPECT_EQ(p.elf(i).percent(mode), percents[i]);
            EXPECT_EQ(p.eat(i).capacityCorrection(mode), 1.0);
            EXPECT_EQ(p.eat(i).wattsCorrection(mode), 1.0);
            EXPECT_EQ(p.elf(i).capacityCorrection(mode), 1.0);
            EXPECT_EQ(p.elf(i).wattsCorrection(mode), 1.0);
        }
        for (int k = 0; k <= 3; ++k) {
            EXPECT_EQ(p.coefficients.capacity(k, mode), 0);
            EXPECT_EQ(p.coefficients.watts(k, mode), 0);
            // Term 0 is 1 and terms 1 to 3 are 0, so a cubic with these terms gives 1 at any
            // input: 1 + 0x + 0x² + 0x³. A correction of 1 leaves the value it multiplies
            // unchanged, whereas zeros throughout would wipe it out.
            const double constant = k == 0 ? 1.0 : 0.0;
            EXPECT_EQ(p.coefficients.capacityCorrection(k, mode), constant);
            EXPECT_EQ(p.coefficients.wattsCorrection(k, mode), constant);
            EXPECT_EQ(p.coefficients.capacityFlowCorrection(k, mode), constant);
            EXPECT_EQ(p.coefficients.wattsFlowCorrection(k, mode), constant);
        }
        EXPECT_EQ(p.flowCf(0, mode), 1.0);
        EXPECT_EQ(p.flowCf(1, mode), 1.0);
    }
    EXPECT_EQ(p.nominalFlow, 0);
    // Spare slots stay empty.
    EXPECT_EQ(p.ewt(6), heatpumps::ewt{});
    // Here the spare slot is index 5, because points 0 to 4 are in use.
    EXPECT_EQ(p.eat(5), heatpumps::eat{});
    EXPECT_EQ(p.elf(5), heatpumps::elf{});
}

TEST(NewBlankPumpTest, ManufacturerAndSeriesAreEmptyAndDatedToday) {
    pump p;
    // Filled beforehand, so that the empty values below prove a reset and not just a fresh pump.
    p.mfgInfo.mfgName = "Northfield Thermal";
    p.seriesInfo.FileName = "NorthfieldNW";
    modLoads::NewBlankPump(p, 1);
    EXPECT_EQ(p.mfgInfo, heatpumps::PumpManufacturerInfo{});
    EXPECT_EQ(p.seriesInfo.seriesName, "");
    EXPECT_EQ(p.seriesInfo.FileName, "");

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so March 2024 arrives as 124 and 2
    // and becomes 2024 and 3.
    const runtime::Date today{std::chrono::year{local.tm_year + 1900},
                              std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                              std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    EXPECT_EQ(p.seriesInfo.currentDate, today);
}

TEST(NewBlankPumpTest, TwoCallsGiveIndependentPumps) {
    pump first;
    pump second;
    modLoads::NewBlankPump(first, 0);
    modLoads::NewBlankPump(second, 0);
    // One value that starts at 0 and one that starts at 1 are changed in the first pump; the
    // second must keep both defaults, which fails if the two share storage.
    first.ewt(3).flowRate(0).HeatMode(0).capacity = 36;
    first.coefficients.capacityCorrection(0, 1) = 2;
    EXPECT_EQ(second.ewt(3).flowRate(0).HeatMode(0).capacity, 0);
    EXPECT_EQ(second.coefficients.capacityCorrection(0, 1), 1.0);
}

}  // namespace
