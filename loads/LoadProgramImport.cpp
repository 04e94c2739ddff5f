/*
 * Turns a monthly-loads export into zone values by reading it item by item, deriving block loads
 * and equivalent hours, and copying the results out. ImportLoadProgramFile runs these steps in
 * that order, and the order matters: reading and deriving can raise run-time errors, while the
 * zone and the buffers are touched only afterwards. The errors are caught there and become the
 * message of the result. In the two-index arrays the mode comes last, 0 for cooling and 1 for
 * heating.
 */
#include "loads/LoadProgramImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "loads/BlockLoads.h"
#include "loads/LoadsFileMessage.h"
#include "runtime/CheckedMath.h"
#include "runtime/Rounding.h"
#include "runtime/TextFile.h"
#include "runtime/Val.h"

namespace ModLoadsIO {

namespace {

constexpr int kCooling = 0;
constexpr int kHeating = 1;

// A whole item that is a number; an empty item is 0, anything else raises 13.
double NumberItem(runtime::TextFileReader& reader) {
    const std::string text = reader.InputString();
    // Blanks and tabs alone count as empty, so a month left blank reads 0 instead of stopping the
    // import.
    if (text.find_first_not_of(" \t") == std::string::npos) return 0;
    const std::optional<double> value = runtime::ParseNumber(text);
    if (!value) runtime::Raise(runtime::kTypeMismatch);
    return *value;
}

// Twelve months of one mode, then the mode's yearly value.
void ReadMonths(runtime::TextFileReader& reader, std::array<std::array<double, 2>, 12>& months,
                std::array<double, 2>& year, int mode) {
    // Takes exactly 13 items from the reader's current place. Nothing in the file is matched by
    // name, so the order of the calls alone decides which figure lands where.
    for (auto& month : months) month[static_cast<std::size_t>(mode)] = NumberItem(reader);
    year[static_cast<std::size_t>(mode)] = NumberItem(reader);
}

}  // namespace

int16_t LoadProgramFileType(const std::filesystem::path& path) {
    const std::string text = path.string();
    // Without this check size() - 3 would wrap round on a shorter path and substr would throw.
    if (text.size() < 3) return kUnrecognisedExport;
    std::string last = text.substr(text.size() - 3);
    // The cast to unsigned char is needed because tolower is undefined for negative char values,
    // which accented letters can have.
    std::transform(last.begin(), last.end(), last.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (last == "gth") return kSystemAnalyzerExport;
    if (last == "gt1" || last == "gt2" || last == "gt3" || last == "gt4") return kTrace700Export;
    return kUnrecognisedExport;
}

LoadProgramExport ReadLoadProgramFile(const std::filesystem::path& path) {
    runtime::TextFileReader reader(path);
    LoadProgramExport file;
    reader.InputString();  // title
    ReadMonths(reader, file.totals, file.yearTotal, kCooling);
    ReadMonths(reader, file.totals, file.yearTotal, kHeating);
    // Empty items up to the title of the peaks, which is dropped with them.
    while (reader.InputString().empty()) {
    }
    // The loop above has already consumed the title of the peaks, so the next item is January's
    // cooling peak.
    ReadMonths(reader, file.peaks, file.peakMax, kCooling);
    ReadMonths(reader, file.peaks, file.peakMax, kHeating);
    return file;
}

int PeakMonth(const LoadProgramExport& file, int mode) {
    const auto m = static_cast<std::size_t>(mode);
    int peakMonth = 0;
    double bestTotal = 0.0;
    for (int month = 0; month < 12; ++month) {
        const auto& totals = file.totals[static_cast<std::size_t>(month)];
        const auto& peaks = file.peaks[static_cast<std::size_t>(month)];
        // With a maximum of 48000 reached in July (total 9000) and August (total 9500), August
        // wins and 7 is returned. The strict comparison keeps the earlier month on equal totals,
        // and a month with total 0 is never picked.
        if (peaks[m] == file.peakMax[m] && totals[m] > bestTotal) {
            peakMonth = month;
            bestTotal = totals[m];
        }
    }
    return peakMonth;
}

ImportedZoneLoads DeriveZoneLoads(const LoadProgramExport& file) {
    ImportedZoneLoads loads;
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        const double peakMax = file.peakMax[m];
        // The factor 1000 brings kBtu to the Btu/h of the peak: 96000 kBtu over 48000 Btu/h gives
        // 2000 hours. A mode without a peak gets 0 hours instead of a division by zero.
        loads.hours[m] =
            runtime::CInt(peakMax != 0 ? runtime::Divide(file.yearTotal[m] * 1000, peakMax) : 0);

        const int month = PeakMonth(file, mode);
        const auto pm = static_cast<std::size_t>(month);
        double plf = 0;
        if (peakMax != 0) {
            // The month's total over what the peak would give around the clock: for July and 48000
            // Btu/h that is 31 x 24 x 48 = 35712 kBtu, so a total of 17856 gives 0.5.
            plf = runtime::Divide(file.totals[pm][m],
                                  modLoads::kDaysInMonth[pm] * 24 * peakMax / 1000);
        }
        // Continuing with 48 kBtu/h and 0.5, the peak block gets 48 and the others (576 - 192) /
        // 20 = 19.2. A peak of 0 leaves all four blocks 0.
        const auto blocks = modLoads::BlockLoadsFromPeak(mode, peakMax / 1000, plf, loads.days);
        for (std::size_t period = 0; period < blocks.size(); ++period) {
            loads.gains[period][m] = blocks[period];
        }
    }
    return loads;
}

void WriteImportedLoads(const LoadProgramExport& file, const ImportedZoneLoads& loads, Zone& zone) {
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        for (int period = 0; period < 4; ++period) {
            zone.setGains(period, mode, loads.gains[static_cast<std::size_t>(period)][m]);
        }
        zone.setHours(mode, loads.hours[m]);
        for (int month = 0; month < 12; ++month) {
            zone.setTotalLoads(month, mode, file.totals[static_cast<std::size_t>(month)][m]);
            zone.setPeakLoads(month, mode, file.peaks[static_cast<std::size_t>(month)][m]);
        }
    }
    zone.setDays(loads.days);
}

