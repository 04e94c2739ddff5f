#include "heatpumps/ModPumpsIO.h"

#include <fstream>
#include <system_error>

#include "heatpumps/CatalogueFileRead.h"
#include "heatpumps/PumpIndexFile.h"
#include "heatpumps/PumpSeriesFile.h"
#include "runtime/Rounding.h"

namespace heatpumps::ModPumpsIO {

bool PumpFileExists(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    std::ifstream probe(path, std::ios::binary);
    return probe.is_open();
}

std::optional<CatalogueMessage> ReadPumpListFile(LoadsPumpIndex& window) {
    auto read = ReadCatalogueFile(PumpListPath(), [](runtime::TextFileReader& reader) {
        return ParsePumpIndex(reader, ManufacturerCountWidth::k16Bit);
    });
    if (!read.contents) return read.message;

    PumpIndexContents& index = *read.contents;
    window.zavMfgCount = runtime::CInt(index.mfgCountValue);
    index.entries.emplace_back();  // the array's top slot stays empty
    window.zavPumpNames = std::move(index.entries);
    window.zavTotalSeriesCount = index.totalSeriesCount;
    return std::nullopt;
}

std::optional<CatalogueMessage> ReadPumpSeriesFile(const std::string& FileName, int slot,
                                                   LoadsPumpRows& window) {
    std::filesystem::path path;
    try {
        window.Size(slot);  // a row that does not exist is refused before anything is read
        path = PumpSeriesPath(FileName);
    } catch (const runtime::RunTimeError& error) {
        // A name refused before any file: there is no file to tell the fault of.
        CatalogueMessage refused = FileErrorMessage(error, FileName);
        refused.file.clear();
        return refused;
    }
    auto read = ReadCatalogueFile(path, ParsePumpSeries);
    if (!read.contents) return read.message;

    std::vector<pump>& pumps = read.contents->pumps;
    const auto count = static_cast<int16_t>(pumps.size());
    window.Size(slot) = count;
    if (count == 0) return std::nullopt;
    // The array is as long as the longer row needs; the second test only guards an array
    // that was sized behind the reader's back.
    if (count > window.Size(1 - slot) || window.pumpUpperBound() < count - 1) {
        window.ReDimPreservePumpList(1, count);
    }
    for (int p = 0; p < count; ++p) window.PumpList(slot, p) = std::move(pumps[p]);
    return std::nullopt;
}

}  // namespace heatpumps::ModPumpsIO
