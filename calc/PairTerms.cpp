/*
 * Prepares the logarithmic distance terms of a bore field once, so that the sums for many
 * thresholds stay cheap. ForField either hands a grid-file field's points to ScatteredPairTerms or
 * sorts a rectangle's terms and builds running totals over them. InteractionSums takes the path
 * that matches, and RectangleSum relies on the terms being ascending and on the totals matching
 * them index by index.
 */
#include "calc/PairTerms.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "calc/CompensatedSum.h"
#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace modGFunction {
namespace {

// Terms of a rectangle: one per row offset (di, dj), weighted by the ordered pairs of bores
// that lie at that offset, sorted by term.
void RectangleTerms(const BoreField& field, double logRadius, std::vector<double>& terms,
                    std::vector<double>& weights) {
    std::vector<std::pair<double, double>> weighted;
    for (int dj = 0; dj < field.down; ++dj) {
        for (int di = 0; di < field.across; ++di) {
            const double dx = di * field.spacing;
            const double dy = dj * field.spacing;
            const double squared = dx * dx + dy * dy;
            // Drops the offset (0, 0), a bore with itself, and any offset at spacing 0, whose
            // logarithm would be minus infinity. The negated test also drops a NaN.
            if (!(squared > 0.0) || !std::isfinite(squared)) continue;
            // Places where the offset fits, doubled for each direction that can be mirrored. With
            // 3 across and 2 down, offset (1, 1) fits 2 x 1 times and counts 2 x 2 x 2 = 8 ordered
            // pairs.
            const double weight = static_cast<double>(field.across - di) * (field.down - dj) *
                                  (di > 0 ? 2.0 : 1.0) * (dj > 0 ? 2.0 : 1.0);
            // Half the logarithm of the square is the logarithm of the distance, without a square
            // root.
            weighted.emplace_back(0.5 * std::log(squared) - logRadius, weight);
        }
    }
    std::sort(weighted.begin(), weighted.end());
    for (const auto& [term, weight] : weighted) {
        terms.push_back(term);
        weights.push_back(weight);
    }
}

}  // namespace

PairTerms PairTerms::ForField(const BoreField& field, double boreRadius) {
    // Taken before the branch, so a bad radius raises for either kind of field.
    const double logRadius = runtime::Log(boreRadius);
    PairTerms result;
    try {
        if (field.fromGridFile()) {
            if (field.points.size() > static_cast<size_t>(kMaxScatteredBores)) {
                runtime::Raise(runtime::kOutOfMemory);
            }
            result.scattered_ = std::make_unique<ScatteredPairTerms>(field.points, logRadius);
            return result;
        }
        std::vector<double> weights;
        RectangleTerms(field, logRadius, result.terms_, weights);
        result.sumUpTo_.resize(result.terms_.size());
        result.weightUpTo_.resize(result.terms_.size());
        CompensatedSum sum;
        double weight = 0.0;  // whole numbers far below 2^53: exact
        for (size_t i = 0; i < result.terms_.size(); ++i) {
            weight += weights[i];
            sum.Add(weights[i] * result.terms_[i]);
            result.weightUpTo_[i] = weight;
            result.sumUpTo_[i] = sum.Value();
        }
    } catch (const std::bad_alloc&) {
        runtime::Raise(runtime::kOutOfMemory);
    }
    return result;
}

std::vector<double> PairTerms::InteractionSums(std::span<const double> thresholds) const {
    if (scattered_) return scattered_->InteractionSums(thresholds);
    std::vector<double> sums;
    sums.reserve(thresholds.size());
    for (double g0 : thresholds) sums.push_back(RectangleSum(g0));
    return sums;
}

double PairTerms::RectangleSum(double g0) const {
    // Terms strictly below g0 interact; one at g0 would add 0.
    const size_t below =
        static_cast<size_t>(std::lower_bound(terms_.begin(), terms_.end(), g0) - terms_.begin());
    // Also covers a field without terms, and keeps the index below - 1 in range.
    if (below == 0) return 0.0;
    // Weights 8 and 4 at terms 3 and 4 give, for g0 = 5, 12 x 5 - 40 = 20, the same as 8 x 2 + 4 x
    // 1.
    return weightUpTo_[below - 1] * g0 - sumUpTo_[below - 1];
}

}  // namespace modGFunction
