/*
 * Passes each version query to one process-wide reader function; while none is installed, the
 * answer is that the file has no version.
 */
#include "platform/FileVersionInfo.h"

#include <utility>

namespace platform {
namespace {

FileVersionReader& installedReader() {
    static FileVersionReader reader;
    return reader;
}

}  // namespace

std::optional<FileVersion> ReadFileVersion(const std::filesystem::path& file) {
    if (!installedReader()) return std::nullopt;
    return installedReader()(file);
}

void SetFileVersionReader(FileVersionReader reader) { installedReader() = std::move(reader); }

}  // namespace platform
