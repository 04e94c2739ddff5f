// One heating and cooling system of the finance comparison: the geothermal system, its hybrid
// component or one conventional (alternate) system.
//
// A plain record: the inputs that the finance window stores, and the amounts and costs that
// the cost engine writes. Per-mode members hold slot 0 cooling, 1 heating and 2 (cleared with
// them, otherwise unused); a member named total... holds the two modes together. Units are
// English throughout. An index outside the slots raises run-time error 9.
#pragma once

#include <cstdint>
#include <string>

#include "finance/Slots.h"

namespace finance {

struct SystemDetails {
    std::string name;
    PerMode<std::string> equipmentName;         // a cost catalogue entry's name
    PerMode<std::string> fuelType;              // an energy source's name
    PerMode<int16_t> eqvFullLoadHours;          // hours per year
    PerMode<double> annualFuelAmount;           // gallons, ft^3 or short tons per year, by fuel
    PerMode<double> installedCapacity;          // kBtu/h
    PerMode<double> unitEfficiency;             // COP when electric, a fraction when fuel-fired
    PerMode<double> circulationPumpInputPower;  // kW
    PerMode<double> circulationPumpPower;       // kW
    PerMode<double> circulationPumpMotorEfficiency;  // %
    PerMode<double> annualAdditionalPower;           // kW drawn during the full-load hours
    PerMode<double> installationArea;                // ft^2 of mechanical room
    PerMode<double> waterUsage;                      // gpm per ton
    PerMode<double> annualWaterAmount;               // gallons per year
    double totalAnnualWaterAmount = 0;
    PerMode<double> annualWaterCost;  // $ per year, and $ for every cost below
    double totalAnnualWaterCost = 0;
    PerMode<double> lifecycleWaterCost;
    double totalLifecycleWaterCost = 0;
    PerMode<double> annualPower;  // kWh per year
    double totalAnnualPower = 0;
    PerMode<double> annualPowerCost;
    double totalAnnualPowerCost = 0;
    PerMode<double> lifecyclePowerCost;
    double totalLifeCyclePowerCost = 0;
    PerMode<double> annualOtherEnergy;  // stored only: kept in files, shown by the reports
    double totalAnnualOtherEnergy = 0;
    PerMode<double> annualOtherEnergyCost;
    double totalAnnualOtherEnergyCost = 0;
    PerMode<double> lifecycleOtherEnergyCost;
    double totalLifecycleOtherEnergyCost = 0;
    PerMode<double> annualPowerCO2Amount;        // short tons per year
    PerMode<double> annualOtherEnergyCO2Amount;  // short tons per year
    PerMode<double> annualCO2Amount;             // short tons per year
    double totalAnnualCO2Amount = 0;
    PerMode<double> annualCO2Cost;
    double totalAnnualCO2Cost = 0;
    PerMode<double> lifecycleCO2Cost;
    double totalLifecycleCO2Cost = 0;
    PerMode<double> annualMaintenanceCost;
    double totalAnnualMaintenanceCost = 0;
    PerMode<double> lifeCycleMaintenanceCost;
    double totalLifeCycleMaintenanceCost = 0;
    PerMode<double> annualMechanicalRoomLeaseCost;
    double totalAnnualMechanicalRoomLeaseCost = 0;
    PerMode<double> lifeCycleMechanicalRoomLeaseCost;
    double totalLifecycleMechanicalRoomLeaseCost = 0;
    PerMode<double> lifecycleInstallationCost;
    double totalLifecycleInstallationCost = 0;
    PerMode<double> lifeCycleSalvageCost;  // a present worth, subtracted in totals
    double totalLifecycleSalvageCost = 0;
    PerMode<double> annualTotalCost;  // this and the three below: alternates only
    double totalAnnualTotalCost = 0;
    PerMode<double> lifeCycleTotalCost;
    double totalLifeCycleTotalCost = 0;
};

}  // namespace finance
