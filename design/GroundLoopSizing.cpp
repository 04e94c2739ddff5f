#include "design/GroundLoopSizing.h"

#include <algorithm>
#include <cmath>

#include "runtime/RunTimeError.h"

namespace design_sizing {
namespace {

// Heating draws heat from the ground, cooling gives it heat: the sign of the ground-to-fluid
// difference each mode needs.
double ModeSide(int mode) { return mode == 1 ? 1.0 : -1.0; }

// Fluid that leaves the ground (and enters the heat pumps) on the undisturbed ground's wrong
// side is beyond what any length gives: the long-term change builds over the years and cannot
// make it work in the first.
bool InletBeyondTheGround(int mode, const FluidAndGround& temps) {
    const double inletGap = temps.groundTemp[mode] - temps.inletTemp[mode];
    return !(ModeSide(mode) * inletGap > 0);
}

// Nor does any length serve fluid whose mean lies there.
bool MeanBeyondTheGround(int mode, const FluidAndGround& temps) {
    return !(ModeSide(mode) * temps.Difference(mode) > 0);
}

}  // namespace

bool WorksAgainst(int mode, double penalty) { return ModeSide(mode) * penalty > 0; }

double LengthHoldingChange(double changeFactor, double limit) {
    return std::abs(changeFactor) / limit;
}

bool BeyondTheGround(int mode, const FluidAndGround& temps) {
    return InletBeyondTheGround(mode, temps) || MeanBeyondTheGround(mode, temps);
}

namespace {

UnreachableTemperature Refusal(int mode, const FluidAndGround& temps, NoLengthCause cause) {
    return {.mode = mode,
            .inletTemp = temps.inletTemp[mode],
            .outletTemp = temps.outletTemp[mode],
            .groundTemp = temps.groundTemp[mode],
            .cause = cause};
}

// The change a mode's own length may show: the sizing's limit, or the mode's own
// ground-to-fluid difference where the sizing has none.
double ChangeLimit(int mode, const LengthSolve& solve) {
    return std::isfinite(solve.changeLimit) ? solve.changeLimit
                                            : std::abs(solve.temps.Difference(mode));
}

// A mode that only a loop of `neededLength` or more serves within the limit, past the longest;
// the change named is the one at that length, held to the limit.
UnreachableTemperature Runaway(int mode, const LengthSolve& solve, double neededLength) {
    UnreachableTemperature runaway = Refusal(mode, solve.temps, NoLengthCause::kRunawayPenalty);
    const double c = solve.changeFactor;
    runaway.penalty =
        std::copysign(std::min(std::abs(c) / neededLength, ChangeLimit(mode, solve)), c);
    runaway.neededLength = neededLength;
    runaway.longestLength = solve.longestLength;
    return runaway;
}

// A mode whose own length, with no change beyond the limit calling for it, is past the longest:
// the loop is too short for its loads, whatever room it has.
UnreachableTemperature PastTheLongest(int mode, const LengthSolve& solve, double ownLength) {
    UnreachableTemperature refused = Refusal(mode, solve.temps, NoLengthCause::kPastTheLongest);
    refused.neededLength = ownLength;
    refused.longestLength = solve.longestLength;
    return refused;
}

// One loaded mode on the right side of the ground: its own length and what it needs.
struct ModeNeed {
    double own = 0;         // its own equation's length; 1 ft or less is none
    double penalty = 0;     // at that length
    bool ownShown = false;  // a length of its own whose change lies within the shown limit
    bool held = false;      // its own change works against it beyond the sizing's limit
    double need = 0;        // the shortest length that serves it within the limit; 0: none
};

ModeNeed NeedOf(int mode, const LengthSolve& solve) {
    const double c = solve.changeFactor;
    ModeNeed need;
    if (const std::optional<SettledLength>& settled = solve.settled[mode]) {
        need.own = settled->length;
        need.penalty = settled->penalty;
    } else if (solve.solveUnsettled) {
        need.own = (solve.temps.lengthNumerator[mode] + c) / solve.temps.Difference(mode);
        need.penalty = need.own != 0 ? c / need.own : 0;
    }
    if (!(need.own > 1.0)) return need;
    need.ownShown = std::abs(need.penalty) <= ChangeLimit(mode, solve);
    // A longer loop still serves the mode, and at |c| / limit it holds the change to the
    // sizing's limit. A change that helps the mode never calls for more length.
    const bool beyondLimit = std::abs(need.penalty) > solve.changeLimit;
    need.held = beyondLimit && WorksAgainst(mode, need.penalty);
    need.need = need.held ? LengthHoldingChange(c, solve.changeLimit) : need.own;
    // A change that helps the mode beyond the limit does not size the loop where the other
    // mode's peak calls for a length: the mode is served at the design's length, or left
    // without one beside a refused mode.
    const bool helpedBeyond = beyondLimit && !need.held;
    if (helpedBeyond && solve.peakLoad[1 - mode] > 0) need.need = 0;
    return need;
}

// Whether the fluid of a mode meets its temperatures on a loop `length` long with the ground
// changed by `penalty`: its mean lies on the mode's side of the changed ground, at least as far
// as its numerator over that length.
bool ServedAt(int mode, double length, double penalty, const FluidAndGround& t) {
    const double gap = t.Difference(mode) - penalty;
    return ModeSide(mode) * (gap * length - t.lengthNumerator[mode]) >= 0 &&
           ModeSide(mode) * gap > 0;
}

}  // namespace

LengthIteration IterateLengths(PerMode& length, const PerMode& penalty,
                               const IterationRules& rules) {
    LengthIteration outcome;
    // The lengths each pass left, for the cycle test: a pass depends only on the lengths it
    // starts from.
    std::vector<PerMode> passLengths;
    int cycle = 0;
    for (;;) {
        ++outcome.iterations;
        const PerMode previous = length;
        rules.pass();
        for (int mode = 0; mode < 2; ++mode) {
            const bool runaway = std::abs(penalty[mode]) > rules.penaltyLimit;
            if (runaway || length[mode] <= 1.0) {
                length[mode] = kPinnedLength;
                outcome.dropped[mode] = true;
            }
            outcome.converged[mode] =
                std::abs(1.0 - previous[mode] / length[mode]) <= rules.settledShare;
        }
        const bool anyLive = !outcome.dropped[0] || !outcome.dropped[1];
        bool again = outcome.iterations < kMaxIterations &&
                     (!outcome.converged[0] || (!outcome.converged[1] && anyLive));
        if (again && rules.handOverUnsettled) {
            if (!anyLive) {
                outcome.handedOver = true;
                return outcome;
            }
            if (cycle == 0) {
                const auto seen = std::find(passLengths.begin(), passLengths.end(), length);
                if (seen != passLengths.end()) {
                    cycle = static_cast<int>(passLengths.end() - seen);
                }
                passLengths.push_back(length);
            }
            if (cycle != 0 && (kMaxIterations - outcome.iterations) % cycle == 0) {
                outcome.handedOver = true;
                again = false;
            }
        }
        if (!again) return outcome;
        if (rules.beforeNextPass) rules.beforeNextPass();
    }
}

SolvedLengths SolveLengths(const LengthSolve& solve) {
    const FluidAndGround& t = solve.temps;
    const double c = solve.changeFactor;
    SolvedLengths solved;
    std::array<bool, 2> loaded{}, refused{};
    std::array<ModeNeed, 2> needs{};
    double designLength = 0;
    for (int mode = 0; mode < 2; ++mode) {
        loaded[mode] = solve.peakLoad[mode] > 0;
        if (!loaded[mode]) continue;
        const bool inletBeyond = InletBeyondTheGround(mode, t);
        if (inletBeyond || MeanBeyondTheGround(mode, t)) {
            refused[mode] = true;
            solved.refused.push_back(Refusal(
                mode, t,
                inletBeyond ? NoLengthCause::kInletBeyondTheGround : NoLengthCause::kTemperatures));
            continue;
        }
        needs[mode] = NeedOf(mode, solve);
        designLength = std::max(designLength, needs[mode].need);
    }
    // Past the longest loop, the modes that need such a loop are refused, for the change where
    // it is what calls for the length; the design is then not sized, and the others show only
    // lengths of their own.
    const bool tooLong = designLength > solve.longestLength;
    if (tooLong) {
        for (int mode = 0; mode < 2; ++mode) {
            const ModeNeed& need = needs[mode];
            if (!(need.need > solve.longestLength)) continue;
            refused[mode] = true;
            solved.refused.push_back(need.held ? Runaway(mode, solve, need.need)
                                               : PastTheLongest(mode, solve, need.need));
        }
        designLength = 0;
    }
    for (int mode = 0; mode < 2; ++mode) {
        if (!loaded[mode] || refused[mode]) continue;
        const ModeNeed& need = needs[mode];
        const bool governs = designLength > 0 && need.need == designLength;
        if (governs && need.held) {
            solved.length[mode] = designLength;
            solved.penalty[mode] = c / designLength;
        } else if (need.ownShown || governs) {
            solved.length[mode] = need.own;
            solved.penalty[mode] = need.penalty;
        }
        if (solved.length[mode] > 0 || tooLong) continue;
        // Served at the design's length, or by none where the design takes none.
        if (designLength > 0) {
            const double penalty = c / designLength;
            if (ServedAt(mode, designLength, penalty, t)) continue;
            UnreachableTemperature unserved = Refusal(mode, t, NoLengthCause::kTemperatures);
            unserved.penalty = penalty;
            unserved.lengthDifference = t.lengthNumerator[mode] / designLength;
            solved.refused.push_back(unserved);
        } else if (refused[1 - mode]) {
            // Without a length only because the other mode has none: its refusal says why.
        } else if (!solve.solveUnsettled && WorksAgainst(mode, c)) {
            // The search found no length up to the longest that holds a change against the
            // mode to the limit; one that helps the mode leaves it without a length instead.
            UnreachableTemperature runaway = Runaway(mode, solve, solve.longestLength);
            runaway.penalty = std::copysign(ChangeLimit(mode, solve), c);
            solved.refused.push_back(runaway);
        } else if (!(need.own > 0)) {
            solved.refused.push_back(Refusal(mode, t, NoLengthCause::kOneSidedAnnualLoad));
        }
    }
    std::sort(solved.refused.begin(), solved.refused.end(),
              [](const auto& a, const auto& b) { return a.mode < b.mode; });
    return solved;
}

void LengthsOrOneFoot(PerMode& length, const std::function<void()>& lengthStep) {
    try {
        lengthStep();
    } catch (const runtime::RunTimeError&) {
        length = {1.0, 1.0};
    }
}

namespace {

void TakeGroundShareOf(PerMode& values, const PerMode& hybridPercent, PerMode& fullValues) {
    fullValues = values;
    for (int mode = 0; mode < 2; ++mode) {
        values[mode] = fullValues[mode] * (1.0 - hybridPercent[mode] / 100.0);
    }
}

}  // namespace

void TakeGroundShareOfDemand(PerMode& peakDemand, const PerMode& hybridPercent,
                             PerMode& fullPeakDemand) {
    TakeGroundShareOf(peakDemand, hybridPercent, fullPeakDemand);
}

void TakeGroundShare(PerMode& peakLoad, PerMode& peakDemand, const PerMode& hybridPercent,
                     PerMode& fullPeakLoad, PerMode& fullPeakDemand) {
    TakeGroundShareOf(peakLoad, hybridPercent, fullPeakLoad);
    TakeGroundShareOfDemand(peakDemand, hybridPercent, fullPeakDemand);
}

void ClearModes(PerMode& length, PerMode& penalty, const std::array<bool, 2>& cleared) {
    for (int mode = 0; mode < 2; ++mode) {
        if (!cleared[mode]) continue;
        length[mode] = 0;
        penalty[mode] = 0;
    }
}

}  // namespace design_sizing
