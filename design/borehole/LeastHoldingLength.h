// The search of the least bore length that holds, on the grid of the places a length is shown
// with: the lengths that hold need not be one interval, as a length whose inlet falls on a step
// of the units' rating may be refused while a shorter one holds.
//
// Engine code. The search sees the solve only through whether a count holds, so that it can be
// checked on shapes made for it.
#pragma once

#include <functional>

namespace borehole {

// Whether a length of `count` last places shown holds.
using HoldsAtCount = std::function<bool(long long count)>;

// The least count from which the search finds that one count less does not hold: below `held`,
// a count that holds, and above `fails`, one that does not (or 0). Every count 1, 2, 4, ... below
// `held` is tried down to `fails`, a refusal being no stop, and the step between the lowest that
// holds and the one tried next below it is bisected: a few dozen trials at most.
long long LeastHoldingCount(long long held, long long fails, const HoldsAtCount& holds);

}  // namespace borehole
