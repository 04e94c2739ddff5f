// One loads zone: design-day block loads, full-load hours, days of use, monthly loads and the
// heat pump chosen for it. A plain record kept by the loads windows, with copies in the design
// windows. Indexed members check every index against their declared bounds and raise run-time
// error 9, storing nothing; `hours` raises 6 for a value outside the 16-bit range.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "zones/MiniPump.h"

class Zone {
public:
    // Monthly total load, kBtu; month 0-12 (0-11 in use, calendar order), mode 0-1.
    double totalLoads(int month, int mode) const;
    void setTotalLoads(int month, int mode, double value);

    // Monthly peak load, Btu/h; month 0-12, mode 0-1.
    double peakLoads(int month, int mode) const;
    void setPeakLoads(int month, int mode, double value);

    // Hours at peak; mode 0-1.
    double hoursAtPeak(int mode) const;
    void setHoursAtPeak(int mode, double value);

    // Design-day load of a time-of-day period, kBtu/h; period 0-4 (0-3 in use: 8 a.m. - noon,
    // noon - 4 p.m., 4 p.m. - 8 p.m., 8 p.m. - 8 a.m.), mode 0-2 (0 gains, 1 losses).
    double gains(int period, int mode) const;
    void setGains(int period, int mode, double value);

    // Days of use per week.
    double days() const { return days_; }
    void setDays(double value) { days_ = value; }

    // Annual equivalent full-load hours; mode 0-2 (0-1 in use). Stored as a 16-bit whole
    // number: a written value is rounded half to even, and one outside the range raises 6.
    double hours(int mode) const;
    void setHours(int mode, double value);

    // The zone's list text ("Zone 3").
    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }

    // The zone's reference label.
    const std::string& title() const { return title_; }
    void setTitle(std::string value) { title_ = std::move(value); }

    // The heat pump chosen for the zone, held by reference: copies of a zone share it. A new
    // zone has none; every creator of a zone sets one at once.
    const std::shared_ptr<MiniPump>& pump() const { return pump_; }
    void setPump(std::shared_ptr<MiniPump> value) { pump_ = std::move(value); }

private:
    static constexpr int kMonths = 13;
    static constexpr int kPeriods = 5;

    double totalLoads_[kMonths][2] = {};
    double peakLoads_[kMonths][2] = {};
    double hoursAtPeak_[2] = {};
    double gains_[kPeriods][3] = {};
    double days_ = 0.0;
    int16_t hours_[3] = {};
    std::string name_;
    std::string title_;
    std::shared_ptr<MiniPump> pump_;
};
