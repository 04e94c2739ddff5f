// What a loads window keeps for the loads procedures: the zone set it shows (the zone list with
// the working zone file and the design and rating conditions, a design's own set or the
// window's), its copy of the heat-pump catalogue index and the two rows of loaded series pumps
// and, in the average block loads window, the year totals of the zone on display. The
// procedures read and change it in place.
#pragma once

#include <array>
#include <memory>

#include "heatpumps/CatalogueFaultsTold.h"
#include "heatpumps/LoadsPumpCatalogue.h"
#include "loads/ZoneFile.h"
#include "loads/ZonePanel.h"
#include "loads/ZoneSet.h"

namespace modLoads {

struct LoadsPanel {
    // The set shown; never null.
    std::shared_ptr<ZoneSet> shown = std::make_shared<ZoneSet>();
    ZonePanel& zones() { return shown->zones; }
    const ZonePanel& zones() const { return shown->zones; }
    // flowRate, inletTemp, activeSeries, inletLoadAirTemp and inletLoadWaterTemp.
    ModLoadsIO::ZoneDesignConditions& conditions() { return shown->conditions; }
    const ModLoadsIO::ZoneDesignConditions& conditions() const { return shown->conditions; }
    // zavMfgCount, zavPumpNames and zavTotalSeriesCount.
    heatpumps::LoadsPumpIndex catalogue;
    // Row 0 rates the zones' pumps, row 1 fills the pump selection lists.
    heatpumps::LoadsPumpRows PumpList;
    // Average block loads window: the sum of the 12 monthly totals of each mode, kBtu.
    std::array<double, 2> yearTotal{};
    // The faults of catalogue files told so far.
    heatpumps::CatalogueFaultsTold faultsTold;
};

}  // namespace modLoads
