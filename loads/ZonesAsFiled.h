// Zones as their zone file holds them: a digest of every value the file keeps of the zones and of
// the design conditions kept with them, and a stamp of the file's bytes. A loads window keeps
// them for the zones it last read from or wrote to its file, each design for its own zones, so
// that a change since, of the zones or of the file, can be told.
//
// No file access fails: a file that cannot be read has an empty stamp.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "zones/Zone.h"

namespace ModLoadsIO {

struct ZonesAsFiled {
    std::string digest;                 // ZonesDigest of the zones as filed; empty for none
    std::array<double, 2> inletTemp{};  // the inlets filed with them, deg F per mode
    std::filesystem::path file;         // the zone file
    std::string stamp;                  // FileStamp of the file as read or written
};

// Every value of `zones` (numbers to the last bit) with the design loop flow (gpm per ton) and
// inlets (deg F per mode) kept with them, but not the zones' names, which follow their places;
// empty without zones. A zone without a unit counts by its title where `unitsOptional`, and
// otherwise leaves the digest empty, as a Calculate rates no such zone. Without
// `withLoadSideFlows` the units' load-side flows are left out, as files written before they
// were kept digested them.
std::string ZonesDigest(const std::vector<const Zone*>& zones, double flowRate,
                        const std::array<double, 2>& inletTemp, bool withLoadSideFlows,
                        bool unitsOptional);

// A digest of the bytes of the file; empty where it is gone or cannot be read.
std::string FileStamp(const std::filesystem::path& path);

}  // namespace ModLoadsIO
