// The borehole's thermal resistance from the fluid to the borehole wall: the width of the pipe
// bundle against the borehole, and the grout resistance of the radial pipe placement added to
// the pipe resistance. Inches and Btu/(h ft F) in, h ft F/Btu out.
#pragma once

#include <array>
#include <cstdint>

namespace borehole {

// The allowance by which the pipe bundle may exceed the borehole diameter, in.
inline constexpr double kFitAllowance = 0.05;

// Width of the pipe bundle, in: two outer diameters for a single U-tube (configuration 0),
// 2 x sqrt(2) of them for a double one (1).
double BundleWidth(double outerDiameter, int16_t pipeConfiguration);

// The pipe resistance plus the grout resistance 1 / (S k), with the shape factor
// S = b0 x^b1 of x = borehole diameter / (a x outer diameter), a = 1 for a single and sqrt(2)
// for a double U-tube. 0 when the bundle exceeds the borehole by more than the allowance or a
// diameter or the grout conductivity is not above 0.
double EquivalentBoreholeResistance(double pipeResistance, double outerDiameter,
                                    int16_t pipeConfiguration, double boreholeDiameter,
                                    double groutConductivity,
                                    const std::array<double, 2>& shapeFactor);

}  // namespace borehole
