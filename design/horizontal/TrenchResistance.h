// The ground resistances of one trench for the three heat pulses of the sizing (annual,
// monthly, peak). Every pipe of the trench's cross-section is a cylinder source; the ground
// surface stays at the undisturbed temperature through a mirror image of every pipe above it
// with the opposite sign. The resistance a pipe feels is the sum of the effects of all pipes
// and images; the trench's value is the mean over its real pipes. Lengths in ft unless inches
// are named, resistances in h ft F/Btu.
//
// Engine code. The model is built once per Calculate: it does not change while the length
// iteration runs.
#pragma once

#include <cstdint>
#include <vector>

#include "calc/CalculationTypes.h"

namespace horizontal {

struct HorizontalDesign;

struct TrenchGeometry {
    int16_t configuration = 0;
    int16_t pipesPerTrench = 1;
    double depth = 6;                  // ft, of the lowest pipe
    double verticalSeparation = 12;    // in (Y)
    double horizontalSeparation = 12;  // in (X)
    double loopDiameter = 36;          // in, slinky coils
    bool offset = false;
    double outerDiameter = 1.32;  // in

    static TrenchGeometry Of(const HorizontalDesign& design);
};

// A pipe or image position: x across the trench, z up from the lowest pipe; ft.
struct PipePosition {
    double x = 0;
    double z = 0;
    bool operator==(const PipePosition&) const = default;
};

// 2N positions, column by column: even entries the real pipes, odd entries the image of the
// pipe before them. With the offset every second pipe of a single column moves sideways by X,
// of two or three columns by X / 2.
std::vector<PipePosition> PipePositions(const TrenchGeometry& trench);

// The depth of the ground surface above the lowest pipe, and the mean depth of the pipes.
double ReferenceDepth(const TrenchGeometry& trench);
double MeanPipeDepth(const TrenchGeometry& trench);
// The soil over the top pipe, ft: the depth of its centre (for an upright coil, of the top of
// its loops) less its outer radius. Pipes that stand at or above the ground surface have none
// (0 or less), and the model of their images does not hold.
double TopPipeCover(const TrenchGeometry& trench);

// The three effective ground resistances for pulses of the given lengths (days), in soil of
// the given diffusivity (ft2/day) and conductivity (Btu/(h ft F), above 0).
modCalculations::PulseArray TrenchGroundResistances(const TrenchGeometry& trench,
                                                    const modCalculations::PulseArray& pulseTimes,
                                                    double diffusivity, double conductivity);

}  // namespace horizontal
