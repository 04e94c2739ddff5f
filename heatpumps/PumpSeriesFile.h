// A series data file, "\pumps\" + FileName + ".hpd": the series and manufacturer records and,
// for every pump of the series, its rating rows, fitted curves and correction points.
//
// Layout: 13 header lines; one 154-line rating section per pump; an empty line and
// "Version 1.2 Additions"; one 55-line additions section per pump. Files older than version
// 1.1 end after the rating sections and their pumps take the additions' neutral values.
// The parser reads into a fresh value and raises the run-time error that stopped it; the
// writer replaces the file only when it is complete.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "heatpumps/PumpRecords.h"
#include "runtime/TextFile.h"

namespace heatpumps {

// Program folder + "\pumps\" + FileName + ".hpd". A name that could leave the folder ("/",
// "\" or "..") raises 52, bad file name.
std::filesystem::path PumpSeriesPath(std::string_view FileName);

struct PumpSeriesContents {
    double fileVersion = 0;  // from the last three characters of line 1
    PumpSeriesInfo seriesInfo;
    PumpManufacturerInfo mfgInfo;
    std::vector<pump> pumps;  // each with its own copies of the two records above
};

PumpSeriesContents ParsePumpSeries(runtime::TextFileReader& reader);

// Writes pumps 0 to count - 1 under the given manufacturer and series records (the pumps'
// own records are not written); error 9 when `pumps` holds fewer.
void WritePumpSeries(const std::filesystem::path& target, const PumpManufacturerInfo& mfgInfo,
                     const PumpSeriesInfo& seriesInfo, const std::vector<pump>& pumps,
                     int16_t count);

// The values a file older than version 1.1 lacks: power flow factors 1, no nominal flow,
// load-flow points 80-120 % with factors 1, constant load-flow curves 1 and no fourth term of
// the load-temperature curves.
void SetAdditionsDefaults(pump& p);

}  // namespace heatpumps
