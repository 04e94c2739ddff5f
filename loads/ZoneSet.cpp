/*
 * Tells a set's own changes from what its file gave by comparing two edit numbers, and makes
 * copies of sets that share no pump with their source. TakeAsRead levels the numbers; a later
 * change that gives `edit` a new number sets them apart again. FiledConditions goes back to the
 * file itself, so it leaves the set in memory untouched.
 */
#include "loads/ZoneSet.h"

#include <utility>

#include "loads/WorkingZoneFile.h"
#include "runtime/RunTimeError.h"

namespace modLoads {

ModLoadsIO::ZoneDesignConditions NewZoneConditions(std::string activeSeries) {
    ModLoadsIO::ZoneDesignConditions conditions;
    conditions.inletTemp = {85, 50};
    conditions.flowRate = 3.0;
    conditions.activeSeries = std::move(activeSeries);
    conditions.inletLoadAirTemp = {67, 70};
    conditions.inletLoadWaterTemp = {55, 100};
    return conditions;
}

// A default set has `edit` 0 and `readEdit` -1, so it counts as changed until TakeAsRead levels
// the two.
bool HoldsUserChanges(const ZoneSet& set) { return set.edit != set.readEdit; }

void TakeAsRead(ZoneSet& set) {
    set.unsaved = false;
    set.readEdit = set.edit;
}

std::vector<Zone> OwnCopies(std::vector<Zone> zones) {
    for (Zone& zone : zones) {
        // A zone holds its pump by shared pointer, so each one gets a new MiniPump; a zone without
        // a pump stays without.
        if (zone.pump()) zone.setPump(std::make_shared<MiniPump>(*zone.pump()));
    }
    return zones;
}

std::shared_ptr<ZoneSet> CopyOfZoneSet(const ZoneSet& set) {
    auto copy = std::make_shared<ZoneSet>(set);
    // The edit numbers and flags come along with the struct copy, so the copy answers
    // HoldsUserChanges as its source does.
    copy->zones.ZoneList = OwnCopies(std::move(copy->zones.ZoneList));
    return copy;
}

std::optional<ModLoadsIO::ZoneDesignConditions> FiledConditions(
    const ZoneSet& set, const std::string& defaultActiveSeries, LoadsForm reader) {
    const ModLoadsIO::WorkingZoneFile& working = set.zones.workingFile;
    if (!working.workingFileCheck || working.workingZoneFile.empty()) return std::nullopt;
    try {
        return ModLoadsIO::ReadZoneFile(ModLoadsIO::StoredZoneFilePath(working),
                                        defaultActiveSeries, reader)
            .conditions;
    } catch (const runtime::RunTimeError&) {
        // Gone, cut short or unreadable: the file holds no conditions to keep.
        return std::nullopt;
    }
}

}  // namespace modLoads
