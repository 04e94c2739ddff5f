#include "runtime/Val.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string>

#include "runtime/RunTimeError.h"

namespace runtime {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this cannot change whether a number overflows, underflows or fits, and
// clamping keeps the arithmetic below from overflowing.
constexpr int64_t kExponentLimit = 1'000'000'000;

// The parts of the number at the start of a text, as far as they can be read.
struct NumberText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int64_t exponent = 0;
};

std::string_view TakeDigits(std::string_view text, size_t& pos) {
    const size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

// Reads "e", an optional sign and at least one digit; leaves pos alone when they are not all
// there ("1e" and "1e+" read as 1).
int64_t TakeExponent(std::string_view text, size_t& pos) {
    size_t p = pos;
    if (p >= text.size() || (text[p] != 'e' && text[p] != 'E')) return 0;
    ++p;
    bool negative = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) negative = text[p++] == '-';
    const std::string_view digits = TakeDigits(text, p);
    if (digits.empty()) return 0;
    pos = p;
    int64_t exponent = 0;
    for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), kExponentLimit);
    return negative ? -exponent : exponent;
}

// The decimal exponent of the first significant digit, enough to tell an overflow from an
// underflow when the conversion reports the value out of range.
int64_t MagnitudeOf(const NumberText& number) {
    const size_t leadingZeros = number.integerDigits.find_first_not_of('0');
    if (leadingZeros != std::string_view::npos) {
        return number.exponent + static_cast<int64_t>(number.integerDigits.size() - leadingZeros);
    }
    const size_t fractionZeros = number.fractionDigits.find_first_not_of('0');
    return number.exponent - static_cast<int64_t>(fractionZeros);
}

bool HasSignificantDigit(const NumberText& number) {
    return number.integerDigits.find_first_not_of('0') != std::string_view::npos ||
           number.fractionDigits.find_first_not_of('0') != std::string_view::npos;
}

bool IsEntryBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipDigits(std::string_view text, size_t pos) {
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return pos;
}

}  // namespace

double Val(std::string_view original) {
    // Blanks count nowhere in a number, so "12 500" reads 12500, as the original reader did.
    std::string compact;
    compact.reserve(original.size());
    std::copy_if(original.begin(), original.end(), std::back_inserter(compact),
                 [](char c) { return !IsBlank(c); });
    const std::string_view text = compact;
    size_t pos = 0;

    NumberText number;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos++] == '-';
    }
    number.integerDigits = TakeDigits(text, pos);
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        number.fractionDigits = TakeDigits(text, pos);
    }
    if (number.integerDigits.empty() && number.fractionDigits.empty()) return 0.0;
    number.exponent = TakeExponent(text, pos);
    if (!HasSignificantDigit(number)) return 0.0;  // also keeps "-0" from reading as -0

    // A normalised copy, so that the conversion sees neither a sign nor an oversized exponent.
    std::string normalised =
        number.integerDigits.empty() ? std::string(1, '0') : std::string(number.integerDigits);
    normalised += '.';
    normalised += number.fractionDigits;
    normalised += 'e';
    normalised += std::to_string(number.exponent);

    double magnitude = 0.0;
    const auto result =
        std::from_chars(normalised.data(), normalised.data() + normalised.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        if (MagnitudeOf(number) > 0) Raise(kOverflow);
        return 0.0;  // too small for a double: reads as zero
    }
    return number.negative ? -magnitude : magnitude;
}

std::optional<double> ParseNumber(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && IsEntryBlank(text[pos])) ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    const size_t integerStart = pos;
    pos = SkipDigits(text, pos);
    bool hasDigits = pos > integerStart;
    if (pos < text.size() && text[pos] == '.') {
        const size_t fractionStart = ++pos;
        pos = SkipDigits(text, pos);
        hasDigits = hasDigits || pos > fractionStart;
    }
    if (!hasDigits) return std::nullopt;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const size_t exponentStart = pos;
        pos = SkipDigits(text, pos);
        if (pos == exponentStart) return std::nullopt;
    }
    while (pos < text.size() && IsEntryBlank(text[pos])) ++pos;
    if (pos != text.size()) return std::nullopt;
    return Val(text);
}

}  // namespace runtime
