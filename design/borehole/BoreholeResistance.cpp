/*
 * Checks the pipe bundle's width against the borehole first, and only for a fit works out the
 * grout's resistance and adds it to the pipe's.
 */
#include "design/borehole/BoreholeResistance.h"

#include <cmath>

#include "runtime/CheckedMath.h"

namespace borehole {

double BundleWidth(double outerDiameter, int16_t pipeConfiguration) {
    return 2 * outerDiameter * runtime::Sqr(pipeConfiguration + 1.0);
}

double EquivalentBoreholeResistance(double pipeResistance, double outerDiameter,
                                    int16_t pipeConfiguration, double boreholeDiameter,
                                    double groutConductivity,
                                    const std::array<double, 2>& shapeFactor) {
    const bool fits =
        BundleWidth(outerDiameter, pipeConfiguration) <= boreholeDiameter + kFitAllowance;
    // Tested before x and the grout term are formed, so neither divides by a zero diameter or
    // conductivity. The 0 returned leaves out the pipe resistance too.
    if (!fits || outerDiameter <= 0 || boreholeDiameter <= 0 || groutConductivity <= 0) {
        return 0;
    }
    const double a = pipeConfiguration == 0 ? 1.0 : std::sqrt(2.0);
    // A 4 in borehole with 1 in pipes gives x = 4 for a single U-tube and about 2.83 for a double.
    const double x = boreholeDiameter / (a * outerDiameter);
    // The power as the original took it, through the natural logarithm of a rounded e.
    const double S =
        shapeFactor[0] * runtime::Exp(shapeFactor[1] * runtime::Log(x) / std::log(2.71828182846));
    const double groutResistance = runtime::Divide(1.0, S * groutConductivity);
    return pipeResistance + groutResistance;
}

}  // namespace borehole
