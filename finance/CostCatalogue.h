// Look-ups in the finance model's equipment cost catalogue, by equipment and fuel name
// (exact comparison), within the counts the model uses.
#pragma once

#include <string_view>

#include "finance/FinanceModel.h"

namespace finance {

// The first entry from `first` on whose name equals `equipmentName`; -1 when none does.
int FindCostEntry(const FinanceModel& model, std::string_view equipmentName, int first = 0);

// The first fuel slot of the entry whose fuel name equals `fuelType`; -1 when none does.
int FindFuelSlot(const FinanceModel& model, const SystemCosts& entry, std::string_view fuelType);

}  // namespace finance
