// Which catalogue series a loads window makes active: the series named by its key (the
// manufacturer name directly followed by the series name, compared exactly), the default an
// edition of the program gives through its distributor's web address (resource text 108), or
// the catalogue's first series.
//
// Engine code over the window's copy of the catalogue index; it reads no file. A catalogue
// without manufacturers, or whose manufacturers have no series, has no series to give.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "heatpumps/LoadsPumpCatalogue.h"

namespace modLoads {

// A series of the index: manufacturer position and series position within it.
struct SeriesPosition {
    int manufacturer = 0;
    int series = 0;

    bool operator==(const SeriesPosition&) const = default;
};

// A distributor's edition: its web address and the series it starts with.
struct EditionEntry {
    const char* address;
    const char* manufacturer;
    const char* series;
};

// The editions the program knows.
std::span<const EditionEntry> EditionTable();

// The manufacturers the index lists (zavMfgCount, bounded by the entries read).
int ManufacturerCount(const heatpumps::LoadsPumpIndex& catalogue);

// Manufacturer name followed by series name.
std::string SeriesKey(const heatpumps::LoadsPumpIndex& catalogue, SeriesPosition position);
const heatpumps::PumpSeriesInfo& SeriesAt(const heatpumps::LoadsPumpIndex& catalogue,
                                          SeriesPosition position);

// The first series of the first manufacturer that has one.
std::optional<SeriesPosition> FirstSeries(const heatpumps::LoadsPumpIndex& catalogue);

// The first, or the last, series in index order whose key is `key`.
std::optional<SeriesPosition> FirstSeriesWithKey(const heatpumps::LoadsPumpIndex& catalogue,
                                                 const std::string& key);
std::optional<SeriesPosition> LastSeriesWithKey(const heatpumps::LoadsPumpIndex& catalogue,
                                                const std::string& key);

// The series an edition starts with: for the entry whose address is `address`, the first
// manufacturer of that name and in it the series of that name, or its first series. None when
// no entry has the address or the index lacks the manufacturer.
std::optional<SeriesPosition> EditionSeries(const heatpumps::LoadsPumpIndex& catalogue,
                                            const std::string& address,
                                            std::span<const EditionEntry> editions);

// The default of a window's active series: the edition's series, else the first series.
std::optional<SeriesPosition> DefaultSeries(const heatpumps::LoadsPumpIndex& catalogue,
                                            const std::string& address,
                                            std::span<const EditionEntry> editions);

}  // namespace modLoads
