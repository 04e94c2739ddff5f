// Test logs made from a chosen answer: a ground of known conductivity heated at a steady power,
// whose mean fluid temperature rises as the line source says, m ln(hours) + b.
#pragma once

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conductivity/TestLog.h"
#include "platform/ProgramFolder.h"

namespace conductivity::testing {

struct SyntheticTest {
    double conductivity = 1.2;  // Btu/(h ft F), the answer
    double boreLength = 300;    // ft
    double volts = 240;         // the two power readings
    double amps = 25;
    double groundTemperature = 51;
    double intercept = 12;  // deg F rise at one hour

    double PowerWatts() const { return volts * amps; }
    // deg F per unit of ln(hours): q / (4 pi k) with q in Btu/(h ft).
    double Slope() const { return PowerWatts() * 3.414 / boreLength / (12.566368 * conductivity); }
    double Rise(double hours) const { return Slope() * std::log(hours) + intercept; }

    // Records every `stepMinutes` up to `hours`; record 0 at 0 h has the rise of 0.1 h.
    TestLog Log(double hours, int stepMinutes = 60) const {
        TestLog log;
        int k = 0;
        for (int minutes = 0; minutes <= hours * 60 && k <= kLastRecordSlot;
             minutes += stepMinutes, ++k) {
            TestRecord& record = log.records[k];
            record.recordNumber = static_cast<int16_t>(k);
            record.elapsedSeconds = minutes * 60;
            record.elapsedHours = minutes / 60.0;
            record.lnElapsedHours = k == 0 ? 0 : std::log(record.elapsedHours);
            record.powerReading1 = volts;
            record.powerReading2 = amps;
            const double rise = Rise(k == 0 ? 0.1 : record.elapsedHours);
            record.fluidTemps = {groundTemperature + rise + 2, groundTemperature + rise - 2,
                                 groundTemperature + rise, rise};
        }
        log.recordCount = k - 1;
        return log;
    }
};

// Writes `text` to a file of the test's own in the program folder and returns its path.
inline std::filesystem::path WriteFixture(const std::string& name, const std::string& text) {
    const std::filesystem::path folder = platform::ProgramFolder() / "fixtures";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// The lines of a file, without their line ends.
inline std::vector<std::string> FileLines(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// A log file line: the values each followed by a comma.
inline std::string LogLine(std::initializer_list<std::string> values) {
    std::string line;
    for (const std::string& value : values) line += value + ",";
    return line + "\r\n";
}

}  // namespace conductivity::testing
