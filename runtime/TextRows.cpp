/*
 * Scans once for line breaks, copying the text between `start` and each break into a row.
 */
#include "runtime/TextRows.h"

namespace runtime {

std::vector<std::string> TextRows(std::string_view text, std::size_t maxRows) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    // The count is tested before each character, so maxRows 0 gives no rows.
    for (std::size_t pos = 0; pos < text.size() && rows.size() < maxRows; ++pos) {
        if (text[pos] != '\r' && text[pos] != '\n') continue;
        rows.emplace_back(text.substr(start, pos - start));
        // CR LF is one line break.
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ++pos;
        start = pos + 1;
    }
    return rows;
}

}  // namespace runtime
