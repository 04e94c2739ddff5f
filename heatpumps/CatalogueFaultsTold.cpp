/*
 * Decides whether a catalogue fault is news by comparing the file's present size and time with
 * those held when its faults were last told.
 */
#include "heatpumps/CatalogueFaultsTold.h"

#include <system_error>

namespace heatpumps {

CatalogueFaultsTold::FileState CatalogueFaultsTold::StateOf(const std::filesystem::path& file) {
    std::error_code error;
    FileState state;
    state.size = std::filesystem::file_size(file, error);
    if (error) state.size = 0;
    state.changed = std::filesystem::last_write_time(file, error);
    if (error) state.changed = {};
    return state;
}

bool CatalogueFaultsTold::FirstTelling(const CatalogueMessage& message) {
    if (message.file.empty()) return true;
    Told& told = told_[message.file];
    const FileState now = StateOf(message.file);
    // The first telling about a missing file finds two equal default states, so nothing is reset
    // and the insert alone decides.
    if (told.state != now) told = {now, {}};
    return told.faults.insert(message.detail + "#" + std::to_string(message.textId)).second;
}

}  // namespace heatpumps
