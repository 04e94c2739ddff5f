// Number formatting by display pattern ("###0.0", "0.00", "#,##0", "0.0%", "###0.0#", "#").
//
// A pattern has an integer part and an optional fraction after ".". In the integer part each
// "0" is a digit always shown and "#" a digit shown only when significant; a "," anywhere in
// it groups thousands. In the fraction "0" is a decimal always shown and "#" one shown only
// when not a trailing zero. A trailing "%" multiplies by 100 and appends "%". Rounding is half
// away from zero. The decimal separator is always ".". Negative values get a leading "-",
// except where the rounded value is zero. With no required integer digit, zero shows as ""
// ("#") or as "." ("###,###.##"), as the original formatting did. Rounding is decided on the
// value's shortest decimal text, so 2.675 gives "2.68" with "0.00". Huge values show all their
// digits. Characters other than 0 # , . % are not used by any pattern and are ignored.
#pragma once

#include <string>
#include <string_view>

namespace runtime {

std::string Format(double value, std::string_view pattern);

// `value` in `pattern`, with as many more decimals as show the value itself where up to three
// more do: a box shows a value typed or read with a few more places than its pattern as it is
// used ("0.095" in "###0.00", "3.25" in "###0.0"), a value the pattern holds as before ("0.10",
// "3.0"), and a value of a longer tail, such as a unit conversion's, rounded at the pattern as
// before (1.0000134 as "1.0", 0.745712 as "0.7").
std::string FormatWithPlacesNeeded(double value, std::string_view pattern);

// A number in its general form: up to 15 significant digits, no trailing zeros, "." as the
// decimal separator whatever the C locale says ("28", "27.5", "0.3" for 0.1 + 0.2, "1e+20").
std::string GeneralNumber(double value);

}  // namespace runtime
