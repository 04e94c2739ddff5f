// Reading a thermal response test log: two header lines, then one comma-separated record per
// line (record number, date and time, two electrical readings, two fluid temperatures, and
// either a flow reading or two pressures).
//
// The reader fills a fresh log and returns it only when the whole file was read; any failure
// raises the run-time error (53 no file, 62 no data line, 13 a date that is not one, 9 a tenth
// field or a 5002nd record, 6 a record number above 32767, 5 an elapsed time of 0 or less
// after the first record, 62 "No usable records" when the test stopped on its first or second
// data line) and leaves the caller's log untouched.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "conductivity/TestLog.h"

namespace conductivity {

// The comma-terminated fields of a line (at most 9); the text after the last comma is
// dropped, and a line without a comma is one field. A tenth field raises 9.
std::vector<std::string> SplitTestDataLine(std::string_view line);

// Seconds since 1970-01-01 of a local date and time text: "m/d/yyyy" or "yyyy-mm-dd",
// optionally followed by "h:mm", "h:mm:ss" and "AM" or "PM". Anything else raises 13.
int64_t ParseRecordTime(std::string_view text);

// Reads the log; `groundTemperature` (deg F) is subtracted from each mean fluid temperature.
// Flows are left at 0: they come from the chosen test-unit model.
TestLog ReadTestDataFile(const std::filesystem::path& path, double groundTemperature);

}  // namespace conductivity
