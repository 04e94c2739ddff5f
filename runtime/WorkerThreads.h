// The threads a calculation spreads its work over. Their number follows the cores this process
// may run on: its CPU affinity, lowered by a cgroup CPU quota (v2 cpu.max, v1 cfs_quota_us), so
// that a program limited to two cores of an eight-core machine starts two threads, not eight.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace runtime {

// The cores this process may use, at least 1. Read once, at the first call.
unsigned UsableCores();

// The CPUs a cgroup v2 "cpu.max" text allows ("150000 100000" is 1.5); nothing for "max" or a
// text that is no limit.
std::optional<double> CpuMaxLimit(std::string_view cpuMax);
// The CPUs a cgroup v1 quota and period (microseconds) allow; nothing for a quota of -1.
std::optional<double> CfsQuotaLimit(long long quota, long long period);
// The affinity's cores, lowered to a quota rounded up; at least 1.
unsigned CoresWithin(unsigned affinityCores, std::optional<double> quotaCpus);

// Runs work(worker) for worker 0 to workers - 1, each on a thread of its own and worker 0 on the
// calling thread; where the system gives no more threads, the calling thread runs the rest.
// Returns when every worker has finished.
void RunWorkers(unsigned workers, const std::function<void(unsigned worker)>& work);

}  // namespace runtime
