// The hourly loads file of the hourly simulation: three header lines, then one comma-separated
// line per hour (label, date and time, heating load, cooling load, up to five more fields
// ignored), kBtu/h. The system never writes it.
//
// Engine code. A failure raises the run-time error with its description; the rows read before
// it stay in the table, the later ones stay 0.
#pragma once

#include <array>
#include <filesystem>
#include <string_view>

namespace borehole {

constexpr int kHourlyRows = 8761;  // hours 0 to 8760
// Row = hour, column = mode (0 cooling, 1 heating), kBtu/h. Hour 0 is the start of a run and
// carries no load.
using HourlyLoadTable = std::array<std::array<double, 2>, kHourlyRows>;

// Zeroes the table, then fills it from the file at `path`: data row k, counting from 1, is hour
// k. `rows` counts the data rows read, those before a failure too, and so the hours they feed.
// Raises 53 for a file that cannot be opened, 13 for a date that does not parse, 9 for a tenth
// field or a data row beyond hour 8760.
void ReadHourlyLoadsFile(const std::filesystem::path& path, HourlyLoadTable& table, int& rows);

// True when `text` is a calendar date with a time of day: m/d/yy, m/d/yyyy or yyyy-mm-dd,
// then after a blank h:mm or h:mm:ss (0 to 23 h), or 1 to 12 h followed by AM or PM.
bool IsDateAndTime(std::string_view text);

}  // namespace borehole
