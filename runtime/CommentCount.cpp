#include "runtime/CommentCount.h"

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

#include <string_view>

namespace runtime {
namespace {

// A number as the writers write it, or nothing: a value never set.
bool IsNumberOrEmpty(std::string_view text) {
    if (text.find_first_not_of(" \t\r") == std::string_view::npos) return true;
    try {
        return ParseNumber(text).has_value();
    } catch (const RunTimeError&) {
        return true;  // beyond the double range, but a number
    }
}

bool Holds(std::string_view line, ItemLine item) {
    if (item.numbers == 0) return true;
    size_t start = 0;
    for (int number = 1;; ++number) {
        const size_t comma = line.find(',', start);
        if (!IsNumberOrEmpty(line.substr(start, comma - start))) return false;
        if (comma == std::string_view::npos) return number == item.numbers;
        start = comma + 1;
    }
}

// Whether the lines before `end` hold the items as if they began at line `first`; a file cut
// short is judged by the items it has.
bool ItemsFrom(const std::vector<std::string>& rest, int first, int end,
               std::span<const ItemLine> items) {
    if (first < 0) return false;
    for (size_t item = 0; item < items.size() && first + static_cast<int>(item) < end; ++item) {
        if (!Holds(rest[first + item], items[item])) return false;
    }
    return true;
}

}  // namespace

CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items) {
    if (count > static_cast<int>(rest.size())) return CountMiss::kAbove;
    // Blank lines after the last item are no items.
    int lines = static_cast<int>(rest.size());
    while (lines > 0 && rest[lines - 1].find_first_not_of(" \t\r") == std::string::npos) --lines;
    const int spare = lines - count - static_cast<int>(items.size());
    if (spare == 0) return CountMiss::kNone;
    // Where the items stand by the count, and where they stand when the file ends with them.
    const bool byCount = ItemsFrom(rest, count, lines, items);
    const bool byEnd = ItemsFrom(rest, lines - static_cast<int>(items.size()), lines, items);
    if (spare > 0) {
        // Lines to spare at the end leave the items where the count puts them, and only there.
        return byCount && !byEnd ? CountMiss::kNone : CountMiss::kBelow;
    }
    // A file cut short has its items where the count puts them; a count that takes its first
    // items for comments has them where the file's end does.
    return byCount && !byEnd ? CountMiss::kNone : CountMiss::kAbove;
}

}  // namespace runtime
