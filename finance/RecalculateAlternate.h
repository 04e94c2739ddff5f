// The recalculation driver: the whole cost chain of the geothermal system and the alternates
// in one fixed order, from the yearly amounts that the annual energy steps left.
//
// It does not recompute the amounts: CalcGeoAnnualEnergy and CalcAltAnnualEnergy must have
// run since the last input change. Errors of the steps pass to the caller.
#pragma once

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

// Names of the alternate shown, then annual costs and CO2 (geothermal, alternates), then
// life-cycle costs (geothermal, alternates), each followed by its display.
void RecalculateAlternate(FinanceModel& model, ResultsView& view);

}  // namespace finance
