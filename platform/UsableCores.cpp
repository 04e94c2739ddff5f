/*
 * Combines the scheduler's affinity mask with the CPU quotas of the process's cgroups into one
 * core count. Each line of the cgroup text leads to a folder, a walk from there up to the mount
 * collects quotas, and the lowest one caps the affinity. An empty optional means no limit at every
 * step, so input that cannot be read drops out instead of raising an error.
 */
#include "platform/UsableCores.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace platform {
namespace {

// Text after the digits is ignored, so the newline that ends a kernel file does no harm; "max" has
// no leading number and gives nothing.
std::optional<long long> NumberOf(std::string_view text) {
    long long value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

// A file that cannot be opened gives an empty text, which the number parsing then takes as no
// limit.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

unsigned AffinityCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // This can fail where the kernel's mask is larger than cpu_set_t. The hardware count used
    // instead may be 0 for unknown, so it is raised to 1.
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        return std::max(1u, std::thread::hardware_concurrency());
    }
    return static_cast<unsigned>(CPU_COUNT(&set));
}

std::optional<double> Lower(std::optional<double> a, std::optional<double> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

// The lowest limit that `limitAt` finds in the folder of `group` below `mount` or in any folder
// above it.
template <typename LimitAt>
std::optional<double> LowestLimit(const std::filesystem::path& mount, std::string_view group,
                                  LimitAt limitAt) {
    std::optional<double> lowest;
    // The group starts with "/", and joining an absolute path would replace the mount instead of
    // extending it.
    std::filesystem::path relative = std::filesystem::path(group).relative_path();
    while (true) {
        lowest = Lower(lowest, limitAt(mount / relative));
        // Tested after the read, so the mount itself counts too: "/a/b" reads a/b, then a, then
        // the mount.
        if (relative.empty()) break;
        relative = relative.parent_path();
    }
    return lowest;
}

std::optional<double> V2Limit(const std::filesystem::path& folder) {
    return CpuMaxLimit(FileText(folder / "cpu.max"));
}

std::optional<double> V1Limit(const std::filesystem::path& folder) {
    const std::optional<long long> quota = NumberOf(FileText(folder / "cpu.cfs_quota_us"));
    const std::optional<long long> period = NumberOf(FileText(folder / "cpu.cfs_period_us"));
    if (!quota || !period) return std::nullopt;
    return CfsQuotaLimit(*quota, *period);
}

// One line of /proc/self/cgroup: "0::<path>" for v2, "<id>:<controllers>:<path>" for v1, whose
// cpu controller may share its folder with others ("cpu,cpuacct").
std::optional<double> GroupLimit(const std::filesystem::path& root, std::string_view line) {
    const size_t first = line.find(':');
    const size_t second = line.find(':', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
    const std::string_view controllers = line.substr(first + 1, second - first - 1);
    const std::string_view group = line.substr(second + 1);
    if (controllers.empty()) return LowestLimit(root, group, V2Limit);
    std::stringstream names{std::string(controllers)};
    std::string name;
    while (std::getline(names, name, ',')) {
        // Whole names are compared, so "cpuset" or "cpuacct" alone does not match.
        if (name == "cpu") return LowestLimit(root / controllers, group, V1Limit);
    }
    return std::nullopt;
}

}  // namespace

std::optional<double> CpuMaxLimit(std::string_view cpuMax) {
    const size_t blank = cpuMax.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::optional<long long> quota = NumberOf(cpuMax.substr(0, blank));
    const std::optional<long long> period = NumberOf(cpuMax.substr(blank + 1));
    if (!quota || !period) return std::nullopt;  // "max": no limit
    return CfsQuotaLimit(*quota, *period);
}

std::optional<double> CfsQuotaLimit(long long quota, long long period) {
    if (quota <= 0 || period <= 0) return std::nullopt;
    return static_cast<double>(quota) / static_cast<double>(period);
}

std::optional<double> CgroupCpuLimit(const std::filesystem::path& root,
                                     std::string_view procSelfCgroup) {
    std::optional<double> lowest;
    std::stringstream lines{std::string(procSelfCgroup)};
    std::string line;
    while (std::getline(lines, line)) lowest = Lower(lowest, GroupLimit(root, line));
    return lowest;
}

unsigned CoresWithin(unsigned affinityCores, std::optional<double> quotaCpus) {
    const unsigned cores = std::max(1u, affinityCores);
    // Compared as doubles first: a quota beyond any unsigned would not survive the cast.
    if (!quotaCpus || std::ceil(*quotaCpus) >= cores) return cores;
    // With 8 cores, a quota of 1.5 gives 2 and one of 0.5 gives 1.
    return std::max(1u, static_cast<unsigned>(std::ceil(*quotaCpus)));
}

unsigned UsableCores() {
    // A quota or affinity changed after the first call goes unnoticed.
    static const unsigned cores = CoresWithin(
        AffinityCores(), CgroupCpuLimit("/sys/fs/cgroup", FileText("/proc/self/cgroup")));
    return cores;
}

}  // namespace platform
