// What the borehole and horizontal sizing share: the state the calculation library's steps keep
// under the same names in both, the hybrid share of the peak loads, the length iteration and the
// solve of the lengths the iteration does not settle.
// The temperature penalty and the lengths it gives are computed again until each mode's length
// settles or the pass limit is reached, and a mode whose length is of no use is pinned to a tiny
// positive length and dropped for the rest of the run. How close counts as settled, which
// penalty is too large and what runs between passes are each sizing's own.
//
// The passes approach a mode's length only while the heat the field stores outweighs the mode's
// peak load less than its own length equation does; beyond that they run away from it. Where
// the ground changes by c / L at a total length L, the length a mode's own equation agrees with
// is solved instead: L = numerator / (difference - c / L) is L = (numerator + c) / difference.
// The design takes the longest length a mode needs; a mode that needs a shorter one or none is
// served at the design's length, and only a loaded mode that no length serves is refused.
//
// Engine code; lengths in ft, penalties in deg F, loads in kBtu/h, mode 0 cooling and 1 heating.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "calc/CalculationTypes.h"
#include "calc/CalculationWindow.h"
#include "calc/LoadSteps.h"

namespace design_sizing {

using modCalculations::PerMode;

// What the library's steps keep between them beyond the design's own result slots, where both
// sizings name it alike.
struct StepState {
    modCalculations::BlockModeArray blockLoad{};  // (block, mode)
    modCalculations::PeakBlocks peakBlock{};
    PerMode totalCapacity{};
    modCalculations::BlockModeArray blockEnergy{};
    PerMode dailyEnergy{}, partLoadFactor{};
    modCalculations::ZoneModeArray zonePeakTons, zoneTonHours;
    modCalculations::NeighbourCounts neighbourCounts{};
};

inline constexpr int kMaxIterations = 100;
inline constexpr double kPinnedLength = 1e-6;  // keeps a dropped mode's length positive
// The penalties the first lengths are computed with.
inline constexpr PerMode kStartPenalty{-3.0, 3.0};

// Why the loop cannot be sized for a mode with load.
enum class NoLengthCause {
    // The fluid is to leave the ground (and enter the heat pumps) on the undisturbed ground's
    // wrong side: in heating not below it, in cooling not above it.
    kInletBeyondTheGround,
    // The mean fluid temperature lies on the undisturbed ground's wrong side, or the design's
    // length does not bring it far enough from the ground temperature less the penalty: the
    // length equation gives no length that serves.
    kTemperatures,
    // Only a loop longer than the longest the sizing takes holds the ground's change within
    // the sizing's limit: the loop is packed too tightly.
    kRunawayPenalty,
    // The mode's own length, its change within any limit, is longer than the longest the
    // sizing takes: the loop has too few bores or trenches for its loads.
    kPastTheLongest,
    // The temperatures are fine, but the annual ground load outweighs the mode's peak load in
    // the length equation and makes its length negative, and no other mode needs a length.
    kOneSidedAnnualLoad,
};

// A mode with load that the loop cannot be sized for, and why.
struct UnreachableTemperature {
    int mode = 0;
    double inletTemp = 0;   // entering the heat pumps
    double outletTemp = 0;  // leaving them
    double groundTemp = 0;  // the mode's: undisturbed, or at pipe depth
    // At the length the design takes, that length's; at the length a runaway mode needs,
    // that length's; 0 where the design takes none.
    double penalty = 0;
    // How far the mean fluid temperature must lie from the changed ground for the length the
    // design takes to carry the mode's loads: the design-length equation's numerator over that
    // length. 0 where the design takes no length: a long enough loop needs next to none.
    double lengthDifference = 0;
    // For a mode past the longest, the shortest total length that serves it (within the limit
    // for a runaway one), and the longest the sizing takes, ft.
    double neededLength = 0;
    double longestLength = 0;
    NoLengthCause cause = NoLengthCause::kTemperatures;

