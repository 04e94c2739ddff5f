// The faults of catalogue files a loads window has told the user of. Each fault of a file is
// told once, however many steps read the file afterwards (the window's opening, a new zone,
// the selection lists, Select, Update): while the file stays as it was when told, its faults
// are those the user knows. A file changed since (mended, cut elsewhere, written by the editor)
// is another file, and its faults are told again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "heatpumps/CatalogueMessage.h"

namespace heatpumps {

class CatalogueFaultsTold {
public:
    // Whether `message` is to be told now; from then on it counts as told. A message that
    // names no file is always told.
    bool FirstTelling(const CatalogueMessage& message);

private:
    // How a file stands: a missing file has neither size nor time.
    struct FileState {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed{};
        bool operator==(const FileState&) const = default;
    };
    static FileState StateOf(const std::filesystem::path& file);

    // The faults told of a file while it stood as `state`.
    struct Told {
        FileState state;
        std::set<std::string> faults;
    };
    std::map<std::filesystem::path, Told> told_;
};

}  // namespace heatpumps
