// The inputs and the last sizing results of one surface-water (pond or lake) design, in English
// units (deg F, ft, ft2, in, gpm, gpm per ton, kBtu/h, kW, lb/ft3, Btu/(lb F), ft2/day). Mode
// index 0 is cooling (summer) and 1 heating (winter); two-element header arrays are 0 primary,
// 1 branch. Member initialisers are the built-in defaults of a new design.
//
// Plain data: the surface-water window holds one, its design and defaults files read and write it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "design/LoopFluid.h"

namespace surfacewater {

// What Calculate leaves behind; the design file keeps all but the capacity and the flows.
struct SizingResults {
    std::array<double, 2> peakLoad{};        // kBtu/h, peak block load
    std::array<double, 2> unitPower{};       // kW, heat pumps at the peak block
    std::array<double, 2> totalCapacity{};   // kBtu/h, installed
    std::array<double, 2> totalUnitPower{};  // kW, rated
    std::array<double, 2> pumpCOP{};
    std::array<double, 2> systemCOP{};
    std::array<double, 2> unitOutletTemp{65, 30};  // deg F
    std::array<double, 2> systemFlow{};            // gpm
    std::array<double, 2> primaryHeaderFlow{};     // gpm, one primary line
    std::array<double, 2> branchHeaderFlow{};      // gpm, one branch line
    std::array<double, 2> circuitFlow{};           // gpm, one circuit
    std::array<double, 2> approachTemp{};          // deg F difference
    std::array<double, 2> totalLength{};           // ft of circuit pipe
    std::array<double, 2> loopHeadLoss{};          // ft of head, one circuit
    std::array<double, 2> headerHeadLoss{};        // ft of head, the headers
    std::array<double, 2> maxParallelLoops{1, 1};
    // COP per mode that the finance import reads (the heat-pump COP); element 2 stays 0.
    std::array<double, 3> seasonalCOP{};
    // A design-file slot this window never computes; read and written back unchanged.
    double annualGroundLoad = 0;

    bool operator==(const SizingResults&) const = default;
};

struct SurfaceWaterDesign : design_fluid::LoopFluid {
    // Fluid: the temperatures and flows; what flows is the LoopFluid.
    std::array<double, 2> inletTemp{55, 36};      // design heat-pump entering fluid, deg F
    double flowRate = 3.0;                        // gpm per ton
    std::array<double, 2> minflowRate{2.8, 4.2};  // gpm, one circuit
    std::array<double, 2> inletLoadAirTemp{67, 70};
    std::array<double, 2> inletLoadWaterTemp{55, 100};

    // Soil around the headers.
    double groundTemp = 62;                             // deg F
    double headerDepth = 4;                             // ft
    double airTempSwing = 22;                           // deg F
    int16_t soilType = 1;                        // 0 dry, 1 average, 2 wet, -1 none of them
    double soilDiffusivity = 0.6;                // ft2/day, the soil type's
    std::array<int16_t, 2> extremeDay{225, 34};  // warmest, coldest day of the year
    // Deg F at header depth, as the soil inputs above give them.
    std::array<double, 2> correctedGroundTemp{74.87822586437882, 49.908330284736756};

    // Piping.
    int16_t loopStyle = 0;            // 0 coil, 1 slinky
    int16_t loopPipeSize = 1;         // 3/4, 1, 1 1/4, 1 1/2 in.
    double loopPipeDiameter = 1.315;  // in, outside
    std::array<int16_t, 2> parallelLoops{1, 1};
    double extraEqvLength = 0;                   // ft per circuit
    std::array<double, 2> loopHeadLossPer100{};  // ft of head per 100 ft
    std::array<double, 2> headerLines{1, 0};     // a fraction typed stays
    std::array<int16_t, 2> headerPipeSize{3, 2};
    std::array<double, 2> headerWaterCoefficient{0.011, 0.01};
    std::array<double, 2> headerSoilCoefficient{0.0017, 0.0016};
    std::array<double, 4> headerHeadLossPer100{};      // primary c/h, branch c/h
    std::array<double, 4> headerLength{50, 50, 0, 0};  // primary water/soil, branch water/soil

    // Surface water.
    std::array<double, 2> waterLoopTemp{46, 39.2};          // deg F at circuit depth
    std::array<double, 4> waterHeaderTemp{70, 35, 70, 35};  // primary s/w, branch s/w
    int16_t surfaceWaterType = 1;                           // lake, pond, ocean, reservoir, river
    double surfaceArea = 4000;                              // ft2, for reference
    double loopPipeDepth = 12;                              // ft, for reference

    // Extra power.
    std::array<double, 7> extraKW{};  // 0 circulation pump input, 1 pump power, 2 additional
    double pumpMotorEfficiency = 80;  // percent

    double numberOfYears = 1;

    SizingResults results;

    bool operator==(const SurfaceWaterDesign&) const = default;
};

}  // namespace surfacewater
