// The least value that means something of each physical quantity the boxes hold, in the
// English units the program stores. Nearer 0 than its least value, a quantity is the 0 its box
// shows (see FieldRule::least): a soil conductivity of 1e-308 is no soil, and it would divide
// a length past any number a box can show. Each lies far below any value a design, a test or a
// building can have, and is a power of ten, so that no number typed digit by digit towards a
// meaningful value passes below it on the way.
#pragma once

namespace runtime::least {

inline constexpr double kTemperature = 0.01;     // deg F, and temperature differences
inline constexpr double kFlowRate = 0.01;        // gpm, gpm per ton, CFM
inline constexpr double kSpecificHeat = 0.01;    // Btu/(lb F)
inline constexpr double kDensity = 0.1;          // lb/ft3
inline constexpr double kConductivity = 0.01;    // Btu/(h ft F)
inline constexpr double kDiffusivity = 0.01;     // ft2/day
inline constexpr double kResistance = 0.0001;    // h ft F/Btu, shown to three places
inline constexpr double kLength = 0.01;          // ft, in, ft2, ft of head per 100 ft
inline constexpr double kTime = 0.01;            // years, days, hours
inline constexpr double kAmount = 0.001;         // kW, kBtu/h, kBtu, COP, psi
inline constexpr double kShare = 0.001;          // a part-load factor
inline constexpr double kPercent = 0.01;         // percent

}  // namespace runtime::least
