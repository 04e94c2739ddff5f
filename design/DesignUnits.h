// The fixed factors between the stored English values of a design and the metric values the
// design windows show.
#pragma once

#include "runtime/UnitFactors.h"

namespace design_units {

inline constexpr double kMetresPerFoot = runtime::kMetresPerFoot;
// Also the flow per ton shown per 3.5 kW.
inline constexpr double kLitresPerGallon = runtime::kLitresPerGallon;
inline constexpr double kSpecificHeatShown = 4.184;    // kJ/(kg K) per Btu/(lb F), shown
inline constexpr double kSpecificHeatEntered = 4.186;  // and when typed in the borehole window
inline constexpr double kDensity = 16.01846;           // kg/m3 per lb/ft3
inline constexpr double kResistance = 0.5777892;       // m K/W per h ft F/Btu
inline constexpr double kDiffusivity = 10.7639104;     // ft2/day per m2/day
inline constexpr double kMillimetresPerInch = runtime::kMetresPerFoot * 1000 / 12;
inline constexpr double kKilowattsPerHorsepower = 0.74571;

// Conductivity: W/(m K) = Btu/(h ft F) / kResistance.
constexpr double Celsius(double fahrenheit) { return (fahrenheit - 32) * 5 / 9; }
constexpr double Fahrenheit(double celsius) { return celsius * 9 / 5 + 32; }

}  // namespace design_units
