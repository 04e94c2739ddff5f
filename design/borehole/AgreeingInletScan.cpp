#include "design/borehole/AgreeingInletScan.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace borehole {

namespace {

// Through inlets where the units cannot be rated the scan steps this far, deg F.
constexpr double kBandStep = 0.25;
constexpr double kLongestStep = 8;  // deg F
// A step toward 0 at least this long has its middle looked at, deg F.
constexpr double kLookedIntoStep = 1;
// The finest step, as a share of the agreement: a run of agreeing inlets, twice the agreement
// over the slope wide, holds several steps.
constexpr double kFinestStepShare = 0.25;
constexpr double kFinestStep = 1e-4;  // deg F, whatever the agreement
// How closely a crossing, a band's edge and a run's first inlet are closed, deg F.
constexpr double kInletTolerance = 1e-7;
constexpr int kMaxCrossingTrials = 200;

// An inlet tried and its difference.
using Trial = std::pair<double, double>;

bool Crosses(const Trial& near, const Trial& far) { return (near.second > 0) != (far.second > 0); }

class Scan {
public:
    Scan(const InletScanRange& range, const InletDifference& beyond)
        : range_(range), beyond_(beyond), outwards_(range.edge >= range.ground ? 1.0 : -1.0) {}

    std::optional<double> Run() {
        std::optional<double> unrated;  // the last unratable inlet, while none rated since
        for (double inlet = range_.ground;;) {
            if (const std::optional<double> at = beyond_(inlet)) {
                const Trial here{inlet, *at};
                // Out of a band: the scan goes on from its edge in its own steps, so that no
                // inlet just past it is lost; the step through the band is no such step.
                std::optional<Trial> edge;
                if (unrated) edge = BandEdge(here, *std::exchange(unrated, {}));
                if (const auto found = Take(edge.value_or(here))) return found;
            } else {
                // The band begins inside the step: the inlets up to its edge are scanned as any,
                // and a run of agreeing inlets that it cuts off ends there.
                if (last_) {
                    if (const auto found = Take(BandEdge(*last_, inlet))) return found;
                    if (run_) return RunStart();
                }
                last_.reset();
                unrated = inlet;
            }
            const double from = last_ ? last_->first : inlet;
            if (from == range_.edge) break;
            if (last_) {
                inlet = from + outwards_ * StepFrom(*last_);
            } else {
                // Through a band on steps from the ground, as every scan from it takes them.
                const double walked =
                    std::floor(outwards_ * (from - range_.ground) / kBandStep) + 1;
                inlet = range_.ground + outwards_ * walked * kBandStep;
                if (outwards_ * (inlet - from) <= 0) inlet += outwards_ * kBandStep;
            }
            if (outwards_ * (inlet - range_.edge) > 0) inlet = range_.edge;
        }
        // A run that reaches the edge ends there.
        return RunStart();
    }

private:
    bool Agrees(double difference) const { return std::abs(difference) <= range_.agreeWithin; }

    // The next rated inlet: the agreeing inlet where it settles one, else nothing, the scan
    // going on from `last_`. The near side of a step is taken without looking for another.
    std::optional<double> Take(const Trial& here, bool lookForStep = true) {
        if (here.second == 0) return here.first;
        // A step toward 0 may hide a dip across 0 and back, though it lands where foretold:
        // its middle, where not foretold, is scanned first.
        if (lookForStep && last_ && !run_ && std::abs(here.second) < std::abs(last_->second) &&
            std::abs(here.first - last_->first) >= kLookedIntoStep && !Crosses(*last_, here)) {
            const double middle = (last_->first + here.first) / 2;
            if (const std::optional<double> value = beyond_(middle);
                value && FasterThanForetold(*last_, {middle, *value})) {
                if (const auto found = Take({middle, *value})) return found;
                if (!last_ || run_) return Take(here);
            }
        }
        if (last_ && Crosses(*last_, here)) {
            const Closed closed = Crossing(*last_, here);
            if (closed.agreeing) return closed.agreeing;
            // A step across 0 that agrees on neither side: a run that led to it ended before,
            // without crossing.
            if (run_) return RunStart();
            // The scan goes on past the step, or from here where a band hid the crossing.
            last_ = closed.pastStep.value_or(here);
            return std::nullopt;
        }
        // A step of the rating within the step taken: a run of agreeing inlets may end at it,
        // narrower than any step, so its near side is scanned as any inlet.
        if (lookForStep && last_ && !run_ && !Agrees(here.second) &&
            FasterThanForetold(*last_, here)) {
            const auto [nearSide, farSide] = StepEdge(*last_, here);
            if (nearSide.first != last_->first || farSide.first != here.first) {
                if (nearSide.first != last_->first) {
                    if (const auto found = Take(nearSide, false)) return found;
                }
                // A run that reached the step ends there.
                if (run_) return EndOfRun(*last_, here);
                // The scan goes on from the step's far side, as from a band's edge, at the
                // slope seen before the step or beyond it, not the step's own: a run that the
                // step lands in may end before `here`. A crossing between the sides, closer
                // than the finest step, is closed as any.
                if (last_ && !Crosses(*last_, farSide)) last_.reset();
                if (const auto found = Take(farSide, false)) return found;
                // Beyond a step the search found at the near end of a smooth bend, the trend
                // foretells the next step as the bend does, and the scan moves on at its pace.
                // Sides the search left wider than the finest step show no step between them,
                // only that none of it agrees: a steep climb there may go on past `here` and
                // hide a step back across 0 within a step taken at the pace before it, so the
                // scan moves on at the climb's pace.
                if (last_ && last_->first == farSide.first) {
                    if (farSide.first != here.first) {
                        TakePace(farSide, here);
                    } else if (std::abs(farSide.first - nearSide.first) > FinestStep()) {
                        TakePace(nearSide, farSide);
                    }
                }
                return std::nullopt;
            }
        }
        if (Agrees(here.second)) {
            if (!run_) {
                run_ =
                    AgreeingRun{.outside = last_ && !Agrees(last_->second) ? last_ : std::nullopt,
                                .inside = here};
            }
        } else if (run_) {
            return EndOfRun(*last_, here);
        }
        if (last_ && last_->first != here.first) {
            trend_ = (here.second - last_->second) / (here.first - last_->first);
            slope_ = std::max(1.0, std::abs(trend_));
        }
        last_ = here;
        return std::nullopt;
    }

