#include "calc/PairTerms.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace modGFunction {
namespace {

// Adds with the rounding error carried along (Neumaier), so that a total is as exact as one
// rounding of its true value: the rows subtract two large totals.
class CompensatedSum {
public:
    void Add(double value) {
        const double total = sum_ + value;
        compensation_ +=
            std::abs(sum_) >= std::abs(value) ? (sum_ - total) + value : (value - total) + sum_;
        sum_ = total;
    }
    void Add(const CompensatedSum& other) {
        Add(other.sum_);
        Add(other.compensation_);
    }
    double Value() const { return sum_ + compensation_; }

private:
    double sum_ = 0.0;
    double compensation_ = 0.0;
};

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
            if (!(squared > 0.0) || !std::isfinite(squared)) continue;
            const double weight = static_cast<double>(field.across - di) * (field.down - dj) *
                                  (di > 0 ? 2.0 : 1.0) * (dj > 0 ? 2.0 : 1.0);
            weighted.emplace_back(0.5 * std::log(squared) - logRadius, weight);
        }
    }
    std::sort(weighted.begin(), weighted.end());
    for (const auto& [term, weight] : weighted) {
        terms.push_back(term);
        weights.push_back(weight);
    }
}

// The pairs' terms gathered into the bands between ascending thresholds: band b holds the terms
// below threshold b and not below threshold b - 1, as a count and a sum.
struct Bands {
    explicit Bands(size_t count) : pairs(count, 0.0), sums(count) {}
    std::vector<double> pairs;  // whole numbers far below 2^53: exact
    std::vector<CompensatedSum> sums;
};

// One worker's share of the pairs (i, j > i): every `stride`-th bore from `first` on.
void GatherBands(const std::vector<BorePoint>& points, double logRadius,
                 const std::vector<double>& thresholds, double reach, size_t first, size_t stride,
                 Bands& bands) {
    const double reachSquared = reach * reach;
    const size_t count = points.size();
    for (size_t i = first; i < count; i += stride) {
        const BorePoint& a = points[i];
        for (size_t j = i + 1; j < count; ++j) {
            const double dx = points[j].x - a.x;
            if (dx >= reach) break;  // ordered by x: every later bore is further still
            const double dy = points[j].y - a.y;
            const double squared = dx * dx + dy * dy;
            // Coincident bores do not interact; a pair beyond the reach adds to no row.
            if (!(squared > 0.0) || !(squared < reachSquared)) continue;
            const double term = 0.5 * std::log(squared) - logRadius;
            const size_t band = static_cast<size_t>(
                std::upper_bound(thresholds.begin(), thresholds.end(), term) -
                thresholds.begin());
            if (band == thresholds.size()) continue;
            bands.pairs[band] += 1.0;
            bands.sums[band].Add(term);
        }
    }
}

unsigned WorkerCount(size_t bores) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // A small field is done before a thread would start.
    return bores < 256 ? 1u : cores;
}

}  // namespace

PairTerms PairTerms::ForField(const BoreField& field, double boreRadius) {
    const double logRadius = runtime::Log(boreRadius);
    PairTerms result;
    try {
        if (field.fromGridFile()) {
            if (field.points.size() > static_cast<size_t>(kMaxScatteredBores)) {
                runtime::Raise(runtime::kOutOfMemory);
            }
            result.points_ = field.points;
            std::sort(result.points_.begin(), result.points_.end(),
                      [](const BorePoint& a, const BorePoint& b) { return a.x < b.x; });
            result.logRadius_ = logRadius;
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
    if (!points_.empty()) return ScatteredSums(thresholds);
    std::vector<double> sums;
    sums.reserve(thresholds.size());
    for (double g0 : thresholds) sums.push_back(RectangleSum(g0));
    return sums;
}

double PairTerms::RectangleSum(double g0) const {
    // Terms strictly below g0 interact; one at g0 would add 0.
    const size_t below =
        static_cast<size_t>(std::lower_bound(terms_.begin(), terms_.end(), g0) - terms_.begin());
    if (below == 0) return 0.0;
    return weightUpTo_[below - 1] * g0 - sumUpTo_[below - 1];
}

std::vector<double> PairTerms::ScatteredSums(std::span<const double> thresholds) const {
    std::vector<double> sums(thresholds.size(), 0.0);
    if (thresholds.empty()) return sums;
    std::vector<double> ascending(thresholds.begin(), thresholds.end());
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    // Pairs further apart than rb e^(highest threshold) add nothing to any row; a hair more
    // keeps the pairs right at the edge, whose term decides.
    const double reach = std::exp(ascending.back() + logRadius_) * (1.0 + 1e-9);

    const unsigned workers = WorkerCount(points_.size());
    std::vector<Bands> bands(workers, Bands(ascending.size()));
    std::vector<std::thread> threads;
    unsigned started = 1;
    for (; started < workers; ++started) {
        try {
            threads.emplace_back(GatherBands, std::cref(points_), logRadius_,
                                 std::cref(ascending), reach, started, workers,
                                 std::ref(bands[started]));
        } catch (const std::system_error&) {
            break;  // no more threads to be had: this one takes the rest
        }
    }
    for (unsigned w = started; w < workers; ++w) {
        GatherBands(points_, logRadius_, ascending, reach, w, workers, bands[w]);
    }
    GatherBands(points_, logRadius_, ascending, reach, 0, workers, bands[0]);
    for (std::thread& thread : threads) thread.join();
    // Totals per band in the workers' order, then running totals over the bands.
    Bands total(ascending.size());
    for (const Bands& share : bands) {
        for (size_t b = 0; b < ascending.size(); ++b) {
            total.pairs[b] += share.pairs[b];
            total.sums[b].Add(share.sums[b]);
        }
    }
    std::vector<double> pairsUpTo(ascending.size());
    std::vector<double> sumUpTo(ascending.size());
    CompensatedSum running;
    double pairs = 0.0;
    for (size_t b = 0; b < ascending.size(); ++b) {
        pairs += total.pairs[b];
        running.Add(total.sums[b]);
        pairsUpTo[b] = pairs;
        sumUpTo[b] = running.Value();
    }
    for (size_t k = 0; k < thresholds.size(); ++k) {
        const size_t b = static_cast<size_t>(
            std::lower_bound(ascending.begin(), ascending.end(), thresholds[k]) -
            ascending.begin());
        // Each unordered pair stands for two ordered ones.
        sums[k] = 2.0 * (pairsUpTo[b] * thresholds[k] - sumUpTo[b]);
    }
    return sums;
}

}  // namespace modGFunction
