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
    // Its file does not hold the zones: the user changed them since they were last read from
    // their file or written there, or another window wrote other zones there since (what the
    // loads window's Save button shows); and the number of the user's last change.
    bool unsaved = false;
    int64_t edit = 0;
    // The set of a loads window its last design left: it shows the conditions the window keeps
    // and takes no key, until New or Open starts a set there.
    bool leftBehind = false;
    // The change the set held as it was read from its file, or taken at a link as its file
    // held it; -1 for a set the user started. While `edit` is still that one, nothing in the
    // set is the user's own: a file another window writes over it loses nothing typed.
    int64_t readEdit = -1;
};

// Whether the set holds changes of the user's, saved or not: it changed since it was read
// from its file or taken as its file held it.
bool HoldsUserChanges(const ZoneSet& set);

// The set as its file holds it: saved, with no change of the user's.
void TakeAsRead(ZoneSet& set);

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
