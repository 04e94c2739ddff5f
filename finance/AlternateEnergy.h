// Yearly amounts of every alternate (conventional) system: electric energy, fuel and water
// per mode, and their display for the alternate shown on the Conventional tab.
//
// The calculation loops over the first `numberOfAlternateSystems` alternates and writes only
// their records; the costs follow later, in RecalculateAlternate.
#pragma once

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

void CalcAltAnnualEnergy(FinanceModel& model);

// The amounts of alternateSystem(currentAlternateSystem); energy in kWh in both unit systems.
void ShowAltAnnualEnergy(const FinanceModel& model, bool metric, ConventionalAmountsView& view);

}  // namespace finance
