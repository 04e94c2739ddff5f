// A program folder of the benchmarks' own, for grid files of scattered bores.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/testing/GridFiles.h"
#include "platform/ProgramFolder.h"

namespace bench {

constexpr double kGridSpacing = 20.0;  // ft, as JitteredGridText lays the bores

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
        WriteDatedBack(name, calc_test::JitteredGridText(across, down));
    }
    void WriteMetricField(const std::string& name, int across, int down, double spacing) const {
        WriteDatedBack(name, calc_test::MetricGridText(across, down, spacing));
    }
    // A grid file kept in the benchmarks' data folder, under its own name.
    void CopyField(const std::string& name) const {
        std::ifstream file(std::filesystem::path(KORVANE_BENCH_DATA_DIR) / name, std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        WriteDatedBack(name, text.str());
    }

private:
    // Dated an hour back: a file changed in the last two seconds would be read again for
    // every table, and the benchmarks measure the tables.
    void WriteDatedBack(const std::string& name, const std::string& text) const {
        calc_test::WriteGridFile(name, text);
        const std::filesystem::path file = folder_ / "Grid Files" / name;
        std::filesystem::last_write_time(
            file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
    }

    std::filesystem::path folder_;
};

}  // namespace bench
