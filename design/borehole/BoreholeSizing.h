// The sizing of a vertical borehole field: the fourteen steps that hand a design's zones and
// inputs to the calculation library, and the iteration of the bore lengths and the temperature
// penalty that the Calculate command runs. English units throughout (deg F, ft, kBtu/h, kW).
//
// Engine code. Steps raise the run-time error to their caller, except the length step, which
// turns any error into lengths of 1 ft so that the iteration drops both modes.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "calc/BoreField.h"
#include "calc/GFunctionTable.h"
#include "calc/RequiredLength.h"
#include "design/GroundLoopSizing.h"
#include "design/borehole/BoreholeDesign.h"
#include "design/borehole/SelfConsistentSearch.h"

namespace borehole {

// What the steps keep between them beyond the design's own result slots.
struct SizingState : design_sizing::StepState {
    modCalculations::ZoneModeArray unitPartLoad, unitDemand;
    modCalculations::PerMode fullPeakLoad{}, fullPeakDemand{};
    modCalculations::PerMode installedPower{};
    modCalculations::PerMode totalTonHours{};
    modCalculations::PulseArray groundResistance{};  // Rga, Rgm, Rgd
    modCalculations::PerMode unitOutletTemp{};
    modCalculations::PerMode modeGroundTemp{};
    modGFunction::GFunctionTable gFunctionTable{};
    bool hybridRecalculation = false;
    bool useGFunction = false;
};

// How the length iteration ended; `failed` is IterationFailed: the caller says so.
struct IterationOutcome : design_sizing::LengthIteration {
    // The iteration fell short and the lengths are the self-consistent ones (SizeField).
    bool selfConsistent = false;
};

// How the fixed-length solve ended. `failed` for `mode`, whose temperature is then restored and
// after which no mode is solved: the modes did not settle together within the passes, it has no
// inlet that is a number (`noSolution`; also for a field without length), or no inlet at which
// its units, rated there, and the ground at the fixed length agree (`noAgreement`).
struct FixedLengthOutcome {
    bool failed = false;
    bool noSolution = false;
    bool noAgreement = false;
    int passes = 0;
    int mode = 0;
};

// Rates the units again at a mode's heat-pump entering temperature, into the zones the sizing
// reads; false where a unit cannot be rated there. Units whose rating does not follow the
// temperature (typed in, or without a loads window to rate them) leave it a no-op.
using RateUnitsAt = std::function<bool(int mode, double inletTemp)>;

// A ground's change at the fixed length that works against `mode` beyond the sizing's limit,
// and the length a bore that holds it to the limit as the window names it (0 where none up to
// the longest does).
struct ChangeBeyondLimit {
    int mode = 0;
    double penalty = 0;       // deg F, the ground changes by minus this
    double heldBoreLength = 0;  // ft
};

// How a window shows a bore length: `perFoot` of its unit to the foot (1, or 0.3048 for
// metres), at `places` decimals. A length it shows, typed back, is that over `perFoot`.
struct BoreLengthShown {
    double perFoot = 1;
    int places = 1;
};

class BoreholeSizing : public design_sizing::GroundLoopSizing<BoreholeDesign, SizingState> {
public:
    static constexpr int kMaxIterations = design_sizing::kMaxIterations;
    static constexpr double kPenaltyLimit = 20.0;  // deg F

    using GroundLoopSizing::GroundLoopSizing;

    // Steps 1 to 14, each a single call of the calculation library (step 6 calculateLoadTonHours
    // and step 10 InitTemperaturePenalty are the shared ones).
    void CalculateBlockLoads() { TakeBlockLoads(); }
    void CalculateUnitPower() { TakeUnitPower(state_.unitDemand, state_.unitPartLoad); }
    // Step 3, only during a hybrid recalculation.
    void ApplyHybridShare() { TakeHybridShare(state_.fullPeakLoad, state_.fullPeakDemand); }
    void CalculateBlockEnergy();
    void CalculateSystemCOP();
    void CalculateHybridSystem();
    void CalculateGroundResistances();
    void CalculateUnitTemperatures();
    void CalculateBoreLengths();
    void CountBoreNeighbours();
    void BuildGFunctionTable();
    void CalculateTemperaturePenalty();

    // Steps 4 to 9: the loads, COPs, annual ground load, ground resistances and fluid
    // temperatures that the lengths follow from.
    void TakeLoopConditions();

    // The sizing: steps 4 to 14 and the second length computation, then the iteration to
    // convergence or the limit. In fixed-length mode SolveFixedLength takes its place.
    // `showIntermediate` runs after each penalty when the g-function method is on.
    // Dropped modes leave it with the pinned length; ClearUnsettledModes zeroes them.
    //
    // Where the passes drop a loaded mode or stop unsettled, its length is solved: with the
    // line-source penalty the one its own equation and the field's change c / L agree on; with
    // the g-function penalty, whose table depends on the lengths, the shortest length whose
    // table's change serves every mode within the drop limit: a mode's own length, or the
    // longer one that holds a change working against it to the limit. A mode the design's
    // length serves needs no length of its own; a loaded mode no length serves is named in
    // `unreachable`. A mode whose fluid lies on the undisturbed ground's wrong side is named
    // there too, and steers nothing: its energy counts in the annual ground load, but it has
    // no length in the passes, the table or the search.
    IterationOutcome SizeField(const std::function<void()>& showIntermediate = {});
    // Whether the user must be told the sizing failed: both modes dropped, or the limit reached
    // with a mode that was not dropped unsettled.
    static bool IterationFailed(const IterationOutcome& outcome);
    // Length and penalty 0 for each dropped mode, and at the limit for the cooling mode when
    // it has not settled, else for the heating mode when that has not.
    void ClearUnsettledModes(const IterationOutcome& outcome);

