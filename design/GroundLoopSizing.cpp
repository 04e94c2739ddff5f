#include "design/GroundLoopSizing.h"

#include <cmath>

#include "runtime/RunTimeError.h"

namespace design_sizing {
namespace {

void RecordDrop(LengthIteration& outcome, int mode, bool runaway, const PerMode& length,
                const PerMode& penalty) {
    if (runaway) {
        outcome.runawayPenalty[mode] = penalty[mode];
        return;
    }
    outcome.penaltyAtDrop[mode] = penalty[mode];
    outcome.lengthAtDrop[mode] = length[mode];
}

// Why a length of 1 ft or less, at temperatures the loop can deliver, is no length: a negative
// one says the annual ground load outweighs the peak load; a positive one that would be longer
// than 1 ft without the penalty says the penalty ran away. Neither: a load too small to need
// a loop.
std::optional<NoLengthCause> ShortLengthCause(double length, const UnreachableTemperature& mode) {
    if (length <= 0) return NoLengthCause::kOneSidedAnnualLoad;
    // The length is numerator / (difference - penalty); without the penalty it is
    // numerator / difference.
    const double difference = mode.groundTemp - (mode.inletTemp + mode.outletTemp) / 2;
    const double withoutPenalty = length * (difference - mode.penalty) / difference;
    if (std::abs(withoutPenalty) > 1.0) return NoLengthCause::kRunawayPenalty;
    return std::nullopt;
}

// Heating draws heat from the ground: the fluid must enter below the limit; cooling rejects
// heat: above it.
bool FluidOnItsSide(const UnreachableTemperature& mode) {
    const double limit = mode.LimitInletTemp();
    return mode.mode == 1 ? mode.inletTemp < limit : mode.inletTemp > limit;
}

// Why the iteration dropped a loaded mode where no other mode's length serves it, with the
// penalty it saw; none for a load too small to need a loop.
std::optional<NoLengthCause> CauseSeenByIteration(const LengthIteration& outcome,
                                                  UnreachableTemperature& dropped) {
    const int mode = dropped.mode;
    if (outcome.runawayPenalty[mode]) {
        dropped.penalty = *outcome.runawayPenalty[mode];
        return NoLengthCause::kRunawayPenalty;
    }
    if (!outcome.penaltyAtDrop[mode]) return std::nullopt;
    dropped.penalty = *outcome.penaltyAtDrop[mode];
    if (!FluidOnItsSide(dropped)) return NoLengthCause::kTemperatures;
    return ShortLengthCause(outcome.lengthAtDrop[mode], dropped);
}

}  // namespace

LengthIteration IterateLengths(PerMode& length, const PerMode& penalty,
                               const IterationRules& rules) {
    LengthIteration outcome;
    for (;;) {
        ++outcome.iterations;
        const PerMode previous = length;
        rules.pass();
        for (int mode = 0; mode < 2; ++mode) {
            const bool runaway = std::abs(penalty[mode]) > rules.penaltyLimit;
            if (runaway || length[mode] <= 1.0) {
                if (!outcome.dropped[mode]) RecordDrop(outcome, mode, runaway, length, penalty);
                length[mode] = kPinnedLength;
                outcome.dropped[mode] = true;
            }
            outcome.converged[mode] =
                std::abs(1.0 - previous[mode] / length[mode]) <= rules.settledShare;
        }
        const bool anyLive = !outcome.dropped[0] || !outcome.dropped[1];
        const bool again = outcome.iterations < kMaxIterations &&
                           (!outcome.converged[0] || (!outcome.converged[1] && anyLive));
        if (!again) return outcome;
        if (rules.beforeNextPass) rules.beforeNextPass();
    }
}

std::vector<UnreachableTemperature> ModesWithoutLength(const PerMode& peakLoad,
                                                       const LengthIteration& outcome,
                                                       const FluidAndGround& temps,
                                                       const EndLengths& end) {
    std::vector<UnreachableTemperature> found;
    for (int mode = 0; mode < 2; ++mode) {
        if (!outcome.dropped[mode] || !(peakLoad[mode] > 0)) continue;
        UnreachableTemperature dropped{.mode = mode,
                                       .inletTemp = temps.inletTemp[mode],
                                       .outletTemp = temps.outletTemp[mode],
                                       .groundTemp = temps.groundTemp[mode]};
        const int other = 1 - mode;
        const bool otherSettled =
            !outcome.dropped[other] && outcome.converged[other] && end.length[other] > 0;
        std::optional<NoLengthCause> cause;
        if (otherSettled) {
            // The design takes the other mode's length; at one length both modes' penalties
            // are the same.
            dropped.penalty = end.penalty[other];
            dropped.lengthDifference = temps.lengthNumerator[mode] / end.length[other];
            if (!FluidOnItsSide(dropped)) cause = NoLengthCause::kTemperatures;
        } else {
            cause = CauseSeenByIteration(outcome, dropped);
        }
        if (!cause) continue;
        dropped.cause = *cause;
        found.push_back(dropped);
    }
    return found;
}

std::vector<UnreachableTemperature> UnreachableTemperatures(const PerMode& peakLoad,
                                                            const LengthIteration& outcome,
                                                            const FluidAndGround& temps,
                                                            const EndLengths& end) {
    std::vector<UnreachableTemperature> found = ModesWithoutLength(peakLoad, outcome, temps, end);
    std::erase_if(found, [](const UnreachableTemperature& mode) {
        return mode.cause != NoLengthCause::kTemperatures;
    });
    return found;
}

void LengthsOrOneFoot(PerMode& length, const std::function<void()>& lengthStep) {
    try {
        lengthStep();
    } catch (const runtime::RunTimeError&) {
        length = {1.0, 1.0};
    }
}

void TakeGroundShare(PerMode& peakLoad, PerMode& peakDemand, const PerMode& hybridPercent,
                     PerMode& fullPeakLoad, PerMode& fullPeakDemand) {
    fullPeakLoad = peakLoad;
    fullPeakDemand = peakDemand;
    for (int mode = 0; mode < 2; ++mode) {
        const double groundShare = 1.0 - hybridPercent[mode] / 100.0;
        peakLoad[mode] = fullPeakLoad[mode] * groundShare;
        peakDemand[mode] = fullPeakDemand[mode] * groundShare;
    }
}

void ClearModes(PerMode& length, PerMode& penalty, const std::array<bool, 2>& cleared) {
    for (int mode = 0; mode < 2; ++mode) {
        if (!cleared[mode]) continue;
        length[mode] = 0;
        penalty[mode] = 0;
    }
}

}  // namespace design_sizing
