// The cores this process may run on: its CPU affinity, lowered by the cgroup CPU quotas of the
// groups it belongs to (v2 cpu.max, v1 cpu.cfs_quota_us over cpu.cfs_period_us), so that a
// program limited to two cores of an eight-core machine starts two threads, not eight.
//
// The cgroup walk takes its root folder and the text of /proc/self/cgroup as parameters, so that
// it can be tried on a tree of its own; a missing or unreadable file is no limit.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The cores this process may use, at least 1. Read once, at the first call.
unsigned UsableCores();

// The CPUs a cgroup v2 "cpu.max" text allows ("150000 100000" is 1.5); nothing for "max" or a
// text that is no limit.
std::optional<double> CpuMaxLimit(std::string_view cpuMax);
// The CPUs a cgroup v1 quota and period (microseconds) allow; nothing for a quota of -1.
std::optional<double> CfsQuotaLimit(long long quota, long long period);
// The lowest quota, in CPUs, of the groups that `procSelfCgroup` (the text of
// /proc/self/cgroup) names below `root` ("/sys/fs/cgroup"), each group's parents included: a
// parent's quota binds its children too. Nothing when no group has a quota.
std::optional<double> CgroupCpuLimit(const std::filesystem::path& root,
                                     std::string_view procSelfCgroup);
// The affinity's cores, lowered to a quota rounded up; at least 1. A quota far above any
// machine leaves the affinity as it is.
unsigned CoresWithin(unsigned affinityCores, std::optional<double> quotaCpus);

}  // namespace platform
