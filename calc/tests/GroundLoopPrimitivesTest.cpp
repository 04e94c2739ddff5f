/*
 * Checks the small formulas behind the ground loop sizing, each against worked numbers: the
 * G-factor, the line source integral, a power by repeated multiplication, the pipe resistance, the
 * short-circuit factor and the Fourier number. The functions are called on their own and share no
 * state, so the tests can run in any order. Many cases sit on a branch point or outside the valid
 * range, where a function either returns a fixed value or raises a numbered runtime error.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/GroundLoopPrimitives.h"
#include "runtime/testing/RaisedError.h"

namespace {

using runtime::tests::RaisedNumber;
using namespace modCalculations;

TEST(GFactorTest, FollowsTheTwoFittedLinesWithTheirStepAtTen) {
    struct Case {
        double fourierNumber;
        double g;
    };
    // Both lines are straight in the logarithm of Fo. The lower one gains 0.14094 per factor of
    // ten, so at 0.05 it would give 0.12678 - 0.18337 = -0.0566, which is cut to 0. Fo = 10 itself
    // belongs to the upper line. NaN fails any comparison with 0 and so gets the fixed value.
    const Case cases[] = {
        // not above 0: the fixed value, not 0
        {0.0, 0.13},
        {-1.0, 0.13},
        {std::numeric_limits<double>::quiet_NaN(), 0.13},
        // the lower line is negative here
        {0.05, 0.0},
        {1.0, 0.12678},
        // the step down at Fo = 10
        {9.999, 0.26772},
        {10.0, 0.25891},
        {100.0, 0.43716},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeGFactor(c.fourierNumber), c.g, 5e-6) << c.fourierNumber;
    }
}

TEST(LineSourceIntegralTest, MatchesTheExponentialIntegralOnBothSidesOfHalf) {
    struct Case {
        double x;
        double integral;
    };
    // The integral equals E1(x * x) / 2: for x = 1 that is 0.219384 / 2 = 0.109692.
    const Case cases[] = {
        {0.0, 0.0},      {-1.0, 0.0},  // no argument, no integral
        {0.3, 0.959372}, {0.5, 0.522141}, {0.7, 0.286075}, {1.0, 0.109692}, {2.0, 0.00188968},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeLineSourceIntegral(c.x), c.integral, 2e-6 + 1e-5 * c.integral) << c.x;
    }
    // 0.5 still falls to the series and the next argument to the rational fit. The two do not meet
    // exactly, and a step of up to 0.3 % is accepted.
    const double series = ComputeLineSourceIntegral(0.5);
    const double rational = ComputeLineSourceIntegral(0.5000001);
    EXPECT_NEAR(rational / series, 1.0, 0.003);
}

TEST(LineSourceIntegralTest, IsZeroWhereTheExponentialLeavesTheDoubleRange) {
    // 26.7 squared is 712.9, and exp of that exceeds the double range, which ends near
    // exp(709.78). At 26 the square is 676 and the result, about 1e-297, can still be represented.
    for (double x : {26.7, 30.0, 1e10, 1e200, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(ComputeLineSourceIntegral(x), 0.0) << x;
    }
    const double justInside = ComputeLineSourceIntegral(26.0);
    EXPECT_GT(justInside, 0.0);
    EXPECT_LT(justInside, 1e-290);
}

TEST(RaiseToPowerTest, RepeatsTheRoundedCountOfMultiplications) {
    struct Case {
        double base;
        double exponent;
        double result;
    };
    // The base is multiplied by itself round(exponent - 1) times, with halves going to the even
    // number. Exponent 2.5 gives 1.5, so 2 multiplications and 8; exponent 0 gives -1, so none,
    // and the base comes back unchanged.
    const Case cases[] = {
        {2.0, 4.0, 16.0}, {2.0, 1.0, 2.0},     {2.0, 1.5, 2.0},  // 0.5 rounds to 0 multiplications
        {2.0, 1.6, 4.0},  {2.0, 2.5, 8.0},     {2.0, 3.5, 8.0},  // 1.5 and 2.5 both round to 2
        {3.0, 0.0, 3.0},  {-1.5, 3.0, -3.375},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RaiseToPower(c.base, c.exponent), c.result) << c.base << "^" << c.exponent;
    }
}

TEST(RaiseToPowerTest, RaisesOverflowForACountOrResultOutOfRange) {
    // 40000 - 1 does not fit a 16-bit count, so even base 1 raises. In the next line the count is
    // fine but 1e400 is beyond a double.
    EXPECT_EQ(runtime::tests::RaisedNumber([] { RaiseToPower(1.0, 40000.0); }), runtime::kOverflow);
    EXPECT_EQ(runtime::tests::RaisedNumber([] { RaiseToPower(1e200, 2.0); }), runtime::kOverflow);
}

TEST(PipeResistanceTest, MatchesTheWorkedPipe) {
    struct Case {
        int16_t arrangement;
        int16_t flowType;
        int16_t pipeType;
        double resistance;
    };
    const Case cases[] = {
        // SDR11, turbulent: single U-tube, double U-tube, one pipe
        {0, 0, 1, 0.11494},
        {1, 0, 1, 0.07807},
        {2, 0, 1, 0.17201},
        // RAUPEX, laminar, single U-tube
        {0, 2, 5, 0.13180},
        // no such arrangement
        {3, 0, 1, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputePipeResistance(c.arrangement, c.flowType, c.pipeType, 1.0, 0.8),
                    c.resistance, 5e-5)
            << c.arrangement << " " << c.flowType << " " << c.pipeType;
    }
}

TEST(PipeResistanceTest, OnlyRaupexChangesTheWallAndTheFilmIgnoresTheInsideDiameter) {
    // One pipe is film plus wall: 0.01416 + 0.15784 = 0.17201.
    const double sdr11 = ComputePipeResistance(2, 0, 1, 1.0, 0.8);
    for (int16_t pipeType = 0; pipeType <= 4; ++pipeType) {
        EXPECT_DOUBLE_EQ(ComputePipeResistance(2, 0, pipeType, 1.0, 0.8), sdr11);
    }
    // Film resistance 1 / (Nu 0.35 pi) with Nu = 64.208 for turbulent flow, whatever Di is.
    const double film =
        1.0 / (0.023 * std::pow(10000.0, 0.8) * std::pow(6.6, 0.3) * 0.35 * 3.14159);
    const double wall = std::log(1.0 / 0.8) / (6.28318 * 0.225);
    EXPECT_NEAR(sdr11, film + wall, 1e-12);
    // RAUPEX conducts at 0.24 instead of 0.225, which shrinks the wall term and leaves the film as
    // it is.
    EXPECT_NEAR(ComputePipeResistance(2, 0, 5, 1.0, 0.8), film + wall * 0.225 / 0.24, 1e-12);
    EXPECT_NEAR(ComputePipeResistance(2, 0, 1, 1.2, 0.9),
                film + std::log(1.2 / 0.9) / (6.28318 * 0.225), 1e-12);
}

TEST(PipeResistanceTest, ANegativeResultIsZeroAndImpossibleInputsRaise) {
    // Inside larger than outside: a negative wall term outweighs the film.
    EXPECT_EQ(ComputePipeResistance(2, 0, 1, 0.5, 1.0), 0.0);
    EXPECT_EQ(runtime::tests::RaisedNumber([] { ComputePipeResistance(0, 0, 1, 1.0, 0.0); }),
              runtime::kDivisionByZero);
    // Flow types run from 0 to 2. One outside that range raises, unlike an unknown arrangement,
    // which quietly gives 0.
    for (int16_t flowType : {-1, 3}) {
        EXPECT_EQ(runtime::tests::RaisedNumber([&] { ComputePipeResistance(0, flowType, 1, 1.0, 0.8); }),
                  runtime::kDivisionByZero)
            << flowType;
    }
}

TEST(ShortCircuitFactorTest, DependsOnBoresPerLoopAndFlow) {
    struct Case {
        int16_t bores;
        double flowPerTon;
        double factor;
    };
    // Low flow adds 0.02 for one bore per loop and 0.01 for two or three. Other bore counts get
    // 1.0, which corrects nothing.
    const Case cases[] = {
        {1, 3.0, 1.04}, {1, 2.4, 1.06},  // exactly 2.4 is the low flow
        {2, 2.5, 1.02}, {2, 2.0, 1.03}, {3, 3.0, 1.01},
        {3, 1.0, 1.02}, {0, 3.0, 1.0},  {4, 2.0, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComputeShortCircuitFactor(c.bores, c.flowPerTon), c.factor)
            << c.bores << " " << c.flowPerTon;
    }
}

TEST(FourierNumberTest, IsFourAlphaTOverDSquaredWithAGuardForNoDiameter) {
    // 4 x 0.7 x 30 / 0.25 = 336. With no diameter the function returns a huge fixed number instead
    // of dividing by zero.
    EXPECT_NEAR(ComputeFourierNumber(0.7, 30.0, 0.5), 336.0, 1e-9);
    EXPECT_EQ(ComputeFourierNumber(0.7, 30.0, 0.0), 1e9);
}

}  // namespace
