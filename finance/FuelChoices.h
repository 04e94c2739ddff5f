// Which fuels each kind of heating or cooling equipment may burn, as the finance window offers
// them, and the units a fuel amount is shown in. Everything is given by resource text id: the
// model holds equipment and fuels as those texts.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "finance/FinanceTexts.h"

namespace finance {

inline constexpr int32_t kWoodstove = 11041;

// One kind of equipment of one mode (0 cooling, 1 heating): the fuels listed for it, in list
// order, and the fuel shown when the stored one is not among them.
struct EquipmentFuels {
    int mode;
    int32_t equipment;
    std::array<int32_t, 7> fuels;  // 0 ends a shorter list
    int32_t defaultFuel;

    int fuelCount() const {
        int count = 0;
        while (count < static_cast<int>(fuels.size()) && fuels[count] != 0) ++count;
        return count;
    }
    std::span<const int32_t> listed() const {
        return {fuels.data(), static_cast<size_t>(fuelCount())};
    }
};

namespace fuel_lists {
using namespace text;
inline constexpr std::array<int32_t, 7> kElectricOnly = {kElectricity};
inline constexpr std::array<int32_t, 7> kElectricGasPropane = {kElectricity, kNaturalGas, kPropane};
inline constexpr std::array<int32_t, 7> kEveryFuel = {kElectricity, kFuelOil, kNaturalGas, kPropane,
                                                      kWood,        kCoal,    kBiomass};
inline constexpr std::array<int32_t, 7> kGasPropane = {kNaturalGas, kPropane};
inline constexpr std::array<int32_t, 7> kWoodBiomass = {kWood, kBiomass};
}  // namespace fuel_lists

// The hybrid component: a cooling tower or a chiller cools, a boiler or another heater heats.
inline constexpr std::array<EquipmentFuels, 9> kHybridEquipment = {{
    {0, text::kCoolingTower, fuel_lists::kElectricOnly, text::kElectricity},
    {0, text::kAirCooledChiller, fuel_lists::kElectricGasPropane, text::kElectricity},
    {0, text::kWaterCooledChiller, fuel_lists::kElectricGasPropane, text::kElectricity},
    {0, text::kUnitaryAirConditioner, fuel_lists::kElectricGasPropane, text::kElectricity},
    {1, text::kBoiler, fuel_lists::kEveryFuel, text::kElectricity},
    {1, text::kFurnace, fuel_lists::kEveryFuel, text::kElectricity},
    {1, text::kAirSourceHeatPump, fuel_lists::kElectricGasPropane, text::kElectricity},
    {1, text::kGasFiredHeatPump, fuel_lists::kGasPropane, text::kNaturalGas},
    {1, kWoodstove, fuel_lists::kWoodBiomass, text::kWood},
}};

// How the efficiency of an alternate system's equipment is entered and shown.
enum class EfficiencyKind {
    kEer,             // cooling COP shown as EER (COP x 3.412) in English units
    kKilowattPerTon,  // cooling COP shown as kW per ton in English units
    kPercent,         // a fraction shown as percent
    kCop,             // a COP as it is
};

struct AlternateEquipment {
    EquipmentFuels fuels;
    EfficiencyKind efficiency;
    int32_t englishUnit;  // text id of the efficiency unit
    int32_t metricUnit;
};

inline constexpr int32_t kEerText = 4264;
inline constexpr int32_t kCopText = 2844;
inline constexpr int32_t kKilowattPerTonText = 11217;
inline constexpr int32_t kPercentText = 11064;

inline constexpr std::array<AlternateEquipment, 8> kAlternateEquipment = {{
    {kHybridEquipment[1], EfficiencyKind::kEer, kEerText, kCopText},
    {kHybridEquipment[2], EfficiencyKind::kKilowattPerTon, kKilowattPerTonText, kCopText},
    {kHybridEquipment[3], EfficiencyKind::kEer, kEerText, kCopText},
    {kHybridEquipment[4], EfficiencyKind::kPercent, kPercentText, kPercentText},
    {kHybridEquipment[5], EfficiencyKind::kPercent, kPercentText, kPercentText},
    {kHybridEquipment[6], EfficiencyKind::kCop, kCopText, kCopText},
    {kHybridEquipment[7], EfficiencyKind::kCop, kCopText, kCopText},
    {kHybridEquipment[8], EfficiencyKind::kPercent, kPercentText, kPercentText},
}};

// The unit texts of a fuel amount; electricity has none.
struct FuelUnit {
    int32_t fuel;
    int32_t english;
    int32_t metric;
};

inline constexpr std::array<FuelUnit, 6> kFuelUnits = {{
    {text::kFuelOil, 11126, 11127},     // gallons, litres
    {text::kNaturalGas, 11118, 11119},  // ft^3, m^3
    {text::kPropane, 11126, 11127},
    {text::kWood, 11128, 11129},  // short tons, tonnes
    {text::kCoal, 11128, 11129},
    {text::kBiomass, 11128, 11129},
}};

}  // namespace finance
