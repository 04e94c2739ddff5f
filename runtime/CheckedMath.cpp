/*
 * Tests arguments before computing and the result afterwards, so each failure raises its own error
 * number and no infinity or NaN is returned.
 */
#include "runtime/CheckedMath.h"

#include <cmath>

#include "runtime/RunTimeError.h"

namespace runtime {

double Divide(double numerator, double denominator) {
    if (denominator == 0) Raise(kDivisionByZero);
    return CheckFinite(numerator / denominator);
}

double Log(double x) {
    if (!(x > 0)) Raise(kInvalidProcedureCall);  // also NaN
    return CheckFinite(std::log(x));
}

double Sqr(double x) {
    if (!(x >= 0)) Raise(kInvalidProcedureCall);  // also NaN
    return CheckFinite(std::sqrt(x));
}

double Exp(double x) { return CheckFinite(std::exp(x)); }

double Power(double base, double exponent) {
    // An infinite or NaN exponent has no fraction to judge, so it goes on to pow() and
    // CheckFinite().
    if (base < 0 && std::isfinite(exponent) && exponent != std::trunc(exponent)) {
        Raise(kInvalidProcedureCall);
    }
    if (base == 0 && exponent < 0) Raise(kDivisionByZero);
    return CheckFinite(std::pow(base, exponent));
}

}  // namespace runtime
