// Yearly costs and CO2 of every alternate (conventional) system, gathered per alternate in
// `altAnnualCosts`, and the alternate column of the Results tab's annual block.
//
// Reads the amounts of CalcAltAnnualEnergy as they stand. Where a fuel or an equipment type
// is not found, the cost or CO2 concerned is 0, never a value left over from an earlier run.
#pragma once

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

// CO2 tons and their yearly cost; runs before CalcAltAnnualCosts, whose totals include it.
void CalcAltCO2(FinanceModel& model);

// Electricity, fuel, water, maintenance and lease costs, and the per-mode and total costs.
void CalcAltAnnualCosts(FinanceModel& model);

// The annual costs of altAnnualCosts(currentAlternateSystem), as stored.
void ShowAltAnnualTotals(const FinanceModel& model, ResultsView& view);

}  // namespace finance
