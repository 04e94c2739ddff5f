#include "design/borehole/BoreholeSizing.h"

#include <cmath>

#include "calc/GFunction.h"
#include "calc/GroundLoopPrimitives.h"
#include "calc/GroundResistances.h"
#include "calc/HybridSystem.h"
#include "calc/LoadSteps.h"
#include "calc/RequiredLength.h"
#include "calc/TemperaturePenalty.h"
#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/RunTimeError.h"

namespace borehole {

using namespace modCalculations;

namespace {

PerModeFlag AsFlags(const std::array<double, 2>& values) {
    return {runtime::CInt(values[0]), runtime::CInt(values[1])};
}

int16_t Across(const BoreholeDesign& design) { return runtime::CInt(design.patternRows[0]); }
int16_t Down(const BoreholeDesign& design) { return runtime::CInt(design.patternRows[1]); }

}  // namespace

BoreholeSizing::BoreholeSizing(BoreholeDesign& design, SizingState& state,
                               CalculationWindow& window)
    : design_(design), state_(state), window_(window) {}

void BoreholeSizing::CalculateBlockLoads() {
    ComputeBlockLoads(window_, state_.blockLoad, design_.results.peakLoad, state_.peakBlock);
}

void BoreholeSizing::CalculateUnitPower() {
    ComputeUnitPower(window_, design_.results.peakDemand, state_.unitDemand, state_.unitPartLoad,
                     state_.totalCapacity, state_.peakBlock);
}

void BoreholeSizing::ApplyHybridShare() {
    SizingResults& results = design_.results;
    for (int mode = 0; mode < 2; ++mode) {
        state_.fullPeakLoad[mode] = results.peakLoad[mode];
        state_.fullPeakDemand[mode] = results.peakDemand[mode];
        const double groundShare = 1.0 - results.hybridPercent[mode] / 100.0;
        results.peakLoad[mode] = state_.fullPeakLoad[mode] * groundShare;
        results.peakDemand[mode] = state_.fullPeakDemand[mode] * groundShare;
    }
}

void BoreholeSizing::CalculateBlockEnergy() {
    ComputePartLoadFactors(window_, state_.blockEnergy, state_.dailyEnergy,
                           design_.results.peakLoad, state_.fullPeakLoad,
                           state_.hybridRecalculation, state_.partLoadFactor);
}

void BoreholeSizing::CalculateSystemCOP() {
    SizingResults& results = design_.results;
    const ExtraPower extra = design_.extraKW;
    ComputeCOP(window_, state_.installedPower, results.pumpCOP, results.peakLoad,
               results.peakDemand, extra, results.systemCOP, state_.hybridRecalculation,
               results.hybridPercent, state_.fullPeakLoad);
    for (int mode = 0; mode < 2; ++mode) results.seasonalCOP[mode] = results.pumpCOP[mode];
}

void BoreholeSizing::calculateLoadTonHours() {
    ComputeZoneTonHours(window_, state_.zonePeakTons, state_.zoneTonHours);
}

void BoreholeSizing::CalculateHybridSystem() {
    SizingResults& r = design_.results;
    // Outside a hybrid recalculation the library writes only qa and the ton-hours, so the
    // hybrid sizes pass through unchanged.
    double rangeOut = r.coolingRange;
    ComputeHybridSystem(window_, r.annualGroundLoad, state_.totalTonHours, state_.zoneTonHours,
                        r.pumpCOP, state_.hybridRecalculation, AsFlags(r.peakOnly), r.hybridPercent,
                        r.condenserCapacity, r.coolingTowerHours, r.requiredCondenserCapacity,
                        r.peakLoad, state_.fullPeakLoad, r.coolingTowerFlowRate,
                        design_.fluidDensity, design_.specificHeat, rangeOut, r.boilerCapacity);
    if (!state_.hybridRecalculation) return;
    // The library derives the range from the flow; here the range is the user's and stays,
    // and the flow follows from the capacity.
    const double rate = r.coolingRange * 60 * 0.1337 * design_.fluidDensity * design_.specificHeat;
    r.coolingTowerFlowRate = rate != 0 ? 1000 * r.condenserCapacity / rate : 0;
}

void BoreholeSizing::CalculateGroundResistances() {
    ComputeGroundResistances(state_.groundResistance, state_.peakBlock,
                             design_.boreholeDiameter / 12.0, design_.numberOfYears,
                             design_.thermalDiffusivity, design_.thermalConductivity);
}

void BoreholeSizing::CalculateUnitTemperatures() {
    ComputeFluidTemperatures(design_.results.systemFlowRate, design_.results.peakLoad,
                             design_.flowRate, state_.hybridRecalculation, state_.fullPeakLoad,
                             design_.inletTemp, state_.unitOutletTemp, design_.results.peakDemand,
                             design_.fluidDensity, design_.specificHeat);
    design_.unitOutletTemp = state_.unitOutletTemp;
}

void BoreholeSizing::InitTemperaturePenalty() { design_.results.temperaturePenalty = {-3.0, 3.0}; }

void BoreholeSizing::CalculateBoreLengths() {
    SizingResults& r = design_.results;
    try {
        const double fsc =
            ComputeShortCircuitFactor(design_.boresPerParallelLoop, design_.flowRate);
        state_.modeGroundTemp = {design_.groundTemp, design_.groundTemp};
        ComputeRequiredLength(design_.boreholeResistance, fsc, r.peakLoad, r.requiredLength,
                              r.annualGroundLoad, state_.groundResistance, r.peakDemand,
                              state_.partLoadFactor, state_.modeGroundTemp, design_.inletTemp,
                              state_.unitOutletTemp, r.temperaturePenalty);
    } catch (const runtime::RunTimeError&) {
        // Lengths of 1 ft make the iteration drop both modes.
        r.requiredLength = {1.0, 1.0};
    }
}

void BoreholeSizing::CountBoreNeighbours() {
    CountNeighbours(state_.neighbourCounts, Across(design_), Down(design_));
}

void BoreholeSizing::BuildGFunctionTable() {
    const auto& length = design_.results.requiredLength;
    double depth = design_.fixedLength;
    if (!design_.fixedLengthMode) {
        // The heating length wins a tie.
        const double longer = length[0] > length[1] ? length[0] : length[1];
        depth = design_.boreholeNumber != 0 ? longer / design_.boreholeNumber : 0.0;
    }
    modGFunction::ComputeGFunction(
        state_.gFunctionTable, depth, design_.thermalDiffusivity, design_.boreholeDiameter / 12.0,
        Across(design_), Down(design_), design_.boreSeparation, design_.diffusionLimit,
        design_.useExternalFile, design_.gridFileName, design_.boreholeNumber);
}

void BoreholeSizing::CalculateTemperaturePenalty() {
    SizingResults& r = design_.results;
    if (state_.useGFunction) {
        ComputeTemperaturePenaltyG(
            design_.diffusionLimit, Across(design_), Down(design_), design_.thermalDiffusivity,
            design_.thermalConductivity, design_.numberOfYears, r.annualGroundLoad,
            r.requiredLength, design_.fixedLength, design_.boreholeDiameter,
            design_.fixedLengthMode, r.temperaturePenalty, state_.gFunctionTable);
    } else {
        ComputeTemperaturePenalty(
            design_.boreSeparation, design_.diffusionLimit, Across(design_), Down(design_),
            design_.thermalDiffusivity, design_.thermalConductivity, design_.numberOfYears,
            r.annualGroundLoad, r.requiredLength, state_.neighbourCounts, r.temperaturePenalty);
    }
}

IterationOutcome BoreholeSizing::SizeField(const std::function<void()>& showIntermediate) {
    CalculateBlockEnergy();
    CalculateSystemCOP();
    calculateLoadTonHours();
    CalculateHybridSystem();
    CalculateGroundResistances();
    CalculateUnitTemperatures();
    InitTemperaturePenalty();
    CalculateBoreLengths();
    CountBoreNeighbours();
    BuildGFunctionTable();
    CalculateTemperaturePenalty();
    if (state_.useGFunction && showIntermediate) showIntermediate();
    CalculateBoreLengths();
    return Iterate(showIntermediate);
}

IterationOutcome BoreholeSizing::Iterate(const std::function<void()>& showIntermediate) {
    SizingResults& r = design_.results;
    IterationOutcome outcome;
    for (;;) {
        ++outcome.iterations;
        const std::array<double, 2> previous = r.requiredLength;
        CalculateTemperaturePenalty();
        if (state_.useGFunction && showIntermediate) showIntermediate();
        CalculateBoreLengths();
        for (int mode = 0; mode < 2; ++mode) {
            if (std::abs(r.temperaturePenalty[mode]) > kPenaltyLimit ||
                r.requiredLength[mode] <= 1.0) {
                r.requiredLength[mode] = kPinnedLength;
                outcome.dropped[mode] = true;
            }
            outcome.converged[mode] =
                std::abs(1.0 - previous[mode] / r.requiredLength[mode]) <= 0.01;
        }
        const bool anyLive = !outcome.dropped[0] || !outcome.dropped[1];
        const bool again = outcome.iterations < kMaxIterations &&
                           (!outcome.converged[0] || (!outcome.converged[1] && anyLive));
        if (!again) break;
        BuildGFunctionTable();
    }
    const bool atLimit = outcome.iterations == kMaxIterations;
    outcome.failed = (outcome.dropped[0] && outcome.dropped[1]) ||
                     (atLimit && !outcome.converged[0] && !outcome.converged[1]);
    return outcome;
}

void BoreholeSizing::ClearUnsettledModes(const IterationOutcome& outcome) {
    SizingResults& results = design_.results;
    for (int mode = 0; mode < 2; ++mode) {
        if (!outcome.dropped[mode]) continue;
        results.requiredLength[mode] = 0;
        results.temperaturePenalty[mode] = 0;
    }
    if (outcome.iterations != kMaxIterations) return;
    const int unsettled = !outcome.converged[0] ? 0 : (!outcome.converged[1] ? 1 : -1);
    if (unsettled < 0) return;
    results.requiredLength[unsettled] = 0;
    results.temperaturePenalty[unsettled] = 0;
}

int BoreholeSizing::SolveFixedLength(
    const std::function<void(int mode, double inletTemp)>& pushInletTemp) {
    SizingResults& r = design_.results;
    const double totalLength = design_.boreholeNumber * design_.fixedLength;
    const std::array<double, 2> savedInlet = design_.inletTemp;
    // The heating mode governs on a tie.
    const int governing = r.requiredLength[0] > r.requiredLength[1] ? 0 : 1;
    const std::array<double, 2> savedLength = r.requiredLength;
    r.requiredLength = {totalLength, totalLength};
    const double fsc = ComputeShortCircuitFactor(design_.boresPerParallelLoop, design_.flowRate);
    const auto& rg = state_.groundResistance;
    // Kept across the modes: a heating start within 0.1 F of the cooling result counts as
    // settled at once.
    double previousInlet = 0.0;
    for (int mode = 0; mode < 2; ++mode) {
        const double sign = mode == 0 ? -1.0 : 1.0;
        int passes = 0;
        while (passes < kMaxFixedLengthPasses &&
               std::abs(previousInlet - design_.inletTemp[mode]) > 0.1) {
            previousInlet = design_.inletTemp[mode];
            r.temperaturePenalty[1 - governing] = r.temperaturePenalty[governing];
            if (r.systemFlowRate[mode] <= 0) continue;
            const double load = sign * r.peakLoad[mode] - 3.412 * r.peakDemand[mode];
            const double heatCapacityRate =
                runtime::Divide(1.0, r.systemFlowRate[mode] * 60 * 0.1337 * design_.fluidDensity *
                                         design_.specificHeat);
            const double dropAcrossPumps = 1000.0 * load * heatCapacityRate;
            const double meanDifference = runtime::Divide(
                1000.0 * (r.annualGroundLoad * rg[0] +
                          load * (design_.boreholeResistance + state_.partLoadFactor[mode] * rg[1] +
                                  fsc * rg[2])),
                totalLength);
            design_.inletTemp[mode] = design_.groundTemp - r.temperaturePenalty[0] -
                                      meanDifference + dropAcrossPumps / 2.0;
            if (pushInletTemp) pushInletTemp(mode, design_.inletTemp[mode]);
            CalculateUnitPower();
            CalculateTemperaturePenalty();
            r.temperaturePenalty[1 - governing] = r.temperaturePenalty[governing];
            CalculateUnitTemperatures();
            ++passes;
        }
        if (passes >= kMaxFixedLengthPasses) {
            design_.inletTemp[mode] = savedInlet[mode];
            r.requiredLength = savedLength;
            return passes;
        }
        r.requiredLength = savedLength;
    }
    return 0;
}

}  // namespace borehole
