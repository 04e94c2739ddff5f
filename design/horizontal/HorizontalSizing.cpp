/*
 * Sizes a horizontal trench loop by running the calculation library's steps over one design. The
 * steps pass figures to one another through design_.results and state_, so the order in
 * SizeTrenches matters: part-load factors, COPs, hybrid figures and fluid temperatures come before
 * the trench resistances, and these before the lengths. Length and temperature penalty depend on
 * each other and are worked out in turn until Iterate ends. A slinky coil goes through as an
 * enlarged straight pipe and is turned into trench length afterwards. Block loads and unit powers
 * have to be in place beforehand.
 */
#include "design/horizontal/HorizontalSizing.h"

#include <cmath>
#include <limits>

#include "calc/GroundLoopPrimitives.h"
#include "calc/GroundResistances.h"
#include "calc/GroundTemperature.h"
#include "calc/HybridSystem.h"
#include "calc/LoadSteps.h"
#include "calc/RequiredLength.h"
#include "calc/TemperaturePenalty.h"
#include "design/horizontal/HorizontalFieldRules.h"
#include "design/horizontal/SlinkyCorrection.h"
#include "design/horizontal/TrenchResistance.h"

namespace horizontal {

using namespace modCalculations;

namespace {

constexpr double kSoilReset = 0.75;
// ft; a depth set to the least itself passes, whatever the last bit of its conversions.
constexpr double kDepthTolerance = 1e-9;

}  // namespace

int16_t ColumnsOf(int16_t configuration) {
    if (configuration == kTwoColumns) return 2;
    if (configuration == kThreeColumns) return 3;
    return 1;
}

bool IsSlinky(int16_t configuration) {
    return configuration == kVerticalSlinky || configuration == kHorizontalSlinky;
}

// Rounds up to full columns: 7 pipes in three columns leave 1 over and become 7 + 3 - 1 = 9. The
// cap is tested first and is itself a whole number of columns, so the rounding cannot pass it.
int16_t WholeColumns(int16_t pipesPerTrench, int16_t configuration) {
    const int16_t columns = ColumnsOf(configuration);
    if (pipesPerTrench < columns) return columns;
    if (pipesPerTrench >= kMaxPipesPerTrench) return kMaxPipesPerTrench;
    const int16_t partial = static_cast<int16_t>(pipesPerTrench % columns);
    return partial == 0 ? pipesPerTrench : static_cast<int16_t>(pipesPerTrench + columns - partial);
}

// A foot more depth gives a foot more cover, so the least depth is the present one, less the cover
// it has, plus the cover it needs. A 4 ft trench with 0.5 ft of cover and a 12 in spacing gives 4
// - 0.5 + 1 = 4.5 ft. The pipe count is rounded as BuildTrenchModel rounds it, so both work on the
// same layers.
std::optional<double> DepthForCover(const HorizontalDesign& design) {
    TrenchGeometry trench = TrenchGeometry::Of(design);
    trench.pipesPerTrench = WholeColumns(design.pipesPerTrench, design.configurationOption);
    const bool stacked = !IsSlinky(design.configurationOption) &&
                         trench.pipesPerTrench > ColumnsOf(design.configurationOption);
    const double spacing = stacked ? trench.verticalSeparation : trench.outerDiameter;
    const double least = trench.depth - TopPipeCover(trench) + spacing / 12;
    if (trench.depth >= least - kDepthTolerance) return std::nullopt;
    return least;
}

double UsableConductivity(double conductivity) {
    return conductivity > 0 ? conductivity : kSoilReset;
}

double OnePipeResistance(const HorizontalDesign& design) {
    return ComputePipeResistance(2, design.flowType, design.pipeTypeIndex, design.pipeDiameter[0],
                                 design.pipeDiameter[1]);
}

// Clears the two result slots only; the energies and unit powers in state_ stay as they are.
void HorizontalSizing::ZeroLoads() {
    design_.results.peakLoad = {};
    design_.results.peakDemand = {};
}

// The part-load factors kept here serve twice: in the length equation and, for a coil, as the
// percentage that picks the slinky correction.
void HorizontalSizing::CalcBlockEnergy() {
    ComputePartLoadFactors(window_, state_.blockEnergy, state_.dailyEnergy,
                           design_.results.peakLoad, state_.designPeakLoad, state_.applyHybrid,
                           state_.partLoadFactor);
}

void HorizontalSizing::CalcSystemCOP() {
    HorizontalResults& r = design_.results;
    ComputeCOP(window_, state_.ratedUnitPower, r.heatPumpCOP, r.peakLoad, r.peakDemand,
               design_.extraKW, r.systemCOP, state_.applyHybrid, r.hybridPercent,
               state_.designPeakLoad);
    r.seasonalCOP = r.heatPumpCOP;
}

void HorizontalSizing::CalcHybridSizing() {
    HorizontalResults& r = design_.results;
    // The library derives its last figure from the one before it by the tower's heat flow; the
    // range is the user's here, so it goes in and the flow comes out.
    ComputeHybridSystem(window_, r.annualGroundLoad, state_.loadTonHours, state_.zoneTonHours,
                        r.heatPumpCOP, state_.applyHybrid, r.peakOnly, r.hybridPercent,
                        r.condenserCapacity, r.coolingTowerHours, r.minCondenserCapacity,
                        r.peakLoad, state_.designPeakLoad, r.coolingRange, design_.fluidDensity,
                        design_.specificHeat, r.coolingTowerFlowRate, r.boilerCapacity);
}

// Has to run before the lengths, whose equation reads unitOutletTemp.
void HorizontalSizing::CalcFlowAndLeavingTemps() {
    HorizontalResults& r = design_.results;
    ComputeFluidTemperatures(r.systemFlowRate, r.peakLoad, design_.flowRate, state_.applyHybrid,
                             state_.designPeakLoad, design_.inletTemp, design_.unitOutletTemp,
                             r.peakDemand, design_.fluidDensity, design_.specificHeat);
}

// Writes the usable conductivity and the rounded pipe count back into the design before the
// geometry is taken from it, so the resistances, the penalty and the results shown all rest on the
// same values.
void HorizontalSizing::BuildTrenchModel() {
    design_.thermalConductivity = UsableConductivity(design_.thermalConductivity);
    design_.pipesPerTrench = WholeColumns(design_.pipesPerTrench, design_.configurationOption);
    TrenchGeometry trench = TrenchGeometry::Of(design_);
    state_.sizingPipeResistance = design_.pipeResistance;
    if (IsSlinky(design_.configurationOption)) {
        // A coil is sized as one straight pipe of sqrt 2 times the diameters, with half its
        // resistance. The enlarged pipe lives only here, never in the design.
        HorizontalDesign enlarged = design_;
        // Both diameters grow by the same factor, so the wall grows with them: 1.00 in becomes
        // about 1.41 in.
        for (double& diameter : enlarged.pipeDiameter) diameter *= std::sqrt(2.0);
        state_.sizingPipeResistance = OnePipeResistance(enlarged) / 2;
        trench.outerDiameter = enlarged.pipeDiameter[0];
    }
    PulseArray pulseTimes{};
    ComputePulseTimes(state_.peakBlock, pulseTimes, design_.numberOfYears);
    // The length steps dereference pulseResistance, so this assignment has to come before the
    // first of them.
    design_.results.pulseResistance = TrenchGroundResistances(
        trench, pulseTimes, design_.thermalDiffusivity, design_.thermalConductivity);
    ComputeGroundTemperatures(design_.results.groundTempAtDepth, MeanPipeDepth(trench),
                              design_.thermalDiffusivity, design_.extremeDay, design_.groundTemp,
                              design_.airTempSwing);
}

void HorizontalSizing::CalcRequiredLengths() {
    HorizontalResults& r = design_.results;
    design_sizing::LengthsOrOneFoot(r.requiredLength, [&] {
        ComputeRequiredLength(state_.sizingPipeResistance, 1.0, r.peakLoad, r.requiredLength,
                              r.annualGroundLoad, *r.pulseResistance, r.peakDemand,
                              state_.partLoadFactor, r.groundTempAtDepth, design_.inletTemp,
                              design_.unitOutletTemp, r.temperaturePenalty);
    });
}

// Takes the inputs of CalcRequiredLengths except the length and the penalty. A change to the
// arguments of one belongs in the other too, or the solve and the passes would work on different
// equations.
DesignLengthTerms HorizontalSizing::LengthTerms(int mode) const {
    const HorizontalResults& r = design_.results;
    return ComputeDesignLengthTerms(mode, state_.sizingPipeResistance, 1.0, r.peakLoad,
                                    r.annualGroundLoad, *r.pulseResistance, r.peakDemand,
                                    state_.partLoadFactor, r.groundTempAtDepth, design_.inletTemp,
                                    design_.unitOutletTemp);
}

PerMode HorizontalSizing::LengthNumerators() const {
    return {LengthTerms(0).numerator, LengthTerms(1).numerator};
}

// The trenches form a single row, trenchCount by 1; CalcTemperaturePenalty has to pass the same
// grid. Lengths do not enter the count, so once before the iteration is enough.
void HorizontalSizing::CountTrenchNeighbours() {
    CountNeighbours(state_.neighbourCounts, design_.trenchCount, 1);
}

// Works from the present required lengths, so a length step has to come first, and another after
// it to take up the new penalty.
void HorizontalSizing::CalcTemperaturePenalty() {
    HorizontalResults& r = design_.results;
    ComputeTemperaturePenalty(design_.trenchLayout[0], kRadiationLimit, design_.trenchCount, 1,
                              design_.thermalDiffusivity, design_.thermalConductivity,
                              design_.numberOfYears, r.annualGroundLoad, r.requiredLength,
                              state_.neighbourCounts, r.temperaturePenalty);
}

IterationOutcome HorizontalSizing::SizeTrenches() {
    CalcBlockEnergy();
    CalcSystemCOP();
    calculateLoadTonHours();
    CalcHybridSizing();
    CalcFlowAndLeavingTemps();
    BuildTrenchModel();
    InitTemperaturePenalty();
    CalcRequiredLengths();
    CountTrenchNeighbours();
    CalcTemperaturePenalty();
    CalcRequiredLengths();
    IterationOutcome outcome = Iterate();
    const PerMode& length = design_.results.requiredLength;
    // Mode 0 is cooling and mode 1 heating: lengths of 900 and 700 ft give 1, which greys heating.
    // Equal lengths grey cooling. The choice is made on the straight-pipe lengths, before the
    // slinky correction.
    outcome.greyedMode = length[0] > length[1] ? 1 : 0;
    // The iteration needs the reduced load, so the full one may return only after it.
    if (state_.applyHybrid) design_.results.peakLoad = state_.designPeakLoad;
    if (IsSlinky(design_.configurationOption)) CorrectSlinkyLengths();
    CalcTotalPipeLength();
    // Comes last so that the corrected lengths and the pipe totals are tested too.
    rules::RaiseUnlessShowable(design_, state_.totalCapacity);
    return outcome;
}

// Runs the passes of penalty and length, then hands what they left unsettled or dropped to the
// solve. greyedMode keeps its 0 here; SizeTrenches sets it from the final lengths.
IterationOutcome HorizontalSizing::Iterate() {
    HorizontalResults& r = design_.results;
    // Any penalty goes: only a length of 1 ft or less drops a mode.
    const design_sizing::IterationRules rules{
        .settledShare = 0.001,
        .penaltyLimit = std::numeric_limits<double>::infinity(),
        .pass =
            [this] {
                CalcTemperaturePenalty();
                CalcRequiredLengths();
            },
        .beforeNextPass = {}};
    IterationOutcome outcome{
        design_sizing::IterateLengths(r.requiredLength, r.temperaturePenalty, rules)};
    // Without a limit of its own on the change, each mode takes its own length; the longest
    // loop is the longest its results show.
    design_sizing::LengthSolve solve;
    solve.changeFactor = ChangeFactor([this] { CalcTemperaturePenalty(); });
    solve.changeLimit = std::numeric_limits<double>::infinity();
    solve.longestLength = rules::kResult.high;
    TakeSolvedLengths(solve, r.groundTempAtDepth, LengthNumerators(), outcome);
    // One dropped mode is still a result, since the other mode has a length; only two make the
    // sizing fail.
    outcome.failed = outcome.dropped[0] && outcome.dropped[1];
    return outcome;
}

// Turns each mode's straight-pipe length into trench length. With a factor of 108.39, 1000 ft
// becomes 108.39 x 1000 / 250, about 434 ft.
void HorizontalSizing::CorrectSlinkyLengths() {
    HorizontalResults& r = design_.results;
    for (int mode = 0; mode < 2; ++mode) {
        // The table's second variable is the part-load factor in percent.
        const double plf = state_.partLoadFactor[mode];
        // A mode without part load gets a factor of 0, hence no trench and, through
        // CoilPipeLength, no pipe. After the loop the state holds the heating factor.
        state_.slinkyFactor =
            plf > 0 ? SlinkyCorrectionFactor(design_.slinkyLoop[0], 100 * plf) : 0;
        r.requiredLength[mode] = state_.slinkyFactor * (r.requiredLength[mode] / 250);
    }
    // The pipe page shows one pipe of the diameters entered.
    design_.pipeArrangement = 2;
    // Replaces the shown resistance only; the lengths were sized on state_.sizingPipeResistance,
    // which a new run derives afresh from the diameters.
    design_.pipeResistance = OnePipeResistance(design_);
}

// Needs the corrected lengths: for a coil requiredLength is trench by now, while for straight pipe
// it is already the pipe itself.
void HorizontalSizing::CalcTotalPipeLength() {
    HorizontalResults& r = design_.results;
    for (int mode = 0; mode < 2; ++mode) {
        r.totalPipeLength[mode] = IsSlinky(design_.configurationOption)
                                      ? CoilPipeLength(r.requiredLength[mode],
                                                       design_.slinkyLoop[0], design_.slinkyLoop[1])
                                      : r.requiredLength[mode];
    }
}

}  // namespace horizontal
