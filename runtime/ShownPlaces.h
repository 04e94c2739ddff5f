// Places of a number that a message names: a value rounded up so that, read back as shown, it
// still does what the exact one does, and the places that show a value on its own side of
// another. Both round as the display patterns do, on the value as typed.
#pragma once

namespace runtime {

// The least value at `decimals` places at or above `value`, deciding on the value as typed:
// 21.35 -> 21.4 and 21.3 -> 21.3 at one place.
double RoundUp(double value, int decimals);

// The places at which to show `value` and `reference` so that `value` reads on its own side of
// the other, as a text that says one is beyond the other must show them: `value` at the least
// places, `decimals` or more, that do, and `reference` at `decimals` where that still reads
// so, else at the same places. 20.04 against 20 at one place: 20.04 and 20.0; 29.437 against
// 29.444: both at three. Both `decimals` where the two are equal; at most 15.
struct ApartPlaces {
    int value = 0;
    int reference = 0;
};
ApartPlaces PlacesApart(double value, double reference, int decimals);

}  // namespace runtime
