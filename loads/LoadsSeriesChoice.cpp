/*
 * Finds positions in the heat-pump catalogue index by scanning manufacturers in order and, within
 * each, their series. The scans take their limits from ManufacturerCount and SeriesCount, which
 * clamp the stored counts, so a position they return can be passed to SeriesAt and SeriesKey.
 * DefaultSeries ties the searches together: the edition's series if there is one, otherwise the
 * first in the catalogue. An empty optional means that nothing was found.
 */
#include "loads/LoadsSeriesChoice.h"

#include <algorithm>

namespace modLoads {

namespace {

// Distributors of this program's example catalogue; none is this edition's own address.
constexpr EditionEntry kEditions[] = {
    {"www.northfield-thermal.example", "Northfield Thermal", "NW Series"},
    {"www.northfield-hydronic.example", "Northfield Thermal", "NH Series"},
    {"www.aldergrove-climate.example", "Aldergrove Climate", "AG Series"},
    {"www.groundsource-supply.example", "Aldergrove Climate", "AG Series"},
};

// Does not check m; callers keep it from 0 to below ManufacturerCount.
const heatpumps::PumpList& ManufacturerAt(const heatpumps::LoadsPumpIndex& catalogue, int m) {
    return catalogue.zavPumpNames[static_cast<std::size_t>(m)];
}

// A stored count below 0 reads as 0 and one above kMaxSeries as kMaxSeries, which keeps the series
// loops within the list's limit.
int SeriesCount(const heatpumps::PumpList& manufacturer) {
    return std::clamp<int>(manufacturer.seriesCount, 0, heatpumps::PumpList::kMaxSeries);
}

}  // namespace

std::span<const EditionEntry> EditionTable() { return kEditions; }

// With zavMfgCount at 5 but 3 entries in zavPumpNames the result is 3.
int ManufacturerCount(const heatpumps::LoadsPumpIndex& catalogue) {
    return std::clamp<int>(catalogue.zavMfgCount, 0,
                           static_cast<int>(catalogue.zavPumpNames.size()));
}

// The position is not checked here, so pass one that a search returned for this same catalogue.
const heatpumps::PumpSeriesInfo& SeriesAt(const heatpumps::LoadsPumpIndex& catalogue,
                                          SeriesPosition position) {
    return ManufacturerAt(catalogue, position.manufacturer).seriesInfo(position.series);
}

// No separator stands between the names, so "AB" with "C" and "A" with "BC" give the same key.
// Windows store this key as their active series, so changing its form would stop stored keys from
// matching.
std::string SeriesKey(const heatpumps::LoadsPumpIndex& catalogue, SeriesPosition position) {
    return ManufacturerAt(catalogue, position.manufacturer).mfgInfo.mfgName +
           SeriesAt(catalogue, position).seriesName;
}

// Manufacturers without series are passed over: series counts of 0, 0 and 4 give position {2, 0}.
std::optional<SeriesPosition> FirstSeries(const heatpumps::LoadsPumpIndex& catalogue) {
    for (int m = 0; m < ManufacturerCount(catalogue); ++m) {
        if (SeriesCount(ManufacturerAt(catalogue, m)) > 0) return SeriesPosition{m, 0};
    }
    return std::nullopt;
}

std::optional<SeriesPosition> FirstSeriesWithKey(const heatpumps::LoadsPumpIndex& catalogue,
                                                 const std::string& key) {
    for (int m = 0; m < ManufacturerCount(catalogue); ++m) {
        for (int s = 0; s < SeriesCount(ManufacturerAt(catalogue, m)); ++s) {
            if (SeriesKey(catalogue, {m, s}) == key) return SeriesPosition{m, s};
        }
    }
    return std::nullopt;
}

// Runs through the whole index and lets each later match replace the earlier one. If {0, 1} and
// {2, 0} share a key, this gives {2, 0} where FirstSeriesWithKey gives {0, 1}.
std::optional<SeriesPosition> LastSeriesWithKey(const heatpumps::LoadsPumpIndex& catalogue,
                                                const std::string& key) {
    std::optional<SeriesPosition> last;
    for (int m = 0; m < ManufacturerCount(catalogue); ++m) {
        for (int s = 0; s < SeriesCount(ManufacturerAt(catalogue, m)); ++s) {
            if (SeriesKey(catalogue, {m, s}) == key) last = SeriesPosition{m, s};
        }
    }
    return last;
}

std::optional<SeriesPosition> EditionSeries(const heatpumps::LoadsPumpIndex& catalogue,
                                            const std::string& address,
                                            std::span<const EditionEntry> editions) {
    // Comparing a std::string with the entry's pointer compares characters, and the whole address
    // has to match, including case.
    const auto entry = std::find_if(editions.begin(), editions.end(),
                                    [&](const EditionEntry& e) { return address == e.address; });
    if (entry == editions.end()) return std::nullopt;
    for (int m = 0; m < ManufacturerCount(catalogue); ++m) {
        const heatpumps::PumpList& manufacturer = ManufacturerAt(catalogue, m);
        if (manufacturer.mfgInfo.mfgName != entry->manufacturer) continue;
        // Only the first manufacturer of that name is searched.
        const int count = SeriesCount(manufacturer);
        for (int s = 0; s < count; ++s) {
            if (manufacturer.seriesInfo(s).seriesName == entry->series) return SeriesPosition{m, s};
        }
        // The manufacturer is listed but not the edition's series, so its first series stands in.
        if (count > 0) return SeriesPosition{m, 0};
        return std::nullopt;
    }
    return std::nullopt;
}

// An unknown address, a manufacturer not in the index and one without series all end in the same
// fallback, FirstSeries, which may itself find nothing.
std::optional<SeriesPosition> DefaultSeries(const heatpumps::LoadsPumpIndex& catalogue,
                                            const std::string& address,
                                            std::span<const EditionEntry> editions) {
    if (auto edition = EditionSeries(catalogue, address, editions)) return edition;
    return FirstSeries(catalogue);
}

}  // namespace modLoads
