#include "runtime/ReplacedLines.h"

#include <algorithm>
#include <utility>

namespace runtime {

void ReplacedLines::Note(int line, std::string text, std::string kept) {
    // A line read into more than one value is one line of the file: it is named, and counted,
    // once.
    const auto same = [line](const Line& noted) { return noted.number == line; };
    if (std::any_of(lines_.begin(), lines_.end(), same)) return;
    lines_.push_back({line, std::move(text), std::move(kept)});
}

}  // namespace runtime
