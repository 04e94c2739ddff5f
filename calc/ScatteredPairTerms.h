// The bore-to-bore terms ln(d/rb) of a grid-file field, kept so that a new depth costs one
// light pass over the pairs within reach, or none where a depth near the last one is asked for.
//
// A pair's squared distance is binned by the leading bits of its floating-point form (the
// exponent and 7 bits of the mantissa, a bin under 1 % of a distance wide), which needs no
// logarithm. Each bin keeps the count and the sum of its pairs' terms, gathered once for the
// pairs within the widest reach asked for so far. A row then takes the bins wholly below its
// threshold from running totals; only the pairs of the bins its threshold cuts, and pairs too
// close to bin (nearly coincident bores), need their term. A pass over the pairs keeps the
// pairs of the cut bins, and of the bins beside them up to some dozens of pairs a bore, so that
// thresholds that cut only kept bins (a length search's trials near one another) need no pass.
// Nothing of size N^2 is held: the bins of 64 octaves of squared distance and their running
// totals take some 330 kB; the kept pairs are those of the cut bins and at most 64 a bore
// beside them.
#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "calc/CompensatedSum.h"
#include "calc/GridFile.h"

namespace modGFunction {

class ScatteredPairTerms {
public:
    ScatteredPairTerms(std::vector<BorePoint> points, double logRadius);

    // For each threshold g0: the sum over ordered pairs (i, j), i != j, at a distance above 0
    // of g0 - ln(d(i,j)/rb) where that is positive.
    std::vector<double> InteractionSums(std::span<const double> thresholds) const;

    size_t size() const { return points_.size(); }

    // The bins a pair's squared distance (m2) falls in, counted from the lowest bin kept.
    struct Bins {
        std::vector<double> pairs;  // whole numbers far below 2^53: exact
        std::vector<CompensatedSum> terms;
        explicit Bins(size_t count) : pairs(count, 0.0), terms(count) {}
    };
    // A pair a pass keeps, with the slot of its bin.
    struct KeptPair {
        int32_t slot = 0;
        double squared = 0.0;
    };

private:
    // The bins [first, end) that a threshold may cut: pairs below them lie below it, pairs
    // above them above it.
    struct Cut {
        size_t first = 0;
        size_t end = 0;
    };
    std::vector<double> AscendingSums(const std::vector<double>& ascending) const;
    Cut CutOf(double threshold) const;
    bool KeepsPairsOf(const std::vector<Cut>& cuts) const;
    bool Counted(size_t bin) const;
    // The terms of the pairs kept in a slot.
    std::span<const double> TermsOf(int32_t slot) const;
    // The pairs a pass of this reach looks at.
    size_t PairsWithin(double reach) const;
    void PassOverPairs(const std::vector<Cut>& cuts) const;
    void UpdateTotals() const;

    std::vector<BorePoint> points_;  // ordered by x
    double logRadius_ = 0.0;
    uint64_t lowestKey_ = 0;  // the key of bin 0
    size_t binCount_ = 0;     // at least 2: up to the widest pair's bin and one above it

    // Grows with the reach asked for; a mutex keeps two tables from changing it at once.
    mutable std::mutex mutex_;
    mutable double gatheredSquared_ = 0.0;  // every pair closer than this is in the bins
    mutable Bins bins_{0};
    mutable std::vector<double> pairsBelow_;  // running totals over the bins: below bin b
    mutable std::vector<double> termsBelow_;
    // The pairs of the last pass's kept bins, each bin's in a slot of its own and those too
    // close to bin in the last slot: their squared distances until a row first needs their
    // terms (most kept bins are never cut). Empty before the first pass.
    mutable std::vector<int32_t> keptSlot_;  // per bin: its slot, or -1
    mutable std::vector<size_t> keptStart_;  // per slot: where its pairs start; then the end
    mutable std::vector<double> keptValues_;
    mutable std::vector<bool> keptTerms_;  // per slot: whether its values are terms yet
    // Each worker's room for the pairs it keeps, held from pass to pass: fresh memory for every
    // pass would cost more than the pass.
    mutable std::vector<std::vector<KeptPair>> keptRoom_;
};

}  // namespace modGFunction
