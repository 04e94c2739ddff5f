// The bore-to-bore terms of a field's g-function, computed once per field. The interaction
// of bore j with bore i in a row with single-bore value g0 is g0 - ln(d(i,j)/rb) where that is
// positive, and ln(d/rb) depends neither on the depth nor on the row. Sorted, with running
// totals, they give each row's sum over all pairs by one binary search: count x g0 minus the
// sum of the terms below g0. Building raises 7 (out of memory) for a grid-file field with too
// many bores to hold, and 5 for a bore radius that is not above 0.
#pragma once

#include <cstddef>
#include <vector>

#include "calc/BoreField.h"

namespace modGFunction {

class PairTerms {
public:
    // The most bores of a grid-file field whose pair terms are held: about 1e9 bytes at most,
    // and a few seconds to build. Rectangles have no limit, their distances being counted by
    // row offset.
    static constexpr int kMaxScatteredBores = 8192;

    PairTerms() = default;  // a field without interacting pairs

    static PairTerms ForField(const BoreField& field, double boreRadius);

    // The sum over ordered pairs (i, j), i != j, at a distance above 0 of g0 - ln(d(i,j)/rb)
    // where that is positive.
    double InteractionSum(double g0) const;

    // The number of distinct terms held.
    size_t size() const { return terms_.size(); }

private:
    void BuildRunningTotals(const std::vector<double>& weights);

    std::vector<double> terms_;       // ln(d/rb), ascending
    std::vector<double> weightUpTo_;  // ordered pairs up to and including each term; empty
                                      // when every term stands for one unordered pair (2)
    std::vector<double> sumUpTo_;     // the weighted terms up to and including each one
};

}  // namespace modGFunction
