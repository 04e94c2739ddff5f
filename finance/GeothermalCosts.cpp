/*
 * Prices the yearly amounts of the geothermal system and its hybrid component and converts their
 * energy use into tons of CO2. CalcGeoAnnualCosts charges power, fuel and water, then lets its
 * helpers add maintenance and room lease; CalcGeoCO2 is a separate step that prices the emissions.
 * Both read the annual amounts stored in the model, so those must be calculated first.
 * ShowGeoAnnualTotals adds up what the two steps left in geoAnnualCosts, so it comes last. Index 0
 * is cooling and index 1 heating.
 */
#include "finance/GeothermalCosts.h"

#include "finance/FinanceDisplay.h"
#include "finance/Fuels.h"

namespace finance {

namespace {

constexpr int kElectricitySource = 0;
constexpr int kWaterSource = 7;
constexpr double kPoundsPerTon = 2000;

// Finds the yearly rate by equipment name and fuel text, mode by mode, and scales it by the floor
// space: a rate of 0.2 on a floor space of 10000 costs 2000.
void CalcHybridMaintenance(FinanceModel& model) {
    SystemDetails& hybrid = model.hybridSystem;
    for (int i = 0; i < 2; ++i) {
        double cost = 0;
        // A mode without power, fuel or additional power costs nothing. The flag is part of the
        // loop condition below, so the catalogue is not searched for it.
        const bool runs = hybrid.annualPower[i] != 0 || hybrid.annualFuelAmount[i] != 0 ||
                          hybrid.annualAdditionalPower[i] != 0;
        // Every matching entry and slot is visited: the last match decides.
        for (int j = 0; runs && j < model.numberOfCostSystems; ++j) {
            const SystemCosts& entry = model.systemTypeCosts[j];
            if (entry.name != hybrid.equipmentName[i]) continue;
            for (int f = 0; f < model.numberOfFuelTypes; ++f) {
                if (entry.fuelType[f] == hybrid.fuelType[i]) {
                    cost = entry.maintenanceCost[f] * model.floorSpace;
                }
            }
        }
        hybrid.annualMaintenanceCost[i] = cost;
    }
    hybrid.totalAnnualMaintenanceCost =
        hybrid.annualMaintenanceCost[1] + hybrid.annualMaintenanceCost[0];
}

// Must run after CalcHybridMaintenance, whose total it reads. The geothermal rate is taken from
// slot 0 of catalogue entry 0 without any lookup by name, so that entry has to stay first.
void CalcGeoMaintenance(FinanceModel& model) {
    SystemDetails& geo = model.geoSystem;
    const double hybridTotal = model.hybridSystem.totalAnnualMaintenanceCost;
    // A geothermal system that uses no energy is not maintained.
    const double total = geo.totalAnnualPower != 0
                             ? model.systemTypeCosts[0].maintenanceCost[0] * model.floorSpace
                             : 0;
    geo.totalAnnualMaintenanceCost = total;
    model.geoAnnualCosts.Maintenance = total;
    // The cost is halved between the modes however unevenly they use power: 3000 gives 1500 each.
    geo.annualMaintenanceCost[0] = total / 2;
    geo.annualMaintenanceCost[1] = total / 2;
    // The geothermal record keeps its own share; only the combined figure includes the hybrid's.
    if (hybridTotal != 0) model.geoAnnualCosts.Maintenance += hybridTotal;
}

void CalcLease(FinanceModel& model) {
    SystemDetails& hybrid = model.hybridSystem;
    SystemDetails& geo = model.geoSystem;
    for (int i = 0; i < 2; ++i) {
        // Unlike the geothermal room below, the hybrid pays for the area of both modes.
        hybrid.annualMechanicalRoomLeaseCost[i] = hybrid.installationArea[i] * model.leaseValue;
    }
    hybrid.totalAnnualMechanicalRoomLeaseCost =
        hybrid.annualMechanicalRoomLeaseCost[1] + hybrid.annualMechanicalRoomLeaseCost[0];

    // One mechanical room serves both modes: the larger area pays, a tie goes to cooling.
    const int paying = geo.installationArea[0] >= geo.installationArea[1] ? 0 : 1;
    geo.annualMechanicalRoomLeaseCost[paying] = geo.installationArea[paying] * model.leaseValue;
    // Clearing the other mode keeps the room from being counted twice where the modes are treated
    // separately. With areas 200 and 300 at a lease value of 15, heating pays 4500 and cooling 0.
    geo.annualMechanicalRoomLeaseCost[1 - paying] = 0;
    geo.totalAnnualMechanicalRoomLeaseCost = geo.annualMechanicalRoomLeaseCost[paying];

    model.geoAnnualCosts.MechanicalRoomLease =
        hybrid.totalAnnualMechanicalRoomLeaseCost + geo.totalAnnualMechanicalRoomLeaseCost;
}

}  // namespace

void CalcGeoAnnualCosts(FinanceModel& model) {
    SystemDetails& geo = model.geoSystem;
    SystemDetails& hybrid = model.hybridSystem;
    for (int i = 0; i < 2; ++i) {
        const Fuel fuel = model.FuelOf(hybrid.fuelType[i]);
        const int source = EnergySourceOf(fuel);
        // Index 0 is electricity, already charged through annualPower, and -1 is an unknown name
        // that must not index the utility table. Both give a fuel cost of 0.
        hybrid.annualOtherEnergyCost[i] =
            source > kElectricitySource ? model.utility[source].cost[i] * hybrid.annualFuelAmount[i]
                                        : 0;
        const double electricityRate = model.utility[kElectricitySource].cost[i];
        geo.annualPowerCost[i] = electricityRate * geo.annualPower[i];
        hybrid.annualPowerCost[i] = electricityRate * hybrid.annualPower[i];
        hybrid.annualWaterCost[i] =
            model.utility[kWaterSource].cost[i] * hybrid.annualWaterAmount[i];
    }
    geo.totalAnnualPowerCost = geo.annualPowerCost[1] + geo.annualPowerCost[0];
    hybrid.totalAnnualPowerCost = hybrid.annualPowerCost[1] + hybrid.annualPowerCost[0];
    hybrid.totalAnnualOtherEnergyCost =
        hybrid.annualOtherEnergyCost[1] + hybrid.annualOtherEnergyCost[0];
    hybrid.totalAnnualWaterCost = hybrid.annualWaterCost[1] + hybrid.annualWaterCost[0];

    model.geoAnnualCosts.Energy = (hybrid.totalAnnualPowerCost + geo.totalAnnualPowerCost) +
                                  hybrid.totalAnnualOtherEnergyCost;
    model.geoAnnualCosts.Water = hybrid.totalAnnualWaterCost;

    // These helpers need the energy amounts but not the costs above. Hybrid maintenance has to
    // precede geothermal maintenance, which adds the hybrid total to its own.
    CalcHybridMaintenance(model);
    CalcGeoMaintenance(model);
    CalcLease(model);
}

void CalcGeoCO2(FinanceModel& model) {
    SystemDetails& geo = model.geoSystem;
    SystemDetails& hybrid = model.hybridSystem;
    const CO2Emissions& emissions = model.emissionsData;
    for (int i = 0; i < 2; ++i) {
        // The emission rate is in lb per kWh, so dividing by 2000 gives short tons: 1.5 lb on
        // 40000 kWh is 30 tons, which at 20 per ton costs 600.
        geo.annualPowerCO2Amount[i] = emissions.rate * geo.annualPower[i] / kPoundsPerTon;
        geo.annualCO2Amount[i] = geo.annualPowerCO2Amount[i];
        hybrid.annualPowerCO2Amount[i] = emissions.rate * hybrid.annualPower[i] / kPoundsPerTon;
        // The fuel amount must be in the unit CO2PerUnit expects. For natural gas, 100000 ft^3 x
        // 0.13036 / 2000 is about 6.52 tons.
        hybrid.annualOtherEnergyCO2Amount[i] = hybrid.annualFuelAmount[i] *
                                               CO2PerUnit(model.FuelOf(hybrid.fuelType[i])) /
                                               kPoundsPerTon;
        hybrid.annualCO2Amount[i] =
            hybrid.annualOtherEnergyCO2Amount[i] + hybrid.annualPowerCO2Amount[i];
        geo.annualCO2Cost[i] = emissions.cost * geo.annualCO2Amount[i];
        hybrid.annualCO2Cost[i] = emissions.cost * hybrid.annualCO2Amount[i];
    }
    for (SystemDetails* system : {&geo, &hybrid}) {
        system->totalAnnualCO2Amount = system->annualCO2Amount[1] + system->annualCO2Amount[0];
        system->totalAnnualCO2Cost = system->annualCO2Cost[1] + system->annualCO2Cost[0];
    }
    model.geoAnnualCosts.CO2Emissions = hybrid.totalAnnualCO2Cost + geo.totalAnnualCO2Cost;
}

void ShowGeoAnnualTotals(FinanceModel& model, ResultsView& view) {
    AnnualCosts& costs = model.geoAnnualCosts;
    // The total is stored in the model as well as shown, which is why the model is not const here.
    costs.Total = costs.CO2Emissions + costs.Energy + costs.Water + costs.Maintenance +
                  costs.MechanicalRoomLease;
    view.lblGeothermalCosts[results::kAnnualEnergy] = MoneyText(costs.Energy);
    view.lblGeothermalCosts[results::kAnnualCO2] = MoneyText(costs.CO2Emissions);
    view.lblGeothermalCosts[results::kAnnualWater] = MoneyText(costs.Water);
    view.lblGeothermalCosts[results::kAnnualMaintenance] = MoneyText(costs.Maintenance);
    view.lblGeothermalCosts[results::kAnnualLease] = MoneyText(costs.MechanicalRoomLease);
    view.lblGeothermalCosts[results::kAnnualTotal] = MoneyText(costs.Total);
}

}  // namespace finance
