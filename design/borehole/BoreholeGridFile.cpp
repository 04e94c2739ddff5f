#include "design/borehole/BoreholeGridFile.h"

#include <cstdint>
#include <limits>
#include <optional>

#include "calc/GridFile.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace borehole {

namespace {

constexpr double kMetresPerFoot = 0.304799;

// Metres per file unit, or nothing for a line that is not one of the six words.
std::optional<double> UnitScale(const std::string& word) {
    for (const char* english : {"English", "english", "ENGLISH"}) {
        if (word == english) return kMetresPerFoot;
    }
    for (const char* metric : {"Metric", "metric", "METRIC"}) {
        if (word == metric) return 1.0;
    }
    return std::nullopt;
}

// x before the first comma, y after it up to any further comma; nothing when the line has no
// comma after its first character.
std::optional<std::array<double, 2>> PointOf(const std::string& line) {
    const size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0) return std::nullopt;
    const size_t next = line.find(',', comma + 1);
    const std::string_view after = std::string_view(line).substr(
        comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
    return std::array<double, 2>{runtime::Val(std::string_view(line).substr(0, comma)),
                                 runtime::Val(after)};
}

GridFileRead Read(const std::string& gridFileName) {
    const std::optional<std::filesystem::path> path = modGFunction::GridFilePath(gridFileName);
    if (!path) return {};
    runtime::TextFileReader file(*path);
    const std::optional<double> scale = UnitScale(file.LineInput());
    if (!scale) return {GridFileCheck::kBadUnitWord, {}};

    GridFileRead read;
    read.check = GridFileCheck::kRead;
    do {
        const auto point = PointOf(file.LineInput());
        if (!point) return {};
        read.points.push_back({(*point)[0] * *scale, (*point)[1] * *scale});
        if (read.points.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
            return {};
        }
    } while (!file.AtEnd());
    return read;
}

}  // namespace

GridFileRead ReadBoreholeGridFile(const std::string& gridFileName) {
    try {
        return Read(gridFileName);
    } catch (const runtime::RunTimeError&) {
        // Missing file, a file of the unit line alone (input past end), a number out of range.
        return {};
    }
}

}  // namespace borehole
