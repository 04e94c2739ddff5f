// The residential loads a spreadsheet puts on the clipboard: two rows by two columns, the
// maximum cooling and heating loads (kBtu/h) over the cooling and heating running times
// (percent of the year). Rows end in CR LF, LF or CR; cells are separated by tabs.
//
// Engine code. A text without a line end holds nothing; cells that are missing or do not
// begin with a number read as 0.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace modLoads {

struct ResidentialLoads {
    std::array<double, 2> maximumLoad{};  // kBtu/h, cooling and heating
    std::array<double, 2> runningTime{};  // percent of the year's 8760 hours
};

std::optional<ResidentialLoads> ParseResidentialLoads(std::string_view clipboard);

}  // namespace modLoads
