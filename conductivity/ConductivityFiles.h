// The conductivity project file (".vtc") and the module's defaults file ("vtytc.ini").
//
// Both are line-oriented text: one value or text per line, numbers in the comma-list form,
// all values in English units. Readers check neither header line, read numbers leniently, and
// fill a copy of the project that replaces the caller's only when the whole file was read; a
// failure raises the run-time error (53 no file, 62 a file that ends early) and changes
// nothing. Every number meets the rule of the box that shows it (ConductivityFieldRules.h):
// one the box would replace is replaced the same way. A number beyond any double, a stored
// result or coefficient out of range, a date or pass flag that is none, a comment count that
// is no count or that leaves lines unread raise 380 naming the file, the line and its text.
// Writers replace the target only when every line was written.
#pragma once

#include <filesystem>

#include "conductivity/ConductivityProject.h"

namespace conductivity {

inline constexpr char kProjectKind[] = "Thermal Conductivity Design";
inline constexpr char kDefaultsKind[] = "Thermal Conductivity";

void WriteProjectFile(const std::filesystem::path& path, const ConductivityProject& project);

// Reads over `project`, whose model list must already be loaded. A stored model name that is
// not in the list selects "Other" and gives it the stored coefficients; the result is false
// then. A listed model keeps the list's coefficients.
bool ReadProjectFile(const std::filesystem::path& path, ConductivityProject& project);

void WriteDefaultsFile(const std::filesystem::path& path, const ConductivityProject& project);
// The inputs, thresholds and model choice of the last saved project, over `project`. A file
// that ends early (62) still leaves the values read before its end in `project`.
void ReadDefaultsFile(const std::filesystem::path& path, ConductivityProject& project);

}  // namespace conductivity
