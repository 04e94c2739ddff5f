// Replays every target over its seed corpus (fuzz/corpus/<target>/) and every input that once
// made it fail (fuzz/crashes/<target>/), so each change is checked against them.
//
//     fuzz_replay                 every target, every input
//     fuzz_replay Target file...  one target over the given files
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace {

std::vector<std::filesystem::path> InputsOf(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return inputs;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

int Replay(const std::string& name, fuzz::Target target,
           const std::vector<std::filesystem::path>& inputs) {
    for (const auto& input : inputs) {
        // Named before the run, so that a crash says which input it was.
        std::fprintf(stderr, "%s %s\n", name.c_str(), input.string().c_str());
        fuzz::RunTarget(target, fuzz::FileBytes(input));
    }
    return static_cast<int>(inputs.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto& targets = fuzz::Targets();
    if (argc >= 2) {
        const auto found = targets.find(argv[1]);
        if (found == targets.end()) {
            std::fprintf(stderr, "no fuzz target %s\n", argv[1]);
            return 2;
        }
        Replay(found->first, found->second, {argv + 2, argv + argc});
        return 0;
    }
    const std::filesystem::path fuzzFolder = KORVANE_FUZZ_DIR;
    for (const auto& [name, target] : targets) {
        std::vector<std::filesystem::path> inputs = InputsOf(fuzzFolder / "corpus" / name);
        const auto crashes = InputsOf(fuzzFolder / "crashes" / name);
        inputs.insert(inputs.end(), crashes.begin(), crashes.end());
        if (inputs.empty()) {
            std::fprintf(stderr, "fuzz target %s has no seed corpus\n", name.c_str());
            return 1;
        }
        const int count = Replay(name, target, inputs);
        std::printf("%-28s %4d inputs\n", name.c_str(), count);
    }
    return 0;
}
