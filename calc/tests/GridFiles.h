// Writes grid files into the test run's program folder, where the reader looks for them.
#pragma once

#include <filesystem>
#include <fstream>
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

}  // namespace calc_test