    // The trend from `from` to `to` as the one last seen, and its slope as one seen.
    void TakePace(const Trial& from, const Trial& to) {
        trend_ = (to.second - from.second) / (to.first - from.first);
        slope_ = std::max(slope_, std::abs(trend_));
    }

    // The first inlet of the run `last_` lies in; nothing outside a run.
    std::optional<double> RunStart() const {
        if (!run_) return std::nullopt;
        return run_->outside ? FirstAgreeing(*run_->outside, run_->inside) : run_->inside.first;
    }

    // The run of agreeing inlets that `inside` lies in ended before `outside`: at the crossing
    // of 0 inside it, where it steps back out within the step; else at its first inlet.
    std::optional<double> EndOfRun(const Trial& inside, Trial outside) const {
        Trial last = inside;
        while (std::abs(outside.first - last.first) > kInletTolerance) {
            const double middle = (last.first + outside.first) / 2;
            const std::optional<double> value = beyond_(middle);
            if (value && Agrees(*value)) {
                last = {middle, *value};
            } else {
                outside.first = middle;
            }
        }
        if (Crosses(inside, last)) {
            if (const Closed closed = Crossing(inside, last); closed.agreeing) {
                return closed.agreeing;
            }
        }
        return RunStart();
    }

    // A step the difference cannot cover at twice the slope seen: outside a run, to the
    // agreement; inside one, to 0, where a crossing may lie.
    double StepFrom(const Trial& at) const {
        const double reach =
            Agrees(at.second) ? std::abs(at.second) : std::abs(at.second) - range_.agreeWithin;
        return std::clamp(reach / (2 * slope_), FinestStep(), kLongestStep);
    }

    // Whether no inlet within `width` of `at` can agree: the difference cannot come within
    // the agreement there at twice the slope seen, as the scan steps.
    bool Clear(const Trial& at, double width) const {
        return std::abs(at.second) - range_.agreeWithin > 2 * slope_ * width;
    }

    double FinestStep() const {
        return std::max(kFinestStepShare * range_.agreeWithin, kFinestStep);
    }

    // Whether the difference at `far` lies further from where the trend last seen foretold it
    // than the slope carries it over the step from `near`. A step of the rating then lies
    // within, though the ends lie on one side of 0: one toward 0 may hide a crossing behind it
    // where the difference turns back across 0, one away from 0 a run of agreeing inlets.
    bool FasterThanForetold(const Trial& near, const Trial& far) const {
        const double run = far.first - near.first;
        return std::abs(far.second - (near.second + trend_ * run)) > slope_ * std::abs(run);
    }

    // The two sides of the step of the rating between `near` and `far`: the half where the
    // difference moves faster is kept, as a step moves it faster than any slope, until no
    // inlet between the sides can agree from either side (Clear: the step parts them, and on
    // each side the difference moves as the scan steps), or until they lie closer than the
    // finest step; closer still where a run of agreeing inlets may end or begin at the step:
    // the far side agrees, or the near side could come within the agreement between the sides
    // at twice the slope seen. Where the units cannot be rated inside, the near side of that
    // band, and `far`. A bend is searched as a step is: a step with the difference climbing on
    // both sides moves the halves as a bend does.
    std::pair<Trial, Trial> StepEdge(Trial near, Trial far) const {
        const Trial beyondStep = far;
        const auto closed = [&] {
            const double width = std::abs(far.first - near.first);
            if (width <= kInletTolerance) return true;
            if (Clear(near, width) && Clear(far, width)) return true;
            if (width > FinestStep()) return false;
            return !Agrees(far.second) && Clear(near, width);
        };
        while (!closed()) {
            const double middle = (near.first + far.first) / 2;
            const std::optional<double> value = beyond_(middle);
            if (!value) return {BandEdge(near, middle), beyondStep};
            const double nearRate = std::abs(*value - near.second);
            const double farRate = std::abs(far.second - *value);
            (nearRate > farRate ? far : near) = {middle, *value};
        }
        return {near, far};
    }

