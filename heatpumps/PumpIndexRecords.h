// The catalogue index records: a manufacturer, one of its series, and the index entry that
// holds a manufacturer with up to 36 series.
//
// Plain value records; a new one holds empty texts, zero counts and the zero date. Indexed
// members raise error 9 outside their declared slots.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "heatpumps/IndexedMember.h"
#include "runtime/TextFile.h"

namespace heatpumps {

// The date an unset date member holds (day 0 of the original date type).
inline constexpr runtime::Date kZeroDate{std::chrono::year{1899}, std::chrono::December,
                                         std::chrono::day{30}};

struct PumpManufacturerInfo {
    std::string mfgName;  // the loads windows match a zone's pump to the index by it
    std::string addressLine1;
    std::string addressLine2;
    std::string country;
    std::string phone;

    bool operator==(const PumpManufacturerInfo&) const = default;
};

struct PumpSeriesInfo {
    std::string seriesName;
    std::string FileName;  // base name of the series file in "pumps", without ".hpd"
    runtime::Date currentDate = kZeroDate;

    bool operator==(const PumpSeriesInfo&) const = default;
};

// One manufacturer of the catalogue index with its series 0 to seriesCount - 1.
struct PumpList {
    static constexpr int kMaxSeries = 36;

    heatpumps::PumpManufacturerInfo mfgInfo;
    IndexedMember<heatpumps::PumpSeriesInfo, kMaxSeries> seriesInfo;
    int16_t seriesCount = 0;

    bool operator==(const heatpumps::PumpList&) const = default;
};

}  // namespace heatpumps
