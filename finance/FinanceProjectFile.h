// The finance project file (".fin"): the whole finance model as it stands in memory, English
// units, one value a line in a fixed order, and the Import/Manual choice of the window.
//
// The writer goes through a temporary file that replaces the target only when complete. The
// reader reads into a copy and commits it only when the whole file was read: a missing file
// raises 53, a file that ends early 62, an integer beyond 16 bits 6, and a count or index that
// reaches past the model's tables 9; the model is then unchanged.
#pragma once

#include <filesystem>

#include "finance/FinanceModel.h"

namespace finance {

// The selection of the window's Import and Manual options, as the file keeps it.
struct ImportOptions {
    bool import = false;
    bool manual = true;
};

void WriteFinanceProject(const FinanceModel& model, const ImportOptions& options,
                         const std::filesystem::path& path);

// Reads the file over the model; members the file does not hold keep their values.
ImportOptions ReadFinanceProject(FinanceModel& model, const std::filesystem::path& path);

}  // namespace finance
