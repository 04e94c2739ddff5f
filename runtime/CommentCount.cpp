#include "runtime/CommentCount.h"

#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

#include <string_view>

namespace runtime {
namespace {

// A number, or a comma list of numbers, as the writers write them.
bool IsNumberLine(std::string_view line) {
    if (line.empty()) return false;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        try {
            if (!ParseNumber(line.substr(start, comma - start))) return false;
        } catch (const RunTimeError&) {
            return false;
        }
        if (comma == std::string_view::npos) return true;
        start = comma + 1;
    }
}

}  // namespace

CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count, int linesAfter,
                           int numberLine) {
    if (count > static_cast<int>(rest.size())) return CountMiss::kAbove;
    // Blank lines after the last item are no items.
    int lines = static_cast<int>(rest.size());
    while (lines > 0 && rest[lines - 1].find_first_not_of(" \t\r") == std::string::npos) --lines;
    const int missing = count + linesAfter - lines;
    if (missing > 0) {
        // A file that lacks k lines was cut short, or the last k lines its count takes for
        // comments are its first items. Only the second puts the number line k lines early.
        const int itemsBegin = count - missing;
        return itemsBegin >= 0 && IsNumberLine(rest[itemsBegin + numberLine]) ? CountMiss::kAbove
                                                                              : CountMiss::kNone;
    }
    if (missing < 0) {
        // k lines to spare are lines at the end, where the items begin after the count, or
        // comment lines the count leaves to be read as items, where they begin k lines later.
        const int itemsBegin = count - missing;
        return !IsNumberLine(rest[count + numberLine]) &&
                       IsNumberLine(rest[itemsBegin + numberLine])
                   ? CountMiss::kBelow
                   : CountMiss::kNone;
    }
    return CountMiss::kNone;
}

}  // namespace runtime
