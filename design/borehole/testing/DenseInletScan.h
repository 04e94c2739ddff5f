// Dense scans of a fixed-length design's inlets, which the tests hold the solve against: what a
// scan of small even steps finds, at many times the ratings of the solve's own scan. For any
// design run with `design`, `sizing` and the units' `Rating()`.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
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

}  // namespace borehole_test
