#include "design/borehole/BoreholeSizing.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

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
#include "runtime/ShownPlaces.h"

namespace borehole {

using namespace modCalculations;

namespace {

PerModeFlag AsFlags(const std::array<double, 2>& values) {
    return {runtime::CInt(values[0]), runtime::CInt(values[1])};
}

int16_t Across(const BoreholeDesign& design) { return runtime::CInt(design.patternRows[0]); }
int16_t Down(const BoreholeDesign& design) { return runtime::CInt(design.patternRows[1]); }

// The bore lengths searched for self-consistent lengths, ft per bore: from 1 ft, below which
// the iteration drops a mode, to the longest fixed length a user may enter, in steps of a
// quarter decade, or finer steps where trials are cheap.
constexpr double kShortestTrialBore = 1.0;
constexpr double kLongestTrialBore = 10000.0;
constexpr int kTrialSteps = 16;
constexpr int kFineScanSteps = 8;  // per quarter decade
constexpr size_t kFinelyScannedBores = 256;
// The iteration's 1 % test.
constexpr double kSettledShare = 0.01;

}  // namespace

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

void BoreholeSizing::CalculateBoreLengths() {
    SizingResults& r = design_.results;
    design_sizing::LengthsOrOneFoot(r.requiredLength, [&] {
        const double fsc =
            ComputeShortCircuitFactor(design_.boresPerParallelLoop, design_.flowRate);
        state_.modeGroundTemp = {design_.groundTemp, design_.groundTemp};
        ComputeRequiredLength(design_.boreholeResistance, fsc, r.peakLoad, r.requiredLength,
                              r.annualGroundLoad, state_.groundResistance, r.peakDemand,
                              state_.partLoadFactor, state_.modeGroundTemp, design_.inletTemp,
                              state_.unitOutletTemp, r.temperaturePenalty);
        // A mode no length serves has none to steer the passes or the table by.
        for (int mode = 0; mode < 2; ++mode) {
            if (RefusedForTemperatures(mode)) r.requiredLength[mode] = 0;
        }
    });
}

bool BoreholeSizing::RefusedForTemperatures(int mode) const {
    if (design_.fixedLengthMode || !(design_.results.peakLoad[mode] > 0)) return false;
    return design_sizing::BeyondTheGround(
        mode,
        {design_.inletTemp, state_.unitOutletTemp, {design_.groundTemp, design_.groundTemp}, {}});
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
        depth = BoreDepth(longer, FieldBores());
    }
    BuildGFunctionTableAt(depth);
}

int16_t BoreholeSizing::FieldBores() {
    if (!field_) {
        modGFunction::BoreField field;
        int16_t bores = design_.boreholeNumber;
        modGFunction::BuildBoreField(field, Across(design_), Down(design_),
                                     design_.boreSeparation * modGFunction::kMetresPerFoot,
                                     design_.useExternalFile, design_.gridFileName, bores);
        field_ = std::move(field);
        fieldBores_ = bores;
    }
    design_.boreholeNumber = fieldBores_;
    return fieldBores_;
}

void BoreholeSizing::BuildGFunctionTableAt(double depth, const modGFunction::TableRows& rows) {
    const int16_t bores = FieldBores();
    modGFunction::ComputeFieldGFunction(state_.gFunctionTable, *field_, bores, depth,
                                        design_.thermalDiffusivity,
                                        design_.boreholeDiameter / 12.0, rows);
}

