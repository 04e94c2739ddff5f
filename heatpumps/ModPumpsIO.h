// The catalogue readers the loads windows call, and the existence test every catalogue reader
// uses.
//
// A read either replaces the window's members with the whole file's contents or changes
// nothing and returns the warning to show (missing file, or the error with file and line).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/LoadsPumpCatalogue.h"

namespace heatpumps::ModPumpsIO {

// True when `path` is a file that opens for reading; false for a folder or a missing file.
bool PumpFileExists(const std::filesystem::path& path);

// Reads "\pumps\PumpList.zav" into the window's zavMfgCount (rounded half to even),
// zavPumpNames and zavTotalSeriesCount.
std::optional<CatalogueMessage> ReadPumpListFile(LoadsPumpIndex& window);

// Reads the series file FileName into row `slot` (0 or 1) of the window's PumpList and sets
// Size(slot). The array grows to pumps 0 to the count when the count exceeds the other row's.
// A count of 0 sets Size(slot) to 0 and leaves the row's entries as they were.
std::optional<CatalogueMessage> ReadPumpSeriesFile(const std::string& FileName, int slot,
                                                   LoadsPumpRows& window);

}  // namespace heatpumps::ModPumpsIO
