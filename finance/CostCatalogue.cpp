/*
 * Linear scans that return an index; passing the last hit plus one as `first` finds the next entry
 * of the same name, so duplicates can be walked.
 */
#include "finance/CostCatalogue.h"

namespace finance {

int FindCostEntry(const FinanceModel& model, std::string_view equipmentName, int first) {
    for (int k = first; k < model.numberOfCostSystems; ++k) {
        if (model.systemTypeCosts[k].name == equipmentName) return k;
    }
    return -1;
}

int FindFuelSlot(const FinanceModel& model, const SystemCosts& entry, std::string_view fuelType) {
    for (int f = 0; f < model.numberOfFuelTypes; ++f) {
        if (entry.fuelType[f] == fuelType) return f;
    }
    return -1;
}

}  // namespace finance
