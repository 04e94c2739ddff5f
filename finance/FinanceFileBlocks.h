// The blocks that the finance defaults file and the finance project file both hold, read and
// written by one template each: File is a LineWriter, which takes const values, or a
// LineReader, which fills them (FinanceFileLines.h). A block's lines are the same in both files.
#pragma once

#include "finance/FinanceFieldRules.h"

namespace finance {

// One utility: name, inflation rate, day and night cost of each of the two periods.
template <typename File, typename Source>
void UtilityBlock(File& file, Source& source) {
    file.Text(source.name);
    file.Number(source.inflationRate, rules::kNotNegative);
    file.Number(source.cost[0], rules::kNotNegative);
    file.Number(source.nightCost[0], rules::kNotNegative);
    file.Number(source.cost[1], rules::kNotNegative);
    file.Number(source.nightCost[1], rules::kNotNegative);
}

// One system of the cost catalogue: its name, then for each fuel type its name and costs.
template <typename File, typename Entry>
void CatalogueBlock(File& file, Entry& entry, int fuelTypes) {
    file.Text(entry.name);
    for (int f = 0; f < fuelTypes; ++f) {
        file.Text(entry.fuelType[f]);
        file.Number(entry.installationCost[f], rules::kNotNegative);
        file.Number(entry.maintenanceCost[f], rules::kNotNegative);
        file.Number(entry.salvageValue[f], rules::kNotNegative);
    }
}

}  // namespace finance
