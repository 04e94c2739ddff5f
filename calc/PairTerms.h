// The bore-to-bore terms of a field's g-function. The interaction of bore j with bore i in a
// row with single-bore value g0 is g0 - ln(d(i,j)/rb) where that is positive; ln(d/rb)
// depends neither on the depth nor on the row.
//
// A rectangle's distances repeat by row offset: its few terms are kept sorted with running
// totals, and each row's sum is one binary search. A grid-file field keeps its bores and their
// pairs' terms binned by distance (ScatteredPairTerms). Nothing of size N^2 is held. Building
// raises 7 (out of memory) for a grid-file field with more bores than a pass is allowed to
// take, and 5 for a bore radius that is not above 0.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "calc/BoreField.h"
#include "calc/ScatteredPairTerms.h"

namespace modGFunction {

class PairTerms {
public:
    // The most bores of a grid-file field: a pass over some 33 million pairs at the most.
    // Rectangles have no limit, their distances being counted by row offset.
    static constexpr int kMaxScatteredBores = 8192;

    PairTerms() = default;  // a field without interacting pairs

    static PairTerms ForField(const BoreField& field, double boreRadius);

    // For each threshold g0: the sum over ordered pairs (i, j), i != j, at a distance above 0
    // of g0 - ln(d(i,j)/rb) where that is positive.
    std::vector<double> InteractionSums(std::span<const double> thresholds) const;

    // The number of sorted terms a rectangle holds, or the bores of a grid-file field.
    size_t size() const { return terms_.size() + (scattered_ ? scattered_->size() : 0); }

private:
    double RectangleSum(double g0) const;

    // Rectangle.
    std::vector<double> terms_;       // ln(d/rb), ascending
    std::vector<double> weightUpTo_;  // ordered pairs up to and including each term
    std::vector<double> sumUpTo_;     // the weighted terms up to and including each one
    // Grid-file field.
    std::unique_ptr<ScatteredPairTerms> scattered_;
};

}  // namespace modGFunction
