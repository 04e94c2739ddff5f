/*
 * Keeps the table of fuzz targets, runs one of them over an input, and gives targets the scratch
 * files and checks they share. Registration objects fill the table during static initialization,
 * and a main program later picks a target and hands it to RunTarget. That sets up the scratch
 * folder, then calls the target and absorbs a RunTimeError, while Fail aborts the process.
 * CheckRoundTrip builds on ScratchFile and FileBytes to compare two written generations of an
 * input.
 */
#include "fuzz/FuzzTarget.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace fuzz {

// A function-local static is built on first use, so registrations in other source files can run in
// whatever order they are initialized.
std::map<std::string, Target>& Targets() {
    static std::map<std::string, Target> targets;
    return targets;
}

Registration::Registration(const char* name, Target target) { Targets()[name] = target; }

void RunTarget(Target target, std::string_view input) {
    ScratchFolder();  // the program folder, before any reader looks for it
    try {
        target(input);
    } catch (const runtime::RunTimeError&) {
        // The input was refused, as a user would see it refused.
    }
}

void Fail(std::string_view what) {
    // The length is passed because a string_view need not end in a null byte.
    std::fprintf(stderr, "fuzz target failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        const auto path =
            std::filesystem::temp_directory_path() / ("korvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        platform::SetProgramFolder(path);
        // Removed when the process ends normally; libFuzzer's crash exits leave it for a look.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return path;
    }();
    return folder;
}

std::filesystem::path ScratchFile(std::string_view name, std::string_view bytes) {
    const std::filesystem::path path = ScratchFolder() / std::filesystem::path(name);
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so its buffer is flushed before a
    // reader opens the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void CheckRoundTrip(std::string_view input, std::string_view fileName,
                    const std::function<void(const std::filesystem::path& from,
                                             const std::filesystem::path& to)>& readWrite) {
    // The baseline is the first written file, not the input, whose layout may differ from the
    // writer's. Data goes from original to first to second.
    const std::filesystem::path original = ScratchFile(fileName, input);
    const std::filesystem::path first = ScratchFolder() / "first" / std::filesystem::path(fileName);
    const std::filesystem::path second =
        ScratchFolder() / "second" / std::filesystem::path(fileName);
    std::filesystem::create_directories(first.parent_path());
    std::filesystem::create_directories(second.parent_path());
    try {
        readWrite(original, first);
    } catch (const runtime::RunTimeError&) {
        return;  // refused, or holding what the writer cannot write
    }
    try {
        readWrite(first, second);
    } catch (const runtime::RunTimeError& error) {
        Fail(std::string("a written file was refused on reading it back: ") + error.what());
    }
    if (FileBytes(first) != FileBytes(second)) Fail("a written file reads back differently");
}

}  // namespace fuzz
