#include "calc/ScatteredPairTerms.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "platform/UsableCores.h"
#include "runtime/WorkerThreads.h"

namespace modGFunction {
namespace {

// A bin per 2^-7 of an octave of squared distance (under 1 % of a distance), over 64 octaves
// below the field's widest pair; closer pairs are taken one by one.
constexpr int kMantissaBits = 7;
constexpr uint64_t kKeysKept = uint64_t{64} << kMantissaBits;
// A threshold within this share of a bin's edge cuts the bin beside it as well, so that the
// rounding of exp() never puts a pair on the wrong side of its row.
constexpr double kCutMargin = 1e-12;

uint64_t KeyOf(double squared) {
    return std::bit_cast<uint64_t>(squared) >> (std::numeric_limits<double>::digits - 1 -
                                                kMantissaBits);
}

// What a pass looks at: its thresholds and reach, the pairs already in the bins, and the bins
// its thresholds cut. Every cut bin has a group of its own, and pairs outside the bins share
// the last group; a group keeps its pairs by band (the thresholds at or below the term).
struct Pass {
    std::vector<double> thresholds;  // ascending, distinct
    double reach = 0.0;
    double reachSquared = 0.0;
    double gatheredSquared = 0.0;
    uint64_t lowestKey = 0;
    std::vector<int32_t> cutGroup;  // per bin: its group, or -1 for a bin no threshold cuts
    std::vector<std::pair<size_t, size_t>> cutBins;  // per threshold: its first and end bin
    int32_t groups = 0;

