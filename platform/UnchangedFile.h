// Whether saving would change a file, for the close steps that ask to save only after a change.
#pragma once

#include <filesystem>
#include <functional>

namespace platform {

// True when `write`, given a scratch path, writes exactly the bytes the file at `path` holds.
// A missing file, or a write that raises a run-time error, counts as a change.
bool WouldWriteSameFile(const std::filesystem::path& path,
                        const std::function<void(const std::filesystem::path&)>& write);

}  // namespace platform
