/*
 * Looks up each zone's catalogue model by the names on its unit and rates the unit by the rule the
 * rater was made with. Models must be added before zones are rated, since a unit without a model
 * is passed over and not reported. Rate and RateEvery both go through RateZone; RateEvery adds the
 * all-or-nothing handling and the ratings kept between calls.
 */
#include "loads/ZoneUnitRater.h"

#include "heatpumps/PumpPerformance.h"
#include "loads/ZoneManagerRating.h"

namespace modLoads {

void ZoneUnitRater::AddModel(const MiniPump& unit, const heatpumps::pump& model) {
    models_.insert_or_assign({unit.mfgName(), unit.seriesName(), unit.name()}, model);
    // Counts replacements too, so RateEvery drops ratings kept from a model's earlier data even
    // though the map has not grown.
    ++modelsTaken_;
}

const heatpumps::pump* ZoneUnitRater::ModelOf(const MiniPump& unit) const {
    if (unit.customPump() == 1 || unit.name().empty()) return nullptr;
    // The key is three views of the unit's own strings, compared through ByNames without copying.
    // The pointer returned stays valid as models are added, because std::map does not move its
    // entries.
    const auto found = models_.find(ModelNames{unit.mfgName(), unit.seriesName(), unit.name()});
    return found == models_.end() ? nullptr : &found->second;
}

std::optional<UnratedMode> ZoneUnitRater::RateZone(Zone& zone,
                                                   const std::array<double, 2>& inletTemp,
                                                   KeptModeRatings* kept) const {
    const MiniPump& unit = *zone.pump();
    const heatpumps::pump* model = ModelOf(unit);
    // No model is not a failure: the caller gets the same empty answer as for a zone that was
    // rated.
    if (model == nullptr) return std::nullopt;
    // The zone keeps its own load side, as an update of its units does.
    const std::array<double, 2> loadTemp{unit.elt(0), unit.elt(1)};
    const std::array<double, 2> loadFlow{unit.elf(0), unit.elf(1)};
    // Only the average block rule passes the extra `true` with the load side.
    if (rule_ == Rule::kZoneManager) {
        return RateZoneManagerPump(*model, unit.number(), zone, inletTemp, flowRate_,
                                   {loadTemp, loadFlow}, kept);
    }
    return RateZonePump(*model, unit.number(), zone, inletTemp, flowRate_,
                        {loadTemp, loadFlow, true}, kept);
}

std::optional<int> ZoneUnitRater::Rate(Zone& zone, const std::array<double, 2>& inletTemp) const {
    if (const std::optional<UnratedMode> unrated = RateZone(zone, inletTemp)) return unrated->mode;
    return std::nullopt;
}

std::optional<int> ZoneUnitRater::RateEvery(std::span<Zone> zones,
                                            const std::array<double, 2>& inletTemp,
                                            KeptRatings& kept) const {
    // Kept mode ratings hold only for this rater, with the same models taken and as many zones;
    // otherwise they all start empty. The caller must keep one KeptRatings per zone list, as
    // another list of equal length is not noticed here.
    if (kept.rater != this || kept.models != modelsTaken_ || kept.modes.size() != zones.size()) {
        kept.modes.assign(zones.size(), {});
        kept.rater = this;
        kept.models = modelsTaken_;
    }
    kept.units.resize(zones.size());
    for (std::size_t zone = 0; zone < zones.size(); ++zone) {
        // The unit is saved before it is rated, as rating writes into it. If the third of three
        // zones fails, the first two are restored from here.
        kept.units[zone] = *zones[zone].pump();
        if (const std::optional<UnratedMode> unrated =
                RateZone(zones[zone], inletTemp, &kept.modes[zone])) {
            // The zone that cannot be rated is as it was; those rated before it are put back.
            for (std::size_t rated = 0; rated < zone; ++rated) {
                *zones[rated].pump() = kept.units[rated];
            }
            return unrated->mode;
        }
    }
    return std::nullopt;
}

std::optional<std::pair<double, double>> ZoneUnitRater::EnteringRangeOf(const MiniPump& unit,
                                                                        int mode) const {
    const heatpumps::pump* model = ModelOf(unit);
    if (model == nullptr) return std::nullopt;
    // Depends on the model and mode alone, not on the zone's loads or the rater's flow.
    const heatpumps::EnteringRange range = heatpumps::RatedEnteringRange(*model, mode);
    return std::pair{range.lowest, range.highest};
}

}  // namespace modLoads
