#include <gtest/gtest.h>

#include "loads/BlockLoads.h"
#include "runtime/testing/RaisedError.h"

namespace {

TEST(BlockLoadsTest, OtherBlocksShareThePeakDaysLoad) {
    struct Case {
        int mode;
        double peak;
        double plf;
        std::array<double, 4> blocks;  // periods 0-3
    };
    const Case cases[] = {
        // (100 x 24 x 0.5 - 400) / 20 = 40 beside the peak block.
        {0, 100, 0.5, {40, 100, 40, 40}},
        {1, 100, 0.5, {100, 40, 40, 40}},
        // A factor above 1 counts as 1: every block carries the peak.
        {0, 50, 1.2, {50, 50, 50, 50}},
        // Below 4 / 24 the factor is raised and the other blocks stay 0.
        {0, 100, 0.1, {0, 100, 0, 0}},
        {1, 0, 0, {0, 0, 0, 0}},
        // Exactly the minimum: (100 x 4 - 400) / 20.
        {1, 100, 1.0 / 6, {100, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const auto blocks = modLoads::BlockLoadsFromPeak(c.mode, c.peak, c.plf, 7);
        for (std::size_t period = 0; period < 4; ++period) {
            EXPECT_NEAR(blocks[period], c.blocks[period], 1e-12)
                << "mode " << c.mode << " plf " << c.plf << " period " << period;
        }
    }
}

TEST(BlockLoadsTest, OnlyCoolingAndHeatingAreModes) {
    EXPECT_EQ(runtime::tests::RaisedNumber([] { modLoads::BlockLoadsFromPeak(2, 1, 1, 7); }),
              runtime::kSubscriptOutOfRange);
}

}  // namespace
