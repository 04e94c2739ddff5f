// The least value that means something of each physical quantity the boxes hold, in the
// English units the program stores. Nearer 0 than its least value, a quantity is the 0 its box
// shows (see FieldRule::least): a soil conductivity of 1e-308 is no soil, and it would divide
// a length past any number a box can show. Each lies far below any value a design, a test or a
// building can have, and is a power of ten, so that no number typed digit by digit towards a
// meaningful value passes below it on the way.
//
// A box shows its value to a number of decimal places, and shows anything nearer 0 than half
// its last place as 0: Shown gives that least value, so that what the box shows as 0 is a 0.
#pragma once

namespace runtime::least {

namespace detail {

constexpr double PowerOfTen(int exponent) {
    double power = 1;
    for (int k = 0; k < exponent; ++k) power *= 10;  // exact up to 1e22
    return power;
}

// `digit` times ten to `exponent`, as its decimal literal reads.
constexpr double Decimal(int digit, int exponent) {
    return exponent < 0 ? digit / PowerOfTen(-exponent) : digit * PowerOfTen(exponent);
}

// The least number of one significant digit at or above `value` (> 0): every number at or
// above it shows that digit or a larger one where it first differs from 0, so no number typed
// digit by digit towards one above it passes below it on the way.
constexpr double UpToOneDigit(double value) {
    for (int exponent = -15; exponent <= 15; ++exponent) {
        for (int digit = 1; digit <= 9; ++digit) {
            // The tolerance keeps 0.05 computed as 0.5 / 10 at 0.05.
            if (Decimal(digit, exponent) >= value * (1 - 1e-12)) return Decimal(digit, exponent);
        }
    }
    return value;
}

constexpr double HalfLastPlace(int places, double shownPerStored) {
    return Decimal(5, -(places + 1)) / shownPerStored;
}

}  // namespace detail

// The least value of a box that shows `places` decimal places of the stored value, and in its
// other unit system `otherPlaces` places of the value times `otherPerStored`: half the last
// place of whichever shows less, in stored units, up to one significant digit.
constexpr double Shown(int places) { return detail::HalfLastPlace(places, 1); }
constexpr double Shown(int places, int otherPlaces, double otherPerStored) {
    const double here = detail::HalfLastPlace(places, 1);
    const double other = detail::HalfLastPlace(otherPlaces, otherPerStored);
    return detail::UpToOneDigit(here > other ? here : other);
}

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
