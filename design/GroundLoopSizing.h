// What the borehole and horizontal sizing share: the state the calculation library's steps keep
// under the same names in both, the hybrid share of the peak loads, and the length iteration.
// The temperature penalty and the lengths it gives are computed again until each mode's length
// settles or the pass limit is reached, and a mode whose length is of no use is pinned to a tiny
// positive length and dropped for the rest of the run. How close counts as settled, which
// penalty is too large and what runs between passes are each sizing's own; so are the failure
// rule and the clean-up of the modes that did not settle.
//
// A mode dropped beside a mode that settled needs no length of its own when the settled mode's
// length serves it: the design takes that length, and the ground changes as that length makes
// it. Only a loaded mode that no length serves is refused.
//
// Engine code; lengths in ft, penalties in deg F, loads in kBtu/h, mode 0 cooling and 1 heating.
#pragma once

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
    // In heating the mean fluid temperature is not below the ground temperature less the
    // penalty, in cooling not above it: the length equation gives no positive length.
    kTemperatures,
    // The penalty ran past the sizing's limit, or shrank the length to 1 ft or less: the loop
    // is packed too tightly.
    kRunawayPenalty,
    // The temperatures are fine, but the annual ground load outweighs the mode's peak load in
    // the length equation and makes its length negative.
    kOneSidedAnnualLoad,
};

// A mode with load that the loop cannot be sized for, and why.
struct UnreachableTemperature {
    int mode = 0;
    double inletTemp = 0;   // entering the heat pumps
    double outletTemp = 0;  // leaving them
    double groundTemp = 0;  // the mode's: undisturbed, or at pipe depth
    // At the length the design takes, that length's; where it takes none, the one the mode's
    // own length came out with.
    double penalty = 0;
    // How far the mean fluid temperature must lie from the changed ground for the length the
    // design takes to carry the mode's loads: the design-length equation's numerator over that
    // length. 0 where the design takes no length: a long enough loop needs next to none.
    double lengthDifference = 0;
    NoLengthCause cause = NoLengthCause::kTemperatures;

    // The inlet temperature whose mean fluid temperature lies that far from the ground
    // temperature less the penalty, at the same load: heating needs an inlet below it, cooling
    // one above it.
    double LimitInletTemp() const {
        return groundTemp - penalty - lengthDifference + (inletTemp - outletTemp) / 2;
    }
};

// How the iteration ended; `failed` is left to the sizing's own rule.
struct LengthIteration {
    int iterations = 0;
    std::array<bool, 2> dropped{};
    std::array<bool, 2> converged{};
    bool failed = false;
    // For a mode dropped because its length gave out (1 ft or less), the penalty of the pass
    // that dropped it; none for a mode kept or dropped for its penalty.
    std::array<std::optional<double>, 2> penaltyAtDrop{};
    // That mode's length as the pass gave it.
    PerMode lengthAtDrop{};
    // For a mode dropped because its penalty ran past the limit, that penalty.
    std::array<std::optional<double>, 2> runawayPenalty{};
    // The loaded modes the loop cannot be sized for, which the caller refuses to size.
    std::vector<UnreachableTemperature> unreachable;

    bool AtLimit() const { return iterations == kMaxIterations; }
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
};

// Passes while under the limit and either cooling has not settled, or heating has not while a
// mode is still live.
LengthIteration IterateLengths(PerMode& length, const PerMode& penalty,
                               const IterationRules& rules);

// Each mode's temperatures and its design-length equation, L = numerator / (groundTemp - mean
// fluid temperature - penalty).
struct FluidAndGround {
    PerMode inletTemp{}, outletTemp{}, groundTemp{};
    PerMode lengthNumerator{};  // ft F
};

// The lengths and penalties the sizing ended with, the dropped modes' pinned.
struct EndLengths {
    PerMode length{}, penalty{};
};

// The modes with load that `outcome` dropped and the loop cannot serve because of their
// temperatures, cooling first; a mode dropped for a runaway penalty is not among them.
std::vector<UnreachableTemperature> UnreachableTemperatures(const PerMode& peakLoad,
                                                            const LengthIteration& outcome,
                                                            const FluidAndGround& temps,
                                                            const EndLengths& end);

// The modes with load that `outcome` dropped and no length serves, cooling first, each with
// its cause. Beside a mode that settled, a dropped mode is refused only for its temperatures:
// where the settled mode's length, with the ground changed as that length makes it, does not
// bring its fluid to the temperatures it needs. Without such a mode, the cause the iteration
// saw: temperatures the loop cannot deliver, a runaway penalty, or a negative length at
// temperatures the loop can deliver.
std::vector<UnreachableTemperature> ModesWithoutLength(const PerMode& peakLoad,
                                                       const LengthIteration& outcome,
                                                       const FluidAndGround& temps,
                                                       const EndLengths& end);

// Runs the length step; where it raises the run-time error, both lengths become 1 ft so that
// the iteration drops both modes.
void LengthsOrOneFoot(PerMode& length, const std::function<void()>& lengthStep);

// Keeps the full peak load and heat-pump demand and leaves the ground loop the share that the
// load balance (percent per mode) does not take.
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

    // The modes with ground load that `outcome` dropped and no length serves, against the
    // ground temperatures and the length equations' numerators the lengths were computed with.
    std::vector<UnreachableTemperature> FindUnreachable(const LengthIteration& outcome,
                                                        const PerMode& groundTemp,
                                                        const PerMode& lengthNumerator) const {
        const auto& r = design_.results;
        return ModesWithoutLength(
            r.peakLoad, outcome,
            {design_.inletTemp, design_.unitOutletTemp, groundTemp, lengthNumerator},
            {r.requiredLength, r.temperaturePenalty});
    }

protected:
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
