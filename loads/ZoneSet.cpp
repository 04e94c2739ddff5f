#include "loads/ZoneSet.h"

namespace modLoads {

std::shared_ptr<ZoneSet> CopyOfZoneSet(const ZoneSet& set) {
    auto copy = std::make_shared<ZoneSet>(set);
    for (Zone& zone : copy->zones.ZoneList) {
        if (zone.pump()) zone.setPump(std::make_shared<MiniPump>(*zone.pump()));
    }
    return copy;
}

}  // namespace modLoads
