/*
 * Writes numbers as text, either by a pattern of "0", "#", ",", "." and "%" or in a general form.
 * Format parses the pattern, takes the value's shortest decimal digits, shifts them for a percent,
 * rounds them, and then builds the integer and decimal parts from the same rounded digits.
 * FormatWithPlacesNeeded only widens the pattern before it hands over to Format.
 */
#include "runtime/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "runtime/DecimalDigits.h"
#include "runtime/Rounding.h"

namespace runtime {

namespace {

struct Pattern {
    int requiredIntegerDigits = 0;  // "0" placeholders before the point
    bool grouping = false;          // a "," in the integer part
    bool hasPoint = false;
    int requiredDecimals = 0;  // "0" placeholders after the point
    int maximumDecimals = 0;   // all placeholders after the point
    bool percent = false;
};

// "#,##0.0##%" gives one required integer digit, grouping, one required decimal, three at most,
// and percent. Only a "%" at the very end counts.
Pattern ParsePattern(std::string_view text) {
    Pattern pattern;
    if (!text.empty() && text.back() == '%') {
        pattern.percent = true;
        text.remove_suffix(1);
    }
    const size_t point = text.find('.');
    pattern.hasPoint = point != std::string_view::npos;
    const std::string_view integerPart = text.substr(0, point);
    pattern.requiredIntegerDigits =
        static_cast<int>(std::count(integerPart.begin(), integerPart.end(), '0'));
    pattern.grouping = integerPart.find(',') != std::string_view::npos;
    if (pattern.hasPoint) {
        const std::string_view fraction = text.substr(point + 1);
        for (size_t i = 0; i < fraction.size(); ++i) {
            // The position of the last "0" counts, not how many there are: "0.#0" requires two
            // decimals.
            if (fraction[i] == '0') pattern.requiredDecimals = static_cast<int>(i) + 1;
            if (fraction[i] == '0' || fraction[i] == '#')
                pattern.maximumDecimals = static_cast<int>(i) + 1;
        }
    }
    return pattern;
}

// A value below 1 has a point position of 0 or less and gives no digits here, so its leading "0"
// comes from the padding. 1200 is held as "12" with position 4, and DigitAt supplies the two
// zeros.
std::string IntegerDigits(const detail::DecimalDigits& number, int required) {
    std::string digits;
    for (int i = 0; i < number.pointPosition; ++i) digits += number.DigitAt(i);
    if (static_cast<int>(digits.size()) < required) {
        digits.insert(0, static_cast<size_t>(required) - digits.size(), '0');
    }
    return digits;
}

std::string Grouped(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: "1234567" gets commas before indexes 1 and 4, giving
        // "1,234,567".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string DecimalDigitsText(const detail::DecimalDigits& number, const Pattern& pattern) {
    std::string decimals;
    for (int i = 0; i < pattern.maximumDecimals; ++i) {
        // The index may be negative: 0.05 has digits "5" and position -1, so the first decimal
        // reads index -1 as "0" and the second reads the "5".
        decimals += number.DigitAt(number.pointPosition + i);
    }
    // Optional decimals ("#") drop when they are trailing zeros.
    while (static_cast<int>(decimals.size()) > pattern.requiredDecimals && decimals.back() == '0') {
        decimals.pop_back();
    }
    return decimals;
}

}  // namespace

std::string Format(double value, std::string_view patternText) {
    if (!std::isfinite(value)) {
        // Nothing in the program should get here (CheckedMath raises first); show it plainly.
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
    const Pattern pattern = ParsePattern(patternText);
    detail::DecimalDigits number = detail::ShortestDigits(value);
    // Moving the point multiplies by 100 without binary error. Zero must keep position 0, or
    // IntegerDigits would write it as "00".
    if (pattern.percent && !number.IsZero()) number.pointPosition += 2;
    // Rounding comes after the percent shift and before the sign: 0.125 under "0%" becomes "13%",
    // and -0.04 under "0.0" loses its digits and with them its minus.
    detail::RoundAtDecimals(number, pattern.maximumDecimals);

    std::string text;
    if (number.negative && !number.IsZero()) text += '-';  // never "-0.0"
    const std::string integerDigits = IntegerDigits(number, pattern.requiredIntegerDigits);
    text += pattern.grouping ? Grouped(integerDigits) : integerDigits;
    if (pattern.hasPoint) {
        text += '.';
        text += DecimalDigitsText(number, pattern);
    }
    if (pattern.percent) text += '%';
    return text;
}

std::string FormatWithPlacesNeeded(double value, std::string_view patternText) {
    constexpr int kMoreDecimals = 3;
    // Noise of a value typed in one unit and shown in another: 16.25 as 16.249999999999996.
    constexpr double kNoise = 1e-12;
    const Pattern pattern = ParsePattern(patternText);
    // A pattern without decimals shows whole numbers; a point added would show as "12.".
    if (!pattern.hasPoint || !std::isfinite(value)) return Format(value, patternText);
    const double shown = pattern.percent ? value * 100 : value;
    const double atMore = RoundHalfAwayFromZero(shown, pattern.maximumDecimals + kMoreDecimals);
    // With "0.0", 16.249999999999996 lies within the noise of 16.25, so it is shown as "16.25"; a
    // third differs from 0.3333 by far more and stays "0.3".
    if (std::abs(atMore - shown) > kNoise * std::abs(shown)) return Format(value, patternText);
    std::string widened(patternText);
    // The new places go before a closing "%", which ParsePattern recognizes only at the end. As
    // "#" they vanish where they hold trailing zeros.
    widened.insert(pattern.percent ? widened.size() - 1 : widened.size(),
                   static_cast<std::size_t>(kMoreDecimals), '#');
    return Format(value, widened);
}

std::string GeneralNumber(double value) {
    if (value == 0) return "0";  // no "-0"
    // to_chars never looks at the locale, unlike printf's "%.15g".
    char buffer[32];
    // Fifteen significant digits hide the last-bit noise of a sum: 0.1 + 0.2 gives "0.3".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    return std::string(buffer, result.ptr);
}

}  // namespace runtime
