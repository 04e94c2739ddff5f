/*
 * Computes the scalar factors of the ground-loop model from plain arguments, sharing no state. The
 * integral builds its powers with RaiseToPower, and the pipe resistance adds a film term to a wall
 * term from the helpers above it. ComputeFourierNumber yields the argument that ComputeGFactor
 * takes. Divisions and logarithms that can fail go through the runtime helpers, so errors reach
 * the caller.
 */
#include "calc/GroundLoopPrimitives.h"

#include <cmath>

#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"

namespace modCalculations {
namespace {

constexpr double kLog10OfE = 0.434294481903;
// The pipe formulas use these roundings of 2 pi and pi, not a more exact value.
constexpr double kTwoPi = 6.28318;
constexpr double kPi = 3.14159;
constexpr double kPrandtlNumber = 6.6;
constexpr double kFluidConductivity = 0.35;  // Btu/(h ft F)

double WallConductivity(int16_t pipeType) { return pipeType == 5 ? 0.24 : 0.225; }

// The Reynolds number assumed for each flow type; 0 for an unknown type, whose film
// coefficient is then 0 and whose film resistance divides by zero.
double ReynoldsNumber(int16_t flowType) {
    switch (flowType) {
        case 0:
            return 10000.0;
        case 1:
            return 3150.0;
        case 2:
            return 1600.0;
        default:
            return 0.0;
    }
}

// The wall of n parallel pipes as one pipe of outside diameter sqrt(n) Do, as thick as the
// real wall.
double EquivalentWallResistance(int pipes, double outsideDiameter, double insideDiameter,
                                double conductivity) {
    // For n = 2, Do = 1 and Di = 0.8 the equivalent pipe is 1.414 outside and 1.214 inside, which
    // keeps the 0.2 difference in diameter.
    const double equivalentOutside = std::sqrt(static_cast<double>(pipes)) * outsideDiameter;
    const double equivalentInside = equivalentOutside - (outsideDiameter - insideDiameter);
    return runtime::Log(runtime::Divide(equivalentOutside, equivalentInside)) /
           (kTwoPi * conductivity);
}

}  // namespace

double ComputeGFactor(double fourierNumber) {
    // The negated test also catches NaN, which a plain <= 0 would let through to the logarithm.
    if (!(fourierNumber > 0.0)) return 0.13;
    const double log10Fo = std::log(fourierNumber) * kLog10OfE;
    // At Fo = 10 the upper line gives 0.2589, while the lower one would give 0.2677. The lower
    // line turns negative below Fo of about 0.126, where the result is held at 0.
    const double g =
        fourierNumber >= 10.0 ? (log10Fo + 0.45247) / 5.60998 : (log10Fo + 0.89947) / 7.09472;
    return g < 0.0 ? 0.0 : runtime::CheckFinite(g);
}

double ComputeLineSourceIntegral(double x) {
    if (!(x > 0.0)) return 0.0;
    const double x2 = x * x;
    if (x <= 0.5) {
        return 0.5 * (-runtime::Log(x2) - 0.57721566 + 0.99999193 * x2 -
                      0.24991055 * RaiseToPower(x, 4) + 0.05519968 * RaiseToPower(x, 6) -
                      0.00976004 * RaiseToPower(x, 8) + 0.00107857 * RaiseToPower(x, 10));
    }
    // a / b approximates x^2 e^(x^2) E1(x^2), so dividing by 2 x^2 e^(x^2) leaves E1 / 2.
    const double denominator = 2.0 * x2 * std::exp(x2);
    if (!std::isfinite(denominator)) return 0.0;  // the integral is below 1e-300 here
    const double x4 = RaiseToPower(x, 4);
    const double x6 = RaiseToPower(x, 6);
    const double x8 = RaiseToPower(x, 8);
    const double a = x8 + 8.5733287 * x6 + 18.059017 * x4 + 8.6347608925 * x2 + 0.2677737;
    const double b = x8 + 9.5733223 * x6 + 25.6329561 * x4 + 21.0996531 * x2 + 3.9584969228;
    return (1.0 / denominator) * a / b;
}

double RaiseToPower(double base, double exponent) {
    // Exponent 4 gives 3 multiplications and so base^4. A fraction is rounded, not honoured: 2.5
    // gives CInt(1.5) = 2 and so base^3.
    const int16_t count = runtime::CInt(exponent - 1.0);
    double result = base;
    for (int i = 0; i < count; ++i) result = runtime::CheckFinite(result * base);
    return result;
}

double ComputePipeResistance(int16_t arrangement, int16_t flowType, int16_t pipeType,
                             double outsideDiameter, double insideDiameter) {
    const double conductivity = WallConductivity(pipeType);
    // Computed before the arrangement is looked at, so an inside diameter of 0 raises even where
    // this term is not used.
    const double wallResistance =
        runtime::Log(runtime::Divide(outsideDiameter, insideDiameter)) / (kTwoPi * conductivity);

    // Turbulent-flow correlation Nu = 0.023 Re^0.8 Pr^0.3, applied to all three assumed Reynolds
    // numbers.
    const double nusselt =
        0.023 * std::pow(ReynoldsNumber(flowType), 0.8) * std::pow(kPrandtlNumber, 0.3);
    // The film terms need feet; the wall terms use only ratios of diameters and stay in inches.
    const double insideDiameterFt = insideDiameter / 12.0;
    const double filmCoefficient = runtime::Divide(nusselt * kFluidConductivity, insideDiameterFt);
    const double filmResistance = runtime::Divide(1.0, filmCoefficient * (insideDiameterFt * kPi));

    double resistance = 0.0;
    switch (arrangement) {
        case 0:
            // Two legs carry heat side by side, which halves the film resistance; the double
            // U-tube has four.
            resistance = filmResistance / 2.0 +
                         EquivalentWallResistance(2, outsideDiameter, insideDiameter, conductivity);
            break;
        case 1:
            resistance = filmResistance / 4.0 +
                         EquivalentWallResistance(4, outsideDiameter, insideDiameter, conductivity);
            break;
        case 2:
            resistance = filmResistance + wallResistance;
            break;
        default:
            break;
    }
    return resistance < 0.0 ? 0.0 : runtime::CheckFinite(resistance);
}

double ComputeShortCircuitFactor(int16_t boresPerLoop, double flowPerTon) {
    // A flow of exactly 2.4 gpm per ton takes the larger, low-flow factor.
    const bool highFlow = flowPerTon > 2.4;
    switch (boresPerLoop) {
        case 1:
            return highFlow ? 1.04 : 1.06;
        case 2:
            return highFlow ? 1.02 : 1.03;
        case 3:
            return highFlow ? 1.01 : 1.02;
        default:
            return 1.0;
    }
}

double ComputeFourierNumber(double diffusivity, double time, double diameter) {
    if (diameter == 0.0) return 1e9;
    return runtime::Divide(4.0 * diffusivity * time, diameter * diameter);
}

}  // namespace modCalculations
