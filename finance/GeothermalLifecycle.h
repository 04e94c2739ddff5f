// Life-cycle (present-worth) costs of the geothermal system with its hybrid component:
// installation before and after the tax credits, salvage, and the present worth of every
// yearly cost over the analysis period, gathered in `geoLifecycleCosts`.
//
// Reads the yearly costs as the annual steps left them. A hybrid equipment type or fuel that
// the catalogue does not hold gets no catalogue installation cost and a salvage value of 0.
#pragma once

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

void CalcGeoLifecycleCosts(FinanceModel& model);

// Forms geoLifecycleCosts.Total and shows the life-cycle geothermal column.
void ShowGeoLifecycleTotals(FinanceModel& model, ResultsView& view);

}  // namespace finance
