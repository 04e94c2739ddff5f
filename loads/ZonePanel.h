// The zone list of a loads panel as the loads windows keep it: the zones in list order, the
// selected entry, the naming counter and the working zone file. The zone list operations
// change it and tell the window what to show (ZoneListOperations.h).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "loads/WorkingZoneFile.h"
#include "loads/ZonesAsFiled.h"
#include "zones/Zone.h"

namespace modLoads {

// The two loads windows, told apart by form name: any name but "frmZoneManage" is served as
// the average block loads window.
enum class LoadsForm { frmAvgBlock, frmZoneManage };
LoadsForm LoadsFormNamed(std::string_view formName);

inline constexpr int kZoneText = 2815;    // "Zone"
inline constexpr int kSelectText = 2837;  // "(Select)"

struct ZonePanel {
    // Entry i of the window's list LOZoneList shows ZoneList[i].name(); every zone has a pump.
    std::vector<Zone> ZoneList;
    int ListIndex = -1;     // the selected entry; -1 for none
    int16_t zoneCount = 0;  // the next new zone is numbered zoneCount + 1
    ModLoadsIO::WorkingZoneFile workingFile;
    // The zones, with the design conditions, as the window last read them from a zone file or
    // wrote them there.
    ModLoadsIO::ZonesAsFiled asFiled;

    // The number of zones in the list.
    int16_t zoneNumber() const { return static_cast<int16_t>(ZoneList.size()); }
};

}  // namespace modLoads
