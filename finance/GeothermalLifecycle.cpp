/*
 * Turns the geothermal and hybrid records into costs over the whole analysis period.
 * CalcGeoLifecycleCosts works out installation, salvage and present worths in turn; each step
 * keeps figures per mode in the two system records and puts the combined ones in
 * geoLifecycleCosts. The yearly costs, including those of CO2, must already be in the model,
 * because the present worths are built on them. ShowGeoLifecycleTotals then forms the total and
 * fills the results column.
 */
#include "finance/GeothermalLifecycle.h"

#include "finance/CostCatalogue.h"
#include "finance/FinanceDisplay.h"
#include "finance/Fuels.h"
#include "finance/PresentWorth.h"
#include "runtime/CheckedMath.h"

namespace finance {

namespace {

constexpr int kElectricitySource = 0;
constexpr int kWaterSource = 7;

// The fuel slot of each matching entry in turn; a later matching entry overrides.
template <typename Visit>
void ForEachCatalogueMatch(const FinanceModel& model, const SystemDetails& system, int mode,
                           Visit visit) {
    // A negative index ends the search, and resuming at j + 1 moves past the entry just visited.
    // An entry with the right name but without the fuel is skipped, so a value from an earlier
    // match stands.
    for (int j = FindCostEntry(model, system.equipmentName[mode]); j >= 0;
         j = FindCostEntry(model, system.equipmentName[mode], j + 1)) {
        const SystemCosts& entry = model.systemTypeCosts[j];
        const int f = FindFuelSlot(model, entry, system.fuelType[mode]);
        if (f >= 0) visit(entry, f);
    }
}

// This test looks at capacity and hours, not at energy used as yearly maintenance does. A hybrid
// with additional power but no capacity can therefore have maintenance but no installation cost.
bool HybridRuns(const SystemDetails& hybrid, int mode) {
    return hybrid.installedCapacity[mode] != 0 && hybrid.eqvFullLoadHours[mode] != 0;
}

void CalcInstallation(FinanceModel& model) {
    SystemDetails& hybrid = model.hybridSystem;
    SystemDetails& geo = model.geoSystem;
    for (int i = 0; i < 2; ++i) {
        double unitCost = 0;  // $ per ft^2 of floor space
        ForEachCatalogueMatch(model, hybrid, i, [&](const SystemCosts& entry, int f) {
            unitCost = entry.installationCost[f];
        });
        // The room is charged even if the catalogue has no match, as unitCost is then 0. An area
        // of 200 at 150, plus 3 per ft^2 on 10000 ft^2, gives 30000 + 30000 = 60000.
        hybrid.lifecycleInstallationCost[i] =
            HybridRuns(hybrid, i)
                ? hybrid.installationArea[i] * model.constructionCost + unitCost * model.floorSpace
                : 0;
    }
    hybrid.totalLifecycleInstallationCost =
        hybrid.lifecycleInstallationCost[1] + hybrid.lifecycleInstallationCost[0];

    // Entry 0, slot 0 of the catalogue holds the geothermal system's own cost, read without a
    // lookup.
    const double unitCost = model.systemTypeCosts[0].installationCost[0];
    for (int i = 0; i < 2; ++i) {
        // Each mode carries its own room and half the equipment, so the two figures do not add up
        // to the total formed below.
        geo.lifecycleInstallationCost[i] =
            geo.installationArea[i] * model.constructionCost + unitCost * model.floorSpace / 2;
    }
    // The mechanical room is built once, for the mode with the larger area (a tie: cooling).
    const int larger = geo.installationArea[0] >= geo.installationArea[1] ? 0 : 1;
    // The larger mode already includes half the equipment, so the other half is added. With areas
    // 200 and 300 at 100, and equipment of 40000, the modes cost 40000 and 50000 and the total is
    // 70000.
    geo.totalLifecycleInstallationCost =
        geo.lifecycleInstallationCost[larger] + unitCost * model.floorSpace / 2;

    LifeCycleCosts& costs = model.geoLifecycleCosts;
    costs.Installation = hybrid.totalLifecycleInstallationCost + geo.totalLifecycleInstallationCost;
    // The percentage credit applies first; the result may fall below 0.
    costs.InstallationAfterIncentives = costs.Installation;
    // The order matters: 70000 with a 30 percent credit and a fixed 5000 gives 49000, then 44000.
    // Taking the fixed credit first would give 45500.
    if (model.taxData.percentageTaxCredit != 0) {
        costs.InstallationAfterIncentives =
            (1 - model.taxData.percentageTaxCredit / 100) * costs.Installation;
    }
    if (model.taxData.fixedTaxCredit != 0) {
        costs.InstallationAfterIncentives -= model.taxData.fixedTaxCredit;
    }
}

void CalcSalvage(FinanceModel& model) {
    SystemDetails& hybrid = model.hybridSystem;
    SystemDetails& geo = model.geoSystem;
    // The discount rate is passed as stored, in percent, whereas CalcPresentWorths turns it into a
    // fraction first. One divisor serves both systems.
    const double divisor = SalvageDivisor(model.discountRate, model.numberOfYears);
    for (int i = 0; i < 2; ++i) {
        double salvage = 0;
        ForEachCatalogueMatch(model, hybrid, i, [&](const SystemCosts& entry, int f) {
            // A hybrid mode that does not run has no installation cost, so it earns no salvage
            // value either.
            salvage = HybridRuns(hybrid, i)
                          ? runtime::Divide(entry.salvageValue[f] * model.floorSpace, divisor)
                          : 0;
        });
        hybrid.lifeCycleSalvageCost[i] = salvage;
    }
    hybrid.totalLifecycleSalvageCost =
        hybrid.lifeCycleSalvageCost[1] + hybrid.lifeCycleSalvageCost[0];

    geo.totalLifecycleSalvageCost =
        runtime::Divide(model.systemTypeCosts[0].salvageValue[0] * model.floorSpace, divisor);
    // The geothermal salvage is worked out for the whole system, and the halves only divide it
    // between the modes.
    geo.lifeCycleSalvageCost[0] = geo.totalLifecycleSalvageCost / 2;
    geo.lifeCycleSalvageCost[1] = geo.totalLifecycleSalvageCost / 2;

    model.geoLifecycleCosts.Salvage =
        hybrid.totalLifecycleSalvageCost + geo.totalLifecycleSalvageCost;
}

void CalcPresentWorths(FinanceModel& model) {
    SystemDetails& hybrid = model.hybridSystem;
    SystemDetails& geo = model.geoSystem;
    const double discount = model.discountRate / 100;
    // Takes the escalation in percent and passes it on as a fraction, 3 becoming 0.03, to match
    // the discount rate above. Callers must not divide by 100 themselves.
    const auto worth = [&](double amount, double escalationPercent, int16_t startYear) {
        return PresentWorth(amount, escalationPercent / 100, discount, model.numberOfYears,
                            startYear);
    };
    const double electricity = model.utility[kElectricitySource].inflationRate;
    const double water = model.utility[kWaterSource].inflationRate;
    const int16_t delay = model.emissionsData.delay;
    for (int i = 0; i < 2; ++i) {
        const Fuel fuel = model.FuelOf(hybrid.fuelType[i]);
        // EnergySourceOf gives -1 for an unknown name, which must not index the utility table.
        // Electricity stands in for whatever is not burnt; the yearly fuel cost is 0 in those
        // cases, so only a valid index is needed.
        const int fuelSource = IsBurntFuel(fuel) ? EnergySourceOf(fuel) : kElectricitySource;
        geo.lifecyclePowerCost[i] = worth(geo.annualPowerCost[i], electricity, 0);
        hybrid.lifecyclePowerCost[i] = worth(hybrid.annualPowerCost[i], electricity, 0);
        hybrid.lifecycleOtherEnergyCost[i] =
            worth(hybrid.annualOtherEnergyCost[i], model.utility[fuelSource].inflationRate, 0);
        hybrid.lifecycleWaterCost[i] = worth(hybrid.annualWaterCost[i], water, 0);
        // CO2 costs are not escalated and use the emission delay as their start year, while the
        // other costs start at 0.
        geo.lifecycleCO2Cost[i] = worth(geo.annualCO2Cost[i], 0, delay);
        hybrid.lifecycleCO2Cost[i] = worth(hybrid.annualCO2Cost[i], 0, delay);
    }

    LifeCycleCosts& costs = model.geoLifecycleCosts;
    // Water is left out of the energy sum and kept as a separate item, as in the yearly costs.
    costs.Energy = geo.lifecyclePowerCost[1] + geo.lifecyclePowerCost[0] +
                   hybrid.lifecyclePowerCost[0] + hybrid.lifecyclePowerCost[1] +
                   hybrid.lifecycleOtherEnergyCost[0] + hybrid.lifecycleOtherEnergyCost[1];
    costs.CO2Emissions = geo.lifecycleCO2Cost[1] + geo.lifecycleCO2Cost[0] +
                         hybrid.lifecycleCO2Cost[0] + hybrid.lifecycleCO2Cost[1];
    costs.Water = hybrid.lifecycleWaterCost[1] + hybrid.lifecycleWaterCost[0];

    for (SystemDetails* system : {&geo, &hybrid}) {
        for (int i = 0; i < 2; ++i) {
            // Maintenance and lease do not escalate. These figures per mode stay in the system
            // records and do not feed the combined costs below.
            system->lifeCycleMaintenanceCost[i] = worth(system->annualMaintenanceCost[i], 0, 0);
            system->lifeCycleMechanicalRoomLeaseCost[i] =
                worth(system->annualMechanicalRoomLeaseCost[i], 0, 0);
        }
    }
    // The yearly sums already cover both systems, so each is discounted once as a whole. Adding
    // the hybrid's share here would count it twice.
    costs.Maintenance = worth(model.geoAnnualCosts.Maintenance, 0, 0);
    costs.MechanicalRoomLease = worth(model.geoAnnualCosts.MechanicalRoomLease, 0, 0);
}

}  // namespace

// The three steps do not read each other's results, but the last one needs current yearly costs
// and CO2 costs.
void CalcGeoLifecycleCosts(FinanceModel& model) {
    CalcInstallation(model);
    CalcSalvage(model);
    CalcPresentWorths(model);
}

void ShowGeoLifecycleTotals(FinanceModel& model, ResultsView& view) {
    LifeCycleCosts& costs = model.geoLifecycleCosts;
    // The installation enters after the tax credits; the salvage value is a credit.
    costs.Total = costs.Energy + costs.CO2Emissions + costs.InstallationAfterIncentives +
                  costs.Maintenance + costs.MechanicalRoomLease - costs.Salvage + costs.Water;
    view.lblGeothermalCosts[results::kLifecycleEnergy] = MoneyText(costs.Energy);
    view.lblGeothermalCosts[results::kLifecycleCO2] = MoneyText(costs.CO2Emissions);
    view.lblGeothermalCosts[results::kLifecycleWater] = MoneyText(costs.Water);
    view.lblGeothermalCosts[results::kLifecycleMaintenance] = MoneyText(costs.Maintenance);
    view.lblGeothermalCosts[results::kLifecycleLease] = MoneyText(costs.MechanicalRoomLease);
    // The cost before credits stays in the model and is neither shown nor part of the total.
    view.lblGeothermalCosts[results::kLifecycleInstallation] =
        MoneyText(costs.InstallationAfterIncentives);
    // The salvage is stored without a change of sign; the subtraction takes place only in the
    // total above.
    view.lblGeothermalCosts[results::kLifecycleSalvage] = SalvageText(costs.Salvage);
    view.lblGeothermalCosts[results::kLifecycleTotal] = MoneyText(costs.Total);
}

}  // namespace finance
