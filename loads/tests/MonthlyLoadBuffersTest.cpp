/*
 * Checks the store of monthly loads by month and mode: what a fresh set reads, which indexes it
 * accepts, and that the accessor hands out one shared set. The first two tests use local sets,
 * while the last writes to the shared one and has to restore it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "loads/MonthlyLoadBuffers.h"
#include "runtime/testing/RaisedError.h"

namespace {

using ModLoadsIO::MonthlyLoadBuffers;
using runtime::tests::RaisedNumber;

TEST(MonthlyLoadBuffersTest, EverySlotReadsZeroUntilWritten) {
    const MonthlyLoadBuffers buffers;
    for (int mode = 0; mode <= 1; ++mode) {
        for (int month = 0; month <= 12; ++month) {
            EXPECT_EQ(buffers.monthlyTotalLoads(month, mode), 0);
            EXPECT_EQ(buffers.monthlyPeakLoads(month, mode), 0);
        }
        EXPECT_EQ(buffers.monthlyYearTotal(mode), 0);
        EXPECT_EQ(buffers.monthlyPeakMax(mode), 0);
        EXPECT_EQ(buffers.monthlyEqvHours(mode), 0);
    }
}

TEST(MonthlyLoadBuffersTest, SpareMonthTwelveIsKeptAndIndexesBeyondRaiseNine) {
    MonthlyLoadBuffers buffers;
    buffers.setMonthlyPeakLoads(12, 1, 42);
    EXPECT_EQ(buffers.monthlyPeakLoads(12, 1), 42);

    const std::function<void()> outside[] = {
        [&] { buffers.setMonthlyTotalLoads(13, 0, 1); }, [&] { buffers.monthlyPeakLoads(0, 2); },
        [&] { buffers.setMonthlyYearTotal(2, 1); },      [&] { buffers.monthlyPeakMax(-1); },
        [&] { buffers.setMonthlyEqvHours(2, 1); },
    };
    // Month 13, mode 2 and mode -1 each lie just outside the accepted ranges, for reads as well as
    // writes.
    for (const auto& action : outside)
        EXPECT_EQ(RaisedNumber(action), runtime::kSubscriptOutOfRange);
    // The refused write to month 13 did not spill into the last valid month.
    EXPECT_EQ(buffers.monthlyTotalLoads(12, 0), 0);
}

TEST(MonthlyLoadBuffersTest, TheProgramHasOneSet) {
    ModLoadsIO::MonthlyBuffers().setMonthlyPeakMax(0, 1234);
    EXPECT_EQ(ModLoadsIO::MonthlyBuffers().monthlyPeakMax(0), 1234);
    // Back to zero, since the set outlives this test.
    ModLoadsIO::MonthlyBuffers().setMonthlyPeakMax(0, 0);
}

}  // namespace
