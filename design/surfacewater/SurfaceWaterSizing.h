// The sizing of a surface-water loop after the zones' loads and heat-pump power are known:
// system flow and leaving temperature, the number of parallel circuits the minimum circuit flow
// allows, the header and circuit flows, the approach temperature (the circuit fluid against the
// water at circuit depth, iterated with the temperature change along the headers), the circuit
// length from the fitted length-per-ton curves and the head losses. English units: deg F, ft,
// gpm, kBtu/h, kW; 12 kBtu/h make one ton.
//
// Header counts below 1 mean no such header (no header terms, no flow); a parallel-circuit count
// below 1 is taken as 1. A length step that cannot finish (a zero mean approach, a table index
// outside the tables, a result that is not finite) gives both lengths 1 ft and says so. The
// whole sizing raises overflow (6) rather than leave a result that is not finite.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "design/surfacewater/SurfaceWaterDesign.h"

namespace surfacewater {

using modCalculations::PerMode;

// Feet of circuit pipe per ton of peak block load at approach A (deg F) for a circuit style
// (0 coil, 1 slinky), mode and circuit pipe size (0-3): the fitted cubic inside the range (A <=
// 13 cooling, A >= -9 heating), its linear continuation outside. Raises 9 for an index outside
// the tables.
double LengthPerTon(int16_t loopStyle, int mode, int16_t loopPipeSize, double approach);

// The number of parallel circuits the sizing divides by: at least 1.
int16_t CircuitCount(int16_t parallelLoops);

// Fluid temperature change along the headers for a fluid at T (deg F) in a mode: element 0 the
// runs in water, 1 the runs in soil. Positive when the surroundings are warmer. Each run starts
// from the fluid temperature the runs before it left: branch in water, primary in water, branch
// in soil, primary in soil.
std::array<double, 2> HeaderTemperatureChange(const SurfaceWaterDesign& design, double T,
                                              int mode);

struct ApproachResult {
    PerMode approachTemp{};              // deg F
    std::array<int, 2> passes{};         // iterations used per mode
    std::array<bool, 2> converged{};     // false: no approach settled or solved (shown pink)
};

// Iterates each mode's approach until a pass lands within 5 % of the one before, at most five
// passes; a mode that does not settle takes the approach its passes swing about, solved, and
// only where there is none the approach of the plain inlet temperature (not converged).
ApproachResult IterateApproachTemperature(const SurfaceWaterDesign& design);

struct LoopLengthResult {
    PerMode totalLength{};  // ft
    bool fellBack = false;  // the step failed: both lengths are 1 ft
    int32_t errorNumber = 0;
};

// Length per ton at the approach, corrected from the reference flow of 3 gpm per ton to the
// design flow by the ratio of the mean approaches, times the tons of peak load; never negative,
// and 0 for a mode whose inlet the water does not take (WaterTakesInlet).
LoopLengthResult CalculateLoopLengths(const SurfaceWaterDesign& design);

// The ground temperature around the headers on the summer and winter design days.
PerMode GroundTempAtHeaderDepth(const SurfaceWaterDesign& design);

// Whether the water at circuit depth takes the fluid of a mode: cooling fluid must enter warmer
// than the summer water, heating fluid colder than the winter water. At equal temperatures, or
// on the wrong side, the water exchanges no heat the way the mode needs, and no circuit length
// sized for it means anything.
bool WaterTakesInlet(const SurfaceWaterDesign& design, int mode);
// The modes with load (results.peakLoad above 0) whose inlet the water does not take, cooling
// first: Calculate gives none of them a length.
std::vector<int> ModesTheWaterRefuses(const SurfaceWaterDesign& design);

// The steps below read and write design.results.
void CalculateFluidTemperatures(SurfaceWaterDesign& design);
// Lowers each mode's parallel circuits to what the minimum circuit flow allows.
void CalculateParallelLoops(SurfaceWaterDesign& design);
void CalculateFlows(SurfaceWaterDesign& design);
void CalculateHeadLoss(SurfaceWaterDesign& design);

struct SizingOutcome {
    std::array<bool, 2> converged{true, true};
    LoopLengthResult lengths;
};

// Everything after the unit power and COPs: fluid temperatures, parallel circuits, flows, the
// approach, the lengths and the head losses, in that order.
SizingOutcome SizeCircuits(SurfaceWaterDesign& design);

// The zones' peak block loads per mode into results.peakLoad; the peak blocks.
modCalculations::PeakBlocks CalculateBlockLoads(const CalculationWindow& window,
                                                SurfaceWaterDesign& design);
// The sizing after the peak loads: the heat pumps' power at the peak blocks, their COPs, then
// SizeCircuits. Raises overflow (6) when a result would not be finite or would pass the
// results' limit (SurfaceWaterFieldRules.h), and passes on what the steps raise: a design it
// raises for holds no results of its own to show.
SizingOutcome SizeLoop(const CalculationWindow& window, SurfaceWaterDesign& design,
                       const modCalculations::PeakBlocks& peakBlock);
// Raises overflow (6) for a result that is not finite or lies past the results' limit, naming
// the first such result.
void CheckResults(const SizingResults& results);

// The mode whose results are shown grey: heating (1) when cooling needs the longer loop,
// else cooling (0); equal lengths let heating govern.
int16_t GreyedMode(const SizingResults& results);

}  // namespace surfacewater
