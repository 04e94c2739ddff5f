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
constexpr int kKeyShift = std::numeric_limits<double>::digits - 1 - kMantissaBits;
constexpr uint64_t kKeysKept = uint64_t{64} << kMantissaBits;
// A threshold within this share of a bin's edge cuts the bin beside it as well, so that the
// rounding of exp() never puts a pair on the wrong side of its row.
constexpr double kCutMargin = 1e-12;
// Beside the cut bins a pass keeps the pairs of bins up to this many either side (some 19 % of a
// distance), and up to this many pairs a bore: enough for the trials of a length search after
// its steps fall below a few percent of the length. Fewer bins than the narrowest (some 4 %)
// would serve too few depths for what keeping their pairs costs.
constexpr size_t kWidestKeptSide = 64;
constexpr size_t kNarrowestKeptSide = 16;
constexpr double kKeptPairsPerBore = 64.0;
// A pass over fewer pairs than this a worker runs on the calling thread alone: starting a
// thread would cost more than it saves.
constexpr size_t kPairsPerWorker = 100000;

uint64_t KeyOf(double squared) { return std::bit_cast<uint64_t>(squared) >> kKeyShift; }

// The squared distance at which the bin of `key` ends; past the largest double, infinity.
double EndOfKey(uint64_t key) {
    const uint64_t end = (key + 1) << kKeyShift;
    const uint64_t infinity = std::bit_cast<uint64_t>(std::numeric_limits<double>::infinity());
    return end >= infinity ? std::numeric_limits<double>::infinity() : std::bit_cast<double>(end);
}

// What a pass looks at: the pairs within its reach, those of them gathered before, and the bins
// whose pairs it keeps. Pairs outside the bins have the slot after the kept bins'.
struct Pass {
    double reach = 0.0;
    double reachSquared = 0.0;
    double gatheredSquared = 0.0;
    uint64_t lowestKey = 0;
    std::vector<int32_t> keptSlot;  // per bin: its slot, or -1
    int32_t keptBins = 0;

    int32_t OutsideSlot() const { return keptBins; }
};

using KeptPair = ScatteredPairTerms::KeptPair;

struct PassShare {
    PassShare(std::vector<KeptPair>& keptRoom, size_t bins, bool gathers) : kept(keptRoom) {
        kept.clear();
        if (gathers) newPairs.emplace(bins);
    }
    std::vector<KeptPair>& kept;
    std::optional<ScatteredPairTerms::Bins> newPairs;  // pairs beyond the gathered reach
};

