// The self-consistent length search as the sizing first ran it: the total length scanned from
// 1 to 10,000 ft per bore in quarter-decade steps, then 60 bisections at the most down to 1e-9
// of the length, in the first step where the lengths fall below the trial. Kept only to check
// the sizing's own search against and to measure it by. With finer steps it is the dense scan
// that finds what a quarter-decade step hides, at many times the trials.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

#include "design/borehole/BoreholeSizing.h"
#include "design/borehole/SelfConsistentSearch.h"

namespace borehole_reference {

using Trial = borehole::TrialLengths;

inline std::optional<Trial> Bisect(const borehole::TrialAt& trialAt, double shorter,
                                   double longer) {
    for (int k = 0; k < 60 && longer - shorter > 1e-9 * longer; ++k) {
        const double middle = (shorter + longer) / 2;
        const std::optional<Trial> trial = trialAt(middle);
        if (!trial) return std::nullopt;
        (trial->excess > 0 ? shorter : longer) = middle;
    }
    const std::optional<Trial> found = trialAt(longer);
    if (!found || std::abs(found->excess) > 0.01 * longer) return std::nullopt;
    return found;
}

inline std::optional<Trial> ScanAndBisect(const borehole::TrialAt& trialAt, double bores,
                                          int stepsPerQuarterDecade = 1) {
    const int steps = 16 * stepsPerQuarterDecade;
    const double step = std::pow(10000.0, 1.0 / steps);
    double shorter = bores * 1.0;
    std::optional<Trial> atShorter = trialAt(shorter);
    for (int k = 1; k <= steps; ++k) {
        const double longer = shorter * step;
        const std::optional<Trial> atLonger = trialAt(longer);
        if (atShorter && atLonger && atShorter->excess > 0 && atLonger->excess <= 0) {
            if (std::optional<Trial> found = Bisect(trialAt, shorter, longer)) return found;
        }
        shorter = longer;
        atShorter = atLonger;
    }
    return std::nullopt;
}

inline std::optional<Trial> ScanAndBisect(borehole::BoreholeSizing& sizing, int16_t bores) {
    return ScanAndBisect([&sizing](double total) { return sizing.LengthsForTotal(total); },
                         bores);
}

}  // namespace borehole_reference
