// Zone files (".zon") as the loads windows open and save them.
#include "fuzz/FuzzTarget.h"
#include "loads/ZoneFile.h"

KORVANE_FUZZ_TARGET(ZoneFile) {
    fuzz::CheckRoundTrip(input, "fuzz.zon", [](const auto& from, const auto& to) {
        const ModLoadsIO::ZoneFileContents read = ModLoadsIO::ReadZoneFile(from, "Maker Series");
        ModLoadsIO::WriteZoneFile(to, read.zones, read.conditions);
    });
}
