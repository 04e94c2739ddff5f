// Heat-pump series files (".hpd").
#include "fuzz/FuzzTarget.h"
#include "heatpumps/PumpSeriesFile.h"
#include "runtime/TextFile.h"

KORVANE_FUZZ_TARGET(PumpSeriesFile) {
    fuzz::CheckRoundTrip(input, "series.hpd", [](const auto& from, const auto& to) {
        // The lambda runs on the input and then on the file it wrote, so each pass needs its own
        // reader, starting at the top.
        runtime::TextFileReader reader(from);
        const heatpumps::PumpSeriesContents read = heatpumps::ParsePumpSeries(reader);
        heatpumps::WritePumpSeries(to, read.mfgInfo, read.seriesInfo, read.pumps,
                                   static_cast<int16_t>(read.pumps.size()));
    });
}
