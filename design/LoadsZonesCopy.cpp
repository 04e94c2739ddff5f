// The zones a design's pull would take, copied apart from the design.
#include "design/LoadsZonesCopy.h"

#include <QListWidget>

#include "shell/LoadsWindow.h"
#include "loads/PanelControls.h"
#include "runtime/RunTimeError.h"

LoadsZonesCopy::LoadsZonesCopy(LoadsWindow& loads, int metric) : metric_(metric) {
    // As many zones as the pull copies: those the loads window lists.
    const int count = modLoads::ZoneListBox(modLoads::FormOf(loads)).count();
    zones_.reserve(static_cast<size_t>(count));
    for (int zone = 0; zone < count; ++zone) {
        zones_.push_back(PulledZone(loads.ZoneList(zone), zone + 1));
    }
    zoneNumber_ = loads.zoneNumber();
}

const Zone& LoadsZonesCopy::ZoneList(int zone) const {
    if (zone < 0 || zone >= static_cast<int>(zones_.size())) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    return zones_[static_cast<size_t>(zone)];
}
