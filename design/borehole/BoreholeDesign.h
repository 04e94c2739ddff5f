// The inputs and the last sizing results of one vertical borehole-field design, in English
// units (deg F, ft, in, gpm per ton, Btu/(h ft F), ft2/day, kW, kBtu/h). Mode index 0 is
// cooling and 1 heating. Member initialisers are the built-in defaults of a new commercial
// design; NewBoreholeDesign gives those of the residential view.
//
// Plain data: the borehole window holds one, its design and defaults files read and write it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "design/LoopFluid.h"

namespace borehole {

inline constexpr char kNoGridFile[] = "ZAV_No_Grid_File";

// What the sizing leaves behind and the design file keeps.
struct SizingResults {
    std::array<double, 2> peakLoad{};            // kBtu/h
    std::array<double, 2> peakDemand{};          // kW
    std::array<double, 2> pumpCOP{};             // heat-pump COP
    std::array<double, 2> systemCOP{};           // system COP
    std::array<double, 2> systemFlowRate{};      // gpm
    std::array<double, 2> requiredLength{};      // ft, total bore length
    std::array<double, 2> temperaturePenalty{};  // deg F
    double annualGroundLoad = 0;                 // kBtu/h, positive when heat is extracted
    // Hybrid cooling tower (cooling) and boiler (heating).
    std::array<double, 2> hybridPercent{};  // load balance, percent
    std::array<double, 2> peakOnly{};       // 1: that mode sized on its peak load only
    double condenserCapacity = 0;           // kBtu/h
    double requiredCondenserCapacity = 0;   // kBtu/h
    double coolingTowerFlowRate = 0;        // gpm
    double coolingRange = 10;               // deg F
    double coolingTowerHours = 0;           // h/yr
    double boilerCapacity = 0;              // kBtu/h
    // The bores of the field the lengths were found for, which rows typed since do not change;
    // 0 where no Calculate gave them, and they stand for the design's field.
    int16_t boreholeNumber = 0;
    // COP per mode that the finance import reads: the sizing's heat-pump COP, or a
    // simulation's seasonal one; element 2 is declared and unused.
    std::array<double, 3> seasonalCOP{};
    // Carried through the design file without a meaning.
    std::array<double, 2> reserved7{1, 1};
    std::array<double, 2> reserved8{};
    std::array<double, 2> reserved9{};

    bool operator==(const SizingResults&) const = default;
};

// The bores the lengths of `results` stand for: their own field's, or else `designBores`.
inline int16_t ResultsBores(const SizingResults& results, int16_t designBores) {
    return results.boreholeNumber > 0 ? results.boreholeNumber : designBores;
}

struct BoreholeDesign : design_fluid::LoopFluid {
    // Fluid: the temperatures and flows; what flows is the LoopFluid.
    std::array<double, 2> inletTemp{85, 50};       // design heat-pump entering fluid, deg F
    std::array<double, 2> unitOutletTemp{95, 44};  // heat-pump leaving fluid, deg F
    double flowRate = 3.0;                         // gpm per ton
    std::array<double, 2> inletLoadAirTemp{67, 70};
    std::array<double, 2> inletLoadWaterTemp{55, 100};
    std::array<double, 2> minflowRate{2.8, 4.2};
    std::array<int16_t, 2> reserved1{1, 1};
    std::array<double, 2> reserved2{};
    std::array<double, 2> reserved3{};

    // Soil.
    double groundTemp = 62;            // deg F
    double thermalConductivity = 1.3;  // Btu/(h ft F)
    double thermalDiffusivity = 0.75;  // ft2/day
    int16_t soilType = 3;              // 0-8 the soil list, 9 a typed name
    std::string otherSoilName;         // not kept in files
    double numberOfYears = 15;         // prediction time
    double diffusionLimit = 30;        // ft

    // Pipe and borehole.
    int16_t pipeSize = 3;                           // 3/4, 1, 1 1/4, 1 1/2 in.
    int16_t pipeType = 1;                           // SDR9, SDR11, SDR17, SCH40, SCH80, RAUPEX
    int16_t flowType = 0;                           // turbulent, transition, laminar
    std::array<double, 2> pipeDiameter{1.9, 1.55};  // outer, inner; in
    double pipeResistance = 0.075;                  // h ft F/Btu
    double boreholeDiameter = 5;                    // in
    double groutConductivity = 0.85;                // Btu/(h ft F)
    double boreholeResistance = 0.196;              // h ft F/Btu
    int16_t pipeConfiguration = 0;                  // single, double U-tube
    int16_t pipePlacement = 1;                      // close together, average, along outer wall
    double reserved4 = 1.9;
    double reserved5 = 100;
    double reserved6 = 0;

    // Field arrangement.
    std::array<double, 2> patternRows{6, 4};  // rows across, rows down; fractions stay
    double boreSeparation = 20;               // ft
    int16_t boresPerParallelLoop = 2;
    int16_t boreholeNumber = 24;    // rows product, or the points of the grid file
    double fixedLength = 300;       // ft, bore length of the fixed length mode
    double savedFixedLength = 300;  // ft, kept while the mode is off
    // The sizing's inlet and outlet temperatures, deg F, kept while the fixed length mode solves
    // its own.
    std::array<double, 2> savedInletTemp{85, 50};
    std::array<double, 2> savedOutletTemp{95, 44};
    bool fixedLengthMode = false;
    bool useExternalFile = false;
    std::string gridFileName = kNoGridFile;  // below "Grid Files"
    // The sizing takes the g-function method (the design file keeps it, the defaults file not).
    bool useGFunction = false;

    // Extra power.
    std::array<double, 7> extraKW{};                     // kW
    double pumpMotorEfficiency = 85;                     // percent
    std::array<double, 2> towerMotorEfficiency{85, 85};  // tower pump, tower fan; percent

    SizingResults results;

    bool operator==(const BoreholeDesign&) const = default;
};

// The built-in defaults; the residential view starts with one row across, two down and one
// bore per parallel circuit.
BoreholeDesign NewBoreholeDesign(bool residential);

// Rows across x rows down, rounded half to even to a 16-bit count; 6 when it does not fit.
int16_t RowsProduct(const std::array<double, 2>& patternRows);

// The depth of each of a field's `bores` that share `totalLength` between them, ft; 0 for a
// field without bores.
double BoreDepth(double totalLength, int16_t bores);

// The field length a fixed-length Calculate found its inlets for, ft: each loaded mode's
// length is the whole field's; 0 where no mode had a load.
inline double FixedLengthFound(const SizingResults& results) {
    return std::max(results.requiredLength[0], results.requiredLength[1]);
}

}  // namespace borehole
