// The flag lines of the program's text files: "True" or "False" as a plain line, or a number.
#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace runtime {

// "True" or "False" in any letter case, or a number as ParseNumber takes it, true unless 0.
// Nothing for any other text, a number beyond the double range included.
inline std::optional<bool> ParseFlag(std::string_view text) {
    const auto is = [text](std::string_view word) {
        return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (is("true")) return true;
    if (is("false")) return false;
    try {
        const std::optional<double> number = ParseNumber(text);
        if (number) return *number != 0;
    } catch (const RunTimeError&) {
        // beyond the double range: no flag either
    }
    return std::nullopt;
}

}  // namespace runtime
