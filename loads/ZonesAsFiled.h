// A zone file as a window last read or wrote it: the file and a stamp of its bytes then, so that
// a change of the file since can be told and named. A loads window keeps one for its zones, and
// each design for its own. Beside it, a digest of the zones a design's results were found with.
//
// No file access fails: a file that cannot be read has an empty stamp and no bytes.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "zones/Zone.h"

namespace ModLoadsIO {

struct ZonesAsFiled {
    std::filesystem::path file;  // the zone file
    std::string stamp;           // FileStamp of the file as read or written
};

// Every value of `zones` (numbers to the last bit) with the design loop flow (gpm per ton) and
// inlets (deg F per mode) kept with them, but not the zones' names, which follow their places;
// empty without zones, or with a zone without a unit, as a Calculate rates no such zone.
// Without `withLoadSideFlows` the units' load-side flows are left out, as files written before
// they were kept digested them.
std::string ZonesDigest(const std::vector<const Zone*>& zones, double flowRate,
                        const std::array<double, 2>& inletTemp, bool withLoadSideFlows);

// A number no change of the user's to any zones had before.
int64_t NextZonesEdit();

// A digest of the bytes of the file; empty where it is gone or cannot be read.
std::string FileStamp(const std::filesystem::path& path);

}  // namespace ModLoadsIO
