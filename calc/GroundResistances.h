// The three heat pulses of the sizing equation (the prediction time, a month of 30 days and a
// peak of 4 or 12 hours) and the borehole's effective ground resistance for each, from the
// cylinder-source G factor. English units: days, ft, ft2/day, Btu/(h ft F), h ft F/Btu.
// A conductivity of 0 gives three zero resistances; nothing is trapped.
#pragma once

#include "calc/CalculationTypes.h"

namespace modCalculations {

// times[0] = tf = 365 years + 30 + h/24, times[1] = tf - t1, times[2] = tf - t2 (days), with
// a peak pulse h of 12 hours when either mode peaks in block 3, else 4 hours.
void ComputePulseTimes(const PeakBlocks& peakBlock, PulseArray& pulseTimes, double years);

// Rga, Rgm and Rgd of a bore of the given diameter (ft) in ground of the given diffusivity
// (ft2/day) and conductivity (Btu/(h ft F)).
void ComputeGroundResistances(PulseArray& groundResistances, const PeakBlocks& peakBlock,
                              double diameter, double years, double diffusivity,
                              double conductivity);

}  // namespace modCalculations
