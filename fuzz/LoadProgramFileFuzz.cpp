// Monthly-loads exports of outside load programs, imported into a zone and the buffers.
#include <string>

#include "fuzz/FuzzTarget.h"
#include "loads/LoadProgramImport.h"
#include "loads/MonthlyLoadBuffers.h"
#include "zones/Zone.h"

namespace {

// Every value an import writes into a zone, as text to compare.
std::string ImportedValuesOf(const Zone& zone) {
    std::string values;
    for (int mode = 0; mode < 2; ++mode) {
        for (int month = 0; month < 12; ++month) {
            values += std::to_string(zone.totalLoads(month, mode)) + ' ' +
                      std::to_string(zone.peakLoads(month, mode)) + ' ';
        }
        for (int period = 0; period < 4; ++period) {
            values += std::to_string(zone.gains(period, mode)) + ' ';
        }
        values += std::to_string(zone.hours(mode)) + ' ';
    }
    return values + std::to_string(zone.days());
}

}  // namespace

KORVANE_FUZZ_TARGET(LoadProgramFile) {
    const auto path = fuzz::ScratchFile("fuzz.gth", input);
    Zone zone;
    zone.setTotalLoads(0, 0, 1.5);
    zone.setGains(1, 1, 2.5);
    zone.setHours(0, 1200);
    const std::string before = ImportedValuesOf(zone);
    ModLoadsIO::MonthlyLoadBuffers buffers;
    const ModLoadsIO::LoadProgramImport result =
        ModLoadsIO::ImportLoadProgramFile(path, true, &zone, buffers);
    if (!result.imported && ImportedValuesOf(zone) != before) {
        fuzz::Fail("a refused export changed the zone");
    }
}
