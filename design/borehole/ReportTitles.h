// The column titles line of the borehole window's monthly and hourly data reports.
#pragma once

#include <cstdint>
#include <string>

namespace borehole {

// `firstTitle` heads the first column; the hourly report (`splitPower`) follows the power title
// with its heating and cooling power titles.
std::string ReportTitlesLine(int32_t firstTitle, bool splitPower);

}  // namespace borehole
