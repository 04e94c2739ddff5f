/*
 * Picks rounded values and decimal places that keep a number on the right side of a limit once it
 * is shown. Both functions rest on RoundHalfAwayFromZero.
 */
#include "runtime/ShownPlaces.h"

#include <cmath>

#include "runtime/Rounding.h"

namespace runtime {

double RoundUp(double value, int decimals) {
    const double rounded = RoundHalfAwayFromZero(value, decimals);
    if (!(rounded < value)) return rounded;
    // 21.34 rounds to 21.3 and gains 0.1; the second rounding clears the binary tail of that sum,
    // giving 21.4.
    return RoundHalfAwayFromZero(rounded + std::pow(10.0, -decimals), decimals);
}

ApartPlaces PlacesApart(double value, double reference, int decimals) {
    // A double's shortest text has no more places than this.
    constexpr int kMostPlaces = 15;
    if (!(value != reference)) return {decimals, decimals};
    const auto readsApart = [&](double shownValue, double shownReference) {
        return value > reference ? shownValue > shownReference : shownValue < shownReference;
    };
    const double referenceAsShown = RoundHalfAwayFromZero(reference, decimals);
    for (int places = decimals; places < kMostPlaces; ++places) {
        const double shown = RoundHalfAwayFromZero(value, places);
        if (readsApart(shown, referenceAsShown)) return {places, decimals};
        // Tried second, so the reference gets more places only when the value's own do not
        // suffice.
        if (readsApart(shown, RoundHalfAwayFromZero(reference, places))) return {places, places};
    }
    return {kMostPlaces, kMostPlaces};
}

}  // namespace runtime
