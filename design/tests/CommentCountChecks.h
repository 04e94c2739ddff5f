// What the readers of the three design files make of a comment count (line 17) above the
// comment lines: the count would take the first items for comments and read every later item a
// line off, so the reading stops naming line 17. A file with the right count that lacks its last
// line still reads as one cut short.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/tests/DesignFileFixtures.h"
#include "runtime/RunTimeError.h"

namespace design_tests {

// `write` writes a whole file with the two comment lines "a" and "b" to `path`; `read` reads
// it; `cutShortRaises` is what the reader raises for a file cut short (0 for nothing).
inline void ExpectCommentCountsAboveTheLinesRefused(const std::filesystem::path& path,
                                                    const std::function<void()>& write,
                                                    const std::function<void()>& read,
                                                    int cutShortRaises) {
    struct Case {
        const char* count;
        std::size_t linesCut;
        int raised;
        bool blankLineAfter = false;
    };
    const Case cases[] = {
        // One to many lines too many: each takes the first items for comments.
        {"3", 0, runtime::kInvalidFileValue},
        {"4", 0, runtime::kInvalidFileValue},
        {"40", 0, runtime::kInvalidFileValue},
        {"3", 0, runtime::kInvalidFileValue, true},
        // The right count, with lines missing at the end: the comments end in their own text.
        {"2", 1, cutShortRaises},
        {"2", 2, cutShortRaises},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " cut " + std::to_string(c.linesCut));
        write();
        EditLines(path, [&c](std::vector<std::string>& lines) {
            ASSERT_EQ(lines[17], "a");
            lines[16] = c.count;
            lines.resize(lines.size() - c.linesCut);
            if (c.blankLineAfter) lines.emplace_back();
        });
        try {
            read();
            EXPECT_EQ(c.raised, 0);
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), c.raised) << error.warningText();
            if (c.raised == runtime::kInvalidFileValue) {
                EXPECT_NE(error.warningText().find(path.filename().string()), std::string::npos);
                // The count lies within its range: the message names how it misses its lines.
                EXPECT_NE(error.warningText().find("line 17 holds \"" + std::string(c.count) +
                                                   "\"; the comment count is more than the "
                                                   "comment lines that follow."),
                          std::string::npos)
                    << error.warningText();
            }
        }
    }
}

}  // namespace design_tests
