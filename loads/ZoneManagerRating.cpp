#include "loads/ZoneManagerRating.h"

#include <algorithm>

#include "loads/ZonePumpRating.h"
#include "runtime/Rounding.h"

namespace modLoads {

namespace {

constexpr double kSmallestSearchLoad = 1.0;  // kBtu/h

}  // namespace

std::optional<int> RateZoneManagerPump(const heatpumps::pump& p, int16_t units, Zone& zone,
                                       const std::array<double, 2>& inletTemp, double flowRate,
                                       const ZoneLoadSide& loadSide) {
    std::array<double, 2> peak{};
    std::array<double, 2> loadFlow{};
    std::array<ModeRating, 2> ratings;
    // Everything is rated before the zone changes, so that an overflow leaves it as it was.
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        peak[i] = PeakBlockLoad(zone, m);
        loadFlow[i] = loadSide.flow[i] == 0 ? p.nominalFlow : loadSide.flow[i];
        ratings[i] = RateMode(
            p, m, {inletTemp[i], loadSide.temperature[i], loadFlow[i], peak[i], flowRate, units});
    }
    for (int m = 0; m <= 1; ++m) {
        const auto i = static_cast<std::size_t>(m);
        if (!Ratable(ratings[i], units, peak[i])) return m;
    }
    const int16_t nominalFlow = runtime::CInt(p.nominalFlow);

    MiniPump& pump = *zone.pump();
    pump.setMfgName(p.mfgInfo.mfgName);
    pump.setSeriesName(p.seriesInfo.seriesName);
    pump.setName(p.name);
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
    std::array<double, 2> peak{};
    for (int m = 0; m <= 1; ++m) {
        peak[static_cast<std::size_t>(m)] = std::max(kSmallestSearchLoad, PeakBlockLoad(zone, m));
    }
    PumpChoice choice;
    for (int16_t k = 1; k <= kMostUnits; ++k) {
        choice.units = k;
        for (int i = 0; i < rows.Size(0); ++i) {
            const heatpumps::pump& p = rows.PumpList(0, i);
            bool covers = true;
            for (int m = 0; m <= 1 && covers; ++m) {
                const auto mode = static_cast<std::size_t>(m);
                // Capacity alone: no load-flow factor (load flow 0), power not needed.
                const ModeRating rating =
                    RateMode(p, m, {inletTemp[mode], loadTemp[mode], 0, peak[mode], flowRate, k});
                covers = rating.capacity - peak[mode] > 0;
            }
            if (covers) {
                choice.chosen = i;
                return choice;
            }
        }
    }
    return choice;
}

}  // namespace modLoads
