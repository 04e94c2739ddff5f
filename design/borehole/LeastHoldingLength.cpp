#include "design/borehole/LeastHoldingLength.h"

#include <optional>

namespace borehole {

long long LeastHoldingCount(long long held, long long fails, const HoldsAtCount& holds) {
    // Down in growing steps, on past a count that does not hold: a rating step may refuse one
    // length above shorter ones that hold.
    long long lowest = held;
    std::optional<long long> belowLowest;
    for (long long down = 1; held - down > fails; down *= 2) {
        const long long count = held - down;
        if (holds(count)) {
            lowest = count;
            belowLowest.reset();
        } else if (!belowLowest) {
            belowLowest = count;
        }
    }
    // Bisected to the shown place: the count found holds, one less does not.
    long long shorter = belowLowest.value_or(fails);
    while (lowest - shorter > 1) {
        const long long middle = shorter + (lowest - shorter) / 2;
        (holds(middle) ? lowest : shorter) = middle;
    }
    return lowest;
}

}  // namespace borehole
