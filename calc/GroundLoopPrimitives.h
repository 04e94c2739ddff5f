// The small stateless formulas from which the sizing steps build the ground-loop model: the
// cylinder-source G factor, the line-source integral, the whole power, the pipe resistance,
// the short-circuit factor and the Fourier number. English units throughout (ft, in, days,
// Btu/(h ft F), h ft F/Btu). Nothing is trapped: an arithmetic failure raises the run-time
// error to the caller instead of returning inf or NaN.
#pragma once

#include <cstdint>

namespace modCalculations {

// Cylinder-source G factor, fitted by two lines in log10 Fo that meet with a step at Fo = 10.
// Fo <= 0 (or NaN) gives 0.13; a negative fit gives 0.
double ComputeGFactor(double fourierNumber);

// I(X) = E1(X^2) / 2 by the Abramowitz and Stegun approximations (series up to X = 0.5,
// rational form above). X <= 0 gives 0, and so does an X so large that e^(X^2) leaves the
// double range (the true value is then far below the smallest double).
double ComputeLineSourceIntegral(double x);

// `base` multiplied by itself (exponent - 1) times, the count rounded half to even to a 16-bit
// integer (6 when it does not fit). Exponents of 1.5 or less return the base.
double RaiseToPower(double base, double exponent);

// Pipe resistance in h ft F/Btu from the fluid to the outside of the pipes: per foot of bore
// for arrangement 0 (single U-tube) and 1 (double U-tube), per foot of pipe for 2 (one pipe);
// another arrangement gives 0, a negative result 0. Flow type 0 turbulent, 1 transition,
// 2 laminar; pipe type 5 is RAUPEX. Diameters in inches. An inside diameter of 0 or a flow
// type outside 0-2 raises 11 (division by zero).
double ComputePipeResistance(int16_t arrangement, int16_t flowType, int16_t pipeType,
                             double outsideDiameter, double insideDiameter);

// Short-circuit heat-loss factor of a U-tube bore by bores per parallel loop and gpm per ton.
double ComputeShortCircuitFactor(int16_t boresPerLoop, double flowPerTon);

// Fo = 4 alpha t / d^2 (ft2/day, days, ft); a diameter of exactly 0 gives 1e9.
double ComputeFourierNumber(double diffusivity, double time, double diameter);

}  // namespace modCalculations
