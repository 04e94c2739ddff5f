// The zone file (".zon"): the zones of a loads panel with their rated pumps, load flows and
// monthly loads, and once per file the panel's design and rating conditions. Values are kept
// in the records' English units, one value a line.
//
// The reader builds the whole contents in a fresh value and returns it only when every line it
// needs was read; it raises 53 (missing file) or 62 (file cut short). Every number meets the
// rule of the box that shows it (ZoneFieldRules.h): one the box would replace is replaced the
// same way, and the contents say so; a zone count that is no whole number of zones, or that
// leaves lines unread, and a number beyond any double raise 380 naming the file, the line and
// its text. The writer replaces the file only when all was written (75 or 61 otherwise, the
// old file kept).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "heatpumps/LoadsPumpCatalogue.h"
#include "loads/ZonePanel.h"
#include "zones/Zone.h"

namespace ModLoadsIO {

inline constexpr char kZoneFileHeader[] = "Zone Data File Version ";

// The panel's values kept once per file (members of the loads window of the same names).
struct ZoneDesignConditions {
    double flowRate = 0;                       // design loop flow, gpm per ton
    std::array<double, 2> inletTemp{};         // design entering water temperature per mode, deg F
    std::string activeSeries;                  // manufacturer name directly followed by series name
    std::array<double, 2> inletLoadAirTemp{};  // deg F, cooling wet bulb, heating dry bulb
    std::array<double, 2> inletLoadWaterTemp{};  // deg F

    bool operator==(const ZoneDesignConditions&) const = default;
};

struct ZoneFileContents {
    double version = 0;       // from the last three characters of line 1
    std::vector<Zone> zones;  // in file order, unnamed, each with its own pump
    ZoneDesignConditions conditions;
    bool valuesReplaced = false;  // a value outside its box's rule was replaced as the box would
};

// The bytes WriteZoneFile writes: the header with the program's version and every block.
std::string ZoneFileText(const std::vector<Zone>& zones, const ZoneDesignConditions& conditions);

// Writes them.
void WriteZoneFile(const std::filesystem::path& target, const std::vector<Zone>& zones,
                   const ZoneDesignConditions& conditions);

// Reads a zone file of any version; blocks that the version lacks take their defaults, the
// active series `defaultActiveSeries`. The hours take the rule of the `reader` window's box.
ZoneFileContents ReadZoneFile(const std::filesystem::path& path,
                              const std::string& defaultActiveSeries,
                              modLoads::LoadsForm reader = modLoads::LoadsForm::frmAvgBlock);

// The active series that a file older than 2.1 gets: the first manufacturer of the window's
// catalogue index with its first series; empty when the window has no catalogue.
std::string DefaultActiveSeries(const heatpumps::LoadsPumpIndex& catalogue);

}  // namespace ModLoadsIO
