// The bore-to-bore terms ln(d/rb) of a grid-file field, kept so that a new depth costs one
// light pass over the pairs within reach.
//
// A pair's squared distance is binned by the leading bits of its floating-point form (the
// exponent and 7 bits of the mantissa, a bin under 1 % of a distance wide), which needs no
// logarithm. Each bin keeps the count and the sum of its pairs' terms, gathered once for the
// pairs within the widest reach asked for so far. A row then takes the bins wholly below its
// threshold from running totals; only the pairs of the bin its threshold cuts, and pairs too
// close to bin (nearly coincident bores), need their term. Nothing of size N^2 is held: the bins
// of 64 octaves of squared distance and their running totals take some 330 kB.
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

private:
    std::vector<double> AscendingSums(const std::vector<double>& ascending) const;
    void UpdateTotals() const;

    std::vector<BorePoint> points_;  // ordered by x
    double logRadius_ = 0.0;
    uint64_t lowestKey_ = 0;  // the key of bin 0
    size_t binCount_ = 0;     // at least 2: up to the widest pair's bin and one above it

    // Grows with the reach asked for; a mutex keeps two tables from growing it at once.
    mutable std::mutex mutex_;
    mutable double gatheredSquared_ = 0.0;  // every pair closer than this is in the bins
    mutable Bins bins_{0};
    mutable std::vector<double> pairsBelow_;  // running totals over the bins: bin b and below
    mutable std::vector<double> termsBelow_;
};

}  // namespace modGFunction