    // The inlet nearest `unrated` (one where the units cannot be rated) from `rated` towards
    // it at which they can: the edge of the band that `unrated` lies in, closed however near,
    // as the difference may turn faster than any slope seen just before a band.
    Trial BandEdge(Trial rated, double unrated) const {
        while (std::abs(unrated - rated.first) > kInletTolerance) {
            const double middle = (rated.first + unrated) / 2;
            if (const std::optional<double> value = beyond_(middle)) {
                rated = {middle, *value};
            } else {
                unrated = middle;
            }
        }
        return rated;
    }

    // The first agreeing inlet from `outside` (not agreeing) to `inside` (agreeing), on one
    // side of 0: where the run begins.
    double FirstAgreeing(Trial outside, Trial inside) const {
        while (std::abs(inside.first - outside.first) > kInletTolerance) {
            const double middle = (outside.first + inside.first) / 2;
            const std::optional<double> value = beyond_(middle);
            if (value && Agrees(*value)) {
                inside = {middle, *value};
            } else {
                outside.first = middle;
            }
        }
        return inside.first;
    }

    // How a crossing closed: at an agreeing inlet, or on a step across 0 that agrees on neither
    // side, with the inlet just past it.
    struct Closed {
        std::optional<double> agreeing;
        std::optional<Trial> pastStep;
    };

    // The crossing between `near` and `far` (of opposite signs), nearest `near`'s side where a
    // band inside splits them. Nothing where it lies inside a band.
    Closed Crossing(Trial near, Trial far) const {
        // Regula falsi with the Illinois halving: a few ratings where bisection takes thirty.
        // The halving weighs the ends; their own differences are kept apart.
        double nearWeight = near.second;
        double farWeight = far.second;
        int kept = 0;  // which end stood still last: -1 near, +1 far
        for (int trial = 0;
             trial < kMaxCrossingTrials && std::abs(far.first - near.first) > kInletTolerance;
             ++trial) {
            double inlet =
                (near.first * farWeight - far.first * nearWeight) / (farWeight - nearWeight);
            const double low = std::min(near.first, far.first);
            const double high = std::max(near.first, far.first);
            if (!(inlet > low && inlet < high)) inlet = (near.first + far.first) / 2;
            const std::optional<double> value = beyond_(inlet);
            if (!value) {
                // A band inside the bracket: the crossing nearest the ground lies before it,
                // else past it; one inside it is none.
                const Trial nearEdge = BandEdge(near, inlet);
                if (Crosses(near, nearEdge)) return Crossing(near, nearEdge);
                const Trial farEdge = BandEdge(far, inlet);
                if (Crosses(farEdge, far)) return Crossing(farEdge, far);
                return {};
            }
            if (std::abs(*value) < kInletTolerance)
                return {.agreeing = inlet, .pastStep = std::nullopt};
            if ((*value > 0) == (far.second > 0)) {
                far = {inlet, *value};
                farWeight = *value;
                if (kept == -1) nearWeight /= 2;
                kept = -1;
            } else {
                near = {inlet, *value};
                nearWeight = *value;
                if (kept == 1) farWeight /= 2;
                kept = 1;
            }
        }
        // Closed on a step across 0: the side nearer the ground that agrees, if either does.
        if (Agrees(near.second)) return {.agreeing = near.first, .pastStep = std::nullopt};
        if (Agrees(far.second)) return {.agreeing = far.first, .pastStep = std::nullopt};
        return {.agreeing = std::nullopt, .pastStep = far};
    }

    const InletScanRange& range_;
    const InletDifference& beyond_;
    const double outwards_;
    std::optional<Trial> last_;  // the last rated inlet, with no unratable one since
    // The run of agreeing inlets `last_` lies in: it begins at `inside`, or between `outside`,
    // an inlet that does not agree, and `inside`. Its first inlet is closed only where the scan
    // answers with it, as most runs hold a crossing.
    struct AgreeingRun {
        std::optional<Trial> outside;
        Trial inside;
    };
    std::optional<AgreeingRun> run_;
    // How the difference changes with the inlet, as last seen: at first falling toward 0 as
    // the inlet moves out, the rating moving the given inlet little.
    double trend_ = -outwards_;
    // How fast it changes, at least as fast as the inlet itself.
    double slope_ = 1;
};

}  // namespace

std::optional<double> NearestAgreeingInlet(const InletScanRange& range,
                                           const InletDifference& beyond) {
    return Scan(range, beyond).Run();
}

}  // namespace borehole
