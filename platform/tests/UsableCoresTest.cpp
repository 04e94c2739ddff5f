/*
 * Checks how many cores the process may use: its CPU affinity, lowered by a cgroup quota if there
 * is one. The tests climb from reading quota figures, through combining a quota with an affinity,
 * to walking a cgroup tree built in a temporary folder. The last one asks about the running
 * process, whose limits differ between machines, so it checks bounds instead of exact values.
 */
#include "platform/UsableCores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <string>

namespace platform {
namespace {

// Quota divided by period gives CPUs: 150000 / 100000 = 1.5. The word max, an empty text, a
// negative quota and a zero period mean no limit, which is nullopt and not zero.
TEST(UsableCoresTest, CgroupQuotasReadAsCpus) {
    EXPECT_EQ(CpuMaxLimit("200000 100000\n"), 2.0);
    EXPECT_EQ(CpuMaxLimit("150000 100000"), 1.5);
    EXPECT_EQ(CpuMaxLimit("max 100000\n"), std::nullopt);
    EXPECT_EQ(CpuMaxLimit(""), std::nullopt);
    EXPECT_EQ(CfsQuotaLimit(300000, 100000), 3.0);
    EXPECT_EQ(CfsQuotaLimit(-1, 100000), std::nullopt);
    EXPECT_EQ(CfsQuotaLimit(50000, 0), std::nullopt);
}

// A fraction rounds up, so 1.5 gives 2 cores and 0.25 still gives 1. A quota above the affinity
// cannot raise it (2 cores with 6.0 stay 2), and an affinity of 0 gives 1.
TEST(UsableCoresTest, TheQuotaLowersTheAffinityRoundedUp) {
    const struct {
        unsigned affinity;
        std::optional<double> quota;
        unsigned cores;
    } cases[] = {
        {8, std::nullopt, 8}, {8, 2.0, 2}, {8, 1.5, 2}, {2, 6.0, 2}, {8, 0.25, 1}, {0, {}, 1},
        // A quota far beyond any machine (and beyond an unsigned) is no limit.
        {8, *CpuMaxLimit("17592186044415 1000"), 8}, {8, 1e300, 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CoresWithin(c.affinity, c.quota), c.cores) << c.affinity;
    }
}

// A cgroup tree of its own: each entry is a file below the root and its text.
class CgroupTree {
public:
    explicit CgroupTree(const std::map<std::string, std::string>& files) {
        for (const auto& [name, text] : files) {
            const std::filesystem::path path = root() / name;
            std::filesystem::create_directories(path.parent_path());
            // The unnamed stream closes at the end of this statement, so the text is on disk
            // before the walk reads it.
            std::ofstream(path) << text;
        }
    }
    std::filesystem::path root() const { return folder_.path().toStdString(); }

private:
    // Deletes the folder when the tree goes out of scope, so a tree must outlive the walk over it.
    QTemporaryDir folder_;
};

TEST(UsableCoresTest, TheCgroupWalkTakesTheLowestQuotaOfAGroupAndItsParents) {
    const struct {
        const char* what;
        std::map<std::string, std::string> files;
        const char* procSelfCgroup;
        std::optional<double> cpus;
    } cases[] = {
        {"v2 without a limit", {{"user.slice/cpu.max", "max 100000\n"}}, "0::/user.slice\n",
         std::nullopt},
        {"v2 limit on the group", {{"a/b/cpu.max", "250000 100000\n"}}, "0::/a/b\n", 2.5},
        {"v2 limit on a parent binds the child",
         {{"a/cpu.max", "100000 100000\n"}, {"a/b/cpu.max", "max 100000\n"}}, "0::/a/b\n", 1.0},
        {"v2 the lower of group and parent",
         {{"a/cpu.max", "400000 100000\n"}, {"a/b/cpu.max", "200000 100000\n"}}, "0::/a/b\n",
         2.0},
        {"v2 limit at the root", {{"cpu.max", "300000 100000\n"}}, "0::/\n", 3.0},
        {"v1 cpu shares its folder with cpuacct",
         {{"cpu,cpuacct/docker/x/cpu.cfs_quota_us", "150000\n"},
          {"cpu,cpuacct/docker/x/cpu.cfs_period_us", "100000\n"}},
         "12:memory:/docker/x\n4:cpu,cpuacct:/docker/x\n", 1.5},
        {"v1 without a quota",
         {{"cpu/g/cpu.cfs_quota_us", "-1\n"}, {"cpu/g/cpu.cfs_period_us", "100000\n"}},
         "3:cpu:/g\n", std::nullopt},
        {"missing files", {}, "0::/nowhere\n4:cpu:/nowhere\n", std::nullopt},
        {"unreadable lines", {{"cpu.max", "100000 100000\n"}}, "garbage\n\n", std::nullopt},
        {"a quota far above the machine",
         {{"cpu.max", "17592186044415 1000\n"}}, "0::/\n", 17592186044415.0 / 1000},
    };
    for (const auto& c : cases) {
        // A fresh tree for each case keeps one case's quota files out of the next.
        const CgroupTree tree(c.files);
        EXPECT_EQ(CgroupCpuLimit(tree.root(), c.procSelfCgroup), c.cpus) << c.what;
    }
}

TEST(UsableCoresTest, UsableCoresStayWithinTheAffinity) {
    cpu_set_t set;
    CPU_ZERO(&set);
    // Process id 0 means the caller. On failure the set would stay empty and its count of 0 would
    // make the upper bound meaningless, hence ASSERT.
    ASSERT_EQ(sched_getaffinity(0, sizeof(set), &set), 0);
    EXPECT_GE(UsableCores(), 1u);
    EXPECT_LE(UsableCores(), static_cast<unsigned>(CPU_COUNT(&set)));
}

}  // namespace
}  // namespace platform
