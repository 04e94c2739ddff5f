#include "heatpumps/CatalogueFaultsTold.h"

#include <system_error>

namespace heatpumps {

CatalogueFaultsTold::Told CatalogueFaultsTold::Now(const CatalogueMessage& message) {
    // A missing file has neither: it stands as it did while it stays missing.
    std::error_code error;
    Told now{message.detail + "#" + std::to_string(message.textId)};
    now.size = std::filesystem::file_size(message.file, error);
    if (error) now.size = 0;
    now.changed = std::filesystem::last_write_time(message.file, error);
    if (error) now.changed = {};
    return now;
}

bool CatalogueFaultsTold::FirstTelling(const CatalogueMessage& message) {
    if (message.file.empty()) return true;
    const Told now = Now(message);
    const auto [entry, added] = told_.try_emplace(message.file, now);
    if (added) return true;
    if (entry->second == now) return false;
    entry->second = now;
    return true;
}

}  // namespace heatpumps
