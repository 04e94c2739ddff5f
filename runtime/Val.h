// Lenient number reading, as every entry box and file reader of the program does it.
#pragma once

#include <string_view>

namespace runtime {

// Reads the number at the start of `text`: blanks (spaces, tabs, line breaks) are skipped
// wherever they stand ("1 2" reads 12), then an optional sign, digits with at most one "." and an optional exponent
// ("1.5E3", "2e-2") are taken, and reading stops at the first character that cannot continue
// the number. The decimal separator is always "." whatever the locale. No number reads 0.
// A number beyond the double range raises overflow (6), as the original reader did; one too
// small for a double reads 0.
double Val(std::string_view original);

}  // namespace runtime
