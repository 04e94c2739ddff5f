// Dense scans of a fixed-length design's inlets, which the tests hold the solve against: what a
// scan of small even steps finds, at many times the ratings of the solve's own scan. For any
// design run with `design`, `sizing` and the units' `Rating()`.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "design/borehole/BoreholeSizing.h"

namespace borehole_test {

template <typename Run>
double TotalLengthOf(const Run& d) {
    return d.design.boreholeNumber * d.design.fixedLength;
}

// The first agreeing inlet of `mode` from the ground outward as a scan `step` apart finds it,
// the other mode standing where `stood` puts it: an inlet the fixed length gives back within
// `agreement`, or one a change of sign between two inlets that rate closes on (not a jump, not
// a band). Scanned up to `upTo` (deg F outward of the ground) at most.
template <typename Run>
std::optional<double> FirstAgreeingScanned(Run& d, int mode, std::array<double, 2> stood,
                                           double step, double agreement, double upTo = 1000) {
    using borehole::kHighestInlet;
    using borehole::kLowestInlet;
    const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
    const double outwards = mode == 0 ? 1 : -1;
    const double edge = mode == 0 ? kHighestInlet : kLowestInlet;
    const borehole::RateUnitsAt rating = d.Rating();
    const auto beyond = [&](double t) -> std::optional<double> {
        stood[mode] = t;
        d.design.inletTemp = stood;
        const std::optional<double> given =
            d.sizing.InletGivenAt(mode, t, TotalLengthOf(d), rating);
        if (!given) return std::nullopt;
        return outwards * (*given - t);
    };
    std::optional<std::pair<double, double>> last;
    for (int k = 0;; ++k) {
        const double t = outwards * (ground + outwards * k * step - edge) > 0
                             ? edge
                             : ground + outwards * k * step;
        const std::optional<double> at = beyond(t);
        if (at && std::abs(*at) <= agreement) return t;
        if (at && last && (last->second > 0) != (*at > 0)) {
            std::pair<double, double> near = *last;
            std::pair<double, double> far{t, *at};
            while (std::abs(far.first - near.first) > 1e-9) {
                const double middle = (near.first + far.first) / 2;
                const std::optional<double> value = beyond(middle);
                if (!value) break;
                if (std::abs(*value) <= agreement) return middle;
                ((*value > 0) == (near.second > 0) ? near : far) = std::pair{middle, *value};
            }
        }
        last.reset();
        if (at) last = {t, *at};
        if (t == edge || std::abs(t - ground) > upTo) return std::nullopt;
    }
}

// The agreeing inlet of `mode` as the solve takes a mode's inlet, as scans `step` apart find it:
// in the first run of agreeing inlets (FirstAgreeingScanned), where the difference crosses 0
// inside it, else at its first inlet.
template <typename Run>
std::optional<double> AgreeingInletScanned(Run& d, int mode, std::array<double, 2> stood,
                                           double step, double agreement) {
    const std::optional<double> first = FirstAgreeingScanned(d, mode, stood, step, agreement);
    if (!first) return std::nullopt;
    const double outwards = mode == 0 ? 1 : -1;
    const auto beyond = [&](double t) -> std::optional<double> {
        stood[mode] = t;
        d.design.inletTemp = stood;
        const std::optional<double> given =
            d.sizing.InletGivenAt(mode, t, TotalLengthOf(d), d.Rating());
        if (!given) return std::nullopt;
        return outwards * (*given - t);
    };
    const auto inside = [&](double t) {
        const std::optional<double> at = beyond(t);
        return at && std::abs(*at) <= agreement;
    };
    // The run's first inlet, between the scan step before `first` and it.
    double start = *first;
    double outside = *first - outwards * step;
    if (outwards * (outside - d.design.groundTemp) >= 0 && !inside(outside)) {
        while (std::abs(start - outside) > 1e-9) {
            const double middle = (start + outside) / 2;
            (inside(middle) ? start : outside) = middle;
        }
    }
    // The crossing of 0 inside the run, where it crosses.
    std::pair<double, double> last{start, *beyond(start)};
    for (double t = start + outwards * step / 4;; t += outwards * step / 4) {
        const std::optional<double> at = beyond(t);
        if (!at || std::abs(*at) > agreement) return start;
        if ((*at > 0) != (last.second > 0)) {
            std::pair<double, double> far{t, *at};
            while (std::abs(far.first - last.first) > 1e-9) {
                const double middle = (last.first + far.first) / 2;
                const std::optional<double> value = beyond(middle);
                if (!value) break;
                ((*value > 0) == (last.second > 0) ? last : far) = std::pair{middle, *value};
            }
            return last.first;
        }
        last = {t, *at};
    }
}

// Whether `pair` agrees in every loaded mode: each mode's inlet given back within `agreement`,
// the units rated at the pair.
template <typename Run>
bool PairAgreesScanned(Run& d, const std::array<double, 2>& pair, double agreement) {
    for (int mode = 0; mode < 2; ++mode) {
        if (!(d.design.results.systemFlowRate[mode] > 0)) continue;
        d.design.inletTemp = pair;
        const std::optional<double> given =
            d.sizing.InletGivenAt(mode, pair[mode], TotalLengthOf(d), d.Rating());
        if (!given || std::abs(*given - pair[mode]) > agreement) return false;
    }
    return true;
}

// The pair of inlets agreeing in both modes nearest the ground along the heating inlets that
// agree, as scans of even steps find it: cooling from the ground outward `coolingStep` apart,
// at each the agreeing heating inlet a scan `heatingStep` apart finds (AgreeingInletScanned),
// and of those pairs the first whose cooling inlet agrees, or at which
// a change of sign of cooling's difference between two such pairs closes (not a jump). Scanned
// up to `upTo` (deg F above the ground) at most; nothing where no pair agrees.
template <typename Run>
std::optional<std::array<double, 2>> PairAlongHeatingInletsScanned(Run& d, double coolingStep,
                                                                   double heatingStep,
                                                                   double agreement,
                                                                   double upTo = 1000) {
    using borehole::kHighestInlet;
    using borehole::kLowestInlet;
    const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
    // The pair at cooling inlet `c` and how much further out cooling is given; nothing where
    // heating has no agreeing inlet there, or cooling cannot be rated.
    const auto along = [&](double c) -> std::optional<std::pair<std::array<double, 2>, double>> {
        const std::optional<double> h =
            AgreeingInletScanned(d, 1, {c, ground}, heatingStep, agreement);
        if (!h) return std::nullopt;
        const std::array<double, 2> pair{c, *h};
        d.design.inletTemp = pair;
        const std::optional<double> given =
            d.sizing.InletGivenAt(0, c, TotalLengthOf(d), d.Rating());
        if (!given) return std::nullopt;
        return std::pair{pair, *given - c};
    };
    std::optional<std::pair<double, double>> last;  // cooling inlet, difference
    for (int k = 0;; ++k) {
        const double c = std::min(ground + k * coolingStep, kHighestInlet);
        const auto at = along(c);
        if (at && std::abs(at->second) <= agreement) return at->first;
        if (at && last && (last->second > 0) != (at->second > 0)) {
            std::pair<double, double> near = *last;
            std::pair<double, double> far{c, at->second};
            while (std::abs(far.first - near.first) > 1e-7) {
                const double middle = (near.first + far.first) / 2;
                const auto value = along(middle);
                if (!value) break;
                if (std::abs(value->second) <= agreement) return value->first;
                ((value->second > 0) == (near.second > 0) ? near : far) = std::pair{middle, value->second};
            }
        }
        last.reset();
        if (at) last = {c, at->second};
        if (c == kHighestInlet || c - ground > upTo) return std::nullopt;
    }
}

// Whether `pair` is the agreeing pair nearest the ground along the heating inlets that agree,
// as scans `step` apart find it (PairAlongHeatingInletsScanned): from any pair they find short
// of it to it, cooling agrees all along, with heating at its agreeing inlet (one run of
// agreeing pairs, which the answer closes at its crossing); beside its cooling inlet, heating
// agrees all along from its first agreeing inlet to the pair's. What does not hold, else
// nothing.
template <typename Run>
std::optional<std::string> NotNearestPairAlongHeatingInlets(Run& d,
                                                            const std::array<double, 2>& pair,
                                                            double step, double agreement) {
    using borehole::kHighestInlet;
    using borehole::kLowestInlet;
    const double ground = std::clamp(d.design.groundTemp, kLowestInlet, kHighestInlet);
    const auto shown = [](const std::array<double, 2>& p) {
        return std::to_string(p[0]) + " / " + std::to_string(p[1]);
    };
    const auto agreesAt = [&](int mode, const std::array<double, 2>& at) {
        d.design.inletTemp = at;
        const std::optional<double> given =
            d.sizing.InletGivenAt(mode, at[mode], TotalLengthOf(d), d.Rating());
        return given && std::abs(*given - at[mode]) <= agreement;
    };
    // A pair the scans find short of it lies in its run; a run narrower than a step they may
    // pass.
    const std::optional<std::array<double, 2>> scanned =
        PairAlongHeatingInletsScanned(d, step, step, agreement, pair[0] - ground + step);
    for (double c = scanned ? (*scanned)[0] + step : pair[0]; c < pair[0] - step; c += step) {
        const std::optional<double> h = AgreeingInletScanned(d, 1, {c, ground}, step, agreement);
        if (!h || !agreesAt(0, {c, *h})) {
            return "cooling does not agree at " + std::to_string(c) + ", between " +
                   shown(*scanned) + " and " + shown(pair);
        }
    }
    const std::optional<double> heating =
        FirstAgreeingScanned(d, 1, pair, step, agreement, ground - pair[1] + step);
    if (!heating || *heating < pair[1] - step) {
        return "heating scanned at " + std::to_string(heating.value_or(-1)) + " beside " +
               shown(pair);
    }
    for (double h = *heating - step; h > pair[1] + step; h -= step) {
        if (!agreesAt(1, {pair[0], h})) {
            return "heating does not agree at " + std::to_string(h) + ", between " +
                   std::to_string(*heating) + " and " + shown(pair);
        }
    }
    return std::nullopt;
}

}  // namespace borehole_test
