// The fixed conversion factors the catalogue's displays use; values stay in English units
// and are converted only for display.
#pragma once

namespace heatpumps {

inline constexpr double kKilowattsPerKiloBtuHour = 0.2931;
inline constexpr double kEerPerCop = 3.412;  // Btu/h per W
inline constexpr double kLitresPerGallon = 3.785412;
inline constexpr double kLitresPerSecondPerCfm = 0.4719474;

inline constexpr double CelsiusFromFahrenheit(double fahrenheit) {
    return (fahrenheit - 32) * 5 / 9;
}

}  // namespace heatpumps
