/*
 * Evaluates a damped and delayed yearly cosine wave once per mode, with both modes sharing the
 * same depth and soil.
 */
#include "calc/GroundTemperature.h"

#include <cmath>

#include "runtime/CheckedMath.h"

namespace modCalculations {
namespace {

// Ten significant digits, as the ground-temperature formula has always used them.
constexpr double kPi = 3.141592653;
constexpr double kTwoPi = 6.283185306;
constexpr double kDaysPerYear = 365.0;

}  // namespace

void ComputeGroundTemperatures(PerMode& groundTemperature, double depth, double diffusivity,
                               const PerMode& designDays, double meanTemperature,
                               double surfaceSwing) {
    for (int mode = 0; mode < 2; ++mode) {
        // Tested first because both square roots below divide by the diffusivity.
        if (diffusivity == 0.0) {
            groundTemperature[mode] = meanTemperature;
            continue;
        }
        const double damping =
            runtime::Exp(-depth * runtime::Sqr(kPi / (kDaysPerYear * diffusivity)));
        const double phaseLag = (depth / 2.0) * runtime::Sqr(kDaysPerYear / (kPi * diffusivity));
        // For heating the day difference is 0, so at depth 0 the result is the mean less the full
        // swing. A cooling day half a year later gives about the mean plus the swing.
        groundTemperature[mode] = runtime::CheckFinite(
            meanTemperature - surfaceSwing * damping *
                                  std::cos((kTwoPi / kDaysPerYear) *
                                           (designDays[mode] - designDays[kHeating] - phaseLag)));
    }
}

}  // namespace modCalculations
