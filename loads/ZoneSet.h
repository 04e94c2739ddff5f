// One design's zones: the zone list with its file, the design loop conditions the zone file
// keeps with them, and what the user changed of them since they were filed. Each design holds
// its own set; a loads window edits the set of the design it shows, in place, and holds a set
// of its own while it shows no design's. A design linked to a loads window starts from a copy
// of the set shown there; from then on the two are apart.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "loads/ZoneFile.h"
#include "loads/ZonePanel.h"

namespace modLoads {

// The design loop conditions of a new loads window: inlets 85 / 50 F, 3 gpm per ton, entering
// load temperatures of 67 / 70 F air and 55 / 100 F water; the active series `activeSeries`.
ModLoadsIO::ZoneDesignConditions NewZoneConditions(std::string activeSeries = {});

struct ZoneSet {
    ZonePanel zones;
    // Never those of no box (0 F, a flow of 0): a set no zone file filled holds a new window's.
    ModLoadsIO::ZoneDesignConditions conditions = NewZoneConditions();
    // The user changed the zones since they were last read from their file or written there
    // (what the loads window's Save button shows), and the number of that last change.
    bool unsaved = false;
    int64_t edit = 0;
    // The set of a loads window its last design left: it shows the conditions the window keeps
    // and takes no key, until New or Open starts a set there.
    bool leftBehind = false;
};

// Zones whose units are their own: a change of the copies' units leaves those of `zones` alone.
std::vector<Zone> OwnCopies(std::vector<Zone> zones);

// A set of its own with every value of `set`: the zones' units are copies, not shared.
std::shared_ptr<ZoneSet> CopyOfZoneSet(const ZoneSet& set);

// The design conditions the zone file of `set` holds, read as a window of `reader` reads them
// (a file without a series takes `defaultActiveSeries`); none where the set has no file or
// its file cannot be read. What the user typed into the set and never filed is not among them.
std::optional<ModLoadsIO::ZoneDesignConditions> FiledConditions(
    const ZoneSet& set, const std::string& defaultActiveSeries, LoadsForm reader);

}  // namespace modLoads
