// The search of the least length that holds, on shapes of the lengths that hold: one interval,
// and intervals split by lengths refused at a step of the units' rating just below where the
// search starts, in the middle, and one place above the least.
#include <gtest/gtest.h>

#include <set>

#include "design/borehole/LeastHoldingLength.h"

namespace borehole_tests {
namespace {

TEST(LeastHoldingLength, NamesTheLeastCountThatHoldsPastCountsRefusedAboveIt) {
    struct Case {
        const char* what;
        long long least;               // every count from it up holds, but those refused
        std::set<long long> refused;   // counts above it that do not hold
        long long held;                // where the search starts: a count that holds
    };
    const Case cases[] = {
        {"one interval", 4545, {}, 4579},
        {"one interval, the start the least", 4545, {}, 4545},
        // The search starts at 609.9 ft, refused one place below.
        {"refused one place below the start", 4545, {6098}, 6099},
        {"refused at several places above the least", 4545, {6098, 6097, 5587, 4546 + 512}, 6099},
        {"refused where the bisection would look", 4545, {4546, 4600, 4800}, 6099},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int trials = 0;
        const auto holds = [&](long long count) {
            ++trials;
            return count >= c.least && !c.refused.contains(count);
        };
        const long long found = borehole::LeastHoldingCount(c.held, 0, holds);
        EXPECT_TRUE(holds(found));
        EXPECT_FALSE(holds(found - 1));
        // Refused just above the least, the count past that refusal is the least the search
        // can tell from the grid it tries.
        EXPECT_LE(found, c.refused.contains(c.least + 1) ? c.least + 2 : c.least);
        EXPECT_LT(trials, 40);
    }
}

}  // namespace
}  // namespace borehole_tests
