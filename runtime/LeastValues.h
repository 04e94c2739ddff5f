// The least value that means something of each physical quantity the boxes hold, in the
// English units the program stores. Nearer 0 than its least value, a quantity is the 0 its box
// shows (see FieldRule::least): a soil conductivity of 1e-308 is no soil, and it would divide
// a length past any number a box can show. Each lies far below any value a design, a test or a
// building can have.
//
// A box shows its value to a number of decimal places, in each unit system it has, and shows
// anything nearer 0 than half its last place there as 0. Shown gives the least value that a box
// shows as 0 in every display it has: a value acts as 0 only where the box shows it as 0, in
// whichever unit system it is shown, and a real value that one display shows (0.15 ft, 0.05 m)
// stays what it is.
#pragma once

#include <initializer_list>

namespace runtime::least {

// One display of a box: its decimal places, and how many of its units one stored unit is.
struct Display {
    int places;
    double perStored = 1;
};

namespace detail {

constexpr double PowerOfTen(int exponent) {
    double power = 1;
    for (int k = 0; k < exponent; ++k) power *= 10;  // exact up to 1e22
    return power;
}

// Half the last place of `display`, in stored units.
constexpr double HalfLastPlace(const Display& display) {
    return 5 / PowerOfTen(display.places + 1) / display.perStored;
}

}  // namespace detail

// The least value of a box with these displays: half the last place of the display that shows
// the most, in stored units.
constexpr double Shown(std::initializer_list<Display> displays) {
    double least = 0;
    for (const Display& display : displays) {
        const double half = detail::HalfLastPlace(display);
        if (least == 0 || half < least) least = half;
    }
    return least;
}
constexpr double Shown(int places) { return Shown({{places}}); }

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
