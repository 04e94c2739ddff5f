// How the zone manager rates a zone's catalogue heat pump and chooses one by itself: each unit
// at the design entering water temperature with the source flow its share of the peak load
// needs (below 1.2 times the units' capacity) or its own capacity needs, the totals of all
// units written into the zone's pump; and the search for the fewest units of the first model of
// a series that covers both peaks.
//
// Engine code over catalogue pumps and zones. Quotients without meaning (no first rating flow,
// equal rating flows, no power or capacity) give 0; a model value beyond the double range
// raises overflow (6) before the zone changes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "heatpumps/LoadsPumpCatalogue.h"
#include "heatpumps/PumpRecords.h"
#include "loads/ZonePumpRating.h"
#include "zones/Zone.h"

namespace modLoads {

// The load side a rating uses per mode: entering temperature (deg F) and flow (CFM or gpm;
// 0 takes the catalogue pump's nominal flow).
struct ZoneLoadSide {
    std::array<double, 2> temperature{};
    std::array<double, 2> flow{};
};

// Rates `p` for `units` units into the zone's pump: identity, load side, and per mode the
// capacity, power and source flow of all units, the COP and the part-load factor (peak load
// over capacity). A mode without load whose rating is refused keeps none (KeepsRating). Where a
// mode cannot be rated at its inlet (FirstUnratedMode) the zone stays as it was and that mode
// is returned. `lastRatings`, where given, holds the zone's last mode ratings.
[[nodiscard]] std::optional<UnratedMode> RateZoneManagerPump(
    const heatpumps::pump& p, int16_t units, Zone& zone, const std::array<double, 2>& inletTemp,
    double flowRate, const ZoneLoadSide& loadSide, KeptModeRatings* lastRatings = nullptr);

inline constexpr int kNoPumpChosen = 10000;
inline constexpr int16_t kMostUnits = 100;

struct PumpChoice {
    int chosen = kNoPumpChosen;  // index in row 0, kNoPumpChosen when none covers the loads
    int16_t units = 0;           // units tried last: the chosen pump's, or kMostUnits
    // The first pump that covered the loads but could not be rated there, passed over, and why
    // (kNoPumpChosen when none was).
    int passedOver = kNoPumpChosen;
    UnratedMode whyPassedOver;
};

// The fewest units (1 to 100) at which a pump of row 0 covers the zone's peak loads (never
// below 1 kBtu/h) with a surplus in each mode the zone loads; of those pumps the first in the
// row. A mode without load is no part of the covering; a zone that loads neither mode is
// covered by a surplus over 1 kBtu/h in both. `loadTemp` is the load-side temperature per
// mode; the load flow plays no part in the covering. A pump that covers the loads but cannot
// be rated for them, as a selection rates it (at its nominal load flow and the zone's own
// peaks), fits no zone and is passed over.
PumpChoice FindBestPump(const heatpumps::LoadsPumpRows& rows, const Zone& zone,
                        const std::array<double, 2>& loadTemp,
                        const std::array<double, 2>& inletTemp, double flowRate);

}  // namespace modLoads
