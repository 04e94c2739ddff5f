// The search of the least bore length that holds, on the grid of the places a length is shown
// with: the lengths that hold need not be one interval, as a length whose inlet falls on a step
// of the units' rating may be refused while a shorter one holds.
//
// Engine code. The search sees the solve only through how a count fares, so that it can be
// checked on shapes made for it.
#pragma once

#include <functional>
#include <optional>

namespace borehole {

// How the whole solve fares at a trial length.
enum class LengthTrial {
    kHolds,
    // Inlets agree, but the ground changes past the limit: shorter lengths change it more.
    kBeyondLimit,
    // No inlet agrees in a loaded mode, or the passes do not settle: a step of the rating can
    // do this at one length and not at its neighbours.
    kNoInlet,
};

// How a length of `count` last places shown fares.
using TrialAtCount = std::function<LengthTrial(long long count)>;

// The least count that holds, one count less not, searched down from `held`, a count that
// holds, to above `fails`, one past the change limit (or 0). Counts 1, 2, 4, ... below `held`
// are tried: a run of counts without an inlet (a step of the rating) is passed where a count a
// few dozen places below it holds; a count past the change limit, or a wider run, ends the
// descent, so that no band of odd ratings far below is taken for the least. The step between
// the lowest count that holds and the one tried next below it is bisected: a few dozen trials
// at most. `withoutInlet`, a count between `fails` and `held` known to have no inlet (as the
// search up to `held` met it), is where the descent meets one first, so that the counts above
// it are bisected, not stepped down through. At most `runsLookedPast` runs without an inlet are
// looked past: each look costs a few trials, and lengths too short to carry the loads would
// otherwise cost one at every trial below them; 0 where the counts that hold are one run.
constexpr int kRunsLookedPast = 3;
long long LeastHoldingCount(long long held, long long fails, const TrialAtCount& trial,
                            std::optional<long long> withoutInlet = std::nullopt,
                            int runsLookedPast = kRunsLookedPast);

}  // namespace borehole
