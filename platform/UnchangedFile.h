// Whether saving would change a file, for the close steps that ask to save only after a change.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

// True when `write`, given a scratch path, writes exactly the bytes the file at `path` holds.
// A missing file, or a write that raises a run-time error, counts as a change.
bool WouldWriteSameFile(const std::filesystem::path& path,
                        const std::function<void(const std::filesystem::path&)>& write);

// The bytes of the plain file at `path`; none where it is gone, is no plain file or cannot be
// read.
std::optional<std::string> FileBytes(const std::filesystem::path& path);
// The bytes `write` writes, given a scratch path named `name`; none where the write raises a
// run-time error or writes no file.
std::optional<std::string> WrittenBytes(
    const std::function<void(const std::filesystem::path&)>& write,
    const std::filesystem::path& name);

}  // namespace platform