// One worker's share of the pairs (i, j > i): every `stride`-th bore from `first` on. Most
// pairs only need their bin looked up, so the test is written without branches that a pair
// just beyond the reach would mispredict.
void GatherShare(const std::vector<BorePoint>& points, double logRadius, const Pass& pass,
                 size_t first, size_t stride, PassShare& share) {
    const size_t count = points.size();
    const size_t bins = pass.keptSlot.size();
    const int32_t* const keptSlot = pass.keptSlot.data();
    const double reach = pass.reach;
    const double reachSquared = pass.reachSquared;
    const double gatheredSquared = pass.gatheredSquared;
    const uint64_t lowestKey = pass.lowestKey;
    std::vector<KeptPair>& kept = share.kept;
    for (size_t i = first; i < count; i += stride) {
        const BorePoint a = points[i];
        for (size_t j = i + 1; j < count; ++j) {
            const double dx = points[j].x - a.x;
            if (dx >= reach) break;  // ordered by x: every later bore is further still
            const double dy = points[j].y - a.y;
            const double squared = dx * dx + dy * dy;
            const uint64_t bin = KeyOf(squared) - lowestKey;
            const bool binned = bin < bins;
            const int32_t slot = binned ? keptSlot[binned ? bin : 0] : pass.OutsideSlot();
            // Coincident bores do not interact; a pair beyond the reach adds to no row.
            const bool inside = (squared > 0.0) & (squared < reachSquared);
            if (inside & (slot >= 0)) kept.push_back({slot, squared});
            if (inside & binned & !(squared < gatheredSquared)) {
                share.newPairs->pairs[bin] += 1.0;
                share.newPairs->terms[bin].Add(0.5 * std::log(squared) - logRadius);
            }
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
    std::vector<Cut> cuts;
    cuts.reserve(ascending.size());
    for (double threshold : ascending) cuts.push_back(CutOf(threshold));
    if (!KeepsPairsOf(cuts)) PassOverPairs(cuts);

    const int32_t outsideSlot = static_cast<int32_t>(keptTerms_.size()) - 1;
    std::vector<double> sums(ascending.size());
    for (size_t m = 0; m < ascending.size(); ++m) {
        const double threshold = ascending[m];
        double pairs = pairsBelow_[cuts[m].first];
        CompensatedSum terms;
        terms.Add(termsBelow_[cuts[m].first]);
        const auto addBelow = [&](int32_t slot) {
            for (double term : TermsOf(slot)) {
                if (term < threshold) {
                    pairs += 1.0;
                    terms.Add(term);
                }
            }
        };
        for (size_t bin = cuts[m].first; bin < cuts[m].end; ++bin) addBelow(keptSlot_[bin]);
        addBelow(outsideSlot);
        // Each unordered pair stands for two ordered ones.
        sums[m] = 2.0 * (pairs * threshold - terms.Value());
    }
    return sums;
}

ScatteredPairTerms::Cut ScatteredPairTerms::CutOf(double threshold) const {
    // The squared distance at which a pair's term is the threshold.
    const double edge = std::exp(2.0 * (threshold + logRadius_));
    const auto binOf = [&](double squared) {
        const uint64_t key = KeyOf(squared);
        return key < lowestKey_
                   ? size_t{0}
                   : static_cast<size_t>(std::min<uint64_t>(key - lowestKey_, binCount_ - 1));
    };
    const size_t first = binOf(edge * (1.0 - kCutMargin));
    return {first, std::max(first, binOf(edge * (1.0 + kCutMargin))) + 1};
}

bool ScatteredPairTerms::KeepsPairsOf(const std::vector<Cut>& cuts) const {
    if (keptStart_.empty()) return false;
    for (const Cut& cut : cuts) {
        for (size_t bin = cut.first; bin < cut.end; ++bin) {
            if (keptSlot_[bin] < 0) return false;
        }
    }
    return true;
}

bool ScatteredPairTerms::Counted(size_t bin) const {
    return EndOfKey(lowestKey_ + bin) <= gatheredSquared_;
}

std::span<const double> ScatteredPairTerms::TermsOf(int32_t slot) const {
    const std::span<double> kept(keptValues_.begin() + keptStart_[slot],
                                 keptValues_.begin() + keptStart_[slot + 1]);
    if (!keptTerms_[slot]) {
        for (double& value : kept) value = 0.5 * std::log(value) - logRadius_;
        keptTerms_[slot] = true;
    }
    return kept;
}

size_t ScatteredPairTerms::PairsWithin(double reach) const {
    size_t pairs = 0;
    size_t end = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        end = std::max(end, i + 1);
        while (end < points_.size() && points_[end].x - points_[i].x < reach) ++end;
        pairs += end - i - 1;
    }
    return pairs;
}

void ScatteredPairTerms::PassOverPairs(const std::vector<Cut>& cuts) const {
    Pass pass;
    pass.keptSlot.assign(binCount_, -1);
    pass.lowestKey = lowestKey_;
    pass.gatheredSquared = gatheredSquared_;
    const auto keep = [&](size_t bin) {
        if (pass.keptSlot[bin] >= 0) return;
        pass.keptSlot[bin] = pass.keptBins++;
        // The pass takes in every kept bin whole.
        pass.reachSquared = std::max(pass.reachSquared, EndOfKey(lowestKey_ + bin));
    };
    for (const Cut& cut : cuts) {
        for (size_t bin = cut.first; bin < cut.end; ++bin) keep(bin);
    }
    // Beside the cut bins, bins counted before, a bin further out on either side of each cut at
    // a time while their pairs fit the budget. None where the budget stops them too close to
    // the cuts to serve a nearby depth: the many cuts of a whole table.
    const double budget = kKeptPairsPerBore * static_cast<double>(points_.size());
    std::vector<size_t> beside;
    std::vector<bool> besideBin(binCount_, false);
    double besidePairs = 0.0;
    for (size_t side = 1; side <= kWidestKeptSide; ++side) {
        std::vector<size_t> ring;
        double ringPairs = 0.0;
        for (const Cut& cut : cuts) {
            // A bin below 0 wraps round past the last one.
            for (const size_t bin : {cut.first - side, cut.end - 1 + side}) {
                if (bin >= binCount_ || pass.keptSlot[bin] >= 0 || besideBin[bin] ||
                    !Counted(bin)) {
                    continue;
                }
                besideBin[bin] = true;
                ring.push_back(bin);
                ringPairs += bins_.pairs[bin];
            }
        }
        if (besidePairs + ringPairs > budget) {
            if (side <= kNarrowestKeptSide) beside.clear();
            break;
        }
        if (ring.empty()) break;
        besidePairs += ringPairs;
        beside.insert(beside.end(), ring.begin(), ring.end());
    }
    for (size_t bin : beside) keep(bin);
    // A hair more: a pair just past the rounded root is dropped by its squared distance.
    pass.reach = std::sqrt(pass.reachSquared) * (1.0 + 1e-12);

    const bool gathers = pass.reachSquared > gatheredSquared_;
    const unsigned workers = static_cast<unsigned>(std::clamp<size_t>(
        PairsWithin(pass.reach) / kPairsPerWorker, 1, platform::UsableCores()));
    if (keptRoom_.size() < workers) keptRoom_.resize(workers);
    std::vector<PassShare> shares;
    for (unsigned worker = 0; worker < workers; ++worker) {
        shares.emplace_back(keptRoom_[worker], binCount_, gathers);
    }
    runtime::RunWorkers(workers, [&](unsigned worker) {
        GatherShare(points_, logRadius_, pass, worker, workers, shares[worker]);
    });

    // The kept pairs by slot, each slot's in the workers' order.
    const size_t slots = static_cast<size_t>(pass.keptBins) + 1;
    keptStart_.assign(slots + 1, 0);
    for (const PassShare& share : shares) {
        for (const KeptPair& pair : share.kept) ++keptStart_[pair.slot + 1];
    }
    for (size_t slot = 0; slot < slots; ++slot) keptStart_[slot + 1] += keptStart_[slot];
    keptValues_.resize(keptStart_[slots]);
    std::vector<size_t> next(keptStart_.begin(), keptStart_.end() - 1);
    for (const PassShare& share : shares) {
        for (const KeptPair& pair : share.kept) keptValues_[next[pair.slot]++] = pair.squared;
    }
    keptTerms_.assign(slots, false);
    for (PassShare& share : shares) {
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
    keptSlot_ = std::move(pass.keptSlot);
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
