#include "design/borehole/LeastHoldingLength.h"

#include <optional>

namespace borehole {

namespace {

// The widest run of counts without an inlet that the descent passes: a step of the rating
// refuses a run of a few places, lengths too short to carry the loads every count below.
constexpr long long kNoInletRunPassed = 64;
// A count that holds within a run's width below `count`, one without an inlet, tried 1, 2,
// 4, ... places below it down to above `fails`; nothing where one past the change limit comes
// first or none does.
std::optional<long long> HoldingPastRun(long long count, long long fails,
                                        const TrialAtCount& trial) {
    for (long long down = 1; down <= kNoInletRunPassed && count - down > fails; down *= 2) {
        const LengthTrial result = trial(count - down);
        if (result == LengthTrial::kHolds) return count - down;
        if (result == LengthTrial::kBeyondLimit) break;
    }
    return std::nullopt;
}

}  // namespace

long long LeastHoldingCount(long long held, long long fails, const TrialAtCount& trial,
                            std::optional<long long> withoutInlet, int runsLookedPast) {
    long long lowest = held;
    std::optional<long long> belowLowest;
    const auto take = [&](long long count) {
        lowest = count;
        belowLowest.reset();
    };
    int looks = runsLookedPast;
    const auto holdingPast = [&](long long count, long long floor) -> std::optional<long long> {
        if (looks == 0) return std::nullopt;
        --looks;
        return HoldingPastRun(count, floor, trial);
    };
    // Whether the descent goes on below a count that does not hold.
    const auto passed = [&](long long count, LengthTrial result) {
        if (!belowLowest) belowLowest = count;
        if (result == LengthTrial::kBeyondLimit) return false;
        const std::optional<long long> past = holdingPast(count, fails);
        if (past) take(*past);
        return past.has_value();
    };
    // A count known to have no inlet is where the descent meets one first.
    bool descend = !withoutInlet || (*withoutInlet > fails && *withoutInlet < held &&
                                     passed(*withoutInlet, LengthTrial::kNoInlet));
    for (long long down = 1; descend && held - down > fails; down *= 2) {
        const long long count = held - down;
        if (count >= lowest) continue;  // passed over already
        const LengthTrial result = trial(count);
        if (result == LengthTrial::kHolds) {
            take(count);
            continue;
        }
        descend = passed(count, result);
    }
    // Bisected to the shown place: the count found holds, one less does not. A middle without
    // an inlet is passed as in the descent.
    long long shorter = belowLowest.value_or(fails);
    while (lowest - shorter > 1) {
        const long long middle = shorter + (lowest - shorter) / 2;
        const LengthTrial result = trial(middle);
        if (result == LengthTrial::kHolds) {
            lowest = middle;
        } else if (const auto past = result == LengthTrial::kNoInlet
                                         ? holdingPast(middle, shorter)
                                         : std::nullopt) {
            lowest = *past;
        } else {
            shorter = middle;
        }
    }
    return lowest;
}

}  // namespace borehole
