#include "platform/ComLoader.h"

#include <QLibrary>
#include <QString>
#include <filesystem>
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

}  // namespace

void SetLibraryFolder(const std::filesystem::path& folder) { libraryFolderOverride() = folder; }

std::unique_ptr<ComObject> CreateObject(std::string_view progId) {
    const auto dot = progId.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == progId.size()) return nullptr;
    const std::string libraryName(progId.substr(0, dot));
    const std::string className(progId.substr(dot + 1));
    if (!IsPlainFileName(libraryName)) return nullptr;

    const auto file = libraryFolder() / ("lib" + libraryName + ".so");
    if (!std::filesystem::exists(file)) return nullptr;

    // Never unloaded: objects and their code live until the process ends.
    auto* library = new QLibrary(QString::fromStdString(file.string()));
    if (!library->load()) {
        delete library;
        return nullptr;
    }
    auto create = reinterpret_cast<CreateObjectFunction>(library->resolve("CreateObject"));
    if (create == nullptr) return nullptr;
    return std::unique_ptr<ComObject>(create(className.c_str()));
}

}  // namespace platform
