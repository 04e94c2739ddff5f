/*
 * Builds paths from the program folder and checks or converts the names that go into them.
 * ProgramPath joins the folder to a backslash path split by NativeRelativePath, which keeps ".."
 * parts, so IsPlainFileName has to screen a doubtful name beforehand. The folder override is
 * process-wide and is read again on each call.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <system_error>

namespace platform {
namespace {

std::filesystem::path& programFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

}  // namespace

std::filesystem::path ProgramFolder() {
    // An empty path means no override, so setting one restores the lookup below. Qt knows the
    // executable's folder only once the application object exists.
    if (!programFolderOverride().empty()) return programFolderOverride();
    if (QCoreApplication::instance() != nullptr) {
        return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
    }
    return std::filesystem::current_path();
}

void SetProgramFolder(const std::filesystem::path& folder) { programFolderOverride() = folder; }

std::filesystem::path NativeRelativePath(std::string_view backslashPath) {
    std::filesystem::path result;
    size_t start = 0;
    while (start <= backslashPath.size()) {
        size_t end = backslashPath.find_first_of("\\/", start);
        if (end == std::string_view::npos) end = backslashPath.size();
        // Dropping empty parts keeps the result relative: in "\Grid Files\a" the separator at 0
        // yields nothing, then "Grid Files" and "a" are joined. A leading root would replace the
        // program folder in ProgramPath.
        if (end > start) result /= std::string(backslashPath.substr(start, end - start));
        start = end + 1;
    }
    return result;
}

std::filesystem::path ProgramPath(std::string_view backslashPath) {
    return ProgramFolder() / NativeRelativePath(backslashPath);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("/\\") != std::string_view::npos) return false;
    // Refuses two dots anywhere, so "a..b" fails as well.
    if (name.find("..") != std::string_view::npos) return false;
    return name.find('\0') == std::string_view::npos;
}

std::filesystem::path CanonicalPath(const std::filesystem::path& path) {
    std::error_code error;
    // Resolves links in the part of the path that exists and accepts a missing rest. The fallback
    // below resolves no links.
    auto canonical = std::filesystem::weakly_canonical(path, error);
    if (!error) return canonical;
    return std::filesystem::absolute(path, error).lexically_normal();
}

std::string PathText(const std::filesystem::path& path) {
    // u8string has its own character type in C++20, so the bytes are copied into a plain string.
    auto text = path.u8string();
    return std::string(text.begin(), text.end());
}

}  // namespace platform
