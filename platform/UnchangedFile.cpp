/*
 * Runs the caller's writer in a temporary folder and compares the result byte for byte with the
 * saved file, which is itself only read. The saved file is read first, so without one the writer
 * does not run.
 */
#include "platform/UnchangedFile.h"

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>

#include "runtime/RunTimeError.h"

namespace platform {

std::optional<std::string> FileBytes(const std::filesystem::path& path) {
    std::error_code error;
    // The error code keeps a failed lookup from throwing.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::optional<std::string> WrittenBytes(
    const std::function<void(const std::filesystem::path&)>& write,
    const std::filesystem::path& name) {
    // Deletes the folder with the copy on return, after the bytes are read.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return std::nullopt;
    const std::filesystem::path copy = std::filesystem::path(scratch.path().toStdString()) / name;
    try {
        write(copy);
    } catch (const runtime::RunTimeError&) {
        // Exceptions of other types pass through to the caller.
        return std::nullopt;
    }
    return FileBytes(copy);
}

bool WouldWriteSameFile(const std::filesystem::path& path,
                        const std::function<void(const std::filesystem::path&)>& write) {
    const auto saved = FileBytes(path);
    if (!saved) return false;
    const auto written = WrittenBytes(write, path.filename());
    return written && written == saved;
}

}  // namespace platform
