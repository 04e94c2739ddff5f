// Resource text ids that the finance model stores as names or shows.
#pragma once

#include <cstdint>

namespace finance::text {

// Energy sources and fuels.
inline constexpr int32_t kElectricity = 11110;
// Project files and records hold the texts behind these ids, not the ids themselves.
inline constexpr int32_t kFuelOil = 11111;
inline constexpr int32_t kNaturalGas = 11112;
inline constexpr int32_t kPropane = 11113;
inline constexpr int32_t kWood = 11114;
inline constexpr int32_t kCoal = 11115;
// Biomass and water lie outside the run 11110 to 11115, so an id cannot be computed from a slot
// number; the set-up tables list each one.
inline constexpr int32_t kBiomass = 11152;
inline constexpr int32_t kWater = 2224;

// Systems and equipment types.
inline constexpr int32_t kGeothermal = 11002;
inline constexpr int32_t kHybridType = 11209;
inline constexpr int32_t kAlternate = 11253;
inline constexpr int32_t kGeothermalHeatPump = 11045;
// Heating equipment of the hybrid component and of new alternates, besides its own catalogue row.
inline constexpr int32_t kBoiler = 9003;
inline constexpr int32_t kCoolingTower = 11020;
inline constexpr int32_t kFurnace = 11042;
inline constexpr int32_t kAirSourceHeatPump = 11043;
inline constexpr int32_t kGasFiredHeatPump = 11044;
inline constexpr int32_t kChiller = 11021;
inline constexpr int32_t kAirCooledChiller = 11022;
inline constexpr int32_t kWaterCooledChiller = 11023;
inline constexpr int32_t kUnitaryAirConditioner = 11024;

// Stored as the name of the tax data.
inline constexpr int32_t kIncentives = 11071;
inline constexpr int32_t kNone = 9052;

}  // namespace finance::text
