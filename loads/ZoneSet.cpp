#include "loads/ZoneSet.h"

namespace modLoads {

std::vector<Zone> OwnCopies(std::vector<Zone> zones) {
    for (Zone& zone : zones) {
        if (zone.pump()) zone.setPump(std::make_shared<MiniPump>(*zone.pump()));
    }
    return zones;
}

std::shared_ptr<ZoneSet> CopyOfZoneSet(const ZoneSet& set) {
    auto copy = std::make_shared<ZoneSet>(set);
    copy->zones.ZoneList = OwnCopies(std::move(copy->zones.ZoneList));
    return copy;
}

}  // namespace modLoads
