// The shipped example heat-pump catalogue, copied into the program folder's "pumps" for the
// tests that list or pick pumps. Needs KORVANE_SOURCE_DIR, which every test target defines.
#pragma once

#include <filesystem>

#include "platform/ProgramFolder.h"

namespace platform::testing {

inline void InstallExampleCatalogue() {
    const auto pumps = platform::ProgramFolder() / "pumps";
    std::filesystem::remove_all(pumps);
    std::filesystem::copy(std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "pumps", pumps,
                          std::filesystem::copy_options::recursive);
}

}  // namespace platform::testing
