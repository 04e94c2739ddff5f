/*
 * Turns loop pitch and part-load percentage into a correction factor, and a trench length into the
 * pipe its coil takes. The factor is read twice from one table of cubics, once along each variable
 * with linear interpolation across the other, and the two readings are averaged.
 */
#include "design/horizontal/SlinkyCorrection.h"

#include <algorithm>
#include <array>

#include "calc/GroundLoopPrimitives.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "runtime/CheckedMath.h"

namespace horizontal {

namespace {

constexpr double kPi = 3.14159265;
// Entry i belongs to row i of direction 0 in kCoefficients. The end values are repeated in the
// clamps below.
constexpr std::array<double, 4> kPitchClasses{10, 18, 36, 56};
constexpr std::array<double, 4> kPercentClasses{30, 50, 70, 100};

// (direction, row, power) of C0 + C1 x + C2 x^2 + C3 x^3.
constexpr double kCoefficients[2][4][4] = {
    {{60.04141, 0.02241, -0.000387, 0.0000254},
     {76.47498, 0.08024, 0.001039, -0.0000064},
     {107.58641, -0.06748, 0.00262, -0.0000159},
     {129, 0, 0, 0}},
    {{31.99116, 3.34444, -0.044088, 0.0002732},
     {27.38602, 4.30166, -0.080464, 0.0006438},
     {48.00898, 2.47271, -0.023238, 0.0000876},
     {87.39849, -1.0219, 0.073747, -0.0007542}},
};

// The lower class of the bracket that holds x; the top class closes the last bracket.
int LowerClass(const std::array<double, 4>& classes, double x) {
    if (x < classes[1]) return 0;
    if (x < classes[2]) return 1;
    return 2;
}

// Evaluates the two neighbouring curves at `along` and weighs them by x: a pitch of 27 lies midway
// between classes 18 and 36.
double Interpolate(int direction, double along, double x, const std::array<double, 4>& classes) {
    const int low = LowerClass(classes, x);
    const double v0 = SlinkyCoefficientAt(direction, along, low);
    const double v1 = SlinkyCoefficientAt(direction, along, low + 1);
    return v0 + (x - classes[low]) * (v1 - v0) / (classes[low + 1] - classes[low]);
}

}  // namespace

double SlinkyCoefficientAt(int direction, double x, int row) {
    const double* c = kCoefficients[direction][row];
    return c[0] + c[1] * x + c[2] * modCalculations::RaiseToPower(x, 2) +
           c[3] * modCalculations::RaiseToPower(x, 3);
}

// At pitch 36 and 50 percent the readings are about 108.77 and 108.00, giving 108.39.
double SlinkyCorrectionFactor(double pitch, double partLoadPercent) {
    const double p = std::clamp(pitch, 10.0, 56.0);
    const double v = std::clamp(partLoadPercent, 30.0, 100.0);
    const double alongPitch = Interpolate(0, v, p, kPitchClasses);
    const double alongPercent = Interpolate(1, p, v, kPercentClasses);
    return (alongPitch + alongPercent) / 2;
}

double UsableSlinkyPitch(double pitch) {
    return std::clamp(rules::kSlinkyPitch.Applied(pitch), 10.0, 56.0);
}

// Loops may be fractional: 100 ft at 36 in pitch and diameter gives (100 - 3) / 3 = 32.33 loops
// and about 506 ft of pipe.
double CoilPipeLength(double length, double pitch, double diameter) {
    if (length <= 0) return 0;
    const double loops = std::max(0.0, runtime::Divide(length - diameter / 12, pitch / 12));
    return loops * kPi * diameter / 12 + 2 * loops * pitch / 12 + kPi * diameter / 24 +
           diameter / 12;
}

}  // namespace horizontal
