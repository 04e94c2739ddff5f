#include "runtime/WorkerThreads.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace runtime {
namespace {

const std::filesystem::path kCgroupRoot = "/sys/fs/cgroup";

std::optional<long long> NumberOf(std::string_view text) {
    long long value = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

unsigned AffinityCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) != 0) {
        return std::max(1u, std::thread::hardware_concurrency());
    }
    return static_cast<unsigned>(CPU_COUNT(&set));
}

// The lowest limit that `limitAt` finds in the folder of `group` below `mount` or in any folder
// above it: a parent's quota binds its children too.
template <typename LimitAt>
std::optional<double> LowestLimit(const std::filesystem::path& mount, const std::string& group,
                                  LimitAt limitAt) {
    std::optional<double> lowest;
    std::filesystem::path relative = std::filesystem::path(group).relative_path();
    while (true) {
        if (const std::optional<double> limit = limitAt(mount / relative)) {
            lowest = lowest ? std::min(*lowest, *limit) : *limit;
        }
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

// The quota of the cgroups this process belongs to, from /proc/self/cgroup: "0::<path>" for
// v2, "<id>:<controllers>:<path>" for v1, whose cpu controller may share its folder
// ("cpu,cpuacct").
std::optional<double> CgroupLimit() {
    std::ifstream groups("/proc/self/cgroup");
    std::optional<double> lowest;
    std::string line;
    while (std::getline(groups, line)) {
        const size_t first = line.find(':');
        const size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string group = line.substr(second + 1);
        std::optional<double> limit;
        if (controllers.empty()) {
            limit = LowestLimit(kCgroupRoot, group, V2Limit);
        } else {
            std::stringstream names(controllers);
            std::string name;
            while (std::getline(names, name, ',')) {
                if (name == "cpu") limit = LowestLimit(kCgroupRoot / controllers, group, V1Limit);
            }
        }
        if (limit) lowest = lowest ? std::min(*lowest, *limit) : *limit;
    }
    return lowest;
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

unsigned CoresWithin(unsigned affinityCores, std::optional<double> quotaCpus) {
    unsigned cores = std::max(1u, affinityCores);
    if (quotaCpus) cores = std::min(cores, static_cast<unsigned>(std::ceil(*quotaCpus)));
    return std::max(1u, cores);
}

unsigned UsableCores() {
    static const unsigned cores = CoresWithin(AffinityCores(), CgroupLimit());
    return cores;
}

void RunWorkers(unsigned workers, const std::function<void(unsigned worker)>& work) {
    std::vector<std::thread> threads;
    unsigned started = 1;
    for (; started < workers; ++started) {
        try {
            threads.emplace_back(work, started);
        } catch (const std::system_error&) {
            break;  // no more threads to be had: this one takes the rest
        }
    }
    for (unsigned worker = started; worker < workers; ++worker) work(worker);
    if (workers > 0) work(0);
    for (std::thread& thread : threads) thread.join();
}

}  // namespace runtime
