// The fuels of the finance model, recognised by name: a system's `fuelType` holds the
// locale's resource text of its fuel and is compared with it exactly.
//
// For each fuel: the energy source (`utility` index) that prices and escalates it, its heat
// content and its CO2 emission per unit of fuel amount.
#pragma once

#include <string_view>

#include "finance/TextLookup.h"

namespace finance {

enum class Fuel {
    kElectricity,
    kFuelOil,
    kNaturalGas,
    kPropane,
    kWood,
    kCoal,
    kBiomass,
    kWater,
    kUnknown
};

// The fuel whose resource text equals the name, kUnknown when none does.
Fuel RecogniseFuel(const TextLookup& resourceText, std::string_view name);

// The energy source of the fuel, in `utility` order (electricity 0 ... biomass 6, water 7);
// -1 for an unknown name.
int EnergySourceOf(Fuel fuel);

// True for the six fuels that are burnt and measured as a fuel amount.
bool IsBurntFuel(Fuel fuel);

// The fuel amount that `heat` kBtu of output take at `efficiency`: gallons of fuel oil or
// propane, ft^3 of natural gas, short tons of wood, coal or biomass. 0 for any other fuel.
double FuelAmount(Fuel fuel, double heat, double efficiency);

// lb of CO2 per unit of fuel amount; 0 for electricity, water, biomass and unknown names.
double CO2PerUnit(Fuel fuel);

}  // namespace finance
