// Rates the zones' catalogue heat pumps at other entering water temperatures, for a design that
// looks for the inlet at which its units and its ground agree: each zone's own model and unit
// count, at the zone's own load side and the loads window's design loop flow, by the rule of
// the loads window the zones come from. It chooses no model and no count, shows nothing and
// writes nothing but the zone's rating.
//
// Engine code. The catalogue models are copied in when the rater is made, so a rating reads
// no file. A zone whose unit is typed in, or whose model the catalogue lacks, keeps its rating.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "heatpumps/PumpRecords.h"
#include "loads/ZonePumpRating.h"
#include "zones/Zone.h"

namespace modLoads {

class ZoneUnitRater {
public:
    // The average block loads window sizes the units to the zone's peaks; the zone manager
    // rates the units it has.
    enum class Rule { kAverageBlock, kZoneManager };

    ZoneUnitRater(Rule rule, double flowRate) : rule_(rule), flowRate_(flowRate) {}

    // Takes `model` as the catalogue's model of units named as `unit` is (maker, series, name).
    void AddModel(const MiniPump& unit, const heatpumps::pump& model);
    // The catalogue model of a zone's unit; nothing for a unit typed in or not in the catalogue.
    const heatpumps::pump* ModelOf(const MiniPump& unit) const;
    // Rates the zone's unit at `inletTemp` (deg F per mode); the mode that cannot be rated
    // there (FirstUnratedMode) and why, the zone then unchanged. `kept`, where given, holds the
    // zone's last mode ratings by this rater.
    [[nodiscard]] std::optional<UnratedMode> RateZone(Zone& zone,
                                                      const std::array<double, 2>& inletTemp,
                                                      KeptModeRatings* kept = nullptr) const;
    // As RateZone, the mode alone.
    [[nodiscard]] std::optional<int> Rate(Zone& zone, const std::array<double, 2>& inletTemp) const;
    // What RateEvery keeps from one rating to the next, for one list of zones: the units as
    // they were while the zones are rated, copied without allocating after the first, and each
    // zone's last mode ratings, answered again where a mode is rated as it was last.
    struct KeptRatings {
        std::vector<MiniPump> units;
        std::vector<KeptModeRatings> modes;
        const ZoneUnitRater* rater = nullptr;
        int models = 0;  // the models the rater had taken when the ratings were kept
    };
    // Rates every zone's unit at `inletTemp`, or none: where one cannot be rated, the mode, and
    // every zone as it was.
    [[nodiscard]] std::optional<int> RateEvery(std::span<Zone> zones,
                                               const std::array<double, 2>& inletTemp,
                                               KeptRatings& kept) const;
    // The entering temperatures (deg F) that the rating data of `unit`'s catalogue model span
    // in `mode` (the model's curves are fitted there); nothing for a unit not rated here.
    std::optional<std::pair<double, double>> EnteringRangeOf(const MiniPump& unit, int mode) const;

private:
    Rule rule_;
    double flowRate_;
    // Models by maker, series and name; looked up by a unit's own names, uncopied, at every
    // rating.
    using ModelNames = std::array<std::string_view, 3>;
    struct ByNames {
        using is_transparent = void;
        static ModelNames Names(const std::array<std::string, 3>& names) {
            return {names[0], names[1], names[2]};
        }
        static const ModelNames& Names(const ModelNames& names) { return names; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return Names(a) < Names(b);
        }
    };
    std::map<std::array<std::string, 3>, heatpumps::pump, ByNames> models_;
    int modelsTaken_ = 0;  // AddModel calls: a model taken again may hold other data
};

}  // namespace modLoads
