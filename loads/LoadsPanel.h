// What a loads window keeps for the loads procedures: its zone list with the working zone file,
// its copy of the heat-pump catalogue index and the two rows of loaded series pumps, its design
// and rating conditions and, in the average block loads window, the year totals of the zone on
// display. Plain data owned by the window; the procedures read and change it in place.
#pragma once

#include <array>

#include "heatpumps/CatalogueFaultsTold.h"
#include "heatpumps/LoadsPumpCatalogue.h"
#include "loads/ZoneFile.h"
#include "loads/ZonePanel.h"

namespace modLoads {

struct LoadsPanel {
    ZonePanel zones;
    // zavMfgCount, zavPumpNames and zavTotalSeriesCount.
    heatpumps::LoadsPumpIndex catalogue;
    // Row 0 rates the zones' pumps, row 1 fills the pump selection lists.
    heatpumps::LoadsPumpRows PumpList;
    // flowRate, inletTemp, activeSeries, inletLoadAirTemp and inletLoadWaterTemp.
    ModLoadsIO::ZoneDesignConditions conditions;
    // Average block loads window: the sum of the 12 monthly totals of each mode, kBtu.
    std::array<double, 2> yearTotal{};
    // The faults of catalogue files told so far.
    heatpumps::CatalogueFaultsTold faultsTold;
};

}  // namespace modLoads
