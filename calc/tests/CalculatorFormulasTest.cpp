#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc/CalculatorFormulas.h"
#include "runtime/testing/RaisedError.h"

namespace {

using calculators::ComputeEquivalentHours;
using calculators::MoistSoilDiffusivity;
using calculators::PastedColumnValues;

TEST(MoistSoilDiffusivity, MixesWaterIntoTheDrySoil) {
    struct Case {
        double conductivity, specificHeat, density, moisture, expected;
    };
    const Case cases[] = {
        // dry: 24 x 1.3 / (100 x 0.2)
        {1.3, 0.2, 100, 0, 1.56},
        // 20 %: cp 0.36, rho 92.48
        {1.3, 0.2, 100, 20, 24 * 1.3 / (0.36 * 92.48)},
        // all water: only the conductivity counts
        {1.3, 0.2, 100, 100, 0.5},
        {1.3, 5.0, 9000, 100, 0.5},
        // a result far above any soil's, as very light dry soil gives
        {1.3, 0.01, 1, 0, 3120},
        // nothing to divide by
        {1.3, 0.2, 0, 0, 0},
        {1.3, 0, 100, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(MoistSoilDiffusivity(c.conductivity, c.specificHeat, c.density, c.moisture),
                    c.expected, 1e-9)
            << c.specificHeat << " " << c.density << " " << c.moisture;
    }
}

std::array<double, 13> Months(double everyMonth) {
    std::array<double, 13> loads{};
    for (int month = 1; month <= 12; ++month) loads[month] = everyMonth;
    return loads;
}

TEST(EquivalentHours, EqualMonthsPeakInJanuary) {
    const auto result = ComputeEquivalentHours(Months(7300), 100);
    ASSERT_TRUE(result.calculated);
    EXPECT_NEAR(result.eqvHours, 876, 1e-9);
    EXPECT_EQ(result.peakMonth, 1);
    EXPECT_NEAR(result.partLoadFactor, 7300.0 / (31 * 100 * 24), 1e-12);
}

TEST(EquivalentHours, FebruaryPeakUsesTwentyEightDays) {
    auto loads = Months(5000);
    loads[2] = 12000;
    const auto result = ComputeEquivalentHours(loads, 100);
    EXPECT_NEAR(result.eqvHours, 670, 1e-9);
    EXPECT_EQ(result.peakMonth, 2);
    EXPECT_NEAR(result.partLoadFactor, 0.178571428, 1e-8);
}

TEST(EquivalentHours, EarliestOfEqualLargestMonthsIsThePeak) {
    auto loads = Months(100);
    loads[7] = 900;
    loads[11] = 900;
    EXPECT_EQ(ComputeEquivalentHours(loads, 10).peakMonth, 7);
}

TEST(EquivalentHours, NoPeakLoadComputesNothing) {
    for (double fullLoad : {0.0, -5.0}) {
        const auto result = ComputeEquivalentHours(Months(7300), fullLoad);
        EXPECT_FALSE(result.calculated);
        EXPECT_EQ(result.eqvHours, 0);
        EXPECT_EQ(result.partLoadFactor, 0);
    }
}

// The month whose average hourly load is largest asks for the least peak: not always the
// month of the largest total, February having the fewest hours.
TEST(EquivalentHours, TheLeastPeakIsTheLargestAverageHourlyLoadOfAMonth) {
    struct Case {
        std::array<double, 13> loads;
        int month;
        double load;
    };
    std::array<double, 13> januaryAhead = Months(0);
    januaryAhead[1] = 3000;
    januaryAhead[2] = 1500;
    std::array<double, 13> februaryAhead = januaryAhead;
    februaryAhead[2] = 2900;
    const Case cases[] = {
        {januaryAhead, 1, 3000.0 / 744},
        {februaryAhead, 2, 2900.0 / 672},
        {Months(7300), 2, 7300.0 / 672},
        {Months(0), 1, 0},  // any peak above 0 holds no load
    };
    for (const Case& c : cases) {
        const auto least = calculators::LeastPeakLoadOf(c.loads);
        EXPECT_EQ(least.month, c.month);
        EXPECT_NEAR(least.load, c.load, 1e-12);
    }
}

TEST(PumpPower, HeadTimesFlowOverEfficiency) {
    EXPECT_NEAR(calculators::PumpPowerHp(50, 100, 80), 5000.0 / 3168.0, 1e-12);
    EXPECT_NEAR(calculators::PumpPowerHp(10000, 10000, 80), 31565.656565, 1e-5);
    EXPECT_EQ(runtime::tests::RaisedNumber([] { calculators::PumpPowerHp(50, 100, 0); }), 11);
}

TEST(PastedColumn, SplitsOnAnyLineBreakAndKeepsTheLastLine) {
    struct Case {
        std::string text;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // Windows, Linux and old Mac clipboards
        {"1\r\n2\r\n3\r\n", {1, 2, 3}},
        {"1\n2\n3\n", {1, 2, 3}},
        {"1\r2\r3\r", {1, 2, 3}},
        // a last line without a line break still counts
        {"1\r\n2\r\n3", {1, 2, 3}},
        {"1\n2\n3", {1, 2, 3}},
        // empty lines and text read as 0, numbers leniently
        {"1\n\nabc\n 4.5 kBtu\n", {1, 0, 0, 4.5}},
        // a single value with no line break is no column
        {"42", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(PastedColumnValues(c.text), c.expected) << c.text;
}

TEST(PastedColumn, TakesAtMostTwelveValues) {
    std::string fourteen;
    for (int line = 1; line <= 14; ++line) fourteen += std::to_string(line) + "\r\n";
    const auto values = PastedColumnValues(fourteen);
    ASSERT_EQ(values.size(), 12u);
    EXPECT_EQ(values.front(), 1);
    EXPECT_EQ(values.back(), 12);
}

TEST(PastedColumn, FirstLineIsWhatTheBoxShows) {
    EXPECT_EQ(calculators::FirstLine("1.5\r\n2\r\n"), "1.5");
    EXPECT_EQ(calculators::FirstLine("7\n8"), "7");
    EXPECT_EQ(calculators::FirstLine("9"), "9");
}

}  // namespace