void StoreImportInBuffers(const LoadProgramExport& file, const ImportedZoneLoads& loads,
                          MonthlyLoadBuffers& buffers) {
    for (int mode = kCooling; mode <= kHeating; ++mode) {
        const auto m = static_cast<std::size_t>(mode);
        for (int month = 0; month < 12; ++month) {
            const auto i = static_cast<std::size_t>(month);
            buffers.setMonthlyTotalLoads(month, mode, file.totals[i][m]);
            buffers.setMonthlyPeakLoads(month, mode, file.peaks[i][m]);
        }
        buffers.setMonthlyYearTotal(mode, file.yearTotal[m]);
        buffers.setMonthlyPeakMax(mode, file.peakMax[m]);
        buffers.setMonthlyEqvHours(mode, loads.hours[m]);
    }
}

LoadProgramImport ImportLoadProgramFile(const std::filesystem::path& chosen, bool windowHasZones,
                                        Zone* zone, MonthlyLoadBuffers& buffers) {
    LoadProgramImport result;
    // Set before any return, so the caller learns the type even when nothing is imported.
    result.fileType = LoadProgramFileType(chosen);
    if (!windowHasZones) return result;
    if (result.fileType == kUnrecognisedExport) {
        result.message = heatpumps::CatalogueMessage{
            kUnrecognisedLoadsFileText, {}, heatpumps::MessageIcon::None, 0};
        return result;
    }
    try {
        const LoadProgramExport file = ReadLoadProgramFile(chosen);
        const ImportedZoneLoads loads = DeriveZoneLoads(file);
        // With no zone selected the buffers are still filled and the import still counts as done.
        if (zone != nullptr) WriteImportedLoads(file, loads, *zone);
        StoreImportInBuffers(file, loads, buffers);
        result.imported = true;
    } catch (const runtime::RunTimeError& error) {
        result.message = LoadsFileErrorMessage(error);
    }
    return result;
}

}  // namespace ModLoadsIO
