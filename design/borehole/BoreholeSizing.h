// The sizing of a vertical borehole field: the fourteen steps that hand a design's zones and
// inputs to the calculation library, and the iteration of the bore lengths and the temperature
// penalty that the Calculate command runs. English units throughout (deg F, ft, kBtu/h, kW).
//
// Engine code. Steps raise the run-time error to their caller, except the length step, which
// turns any error into lengths of 1 ft so that the iteration drops both modes.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

#include "calc/BoreField.h"
#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "calc/GFunctionTable.h"
#include "calc/RequiredLength.h"
#include "design/GroundLoopSizing.h"
#include "design/borehole/AgreeingInletScan.h"
#include "design/borehole/BoreholeDesign.h"
#include "design/borehole/LeastHoldingLength.h"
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

// Why a loaded mode of the fixed-length solve has no inlet.
enum class NoInlet {
    kNone,
    // No field to carry the loads, or a temperature that is no number.
    kNoSolution,
    // No inlet the inlet boxes take (0 to 212 deg F) lets the units and the ground agree.
    kBeyondRange,
    // As kBeyondRange, but the units could not be rated at some inlets on the way.
    kUnratable,
    // The two modes, each solved with the other's rating, did not settle together.
    kUnsettled,
};

// How the fixed-length solve ended. A solve that refuses a loaded mode refuses the design:
// neither mode keeps an inlet, a length or a change.
struct FixedLengthOutcome {
    bool failed = false;
    std::array<NoInlet, 2> refused{};
    int passes = 0;
    // The rounds did not settle: they came back to the pair of inlets of an earlier round, or
    // ran to the limit.
    bool swung = false;
    // Where the rounds left the loaded modes, deg F: each at its agreeing inlet, or where it
    // stood without one. A refused design then stands at its start.
    std::array<double, 2> settledInlets{};
    // The ground's change at the fixed length where the units' rating does not follow the
    // inlet: it does not depend on the inlet, so a refused design still has one, from which
    // the search of a length that carries the loads starts. Deg F.
    std::optional<double> changeOfRefused;
    // Whether a refused design's units stand rated at the start the inputs fix; where they
    // cannot be rated there, the zones hold no rating of this solve and the design shows none.
    bool ratedAtStart = true;
};

// The inlets the inlet boxes take, deg F: the fixed-length solve looks for none beyond them.
inline constexpr double kLowestInlet = 0;
inline constexpr double kHighestInlet = 212;

// Rates the units again, into the zones the sizing reads, at the heat-pump entering
// temperatures `inletTemp` (deg F per mode), of which `mode`'s is the one that moved; the mode
// in which a unit cannot be rated there, the zones then keeping their rating. An empty one
// stands for units whose rating does not follow the inlet (typed in, or without a catalogue
// to rate them).
using RateUnitsAt =
    std::function<std::optional<int>(int mode, const std::array<double, 2>& inletTemp)>;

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

// How a window shows an inlet: `perDegreeF` of its degree to the degree Fahrenheit (1, or 5/9
// for Celsius), at `places` decimals.
struct InletShown {
    double perDegreeF = 1;
    int places = 1;
    // Half the last place shown, deg F: an inlet given back within it reads as agreeing.
    double HalfPlace() const;
};

