// The sizing of a surface-water loop after the zones' loads and heat-pump power are known:
// system flow and leaving temperature, the number of parallel circuits the minimum circuit flow
// allows, the header and circuit flows, the approach temperature (the circuit fluid against the
// water at circuit depth, iterated with the temperature change along the headers), the circuit
// length from the fitted length-per-ton curves and the head losses. English units: deg F, ft,
// gpm, kBtu/h, kW; 12 kBtu/h make one ton.
//
// Header counts below 1 mean no such header (no header terms, no flow); a parallel-circuit count
// below 1 is taken as 1. The circuits can only bring the fluid they receive toward the water, so
// the fluid they return lies between the water at circuit depth and the units' outlet; a mode
// with load is judged on the fluid the headers then deliver to the heat pumps (JudgeCircuits):
// sized inside that range, served by the headers alone with no circuit length, or refused
// (RefusedCircuits). A length step that cannot finish (a zero mean approach, a table index
// outside the tables, a result that is not finite) gives the lengths 1 ft and says so. The
// whole sizing raises overflow (6) rather than leave a result that is not finite.
#pragma once

#include <array>
#include <cstdint>

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "design/surfacewater/SurfaceWaterDesign.h"

namespace surfacewater {

using modCalculations::PerMode;

// Feet of circuit pipe per ton of peak block load at approach A (deg F) for a circuit style
// (0 coil, 1 slinky), mode and circuit pipe size (0-3), when the fluid's temperature changes by
// `range` (deg F) through the circuits: the fitted cubic inside the range (A <= 13 cooling,
// A >= -9 heating), its linear continuation outside. Within 1 F of the water the curves level
// off, while a circuit needs ever more pipe as the fluid it returns nears the water: there the
// length grows from the curve's value at 1 F as the circuit's exchange does, as
// ln(1 + range / |A|), without bound. Raises 9 for an index outside the tables, overflow (6)
// for an approach at or past the water, where no length serves.
double LengthPerTon(int16_t loopStyle, int mode, int16_t loopPipeSize, double approach,
                    double range);

// The number of parallel circuits the sizing divides by: at least 1.
int16_t CircuitCount(int16_t parallelLoops);

// One run of the header lines. The fluid passes them from the circuits to the heat pumps in the
// order of HeaderRuns: branch lines in water, primary lines in water, branch lines in soil,
// primary lines in soil.
struct HeaderRun {
    // Exchange coefficient x length / flow of one line: the share of the difference between
    // its surroundings and the fluid that the run takes.
    double exchange = 0;
    double surroundings = 0;  // deg F
};
std::array<HeaderRun, 4> HeaderRuns(const SurfaceWaterDesign& design, int mode);
// A run never takes the fluid past its surroundings' temperature: one whose exchange reaches 1
// brings the fluid to it.
bool ReachesSurroundings(const HeaderRun& run);

// Fluid temperature change along the headers for a fluid that leaves the circuits at T (deg F)
// in a mode: element 0 the runs in water, 1 the runs in soil. Positive when the surroundings
// are warmer. Each run starts from the fluid temperature the runs before it left.
std::array<double, 2> HeaderTemperatureChange(const SurfaceWaterDesign& design, double T,
                                              int mode);
// The temperature at which fluid that leaves the circuits at T reaches the heat pumps.
double FluidAtHeatPumps(const SurfaceWaterDesign& design, double T, int mode);
// How much a degree more of fluid from the circuits warms the fluid reaching the heat pumps:
// the product of the shares (1 - exchange) of their differences that the runs leave. 0 where a
// run settles the fluid, and never a difference of nearly equal temperatures.
double HeaderSlope(const SurfaceWaterDesign& design, int mode);

// Whether a header run of the mode brings the fluid to its surroundings' temperature: then the
// fluid reaches the heat pumps at one temperature, whatever the circuits return.
bool HeadersSettleTheFluid(const SurfaceWaterDesign& design, int mode);

// Whether fluid reaching the heat pumps at `atHeatPumps` serves the mode's inlet: cooler than
// the cooling inlet, warmer than the heating inlet.
bool ServesInlet(const SurfaceWaterDesign& design, int mode, double atHeatPumps);
// Whether the circuits can return fluid at `approach` from the water: on the water's side of
// it, and no farther from it than the units' outlet.
bool ApproachInRange(const SurfaceWaterDesign& design, int mode, double approach);

// What the circuits of a mode must do.
enum class CircuitTask : uint8_t {
    NoLoad,  // nothing: the mode has no load
    // Even fluid they return as the heat pumps sent it (no exchange) serves the inlet once the
    // headers have carried it: no circuit length is needed.
    HeadersAlone,
    // A return between the water and the units' outlet serves the inlet: the circuits are sized.
    Size,
    // Not even fluid returned at the water serves the inlet: no circuit length serves.
    Refuse,
};
CircuitTask JudgeCircuits(const SurfaceWaterDesign& design, int mode);

struct ApproachResult {
    PerMode approachTemp{};       // deg F; 0 for a refused mode
    std::array<int, 2> passes{};  // iterations used per mode; 0 where none ran
};

// Per mode: no approach for a refused mode, the units' outlet for one the headers alone serve.
// The circuits of a mode they size return fluid at the approach of the passes (until one
// lands within 5 % of the one before, at most five) where these settle inside the range,
// else at the solved one, at which the fluid reaches the heat pumps at the inlet temperature.
ApproachResult IterateApproachTemperature(const SurfaceWaterDesign& design);

struct LoopLengthResult {
    PerMode totalLength{};  // ft
    bool fellBack = false;  // the step failed: 1 ft for each mode the circuits size
    int32_t errorNumber = 0;
};

// Length per ton at the approach, corrected from the reference flow of 3 gpm per ton to the
// design flow by the ratio of the mean approaches, times the tons of peak load; never negative,
// and 0 for a mode whose circuits are not sized (JudgeCircuits).
LoopLengthResult CalculateLoopLengths(const SurfaceWaterDesign& design);

// The ground temperature around the headers on the summer and winter design days.
PerMode GroundTempAtHeaderDepth(const SurfaceWaterDesign& design);

// Whether the water at circuit depth takes the fluid of a mode: cooling fluid must enter warmer
// than the summer water, heating fluid colder than the winter water. At equal temperatures, or
// on the wrong side, the water exchanges no heat the way the mode needs, and no circuit length
// sized for it means anything.
bool WaterTakesInlet(const SurfaceWaterDesign& design, int mode);
// Whether an approach lies on the water's side for the mode: circuits cool fluid only down to
// the water and warm it only up to it.
bool ApproachOnWaterSide(int mode, double approach);

// Why Calculate gives a mode with load no circuit length: not even fluid the circuits return
// at the water serves its inlet (CircuitTask::Refuse).
enum class CircuitRefusal : uint8_t {
    None,
    Inlet,          // the water does not take the inlet (WaterTakesInlet)
    HeadersSettle,  // a header run settles the fluid (HeadersSettleTheFluid)
    // The headers carry fluid returned at the water to the far side of the inlet.
    PastWater,
};
// Per mode, from the loads (results.peakLoad above 0), the flows and the units' outlets.
std::array<CircuitRefusal, 2> RefusedCircuits(const SurfaceWaterDesign& design);

// The steps below read and write design.results.
void CalculateFluidTemperatures(SurfaceWaterDesign& design);
// Lowers each mode's parallel circuits to what the minimum circuit flow allows.
void CalculateParallelLoops(SurfaceWaterDesign& design);
void CalculateFlows(SurfaceWaterDesign& design);
void CalculateHeadLoss(SurfaceWaterDesign& design);

struct SizingOutcome {
    std::array<CircuitRefusal, 2> refused{};
    std::array<bool, 2> headersAlone{};  // CircuitTask::HeadersAlone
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
