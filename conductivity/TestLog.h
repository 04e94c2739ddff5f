// The records of one thermal response test as the import leaves them: readings, elapsed times
// and the per-record flow. Every record slot 0..5000 exists; readers use 0..recordCount only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace conductivity {

inline constexpr int kLastRecordSlot = 5000;

struct TestRecord {
    int16_t recordNumber = 0;
    int64_t recordTime = 0;  // seconds of the reading's local date and time since 1970-01-01
    int32_t elapsedSeconds = 0;
    double elapsedHours = 0;
    double lnElapsedHours = 0;
    double powerReading1 = 0;  // the product of the two readings is the heater power, W
    double powerReading2 = 0;
    // Inlet and outlet temperature, their mean, and the mean less the ground temperature in
    // force at import (deg F).
    std::array<double, 4> fluidTemps{};
    std::array<double, 2> pressures{};  // psi; 0 unless the file has the pressure columns
    double flowRate = 0;                // gpm, from the pressure drop

    double Power() const { return powerReading2 * powerReading1; }
    double TemperatureRise() const { return fluidTemps[3]; }
};

struct TestLog {
    TestLog() : records(kLastRecordSlot + 1) {}

    std::vector<TestRecord> records;
    // Index of the last record kept; negative when the log holds none (a new or cleared log).
    int recordCount = -1;
    bool pressureFormat = false;

    // Zeroes every slot but keeps the reading times; the log then holds no records.
    void ClearTestRecords();
    // The records 0..recordCount that exist.
    int UsableCount() const { return recordCount < 0 ? 0 : recordCount + 1; }
};

}  // namespace conductivity
