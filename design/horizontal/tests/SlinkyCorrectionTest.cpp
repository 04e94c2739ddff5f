// The slinky correction table at its class points and bracket edges, and the coil length.
#include <gtest/gtest.h>

#include "design/horizontal/SlinkyCorrection.h"
#include "runtime/RunTimeError.h"

namespace horizontal {
namespace {

TEST(SlinkyCorrection, FactorAtClassPointsEdgesAndClampedInputs) {
    struct Case {
        double pitch;
        double percent;
        double factor;
    };
    // Worked by hand from the two directions' cubics, interpolated and averaged.
    for (const Case c : {
             Case{10, 30, 61.1756},    // 61.05 along the pitch, 61.30 along the percentage
             Case{8, 20, 61.1756},     // held to 10 in and 30 %
             Case{18, 50, 82.3923},    // 18 in opens the second pitch bracket
             Case{17.999, 49.999, 82.3900},
             Case{36, 70, 110.6221},   // 36 in and 70 % open the last brackets
             Case{56, 50, 129.0027},   // 129 along the pitch at 56 in
             Case{60, 100, 128.9965},  // held to 56 in; 100 % closes the last bracket
             Case{10, 100, 83.8062},
             Case{20, 60, 87.0751},
         }) {
        EXPECT_NEAR(SlinkyCorrectionFactor(c.pitch, c.percent), c.factor, 1e-4)
            << c.pitch << " in, " << c.percent << " %";
    }
}

TEST(SlinkyCorrection, CoilLengthCountsLoopsAndTheEnds) {
    // 100 ft at 10 in pitch and 36 in diameter: 116.4 loops of 9.42478 + 1.66667 ft, and
    // 4.71239 + 3 ft for the ends.
    EXPECT_NEAR(CoilPipeLength(100, 10, 36), 1298.757, 1e-3);
    EXPECT_EQ(CoilPipeLength(0, 10, 36), 0.0);
    EXPECT_EQ(CoilPipeLength(-5, 10, 36), 0.0);
    // A trench shorter than the coil's diameter holds no loop: the ends only, never less.
    EXPECT_NEAR(CoilPipeLength(2, 10, 36), 4.71239 + 3, 1e-5);
    // A coil without pitch has no loop count.
    try {
        CoilPipeLength(100, 0, 36);
        FAIL() << "a coil of pitch 0 has a length";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kDivisionByZero);
    }
}

}  // namespace
}  // namespace horizontal
