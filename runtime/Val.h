// Lenient number reading, as every entry box and file reader of the program does it.
#pragma once

#include <optional>
#include <string_view>

namespace runtime {

// Reads the number at the start of `text`: blanks (spaces, tabs, line breaks) are skipped
// wherever they stand ("1 2" reads 12), then an optional sign, digits with at most one "." and an
// optional exponent
// ("1.5E3", "2e-2") are taken, and reading stops at the first character that cannot continue
// the number. The decimal separator is always "." whatever the locale. No number reads 0.
// A number beyond the double range raises overflow (6), as the original reader did; one too
// small for a double reads 0.
double Val(std::string_view original);

// The value of a text that is a number as a whole, as an entry box or a strict file item needs
// it: blanks around it, an optional sign, digits with at most one "." and an optional exponent.
// Nothing for a text that is not a number, such as "", ".", "-", "12abc" or "1 2"; a number
// beyond the double range raises overflow (6).
std::optional<double> ParseNumber(std::string_view text);

}  // namespace runtime
