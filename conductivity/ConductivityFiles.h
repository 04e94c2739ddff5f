// The conductivity project file (".vtc") and the module's defaults file ("vtytc.ini").
//
// Both are line-oriented text: one value or text per line, numbers in the comma-list form,
// all values in English units. Readers check neither header line, read numbers leniently, and
// fill a copy of the project that replaces the caller's only when the whole file was read; a
// failure raises the run-time error (53 no file, 62 a file that ends early) and changes
// nothing. Writers replace the target only when every line was written.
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
