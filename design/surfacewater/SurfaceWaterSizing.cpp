#include "design/surfacewater/SurfaceWaterSizing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "calc/GroundTemperature.h"
#include "calc/LoadSteps.h"
#include "calc/RequiredLength.h"
#include "design/DesignFieldRules.h"
#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "runtime/CheckedMath.h"
#include "runtime/RunTimeError.h"

namespace surfacewater {
namespace {

constexpr double kKBtuPerTon = 12.0;
constexpr double kReferenceFlowPerTon = 3.0;  // gpm per ton at which the curves were fitted
constexpr int kMaxPasses = 5;
constexpr double kSettled = 0.05;  // relative change that ends the iteration
// Distance from the water (deg F) within which the length per ton follows the circuit's
// exchange rather than the fitted curves, which level off there.
constexpr double kNearWater = 1.0;

// Fitted range limits of the approach: the cubic holds up to 13 deg F in cooling and down to
// -9 deg F in heating.
constexpr std::array<double, 2> kRangeLimit{13, -9};

// (style, mode, pipe): c0..c3 of the cubic and b0, b1 of the linear continuation.
struct LengthFit {
    std::array<double, 4> c;
    std::array<double, 2> b;
};
using PipeFits = std::array<LengthFit, 4>;
constexpr std::array<std::array<PipeFits, 2>, 2> kLengthFits{{
    // Coil.
    {{
        // Cooling.
        {{{{1442.824, -270.23656, 22.95499, -0.70557}, {312.0, -4.0}},
          {{1224.5566, -215.01288, 17.54685, -0.5215}, {300.0, -3.84617}},
          {{992.0057, -157.0728, 12.3361, -0.3643}, {288.0, -3.6923}},
          {{750.2788, -95.4344, 6.155266, -0.14576}, {276.0, -3.5385}}}},
        // Heating.
        {{{{970.35714, 205.05952, 21.25, 0.8333333}, {273.75, 3.75}},
          {{966.6667, 222.9365, 25.5952, 1.11111}, {256.64, 3.516}},
          {{939.642857, 222.04365, 25.65476, 1.11111}, {239.54, 3.2824}},
          {{894.40476, 213.82937, 25.17857, 1.11111}, {228.124, 3.1249}}}},
    }},
    // Slinky.
    {{
        // Cooling.
        {{{{846.433035, -96.73363, 4.352679, -0.052083}, {252.0, -3.23085}},
          {{829.8392857, -116.57738, 7.946429, -0.20833}, {240.0, -3.07702}},
          {{715.441964, -95.55804, 6.27232, -0.16525}, {227.9987, -2.9229}},
          {{589.00893, -71.324404, 4.41964, -0.1041667}, {216.0, -2.76936}}}},
        // Heating.
        {{{{787.02381, 166.56746, 17.380952, 0.69444}, {216.735, 2.9706}},
          {{773.095238, 176.30952, 19.7619, 0.833333}, {205.3235, 2.8137}},
          {{744.16666, 172.5595, 19.58333, 0.833333}, {193.91177, 2.65686}},
          {{774.16666, 200.6151, 24.7024, 1.11111}, {182.323, 2.4804}}}},
    }},
}};

bool InFittedRange(int mode, double approach) {
    return mode == 0 ? approach <= kRangeLimit[0] : approach >= kRangeLimit[1];
}

double FittedLengthPerTon(const LengthFit& fit, int mode, double A) {
    if (InFittedRange(mode, A)) {
        return fit.c[0] + fit.c[1] * A + fit.c[2] * A * A + fit.c[3] * A * A * A;
    }
    return fit.b[0] + fit.b[1] * A;
}

// How much more pipe a circuit needs at `distance` (deg F, above 0) from the water than at
// kNearWater, for a fluid whose temperature changes by `range` through it: the exchange length
// goes as ln(1 + range / distance), and as 1 / distance for a vanishing range.
double NearWaterGrowth(double distance, double range) {
    if (range == 0) return kNearWater / distance;
    return std::log1p(range / distance) / std::log1p(range / kNearWater);
}

// The relative change test of the iteration; a previous approach of exactly 0 has settled
// only when the new one is 0 as well.
bool Settled(double previous, double next) {
    if (previous == 0.0) return next == 0.0;
    return std::abs((previous - next) / previous) <= kSettled;
}

// The share of its difference to the surroundings that a run leaves the fluid: none where the
// run brings the fluid to them.
double LeftByRun(const HeaderRun& run) { return 1 - std::min(run.exchange, 1.0); }

// The approach of fluid returned as the heat pumps sent it out.
double OutletApproach(const SurfaceWaterDesign& design, int mode) {
    return design.results.unitOutletTemp[mode] - design.waterLoopTemp[mode];
}

// The approach passes: each takes the header change for the circuit fluid of the pass before.
// Gives the last approach and the number of passes used.
std::pair<double, int> PassedApproach(const SurfaceWaterDesign& design, int mode) {
    // Start and forcing values far enough apart that the first pass always runs.
    constexpr std::array<double, 2> kStart{60, -50};
    constexpr std::array<double, 2> kForcing{90, -60};
    double previous = kStart[mode];
    double next = kForcing[mode];
    double fluidTemp = design.inletTemp[mode];
    int passes = 0;
    while (passes < kMaxPasses && !Settled(previous, next)) {
        previous = next;
        const std::array<double, 2> change = HeaderTemperatureChange(design, fluidTemp, mode);
        next = design.inletTemp[mode] - design.waterLoopTemp[mode] - change[0] - change[1];
        fluidTemp = design.inletTemp[mode] - change[0] - change[1];
        ++passes;
    }
    return {next, passes};
}

// The fluid reaching the heat pumps is linear in the fluid the circuits return:
// out(W + A) = out(W) + slope A, so the passes' fixed point out(W + A) = inlet lies at
// A = (inlet - out(W)) / slope, measured from the water W. No slope of 0 is divided by: the
// caller has the inlet between out(W) and another return, which a settled fluid cannot give.
double SolvedApproach(const SurfaceWaterDesign& design, int mode) {
    const double water = design.waterLoopTemp[mode];
    return runtime::CheckFinite((design.inletTemp[mode] - FluidAtHeatPumps(design, water, mode)) /
                                HeaderSlope(design, mode));
}

// The approach of a mode the circuits size: the passes' where they settle inside the range,
// else the solved one, kept inside the range its rounding may leave by a hair.
double SizedApproach(const SurfaceWaterDesign& design, int mode, int passes, double passed) {
    if (passes < kMaxPasses && ApproachInRange(design, mode, passed)) return passed;
    const double solved = SolvedApproach(design, mode);
    const double outlet = OutletApproach(design, mode);
    return mode == 0 ? std::min(solved, outlet) : std::max(solved, outlet);
}

}  // namespace

double LengthPerTon(int16_t loopStyle, int mode, int16_t loopPipeSize, double approach,
                    double range) {
    if (loopStyle < 0 || loopStyle > 1 || mode < 0 || mode > 1 || loopPipeSize < 0 ||
        loopPipeSize > 3) {
        runtime::Raise(runtime::kSubscriptOutOfRange);
    }
    if (!ApproachOnWaterSide(mode, approach)) runtime::Raise(runtime::kOverflow);
    const LengthFit& fit = kLengthFits[loopStyle][mode][loopPipeSize];
    const double distance = std::abs(approach);
    if (distance >= kNearWater) return FittedLengthPerTon(fit, mode, approach);
    const double side = mode == 0 ? 1 : -1;
    return FittedLengthPerTon(fit, mode, side * kNearWater) *
           NearWaterGrowth(distance, std::abs(range));
}

int16_t CircuitCount(int16_t parallelLoops) { return std::max<int16_t>(parallelLoops, 1); }

std::array<HeaderRun, 4> HeaderRuns(const SurfaceWaterDesign& design, int mode) {
    const double Q = design.results.systemFlow[mode];
    const double np = design.headerLines[0];
    const double nb = design.headerLines[1];
    const auto& Tw = design.waterHeaderTemp;
    const double Tg = design.correctedGroundTemp[mode];
    std::array<HeaderRun, 4> runs{{{0, Tw[mode + 2]}, {0, Tw[mode]}, {0, Tg}, {0, Tg}}};
    if (Q == 0.0 || np < 1) return runs;
    const auto& L = design.headerLength;
    // Flow of one primary line and of one branch line.
    const double primaryFlow = Q / np;
    runs[1].exchange = design.headerWaterCoefficient[0] * L[0] / primaryFlow;
    runs[3].exchange = design.headerSoilCoefficient[0] * L[1] / primaryFlow;
    if (nb >= 1) {
        const double branchFlow = Q / (np * nb);
        runs[0].exchange = design.headerWaterCoefficient[1] * L[2] / branchFlow;
        runs[2].exchange = design.headerSoilCoefficient[1] * L[3] / branchFlow;
    }
    return runs;
}

bool ReachesSurroundings(const HeaderRun& run) { return run.exchange >= 1; }

std::array<double, 2> HeaderTemperatureChange(const SurfaceWaterDesign& design, double T,
                                              int mode) {
    const std::array<HeaderRun, 4> runs = HeaderRuns(design, mode);
    std::array<double, 2> change{};
    double fluid = T;
    for (size_t run = 0; run < runs.size(); ++run) {
        // A weighted mean of the fluid and its surroundings: a run that settles the fluid
        // leaves it at exactly their temperature.
        const double left = LeftByRun(runs[run]);
        const double next = left * fluid + (1 - left) * runs[run].surroundings;
        change[run / 2] += next - fluid;  // the runs in water come first
        fluid = next;
    }
    return change;
}

double FluidAtHeatPumps(const SurfaceWaterDesign& design, double T, int mode) {
    const std::array<double, 2> change = HeaderTemperatureChange(design, T, mode);
    return T + change[0] + change[1];
}

double HeaderSlope(const SurfaceWaterDesign& design, int mode) {
    double slope = 1;
    for (const HeaderRun& run : HeaderRuns(design, mode)) slope *= LeftByRun(run);
    return slope;
}

bool HeadersSettleTheFluid(const SurfaceWaterDesign& design, int mode) {
    return HeaderSlope(design, mode) == 0;
}

bool ServesInlet(const SurfaceWaterDesign& design, int mode, double atHeatPumps) {
    const double inlet = design.inletTemp[mode];
    return mode == 0 ? atHeatPumps < inlet : atHeatPumps > inlet;
}

bool ApproachInRange(const SurfaceWaterDesign& design, int mode, double approach) {
    if (!ApproachOnWaterSide(mode, approach)) return false;
    const double outlet = OutletApproach(design, mode);
    return mode == 0 ? approach <= outlet : approach >= outlet;
}

CircuitTask JudgeCircuits(const SurfaceWaterDesign& design, int mode) {
    if (!(design.results.peakLoad[mode] > 0)) return CircuitTask::NoLoad;
    const double outlet = design.results.unitOutletTemp[mode];
    if (ServesInlet(design, mode, FluidAtHeatPumps(design, outlet, mode))) {
        return CircuitTask::HeadersAlone;
    }
    const double water = design.waterLoopTemp[mode];
    if (ServesInlet(design, mode, FluidAtHeatPumps(design, water, mode))) return CircuitTask::Size;
    return CircuitTask::Refuse;
}

ApproachResult IterateApproachTemperature(const SurfaceWaterDesign& design) {
    ApproachResult result;
    for (int mode = 0; mode < 2; ++mode) {
        double& approach = result.approachTemp[mode];
        switch (JudgeCircuits(design, mode)) {
            case CircuitTask::Refuse:
                break;  // no return the circuits can give has an approach
            case CircuitTask::HeadersAlone:
                // The circuits return the fluid as the heat pumps sent it.
                approach = OutletApproach(design, mode);
                break;
            case CircuitTask::Size: {
                const auto [passed, passes] = PassedApproach(design, mode);
                result.passes[mode] = passes;
                approach = SizedApproach(design, mode, passes, passed);
                break;
            }
            case CircuitTask::NoLoad: {
                // Nothing to size: the passes' approach, solved where they do not settle.
                const auto [passed, passes] = PassedApproach(design, mode);
                result.passes[mode] = passes;
                const bool solvable = passes == kMaxPasses && !HeadersSettleTheFluid(design, mode);
                approach = solvable ? SolvedApproach(design, mode) : passed;
                break;
            }
        }
    }
    return result;
}

LoopLengthResult CalculateLoopLengths(const SurfaceWaterDesign& design) {
    LoopLengthResult result;
    const SizingResults& r = design.results;
    const std::array<CircuitTask, 2> tasks{JudgeCircuits(design, 0), JudgeCircuits(design, 1)};
    try {
        // Leaving temperature at the reference flow, by the same heat balance as the design's;
        // at a reference flow the balance divides by the fluid's density and specific heat.
        const bool carriesHeat = design.fluidDensity * design.specificHeat != 0;
        if (!carriesHeat && (tasks[0] == CircuitTask::Size || tasks[1] == CircuitTask::Size)) {
            runtime::Raise(runtime::kDivisionByZero);
        }
        PerMode referenceFlow{};
        PerMode referenceOutlet{};
        modCalculations::ComputeFluidTemperatures(
            referenceFlow, r.peakLoad, kReferenceFlowPerTon, false, {}, design.inletTemp,
            referenceOutlet, r.unitPower, design.fluidDensity, design.specificHeat);
        for (int mode = 0; mode < 2; ++mode) {
            if (tasks[mode] != CircuitTask::Size) continue;
            const double A = r.approachTemp[mode];
            const double range = referenceOutlet[mode] - design.inletTemp[mode];
            double perTon = LengthPerTon(design.loopStyle, mode, design.loopPipeSize, A, range);
            const double meanAtReference =
                A + 0.5 * (referenceOutlet[mode] - design.inletTemp[mode]);
            const double meanAtDesign = A + 0.5 * (r.unitOutletTemp[mode] - design.inletTemp[mode]);
            perTon = runtime::CheckFinite(perTon * runtime::Divide(meanAtReference, meanAtDesign));
            perTon = std::max(perTon, 0.0);
            result.totalLength[mode] =
                runtime::CheckFinite(perTon * r.peakLoad[mode] / kKBtuPerTon);
        }
    } catch (const runtime::RunTimeError& error) {
        // Only a mode the circuits size has a length to fall back from: not a refused one, one
        // the headers alone serve, nor one without load.
        for (int mode = 0; mode < 2; ++mode) {
            result.totalLength[mode] = tasks[mode] == CircuitTask::Size ? 1 : 0;
        }
        result.fellBack = true;
        result.errorNumber = error.number();
    }
    return result;
}

bool WaterTakesInlet(const SurfaceWaterDesign& design, int mode) {
    const double inlet = design.inletTemp[mode];
    const double water = design.waterLoopTemp[mode];
    return mode == 0 ? !(inlet <= water) : !(inlet >= water);
}

bool ApproachOnWaterSide(int mode, double approach) {
    return mode == 0 ? approach > 0 : approach < 0;
}

std::array<CircuitRefusal, 2> RefusedCircuits(const SurfaceWaterDesign& design) {
    std::array<CircuitRefusal, 2> refused{};
    for (int mode = 0; mode < 2; ++mode) {
        if (JudgeCircuits(design, mode) != CircuitTask::Refuse) continue;
        if (!WaterTakesInlet(design, mode)) {
            refused[mode] = CircuitRefusal::Inlet;
        } else if (HeadersSettleTheFluid(design, mode)) {
            refused[mode] = CircuitRefusal::HeadersSettle;
        } else {
            refused[mode] = CircuitRefusal::PastWater;
        }
    }
    return refused;
}

PerMode GroundTempAtHeaderDepth(const SurfaceWaterDesign& design) {
    PerMode temperature{};
    const PerMode days{static_cast<double>(design.extremeDay[0]),
                       static_cast<double>(design.extremeDay[1])};
    modCalculations::ComputeGroundTemperatures(temperature, design.headerDepth,
                                               design.soilDiffusivity, days, design.groundTemp,
                                               design.airTempSwing);
    return temperature;
}

void CalculateFluidTemperatures(SurfaceWaterDesign& design) {
    SizingResults& r = design.results;
    modCalculations::ComputeFluidTemperatures(r.systemFlow, r.peakLoad, design.flowRate, false, {},
                                              design.inletTemp, r.unitOutletTemp, r.unitPower,
                                              design.fluidDensity, design.specificHeat);
}

void CalculateParallelLoops(SurfaceWaterDesign& design) {
    SizingResults& r = design.results;
    for (int mode = 0; mode < 2; ++mode) {
        // A design file may hold a count the entry rules would not have let through.
        design.parallelLoops[mode] = CircuitCount(design.parallelLoops[mode]);
        double maximum = design.parallelLoops[mode];
        const double minimumFlow = design.minflowRate[mode];
        if (minimumFlow > 0) {
            maximum = r.systemFlow[mode] > minimumFlow
                          ? std::floor(r.systemFlow[mode] / minimumFlow)
                          : 1.0;
        }
        // The count is a 16-bit number of circuits.
        maximum = std::min(maximum, static_cast<double>(std::numeric_limits<int16_t>::max()));
        r.maxParallelLoops[mode] = maximum;
        if (design.parallelLoops[mode] >= maximum) {
            design.parallelLoops[mode] = static_cast<int16_t>(maximum);
        }
    }
}

void CalculateFlows(SurfaceWaterDesign& design) {
    SizingResults& r = design.results;
    const double np = design.headerLines[0];
    const double nb = design.headerLines[1];
    for (int mode = 0; mode < 2; ++mode) {
        r.primaryHeaderFlow[mode] = np >= 1 ? r.systemFlow[mode] / np : 0;
        r.branchHeaderFlow[mode] = nb >= 1 ? r.primaryHeaderFlow[mode] / nb : 0;
        r.circuitFlow[mode] = r.systemFlow[mode] / CircuitCount(design.parallelLoops[mode]);
    }
}

void CalculateHeadLoss(SurfaceWaterDesign& design) {
    SizingResults& r = design.results;
    const auto& perHundred = design.headerHeadLossPer100;
    const auto& L = design.headerLength;
    for (int mode = 0; mode < 2; ++mode) {
        const double circuitLength =
            r.totalLength[mode] / CircuitCount(design.parallelLoops[mode]) + design.extraEqvLength;
        r.loopHeadLoss[mode] = design.loopHeadLossPer100[mode] * circuitLength / 100;
        // Supply and return: twice each run; water and soil runs share the loss per 100 ft.
        const double primary =
            design.headerLines[0] >= 1 ? 2 * perHundred[mode] * (L[0] + L[1]) / 100 : 0;
        const double branch =
            design.headerLines[1] >= 1 ? 2 * perHundred[mode + 2] * (L[2] + L[3]) / 100 : 0;
        r.headerHeadLoss[mode] = primary + branch;
    }
}

SizingOutcome SizeCircuits(SurfaceWaterDesign& design) {
    SizingOutcome outcome;
    CalculateFluidTemperatures(design);
    CalculateParallelLoops(design);
    CalculateFlows(design);
    design.results.approachTemp = IterateApproachTemperature(design).approachTemp;
    outcome.refused = RefusedCircuits(design);
    for (int mode = 0; mode < 2; ++mode) {
        outcome.headersAlone[mode] = JudgeCircuits(design, mode) == CircuitTask::HeadersAlone;
    }
    outcome.lengths = CalculateLoopLengths(design);
    design.results.totalLength = outcome.lengths.totalLength;
    CalculateHeadLoss(design);
    return outcome;
}

modCalculations::PeakBlocks CalculateBlockLoads(const CalculationWindow& window,
                                                SurfaceWaterDesign& design) {
    modCalculations::BlockModeArray blockLoads{};
    modCalculations::PeakBlocks peakBlock{};
    modCalculations::ComputeBlockLoads(window, blockLoads, design.results.peakLoad, peakBlock);
    return peakBlock;
}

SizingOutcome SizeLoop(const CalculationWindow& window, SurfaceWaterDesign& design,
                       const modCalculations::PeakBlocks& peakBlock) {
    SizingResults& r = design.results;
    modCalculations::ZoneModeArray zonePower;
    modCalculations::ZoneModeArray zonePartLoad;
    modCalculations::ComputeUnitPower(window, r.unitPower, zonePower, zonePartLoad, r.totalCapacity,
                                      peakBlock);
    modCalculations::ComputeCOP(window, r.totalUnitPower, r.pumpCOP, r.peakLoad, r.unitPower,
                                design.extraKW, r.systemCOP, false, {}, {});
    r.seasonalCOP[0] = r.pumpCOP[0];
    r.seasonalCOP[1] = r.pumpCOP[1];
    const SizingOutcome outcome = SizeCircuits(design);
    CheckResults(r);
    return outcome;
}

void CheckResults(const SizingResults& r) {
    using Values = std::array<double, 2> SizingResults::*;
    const std::pair<Values, const char*> results[] = {
        {&SizingResults::peakLoad, "peak load"},
        {&SizingResults::unitPower, "heat pump power"},
        {&SizingResults::totalCapacity, "installed capacity"},
        {&SizingResults::totalUnitPower, "rated heat pump power"},
        {&SizingResults::pumpCOP, "heat pump COP"},
        {&SizingResults::systemCOP, "system COP"},
        {&SizingResults::unitOutletTemp, "unit outlet temperature"},
        {&SizingResults::systemFlow, "system flow rate"},
        {&SizingResults::primaryHeaderFlow, "primary header flow"},
        {&SizingResults::branchHeaderFlow, "branch header flow"},
        {&SizingResults::circuitFlow, "circuit flow"},
        {&SizingResults::approachTemp, "approach temperature"},
        {&SizingResults::totalLength, "circuit length"},
        {&SizingResults::loopHeadLoss, "circuit head loss"},
        {&SizingResults::headerHeadLoss, "header head loss"},
        {&SizingResults::maxParallelLoops, "parallel circuits"},
    };
    for (const auto& [values, name] : results) {
        for (int mode = 0; mode <= 1; ++mode) {
            runtime::CheckShowable(kResultRule, (r.*values)[mode],
                                   design_rules::ModeName(name, mode));
        }
    }
}

int16_t GreyedMode(const SizingResults& results) {
    return results.totalLength[0] > results.totalLength[1] ? 1 : 0;
}

}  // namespace surfacewater
