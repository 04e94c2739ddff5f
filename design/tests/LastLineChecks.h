// What the file layout checks of the lines after a design file's kept blocks share: the file
// with its last line edited, at and past the bounds of the box a value stands for, or cut inside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/tests/DesignFileFixtures.h"
#include "runtime/RunTimeError.h"

namespace design_tests {

// The file at `path` with its last line `line`, ended by a line end or not.
inline void ReplaceLastLine(const std::filesystem::path& path, const std::string& line,
                            bool ended = true) {
    std::vector<std::string> lines = Lines(path);
    lines.back() = line;
    std::ofstream file(path, std::ios::binary);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        file << lines[k];
        if (k + 1 < lines.size() || ended) file << '\n';
    }
}

// The file at `path` ending in `line` cut inside, at every length from its first character to
// the whole line without its line end: each raises 62, as a file that ended before its items.
template <typename Read>
void ExpectEveryCutInsideEndsEarly(const std::filesystem::path& path, const std::string& line,
                                   Read read) {
    for (std::size_t length = 1; length <= line.size(); ++length) {
        ReplaceLastLine(path, line.substr(0, length), false);
        try {
            read(path);
            ADD_FAILURE() << "read whole, cut after " << length << " characters of " << line;
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), runtime::kInputPastEndOfFile) << line.substr(0, length);
        }
    }
    ReplaceLastLine(path, line);
}

}  // namespace design_tests
