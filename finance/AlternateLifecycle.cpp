/*
 * Turns each alternate's yearly costs into present worth over the model's years and adds
 * installation, less salvage. CalcAltLifecycleCosts needs the results of CalcAltCO2 and
 * CalcAltAnnualCosts, since it discounts them without recalculating. Within one alternate,
 * installation and salvage come first because the per-mode totals include them. Results go to the
 * per-mode and total fields of SystemDetails and to altLifecycleCosts, from which
 * ShowAltLifecycleTotals fills its column.
 */
#include "finance/AlternateLifecycle.h"

#include <array>

#include "finance/CostCatalogue.h"
#include "finance/FinanceDisplay.h"
#include "finance/Fuels.h"
#include "finance/PresentWorth.h"
#include "runtime/CheckedMath.h"

namespace finance {

namespace {

constexpr int kElectricitySource = 0;
constexpr int kWaterSource = 7;

// Installation unit cost ($ per ft^2) and salvage of each mode from the first catalogue entry
// of its equipment name and that entry's first slot of its fuel.
void CalcInstallationAndSalvage(const FinanceModel& model, SystemDetails& system,
                                LifeCycleCosts& costs) {
    // One divisor serves both modes, as it depends only on the discount rate and the number of
    // years.
    const double divisor = SalvageDivisor(model.discountRate, model.numberOfYears);
    // Starts at 0 so that a mode without a catalogue entry or fuel slot adds no equipment cost
    // below.
    std::array<double, 2> unitCost = {0, 0};
    for (int i = 0; i < 2; ++i) {
        // Cleared before the lookups, because either continue would otherwise leave the salvage of
        // an earlier run.
        system.lifeCycleSalvageCost[i] = 0;
        const int k = FindCostEntry(model, system.equipmentName[i]);
        if (k < 0) continue;
        const SystemCosts& entry = model.systemTypeCosts[k];
        const int f = FindFuelSlot(model, entry, system.fuelType[i]);
        if (f < 0) continue;
        unitCost[i] = entry.installationCost[f];
        // Salvage is reduced to present worth here, so it is not passed through worth later: a
        // floor space of 10,000 at 2 is 20,000, and a divisor of 4 leaves 5,000.
        system.lifeCycleSalvageCost[i] =
            runtime::Divide(model.floorSpace * entry.salvageValue[f], divisor);
    }
    for (int i = 0; i < 2; ++i) {
        // Equipment is priced by floor space, and the room it occupies by construction cost: 12 on
        // 10,000 plus an area of 200 at 150 is 120,000 + 30,000 = 150,000. If the lookup failed,
        // the 30,000 for the room remains. The sum is not discounted.
        system.lifecycleInstallationCost[i] =
            unitCost[i] * model.floorSpace + system.installationArea[i] * model.constructionCost;
    }
    system.totalLifecycleInstallationCost =
        system.lifecycleInstallationCost[1] + system.lifecycleInstallationCost[0];
    costs.Installation = system.totalLifecycleInstallationCost;
    system.totalLifecycleSalvageCost =
        system.lifeCycleSalvageCost[1] + system.lifeCycleSalvageCost[0];
    costs.Salvage = system.totalLifecycleSalvageCost;
}

void CalcSystemLifecycle(const FinanceModel& model, SystemDetails& system,
                         const AnnualCosts& annual, LifeCycleCosts& costs) {
    // Must run before the per-mode totals below, which read the installation and salvage fields it
    // sets.
    CalcInstallationAndSalvage(model, system, costs);

    // Rates are held in percent and PresentWorth gets fractions, so 5 becomes 0.05; worth does the
    // same for the escalation.
    const double discount = model.discountRate / 100;
    // Binds the discount and the number of years shared by all the costs, so a call gives only the
    // yearly amount, its escalation in percent and its start year.
    const auto worth = [&](double amount, double escalationPercent, int16_t startYear) {
        return PresentWorth(amount, escalationPercent / 100, discount, model.numberOfYears,
                            startYear);
    };
    const double electricity = model.utility[kElectricitySource].inflationRate;
    const double water = model.utility[kWaterSource].inflationRate;
    // Only the CO2 costs use this start year; the others pass 0.
    const int16_t delay = model.emissionsData.delay;

    // Discounts the yearly total of both modes in one step for costs.Energy; the loop below
    // discounts each mode separately for the per-mode fields.
    const double power = worth(system.totalAnnualPowerCost, electricity, 0);
    std::array<double, 2> fuel{};
    // Kept in an array because each fuel figure is used twice, in its mode's fields and in
    // costs.Energy. The modes may burn different fuels, so each takes its own escalation.
    for (int i = 0; i < 2; ++i) {
        // Electricity and unknown names have no fuel cost; their escalation is electricity's.
        const Fuel kind = model.FuelOf(system.fuelType[i]);
        const int source = IsBurntFuel(kind) ? EnergySourceOf(kind) : kElectricitySource;
        fuel[i] = worth(system.annualOtherEnergyCost[i], model.utility[source].inflationRate, 0);
    }
    for (int i = 0; i < 2; ++i) {
        // CO2, maintenance and lease are passed with an escalation of 0, while power, fuel and
        // water grow at their utility's rate.
        system.lifecycleCO2Cost[i] = worth(system.annualCO2Cost[i], 0, delay);
        system.lifecyclePowerCost[i] = worth(system.annualPowerCost[i], electricity, 0);
        system.lifecycleWaterCost[i] = worth(system.annualWaterCost[i], water, 0);
        system.lifeCycleMaintenanceCost[i] = worth(system.annualMaintenanceCost[i], 0, 0);
        system.lifeCycleMechanicalRoomLeaseCost[i] =
            worth(system.annualMechanicalRoomLeaseCost[i], 0, 0);
        system.lifecycleOtherEnergyCost[i] = fuel[i];
        // Salvage is money returned, so it is subtracted: costs of 200,000 with a salvage of 5,000
        // give 195,000.
        system.lifeCycleTotalCost[i] =
            system.lifecyclePowerCost[i] + system.lifecycleCO2Cost[i] +
            system.lifecycleOtherEnergyCost[i] + system.lifecycleWaterCost[i] +
            system.lifecycleInstallationCost[i] + system.lifeCycleMaintenanceCost[i] -
            system.lifeCycleSalvageCost[i] + system.lifeCycleMechanicalRoomLeaseCost[i];
    }
    system.totalLifecycleCO2Cost = system.lifecycleCO2Cost[1] + system.lifecycleCO2Cost[0];
    system.totalLifeCyclePowerCost = system.lifecyclePowerCost[1] + system.lifecyclePowerCost[0];
    system.totalLifecycleOtherEnergyCost =
        system.lifecycleOtherEnergyCost[1] + system.lifecycleOtherEnergyCost[0];
    system.totalLifecycleWaterCost = system.lifecycleWaterCost[1] + system.lifecycleWaterCost[0];
    system.totalLifeCycleMaintenanceCost =
        system.lifeCycleMaintenanceCost[1] + system.lifeCycleMaintenanceCost[0];
    system.totalLifecycleMechanicalRoomLeaseCost =
        system.lifeCycleMechanicalRoomLeaseCost[1] + system.lifeCycleMechanicalRoomLeaseCost[0];
    system.totalLifeCycleTotalCost = system.lifeCycleTotalCost[1] + system.lifeCycleTotalCost[0];

    // From here the alternate's figures for display are set. Energy, CO2 and water are discounted
    // from yearly totals, while maintenance and lease reuse the sums of the modes.
    costs.Energy = power + fuel[0] + fuel[1];
    // Uses the same delay as the per-mode CO2 costs; a different start year here would make the
    // two totals disagree.
    costs.CO2Emissions = worth(annual.CO2Emissions, 0, delay);
    costs.Water = worth(system.totalAnnualWaterCost, water, 0);
    costs.Maintenance = system.totalLifeCycleMaintenanceCost;
    costs.MechanicalRoomLease = system.totalLifecycleMechanicalRoomLeaseCost;
    // Built from the fields of costs rather than copied from totalLifeCycleTotalCost, so a new
    // kind of cost must be added to both sums.
    costs.Total = costs.Energy + costs.CO2Emissions + costs.Installation + costs.Maintenance +
                  costs.MechanicalRoomLease - costs.Salvage + costs.Water;
}

}  // namespace

// The annual and life-cycle records share the alternate's index j, so entry j of all three arrays
// belongs to one system.
void CalcAltLifecycleCosts(FinanceModel& model) {
    for (int j = 0; j < model.numberOfAlternateSystems; ++j) {
        CalcSystemLifecycle(model, model.alternateSystem[j], model.altAnnualCosts[j],
                            model.altLifecycleCosts[j]);
    }
}

void ShowAltLifecycleTotals(const FinanceModel& model, ResultsView& view) {
    // The index is not checked here; currentAlternateSystem must lie within the stored alternates.
    const LifeCycleCosts& costs = model.altLifecycleCosts[model.currentAlternateSystem];
    view.lblAlternateCosts[results::kLifecycleEnergy] = MoneyText(costs.Energy);
    view.lblAlternateCosts[results::kLifecycleCO2] = MoneyText(costs.CO2Emissions);
    view.lblAlternateCosts[results::kLifecycleWater] = MoneyText(costs.Water);
    view.lblAlternateCosts[results::kLifecycleMaintenance] = MoneyText(costs.Maintenance);
    view.lblAlternateCosts[results::kLifecycleLease] = MoneyText(costs.MechanicalRoomLease);
    view.lblAlternateCosts[results::kLifecycleInstallation] = MoneyText(costs.Installation);
    // Salvage has its own formatter, unlike the other rows; the stored value is the amount already
    // taken off costs.Total.
    view.lblAlternateCosts[results::kLifecycleSalvage] = SalvageText(costs.Salvage);
    view.lblAlternateCosts[results::kLifecycleTotal] = MoneyText(costs.Total);
}

}  // namespace finance
