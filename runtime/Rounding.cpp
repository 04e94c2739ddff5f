/*
 * Rounds doubles in two ways: half away from zero on the digits of the shortest decimal text, and
 * half to even on the binary value itself. The conversions to 16 and 32 bits share one range check
 * that runs after the rounding. The int16 arithmetic works in 64 bits and checks its result before
 * narrowing.
 */
#include "runtime/Rounding.h"

#include <cmath>
#include <limits>

#include "runtime/DecimalDigits.h"
#include "runtime/RunTimeError.h"

namespace runtime {

namespace {

// Rounds half to even and raises overflow unless the result lies in [low, high].
double RoundedInRange(double value, double low, double high) {
    // NaN compares false with both bounds, so without this test it would pass the range check and
    // reach an undefined cast.
    if (std::isnan(value)) Raise(kOverflow);
    const double rounded = RoundHalfEven(value);
    // Checked after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to the even 32768
    // and overflows.
    if (rounded < low || rounded > high) Raise(kOverflow);
    return rounded;
}

}  // namespace

double RoundHalfAwayFromZero(double value, int decimals) {
    if (decimals < 0) Raise(kInvalidProcedureCall);
    if (!std::isfinite(value)) return value;
    detail::DecimalDigits number = detail::ShortestDigits(value);
    detail::RoundAtDecimals(number, decimals);
    return detail::ToDouble(number);
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    // value - floor(value) is exact, so the half is recognised without a rounding-mode
    // dependency.
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1;
    // For -2.5, below is -3 and fmod gives -1, not 0, so the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

int16_t CInt(double value) {
    return static_cast<int16_t>(RoundedInRange(value, std::numeric_limits<int16_t>::min(),
                                               std::numeric_limits<int16_t>::max()));
}

int32_t CLng(double value) {
    return static_cast<int32_t>(RoundedInRange(value, std::numeric_limits<int32_t>::min(),
                                               std::numeric_limits<int32_t>::max()));
}

int16_t ToInt16(int64_t value) {
    if (value < std::numeric_limits<int16_t>::min() ||
        value > std::numeric_limits<int16_t>::max()) {
        Raise(kOverflow);
    }
    return static_cast<int16_t>(value);
}

int16_t Int16Add(int16_t a, int16_t b) { return ToInt16(int64_t{a} + b); }
int16_t Int16Sub(int16_t a, int16_t b) { return ToInt16(int64_t{a} - b); }
int16_t Int16Mul(int16_t a, int16_t b) { return ToInt16(int64_t{a} * b); }

}  // namespace runtime
