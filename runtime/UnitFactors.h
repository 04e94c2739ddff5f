// The program's fixed factors between its stored English values and the metric ones it shows.
// Each is the program's own rounded figure: kKilowattsPerKBtuPerHour and kKBtuPerHourPerKilowatt
// are not reciprocals of each other, so neither is derived from the other.
#pragma once

namespace runtime {

inline constexpr double kMetresPerFoot = 0.3048;
inline constexpr double kLitresPerGallon = 3.785412;
inline constexpr double kKilowattsPerKBtuPerHour = 0.2931;  // also kWh per kBtu
inline constexpr double kKBtuPerHourPerKilowatt = 3.412;     // also kBtu per kWh

// An EER (Btu/h per W) is a COP times this same factor.
inline constexpr double kEerPerCop = kKBtuPerHourPerKilowatt;

}  // namespace runtime