    int32_t OutsideGroup() const { return groups - 1; }
    size_t Bands() const { return thresholds.size(); }
};

struct PassShare {
    PassShare(const Pass& pass, size_t bins, bool gathers)
        : pairs(pass.groups * pass.Bands(), 0.0), terms(pass.groups * pass.Bands()) {
        if (gathers) newPairs.emplace(bins);
    }
    std::vector<double> pairs;  // by group, then band
    std::vector<CompensatedSum> terms;
    std::optional<ScatteredPairTerms::Bins> newPairs;  // pairs beyond the gathered reach
};

// One worker's share of the pairs (i, j > i): every `stride`-th bore from `first` on. Most
// pairs only need their bin looked up, so the test is written without branches that a pair
// just beyond the reach would mispredict.
void GatherShare(const std::vector<BorePoint>& points, double logRadius, const Pass& pass,
                 size_t first, size_t stride, PassShare& share) {
    const size_t count = points.size();
    const size_t bins = pass.cutGroup.size();
    const int32_t* const cutGroup = pass.cutGroup.data();
    const double reach = pass.reach;
    const double reachSquared = pass.reachSquared;
    const double gatheredSquared = pass.gatheredSquared;
    const uint64_t lowestKey = pass.lowestKey;
    for (size_t i = first; i < count; i += stride) {
        const BorePoint a = points[i];
        for (size_t j = i + 1; j < count; ++j) {
            const double dx = points[j].x - a.x;
            if (dx >= reach) break;  // ordered by x: every later bore is further still
            const double dy = points[j].y - a.y;
            const double squared = dx * dx + dy * dy;
            const uint64_t bin = KeyOf(squared) - lowestKey;
            const bool binned = bin < bins;
            // Coincident bores do not interact; a pair beyond the reach adds to no row; a pair
            // gathered before in a bin that no threshold cuts is counted whole by its bin.
            const bool inside = (squared > 0.0) & (squared < reachSquared);
            const bool counted =
                binned & (cutGroup[binned ? bin : 0] < 0) & (squared < gatheredSquared);
            if (!inside || counted) continue;
            const double term = 0.5 * std::log(squared) - logRadius;
            if (binned && !(squared < gatheredSquared)) {
                share.newPairs->pairs[bin] += 1.0;
                share.newPairs->terms[bin].Add(term);
            }
            const int32_t group = binned ? cutGroup[bin] : pass.OutsideGroup();
            if (group < 0) continue;
            const size_t band = static_cast<size_t>(
                std::upper_bound(pass.thresholds.begin(), pass.thresholds.end(), term) -
                pass.thresholds.begin());
            if (band == pass.Bands()) continue;
            share.pairs[group * pass.Bands() + band] += 1.0;
            share.terms[group * pass.Bands() + band].Add(term);
        }
    }
}

}  // namespace

ScatteredPairTerms::ScatteredPairTerms(std::vector<BorePoint> points, double logRadius)
    : points_(std::move(points)), logRadius_(logRadius) {
    std::sort(points_.begin(), points_.end(),
              [](const BorePoint& a, const BorePoint& b) { return a.x < b.x; });
    double widest = 0.0;
    if (!points_.empty()) {
        const auto [lowY, highY] = std::minmax_element(
            points_.begin(), points_.end(),
            [](const BorePoint& a, const BorePoint& b) { return a.y < b.y; });
        const double dx = points_.back().x - points_.front().x;
        const double dy = highY->y - lowY->y;
        widest = std::min(dx * dx + dy * dy, std::numeric_limits<double>::max());
    }
    // One bin more above the widest pair, whose squared distance may round up.
    const uint64_t highestKey = KeyOf(widest) + 1;
    lowestKey_ = highestKey > kKeysKept ? highestKey - kKeysKept : 0;
    binCount_ = static_cast<size_t>(highestKey - lowestKey_ + 1);
    bins_ = Bins(binCount_);
    UpdateTotals();
}

std::vector<double> ScatteredPairTerms::InteractionSums(std::span<const double> thresholds) const {
    std::vector<double> sums(thresholds.size(), 0.0);
    if (thresholds.empty()) return sums;
    std::vector<double> ascending(thresholds.begin(), thresholds.end());
    std::sort(ascending.begin(), ascending.end());
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    const std::vector<double> ascendingSums = AscendingSums(ascending);
    for (size_t k = 0; k < thresholds.size(); ++k) {
        const size_t m = static_cast<size_t>(
            std::lower_bound(ascending.begin(), ascending.end(), thresholds[k]) -
            ascending.begin());
        sums[k] = ascendingSums[m];
    }
    return sums;
}

std::vector<double> ScatteredPairTerms::AscendingSums(const std::vector<double>& ascending) const {
    std::lock_guard lock(mutex_);
    Pass pass;
    pass.thresholds = ascending;
    // Pairs further apart than rb e^(highest threshold) add nothing to any row; a hair more
    // keeps the pairs right at the edge, whose term decides.
    pass.reach = std::exp(ascending.back() + logRadius_) * (1.0 + 1e-9);
    pass.reachSquared = pass.reach * pass.reach;
    pass.gatheredSquared = gatheredSquared_;
    pass.lowestKey = lowestKey_;
    pass.cutGroup.assign(binCount_, -1);
    for (double threshold : ascending) {
        // The squared distance at which a pair's term is the threshold.
        const double edge = std::exp(2.0 * (threshold + logRadius_));
        const auto binOf = [&](double squared) {
            const uint64_t key = KeyOf(squared);
            return key < lowestKey_ ? size_t{0}
                                    : static_cast<size_t>(std::min<uint64_t>(key - lowestKey_,
                                                                             binCount_));
        };
        const size_t first = binOf(edge * (1.0 - kCutMargin));
        const size_t end = std::min(binOf(edge * (1.0 + kCutMargin)) + 1, binCount_);
        for (size_t bin = first; bin < end; ++bin) {
            if (pass.cutGroup[bin] < 0) pass.cutGroup[bin] = pass.groups++;
        }
        pass.cutBins.emplace_back(first, std::max(first, end));
    }
    ++pass.groups;  // the pairs outside the bins

    const bool gathers = pass.reachSquared > gatheredSquared_;
    const unsigned workers = points_.size() < 256 ? 1u : platform::UsableCores();
    std::vector<PassShare> shares(workers, PassShare(pass, binCount_, gathers));
    runtime::RunWorkers(workers, [&](unsigned worker) {
        GatherShare(points_, logRadius_, pass, worker, workers, shares[worker]);
    });

    // Totals in the workers' order.
    PassShare total(pass, binCount_, false);
    for (PassShare& share : shares) {
        for (size_t k = 0; k < share.pairs.size(); ++k) {
            total.pairs[k] += share.pairs[k];
            total.terms[k].Add(share.terms[k]);
        }
        if (!share.newPairs) continue;
        for (size_t bin = 0; bin < binCount_; ++bin) {
            bins_.pairs[bin] += share.newPairs->pairs[bin];
            bins_.terms[bin].Add(share.newPairs->terms[bin]);
        }
    }
    if (gathers) {
        gatheredSquared_ = pass.reachSquared;
        UpdateTotals();
    }

    std::vector<double> sums(ascending.size());
    const size_t bands = pass.Bands();
    for (size_t m = 0; m < ascending.size(); ++m) {
        const auto [first, end] = pass.cutBins[m];
        double pairs = pairsBelow_[first];
        CompensatedSum terms;
        terms.Add(termsBelow_[first]);
        const auto addGroup = [&](int32_t group) {
            // A pair of the group lies below threshold m when at most m thresholds lie at or
            // below its term.
            for (size_t band = 0; band <= m; ++band) {
                pairs += total.pairs[group * bands + band];
                terms.Add(total.terms[group * bands + band]);
            }
        };
        for (size_t bin = first; bin < end; ++bin) addGroup(pass.cutGroup[bin]);
        addGroup(pass.OutsideGroup());
        // Each unordered pair stands for two ordered ones.
        sums[m] = 2.0 * (pairs * ascending[m] - terms.Value());
    }
    return sums;
}

void ScatteredPairTerms::UpdateTotals() const {
    pairsBelow_.assign(binCount_ + 1, 0.0);
    termsBelow_.assign(binCount_ + 1, 0.0);
    double pairs = 0.0;
    CompensatedSum terms;
    for (size_t bin = 0; bin < binCount_; ++bin) {
        pairs += bins_.pairs[bin];
        terms.Add(bins_.terms[bin]);
        pairsBelow_[bin + 1] = pairs;
        termsBelow_[bin + 1] = terms.Value();
    }
}

}  // namespace modGFunction
