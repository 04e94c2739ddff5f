// One catalogue heat-pump model (`pump`) and its parts: source rating rows with their flow
// points, load-temperature and load-flow correction points, and the fitted curves.
//
// Units are English throughout: deg F, gpm, CFM (air) or gpm (water) of load flow, kBtu/h of
// capacity and kW of power (the `watts` members hold kW); correction values are factors, 1.0
// meaning no correction. Mode index 0 is cooling, 1 heating. The records are plain values that
// copy member by member; every array keeps its declared bounds, wider than used in places,
// and raises error 9 for an index outside them.
#pragma once

#include <cstdint>
#include <string>

#include "heatpumps/IndexedMember.h"
#include "heatpumps/PumpIndexRecords.h"

namespace heatpumps {

inline constexpr int kCooling = 0;
inline constexpr int kHeating = 1;

// pumpType values.
inline constexpr int16_t kWaterToAir = 0;
inline constexpr int16_t kWaterToWater = 1;

// Fitted curves; the first index is the power of the variable, the second the mode.
struct coefficients {
    // Factors as cubics in the entering load temperature E (deg F).
    IndexedMember2<double, 4, 2> wattsCorrection;
    IndexedMember2<double, 4, 2> capacityCorrection;
    // Factors as cubics in the load flow, percent of nominalFlow.
    IndexedMember2<double, 4, 2> wattsFlowCorrection;
    IndexedMember2<double, 4, 2> capacityFlowCorrection;
    // kW and kBtu/h as quadratics in the entering source water temperature T (deg F);
    // the term k = 3 is declared but never used.
    IndexedMember2<double, 4, 2> watts;
    IndexedMember2<double, 4, 2> capacity;

    bool operator==(const heatpumps::coefficients&) const = default;
};

// One rating value pair.
struct HeatMode {
    double watts = 0;     // kW
    double capacity = 0;  // kBtu/h

    bool operator==(const heatpumps::HeatMode&) const = default;
};

// One source flow point of a rating row.
struct flowRate {
    IndexedMember<heatpumps::HeatMode, 3> HeatMode;  // modes 0 and 1 in use
    double flowRate = 0;                             // gpm

    bool operator==(const heatpumps::flowRate&) const = default;
};

// One source rating row at one entering water temperature. Flow points 0 and 1 are the two
// rated flows; point 2 is carried through the series file.
struct ewt {
    IndexedMember<heatpumps::flowRate, 4> flowRate;
    double temperature = 0;  // deg F

    bool operator==(const heatpumps::ewt&) const = default;
};

// One load-temperature correction point: entering air (wet bulb cooling, dry bulb heating)
// of a water-to-air pump, entering load water of a water-to-water pump.
struct eat {
    IndexedMember<double, 3> temperature;  // deg F, per mode
    IndexedMember<double, 3> capacityCorrection;
    IndexedMember<double, 3> wattsCorrection;

    bool operator==(const heatpumps::eat&) const = default;
};

// One load-flow correction point.
struct elf {
    IndexedMember<double, 3> capacityCorrection;
    IndexedMember<double, 3> wattsCorrection;
    IndexedMember<double, 2> percent;  // percent of nominalFlow, per mode

    bool operator==(const heatpumps::elf&) const = default;
};

struct pump {
    // Air CFM (water-to-air) or water gpm (water-to-water); 0 means no load-flow data.
    double nominalFlow = 0;
    heatpumps::coefficients coefficients;
    heatpumps::PumpManufacturerInfo mfgInfo;
    heatpumps::PumpSeriesInfo seriesInfo;
    IndexedMember<heatpumps::eat, 6> eat;  // points 0-4 in use
    IndexedMember<heatpumps::elf, 6> elf;  // points 0-4 in use
    // Rows 0-2 are the heating rows, 3-5 the cooling rows; row 6 stays empty.
    IndexedMember<heatpumps::ewt, 7> ewt;
    // Source-flow factor (f, mode): f = 0 capacity, f = 1 power; the value at the second
    // rating flow over the value at the first.
    IndexedMember2<double, 2, 2> flowCf;
    int16_t pumpType = kWaterToAir;
    std::string name;

    bool operator==(const heatpumps::pump&) const = default;
};

}  // namespace heatpumps
