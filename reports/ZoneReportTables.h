// The zone and pump rows every zone report form prints: FillZoneReportTables replaces the
// zone rows of the report project (Project ID 1) and their pump rows in the zone report
// database with exactly one zone row and one pump row per zone of a loads window, in list
// order, with Zone ID 1 to n.
//
// Values are written as the window shows them: converted to its unit system and formatted
// with fixed patterns, so the layouts print them unchanged. The rewrite is one transaction:
// when the database refuses any step, nothing of it stays, the report command is closed (the
// next report fetches its rows afresh) and the run-time error reaches the caller.
#pragma once

#include <span>
#include <string>

#include "zones/Zone.h"

namespace reports {

struct ZoneReportEntry {
    std::string listText;  // the zone's text in the window's zone list
    const Zone* zone = nullptr;
};

void FillZoneReportTables(std::span<const ZoneReportEntry> zones, bool metric);

}  // namespace reports
