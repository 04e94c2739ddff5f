// Writes grid files into the test run's program folder, where the reader looks for them.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/ProgramFolder.h"

namespace calc_test {

inline std::filesystem::path GridFolder() { return platform::ProgramPath("\\Grid Files"); }

inline void WriteGridFile(const std::string& name, std::string_view content) {
    std::filesystem::create_directories(GridFolder());
    std::ofstream file(GridFolder() / name, std::ios::binary | std::ios::trunc);
    file << content;
}

// A field in feet of rows 20 ft apart, each bore moved by up to 2 ft so that hardly two
// distances are equal.
inline std::string JitteredGridText(int across, int down) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> jitter(-2.0, 2.0);
    std::ostringstream text;
    text << "English\n";
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) {
            text << i * 20 + jitter(random) << "," << j * 20 + jitter(random) << "\n";
        }
    }
    return text.str();
}

// A field in metres of `down` rows of `across` bores, `spacing` m apart both ways.
inline std::string MetricGridText(int across, int down, double spacing) {
    std::ostringstream text;
    text << "Metric\n";
    for (int j = 0; j < down; ++j) {
        for (int i = 0; i < across; ++i) text << i * spacing << "," << j * spacing << "\n";
    }
    return text.str();
}

}  // namespace calc_test
