#include "calc/GridFile.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <limits>
#include <string_view>

#include "calc/GFunctionTable.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace modGFunction {
namespace {

constexpr std::array<std::string_view, 3> kMetricWords = {"Metric", "METRIC", "metric"};
constexpr std::array<std::string_view, 3> kEnglishWords = {"English", "english", "ENGLISH"};

template <size_t N>
bool IsOneOf(std::string_view word, const std::array<std::string_view, N>& words) {
    for (std::string_view candidate : words) {
        if (word == candidate) return true;
    }
    return false;
}

bool IsBlankLine(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

std::filesystem::path GridFolder() { return platform::ProgramPath("\\Grid Files"); }

// The path of `file` below the canonical grid folder; nothing when it lies outside.
std::optional<std::filesystem::path> BelowGridFolder(const std::filesystem::path& file) {
    const std::filesystem::path relative =
        platform::CanonicalPath(file).lexically_relative(platform::CanonicalPath(GridFolder()));
    if (relative.empty() || relative.is_absolute() || relative == ".") return std::nullopt;
    if (*relative.begin() == "..") return std::nullopt;
    return relative;
}

// Lines of the file; empty when it cannot be read.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    runtime::TextFileReader reader(path);
    while (!reader.AtEnd()) lines.push_back(reader.LineInput());
    // A blank line or two left at the end by an editor is not a bore.
    while (!lines.empty() && IsBlankLine(lines.back())) lines.pop_back();
    return lines;
}

// x before the first comma, y after it; false for a line without a comma.
bool ParsePoint(std::string_view line, double unitFactor, BorePoint& point) {
    const size_t comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    point.x = runtime::Val(line.substr(0, comma)) * unitFactor;
    point.y = runtime::Val(line.substr(comma + 1)) * unitFactor;
    return true;
}

constexpr std::chrono::seconds kSettleTime{2};

// What identifies the file read: its path, size and time of last change.
struct FileStamp {
    std::filesystem::path path;
    std::uintmax_t size = 0;
    std::filesystem::file_time_type changed;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

std::optional<FileStamp> StampOf(const std::filesystem::path& path) {
    std::error_code failed;
    FileStamp stamp{path, std::filesystem::file_size(path, failed), {}};
    if (failed) return std::nullopt;
    stamp.changed = std::filesystem::last_write_time(path, failed);
    if (failed) return std::nullopt;
    return stamp;
}

struct ReadGrid {
    std::optional<FileStamp> stamp;  // none: nothing kept
    GridFileStatus status = GridFileStatus::kRefused;
    std::vector<BorePoint> points;
};

GridFileStatus ReadAndCheck(const std::filesystem::path& path,
                            std::vector<BorePoint>& coordinates) {
    std::vector<std::string> lines;
    try {
        lines = ReadLines(path);
    } catch (const runtime::RunTimeError&) {
        return GridFileStatus::kRefused;
    }
    if (lines.empty()) return GridFileStatus::kRefused;

    const std::string& unitWord = lines.front();
    double unitFactor = 1.0;
    if (IsOneOf(unitWord, kEnglishWords)) {
        unitFactor = kMetresPerFoot;
    } else if (!IsOneOf(unitWord, kMetricWords)) {
        return GridFileStatus::kBadUnitWord;
    }

    const size_t points = lines.size() - 1;
    if (points == 0 || points > static_cast<size_t>(std::numeric_limits<int16_t>::max())) {
        return GridFileStatus::kRefused;
    }
    std::vector<BorePoint> read(points);
    try {
        for (size_t i = 0; i < points; ++i) {
            if (!ParsePoint(lines[i + 1], unitFactor, read[i])) return GridFileStatus::kRefused;
        }
    } catch (const runtime::RunTimeError&) {  // a number beyond the double range
        return GridFileStatus::kRefused;
    }
    coordinates = std::move(read);
    return GridFileStatus::kAccepted;
}

}  // namespace

std::optional<std::filesystem::path> GridFilePath(const std::string& name) {
    if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
    const std::filesystem::path path = GridFolder() / platform::NativeRelativePath(name);
    if (!BelowGridFolder(path)) return std::nullopt;
    return path;
}

std::optional<std::string> GridFileNameOf(const std::filesystem::path& chosen) {
    const std::optional<std::filesystem::path> relative = BelowGridFolder(chosen);
    if (!relative) return std::nullopt;
    std::string name;
    for (const std::filesystem::path& part : *relative) {
        if (!name.empty()) name += '\\';
        name += platform::PathText(part);
    }
    return name;
}

int GridFileMessageId(GridFileStatus status) {
    switch (status) {
        case GridFileStatus::kAccepted:
            return 0;
        case GridFileStatus::kBadUnitWord:
            return 9059;
        case GridFileStatus::kRefused:
            break;
    }
    return 9060;
}

GridFileStatus ReadGridFile(const std::string& name, std::vector<BorePoint>& coordinates,
                            int16_t& boreCount) {
    boreCount = 0;
    // The name comes from a design file: it must not reach outside the folder.
    const std::optional<std::filesystem::path> path = GridFilePath(name);
    if (!path) return GridFileStatus::kRefused;

    // Every Calculate and every simulation reads the file: read and check it once for as long
    // as its name, size and time stay the same.
    static std::mutex mutex;
    static ReadGrid last;
    std::lock_guard lock(mutex);
    const std::optional<FileStamp> stamp = StampOf(*path);
    if (stamp && last.stamp == stamp) {
        if (last.status == GridFileStatus::kAccepted) {
            coordinates = last.points;
            boreCount = static_cast<int16_t>(last.points.size());
        }
        return last.status;
    }
    last = ReadGrid{};
    last.status = ReadAndCheck(*path, last.points);
    if (last.status == GridFileStatus::kAccepted) {
        coordinates = last.points;
        boreCount = static_cast<int16_t>(last.points.size());
    }
    // A file that changed while it was read, or so lately that a change within the same tick
    // of the file system's clock would keep its time, is read again next time.
    const auto settled = std::filesystem::file_time_type::clock::now() - kSettleTime;
    if (stamp && stamp->changed < settled &&
        stamp == StampOf(*path)) {
        last.stamp = stamp;
    }
    if (last.status != GridFileStatus::kAccepted) last.points.clear();
    return last.status;
}

}  // namespace modGFunction
