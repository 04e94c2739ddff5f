// The heat-pump catalogue index, as the loads windows and the editor read it.
#include "fuzz/FuzzTarget.h"
#include "heatpumps/PumpIndexFile.h"
#include "runtime/TextFile.h"

KORVANE_FUZZ_TARGET(PumpIndexFile) {
    for (const auto width :
         {heatpumps::ManufacturerCountWidth::k16Bit, heatpumps::ManufacturerCountWidth::k32Bit}) {
        fuzz::CheckRoundTrip(input, "PumpList.zav", [width](const auto& from, const auto& to) {
            runtime::TextFileReader reader(from);
            const heatpumps::PumpIndexContents read = heatpumps::ParsePumpIndex(reader, width);
            heatpumps::WritePumpIndex(to, read.mfgCountValue, read.entries);
        });
    }
}
