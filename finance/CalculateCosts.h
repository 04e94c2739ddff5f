// The finance calculation as one step over the model: it either leaves every amount and cost
// it computes within the results' rule, or raises and leaves them all as they were.
//
// The engine steps guard their divisions and powers; an input within its box's rule can still
// give an amount out of all scale (a price of a billion dollars over a large building), which
// no window or report could show. Such a calculation raises overflow (6), as a non-finite
// step does, and the window reports it.
#pragma once

#include <functional>

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

// Runs `steps` over the model's systems and cost records as one. When a step raises, or a
// number of those records ends outside rules::kResult, the records get back the values they
// held before and the error is raised again (6 for a number out of range). The view a step
// filled is then stale.
void CalculateAtOnce(FinanceModel& model, const std::function<void()>& steps);

// The Calculate command's chain, at once: the annual energy of the geothermal side and of
// every alternate, then every cost (RecalculateAlternate).
void CalculateCosts(FinanceModel& model, ResultsView& view);

}  // namespace finance
