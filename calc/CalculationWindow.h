// The calling design window as the calculation procedures see it: its zones, its unit switch
// and the one control that the hybrid sizing writes. The borehole, horizontal and
// surface-water windows implement it. A zone index outside the window's list raises run-time
// error 9 from the implementation; the procedures pass every error on to the window.
#pragma once

#include <cstdint>

#include "zones/Zone.h"

class CalculationWindow {
public:
    virtual ~CalculationWindow() = default;

    // The number of zones in use.
    virtual int16_t zoneNumber() const = 0;

    // Zone `zone`, 0-based: zones 0 to zoneNumber() - 1. Its `pump` is set.
    virtual const Zone& ZoneList(int zone) const = 0;

    // The flag that makes the window's Change handlers return at once while code fills
    // controls.
    virtual void setSettingUnits(bool value) = 0;

    // The value of the hidden `MetricCheck` box: 1 metric, 0 English.
    virtual int MetricCheckValue() const = 0;

    // Writes `CACondenserCapacityUpDown`'s `Min`, in the window's display units (kBtu/h, or kW
    // in metric).
    virtual void setCACondenserCapacityUpDownMin(double minimum) = 0;
};
