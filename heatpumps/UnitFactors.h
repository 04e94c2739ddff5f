// The fixed conversion factors the catalogue's displays use; values stay in English units
// and are converted only for display.
#pragma once

#include "runtime/UnitFactors.h"

namespace heatpumps {

inline constexpr double kKilowattsPerKiloBtuHour = runtime::kKilowattsPerKBtuPerHour;
inline constexpr double kEerPerCop = runtime::kEerPerCop;  // Btu/h per W
inline constexpr double kLitresPerGallon = runtime::kLitresPerGallon;
inline constexpr double kLitresPerSecondPerCfm = 0.4719474;

inline constexpr double CelsiusFromFahrenheit(double fahrenheit) {
    return (fahrenheit - 32) * 5 / 9;
}

}  // namespace heatpumps
