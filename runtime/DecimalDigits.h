// The decimal digits of a double as its shortest round-trip text gives them, and rounding on
// those digits. Display rounding is decided here so that 2.675 rounds as typed ("2.68") and not
// as its binary value (2.67499...). Internal to runtime/; callers use Format and Rounding.h.
#pragma once

#include <string>

namespace runtime::detail {

// value = (negative ? -1 : 1) * 0.<digits> * 10^pointPosition. Zero has no digits.
struct DecimalDigits {
    bool negative = false;
    std::string digits;     // significant digits, no leading or trailing zeros
    int pointPosition = 0;  // how many digits stand before the decimal point (may be <= 0)

    bool IsZero() const { return digits.empty(); }
    // The digit at `index` counted from the first significant one; '0' outside the digits.
    char DigitAt(int index) const;
};

// The digits of a finite value's shortest round-trip text.
DecimalDigits ShortestDigits(double value);

// Rounds half away from zero to `decimals` places after the decimal point (decimals >= 0).
void RoundAtDecimals(DecimalDigits& number, int decimals);

// The double nearest to the digits.
double ToDouble(const DecimalDigits& number);

}  // namespace runtime::detail
