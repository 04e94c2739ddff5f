#include "platform/UnchangedFile.h"

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "runtime/RunTimeError.h"

namespace platform {
namespace {

std::optional<std::string> FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

}  // namespace

bool WouldWriteSameFile(const std::filesystem::path& path,
                        const std::function<void(const std::filesystem::path&)>& write) {
    const auto saved = FileBytes(path);
    if (!saved) return false;
    const QTemporaryDir scratch;
    if (!scratch.isValid()) return false;
    const std::filesystem::path copy =
        std::filesystem::path(scratch.path().toStdString()) / path.filename();
    try {
        write(copy);
    } catch (const runtime::RunTimeError&) {
        return false;
    }
    return FileBytes(copy) == saved;
}

}  // namespace platform