void BoreholeSizing::CalculateTemperaturePenalty() {
    SizingResults& r = design_.results;
    if (state_.useGFunction) {
        ComputeTemperaturePenaltyG(
            design_.diffusionLimit, FieldBores(), design_.thermalDiffusivity,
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

void BoreholeSizing::TakeLoopConditions() {
    CalculateBlockEnergy();
    calculateLoadTonHours();
    CalculateGroundResistances();
    TakeRatedLoopConditions();
}

void BoreholeSizing::TakeRatedLoopConditions() {
    CalculateSystemCOP();
    CalculateHybridSystem();
    CalculateUnitTemperatures();
}

IterationOutcome BoreholeSizing::SizeField(const std::function<void()>& showIntermediate) {
    TakeLoopConditions();
    InitTemperaturePenalty();
    CalculateBoreLengths();
    CountBoreNeighbours();
    IterationOutcome outcome;
    bool iterate = HasFieldToIterate();
    if (iterate) {
        BuildGFunctionTable();
        CalculateTemperaturePenalty();
        if (state_.useGFunction && showIntermediate) showIntermediate();
        CalculateBoreLengths();
        // The g-function's penalty reads a table built for the lengths: those of the first
        // penalty must leave a field as well.
        iterate = !state_.useGFunction || HasFieldToIterate();
    }
    if (iterate) {
        outcome = Iterate(showIntermediate);
    } else {
        // No length to build a table for: every mode is left to the solve.
        outcome.dropped = {true, true};
    }
    SettleSelfConsistently(outcome);
    SolveUnsettledLengths(outcome);
    outcome.failed = IterationFailed(outcome);
    return outcome;
}

bool BoreholeSizing::HasFieldToIterate() const {
    const SizingResults& r = design_.results;
    const bool loaded = r.peakLoad[0] > 0 || r.peakLoad[1] > 0;
    return !loaded || r.requiredLength[0] > 0 || r.requiredLength[1] > 0;
}

void BoreholeSizing::SolveUnsettledLengths(IterationOutcome& outcome) {
    const SizingResults& r = design_.results;
    design_sizing::LengthSolve solve;
    solve.changeLimit = kPenaltyLimit;
    solve.longestLength = design_.boreholeNumber * kLongestTrialBore;
    if (state_.useGFunction) {
        // The change goes with the table built for the length: the search has settled what it
        // can, and the change factor is the one its lengths were taken with.
        solve.solveUnsettled = false;
        for (int mode = 0; mode < 2; ++mode) {
            if (outcome.dropped[mode] || !outcome.converged[mode]) continue;
            solve.changeFactor = r.temperaturePenalty[mode] * r.requiredLength[mode];
        }
        // Where nothing settled, the sign of the change is the annual ground load's.
        if (solve.changeFactor == 0) solve.changeFactor = r.annualGroundLoad;
    } else {
        solve.changeFactor = ChangeFactor([this] { CalculateTemperaturePenalty(); });
    }
    TakeSolvedLengths(solve, state_.modeGroundTemp, LengthNumerators(), outcome);
}

IterationOutcome BoreholeSizing::Iterate(const std::function<void()>& showIntermediate) {
    SizingResults& r = design_.results;
    const design_sizing::IterationRules rules{.settledShare = kSettledShare,
                                              .penaltyLimit = kPenaltyLimit,
                                              .pass =
                                                  [&] {
                                                      CalculateTemperaturePenalty();
                                                      if (state_.useGFunction && showIntermediate)
                                                          showIntermediate();
                                                      CalculateBoreLengths();
                                                  },
                                              // The table follows the new lengths.
                                              .beforeNextPass = [this] { BuildGFunctionTable(); },
                                              .handOverUnsettled = true};
    IterationOutcome outcome{
        design_sizing::IterateLengths(r.requiredLength, r.temperaturePenalty, rules)};
    outcome.failed = IterationFailed(outcome);
    return outcome;
}

DesignLengthTerms BoreholeSizing::LengthTerms(int mode) const {
    const SizingResults& r = design_.results;
    const double fsc = ComputeShortCircuitFactor(design_.boresPerParallelLoop, design_.flowRate);
    return ComputeDesignLengthTerms(mode, design_.boreholeResistance, fsc, r.peakLoad,
                                    r.annualGroundLoad, state_.groundResistance, r.peakDemand,
                                    state_.partLoadFactor, state_.modeGroundTemp,
                                    design_.inletTemp, state_.unitOutletTemp);
}

PerMode BoreholeSizing::LengthNumerators() const {
    return {LengthTerms(0).numerator, LengthTerms(1).numerator};
}

std::optional<BoreholeSizing::TrialLengths> BoreholeSizing::LengthsForTotal(double totalLength) {
    const SizingResults& r = design_.results;
    TrialLengths trial;
    double longest = 0;
    try {
        if (FieldBores() == 0) return std::nullopt;  // no field at any length
        // The penalty reads only the rows of the table around its time: no trial builds the
        // others.
        const double penaltyDepth = BoreDepth(totalLength, FieldBores());
        BuildGFunctionTableAt(penaltyDepth, GFunctionPenaltyRows(design_.thermalDiffusivity,
                                                                 design_.numberOfYears,
                                                                 penaltyDepth));
        const double factor = ComputeGFunctionPenaltyFactor(
            design_.diffusionLimit, design_.thermalDiffusivity, design_.thermalConductivity,
            design_.numberOfYears, r.annualGroundLoad, penaltyDepth, design_.boreholeDiameter,
            state_.gFunctionTable);
        for (int mode = 0; mode < 2; ++mode) {
            if (r.peakLoad[mode] == 0 || RefusedForTemperatures(mode)) continue;
            const DesignLengthTerms terms = LengthTerms(mode);
            if (terms.difference == 0) continue;
            // The penalty is factor / L, so L = numerator / (difference - factor / L) is
            // L = (numerator + factor) / difference.
            const double own = (terms.numerator + factor) / terms.difference;
            // A change of the difference's sign narrows it, working against the mode: where
            // its own length would carry more than the limit, the mode needs the longer length
            // that holds the change to the limit.
            const double held = design_sizing::LengthHoldingChange(factor, kPenaltyLimit);
            const bool raised = factor * terms.difference > 0 && held > own;
            const double length = raised ? held : own;
            const double penalty = raised ? std::copysign(kPenaltyLimit, factor) : factor / length;
            if (!(length > 1.0)) continue;
            // A change that helps the mode beyond the limit gives it its own length only where
            // the other mode's peak calls for none.
            if (std::abs(penalty) > kPenaltyLimit && r.peakLoad[1 - mode] > 0) continue;
            trial.kept[mode] = true;
            trial.raised[mode] = raised;
            trial.length[mode] = length;
            trial.penalty[mode] = penalty;
            longest = std::max(longest, length);
        }
    } catch (const runtime::RunTimeError&) {
        return std::nullopt;  // no field at this length
    }
    if (longest == 0) return std::nullopt;
    trial.total = totalLength;
    trial.excess = longest - totalLength;
    trial.table = state_.gFunctionTable;
    return trial;
}

std::optional<BoreholeSizing::TrialLengths> BoreholeSizing::FindSelfConsistentLengths(
    const std::array<bool, 2>& wanted) {
    const double bores = design_.boreholeNumber;
    std::optional<TrialLengths> found = borehole::FindSelfConsistentLengths(
        [this](double total) { return LengthsForTotal(total); },
        {.shortest = bores * kShortestTrialBore,
         .longest = bores * kLongestTrialBore,
         .steps = kTrialSteps * ScanStepsPerQuarterDecade(),
         .wanted = wanted});
    // The lengths come with the whole table built for them.
    if (found) {
        BuildGFunctionTableAt(BoreDepth(found->total, design_.boreholeNumber));
        found->table = state_.gFunctionTable;
    }
    return found;
}

int BoreholeSizing::ScanStepsPerQuarterDecade() const {
    // A rectangle's table is a binary search per row and a small grid-file field's a pass over
    // few pairs: fine steps cost little there. A large field's trials near the solution cost
    // a pass over many pairs each.
    const bool cheap = field_ && (!field_->fromGridFile() ||
                                  field_->points.size() <= kFinelyScannedBores);
    return cheap ? kFineScanSteps : 1;
}

void BoreholeSizing::SettleSelfConsistently(IterationOutcome& outcome) {
    SizingResults& r = design_.results;
    if (!state_.useGFunction || design_.boreholeNumber <= 0) return;
    // A loaded mode dropped, or a live mode unsettled at the limit.
    const bool atLimit = outcome.AtLimit();
    std::array<bool, 2> fellShort{};
    for (int mode = 0; mode < 2; ++mode) {
        fellShort[mode] = !RefusedForTemperatures(mode) &&
                          ((outcome.dropped[mode] && r.peakLoad[mode] != 0) ||
                           (atLimit && !outcome.dropped[mode] && !outcome.converged[mode]));
    }
    if (!fellShort[0] && !fellShort[1]) return;

    const modGFunction::GFunctionTable table = state_.gFunctionTable;
    const int16_t bores = design_.boreholeNumber;
    const std::optional<TrialLengths> found = FindSelfConsistentLengths(fellShort);
    if (!found) {
        state_.gFunctionTable = table;
        design_.boreholeNumber = bores;
        return;
    }
    state_.gFunctionTable = found->table;
    const double longest = std::max(found->kept[0] ? found->length[0] : 0.0,
                                    found->kept[1] ? found->length[1] : 0.0);
    for (int mode = 0; mode < 2; ++mode) {
        // A mode held to the limit has that length only where it governs; elsewhere the
        // design's length serves it within the limit.
        const bool stands =
            found->kept[mode] && (!found->raised[mode] || found->length[mode] == longest);
        r.requiredLength[mode] = stands ? found->length[mode] : design_sizing::kPinnedLength;
        r.temperaturePenalty[mode] = stands ? found->penalty[mode] : 0.0;
        outcome.dropped[mode] = !stands;
        outcome.converged[mode] = true;
    }
    outcome.selfConsistent = true;
}

bool BoreholeSizing::IterationFailed(const IterationOutcome& outcome) {
    bool liveUnsettled = false;
    for (int mode = 0; mode < 2; ++mode) {
        liveUnsettled = liveUnsettled || (!outcome.dropped[mode] && !outcome.converged[mode]);
    }
    return (outcome.dropped[0] && outcome.dropped[1]) || (outcome.AtLimit() && liveUnsettled);
}

void BoreholeSizing::ClearUnsettledModes(const IterationOutcome& outcome) {
    std::array<bool, 2> cleared = outcome.dropped;
    if (outcome.AtLimit()) {
        // Only the first mode that has not settled.
        if (!outcome.converged[0]) {
            cleared[0] = true;
        } else if (!outcome.converged[1]) {
            cleared[1] = true;
        }
    }
    design_sizing::ClearModes(design_.results.requiredLength, design_.results.temperaturePenalty,
                              cleared);
}

double InletShown::HalfPlace() const { return 0.5 * std::pow(10.0, -places) / perDegreeF; }

namespace {

// Whether each of a pair's differences lies within `tolerance`.
bool Within(const std::array<double, 2>& difference, double tolerance) {
    return std::abs(difference[0]) <= tolerance && std::abs(difference[1]) <= tolerance;
}

// The unratable inlets a solve keeps while it runs, where no search shares its own.
class UnratedInletsOfASolve {
public:
    using Inlets = std::shared_ptr<std::array<std::unordered_set<double, InletHash>, 2>>;
    explicit UnratedInletsOfASolve(Inlets& inlets) : inlets_(inlets), own_(!inlets) {
        if (own_) inlets_ = std::make_shared<Inlets::element_type>();
    }
    ~UnratedInletsOfASolve() {
        if (own_) inlets_.reset();
    }
    UnratedInletsOfASolve(const UnratedInletsOfASolve&) = delete;
    UnratedInletsOfASolve& operator=(const UnratedInletsOfASolve&) = delete;

private:
    Inlets& inlets_;
    bool own_;
};

}  // namespace

FixedLengthOutcome BoreholeSizing::SolveFixedLength(const RateUnitsAt& rateUnitsAt,
                                                    const InletShown& shown) {
    const UnratedInletsOfASolve unratedInlets(unratedInlets_);
    SizingResults& r = design_.results;
    ++fixedLengthSolves_;
    inletShown_ = shown;
    TakeLoopConditions();
    CountBoreNeighbours();
    r.requiredLength = {0.0, 0.0};
    r.temperaturePenalty = {0.0, 0.0};
    // A mode without load needs no length.
    const std::array<bool, 2> loaded{r.systemFlowRate[0] > 0, r.systemFlowRate[1] > 0};
    FixedLengthOutcome outcome;
    const auto refuse = [&](NoInlet why) {
        for (int mode = 0; mode < 2; ++mode) {
            if (loaded[mode] && outcome.refused[mode] == NoInlet::kNone) {
                outcome.refused[mode] = why;
            }
        }
        outcome.failed = true;
        return outcome;
    };
    // No length a bore: no field to carry the loads.
    if (!(design_.fixedLength > 0)) return refuse(NoInlet::kNoSolution);
    // The table at the fixed depth, which also counts the field's bores.
    BuildGFunctionTable();
    const double totalLength = design_.boreholeNumber * design_.fixedLength;
    if (!(totalLength > 0)) return refuse(NoInlet::kNoSolution);

    // Every mode starts at the ground; a mode without load is rated there, whatever inlet the
    // design held before. A ground that is no number leaves the design its inlets.
    std::array<double, 2> start = design_.inletTemp;
    if (std::isfinite(design_.groundTemp)) {
        start.fill(std::clamp(design_.groundTemp, kLowestInlet, kHighestInlet));
    }
    try {
        SolveAgreeingInlets(totalLength, loaded, rateUnitsAt, start, outcome);
        outcome.settledInlets = design_.inletTemp;
    } catch (const runtime::RunTimeError&) {
        // A temperature that is no number: no mode has a solution.
        outcome.refused = {};
        refuse(NoInlet::kNoSolution);
    }
    if (outcome.refused != std::array<NoInlet, 2>{}) {
        outcome.failed = true;
        try {
            // The units, and the loop conditions they give, stand at the start the inputs fix;
            // where they cannot be rated there, nothing of their rating is theirs to show.
            outcome.ratedAtStart = RateAndTakeConditions(0, start, rateUnitsAt);
            if (!outcome.ratedAtStart) ForgetUnitRating();
            // Units whose rating does not follow the inlet change the ground alike at any
            // inlet: a design they refuse still has its change.
            if (!rateUnitsAt) {
                outcome.changeOfRefused = runtime::CheckFinite(ChangeAtLength(totalLength));
            }
        } catch (const runtime::RunTimeError&) {
            outcome.ratedAtStart = false;
            ForgetUnitRating();
            outcome.changeOfRefused.reset();
        }
        return outcome;
    }
    const double change = ChangeAtLength(totalLength);
    for (int mode = 0; mode < 2; ++mode) {
        if (!loaded[mode]) continue;
        r.requiredLength[mode] = totalLength;
        r.temperaturePenalty[mode] = change;
    }
    return outcome;
}

void BoreholeSizing::ForgetUnitRating() {
    SizingResults& r = design_.results;
    r.peakDemand = {0, 0};
    r.pumpCOP = {0, 0};
    r.systemCOP = {0, 0};
    state_.totalCapacity = {0, 0};
}

void BoreholeSizing::SolveAgreeingInlets(double totalLength, const std::array<bool, 2>& loaded,
                                         const RateUnitsAt& rateUnitsAt,
                                         std::array<double, 2>& start,
                                         FixedLengthOutcome& outcome) {
    StartingInlets(loaded, rateUnitsAt, start, outcome);
    if (outcome.refused != std::array<NoInlet, 2>{}) return;
    // Both modes stand at their start: the first round rates the other mode there.
    RateAndTakeConditions(0, start, rateUnitsAt);
    // The modes share the ground load, which follows both ratings: each mode is solved with
    // the other rated at its latest inlet, until neither moves. A mode without an inlet in a
    // round stays where it stood and is tried again once the other has moved: the other's
    // rating may give it one. It is refused when the rounds settle without one.
    constexpr double kSettledInlet = 1e-4;  // deg F
    // The pairs the passes ended at: passes that swing settle on the latest one whose inlets
    // agree in both modes, though the swing went through it long before.
    std::vector<std::array<double, 2>> pairs;
    pairs.reserve(kMaxFixedLengthPasses);
    const auto same = [&](const std::array<double, 2>& a, const std::array<double, 2>& b) {
        return std::abs(a[0] - b[0]) <= kSettledInlet && std::abs(a[1] - b[1]) <= kSettledInlet;
    };
    // The other mode's inlet at each mode's last solve: a mode solved again with the other
    // where it stood then would give what it gave then.
    std::array<std::optional<double>, 2> solvedBeside;
    while (!outcome.swung) {
        ++outcome.passes;
        double moved = 0;
        for (int mode = 0; mode < 2; ++mode) {
            if (!loaded[mode]) continue;
            const double beside = design_.inletTemp[1 - mode];
            if (solvedBeside[mode] == beside) continue;
            solvedBeside[mode] = beside;
            const double before = design_.inletTemp[mode];
            const InletFound found = AgreeingInlet(mode, totalLength, rateUnitsAt);
            outcome.refused[mode] = found.refused;
            if (found.inlet) {
                moved = std::max(moved, std::abs(*found.inlet - before));
                continue;
            }
            std::array<double, 2> stood = design_.inletTemp;
            stood[mode] = before;
            RateAndTakeConditions(mode, stood, rateUnitsAt);
        }
        // Settled: solved where every loaded mode has its inlet; else the pairs are tried.
        if (moved <= kSettledInlet) {
            if (outcome.refused == std::array<NoInlet, 2>{}) return;
            break;
        }
        // Back, within what counts as settled, at the pair of an earlier round: the rounds
        // swing through the pairs since, and would to the limit.
        const auto back = [&](const std::array<double, 2>& pair) {
            return same(pair, design_.inletTemp);
        };
        outcome.swung = std::any_of(pairs.begin(), pairs.end(), back) ||
                        outcome.passes == kMaxFixedLengthPasses;
        pairs.push_back(design_.inletTemp);
    }
    // Where the passes stopped: a refused mode stands where it stood without an inlet.
    const std::array<double, 2> stopped = design_.inletTemp;
    // Before any refusal of a design loaded in both modes: the pair along the heating inlets
    // that agree, the agreeing pair nearest the ground by the rule each mode's inlet keeps.
    // The passes may have swung past it without landing on it, or stopped short of it.
    if (loaded[0] && loaded[1] && (outcome.swung || pairBeforeAnyRefusal_)) {
        const std::optional<std::array<double, 2>> pair =
            PairAlongHeatingInlets(totalLength, rateUnitsAt);
        if (pair && PairAgrees(*pair, totalLength, loaded, rateUnitsAt)) {
            outcome.refused = {};
            return;
        }
    }
    // A pair the passes kept may agree in every loaded mode off that curve: the latest first.
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        // A pair the swing came back to is tried once.
        const auto later = [&](const std::array<double, 2>& seen) { return same(seen, *pair); };
        if (std::any_of(pairs.rbegin(), pair, later)) continue;
        if (PairAgrees(*pair, totalLength, loaded, rateUnitsAt)) {
            outcome.refused = {};
            return;
        }
    }
    design_.inletTemp = stopped;
    if (!outcome.swung) return;
    for (int mode = 0; mode < 2; ++mode) {
        if (loaded[mode]) outcome.refused[mode] = NoInlet::kUnsettled;
    }
}

bool BoreholeSizing::PairAgrees(const std::array<double, 2>& inlets, double totalLength,
                                const std::array<bool, 2>& loaded, const RateUnitsAt& rateUnitsAt) {
    const std::optional<std::array<double, 2>> beyond =
        PairGivenBeyond(inlets, totalLength, rateUnitsAt, loaded);
    return beyond && Within(*beyond, inletShown_.HalfPlace());
}

std::optional<std::array<double, 2>> BoreholeSizing::PairGivenBeyond(
    const std::array<double, 2>& inlets, double totalLength, const RateUnitsAt& rateUnitsAt,
    const std::array<bool, 2>& modes) {
    if (!RateAndTakeConditions(0, inlets, rateUnitsAt)) return std::nullopt;
    const double change = ChangeAtLength(totalLength);
    std::array<double, 2> beyond{};
    for (int mode = 0; mode < 2; ++mode) {
        if (modes[mode]) beyond[mode] = InletAtLength(mode, totalLength, change) - inlets[mode];
    }
    return beyond;
}

bool BoreholeSizing::RateAndTakeConditions(int mode, const std::array<double, 2>& inletTemp,
                                           const RateUnitsAt& rateUnitsAt) {
    SizingResults& r = design_.results;
    runtime::CheckFinite(inletTemp[mode]);
    if (rateUnitsAt) {
        if (unratedInlets_ && ((*unratedInlets_)[0].contains(inletTemp[0]) ||
                               (*unratedInlets_)[1].contains(inletTemp[1]))) {
            return false;
        }
        if (const std::optional<int> unrated = rateUnitsAt(mode, inletTemp)) {
            if (unratedInlets_) (*unratedInlets_)[*unrated].insert(inletTemp[*unrated]);
            return false;
        }
    }
    design_.inletTemp = inletTemp;
    CalculateUnitPower();
    // A hybrid run's units carry the ground's share of the demand, as the sizing's.
    if (state_.hybridRecalculation) {
        design_sizing::TakeGroundShareOfDemand(r.peakDemand, r.hybridPercent,
                                               state_.fullPeakDemand);
    }
    // The solve took the conditions that follow the loads and the ground at its start.
    TakeRatedLoopConditions();
    return true;
}

std::optional<double> BoreholeSizing::InletGivenAt(int mode, double inletTemp, double totalLength,
                                                   const RateUnitsAt& rateUnitsAt) {
    std::array<double, 2> inlets = design_.inletTemp;
    inlets[mode] = inletTemp;
    if (!RateAndTakeConditions(mode, inlets, rateUnitsAt)) return std::nullopt;
    return InletAtLength(mode, totalLength, ChangeAtLength(totalLength));
}

namespace {

// The starting inlets step outward from the ground by this much, deg F, to the first where
// the units can be rated.
constexpr double kInletScanStep = 0.25;

double OutwardEdge(int mode) { return mode == 0 ? kHighestInlet : kLowestInlet; }

// The inlets from the ground outward to the edge of the boxes' range, `step` apart, the edge
// last.
std::vector<double> OutwardInlets(int mode, double ground, double step) {
    const double edge = OutwardEdge(mode);
    const double outwards = mode == 0 ? 1.0 : -1.0;
    std::vector<double> inlets;
    const auto steps = static_cast<int>(std::ceil(std::abs(edge - ground) / step));
    for (int k = 0; k < steps; ++k) inlets.push_back(ground + outwards * k * step);
    inlets.push_back(edge);
    return inlets;
}

}  // namespace

void BoreholeSizing::StartingInlets(const std::array<bool, 2>& loaded,
                                    const RateUnitsAt& rateUnitsAt, std::array<double, 2>& start,
                                    FixedLengthOutcome& outcome) {
    const double ground =
        std::clamp(runtime::CheckFinite(design_.groundTemp), kLowestInlet, kHighestInlet);
    std::array<std::vector<double>, 2> outward;
    std::array<size_t, 2> step{};
    // A mode without load is rated as a loaded one starts: it has no inlet to find, but the
    // units are rated in both modes at once.
    for (int mode = 0; mode < 2; ++mode) {
        outward[mode] = OutwardInlets(mode, ground, kInletScanStep);
        start[mode] = outward[mode].front();
    }
    if (!rateUnitsAt) return;
    // The mode that does not rate steps outward; the other stays where it rated.
    for (std::optional<int> unrated = rateUnitsAt(0, start); unrated;
         unrated = rateUnitsAt(*unrated, start)) {
        const int mode = *unrated;
        if (++step[mode] < outward[mode].size()) {
            start[mode] = outward[mode][step[mode]];
            continue;
        }
        if (loaded[mode]) {
            outcome.refused[mode] = NoInlet::kUnratable;
        } else {
            // No loaded mode has an inlet to blame: the design has no solution.
            for (int other = 0; other < 2; ++other) {
                if (loaded[other]) outcome.refused[other] = NoInlet::kNoSolution;
            }
        }
        return;
    }
}

BoreholeSizing::InletFound BoreholeSizing::AgreeingInlet(int mode, double totalLength,
                                                         const RateUnitsAt& rateUnitsAt) {
    // The fluid leaves the ground on the mode's side of it, so the inlet is searched from the
    // ground outwards: above it in cooling, below it in heating.
    const double outwards = mode == 0 ? 1.0 : -1.0;
    // Whether the units could not be rated at some inlet on the way.
    bool skipped = false;
    // How much further out the fixed length puts the inlet than the one the units are rated
    // at; nothing where they cannot be rated there.
    const InletDifference beyond = [&](double inlet) -> std::optional<double> {
        const std::optional<double> given = InletGivenAt(mode, inlet, totalLength, rateUnitsAt);
        if (!given) {
            skipped = true;
            return std::nullopt;
        }
        return outwards * (*given - inlet);
    };
    const std::optional<double> inlet =
        NearestAgreeingInlet({.ground = std::clamp(design_.groundTemp, kLowestInlet, kHighestInlet),
                              .edge = OutwardEdge(mode),
                              .agreeWithin = inletShown_.HalfPlace()},
                             beyond);
    if (!inlet) {
        return {.inlet = std::nullopt,
                .refused = skipped ? NoInlet::kUnratable : NoInlet::kBeyondRange};
    }
    // The scan's last trial may lie beside the inlet found: the zones stand rated at it.
    beyond(*inlet);
    return {.inlet = inlet};
}

std::optional<std::array<double, 2>> BoreholeSizing::PairAlongHeatingInlets(
    double totalLength, const RateUnitsAt& rateUnitsAt) {
    // How much further out than `cooling` the fixed length puts the cooling inlet, with the
    // units rated there and at the heating inlet that agrees with it.
    const InletDifference beyond = [&](double cooling) -> std::optional<double> {
        std::array<double, 2> inlets = design_.inletTemp;
        inlets[0] = cooling;
        // Where cooling cannot be rated, no heating inlet need be looked for.
        if (!RateAndTakeConditions(0, inlets, rateUnitsAt)) return std::nullopt;
        if (!AgreeingInlet(1, totalLength, rateUnitsAt).inlet) return std::nullopt;
        return InletAtLength(0, totalLength, ChangeAtLength(totalLength)) - cooling;
    };
    const std::optional<double> cooling =
        NearestAgreeingInlet({.ground = std::clamp(design_.groundTemp, kLowestInlet, kHighestInlet),
                              .edge = OutwardEdge(0),
                              .agreeWithin = inletShown_.HalfPlace()},
                             beyond);
    if (!cooling || !beyond(*cooling)) return std::nullopt;
    return design_.inletTemp;
}

double BoreholeSizing::ChangeAtLength(double totalLength) {
    // The table is built at the fixed depth.
    return ChangeOfTable(design_.fixedLength, totalLength);
}

double BoreholeSizing::ChangeOfTable(double depth, double totalLength) {
    if (!state_.useGFunction) {
        // The line-source change goes as c / L, with the c the sizing takes.
        return ChangeFactor([this] { CalculateTemperaturePenalty(); }) / totalLength;
    }
    // The change is the one the table gives, whatever its size.
    return ComputeGFunctionPenaltyFactor(design_.diffusionLimit, design_.thermalDiffusivity,
                                         design_.thermalConductivity, design_.numberOfYears,
                                         design_.results.annualGroundLoad, depth,
                                         design_.boreholeDiameter, state_.gFunctionTable) /
           totalLength;
}

LengthTrial BoreholeSizing::TrialAtFixedLength(double boreLength, const RateUnitsAt& rateUnitsAt,
                                               bool pairBeforeAnyRefusal,
                                               std::array<double, 2>* solvedAt) {
    // As the fixed-length solve takes the length typed back: the whole solve at it, on copies
    // of the design and its state, the units rated afresh.
    BoreholeDesign design = design_;
    SizingState state = state_;
    BoreholeSizing trial = TrialSizing(boreLength, design, state);
    trial.pairBeforeAnyRefusal_ = pairBeforeAnyRefusal;
    bool failed = true;
    try {
        failed = trial.SolveFixedLength(rateUnitsAt, inletShown_).failed;
    } catch (const runtime::RunTimeError&) {
    }
    fixedLengthSolves_ += trial.fixedLengthSolves_;
    if (failed) return LengthTrial::kNoInlet;
    if (solvedAt) *solvedAt = design.inletTemp;
    for (const double change : design.results.temperaturePenalty) {
        if (std::abs(change) > kPenaltyLimit) return LengthTrial::kBeyondLimit;
    }
    return LengthTrial::kHolds;
}

namespace {

// Newton's steps toward a pair beside another: how many, the inlet step of the slopes, and the
// longest step taken, deg F.
constexpr int kPairBesideSteps = 8;
constexpr double kSlopeStep = 0.01;
constexpr double kLongestPairStep = 8;
// A difference closed to 0, deg F, as the scans close a crossing.
constexpr double kClosedDifference = 1e-7;
// Where the steps start, deg F of cooling inlet out from the pair beside.
constexpr double kPairStartsOut[] = {0, 0.5, 1, 2, 4};

}  // namespace

BoreholeSizing BoreholeSizing::TrialSizing(double boreLength, BoreholeDesign& design,
                                           SizingState& state) const {
    design.fixedLength = boreLength;
    BoreholeSizing trial(design, state, window_);
    trial.field_ = field_;
    trial.fieldBores_ = fieldBores_;
    trial.unratedInlets_ = unratedInlets_;
    trial.inletShown_ = inletShown_;
    return trial;
}

LengthTrial BoreholeSizing::TrialBeside(double boreLength, const RateUnitsAt& rateUnitsAt,
                                        const std::array<double, 2>& from,
                                        std::array<double, 2>& pair) {
    BoreholeDesign design = design_;
    SizingState state = state_;
    BoreholeSizing trial = TrialSizing(boreLength, design, state);
    try {
        // As the solve starts: the conditions that follow the loads and the ground, the table
        // at the trial depth.
        trial.TakeLoopConditions();
        trial.CountBoreNeighbours();
        trial.BuildGFunctionTable();
        const double totalLength = design.boreholeNumber * design.fixedLength;
        // A step of the rating may have moved the pair further out than Newton's steps reach
        // from the one beside.
        std::optional<std::array<double, 2>> found;
        for (const double out : kPairStartsOut) {
            found = trial.PairBeside({from[0] + out, from[1]}, totalLength, rateUnitsAt);
            if (found) break;
        }
        if (!found) return LengthTrial::kNoInlet;
        pair = *found;
        return std::abs(trial.ChangeAtLength(totalLength)) > kPenaltyLimit
                   ? LengthTrial::kBeyondLimit
                   : LengthTrial::kHolds;
    } catch (const runtime::RunTimeError&) {
        return LengthTrial::kNoInlet;
    }
}

std::optional<std::array<double, 2>> BoreholeSizing::PairBeside(const std::array<double, 2>& from,
                                                                double totalLength,
                                                                const RateUnitsAt& rateUnitsAt) {
    using Pair = std::array<double, 2>;
    const auto beyond = [&](const Pair& inlets) {
        return PairGivenBeyond(inlets, totalLength, rateUnitsAt);
    };
    // The pair the scans would close: each difference at 0, to what they close a crossing to;
    // short of that, the last pair that agrees.
    Pair at = from;
    std::optional<Pair> agreeing;
    for (int step = 0; step < kPairBesideSteps; ++step) {
        const std::optional<Pair> here = beyond(at);
        if (!here) break;
        if (Within(*here, kClosedDifference)) return at;
        if (Within(*here, inletShown_.HalfPlace())) agreeing = at;
        const std::optional<Pair> alongCooling = beyond({at[0] + kSlopeStep, at[1]});
        const std::optional<Pair> alongHeating = beyond({at[0], at[1] + kSlopeStep});
        if (!alongCooling || !alongHeating) break;
        const double a = ((*alongCooling)[0] - (*here)[0]) / kSlopeStep;
        const double b = ((*alongHeating)[0] - (*here)[0]) / kSlopeStep;
        const double c = ((*alongCooling)[1] - (*here)[1]) / kSlopeStep;
        const double d = ((*alongHeating)[1] - (*here)[1]) / kSlopeStep;
        const double determinant = a * d - b * c;
        if (!(std::abs(determinant) > 1e-12)) break;
        Pair move{(b * (*here)[1] - d * (*here)[0]) / determinant,
                  (c * (*here)[0] - a * (*here)[1]) / determinant};
        const double longest = std::max(std::abs(move[0]), std::abs(move[1]));
        if (!std::isfinite(longest)) break;
        if (longest > kLongestPairStep) {
            for (double& inlet : move) inlet *= kLongestPairStep / longest;
        }
        for (int mode = 0; mode < 2; ++mode) {
            at[mode] = std::clamp(at[mode] + move[mode], kLowestInlet, kHighestInlet);
        }
    }
    if (agreeing && !RateAndTakeConditions(0, *agreeing, rateUnitsAt)) agreeing.reset();
    return agreeing;
}

double BoreholeSizing::SearchNamedBoreLength(double heldTotal, const BoreLengthShown& shown,
                                             const RateUnitsAt& rateUnitsAt) {
    // Lengths a bore as counts of the last place shown; a count of 0 is no length, which holds
    // nothing.
    const double place = std::pow(10.0, -shown.places);
    const auto boreLength = [&](long long count) {
        return runtime::RoundHalfAwayFromZero(static_cast<double>(count) * place, shown.places) /
               shown.perFoot;
    };
    // The climb, the descent and the bisection meet some counts more than once: each is
    // solved once.
    std::map<long long, LengthTrial> tried;
    const auto trial = [&](long long count) {
        if (count <= 0) return LengthTrial::kNoInlet;
        const auto [at, fresh] = tried.try_emplace(count);
        if (fresh) at->second = TrialAtFixedLength(boreLength(count), rateUnitsAt);
        return at->second;
    };
    const auto countOf = [&](double feet) { return feet * shown.perFoot / place; };
    const auto longest = static_cast<long long>(std::floor(countOf(kLongestTrialBore) + 1e-6));
    // The fixed length does not hold: the search starts past it.
    const auto pastFixed =
        static_cast<long long>(std::floor(countOf(design_.fixedLength) + 1e-6)) + 1;
    if (pastFixed > longest) return 0;
    // The change moves with the rating, which moves with the length: the length that holds it
    // at the present rating is only where the search starts.
    long long held = pastFixed;
    if (heldTotal > 0) {
        const double estimate = countOf(BoreDepth(heldTotal, design_.boreholeNumber));
        held = std::clamp(static_cast<long long>(std::ceil(estimate - 1e-6)), pastFixed, longest);
    }
    long long fails = 0;
    std::optional<long long> withoutInlet;
    // Up in growing steps to a length that holds, up to the longest.
    for (long long up = 1;; up *= 2) {
        const LengthTrial result = trial(held);
        if (result == LengthTrial::kHolds) break;
        if (held == longest) return 0;
        // Past the limit, no shorter length holds the change; without an inlet, the length may
        // lie on a step of the rating with shorter ones that hold.
        if (result == LengthTrial::kBeyondLimit) {
            fails = held;
        } else {
            withoutInlet = held;
        }
        held = std::min(held + up, longest);
    }
    // Where the rating moves with the length, a shorter one may hold, the fixed length's own
    // neighbours too.
    const long long least = LeastHoldingCount(held, fails, trial, withoutInlet);
    // The trials look along the heating inlets only after a swing, as every refused one would
    // cost a scan of the pairs: the lengths short of the least they hold may solve there, as
    // the design's own solve does. Where the one just short does, the search goes on down
    // with trials that look along them before any refusal, to the least of the run that holds:
    // with no refusal left between lengths that solve, none below it is looked for.
    std::map<long long, LengthTrial> triedAlong;
    // The inlets each count that holds settled on.
    std::map<long long, std::array<double, 2>> pairHeld;
    const auto trialAlong = [&](long long count) {
        if (count <= 0) return LengthTrial::kNoInlet;
        const auto [at, fresh] = triedAlong.try_emplace(count);
        if (fresh) {
            std::array<double, 2> solved{};
            at->second = TrialAtFixedLength(boreLength(count), rateUnitsAt, true, &solved);
            if (at->second == LengthTrial::kHolds) pairHeld[count] = solved;
        }
        return at->second;
    };
    if (trialAlong(least - 1) != LengthTrial::kHolds) return boreLength(least);
    // Each of these trials scans the pairs from the ground out: a long run of lengths that
    // solve only there would cost a scan at every step of the descent. Along the run the pair
    // moves little from one length to the next, so the run's end is first looked for with the
    // pair beside that of the nearest longer length that holds (TrialBeside), and taken where
    // the trials hold it and refuse one count less. Where they hold one count less too, the
    // pair there lay beyond the reach of the one beside, and the look goes on from it; where
    // they do not hold the end found, the trials search alone.
    std::map<long long, LengthTrial> besideTried;
    const auto trialBeside = [&](long long count) {
        if (count <= 0) return LengthTrial::kNoInlet;
        if (const auto tried = triedAlong.find(count); tried != triedAlong.end()) {
            return tried->second;
        }
        const auto [at, fresh] = besideTried.try_emplace(count);
        if (!fresh) return at->second;
        const auto longer = pairHeld.upper_bound(count);
        if (longer == pairHeld.end()) return at->second = trialAlong(count);
        std::array<double, 2> pair{};
        at->second = TrialBeside(boreLength(count), rateUnitsAt, longer->second, pair);
        if (at->second == LengthTrial::kHolds) pairHeld[count] = pair;
        return at->second;
    };
    for (long long held = least - 1;;) {
        const long long guided = LeastHoldingCount(held, fails, trialBeside, std::nullopt, 0);
        if (trialAlong(guided) != LengthTrial::kHolds) break;
        if (trialAlong(guided - 1) != LengthTrial::kHolds) return boreLength(guided);
        held = guided - 1;
        besideTried.clear();
    }
    return boreLength(LeastHoldingCount(least - 1, fails, trialAlong, std::nullopt, 0));
}

double BoreholeSizing::NamedBoreLength(double heldTotal, const BoreLengthShown& shown,
                                       const RateUnitsAt& rateUnitsAt) {
    unratedInlets_ = std::make_shared<UnratedInlets>();
    const double named = SearchNamedBoreLength(heldTotal, shown, rateUnitsAt);
    unratedInlets_.reset();
    // The trial solves rated the zones at other lengths, each ending where its search left
    // them: the design's own solve again leaves the zones, and what it takes from them, as at
    // its own length, whichever way it ended.
    SolveFixedLength(rateUnitsAt, inletShown_);
    return named;
}

std::optional<ChangeBeyondLimit> BoreholeSizing::FixedLengthChangeBeyondLimit(
    const FixedLengthOutcome& outcome, const BoreLengthShown& shown,
    const RateUnitsAt& rateUnitsAt) {
    const SizingResults& r = design_.results;
    // A refused design has no change to tell: its message names the length that carries it.
    if (outcome.failed) return std::nullopt;
    const double total = design_.boreholeNumber * design_.fixedLength;
    for (int mode = 0; mode < 2; ++mode) {
        if (!(r.systemFlowRate[mode] > 0)) continue;
        const double penalty = r.temperaturePenalty[mode];
        if (!(std::abs(penalty) > kPenaltyLimit) || !design_sizing::WorksAgainst(mode, penalty)) {
            continue;
        }
        const double held = TotalHoldingChange(total, penalty * total);
        ChangeBeyondLimit beyond{.mode = mode, .penalty = penalty};
        beyond.heldBoreLength = NamedBoreLength(held, shown, rateUnitsAt);
        return beyond;
    }
    return std::nullopt;
}

std::optional<double> BoreholeSizing::RefusedDesignLength(const FixedLengthOutcome& outcome,
                                                          const BoreLengthShown& shown,
                                                          const RateUnitsAt& rateUnitsAt) {
    bool noInlet = false;
    for (const NoInlet why : outcome.refused) {
        if (why == NoInlet::kNoSolution || why == NoInlet::kUnsettled) return std::nullopt;
        noInlet = noInlet || why != NoInlet::kNone;
    }
    if (!noInlet) return std::nullopt;
    // Units whose rating does not follow the inlet hold the change they have at the length
    // that holds it at this rating: the search starts there.
    double held = 0;
    if (outcome.changeOfRefused && std::abs(*outcome.changeOfRefused) > kPenaltyLimit) {
        const double total = design_.boreholeNumber * design_.fixedLength;
        held = TotalHoldingChange(total, *outcome.changeOfRefused * total);
    }
    // The design's own solve found no pair along the heating inlets: its solve again after the
    // search, which leaves the zones as it did, finds none either.
    const bool pairBeforeAnyRefusal = std::exchange(pairBeforeAnyRefusal_, false);
    const double named = NamedBoreLength(held, shown, rateUnitsAt);
    pairBeforeAnyRefusal_ = pairBeforeAnyRefusal;
    return named;
}

double BoreholeSizing::TotalHoldingChange(double from, double changeFactor) {
    const double longest = design_.boreholeNumber * kLongestTrialBore;
    // The line-source change goes as c / L.
    if (!state_.useGFunction) {
        const double held = design_sizing::LengthHoldingChange(changeFactor, kPenaltyLimit);
        return held <= longest ? held : 0.0;
    }
    // The g-function's change is that of the table built for the length: bisected between the
    // fixed length, beyond the limit, and the longest, on tables of the rows it reads.
    const modGFunction::GFunctionTable table = state_.gFunctionTable;
    const auto beyond = [this](double total) {
        const double depth = BoreDepth(total, design_.boreholeNumber);
        BuildGFunctionTableAt(depth, GFunctionPenaltyRows(design_.thermalDiffusivity,
                                                          design_.numberOfYears, depth));
        const double factor = ComputeGFunctionPenaltyFactor(
            design_.diffusionLimit, design_.thermalDiffusivity, design_.thermalConductivity,
            design_.numberOfYears, design_.results.annualGroundLoad, depth,
            design_.boreholeDiameter, state_.gFunctionTable);
        return std::abs(factor) / total > kPenaltyLimit;
    };
    double shorter = from;
    double longer = longest;
    double held = 0;
    if (!beyond(longer)) {
        while (longer - shorter > 1e-6 * longer) {
            const double middle = (shorter + longer) / 2;
            (beyond(middle) ? shorter : longer) = middle;
        }
        held = longer;
    }
    state_.gFunctionTable = table;
    return held;
}

double BoreholeSizing::InletAtLength(int mode, double totalLength, double change) const {
    // The drop across the heat pumps that the sizing takes; it does not depend on the inlet.
    const double drop = design_.inletTemp[mode] - state_.unitOutletTemp[mode];
    // The length equation at the fixed length: the mean fluid temperature lies numerator / L
    // from the changed ground.
    const double changedGround = design_.groundTemp - change;
    const double inlet = runtime::CheckFinite(
        changedGround - runtime::Divide(LengthTerms(mode).numerator, totalLength) + drop / 2.0);
    // Far past the length a mode needs, that mean would put the inlet up to half the drop
    // beyond the ground. The fluid leaves the ground no further than at its temperature, and,
    // as the sizing takes it, on the undisturbed ground's own side for the mode: the change
    // there is c / L and vanishes at such lengths.
    return mode == 0 ? std::max(inlet, design_.groundTemp) : std::min(inlet, design_.groundTemp);
}

}  // namespace borehole
