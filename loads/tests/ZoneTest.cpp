/*
 * Exercises the numeric storage, index bounds and pump sharing of Zone and MiniPump. Each test
 * builds its own objects, so no state passes between tests and their order does not matter. Calls
 * expected to fail go through RaisedNumber, whose result is compared with the runtime's error
 * constants.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "zones/MiniPump.h"
#include "zones/Zone.h"
#include "runtime/testing/RaisedError.h"

namespace {

using runtime::tests::RaisedNumber;

TEST(ZoneTest, HoursAreStoredAsWholeNumbersRoundedHalfToEven) {
    struct Case {
        double written;
        double readBack;
    };
    // Ties go to the even neighbour: 4406.5 drops to 4406, while 4407.5 climbs to 4408.
    const Case cases[] = {
        {4406.5, 4406.0}, {4407.5, 4408.0}, {2000.4, 2000.0}, {-0.5, 0.0}, {32767.0, 32767.0},
    };
    for (const Case& c : cases) {
        Zone zone;
        zone.setHours(1, c.written);
        EXPECT_EQ(zone.hours(1), c.readBack) << c.written;
    }
}

TEST(ZoneTest, HoursOutsideTheSixteenBitRangeRaiseOverflowAndKeepTheOldValue) {
    Zone zone;
    zone.setHours(0, 1200.0);
    // 40000 is above 32767, the sixteen-bit maximum, so the setter has to raise before it stores
    // anything.
    EXPECT_EQ(RaisedNumber([&] { zone.setHours(0, 40000.0); }), runtime::kOverflow);
    EXPECT_EQ(zone.hours(0), 1200.0);
}

TEST(ZoneTest, IndexesAreCheckedAgainstTheDeclaredBounds) {
    Zone zone;
    MiniPump pump;
    // Declared wider than used: these slots exist.
    zone.setTotalLoads(12, 1, 5.0);
    EXPECT_EQ(zone.totalLoads(12, 1), 5.0);
    zone.setGains(4, 2, 7.0);
    EXPECT_EQ(zone.gains(4, 2), 7.0);
    zone.setHours(2, 3.0);
    pump.setWatts(2, 1.5);

    const std::function<void()> outside[] = {
        [&] { zone.setTotalLoads(13, 0, 1.0); },
        [&] { zone.peakLoads(0, 2); },
        [&] { zone.setHoursAtPeak(2, 1.0); },
        [&] { zone.gains(5, 0); },
        [&] { zone.gains(-1, 0); },
        [&] { zone.hours(3); },
        [&] { pump.capacity(3); },
        [&] { pump.setElf(-1, 1.0); },
    };
    for (const auto& action : outside) {
        EXPECT_EQ(RaisedNumber(action), runtime::kSubscriptOutOfRange);
    }
    // The refused write to (13, 0) must not have landed in a neighbouring slot.
    EXPECT_EQ(zone.totalLoads(12, 0), 0.0);
}

TEST(ZoneTest, ANewZoneHasNoPumpAndCopiesShareTheOneTheyAreGiven) {
    Zone zone;
    EXPECT_EQ(zone.pump(), nullptr);
    EXPECT_EQ(zone.days(), 0.0);
    EXPECT_TRUE(zone.name().empty());

    zone.setPump(std::make_shared<MiniPump>());
    // Copying a Zone copies the pointer and not the pump, so a capacity written through the copy
    // shows in the first zone.
    Zone copy = zone;
    copy.pump()->setCapacity(0, 36.0);
    EXPECT_EQ(zone.pump()->capacity(0), 36.0);
}

TEST(MiniPumpTest, NominalFlowReadsBackTheWholeNumberWritten) {
    MiniPump pump;
    pump.setNominalFlow(400);
    EXPECT_EQ(pump.nominalFlow(), 400);
    // The lowest signed sixteen-bit value.
    pump.setNominalFlow(-32768);
    EXPECT_EQ(pump.nominalFlow(), -32768);
}

}  // namespace
