// Yearly costs and CO2 of the geothermal system with its hybrid component, gathered in
// `geoAnnualCosts`, and their column of the Results tab.
//
// The costs read the amounts of CalcGeoAnnualEnergy as they stand. Where a fuel or an
// equipment type is not found, the cost or CO2 concerned is 0, never a value left over from
// an earlier run.
#pragma once

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

// Electricity, fuel, water, maintenance and mechanical-room lease costs per mode.
void CalcGeoAnnualCosts(FinanceModel& model);

// CO2 tons of the electricity and the hybrid fuel, and their yearly cost.
void CalcGeoCO2(FinanceModel& model);

// Forms geoAnnualCosts.Total and shows the annual geothermal column.
void ShowGeoAnnualTotals(FinanceModel& model, ResultsView& view);

}  // namespace finance
