// A design window reduced to what the calculation procedures reach: a list of zones, the unit
// box and the condenser up-down's minimum, with a record of how the minimum was written.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "calc/CalculationWindow.h"
#include "runtime/RunTimeError.h"

namespace calc_test {

class FakeCalculationWindow : public CalculationWindow {
public:
    std::vector<Zone> zones;
    int metric = 0;
    bool settingUnits = false;
    std::optional<double> condenserMinimum;
    bool settingUnitsDuringWrite = false;
    bool failMinimumWrite = false;
    int zoneNumberOverride = -1;  // a count that disagrees with the list, when set

    int16_t zoneNumber() const override {
        return static_cast<int16_t>(zoneNumberOverride >= 0 ? zoneNumberOverride : zones.size());
    }
    const Zone& ZoneList(int zone) const override {
        if (zone < 0 || zone >= static_cast<int>(zones.size())) {
            runtime::Raise(runtime::kSubscriptOutOfRange);
        }
        return zones[zone];
    }
    void setSettingUnits(bool value) override { settingUnits = value; }
    int MetricCheckValue() const override { return metric; }
    void setCACondenserCapacityUpDownMin(double minimum) override {
        settingUnitsDuringWrite = settingUnits;
        if (failMinimumWrite) runtime::Raise(runtime::kMemberNotFound);
        condenserMinimum = minimum;
    }
};

// Loads of one zone: gains[block] = {cooling, heating}, kBtu/h.
struct ZoneLoads {
    std::array<std::array<double, 2>, 4> gains{};
    std::array<double, 2> hours{};
    double days = 7.0;
    std::array<double, 2> capacity{};
    std::array<double, 2> watts{};
};

inline Zone MakeZone(const ZoneLoads& loads) {
    Zone zone;
    auto pump = std::make_shared<MiniPump>();
    for (int mode = 0; mode < 2; ++mode) {
        for (int block = 0; block < 4; ++block)
            zone.setGains(block, mode, loads.gains[block][mode]);
        zone.setHours(mode, loads.hours[mode]);
        pump->setCapacity(mode, loads.capacity[mode]);
        pump->setWatts(mode, loads.watts[mode]);
    }
    zone.setDays(loads.days);
    zone.setPump(pump);
    return zone;
}

}  // namespace calc_test
