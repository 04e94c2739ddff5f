// The zone list operations of a loads panel: add, copy, remove, renumber and clear zones, and
// take the zones of a zone file. Each works on the window's ZonePanel and returns what the
// window must show: the button states (as a ListChange), the entry to select and whether to
// bring the zone frame up with that zone.
//
// An operation that cannot apply (New on the average block loads window's one zone, Copy or
// Remove without a selected zone, Renumber on an empty list) changes nothing and returns
// ListChange::kNone. A zone counter at 32767 raises 6 before anything changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/LoadsPumpCatalogue.h"
#include "loads/ZoneFile.h"
#include "loads/ZonePanel.h"

namespace modLoads {

using heatpumps::TextLookup;

// The state an operation leaves the panel's buttons and frames in.
enum class ListChange {
    kNone,       // nothing changed
    kFirstZone,  // an empty list got its first zone: list buttons (zone manager), Clear, Print,
                 // Import and Save enabled; New disabled in the average block loads window
    kChanged,    // zones added, copied, removed or renumbered, and zones remain: Save enabled
    kEmptied,    // a removal took the last zone: list buttons, Clear, Print, Import and Save
                 // disabled, the zone frame hidden
    kCleared,    // as emptied, with New enabled and the monthly grid hidden
    kOpened,     // the zones of a zone file replaced the list
};

struct ListOutcome {
    ListChange change = ListChange::kNone;
    int selectEntry = -1;   // entry of LOZoneList to mark selected; -1 for none
    bool snapshot = false;  // make the zone frame visible and show the selected zone
    std::optional<std::string> workingZoneText;          // new text of LOWorkingZoneText
    std::optional<heatpumps::CatalogueMessage> message;  // the active series failed to load
};

// Text 2815 "Zone", a blank and the number.
std::string ZoneName(const TextLookup& lookup, int number);

// Appends a zone with the defaults of a new zone (7 days, 3 hours at peak, a custom "(Select)"
// pump of 1 unit) and the pump type, manufacturer and series of the window's active series,
// whose pumps it loads into row 1 of `PumpList`. The average block loads window takes one
// zone only.
ListOutcome AddZone(ZonePanel& panel, LoadsForm form, const heatpumps::LoadsPumpIndex& catalogue,
                    heatpumps::LoadsPumpRows& PumpList,
                    const ModLoadsIO::ZoneDesignConditions& conditions, const TextLookup& lookup);

// Appends a copy of the selected zone under the next name. Hours at peak and the monthly loads
// are not copied.
ListOutcome CopyZone(ZonePanel& panel, const TextLookup& lookup);

// Removes the selected zone; later zones move up whole, with their names, and the same entry
// (or the new last one) is selected. Removing the last zone empties the working file.
ListOutcome RemoveZone(ZonePanel& panel, const TextLookup& lookup);

// Names the zones Zone 1 to Zone n in list order and selects the first; the counter stays.
ListOutcome RenumberZones(ZonePanel& panel, const TextLookup& lookup);

// Empties the list, the working file and the counter.
ListOutcome ClearZones(ZonePanel& panel);

// Replaces the list by the zones of a zone file, named Zone 1 to Zone n, and selects the first.
// The working file is left to the caller.
ListOutcome TakeZonesFromFile(ZonePanel& panel, std::vector<Zone> zones, const TextLookup& lookup);

}  // namespace modLoads
