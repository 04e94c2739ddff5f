// The import of a monthly-loads export of an outside load program (Trane "System Analyzer"
// .gth, "Trace 700" .gt1-.gt4) into a zone of a loads window and the monthly-load buffers.
//
// The whole file is read and every value checked before anything is written: a missing file
// (53), a file cut short (62), an item that is not a number (13) or hours beyond the 16-bit
// range (6) leave the zone and the buffers as they were and come back as the message to show.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "heatpumps/CatalogueMessage.h"
#include "loads/MonthlyLoadBuffers.h"
#include "zones/Zone.h"

namespace ModLoadsIO {

// File type codes, as the monthly loads importer shows them.
inline constexpr int16_t kUnrecognisedExport = 0;
inline constexpr int16_t kSystemAnalyzerExport = 1;  // .gth
inline constexpr int16_t kTrace700Export = 2;        // .gt1 to .gt4

inline constexpr int kUnrecognisedLoadsFileText = 1508;  // "Unrecognized loads file type."

// The Open dialog's filter for exports.
inline constexpr char kLoadProgramFilter[] =
    "Trane Files (*.gt*)|*.gt*|Trane 700 Files (*.gt1)|*.gt1|Trane System Analyzer Files "
    "(*.gth)|*.gth|All Files (*.*)|*.*";

// The type code from the last three characters of the path, in any letter case.
int16_t LoadProgramFileType(const std::filesystem::path& path);

// The values of an export: totals in kBtu, peaks in Btu/h; [month 0-11][mode].
struct LoadProgramExport {
    std::array<std::array<double, 2>, 12> totals{};
    std::array<double, 2> yearTotal{};  // as the file states it
    std::array<std::array<double, 2>, 12> peaks{};
    std::array<double, 2> peakMax{};  // as the file states it
};

// Reads a title item, 24 monthly totals and 2 yearly totals, skips empty items, drops the next
// item (the title of the peaks) and reads 24 monthly peaks and 2 peak maxima. An empty item
// where a number stands reads 0. Raises 53, 62 or 13 and returns nothing partial.
LoadProgramExport ReadLoadProgramFile(const std::filesystem::path& path);

// What the import writes into a zone, derived from an export.
struct ImportedZoneLoads {
    std::array<std::array<double, 2>, 4> gains{};  // [period][mode], kBtu/h
    std::array<int16_t, 2> hours{};                // yearly total x 1000 / peak maximum
    double days = 7;
};

// The peak month of a mode: the first month whose peak equals the file's peak maximum exactly,
// with the largest total; January when none does.
int PeakMonth(const LoadProgramExport& file, int mode);

// Raises 6 when the equivalent hours of a mode do not fit 16 bits, before anything is written.
ImportedZoneLoads DeriveZoneLoads(const LoadProgramExport& file);

// Writes the block loads, hours, days and the 12 monthly totals and peaks of both modes;
// the zone's name, title, hours at peak and pump stay.
void WriteImportedLoads(const LoadProgramExport& file, const ImportedZoneLoads& loads, Zone& zone);

// The file's months, yearly totals and peak maxima and the whole equivalent hours.
void StoreImportInBuffers(const LoadProgramExport& file, const ImportedZoneLoads& loads,
                          MonthlyLoadBuffers& buffers);

// The outcome of one import for the calling window.
struct LoadProgramImport {
    int16_t fileType = kUnrecognisedExport;
    std::optional<heatpumps::CatalogueMessage> message;  // text 1508 or the error that stopped it
    bool imported = false;  // values stored: hand the file to the monthly loads importer and
                            // mark the zones unsaved
};

// Imports `chosen` into `zone` (the first selected zone; nullptr when none is selected) and
// the buffers. A window without zones imports nothing and says nothing.
LoadProgramImport ImportLoadProgramFile(const std::filesystem::path& chosen, bool windowHasZones,
                                        Zone* zone, MonthlyLoadBuffers& buffers);

}  // namespace ModLoadsIO
