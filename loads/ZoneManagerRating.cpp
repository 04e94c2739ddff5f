#include "loads/ZoneManagerRating.h"

#include <algorithm>

#include "loads/ZonePumpRating.h"
#include "runtime/Rounding.h"

namespace modLoads {

namespace {

constexpr double kSmallestSearchLoad = 1.0;  // kBtu/h

// The peaks the search covers per mode, nothing for a mode it does not judge: a mode the zone
// loads at no less than 1 kBtu/h; both modes so for a zone that loads neither.
std::array<std::optional<double>, 2> SearchPeaks(const std::array<double, 2>& peak) {
    const bool loadsAny = peak[0] > 0 || peak[1] > 0;
    std::array<std::optional<double>, 2> searched;
    for (std::size_t i = 0; i <= 1; ++i) {
        if (!loadsAny || peak[i] > 0) searched[i] = std::max(kSmallestSearchLoad, peak[i]);
    }
    return searched;
}

// Whether `units` units of `p` give more than the searched peaks: capacity alone, without the
// load-flow factor (load flow 0); power is not needed.
bool Covers(const heatpumps::pump& p, int16_t units,
            const std::array<std::optional<double>, 2>& searched,
            const std::array<double, 2>& loadTemp, const std::array<double, 2>& inletTemp,
            double flowRate) {
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (!searched[i]) continue;
        const double peak = *searched[i];
        const ModeRating rating =
            RateMode(p, m, {inletTemp[i], loadTemp[i], 0, peak, flowRate, units});
        if (!(rating.capacity - peak > 0)) return false;
    }
    return true;
}

// The mode in which `units` units of `p` cannot be rated for `peak` as the zone takes them:
// at the pump's nominal load flow.
std::optional<UnratedMode> UnratedAsSelected(const heatpumps::pump& p, int16_t units,
                                             const std::array<double, 2>& peak,
                                             const std::array<double, 2>& loadTemp,
                                             const std::array<double, 2>& inletTemp,
                                             double flowRate) {
    std::array<ModeRating, 2> ratings;
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        ratings[i] =
            RateMode(p, m, {inletTemp[i], loadTemp[i], p.nominalFlow, peak[i], flowRate, units});
    }
    return FirstUnratedMode(ratings, units, peak);
}

}  // namespace

std::optional<UnratedMode> RateZoneManagerPump(const heatpumps::pump& p, int16_t units, Zone& zone,
                                               const std::array<double, 2>& inletTemp,
                                               double flowRate, const ZoneLoadSide& loadSide,
                                               KeptModeRatings* lastRatings) {
    std::array<double, 2> peak{};
    std::array<double, 2> loadFlow{};
    std::array<ModeRating, 2> ratings;
    // Everything is rated before the zone changes, so that an overflow leaves it as it was.
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        peak[i] = PeakBlockLoad(zone, m);
        loadFlow[i] = loadSide.flow[i] == 0 ? p.nominalFlow : loadSide.flow[i];
        const UnitConditions conditions{
            inletTemp[i], loadSide.temperature[i], loadFlow[i], peak[i], flowRate, units};
        ratings[i] = lastRatings ? lastRatings->Rate(p, m, conditions) : RateMode(p, m, conditions);
    }
    if (const auto unrated = FirstUnratedMode(ratings, units, peak)) return unrated;
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (!KeepsRating(ratings[i], m, peak[i])) ratings[i] = ModeRating{};
    }
    const int16_t nominalFlow = runtime::CInt(p.nominalFlow);

    MiniPump& pump = *zone.pump();
    TakeModelNames(pump, p);
    pump.setPumpType(p.pumpType);
    pump.setNominalFlow(nominalFlow);
    pump.setNumber(units);
    pump.setCustomPump(0);
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        const ModeRating& rating = ratings[i];
        pump.setElt(m, loadSide.temperature[i]);
        pump.setElf(m, loadFlow[i]);
        pump.setCapacity(m, rating.capacity);
        pump.setWatts(m, rating.power);
        // Without a first rating flow there is no source flow to rate the unit at.
        pump.setEfficiency(m, rating.rated ? rating.cop : 0.0);
        pump.setFlowRate(m, rating.rated ? rating.flow : 0.0);
        const bool plfDefined = rating.rated && rating.capacity != 0;
        pump.setPlf(m, plfDefined ? peak[i] / rating.capacity : 0.0);
    }
    return std::nullopt;
}

PumpChoice FindBestPump(const heatpumps::LoadsPumpRows& rows, const Zone& zone,
                        const std::array<double, 2>& loadTemp,
                        const std::array<double, 2>& inletTemp, double flowRate) {
    const std::array<double, 2> peak{PeakBlockLoad(zone, 0), PeakBlockLoad(zone, 1)};
    const std::array<std::optional<double>, 2> searched = SearchPeaks(peak);
    PumpChoice choice;
    for (int16_t k = 1; k <= kMostUnits; ++k) {
        choice.units = k;
        for (int i = 0; i < rows.Size(0); ++i) {
            const heatpumps::pump& p = rows.PumpList(0, i);
            if (!Covers(p, k, searched, loadTemp, inletTemp, flowRate)) continue;
            // Judged as a selection of it judges the zone: by the modes the zone loads.
            const std::optional<UnratedMode> unrated =
                UnratedAsSelected(p, k, peak, loadTemp, inletTemp, flowRate);
            if (!unrated) {
                choice.chosen = i;
                return choice;
            }
            if (choice.passedOver == kNoPumpChosen) {
                choice.passedOver = i;
                choice.whyPassedOver = *unrated;
            }
        }
    }
    return choice;
}

}  // namespace modLoads
