// The slinky coil's length correction and the pipe length a coil takes. A coil is sized first as
// one straight pipe of enlarged diameter; the correction factor, read from a table of cubic
// curves over the loop pitch and the part-load percentage, turns that length into the length
// of trench the coil covers.
//
// Engine code, inches for pitch and diameter, ft for lengths.
#pragma once

#include "calc/CalculationTypes.h"

namespace horizontal {

// The curve of `direction` (0: in the part-load percentage, one row per pitch class; 1: in the
// pitch, one row per percentage class) and `row` at x.
double SlinkyCoefficientAt(int direction, double x, int row);

// The correction factor for a loop pitch (in) and a part-load percentage (0-100): both are held
// to the table (pitch 10-56 in, percentage 30-100) and the two directions' linear
// interpolations averaged. The corrected length is factor x length / 250.
double SlinkyCorrectionFactor(double pitch, double partLoadPercent);

// What the pitch box makes of a pitch (in): outside 0-100 it is 18, none is 20, and then it is
// held to the table's 10-56.
double UsableSlinkyPitch(double pitch);

// The pipe laid in a coil covering `length` ft of trench: one circumference and two pitches a
// loop, and half a circumference and one diameter for the ends. A length of 0 or less lays no
// pipe; a trench shorter than one loop diameter holds no whole loop, only the ends. A pitch of
// 0 raises division by zero (11).
double CoilPipeLength(double length, double pitch, double diameter);

}  // namespace horizontal
