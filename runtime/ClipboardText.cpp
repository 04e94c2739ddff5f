/*
 * Cuts a text at its line ends into views of the caller's characters; TextRows runs the same scan
 * and copies each view into its own string.
 */
#include "runtime/ClipboardText.h"

namespace runtime {

std::vector<std::string_view> ClipboardRows(std::string_view text, std::size_t maxRows) {
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    // A maxRows of 0 gives no rows.
    while (rows.size() < maxRows) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) break;
        // Two line ends in a row give an empty row.
        rows.push_back(text.substr(start, end - start));
        start = end + 1;
        // A CR LF pair is one line end.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return rows;
}

std::vector<std::string> TextRows(std::string_view text, std::size_t maxRows) {
    const std::vector<std::string_view> rows = ClipboardRows(text, maxRows);
    return {rows.begin(), rows.end()};
}

}  // namespace runtime
