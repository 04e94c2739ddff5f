// The ground temperature at a depth on each mode's design day, from the yearly temperature
// wave in a semi-infinite solid: the swing decays exponentially with depth and its extremes
// come later. English units (ft, ft2/day, F); day numbers of the year. A diffusivity of 0
// gives the mean temperature; a negative one raises 5 (invalid procedure call).
#pragma once

#include "calc/CalculationTypes.h"

namespace modCalculations {

// T(m) = Tm - As exp(-z sqrt(pi / (365 alpha))) cos(2 pi / 365 (day(m) - day(1) - P)), with the
// phase lag P = z / 2 sqrt(365 / (pi alpha)) days; day(0) is the warmest design day, day(1)
// the coldest and the wave's origin.
void ComputeGroundTemperatures(PerMode& groundTemperature, double depth, double diffusivity,
                               const PerMode& designDays, double meanTemperature,
                               double surfaceSwing);

}  // namespace modCalculations
