/*
 * Checks the discounted sum, the power by repeated multiplication and the salvage divisor against
 * results worked out by hand. One test runs a table of periods through the sum, two require a
 * RunTimeError with a particular number, and the last two pin the exponent and rounding rules.
 * PresentWorth takes its rates as fractions, SalvageDivisor takes a percentage.
 */
#include "finance/PresentWorth.h"

#include <gtest/gtest.h>

#include "runtime/RunTimeError.h"

namespace finance {
namespace {

struct PresentWorthCase {
    const char* what;
    double amount, escalation, discount, years;
    int16_t startYear;
    double expected;
};

TEST(PresentWorth, SumsTheYearsOfThePeriod) {
    // Expected values by hand: sum over i = s .. n - 1 of A (1 + e)^i / (1 + d)^i.
    const PresentWorthCase cases[] = {
        {"escalated", 1000, 0.03, 0.04, 20, 0, 18274.298547},
        {"not escalated", 1000, 0, 0.04, 20, 0, 14133.939399},
        {"from year 2", 1000, 0, 0.04, 20, 2, 12172.400937},
        {"one year", 1000, 0.03, 0.04, 1, 0, 1000},
        {"escalation equal to discount", 250, 0.05, 0.05, 12, 3, 9 * 250},
        {"start at the period's end", 1000, 0.03, 0.04, 20, 20, 0},
        {"start beyond the period", 1000, 0.03, 0.04, 20, 25, 0},
        // Indices 0 .. 2 for 3.5 years: every whole index i <= n - 1.
        {"period not whole", 100, 0, 0, 3.5, 0, 300},
        {"no discount", 100, 0, 0, 20, 0, 2000},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(PresentWorth(c.amount, c.escalation, c.discount, c.years, c.startYear),
                    c.expected, 1e-6)
            << c.what;
    }
}

TEST(PresentWorth, RaisesInsteadOfDividingByZero) {
    // A discount of -100 % makes every later year's divisor 0.
    try {
        PresentWorth(1000, 0, -1, 5, 0);
        FAIL() << "no error";
    } catch (const runtime::RunTimeError& e) {
        EXPECT_EQ(e.number(), runtime::kDivisionByZero);
    }
}

// Index 32767 is the largest a signed 16-bit integer holds, and a period of 40000 asks for 32768
// next.
TEST(PresentWorth, YearIndexBeyondSixteenBitsOverflows) {
    try {
        PresentWorth(1, 0, 0, 40000, 32767);
        FAIL() << "no error";
    } catch (const runtime::RunTimeError& e) {
        EXPECT_EQ(e.number(), runtime::kOverflow);
    }
}

TEST(PowerOf, MultipliesWholeTimes) {
    EXPECT_EQ(PowerOf(3.7, 0), 1.0);
    // A negative count multiplies nothing and gives 1, not the reciprocal.
    EXPECT_EQ(PowerOf(3.7, -3), 1.0);
    EXPECT_DOUBLE_EQ(PowerOf(1.04, 2), 1.0816);
    EXPECT_DOUBLE_EQ(PowerOf(-2, 5), -32);
}

// The exponent is years less one: 20 years give 1.04^19, about 2.10685, and 10000 / 2.10685 is
// about 4746.42.
TEST(SalvageDivisor, DiscountsFromTheLastYearRoundedHalfToEven) {
    EXPECT_DOUBLE_EQ(SalvageDivisor(4, 20), PowerOf(1.04, 19));
    EXPECT_DOUBLE_EQ(SalvageDivisor(4, 20.5), PowerOf(1.04, 20));  // 19.5 goes to 20
    EXPECT_DOUBLE_EQ(SalvageDivisor(4, 21.5), PowerOf(1.04, 20));  // 20.5 goes to 20
    EXPECT_EQ(SalvageDivisor(4, 1), 1.0);
    EXPECT_NEAR(10000 / SalvageDivisor(4, 20), 4746.42, 0.005);
}

}  // namespace
}  // namespace finance