// An inlet's hash, for the sets of inlets a solve looks up at every rating: its bits, 0 and -0
// alike as the sets compare them.
struct InletHash {
    std::size_t operator()(double inlet) const noexcept {
        return std::hash<std::uint64_t>{}(std::bit_cast<std::uint64_t>(inlet == 0 ? 0.0 : inlet));
    }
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
    // Those of them that follow the units' rating: the COPs, the annual ground load and the
    // fluid temperatures; the part-load factors, ton-hours and ground resistances follow the
    // zones' loads and the ground alone.
    void TakeRatedLoopConditions();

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
    // and for each mode with load the agreeing inlet: the heat-pump entering temperature at
    // which the units, rated there through `rateUnitsAt`, give the loads, demand and ground
    // load for which the fixed total length is the one the sizing needs, with the ground
    // changed as it is at that length. Of such inlets it takes the one nearest the undisturbed
    // ground on the mode's side, within the inlets the boxes take, among those where the units
    // can be rated. The modes share the ground load: they are solved in rounds, each with the
    // other rated at its latest inlet, from both rated at the ground (or the nearest inlet
    // outward where they can be), so the answer is a function of the design's inputs alone.
    // Each loaded mode keeps the fixed total length and the change, and the zones the rating
    // at the inlets found; a mode without load stands rated at the ground, with length and
    // change 0. Where a loaded mode has no inlet, no mode keeps one: the loaded modes stand at the
    // start the inputs fix, rated there, with no length or change.
    // An inlet agrees where the fixed length gives it back within half the last place of the
    // inlet as `shown` (NearestAgreeingInlet); the trial solves of the named lengths take it so.
    FixedLengthOutcome SolveFixedLength(const RateUnitsAt& rateUnitsAt,
                                        const InletShown& shown = {});
    // Rounds of the two modes, each solved with the other's rating, until neither moves (a mode
    // is solved again only once the other has moved); rounds that swing, coming back to an
    // earlier round's pair or running to the limit, or that stop with a mode without an inlet,
    // settle, where both modes are loaded, on the pair along the heating inlets that agree
    // (PairAlongHeatingInlets: the agreeing pair nearest the ground), else on the latest pair
    // of any round whose inlets agree in both modes (PairAgrees), and are refused only where
    // none does: unsettled where they swung, else for the mode without an inlet, which stands
    // where the rounds left it. The trial solves of a search for a length look along the
    // heating inlets only after a swing (TrialAtFixedLength).
    static constexpr int kMaxFixedLengthPasses = 100;
    // The inlet the fixed total length gives `mode` with its units rated at `inletTemp` and the
    // other mode's where it stands, with the loop conditions that rating gives (the zones keep
    // it); nothing where a unit cannot be rated there. The agreeing inlets are its fixed points.
    std::optional<double> InletGivenAt(int mode, double inletTemp, double totalLength,
                                       const RateUnitsAt& rateUnitsAt);
    // After a fixed-length solve that refused nothing: the first loaded mode whose change at
    // the fixed length works against it beyond the sizing's limit. The length named is the
    // least one `shown` that, typed back as the fixed length, holds the change
    // (NamedBoreLength); 0 where none does.
    std::optional<ChangeBeyondLimit> FixedLengthChangeBeyondLimit(const FixedLengthOutcome& outcome,
                                                                  const BoreLengthShown& shown,
                                                                  const RateUnitsAt& rateUnitsAt);

