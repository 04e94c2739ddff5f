#include <gtest/gtest.h>

#include "calc/EquivalentHoursTransfer.h"
#include "zones/Zone.h"
#include "runtime/testing/RaisedError.h"

namespace {

using calculators::TransferEquivalentHoursToZone;

Zone ZoneWithOldLoads() {
    Zone zone;
    for (int block = 0; block <= 3; ++block) {
        zone.setGains(block, 0, 55);
        zone.setGains(block, 1, 66);
    }
    zone.setDays(5);
    return zone;
}

TEST(EquivalentHoursTransfer, SpreadsTheDayFromThePartLoadFactor) {
    struct Case {
        int mode;
        double factor;       // as the calculator left it
        double factorAfter;  // as the transfer leaves it
        double otherBlocks;  // kBtu/h in the three blocks beside the peak
    };
    const Case cases[] = {
        // heating peaks 8 a.m. - noon: (100 x 24 x 0.5 - 400) / 20
        {1, 0.5, 0.5, 40},
        // cooling peaks noon - 4 p.m.
        {0, 0.5, 0.5, 40},
        // a factor above 1 is limited to 1: the load runs all day
        {0, 1.5, 1.0, 100},
        // exactly the least factor: the other blocks are 0
        {0, 28.0 / 168.0, 28.0 / 168.0, 0},
        // below the least factor: raised to it, the other blocks stay 0
        {0, 0.0981, 28.0 / 168.0, 0},
    };
    for (const auto& c : cases) {
        Zone zone = ZoneWithOldLoads();
        double factor = c.factor;
        TransferEquivalentHoursToZone(zone, c.mode, 100, 876, factor);
        const int peakBlock = c.mode == 0 ? 1 : 0;
        EXPECT_NEAR(factor, c.factorAfter, 1e-12) << c.mode << " " << c.factor;
        for (int block = 0; block <= 3; ++block) {
            EXPECT_NEAR(zone.gains(block, c.mode), block == peakBlock ? 100 : c.otherBlocks, 1e-9)
                << c.mode << " " << c.factor << " block " << block;
            // the other mode is left alone
            EXPECT_EQ(zone.gains(block, 1 - c.mode), c.mode == 0 ? 66 : 55);
        }
        EXPECT_EQ(zone.hours(c.mode), 876);
        EXPECT_EQ(zone.days(), 7);
    }
}

TEST(EquivalentHoursTransfer, HoursBeyondAWholeNumberFieldOverflow) {
    Zone zone = ZoneWithOldLoads();
    double factor = 0.5;
    EXPECT_EQ(runtime::tests::RaisedNumber(
                  [&] { TransferEquivalentHoursToZone(zone, 0, 100, 40000, factor); }),
              6);
}

}  // namespace
