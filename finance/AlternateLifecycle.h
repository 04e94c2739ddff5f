// Life-cycle (present-worth) costs of every alternate (conventional) system: installation and
// salvage from the cost catalogue and the present worth of every yearly cost, gathered per
// alternate in `altLifecycleCosts`; no tax credits apply to alternates.
//
// Reads the yearly costs as the annual steps left them. A mode whose equipment or fuel the
// catalogue does not hold gets no catalogue installation cost and a salvage value of 0.
#pragma once

#include "finance/FinanceModel.h"
#include "finance/FinanceViews.h"

namespace finance {

void CalcAltLifecycleCosts(FinanceModel& model);

// The life-cycle costs of altLifecycleCosts(currentAlternateSystem), as stored.
void ShowAltLifecycleTotals(const FinanceModel& model, ResultsView& view);

}  // namespace finance
