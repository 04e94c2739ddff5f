// The faults of catalogue files a loads window has told the user of. One fault of a file is
// told once, however many steps read the file afterwards (the window's opening, a new zone,
// the selection lists, Select, Update): while the file stays as it was when told, its fault is
// the one the user knows. A file changed since (mended, cut elsewhere, written by the editor)
// is another file, and its fault is told again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "heatpumps/CatalogueMessage.h"

namespace heatpumps {

class CatalogueFaultsTold {
public:
    // Whether `message` is to be told now; from then on it counts as told. A message that
    // names no file is always told.
    bool FirstTelling(const CatalogueMessage& message);

private:
    // How the file stood when its fault was told.
    struct Told {
        std::string detail;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type changed{};
        bool operator==(const Told&) const = default;
    };
    static Told Now(const CatalogueMessage& message);

    std::map<std::filesystem::path, Told> told_;
};

}  // namespace heatpumps
