#include "runtime/WorkerThreads.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <vector>

namespace runtime {
namespace {

TEST(WorkerThreadsTest, CgroupQuotasReadAsCpus) {
    EXPECT_EQ(CpuMaxLimit("200000 100000\n"), 2.0);
    EXPECT_EQ(CpuMaxLimit("150000 100000"), 1.5);
    EXPECT_EQ(CpuMaxLimit("max 100000\n"), std::nullopt);
    EXPECT_EQ(CpuMaxLimit(""), std::nullopt);
    EXPECT_EQ(CfsQuotaLimit(300000, 100000), 3.0);
    EXPECT_EQ(CfsQuotaLimit(-1, 100000), std::nullopt);
    EXPECT_EQ(CfsQuotaLimit(50000, 0), std::nullopt);
}

TEST(WorkerThreadsTest, TheQuotaLowersTheAffinityRoundedUp) {
    struct Case {
        unsigned affinity;
        std::optional<double> quota;
        unsigned cores;
    };
    const Case cases[] = {
        {8, std::nullopt, 8}, {8, 2.0, 2}, {8, 1.5, 2}, {2, 6.0, 2}, {8, 0.25, 1}, {0, {}, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoresWithin(c.affinity, c.quota), c.cores) << c.affinity;
    }
}

TEST(WorkerThreadsTest, UsableCoresStayWithinTheAffinity) {
    cpu_set_t set;
    CPU_ZERO(&set);
    ASSERT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
    EXPECT_GE(UsableCores(), 1u);
    EXPECT_LE(UsableCores(), static_cast<unsigned>(CPU_COUNT(&set)));
}

TEST(WorkerThreadsTest, EveryWorkerRunsOnce) {
    for (unsigned workers : {0u, 1u, 5u}) {
        std::vector<std::atomic<int>> runs(workers);
        RunWorkers(workers, [&](unsigned worker) { ++runs[worker]; });
        for (unsigned w = 0; w < workers; ++w) EXPECT_EQ(runs[w], 1) << workers;
    }
}

}  // namespace
}  // namespace runtime
