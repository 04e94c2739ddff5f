// The fuzz targets of the file readers and paste parsers. A target is a function of one input
// (the bytes of a file or of a clipboard text) that must never crash, hang or leak, and that
// checks what a reader promises: a failed read leaves the caller's state as it was, and what
// reads can be written and reads back the same.
//
// Each target file defines one target with KORVANE_FUZZ_TARGET(Name). The same file builds two
// ways: with libFuzzer, one executable per target (LibFuzzerMain.cpp); and into the one replay
// executable that runs every target over its seed corpus and past crash inputs under ctest
// (ReplayMain.cpp). A run-time error leaving a target is an ordinary refusal of the input; any
// other exception, and every broken promise (Fail), ends the process.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace fuzz {

using Target = void (*)(std::string_view input);

// Every target linked into the executable, by name.
std::map<std::string, Target>& Targets();

struct Registration {
    Registration(const char* name, Target target);
};

// Runs one input through a target; run-time errors are the input's refusal.
void RunTarget(Target target, std::string_view input);

// Reports a broken promise with the target's own words and aborts, which libFuzzer records as
// a crash input and ctest as a failure.
[[noreturn]] void Fail(std::string_view what);

// A folder of this process's own for the files a target reads and writes; the program folder
// points at it too, so readers that look there find the target's files.
const std::filesystem::path& ScratchFolder();

// Writes `bytes` to `name` in the scratch folder and returns its path.
std::filesystem::path ScratchFile(std::string_view name, std::string_view bytes);

// The bytes of a file.
std::string FileBytes(const std::filesystem::path& path);

// What reads can be written and reads back the same: the input is read (a run-time error ends
// the check), written, read again and written again, and both written files must be the same.
// `readWrite` reads `from` and writes what it read to `to`.
void CheckRoundTrip(std::string_view input, std::string_view fileName,
                    const std::function<void(const std::filesystem::path& from,
                                             const std::filesystem::path& to)>& readWrite);

}  // namespace fuzz

#define KORVANE_FUZZ_TARGET(Name)                                                        \
    static void FuzzTarget##Name(std::string_view input);                                \
    static const ::fuzz::Registration kFuzzRegistration##Name(#Name, &FuzzTarget##Name); \
    static void FuzzTarget##Name(std::string_view input)