    // The fixed-length mode, after steps 1 and 2: steps 4 to 9, the table at the fixed depth,
    // and for each mode with load the heat-pump entering temperature at which the fixed total
    // length is the one the sizing needs, with the ground changed as it is at that length.
    // The units' rating at that temperature, the demand and ground load it gives, and the
    // change are solved with it: each trial temperature is rated afresh through `rateUnitsAt`,
    // so the answer does not depend on the rating the zones held before. Each such mode keeps
    // the fixed total length and that change, and the zones keep the rating at the inlets
    // found; a mode without load keeps its temperature, with length and change 0. After a
    // failure a later mode is not solved.
    FixedLengthOutcome SolveFixedLength(const RateUnitsAt& rateUnitsAt);
    // Rounds of the two modes, each solved with the other's rating, until neither moves.
    static constexpr int kMaxFixedLengthPasses = 100;
    // After a solve that settled: the first mode whose change at the fixed length works against
    // it beyond the sizing's limit. The length named is the least one `shown` that, typed back
    // as the fixed length, holds the change: rounded up at its places, and further where the
    // change at it still passes the limit.
    std::optional<ChangeBeyondLimit> FixedLengthChangeBeyondLimit(const BoreLengthShown& shown);

    using TrialLengths = borehole::TrialLengths;
    // The trial at a total length; nothing where no mode is kept or the table cannot be built.
    // The excess is the residual whose root the self-consistent lengths are: at or below 0
    // where the total serves every kept mode within the limit. Its table holds only the rows
    // the penalty reads.
    std::optional<TrialLengths> LengthsForTotal(double totalLength);
    // The lengths that the table built for them gives back: the shortest such total length
    // from 1 to 10,000 ft per bore that keeps a mode of `wanted` (SelfConsistentSearch.h),
    // with that whole table.
    std::optional<TrialLengths> FindSelfConsistentLengths(
        const std::array<bool, 2>& wanted = {true, true});

private:
    // Whether the passes have a field to start from: a positive first length, or no load at
    // all (which the table step refuses).
    bool HasFieldToIterate() const;
    // A loaded mode whose fluid no length serves (outside fixed-length mode, which finds its
    // own inlet temperatures).
    bool RefusedForTemperatures(int mode) const;
    // The lengths of the modes the passes and the search left unsettled or dropped, and the
    // refusals of the modes no length serves.
    void SolveUnsettledLengths(IterationOutcome& outcome);
    IterationOutcome Iterate(const std::function<void()>& showIntermediate);
    // A mode's design-length equation for the present loads, resistances and temperatures.
    modCalculations::DesignLengthTerms LengthTerms(int mode) const;
    modCalculations::PerMode LengthNumerators() const;
    // The ground's change at a total length in fixed-length mode: c / L with the sizing's c for
    // the line source, the change of the table built at the fixed depth for the g-function.
    double ChangeAtLength(double totalLength);
    // The change at a total length from the table at hand, built at `depth` ft a bore.
    double ChangeOfTable(double depth, double totalLength);
    // Whether a fixed length of `boreLength` ft a bore changes the ground beyond the limit, as
    // the fixed-length solve finds it.
    bool BeyondLimitAtFixedLength(double boreLength);
    // The shortest total length from `from` up whose change is within the limit, to 1e-6 of
    // itself; 0 where none up to the longest is.
    double TotalHoldingChange(double from, double changeFactor);
    // The bore length a window names for `heldTotal` (FixedLengthChangeBeyondLimit), ft.
    double NamedBoreLength(double heldTotal, const BoreLengthShown& shown);
    // A mode's inlet at which its length equation gives `totalLength` with the ground changed
    // by `change`, on the fluid's own side of the changed ground.
    double InletAtLength(int mode, double totalLength, double change) const;
    // The inlet the fixed length gives a mode whose units are rated at `inletTemp`, with the
    // loop conditions that rating gives; nothing where a unit cannot be rated there.
    std::optional<double> InletGivenAt(int mode, double inletTemp, double totalLength,
                                       const RateUnitsAt& rateUnitsAt);
    // The inlet nearest the ground, on the mode's side of it, that the fixed length gives back
    // with the units rated there; the zones keep that rating. Nothing where none within reach
    // does, or a unit cannot be rated on the way.
    std::optional<double> AgreeingInlet(int mode, double totalLength,
                                        const RateUnitsAt& rateUnitsAt);
    // The field's bores, the grid file's own count where one is in use: its file is read once.
    int16_t FieldBores();
    void BuildGFunctionTableAt(double depth, const modGFunction::TableRows& rows = {});
    int ScanStepsPerQuarterDecade() const;
    void SettleSelfConsistently(IterationOutcome& outcome);

    // The field, its grid file read at the first table of this sizing (one Calculate or one
    // simulation) and kept for every later table of it.
    std::optional<modGFunction::BoreField> field_;
    int16_t fieldBores_ = 0;
};

}  // namespace borehole
