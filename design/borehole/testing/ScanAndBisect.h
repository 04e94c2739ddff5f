// The self-consistent length search as the sizing first ran it: the per-bore length scanned from
// 1 to 10,000 ft in quarter-decade steps, then 60 bisections at the most down to 1e-9 of the
// length, in the first step where the lengths fall below the trial. Kept only to check the
// sizing's own search against and to measure it by.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "design/borehole/BoreholeSizing.h"

namespace borehole_reference {

using Trial = borehole::BoreholeSizing::TrialLengths;

inline std::optional<Trial> Bisect(borehole::BoreholeSizing& sizing, double shorter,
                                   double longer) {
    for (int k = 0; k < 60 && longer - shorter > 1e-9 * longer; ++k) {
        const double middle = (shorter + longer) / 2;
        const std::optional<Trial> trial = sizing.LengthsForTotal(middle);
        if (!trial) return std::nullopt;
        (trial->excess > 0 ? shorter : longer) = middle;
    }
    const std::optional<Trial> found = sizing.LengthsForTotal(longer);
    if (!found || std::abs(found->excess) > 0.01 * longer) return std::nullopt;
    return found;
}

inline std::optional<Trial> ScanAndBisect(borehole::BoreholeSizing& sizing, int16_t bores) {
    const double step = std::pow(10000.0, 1.0 / 16);
    double shorter = bores * 1.0;
    std::optional<Trial> atShorter = sizing.LengthsForTotal(shorter);
    for (int k = 1; k <= 16; ++k) {
        const double longer = shorter * step;
        const std::optional<Trial> atLonger = sizing.LengthsForTotal(longer);
        if (atShorter && atLonger && atShorter->excess > 0 && atLonger->excess <= 0) {
            if (std::optional<Trial> found = Bisect(sizing, shorter, longer)) return found;
        }
        shorter = longer;
        atShorter = atLonger;
    }
    return std::nullopt;
}

}  // namespace borehole_reference
