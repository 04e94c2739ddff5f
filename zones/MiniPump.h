// The rating of the heat pump chosen for a zone at the zone's design conditions, copied from
// the catalogue or typed in for a custom pump. A plain record: per-mode members take mode
// 0 cooling, 1 heating (2 is declared and unused); an index outside 0-2 raises run-time
// error 9 and stores nothing.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

class MiniPump {
public:
    // 1 when the values were typed in by the user, 0 when they come from the catalogue.
    int16_t customPump() const { return customPump_; }
    void setCustomPump(int16_t value) { customPump_ = value; }

    // Number of units of the pump in the zone.
    int16_t number() const { return number_; }
    void setNumber(int16_t value) { number_ = value; }

    // Load-side nominal flow, air CFM or water gpm. Kept as a double, handed out as a 16-bit
    // whole number (half to even; 6 when out of range).
    int16_t nominalFlow() const;
    void setNominalFlow(int16_t value) { nominalFlow_ = value; }

    // 0 water-to-air, 1 water-to-water.
    int16_t pumpType() const { return pumpType_; }
    void setPumpType(int16_t value) { pumpType_ = value; }

    const std::string& name() const { return name_; }
    void setName(std::string value) { name_ = std::move(value); }
    const std::string& mfgName() const { return mfgName_; }
    void setMfgName(std::string value) { mfgName_ = std::move(value); }
    const std::string& seriesName() const { return seriesName_; }
    void setSeriesName(std::string value) { seriesName_ = std::move(value); }

    // Coefficient of performance at the design conditions.
    double efficiency(int mode) const;
    void setEfficiency(int mode, double value);
    // Power input, kW.
    double watts(int mode) const;
    void setWatts(int mode, double value);
    // Capacity, kBtu/h.
    double capacity(int mode) const;
    void setCapacity(int mode, double value);
    // Source water flow through the pump, gpm.
    double flowRate(int mode) const;
    void setFlowRate(int mode, double value);
    // Part-load factor.
    double plf(int mode) const;
    void setPlf(int mode, double value);
    // Entering load temperature, F (air for water-to-air, load water for water-to-water).
    double elt(int mode) const;
    void setElt(int mode, double value);
    // Entering load flow: air CFM or water gpm.
    double elf(int mode) const;
    void setElf(int mode, double value);

private:
    static constexpr int kModes = 3;

    int16_t customPump_ = 0;
    int16_t number_ = 0;
    double nominalFlow_ = 0.0;
    int16_t pumpType_ = 0;
    std::string name_;
    std::string mfgName_;
    std::string seriesName_;
    double efficiency_[kModes] = {};
    double watts_[kModes] = {};
    double capacity_[kModes] = {};
    double flowRate_[kModes] = {};
    double plf_[kModes] = {};
    double elt_[kModes] = {};
    double elf_[kModes] = {};
};
