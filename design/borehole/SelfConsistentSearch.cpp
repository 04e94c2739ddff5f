#include "design/borehole/SelfConsistentSearch.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace borehole {

namespace {

// The scan steps by the excess over (1 + the steepest fall of the lengths per foot of trial):
// no root lies nearer, unless the lengths fall faster. They are taken to fall no faster than
// the trial grows unless they were seen to change faster, up or down, between two recent
// trials, and then to fall twice as fast as that: lengths that swing up fall back as steeply,
// and a change seen between two trials may be steeper between them. But no faster than the
// steepest allowed for, where a mode's length swings with the table's rows, so that such a
// field's scan takes a few dozen trials and not hundreds. A change is recent while the trial
// is within a factor of two of the step it was seen over, some three rows of the table: the
// swings move with the table's depth, and those of the shortest trials say nothing of the
// lengths a thousand times deeper, where a scan still held to them would creep to the root.
// Near zero a step is this share of the length at the least: where a mode's length overtakes
// the other's, the excess can stay below zero for less than half a percent of the length.
constexpr double kLeastLengthFall = 1.0;
constexpr double kSeenFallMargin = 2.0;
constexpr double kSteepestLengthFall = 7.0;
constexpr double kRecentChangeReach = 2.0;
constexpr double kFinestStepShare = 0.001;
// How close the search comes to a gap, where no mode is kept, as a share of the length.
constexpr double kGapTolerance = 1e-6;
// Within a bracket the lengths are solved by Brent's method to this share of the total length:
// far below the whole feet shown, so that the result does not depend on the trials taken.
constexpr double kLengthTolerance = 1e-10;
constexpr int kMaxSolverTrials = 100;
// The sizing iteration's 1 % test: a bracket closed on a jump of the lengths holds a solution
// only where the jump is within it as well.
constexpr double kSettledShare = 0.01;

// A trial total length and what it gave: nothing in a gap.
struct Sample {
    double total = 0;
    std::optional<TrialLengths> trial;
    bool Above() const { return trial && trial->excess > 0; }
    bool AtOrBelow() const { return trial && trial->excess <= 0; }
};

// How steeply the lengths changed over the scan's recent steps, ft per foot of trial.
class RecentChanges {
public:
    void Seen(double stepEnd, double change) { changes_.push_back({stepEnd, std::abs(change)}); }

    // The steepest fall of the lengths allowed for in a step from `total`.
    double SteepestFallFrom(double total) {
        while (!changes_.empty() && changes_.front().stepEnd * kRecentChangeReach < total) {
            changes_.pop_front();
        }
        double steepest = kLeastLengthFall;
        for (const Change& seen : changes_) {
            steepest = std::max(steepest, kSeenFallMargin * seen.change);
        }
        return std::min(steepest, kSteepestLengthFall);
    }

private:
    struct Change {
        double stepEnd = 0;  // the longer trial of the step
        double change = 0;
    };
    std::deque<Change> changes_;
};

// How a bracket closed: on a root, on a trial in a gap, or on a jump (neither).
struct Solved {
    std::optional<TrialLengths> root;
    std::optional<double> gap;
};

class Search {
public:
    Search(const TrialAt& trialAt, const std::array<bool, 2>& wanted)
        : trialAt_(trialAt), wanted_(wanted) {}

    Sample At(double total) const { return {total, trialAt_(total)}; }

    // The root from `shorter` to `longer` that keeps a wanted mode, where their excesses
    // bracket one or a gap is beside them.
    std::optional<TrialLengths> InStep(const Sample& shorter, const Sample& longer) const {
        if (shorter.Above() && longer.AtOrBelow()) {
            const Solved solved = SolveBetween(shorter, longer);
            if (solved.root) {
                if (Keeps(*solved.root)) return solved.root;
                return std::nullopt;
            }
            if (solved.gap) {
                if (std::optional<TrialLengths> found = BesideGap(shorter, *solved.gap)) {
                    return found;
                }
                return BesideGap(longer, *solved.gap);
            }
            return std::nullopt;  // the bracket closed on a jump of the lengths
        }
        // Beside a gap the root may lie between the gap and the end that has a result.
        if (shorter.Above() && !longer.trial) return BesideGap(shorter, longer.total);
        if (!shorter.trial && longer.AtOrBelow()) return BesideGap(longer, shorter.total);
        return std::nullopt;
    }

    // The total of the scan's next trial after `last`, where the lengths fall at most
    // `lengthFall` ft per foot of trial, and a step is at most `longestStep` times the length.
    static double NextTotal(const Sample& last, double lengthFall, double longestStep) {
        if (!last.trial) return last.total * longestStep;
        const double step = std::abs(last.trial->excess) / (1 + lengthFall);
        return last.total + std::clamp(step, kFinestStepShare * last.total,
                                       std::max(longestStep - 1, kFinestStepShare) * last.total);
    }

