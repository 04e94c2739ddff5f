// Hourly loads files of the hourly simulation, and the date-and-time test of their lines.
#include <memory>

#include "design/borehole/HourlyLoadsFile.h"
#include "fuzz/FuzzTarget.h"

KORVANE_FUZZ_TARGET(HourlyLoadsFile) {
    const auto path = fuzz::ScratchFile("hourly.csv", input);
    auto table = std::make_unique<borehole::HourlyLoadTable>();
    int rows = 0;
    borehole::ReadHourlyLoadsFile(path, *table, rows);
}

KORVANE_FUZZ_TARGET(DateAndTime) { borehole::IsDateAndTime(input); }
