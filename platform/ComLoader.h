// Creating an object by ProgID from a library in the program folder.
//
// A ProgID "Library.Class" names the shared library libLibrary.so in the program folder
// and a class in it. The
// library exports `extern "C" platform::ComObject* CreateObject(const char* className)`, which
// returns a new object or nullptr. Libraries stay loaded until the process ends.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/ComObject.h"

namespace platform {

// The new object, or nullptr when the library or the class is not there.
std::unique_ptr<ComObject> CreateObject(std::string_view progId);

// Tests, whose program folder is temporary, name the folder the libraries were built into.
// An empty path restores the program folder.
void SetLibraryFolder(const std::filesystem::path& folder);

}  // namespace platform