    // The inlet temperature whose mean fluid temperature lies that far from the ground
    // temperature less the penalty, at the same load, and never on the undisturbed ground's
    // wrong side: heating needs an inlet below it, cooling one above it.
    double LimitInletTemp() const {
        const double limit = groundTemp - penalty - lengthDifference + (inletTemp - outletTemp) / 2;
        return mode == 1 ? std::min(limit, groundTemp) : std::max(limit, groundTemp);
    }
};

// How the iteration ended; `failed` is left to the sizing's own rule.
struct LengthIteration {
    int iterations = 0;
    std::array<bool, 2> dropped{};
    std::array<bool, 2> converged{};
    bool failed = false;
    // The loaded modes the loop cannot be sized for, which the caller refuses to size.
    std::vector<UnreachableTemperature> unreachable;
    // The passes stopped before the limit where no further pass could settle them
    // (IterationRules::handOverUnsettled).
    bool handedOver = false;

    // The passes ended unsettled: at the limit, or handed over before it.
    bool AtLimit() const { return iterations == kMaxIterations || handedOver; }
};

struct IterationRules {
    // The relative change of a length that counts as settled.
    double settledShare = 0;
    // A mode whose penalty exceeds this in size is dropped, as is one of 1 ft or less.
    double penaltyLimit = 0;
    // The penalty for the present lengths, then the lengths for that penalty.
    std::function<void()> pass;
    // Runs before every pass after the first.
    std::function<void()> beforeNextPass;
    // Stop before the limit where further passes settle nothing, and leave the rest to the
    // solve and search that follow: once every mode is dropped (for the rest of the run), or
    // where the lengths come back exactly to those of an earlier pass, so that they go round
    // that cycle to the limit; then at the pass of the cycle the limit would end on, with the
    // same lengths.
    bool handOverUnsettled = false;
};

// Passes while under the limit and either cooling has not settled, or heating has not while a
// mode is still live; with `handOverUnsettled`, no further than where no pass settles more.
LengthIteration IterateLengths(PerMode& length, const PerMode& penalty,
                               const IterationRules& rules);

// Each mode's temperatures and its design-length equation, L = numerator / (groundTemp - mean
// fluid temperature - penalty).
struct FluidAndGround {
    PerMode inletTemp{}, outletTemp{}, groundTemp{};
    PerMode lengthNumerator{};  // ft F

    // The ground temperature less the mean fluid temperature, the equation's difference.
    double Difference(int mode) const {
        return groundTemp[mode] - (inletTemp[mode] + outletTemp[mode]) / 2;
    }
};

// Whether the ground's change (the penalty) works against a mode: a warming against cooling, a
// cooling against heating. The other way it does part of the mode's work.
bool WorksAgainst(int mode, double penalty);

// Whether a mode's fluid enters the heat pumps, or has its mean, on the undisturbed ground's
// wrong side (in heating not below it, in cooling not above it): no length serves it.
bool BeyondTheGround(int mode, const FluidAndGround& temps);

// A mode's length as the passes, or a search, settled it, with its penalty.
struct SettledLength {
    double length = 0, penalty = 0;
};

// What the solve of the modes' lengths takes.
struct LengthSolve {
    PerMode peakLoad{};
    FluidAndGround temps;
    // c of the ground's change c / L at a total length L (the penalty times the length), ft F.
    double changeFactor = 0;
    // The modes whose lengths stand as they settled.
    std::array<std::optional<SettledLength>, 2> settled{};
    // Whether an unsettled mode takes the length its own equation and c agree on; not where
    // the change does not go as c / L, where a search settles what can be settled.
    bool solveUnsettled = true;
    // A change larger in size is more than the sizing holds; infinite where the sizing has no
    // limit of its own. A mode shows its own length only with a change within this limit, or
    // without one, within its own ground-to-fluid difference; else the design's length serves it.
    double changeLimit = 0;
    // The longest total length the sizing takes, ft.
    double longestLength = 0;
};

// The total length whose change c / L is `limit` in size: no shorter loop holds the change to
// the limit, ft.
double LengthHoldingChange(double changeFactor, double limit);

// The lengths and penalties to show (0 for a mode the design's length serves without one of its
// own, or refused) and the loaded modes refused, cooling first. A mode whose own length would
// carry a change against it beyond the limit needs the length that holds it to the limit; a
// change that helps the mode never calls for more length. Where no mode is refused and no mode
// has a length, the design takes none; a mode left without a length only because the other
// is refused is not refused itself.
struct SolvedLengths {
    PerMode length{}, penalty{};
    std::vector<UnreachableTemperature> refused;
};
SolvedLengths SolveLengths(const LengthSolve& solve);

// Runs the length step; where it raises the run-time error, both lengths become 1 ft so that
// the iteration drops both modes.
void LengthsOrOneFoot(PerMode& length, const std::function<void()>& lengthStep);

// Keeps the full heat-pump demand and leaves the ground loop the share that the load balance
// (percent per mode) does not take.
void TakeGroundShareOfDemand(PerMode& peakDemand, const PerMode& hybridPercent,
                             PerMode& fullPeakDemand);
// The same for the peak load and the demand.
void TakeGroundShare(PerMode& peakLoad, PerMode& peakDemand, const PerMode& hybridPercent,
                     PerMode& fullPeakLoad, PerMode& fullPeakDemand);

// Length and penalty 0 for each mode marked.
void ClearModes(PerMode& length, PerMode& penalty, const std::array<bool, 2>& cleared);

// A sizing's hold on its design, the state its steps keep and the calculation window, with the
// steps both sizings take alike; the others each sizing names and runs its own way.
template <typename Design, typename State>
class GroundLoopSizing {
public:
    GroundLoopSizing(Design& design, State& state, CalculationWindow& window)
        : design_(design), state_(state), window_(window) {}

