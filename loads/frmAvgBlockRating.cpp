// The rating of the zone's heat pump at the average block loads window's design conditions,
// and the two members by which the borehole simulations rate it at other conditions.
#include <QWidget>

#include "loads/ZonePumpRating.h"
#include "loads/frmAvgBlock.h"
#include "runtime/RunTimeError.h"

namespace {

// Written by LOGetActivePump into the pump's name when it has no model to hand out, so the text
// also serves callers as the sign of an empty result.
constexpr char kNoPump[] = "No Pump";

}  // namespace

// The load-side temperatures and flows reach the rating through members, not parameters. Callers
// therefore fill temporaryInletTemp_ first, and LOUpdatePumpsCommand_Click also sets
// temporaryInletFlow_ and raises samePumpUpdated_.
void frmAvgBlock::SetPumpValues(const heatpumps::pump& pump, int16_t units, int16_t zoneIndex) {
    const ModLoadsIO::ZoneDesignConditions& conditions = panel().conditions();
    refuseRating(
        pump, modLoads::RateZonePump(pump, units, zoneAt(zoneIndex), conditions.inletTemp,
                                     conditions.flowRate,
                                     {temporaryInletTemp_, temporaryInletFlow_, samePumpUpdated_}));
    noteRatedForLoads(zoneAt(zoneIndex));
    ShowSelectedZone(zoneIndex);
    setUnsaved();
}

void frmAvgBlock::LOGetActivePump(heatpumps::pump& activePump) {
    control(QStringLiteral("LOSelectFrame")).hide();
    int found = -1;
    if (const Zone* zone = selectedZone()) {
        // Slot 0 may still hold another zone's series, and findPump searches only what is loaded,
        // so the load has to come first.
        loadZonePumpSeries(*zone->pump());
        found = findPump(0, zone->pump()->name());
    }
    // Only the name is written on this path; the other fields keep what the caller passed in.
    if (found < 0) {
        activePump.name = kNoPump;
        return;
    }
    activePump = modLoads::ActivePumpCopy(panel().PumpList.PumpList(0, found));
}

void frmAvgBlock::LOGetWatts(heatpumps::pump& activePump, MiniPump& result, int16_t zoneIndex,
                             double enteringWaterTemp, double coolingLoad, double heatingLoad) {
    modLoads::RateAtLoads(activePump, result, *zoneAt(zoneIndex).pump(), enteringWaterTemp,
                          coolingLoad, heatingLoad, panel().conditions().flowRate);
}