    // How steeply the lengths fell from `shorter` to `longer`, ft per foot of trial (below
    // zero where they rose).
    static double LengthFall(const Sample& shorter, const Sample& longer) {
        if (!shorter.trial || !longer.trial) return 0;
        const double excessFall = shorter.trial->excess - longer.trial->excess;
        return excessFall / (longer.total - shorter.total) - 1;
    }

private:
    bool Keeps(const TrialLengths& trial) const {
        return (wanted_[0] && trial.kept[0]) || (wanted_[1] && trial.kept[1]);
    }

    // From a trial with a result toward the edge of a gap: halved until a trial on the other
    // side of zero brackets a root with it, or the edge is met.
    std::optional<TrialLengths> BesideGap(Sample end, double edge) const {
        const bool above = end.Above();
        while (std::abs(edge - end.total) > kGapTolerance * std::max(edge, end.total)) {
            Sample middle = At((end.total + edge) / 2);
            if (!middle.trial) {
                edge = middle.total;
            } else if (middle.Above() != above) {
                return above ? InStep(end, middle) : InStep(middle, end);
            } else {
                end = std::move(middle);
            }
        }
        return std::nullopt;
    }

    // Brent's method (R. P. Brent, Algorithms for Minimization without Derivatives, 1973,
    // ch. 4): inverse quadratic or secant steps on the excess, falling back to bisection
    // whenever they would not shrink the bracket fast enough.
    Solved SolveBetween(const Sample& shorter, const Sample& longer) const {
        // b is the best estimate, c the other end of the bracket, a the estimate before b.
        double a = shorter.total, b = longer.total, c = shorter.total;
        TrialLengths atA = *shorter.trial, atB = *longer.trial, atC = *shorter.trial;
        double d = b - a;
        double e = d;
        for (int trials = 0; trials < kMaxSolverTrials; ++trials) {
            if (std::abs(atC.excess) < std::abs(atB.excess)) {
                std::swap(b, c);
                std::swap(atB, atC);
                a = c;
                atA = atC;
            }
            const double tolerance = kLengthTolerance * std::abs(b);
            const double half = 0.5 * (c - b);
            if (std::abs(half) <= tolerance || atB.excess == 0) break;
            if (std::abs(e) >= tolerance && std::abs(atA.excess) > std::abs(atB.excess)) {
                const double s = atB.excess / atA.excess;
                double p, q;
                if (a == c) {
                    p = 2 * half * s;
                    q = 1 - s;
                } else {
                    const double qa = atA.excess / atC.excess;
                    const double r = atB.excess / atC.excess;
                    p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
                    q = (qa - 1) * (r - 1) * (s - 1);
                }
                if (p > 0) {
                    q = -q;
                } else {
                    p = -p;
                }
                if (2 * p < std::min(3 * half * q - std::abs(tolerance * q), std::abs(e * q))) {
                    e = d;
                    d = p / q;
                } else {
                    d = e = half;
                }
            } else {
                d = e = half;
            }
            a = b;
            atA = atB;
            b += std::abs(d) > tolerance ? d : std::copysign(tolerance, half);
            std::optional<TrialLengths> trial = trialAt_(b);
            if (!trial) return {.root = std::nullopt, .gap = b};
            atB = std::move(*trial);
            if ((atB.excess > 0) == (atC.excess > 0)) {
                c = a;
                atC = atA;
                d = e = b - a;
            }
        }
        // The root is the bracket's end where the lengths do not exceed the trial, as the
        // scan and bisection took it; a jump across the bracket beyond the settled share holds
        // none.
        const bool atBelow = atB.excess <= 0;
        TrialLengths& found = atBelow ? atB : atC;
        if (std::abs(found.excess) > kSettledShare * (atBelow ? b : c)) return {};
        return {.root = std::move(found), .gap = std::nullopt};
    }

    const TrialAt& trialAt_;
    std::array<bool, 2> wanted_;
};

}  // namespace

std::optional<TrialLengths> FindSelfConsistentLengths(const TrialAt& trialAt,
                                                      const SearchRange& range) {
    // The lengths a trial gives mostly grow more slowly than the trial itself, so that the
    // excess falls through zero once. Where the lengths swing (the table's rows, pairs coming
    // within reach, a mode's penalty near the limit), the excess can dip below zero and rise
    // again within a few percent of the length, or fall through zero more than once: the scan
    // steps by the distance to zero that the excess leaves, which near zero is far finer than
    // the range's steps, and the first bracket holds the shortest root.
    const Search search(trialAt, range.wanted);
    const double longestStep = std::pow(range.longest / range.shortest, 1.0 / range.steps);
    RecentChanges changes;
    Sample shorter = search.At(range.shortest);
    while (shorter.total < range.longest) {
        double total =
            Search::NextTotal(shorter, changes.SteepestFallFrom(shorter.total), longestStep);
        // The last step ends at the range's end, not a hair before it.
        if (total > range.longest * (1 - kFinestStepShare)) total = range.longest;
        Sample longer = search.At(total);
        if (std::optional<TrialLengths> found = search.InStep(shorter, longer)) return found;
        changes.Seen(longer.total, Search::LengthFall(shorter, longer));
        shorter = std::move(longer);
    }
    return std::nullopt;
}

}  // namespace borehole
