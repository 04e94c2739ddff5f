#include "loads/ResidentialPaste.h"

#include <vector>

#include "runtime/ClipboardText.h"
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
    const std::vector<std::string_view> rows = runtime::ClipboardRows(clipboard, kRowsRead);
    if (rows.empty()) return std::nullopt;
    ResidentialLoads loads;
    loads.maximumLoad = Cells(rows[0]);
    if (rows.size() > 1) loads.runningTime = Cells(rows[1]);
    return loads;
}

}  // namespace modLoads
