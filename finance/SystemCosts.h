// One equipment type of the finance cost catalogue, with its costs per fuel.
//
// A plain record of eleven fuel slots; the model uses the first `numberOfFuelTypes` of them.
// Costs are per ft^2 of building floor space. An index outside the slots raises error 9.
#pragma once

#include <string>

#include "finance/Slots.h"

namespace finance {

struct SystemCosts {
    std::string name;
    FuelSlots<std::string> fuelType;
    FuelSlots<double> installationCost;  // $ per ft^2
    FuelSlots<double> maintenanceCost;   // $ per ft^2 per year
    FuelSlots<double> salvageValue;      // $ per ft^2 at the end of the analysis period
};

}  // namespace finance
