// The search of the least length that holds, on shapes of how the lengths fare: one interval,
// intervals split by lengths without an inlet at a step of the units' rating just below where
// the search starts, in the middle and one place above the least, and a band of odd ratings
// far below lengths that change the ground past the limit.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "design/borehole/LeastHoldingLength.h"

namespace borehole_tests {
namespace {

using borehole::LengthTrial;

std::set<long long> RunOf(long long first, long long last) {
    std::set<long long> run;
    for (long long count = first; count <= last; ++count) run.insert(count);
    return run;
}

TEST(LeastHoldingLength, NamesTheLeastCountThatHoldsPastCountsWithoutAnInletAboveIt) {
    struct Case {
        const char* what;
        long long least;              // every count from it up holds, but those refused
        std::set<long long> noInlet;  // counts above it that find no inlet
        long long held;               // where the search starts: a count that holds
        // How the counts below the least fare, and a band among them that holds.
        LengthTrial below = LengthTrial::kBeyondLimit;
        std::pair<long long, long long> band{0, 0};
    };
    const Case cases[] = {
        {"one interval", 4545, {}, 4579},
        {"one interval, the start the least", 4545, {}, 4545},
        // The search starts at 609.9 ft, refused one place below.
        {"refused one place below the start", 4545, {6098}, 6099},
        {"refused two places below the start", 4545, {6098, 6097}, 6099},
        {"refused at several places above the least", 4545, {6098, 6097, 5587, 4546 + 512}, 6099},
        {"refused where the bisection would look", 4545, {4546, 4600, 4800}, 6099},
        // A rating step refuses 17 places just below the start.
        {"a run without an inlet below the start", 4546, RunOf(4595, 4611), 4612},
        {"no inlet below the least", 390, {391}, 390 + 256, LengthTrial::kNoInlet},
        // Short lengths whose units run outside their data hold again far below lengths past
        // the limit: the least is the one above the limit, wherever the search starts.
        {"a band far below, from the least", 4609, {}, 4609, LengthTrial::kBeyondLimit,
         {479, 520}},
        {"a band far below, from above", 4609, {6098}, 6099, LengthTrial::kBeyondLimit,
         {479, 520}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int trials = 0;
        const auto fare = [&](long long count) {
            if (count >= c.band.first && count <= c.band.second) return LengthTrial::kHolds;
            if (count < c.least) return c.below;
            return c.noInlet.contains(count) ? LengthTrial::kNoInlet : LengthTrial::kHolds;
        };
        const auto trial = [&](long long count) {
            ++trials;
            return fare(count);
        };
        const long long found = borehole::LeastHoldingCount(c.held, 0, trial);
        EXPECT_EQ(fare(found), LengthTrial::kHolds);
        EXPECT_NE(fare(found - 1), LengthTrial::kHolds);
        // Refused just above the least, the count past that refusal is the least the search
        // can tell from the grid it tries.
        EXPECT_LE(found, c.noInlet.contains(c.least + 1) ? c.least + 2 : c.least);
        EXPECT_LT(trials, 40);
    }
}

// Where the counts that hold are one run, the search looks past no count without an inlet: it
// names the least of the run it starts in, with the trials a bisection takes.
TEST(LeastHoldingLength, OneRunIsSearchedToItsLeastAndNoFurther) {
    int trials = 0;
    const auto trial = [&](long long count) {
        ++trials;
        if (count >= 4000) return LengthTrial::kHolds;
        // Counts without an inlet, below them a band that holds, and below that the lengths
        // that change the ground past the limit.
        if (count >= 3950) return LengthTrial::kNoInlet;
        return count >= 3800 ? LengthTrial::kHolds : LengthTrial::kBeyondLimit;
    };
    EXPECT_EQ(borehole::LeastHoldingCount(4100, 0, trial, std::nullopt, 0), 4000);
    EXPECT_LT(trials, 25);
    // Looking past runs without an inlet, the search takes the band.
    EXPECT_EQ(borehole::LeastHoldingCount(4100, 0, trial), 3800);
}

}  // namespace
}  // namespace borehole_tests
