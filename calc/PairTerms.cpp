#include "calc/PairTerms.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <utility>

#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace modGFunction {
namespace {

// Adds with the rounding error carried along (Neumaier), so that a running total is as exact
// as one rounding of its true value: the rows subtract two large totals.
class CompensatedSum {
public:
    void Add(double value) {
        const double total = sum_ + value;
        compensation_ +=
            std::abs(sum_) >= std::abs(value) ? (sum_ - total) + value : (value - total) + sum_;
        sum_ = total;
    }
    double Value() const { return sum_ + compensation_; }

private:
    double sum_ = 0.0;
    double compensation_ = 0.0;
};

// Terms of a rectangle: one per row offset (di, dj), weighted by the ordered pairs of bores
// that lie at that offset.
void RectangleTerms(const BoreField& field, double logRadius, std::vector<double>& terms,
                    std::vector<double>& weights) {
    for (int dj = 0; dj < field.down; ++dj) {
        for (int di = 0; di < field.across; ++di) {
            const double dx = di * field.spacing;
            const double dy = dj * field.spacing;
            const double squared = dx * dx + dy * dy;
            if (!(squared > 0.0) || !std::isfinite(squared)) continue;
            const double weight = static_cast<double>(field.across - di) * (field.down - dj) *
                                  (di > 0 ? 2.0 : 1.0) * (dj > 0 ? 2.0 : 1.0);
            terms.push_back(0.5 * std::log(squared) - logRadius);
            weights.push_back(weight);
        }
    }
    // Sort the terms with their weights.
    std::vector<size_t> order(terms.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return terms[a] < terms[b]; });
    std::vector<double> sortedTerms(terms.size());
    std::vector<double> sortedWeights(terms.size());
    for (size_t i = 0; i < order.size(); ++i) {
        sortedTerms[i] = terms[order[i]];
        sortedWeights[i] = weights[order[i]];
    }
    terms = std::move(sortedTerms);
    weights = std::move(sortedWeights);
}

// Terms of scattered bores: one per unordered pair at a distance above 0. Coincident bores
// do not interact.
void ScatteredTerms(const std::vector<BorePoint>& points, double logRadius,
                    std::vector<double>& terms) {
    const size_t count = points.size();
    if (count > static_cast<size_t>(PairTerms::kMaxScatteredBores)) {
        runtime::Raise(runtime::kOutOfMemory);
    }
    terms.reserve(count * (count - 1) / 2);
    for (size_t i = 0; i < count; ++i) {
        const BorePoint& a = points[i];
        for (size_t j = i + 1; j < count; ++j) {
            const double dx = a.x - points[j].x;
            const double dy = a.y - points[j].y;
            const double squared = dx * dx + dy * dy;
            if (!(squared > 0.0) || !std::isfinite(squared)) continue;
            terms.push_back(0.5 * std::log(squared) - logRadius);
        }
    }
    std::sort(terms.begin(), terms.end());
}

}  // namespace

PairTerms PairTerms::ForField(const BoreField& field, double boreRadius) {
    const double logRadius = runtime::Log(boreRadius);
    PairTerms result;
    try {
        std::vector<double> weights;
        if (field.fromGridFile()) {
            ScatteredTerms(field.points, logRadius, result.terms_);
        } else {
            RectangleTerms(field, logRadius, result.terms_, weights);
        }
        result.BuildRunningTotals(weights);
    } catch (const std::bad_alloc&) {
        runtime::Raise(runtime::kOutOfMemory);
    }
    return result;
}

void PairTerms::BuildRunningTotals(const std::vector<double>& weights) {
    sumUpTo_.resize(terms_.size());
    CompensatedSum sum;
    if (weights.empty()) {
        for (size_t i = 0; i < terms_.size(); ++i) {
            sum.Add(2.0 * terms_[i]);
            sumUpTo_[i] = sum.Value();
        }
        return;
    }
    weightUpTo_.resize(terms_.size());
    double weight = 0.0;  // whole numbers far below 2^53: exact
    for (size_t i = 0; i < terms_.size(); ++i) {
        weight += weights[i];
        sum.Add(weights[i] * terms_[i]);
        weightUpTo_[i] = weight;
        sumUpTo_[i] = sum.Value();
    }
}

double PairTerms::InteractionSum(double g0) const {
    // Terms strictly below g0 interact; one at g0 would add 0.
    const size_t below =
        static_cast<size_t>(std::lower_bound(terms_.begin(), terms_.end(), g0) - terms_.begin());
    if (below == 0) return 0.0;
    const double weight =
        weightUpTo_.empty() ? 2.0 * static_cast<double>(below) : weightUpTo_[below - 1];
    return weight * g0 - sumUpTo_[below - 1];
}

}  // namespace modGFunction
