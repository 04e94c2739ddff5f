/*
 * Pins two rounding rules, half away from zero at a given number of decimals and half to even on
 * whole numbers, together with the range checks of the 16- and 32-bit conversions and sums built
 * around them. Results are compared exactly, without a tolerance. Refused input is run through
 * RaisedNumber, and the error number it gives is compared with the expected one.
 */
#include "runtime/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/RunTimeError.h"
#include "runtime/testing/RaisedError.h"

namespace runtime {
namespace {

using tests::RaisedNumber;

// 1.005 is stored slightly below 1.005, so scaling and rounding the stored value would give 1.00.
// The expected 1.01 holds the function to the decimal value as typed; 2.675 to 2.68 is the same
// trap.
TEST(RoundingTest, RoundHalfAwayFromZeroDecidesOnTheValueAsTyped) {
    struct Case {
        double value;
        int decimals;
        double expected;
    };
    const Case cases[] = {
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.5, 0, 1},
        {-0.5, 0, -1},
        {2.4999, 0, 2},
        {2.25, 1, 2.3},
        {-2.25, 1, -2.3},
        {1.005, 2, 1.01},
        {2.345, 2, 2.35},
        {2.675, 2, 2.68},
        {0.125, 2, 0.13},
        {9.995, 2, 10},
        {1234.5678, 3, 1234.568},
        {0.0004, 3, 0},
        {0.0005, 3, 0.001},
        {7, 2, 7},
        {1e300, 0, 1e300},
        {0.1 + 0.2, 1, 0.3},
        {0, 4, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfAwayFromZero(c.value, c.decimals), c.expected)
            << c.value << " at " << c.decimals;
    }
    EXPECT_EQ(RaisedNumber([] { RoundHalfAwayFromZero(1.5, -1); }), kInvalidProcedureCall);
}

TEST(RoundingTest, RoundHalfEvenGoesToTheEvenNeighbourOnlyAtTheHalf) {
    const double cases[][2] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {2.51, 3},
        {2.49, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.51, -3},
        {4, 4},
        {4503599627370497.0, 4503599627370497.0},  // above 2^52 every double is whole
    };
    // EXPECT_EQ takes -0.0 and 0 as equal, so the -0.5 case leaves the sign of the zero open.
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c[0]), c[1]) << c[0];
}

TEST(RoundingTest, CIntAndCLngRoundHalfToEvenWithinTheirRange) {
    const struct {
        double value;
        int16_t expected;
    } int16Cases[] = {
        {2.5, 2},         {3.5, 4},           {-2.5, -2},         {0.49, 0},
        {32767.4, 32767}, {-32768.5, -32768}, {-32768.4, -32768},
    };
    for (const auto& c : int16Cases) EXPECT_EQ(CInt(c.value), c.expected) << c.value;

    // The range is judged after rounding: 2147483647.4 comes down to the largest value and
    // -2147483648.5 goes to the even lowest one.
    EXPECT_EQ(CLng(2.5), 2);
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483647 - 1);
    EXPECT_EQ(CLng(40000.5), 40000);
}

TEST(RoundingTest, ConversionsOutsideTheRangeRaiseOverflow) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 32767.5 is a tie whose even neighbour is 32768, one too many, while -32768.6 rounds to
    // -32769.
    for (double value : {32767.5, 32768.0, -32768.6, -32769.0, 1e10, nan, inf, -inf}) {
        EXPECT_EQ(RaisedNumber([&] { CInt(value); }), kOverflow) << value;
    }
    for (double value : {2147483647.5, -2147483648.6, 1e19, nan, inf}) {
        EXPECT_EQ(RaisedNumber([&] { CLng(value); }), kOverflow) << value;
    }
}

TEST(RoundingTest, Int16ArithmeticRaisesOverflowOutsideTheRange) {
    EXPECT_EQ(Int16Add(32000, 767), 32767);
    EXPECT_EQ(Int16Sub(-32000, 768), -32768);
    EXPECT_EQ(Int16Mul(-256, 128), -32768);
    // 181 squared is the largest square that fits; 182 squared would be 33124.
    EXPECT_EQ(Int16Mul(181, 181), 32761);
    EXPECT_EQ(ToInt16(-32768), -32768);

    EXPECT_EQ(RaisedNumber([] { Int16Add(32000, 768); }), kOverflow);
    EXPECT_EQ(RaisedNumber([] { Int16Sub(-32000, 769); }), kOverflow);
    EXPECT_EQ(RaisedNumber([] { Int16Mul(256, 128); }), kOverflow);
    EXPECT_EQ(RaisedNumber([] { Int16Mul(-32768, -1); }), kOverflow);
    EXPECT_EQ(RaisedNumber([] { ToInt16(32768); }), kOverflow);
    EXPECT_EQ(RaisedNumber([] { ToInt16(-32769); }), kOverflow);
}

}  // namespace
}  // namespace runtime
