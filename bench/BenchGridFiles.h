// A program folder of the benchmarks' own with grid files of scattered bores: rows 20 ft apart,
// each bore moved by up to 2 ft so that hardly two distances are equal.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/ProgramFolder.h"

namespace bench {

constexpr double kGridSpacing = 20.0;  // ft

class GridFolder {
public:
    explicit GridFolder(const std::string& name) {
        folder_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder_ / "Grid Files");
        platform::SetProgramFolder(folder_);
    }
    ~GridFolder() { std::filesystem::remove_all(folder_); }
    GridFolder(const GridFolder&) = delete;
    GridFolder& operator=(const GridFolder&) = delete;

    void WriteField(const std::string& name, int across, int down) const {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> jitter(-2.0, 2.0);
        std::ofstream file(folder_ / "Grid Files" / name);
        file << "English\n";
        for (int j = 0; j < down; ++j) {
            for (int i = 0; i < across; ++i) {
                file << i * kGridSpacing + jitter(random) << ","
                     << j * kGridSpacing + jitter(random) << "\n";
            }
        }
    }

private:
    std::filesystem::path folder_;
};

}  // namespace bench
