// How the average block loads window rates the catalogue heat pump of its zone: each unit at the
// design entering water temperature with the source flow that the design loop flow gives it, and
// the installed capacity sized to the zone's peak block loads. Also the copy of a catalogue pump
// that the borehole simulations rate at other temperatures and loads.
//
// Engine code: reads the catalogue pump, writes the zone's MiniPump. Where the catalogue data
// leave a quotient without meaning (no first rating flow, no rated power or capacity, no units)
// the result is 0, so a zone never holds an infinite or undefined value. A model value beyond
// the double range raises overflow (6) before anything is written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "heatpumps/PumpRecords.h"
#include "runtime/UnitFactors.h"
#include "zones/Zone.h"

namespace modLoads {

inline constexpr double kKBtuhPerTon = 12.0;
inline constexpr double kKBtuhPerKw = runtime::kKBtuPerHourPerKilowatt;

// What one mode of a pump is rated at.
struct UnitConditions {
    double enteringWaterTemp = 0;  // T, source side, deg F
    double loadTemp = 0;           // E, load side, deg F
    double loadFlow = 0;           // Q, CFM (water-to-air) or gpm (water-to-water)
    double load = 0;               // L, the load the units carry, kBtu/h
    double loopFlowPerTon = 0;     // G, design loop flow, gpm per ton
    int16_t units = 0;             // N
};

struct ModeRating {
    double capacity = 0;  // kBtu/h of all units
    double power = 0;     // kW of all units
    double cop = 0;       // 0 for a pump without a first rating flow
    double flow = 0;      // source flow of all units, gpm; 0 without a first rating flow
    bool rated = false;   // the pump has a first rating flow
};

// What keeps a rating from being one a heat pump can have. A unit is rated where its series
// gives it a first rating flow, its capacity and power are above 0 and, in heating, its
// capacity is above its power (a COP above 1: it takes heat from the loop; at or below 1 it
// would put heat into it). The model's curves, carried far past the catalogue's rows, can give
// any value.
enum class RatingFault { kNone, kNoFirstRatingFlow, kCapacity, kPower, kHeatingCop };

// A mode of a unit that cannot be rated, and why.
struct UnratedMode {
    int mode = 0;
    RatingFault fault = RatingFault::kNone;
    bool operator==(const UnratedMode&) const = default;
};

RatingFault FaultOf(const ModeRating& rating, int mode);

// The first mode whose rating units carrying `peak` (kBtu/h per mode) cannot have. Without
// units or a mode's load there is nothing to carry yet: any rating stands until the loads come.
std::optional<UnratedMode> FirstUnratedMode(const std::array<ModeRating, 2>& ratings, int16_t units,
                                            const std::array<double, 2>& peak);

// Whether a zone keeps the rating of `mode` at its peak `peak` (kBtu/h): a loaded mode keeps
// what FirstUnratedMode lets through; a mode without load (a peak at or below 0) is refused
// nothing, but keeps only a rating FaultOf does not refuse. A mode that keeps none holds 0 in
// each of its values, so that no window shows a rating there and no total counts one.
bool KeepsRating(const ModeRating& rating, int mode, double peak);

// One mode of `p` for N units: below 1.2 times the units' base capacity each unit gets the
// design loop flow of its share of the load and the source-flow correction; at more it gets
// the loop flow of its own capacity and no correction.
ModeRating RateMode(const heatpumps::pump& p, int mode, const UnitConditions& conditions);

// Names the zone's unit as the catalogue names `p` (maker, series, model); a name it has
// already is not copied again, as a rating that runs at every trial inlet would.
void TakeModelNames(MiniPump& unit, const heatpumps::pump& p);

// A unit's last rating of each mode, with the model and conditions it was rated at: asked
// again for the same, it answers as RateMode would without rating again. A scan of one mode's
// inlet rates the other mode at one inlet throughout. The model is known by its place: the
// ratings are kept only while the data there stay as they are.
class KeptModeRatings {
public:
    ModeRating Rate(const heatpumps::pump& p, int mode, const UnitConditions& conditions);

private:
    struct Kept {
        const heatpumps::pump* model = nullptr;
        UnitConditions conditions;
        ModeRating rating;
    };
    std::array<std::optional<Kept>, 2> last_;
};

// The largest of the zone's four time-of-day block loads of a mode, never below 0; kBtu/h.
double PeakBlockLoad(const Zone& zone, int mode);

// The load-side conditions a caller prepares for a rating (the window's temporaryInletTemp and
// temporaryInletFlow), and whether the zone keeps its own pump (samePumpUpdated): only then are
// the flows taken, otherwise the pump's nominal flow is.
struct LoadSideInputs {
    std::array<double, 2> temperature{};  // deg F per mode
    std::array<double, 2> flow{};         // per mode
    bool samePump = false;
};

// Rates `p` for `units` units at the design conditions and stores it as the zone's pump: the
// catalogue COP at the design conditions, and capacity, power and flow of the units sized to the
// governing mode's peak at the installation's part-load factor (1.0 when outside 0 to 1). That
// factor is the one of the mode the zone pump was last sized to, typed or kept; it becomes the
// factor of the mode that governs now, so the same conditions always give the same rating. The
// other mode's factor is the share of its capacity that its peak uses.
// A mode without load whose rating is refused keeps none (KeepsRating). Where a mode cannot be
// rated at its inlet (FirstUnratedMode) the zone stays as it was and that mode is returned.
// `lastRatings`, where given, holds the zone's last mode ratings.
[[nodiscard]] std::optional<UnratedMode> RateZonePump(
    const heatpumps::pump& p, int16_t units, Zone& zone, const std::array<double, 2>& inletTemp,
    double flowRate, const LoadSideInputs& loadSide, KeptModeRatings* lastRatings = nullptr);

// A new pump of `found`'s type with its name, rating rows, curves and correction points, but a
// blank pump's source-flow factors (1.0), nominal flow (0) and manufacturer and series.
heatpumps::pump ActivePumpCopy(const heatpumps::pump& found);

// Rates `activePump` with the zone pump's units and load-side conditions at one entering water
// temperature for both modes and the given loads (kBtu/h); `result` gets capacity, power, COP,
// flow and part-load factor per mode, the power being what carries the load at the rated COP.
// A zone pump load flow of 0 takes the active pump's nominal flow.
void RateAtLoads(const heatpumps::pump& activePump, MiniPump& result, MiniPump& zonePump,
                 double enteringWaterTemp, double coolingLoad, double heatingLoad, double flowRate);

}  // namespace modLoads
