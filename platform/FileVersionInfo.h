// The version numbers a program file carries in its version resource.
//
// Files on Linux carry no version resource, so by default nothing is found; tests install a
// reader that answers for the files they name.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// Major, minor, build and revision.
using FileVersion = std::array<uint16_t, 4>;

std::optional<FileVersion> ReadFileVersion(const std::filesystem::path& file);

// An empty function restores the default reader.
using FileVersionReader = std::function<std::optional<FileVersion>(const std::filesystem::path&)>;
void SetFileVersionReader(FileVersionReader reader);

}  // namespace platform
