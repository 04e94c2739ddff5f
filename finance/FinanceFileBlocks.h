// The blocks that the finance defaults file and the finance project file both hold, read and
// written by one template each: File is a LineWriter, which takes const values, or a
// LineReader, which fills them (FinanceFileLines.h). A block's lines are the same in both files.
#pragma once

#include "finance/FinanceFieldRules.h"
#include "finance/FinanceModel.h"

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

// The settings both files keep, from the utility chosen to the tax incentives: utilities, the
// cost catalogue, emissions, building and tax data.
template <typename File, typename Values>
void SettingsBlock(File& file, Values& v) {
    file.Integer(v.currentUtility, rules::IndexRule(kMaxUtilities));
    file.Count(v.numberOfUtilities, rules::CountRule(kMaxUtilities, "number of utilities"));
    for (int u = 0; u < v.numberOfUtilities; ++u) UtilityBlock(file, v.utility[u]);
    file.Count(v.numberOfCostSystems, rules::CountRule(kMaxCostSystems, "number of cost systems"));
    file.Count(v.numberOfFuelTypes, rules::CountRule(kMaxFuelTypes, "number of fuel types"));
    file.Integer(v.currentCostSystem, rules::IndexRule(kMaxCostSystems));
    file.Integer(v.currentCostFuel, rules::IndexRule(kMaxFuelTypes));
    for (int k = 0; k < v.numberOfCostSystems; ++k) {
        CatalogueBlock(file, v.systemTypeCosts[k], v.numberOfFuelTypes);
    }
    file.Number(v.emissionsData.cost, rules::kNotNegative);
    file.Integer(v.emissionsData.delay, rules::kWholeYears);
    file.Number(v.emissionsData.rate, rules::kEmissionsRate);
    file.Number(v.floorSpace, rules::kFloorSpace);
    file.Number(v.constructionCost, rules::kNotNegative);
    file.Number(v.leaseValue, rules::kNotNegative);
    file.Text(v.taxData.name);
    file.Number(v.taxData.fixedTaxCredit, rules::kNotNegative);
    file.Number(v.taxData.percentageTaxCredit, rules::kPercent);
    file.Integer(v.taxData.acceleratedDepreciationSchedule, rules::kWholeYears);
}

}  // namespace finance
