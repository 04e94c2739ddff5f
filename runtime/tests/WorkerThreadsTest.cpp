/*
 * Checks that RunWorkers calls its function once per worker index, zero workers included.
 */
#include "runtime/WorkerThreads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace runtime {
namespace {

TEST(WorkerThreadsTest, EveryWorkerRunsOnce) {
    for (unsigned workers : {0u, 1u, 5u}) {
        std::vector<std::atomic<int>> runs(workers);
        RunWorkers(workers, [&](unsigned worker) { ++runs[worker]; });
        // The counts are read without waiting, so RunWorkers must return only after its workers
        // finish.
        for (unsigned w = 0; w < workers; ++w) EXPECT_EQ(runs[w], 1) << workers;
    }
}

}  // namespace
}  // namespace runtime