    void calculateLoadTonHours() {
        modCalculations::ComputeZoneTonHours(window_, state_.zonePeakTons, state_.zoneTonHours);
    }
    void InitTemperaturePenalty() { design_.results.temperaturePenalty = kStartPenalty; }

protected:
    // The lengths solved for the modes the iteration left unsettled or dropped, into the
    // design's results and `outcome`: every mode has settled, a mode without length is dropped,
    // and the refused modes are named.
    void TakeSolvedLengths(LengthSolve solve, const PerMode& groundTemp,
                           const PerMode& lengthNumerator, LengthIteration& outcome) {
        auto& r = design_.results;
        solve.peakLoad = r.peakLoad;
        solve.temps = {design_.inletTemp, design_.unitOutletTemp, groundTemp, lengthNumerator};
        for (int mode = 0; mode < 2; ++mode) {
            const bool settled = !outcome.dropped[mode] && outcome.converged[mode];
            if (settled) solve.settled[mode] = {r.requiredLength[mode], r.temperaturePenalty[mode]};
        }
        const SolvedLengths solved = SolveLengths(solve);
        r.requiredLength = solved.length;
        r.temperaturePenalty = solved.penalty;
        for (int mode = 0; mode < 2; ++mode) {
            outcome.dropped[mode] = !(solved.length[mode] > 0);
            outcome.converged[mode] = true;
        }
        outcome.unreachable = solved.refused;
    }
    // c of the change c / L: the penalty the sizing's penalty step gives a loop 1 ft long.
    double ChangeFactor(const std::function<void()>& penaltyStep) {
        auto& r = design_.results;
        const PerMode length = r.requiredLength;
        const PerMode penalty = r.temperaturePenalty;
        r.requiredLength = {1.0, 1.0};
        penaltyStep();
        const double factor = r.temperaturePenalty[0];
        r.requiredLength = length;
        r.temperaturePenalty = penalty;
        return factor;
    }

    // The linked zones' block loads, the peak loads and the peak block.
    void TakeBlockLoads() {
        modCalculations::ComputeBlockLoads(window_, state_.blockLoad, design_.results.peakLoad,
                                           state_.peakBlock);
    }
    // The units' power and part loads at the peak block, into the sizing's own arrays, with the
    // peak demand and the installed capacity.
    void TakeUnitPower(modCalculations::ZoneModeArray& power,
                       modCalculations::ZoneModeArray& partLoad) {
        modCalculations::ComputeUnitPower(window_, design_.results.peakDemand, power, partLoad,
                                          state_.totalCapacity, state_.peakBlock);
    }
    // The ground loop's share of the peak loads, keeping the full ones in `fullPeakLoad` and
    // `fullPeakDemand`.
    void TakeHybridShare(PerMode& fullPeakLoad, PerMode& fullPeakDemand) {
        auto& r = design_.results;
        TakeGroundShare(r.peakLoad, r.peakDemand, r.hybridPercent, fullPeakLoad, fullPeakDemand);
    }

    Design& design_;
    State& state_;
    CalculationWindow& window_;
};

}  // namespace design_sizing
