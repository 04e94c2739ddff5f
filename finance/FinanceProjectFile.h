// The finance project file (".fin"): the whole finance model as it stands in memory, English
// units, one value a line in a fixed order, and the Import/Manual choice of the window.
//
// The writer goes through a temporary file that replaces the target only when complete. The
// reader takes every number with the rule of the box that shows it (FinanceFieldRules.h),
// into a copy that it commits only when the whole file was read: a missing file raises 53, a
// file that ends early 62, and a file that cannot be what its counts say 380, naming the file,
// the line and the value (FinanceFileLines.h); the model is then unchanged.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "finance/FinanceModel.h"
#include "runtime/ReplacedLines.h"
#include "runtime/TextFile.h"

namespace finance {

// The selection of the window's Import and Manual options, as the file keeps it.
struct ImportOptions {
    bool import = false;
    bool manual = true;
};

// The file's lines, the header first.
std::vector<std::string> FinanceProjectLines(const FinanceModel& model,
                                             const ImportOptions& options);
void WriteFinanceProject(const FinanceModel& model, const ImportOptions& options,
                         const std::filesystem::path& path);

// Reads the file over the model; members the file does not hold keep their values. Where
// `replaced` is given, it receives the lines whose values their boxes' rules replaced.
ImportOptions ReadFinanceProject(FinanceModel& model, const std::filesystem::path& path,
                                 runtime::ReplacedLines* replaced = nullptr);
// The same from lines already read; `fileName` names the file in a message.
ImportOptions ReadFinanceProject(FinanceModel& model, runtime::TextFileReader& file,
                                 const std::string& fileName,
                                 runtime::ReplacedLines* replaced = nullptr);

}  // namespace finance
