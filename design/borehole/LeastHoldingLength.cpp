#include "design/borehole/LeastHoldingLength.h"

#include <optional>

namespace borehole {

namespace {

// Trials in a row without an inlet that the descent passes: a step of the rating refuses a
// place or two, lengths too short to carry the loads refuse every trial below.
constexpr int kNoInletTrialsPassed = 2;

}  // namespace

long long LeastHoldingCount(long long held, long long fails, const TrialAtCount& trial) {
    long long lowest = held;
    std::optional<long long> belowLowest;
    int noInletInRow = 0;
    for (long long down = 1; held - down > fails; down *= 2) {
        const long long count = held - down;
        const LengthTrial result = trial(count);
        if (result == LengthTrial::kHolds) {
            lowest = count;
            belowLowest.reset();
            noInletInRow = 0;
            continue;
        }
        if (!belowLowest) belowLowest = count;
        if (result == LengthTrial::kBeyondLimit || ++noInletInRow > kNoInletTrialsPassed) break;
    }
    // Bisected to the shown place: the count found holds, one less does not.
    long long shorter = belowLowest.value_or(fails);
    while (lowest - shorter > 1) {
        const long long middle = shorter + (lowest - shorter) / 2;
        (trial(middle) == LengthTrial::kHolds ? lowest : shorter) = middle;
    }
    return lowest;
}

}  // namespace borehole
