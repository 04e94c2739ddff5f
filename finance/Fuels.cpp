#include "finance/Fuels.h"

#include <array>
#include <utility>

#include "finance/FinanceTexts.h"

namespace finance {

namespace {

constexpr double kPoundsPerTon = 2000;

// CO2 per unit from an emission factor in kg per TJ and a heat content in Btu per unit.
double EmissionPerUnit(double kilogramsPerTerajoule, double btuPerUnit) {
    constexpr double kBtuPerTerajoule = 947817120;
    constexpr double kPoundsPerKilogram = 2.20462262;
    return kilogramsPerTerajoule / kBtuPerTerajoule * btuPerUnit * kPoundsPerKilogram;
}

}  // namespace

Fuel RecogniseFuel(const TextLookup& resourceText, std::string_view name) {
    static constexpr std::array<std::pair<int32_t, Fuel>, 8> kNames = {{
        {text::kElectricity, Fuel::kElectricity},
        {text::kFuelOil, Fuel::kFuelOil},
        {text::kNaturalGas, Fuel::kNaturalGas},
        {text::kPropane, Fuel::kPropane},
        {text::kWood, Fuel::kWood},
        {text::kCoal, Fuel::kCoal},
        {text::kBiomass, Fuel::kBiomass},
        {text::kWater, Fuel::kWater},
    }};
    for (const auto& [id, fuel] : kNames) {
        if (resourceText(id) == name) return fuel;
    }
    return Fuel::kUnknown;
}

int EnergySourceOf(Fuel fuel) { return fuel == Fuel::kUnknown ? -1 : static_cast<int>(fuel); }

bool IsBurntFuel(Fuel fuel) {
    return fuel != Fuel::kElectricity && fuel != Fuel::kWater && fuel != Fuel::kUnknown;
}

double FuelAmount(Fuel fuel, double heat, double efficiency) {
    if (!IsBurntFuel(fuel) || efficiency == 0) return 0;
    const double input = heat / efficiency;  // kBtu
    switch (fuel) {
        case Fuel::kFuelOil:
            return input / 139;  // kBtu per gallon
        case Fuel::kNaturalGas:
            return input / 1.031;  // kBtu per ft^3
        case Fuel::kPropane:
            return input / 91.6;  // kBtu per gallon
        case Fuel::kWood:
            return input / 3.5 / kPoundsPerTon;  // kBtu per lb
        case Fuel::kCoal:
            return input / 12 / kPoundsPerTon;  // kBtu per lb
        case Fuel::kBiomass:
            return input / 6.5 / kPoundsPerTon;  // kBtu per lb
        default:
            return 0;
    }
}

double CO2PerUnit(Fuel fuel) {
    switch (fuel) {
        case Fuel::kFuelOil:
            return EmissionPerUnit(74100, 139000);  // per gallon
        case Fuel::kNaturalGas:
            return 0.13036;  // per ft^3
        case Fuel::kPropane:
            return EmissionPerUnit(63100, 91600);  // per gallon
        case Fuel::kWood:
            return EmissionPerUnit(112000, 7000000);  // per ton
        case Fuel::kCoal:
            return 5377.69338926;  // per ton
        default:
            return 0;
    }
}

}  // namespace finance
