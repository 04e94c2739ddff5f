/*
 * Prices the yearly amounts already stored in each alternate's record and gathers the results in
 * altAnnualCosts. CalcAltCO2 turns power and fuel into tons and then money; CalcAltAnnualCosts
 * follows, pricing energy, water, maintenance and lease and summing them with the stored CO2
 * figures. Each cost is kept per mode (index 0 and 1) and as a total in SystemDetails, while
 * AnnualCosts holds one figure per kind of cost. ShowAltAnnualTotals only formats those stored
 * figures, so it shows whatever the last calculation left.
 */
#include "finance/AlternateCosts.h"

#include "finance/CostCatalogue.h"
#include "finance/FinanceDisplay.h"
#include "finance/Fuels.h"

namespace finance {

namespace {

// Index into model.utility, the same array that EnergySourceOf's result indexes for fuels.
constexpr int kElectricitySource = 0;
constexpr int kWaterSource = 7;
constexpr double kPoundsPerTon = 2000;

// Maintenance of one mode from the first catalogue entry of its equipment name; 0 when that
// entry has no slot for its fuel, or when the mode uses neither electricity nor fuel.
double Maintenance(const FinanceModel& model, const SystemDetails& system, int mode) {
    // annualPower includes additional power, so a mode that draws only that still pays
    // maintenance.
    if (system.annualPower[mode] == 0 && system.annualFuelAmount[mode] == 0) return 0;
    const int k = FindCostEntry(model, system.equipmentName[mode]);
    if (k < 0) return 0;
    const SystemCosts& entry = model.systemTypeCosts[k];
    const int f = FindFuelSlot(model, entry, system.fuelType[mode]);
    // The rate is multiplied by the whole floor space, not a share per mode: 0.5 on a floor space
    // of 10,000 gives 5,000 for this mode, and the other mode is charged on the same 10,000.
    return f < 0 ? 0 : entry.maintenanceCost[f] * model.floorSpace;
}

// Fills the per-mode costs first, then their sums, then the matching fields of costs. It reads CO2
// costs from both records but never writes them, so stale CO2 figures would pass straight into
// both totals.
void CalcSystemCosts(const FinanceModel& model, SystemDetails& system, AnnualCosts& costs) {
    for (int i = 0; i < 2; ++i) {
        const int source = EnergySourceOf(model.FuelOf(system.fuelType[i]));
        // Electricity is priced from annualPower below, so its source gets 0 here and is not
        // charged twice. The comparison also keeps a negative source from being used as an index.
        // The price is looked up by mode as well as by source: 500 units in a mode priced at 1.2
        // cost 600.
        system.annualOtherEnergyCost[i] =
            source > kElectricitySource ? model.utility[source].cost[i] * system.annualFuelAmount[i]
                                        : 0;
        system.annualPowerCost[i] =
            model.utility[kElectricitySource].cost[i] * system.annualPower[i];
        system.annualWaterCost[i] =
            model.utility[kWaterSource].cost[i] * system.annualWaterAmount[i];
    }
    system.totalAnnualPowerCost = system.annualPowerCost[1] + system.annualPowerCost[0];
    system.totalAnnualOtherEnergyCost =
        system.annualOtherEnergyCost[1] + system.annualOtherEnergyCost[0];
    system.totalAnnualWaterCost = system.annualWaterCost[1] + system.annualWaterCost[0];
    costs.Energy = system.totalAnnualOtherEnergyCost + system.totalAnnualPowerCost;
    costs.Water = system.totalAnnualWaterCost;

    // Maintenance tests the mode's power and fuel amounts, so those must already be calculated; an
    // unmatched mode stores 0 over any earlier result.
    for (int i = 0; i < 2; ++i) system.annualMaintenanceCost[i] = Maintenance(model, system, i);
    system.totalAnnualMaintenanceCost =
        system.annualMaintenanceCost[1] + system.annualMaintenanceCost[0];
    costs.Maintenance = system.totalAnnualMaintenanceCost;

    // Every alternate pays the lease of both modes.
    for (int i = 0; i < 2; ++i) {
        system.annualMechanicalRoomLeaseCost[i] = system.installationArea[i] * model.leaseValue;
    }
    system.totalAnnualMechanicalRoomLeaseCost =
        system.annualMechanicalRoomLeaseCost[1] + system.annualMechanicalRoomLeaseCost[0];

    for (int i = 0; i < 2; ++i) {
        // Per-mode total over six kinds of cost; a new kind has to be added here, in
        // totalAnnualTotalCost and in costs.Total, which are three separate sums.
        system.annualTotalCost[i] = system.annualOtherEnergyCost[i] + system.annualCO2Cost[i] +
                                    system.annualWaterCost[i] + system.annualMaintenanceCost[i] +
                                    system.annualMechanicalRoomLeaseCost[i] +
                                    system.annualPowerCost[i];
    }
    system.totalAnnualTotalCost = system.totalAnnualOtherEnergyCost + system.totalAnnualCO2Cost +
                                  system.totalAnnualWaterCost + system.totalAnnualMaintenanceCost +
                                  system.totalAnnualMechanicalRoomLeaseCost +
                                  system.totalAnnualPowerCost;
    costs.MechanicalRoomLease = system.totalAnnualMechanicalRoomLeaseCost;
    // Energy already holds electricity plus fuel, so five terms here cover the six of the per-mode
    // sum.
    costs.Total = costs.CO2Emissions + costs.Energy + costs.Water + costs.Maintenance +
                  costs.MechanicalRoomLease;
}

}  // namespace

// Needs the power and fuel amounts of CalcAltAnnualEnergy. It handles the first
// numberOfAlternateSystems records and leaves the rest untouched.
void CalcAltCO2(FinanceModel& model) {
    const CO2Emissions& emissions = model.emissionsData;
    for (int j = 0; j < model.numberOfAlternateSystems; ++j) {
        SystemDetails& system = model.alternateSystem[j];
        for (int i = 0; i < 2; ++i) {
            // The rate is in pounds per unit of power, hence the division: 1.5 pounds on 10,000
            // kWh is 15,000 pounds, or 7.5 tons.
            system.annualPowerCO2Amount[i] = emissions.rate * system.annualPower[i] / kPoundsPerTon;
            system.annualOtherEnergyCO2Amount[i] = system.annualFuelAmount[i] *
                                                   CO2PerUnit(model.FuelOf(system.fuelType[i])) /
                                                   kPoundsPerTon;
            system.annualCO2Amount[i] =
                system.annualOtherEnergyCO2Amount[i] + system.annualPowerCO2Amount[i];
            // The price is per ton: 7.5 tons at 20 cost 150 a year.
            system.annualCO2Cost[i] = emissions.cost * system.annualCO2Amount[i];
        }
        system.totalAnnualCO2Amount = system.annualCO2Amount[1] + system.annualCO2Amount[0];
        system.totalAnnualCO2Cost = system.annualCO2Cost[1] + system.annualCO2Cost[0];
        // CalcSystemCosts later adds this field into costs.Total, and the life-cycle calculation
        // discounts it.
        model.altAnnualCosts[j].CO2Emissions = system.totalAnnualCO2Cost;
    }
}

void CalcAltAnnualCosts(FinanceModel& model) {
    for (int j = 0; j < model.numberOfAlternateSystems; ++j) {
        CalcSystemCosts(model, model.alternateSystem[j], model.altAnnualCosts[j]);
    }
}

void ShowAltAnnualTotals(const FinanceModel& model, ResultsView& view) {
    // The index is used unchecked, so currentAlternateSystem must name an existing alternate.
    const AnnualCosts& costs = model.altAnnualCosts[model.currentAlternateSystem];
    view.lblAlternateCosts[results::kAnnualEnergy] = MoneyText(costs.Energy);
    view.lblAlternateCosts[results::kAnnualCO2] = MoneyText(costs.CO2Emissions);
    view.lblAlternateCosts[results::kAnnualWater] = MoneyText(costs.Water);
    view.lblAlternateCosts[results::kAnnualMaintenance] = MoneyText(costs.Maintenance);
    view.lblAlternateCosts[results::kAnnualLease] = MoneyText(costs.MechanicalRoomLease);
    view.lblAlternateCosts[results::kAnnualTotal] = MoneyText(costs.Total);
}

}  // namespace finance
