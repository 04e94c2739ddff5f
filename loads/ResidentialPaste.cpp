#include "loads/ResidentialPaste.h"

#include <vector>

#include "runtime/Val.h"

namespace modLoads {

namespace {

constexpr std::size_t kRowsRead = 2;

// The first two cells of a row; a row without a tab is its first cell alone.
std::array<double, 2> Cells(std::string_view row) {
    std::array<double, 2> cells{};
    const std::size_t tab = row.find('\t');
    cells[0] = runtime::Val(row.substr(0, tab));
    if (tab != std::string_view::npos) {
        const std::string_view rest = row.substr(tab + 1);
        cells[1] = runtime::Val(rest.substr(0, rest.find('\t')));
    }
    return cells;
}

}  // namespace

std::optional<ResidentialLoads> ParseResidentialLoads(std::string_view clipboard) {
    if (clipboard.find('\r') == std::string_view::npos) return std::nullopt;
    // Only rows closed by a carriage return count; the character after it is skipped.
    std::vector<std::string_view> rows;
    std::size_t start = 0;
    while (rows.size() < kRowsRead) {
        const std::size_t end = clipboard.find('\r', start);
        if (end == std::string_view::npos) break;
        rows.push_back(clipboard.substr(start, end - start));
        start = end + 2;
        if (start > clipboard.size()) break;
    }
    ResidentialLoads loads;
    if (!rows.empty()) loads.maximumLoad = Cells(rows[0]);
    if (rows.size() > 1) loads.runningTime = Cells(rows[1]);
    return loads;
}

}  // namespace modLoads
