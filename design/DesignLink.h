// What a design file keeps of the link to a loads window: the loads window's form name, the
// heat-pump series, the zone file with its folder (relative to the program folder, as the loads
// window gives it) and the number of zones. Plain data.
#pragma once

#include <cstdint>
#include <string>

struct DesignLink {
    std::string linkType;
    std::string activeSeries;
    std::string workingZoneFile;
    std::string workingZoneDirectory;
    int16_t zoneNumber = 0;

    bool operator==(const DesignLink&) const = default;
};
