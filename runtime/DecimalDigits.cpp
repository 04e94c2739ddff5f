#include "runtime/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace runtime::detail {

namespace {

void DropTrailingZeros(DecimalDigits& number) {
    while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
    if (number.digits.empty()) number.pointPosition = 0;
}

// Adds one unit in the last kept digit, carrying to the left; all nines become "1" one
// position further left.
void IncrementLastDigit(DecimalDigits& number) {
    for (auto it = number.digits.rbegin(); it != number.digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    // Also reached with no digits kept: 0.05 to one place keeps none of its "5", and the "1" put
    // in here makes 0.1.
    number.digits.insert(number.digits.begin(), '1');
    ++number.pointPosition;
}

}  // namespace

char DecimalDigits::DigitAt(int index) const {
    if (index < 0 || index >= static_cast<int>(digits.size())) return '0';
    return digits[static_cast<size_t>(index)];
}

DecimalDigits ShortestDigits(double value) {
    DecimalDigits number;
    if (value == 0 || !std::isfinite(value)) return number;
    number.negative = std::signbit(value);
    // Scientific form "d.ddde+XX" holds the shortest round-trip digits and their exponent.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') number.digits.push_back(c);
    }
    // The text has one digit before its point, the stored form has none, hence the 1 added:
    // "5e-02" gives digits "5" and position -1, which is 0.5 * 10^-1.
    number.pointPosition = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
    DropTrailingZeros(number);
    return number;
}

void RoundAtDecimals(DecimalDigits& number, int decimals) {
    if (number.IsZero()) return;
    // The count of leading digits that stay: 2.675 has digits "2675" and position 1, so two places
    // keep 3, and the "5" at index 3 lifts "267" to "268".
    const long keep = static_cast<long>(number.pointPosition) + decimals;
    if (keep >= static_cast<long>(number.digits.size())) return;
    // The first dropped place is then a zero ahead of the first digit, so the value rounds to zero
    // whatever its digits are.
    if (keep < 0) {
        number.digits.clear();
        number.pointPosition = 0;
        return;
    }
    // The first dropped digit decides: 5 or more rounds the magnitude up, i.e. away from zero.
    const bool roundUp = number.digits[static_cast<size_t>(keep)] >= '5';
    number.digits.resize(static_cast<size_t>(keep));
    if (roundUp) IncrementLastDigit(number);
    DropTrailingZeros(number);
}

double ToDouble(const DecimalDigits& number) {
    if (number.IsZero()) return 0.0;
    const std::string text = "0." + number.digits + "e" + std::to_string(number.pointPosition);
    double magnitude = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // The error is the same for too large and too small; the sign of the point position tells them
    // apart.
    if (result.ec == std::errc::result_out_of_range) {
        magnitude = number.pointPosition > 0 ? HUGE_VAL : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace runtime::detail
