// Arithmetic that raises the run-time error where the original language did, so that a
// division by zero or a logarithm of a non-positive number reaches the caller's trap instead
// of letting inf or NaN travel on.
#pragma once

#include <cmath>

#include "runtime/RunTimeError.h"

namespace runtime {

// Each raises 6 (overflow) besides when its result is not finite (1e308 / 1e-308, Exp(1000)).
double Divide(double numerator, double denominator);  // 11 division by zero when denominator is 0
double Log(double x);                                 // 5 invalid procedure call when x <= 0 or NaN
double Sqr(double x);                                 // 5 when x < 0 or NaN
double Exp(double x);
// 5 for a negative base with a fractional exponent (Power(-8, 1.0 / 3)), 11 for a zero base
// with a negative exponent; Power(-2, 3) is -8.
double Power(double base, double exponent);
// Raises 6 (overflow) when x is inf or NaN; returns x otherwise. For results of longer formulas.
inline double CheckFinite(double x) {
    if (!std::isfinite(x)) Raise(kOverflow);
    return x;
}

}  // namespace runtime
