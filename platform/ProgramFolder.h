// The program folder and the program's backslash paths.
//
// The program folder is the executable's folder; tests set a temporary one. Every path the
// program uses is built from it explicitly, never from the process's current directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

std::filesystem::path ProgramFolder();
void SetProgramFolder(const std::filesystem::path& folder);

// Turns a backslash path as the program writes it ("\Grid Files\" + name, "pumps\PumpList.zav")
// into a native relative path: separators become the native one, empty parts are dropped and
// names keep their case.
std::filesystem::path NativeRelativePath(std::string_view backslashPath);

// ProgramFolder() / NativeRelativePath(backslashPath).
std::filesystem::path ProgramPath(std::string_view backslashPath);

// True for a bare file name that cannot leave its folder: not empty, no "/" or "\", not "." or
// "..", and no ".." part. Names that come from files or users go through this before they are
// joined to a folder.
bool IsPlainFileName(std::string_view name);

// The canonical form of a path for comparing files (one file is never open in two windows);
// the lexically normal absolute path when the file does not exist.
std::filesystem::path CanonicalPath(const std::filesystem::path& path);

// UTF-8 text of a path, for captions and files.
std::string PathText(const std::filesystem::path& path);

}  // namespace platform
