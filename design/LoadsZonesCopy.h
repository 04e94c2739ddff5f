// The zones a design's pull would take from its loads window, copied as the pull copies them
// and held apart from the design: what a Calculate would size, for a check that must leave the
// design and the loads window as they are.
#pragma once

#include <vector>

#include "calc/CalculationWindow.h"
#include "zones/Zone.h"

class LoadsWindow;

// Zone `from` as the design's own copy holds it, named by its position `number` (from 1).
Zone PulledZone(const Zone& from, int number);

class LoadsZonesCopy : public CalculationWindow {
public:
    // Raises what reading the loads window's zones raises.
    LoadsZonesCopy(LoadsWindow& loads, int metric);

    int16_t zoneNumber() const override { return zoneNumber_; }
    // Run-time error 9 outside the copied zones.
    const Zone& ZoneList(int zone) const override;
    // The copy stands for no window: nothing to fill or bound.
    void setSettingUnits(bool) override {}
    int MetricCheckValue() const override { return metric_; }
    void setCACondenserCapacityUpDownMin(double) override {}

private:
    std::vector<Zone> zones_;
    int16_t zoneNumber_ = 0;
    int metric_ = 0;
};
