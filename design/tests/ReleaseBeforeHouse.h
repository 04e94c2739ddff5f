// The house the design files of the release before were made on, x.zon (Average Block Loads:
// 36 / 30 kBtu/h in the 8 a.m. block, 1,000 / 1,500 h, 7 days, heating inlet 40 F, unit NW036),
// laid out in the program's zones folder as those files expect it, and the files themselves.
#pragma once

#include <filesystem>

#include "platform/ProgramFolder.h"

namespace design_tests {

inline std::filesystem::path ReleaseBeforeFile(const char* name) {
    return std::filesystem::path(KORVANE_SOURCE_DIR) /
           "app/tests/data/files-of-the-release-before" / name;
}

// x.zon in the zones folder; its path there.
inline std::filesystem::path LayOutReleaseBeforeHouse() {
    const std::filesystem::path zone = platform::ProgramFolder() / "zones" / "x.zon";
    std::filesystem::create_directories(zone.parent_path());
    std::filesystem::copy_file(ReleaseBeforeFile("x.zon"), zone,
                               std::filesystem::copy_options::overwrite_existing);
    return zone;
}

}  // namespace design_tests
