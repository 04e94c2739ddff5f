// Helpers shared by the two halves of the help wrapper (display and checks; registration and
// versions). Internal to HTMLHelp.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"

namespace htmlhelp {

// The help registration: one value per help file, named by its bare name, holding its folder.
inline constexpr char kHelpRegistrationKey[] = "Software\\Microsoft\\Windows\\HTML Help";

// The program writes paths with either separator.
size_t LastSeparator(const std::string& path);
bool HasSeparator(const std::string& path);
std::string BareName(const std::string& path);
// The platform's directory search: files and folders both count.
bool FileOrFolderExists(const std::string& path);
bool EndsWithIgnoringCase(const std::string& text, std::string_view ending);

// "HTML Help Class" message boxes with one OK button and no owner.
void ShowError(const std::string& text);
void ShowWarning(const std::string& text);
void ShowInformation(const std::string& text);

// A string value of a key under a root given as "HKCR", "HKCU", "HKLM", "HKU", "HKCC" or
// "HKDD" (any case): nothing for another root, a missing key or value, or a value that is not
// a string. Expandable strings take the environment's values; the text ends at its first NUL.
std::optional<std::string> ReadRegistryValue(std::string_view rootKey, const std::string& keyPath,
                                             const std::string& valueName);

}  // namespace htmlhelp
