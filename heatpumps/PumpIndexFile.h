// The catalogue index file "\pumps\PumpList.zav": the manufacturers, and for each its series
// with the name and date of the series file.
//
// The parser reads into a fresh value and raises the run-time error that stopped it (62 for a
// file cut short, 9 for more than 36 series, 13 for a bad date, 6 for a count out of range);
// the writer writes a temporary file that replaces the index only when it is complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "heatpumps/PumpIndexRecords.h"
#include "runtime/TextFile.h"

namespace heatpumps {

std::filesystem::path PumpListPath();  // program folder + "\pumps\PumpList.zav"

struct PumpIndexContents {
    double mfgCountValue = 0;       // the count line's value, unrounded
    std::vector<PumpList> entries;  // one per manufacturer
    int16_t totalSeriesCount = 0;   // sum of the entries' seriesCount
};

// How the count line becomes a number of manufacturers: a loads window keeps it in a 16-bit
// member, the editor in a wider one; both round half to even.
enum class ManufacturerCountWidth { k16Bit, k32Bit };

PumpIndexContents ParsePumpIndex(runtime::TextFileReader& reader, ManufacturerCountWidth width);

// Writes manufacturers 0 to mfgCount (rounded) - 1 of `mfgList`; error 9 when the list is
// shorter or a seriesCount is above 36, and the old index stays.
void WritePumpIndex(const std::filesystem::path& target, double mfgCount,
                    const std::vector<PumpList>& mfgList);

}  // namespace heatpumps
