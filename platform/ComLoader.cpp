/*
 * Turns a ProgID into a live object: the text is split, the library file is located and loaded
 * through a cache, and its exported factory is called with the class name. Each step that finds
 * nothing ends the call with nullptr instead of an error.
 */
#include "platform/ComLoader.h"

#include <QLibrary>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/ProgramFolder.h"

namespace platform {
namespace {

using CreateObjectFunction = ComObject* (*)(const char*);

std::filesystem::path& libraryFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

std::filesystem::path libraryFolder() {
    return libraryFolderOverride().empty() ? ProgramFolder() : libraryFolderOverride();
}

// One loader per library file, never unloaded: the objects it made and their code live until
// the process ends. Nothing when the file does not load.
QLibrary* LoadedLibrary(const std::filesystem::path& file) {
    // Only successful loads are recorded, so a file that failed is tried again on the next call.
    static std::map<std::filesystem::path, QLibrary*> loaded;
    const auto found = loaded.find(file);
    if (found != loaded.end()) return found->second;
    auto library = std::make_unique<QLibrary>(QString::fromStdString(file.string()));
    if (!library->load()) return nullptr;
    return loaded[file] = library.release();
}

}  // namespace

void SetLibraryFolder(const std::filesystem::path& folder) { libraryFolderOverride() = folder; }

std::unique_ptr<ComObject> CreateObject(std::string_view progId) {
    // The first dot splits: "A.B.C" means library A and class "B.C". ".B" and "A." are refused
    // because one half is empty.
    const auto dot = progId.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == progId.size()) return nullptr;
    const std::string libraryName(progId.substr(0, dot));
    const std::string className(progId.substr(dot + 1));
    // Must come before the name is built into a path.
    if (!IsPlainFileName(libraryName)) return nullptr;

    const auto file = libraryFolder() / ("lib" + libraryName + ".so");
    if (!std::filesystem::exists(file)) return nullptr;

    QLibrary* library = LoadedLibrary(file);
    if (library == nullptr) return nullptr;
    auto create = reinterpret_cast<CreateObjectFunction>(library->resolve("CreateObject"));
    if (create == nullptr) return nullptr;
    return std::unique_ptr<ComObject>(create(className.c_str()));
}

}  // namespace platform
