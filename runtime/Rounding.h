// The two rounding rules of the program, kept apart on purpose.
//
// Display patterns round half away from zero; converting a value to a whole-number field
// (a 16- or 32-bit integer) rounds half to even.
#pragma once

#include <cstdint>

namespace runtime {

// Half away from zero at `decimals` places (decimals >= 0): 2.25 -> 2.3, -0.5 -> -1.
// Decides on the shortest decimal text of the value, so 1.005 rounds to 1.01 as typed.
// A negative `decimals` raises 5 (invalid procedure call).
double RoundHalfAwayFromZero(double value, int decimals = 0);

// Half to even to a whole number: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double RoundHalfEven(double value);

// Whole-number conversions with the overflow error (6) outside the type's range and for NaN.
int16_t CInt(double value);  // 16-bit, half to even
int32_t CLng(double value);  // 32-bit, half to even

// 16-bit integer arithmetic that raises overflow (6) where the result leaves the range.
int16_t Int16Add(int16_t a, int16_t b);
int16_t Int16Sub(int16_t a, int16_t b);
int16_t Int16Mul(int16_t a, int16_t b);
int16_t ToInt16(int64_t value);  // range check only

}  // namespace runtime