    // After a fixed-length solve that refused a loaded mode for want of an agreeing inlet: the
    // least bore length `shown` that, typed back as the fixed length, finds an inlet in every
    // loaded mode and holds the change (NamedBoreLength), in ft; 0 where none up to the longest
    // does. Nothing where the refusal is of another kind.
    std::optional<double> RefusedDesignLength(const FixedLengthOutcome& outcome,
                                              const BoreLengthShown& shown,
                                              const RateUnitsAt& rateUnitsAt);
    // How many fixed-length solves this sizing ran, each trial of its searches for a length
    // among them: what its Calculate cost.
    int FixedLengthSolves() const { return fixedLengthSolves_; }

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
    // How a fixed length of `boreLength` ft a bore fares: the whole solve at that length, on
    // copies, the units rated afresh, holds where it refuses nothing and changes the ground
    // within the limit.
    // The trials of a search look along the heating inlets before any refusal only where
    // `pairBeforeAnyRefusal`, else after a swing alone. `solvedAt`, where given, takes the
    // inlets a solve that holds settled on.
    LengthTrial TrialAtFixedLength(double boreLength, const RateUnitsAt& rateUnitsAt,
                                   bool pairBeforeAnyRefusal = false,
                                   std::array<double, 2>* solvedAt = nullptr);
    // A sizing of the fixed length `boreLength` ft a bore on `design` and `state`, copies of
    // this sizing's, with what this one has read of the field and the inlets it cannot rate.
    BoreholeSizing TrialSizing(double boreLength, BoreholeDesign& design, SizingState& state) const;
    // How a fixed length of `boreLength` ft a bore fares at the agreeing pair beside `from`
    // (PairBeside), on copies: a guide to the search, never a solve. `pair` takes the pair.
    LengthTrial TrialBeside(double boreLength, const RateUnitsAt& rateUnitsAt,
                            const std::array<double, 2>& from, std::array<double, 2>& pair);
    // The pair of inlets that agree in both modes reached by Newton's steps from `from`, the
    // units rated at each; nothing where a few steps do not come to one, or a rating fails on
    // the way. The zones stand rated at the pair.
    std::optional<std::array<double, 2>> PairBeside(const std::array<double, 2>& from,
                                                    double totalLength,
                                                    const RateUnitsAt& rateUnitsAt);
    // The shortest total length from `from` up whose change is within the limit at the present
    // rating, to 1e-6 of itself; 0 where none up to the longest is.
    double TotalHoldingChange(double from, double changeFactor);
    // The least bore length `shown` (ft) that holds the change (TrialAtFixedLength): one
    // place shorter does not. Searched up from the length `heldTotal` that holds it at the
    // present rating (from just past the fixed length where that is 0) to the longest trial
    // bore, and from the first that holds down, below the fixed length too, past lengths refused
    // at a step of the rating (LeastHoldingCount); 0 where none up to the longest holds. The
    // zones stand as the design's own solve leaves them.
    double NamedBoreLength(double heldTotal, const BoreLengthShown& shown,
                           const RateUnitsAt& rateUnitsAt);
    // The search of NamedBoreLength, which leaves the zones rated at its last trial.
    double SearchNamedBoreLength(double heldTotal, const BoreLengthShown& shown,
                                 const RateUnitsAt& rateUnitsAt);
    // A mode's inlet at which its length equation gives `totalLength` with the ground changed
    // by `change`, on the fluid's own side of the changed ground.
    double InletAtLength(int mode, double totalLength, double change) const;
    // Rates the units at `inletTemp`, `mode`'s having moved, and takes it as the design's with
    // the loop conditions that rating gives (a hybrid run's units carrying the ground's share);
    // false, with nothing changed, where a unit cannot be rated there.
    bool RateAndTakeConditions(int mode, const std::array<double, 2>& inletTemp,
                               const RateUnitsAt& rateUnitsAt);
    // No capacity, demand or COP: the units' rating in the zones is none this solve gave.
    void ForgetUnitRating();
    // The starts and rounds of SolveFixedLength: each loaded mode's start, and the refusals.
    void SolveAgreeingInlets(double totalLength, const std::array<bool, 2>& loaded,
                             const RateUnitsAt& rateUnitsAt, std::array<double, 2>& start,
                             FixedLengthOutcome& outcome);
    // Whether the units rated at `inlets` agree with the fixed length in every loaded mode:
    // each inlet given back within half its last place shown. The zones keep that rating.
    bool PairAgrees(const std::array<double, 2>& inlets, double totalLength,
                    const std::array<bool, 2>& loaded, const RateUnitsAt& rateUnitsAt);
    // How much further out than each inlet of `inlets` the fixed length puts it, the units
    // rated at both and the zones left so, for `modes` (0 for the others); nothing where the
    // units cannot be rated there.
    std::optional<std::array<double, 2>> PairGivenBeyond(
        const std::array<double, 2>& inlets, double totalLength, const RateUnitsAt& rateUnitsAt,
        const std::array<bool, 2>& modes = {true, true});
    // Where the solve starts: each mode at the ground, within the inlets the boxes take, or at
    // the nearest inlet outward from it where its units can be rated; rated there. A loaded
    // mode with no such inlet is refused; where a mode without load has none, the design has
    // no solution.
    void StartingInlets(const std::array<bool, 2>& loaded, const RateUnitsAt& rateUnitsAt,
                        std::array<double, 2>& start, FixedLengthOutcome& outcome);
    struct InletFound {
        std::optional<double> inlet;
        NoInlet refused = NoInlet::kNone;
    };
    // The pair of inlets nearest the ground along the heating inlets that agree: for each
    // cooling inlet the agreeing heating inlet nearest the ground, and the agreeing cooling
    // inlet nearest it among those (NearestAgreeingInlet); the zones stand rated at the pair.
    // Nothing where no cooling inlet has such a heating inlet and agrees with it. What passes
    // that swing go round without landing on, or stop short of.
    std::optional<std::array<double, 2>> PairAlongHeatingInlets(double totalLength,
                                                                const RateUnitsAt& rateUnitsAt);
    // The agreeing inlet of `mode` nearest the ground (SolveFixedLength, NearestAgreeingInlet),
    // the other mode rated where it stands; the zones keep the rating there.
    InletFound AgreeingInlet(int mode, double totalLength, const RateUnitsAt& rateUnitsAt);
    // The field's bores, the grid file's own count where one is in use: its file is read once.
    int16_t FieldBores();
    void BuildGFunctionTableAt(double depth, const modGFunction::TableRows& rows = {});
    int ScanStepsPerQuarterDecade() const;
    void SettleSelfConsistently(IterationOutcome& outcome);

    // The field, its grid file read at the first table of this sizing (one Calculate or one
    // simulation) and kept for every later table of it.
    std::optional<modGFunction::BoreField> field_;
    int16_t fieldBores_ = 0;
    // How the last fixed-length solve took the inlets to be shown (SolveFixedLength).
    InletShown inletShown_{};
    // The inlets at which the units could not be rated, a set a mode: whether a mode's units
    // rate follows from that mode's inlet alone, and the scans of one solve, or of the trial
    // solves of one search for a length (SearchNamedBoreLength), step through the same bands
    // again and again, along the other mode's inlets too.
    using UnratedInlets = std::array<std::unordered_set<double, InletHash>, 2>;
    std::shared_ptr<UnratedInlets> unratedInlets_;
    int fixedLengthSolves_ = 0;
    // Whether a refusal waits for the pair along the heating inlets (PairAlongHeatingInlets)
    // wherever the passes end without one: the design's own solve; the trial solves of a
    // search for a length look for it only after a swing.
    bool pairBeforeAnyRefusal_ = true;
};

}  // namespace borehole
