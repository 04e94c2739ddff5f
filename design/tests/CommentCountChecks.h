// What the readers of the three design files make of a comment count (line 17) that is not the
// count of the comment lines: one above them would take the first items for comments, one below
// them the last comment lines for items, and read every later item a line off, so the reading
// stops naming line 17, whatever the comment lines hold, numbers too. A file with the right count
// that lacks its last line still reads as one cut short, and one with a line to spare at its end
// still reads.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "design/tests/DesignFileFixtures.h"
#include "runtime/RunTimeError.h"

namespace design_tests {

// `write` writes a whole file with the two comment lines "a" and "b" to `path`; `read` reads
// it, true when it kept the items read before the end of a file cut short; `cutShortRaises` is
// what the reader raises for a file cut short (0 for nothing: it keeps those items).
inline void ExpectCommentCountsOffTheLinesRefused(const std::filesystem::path& path,
                                                  const std::function<void()>& write,
                                                  const std::function<bool()>& read,
                                                  int cutShortRaises) {
    struct Case {
        const char* count;
        std::size_t linesCut;
        int raised;
        const char* appended = nullptr;  // a line after the last item
        const char* inserted = nullptr;  // a comment line after "b"
        const char* second = "b";        // the second comment line
    };
    const Case cases[] = {
        // One to many lines too many: each takes the first items for comments.
        {"3", 0, runtime::kInvalidFileValue},
        {"4", 0, runtime::kInvalidFileValue},
        {"40", 0, runtime::kInvalidFileValue},
        {"3", 0, runtime::kInvalidFileValue, ""},
        // Too few: the last comment lines would be read as the first items.
        {"1", 0, runtime::kInvalidFileValue},
        {"2", 0, runtime::kInvalidFileValue, nullptr, "c"},
        {"2", 0, runtime::kInvalidFileValue, nullptr, ""},
        {"1", 0, runtime::kInvalidFileValue, nullptr, "c"},
        // The right count, with lines missing at the end: the comments end in their own text.
        {"2", 1, cutShortRaises},
        {"2", 2, cutShortRaises},
        // The right count with a line to spare after the last item.
        {"2", 0, 0, "1"},
        {"2", 0, 0, "z"},
        // A comment line that is a number is a comment line all the same.
        {"1", 0, runtime::kInvalidFileValue, nullptr, nullptr, "300"},
        {"1", 0, runtime::kInvalidFileValue, nullptr, "7", "300"},
        {"2", 0, runtime::kInvalidFileValue, nullptr, "7", "300"},
        {"3", 0, runtime::kInvalidFileValue, nullptr, nullptr, "300"},
        {"2", 0, 0, nullptr, nullptr, "300"},
        {"3", 0, 0, nullptr, "7", "300"},
        {"2", 1, cutShortRaises, nullptr, nullptr, "300"},
        {"2", 0, 0, "1", nullptr, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " cut " + std::to_string(c.linesCut) + " appended " +
                     (c.appended ? c.appended : "-") + " inserted " +
                     (c.inserted ? c.inserted : "-") + " second " + c.second);
        write();
        EditLines(path, [&c](std::vector<std::string>& lines) {
            ASSERT_EQ(lines[17], "a");
            ASSERT_EQ(lines[18], "b");
            lines[16] = c.count;
            lines[18] = c.second;
            lines.resize(lines.size() - c.linesCut);
            if (c.appended) lines.emplace_back(c.appended);
            if (c.inserted) lines.insert(lines.begin() + 19, c.inserted);
        });
        try {
            const bool keptWhatWasRead = read();
            EXPECT_EQ(c.raised, 0);
            EXPECT_EQ(keptWhatWasRead, c.linesCut > 0);
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), c.raised) << error.warningText();
            if (c.raised != runtime::kInvalidFileValue) continue;
            EXPECT_NE(error.warningText().find(path.filename().string()), std::string::npos);
            // The count lies within its range: the message names its line and how it misses
            // its lines.
            const std::string named = "line 17 holds \"" + std::string(c.count) + "\"";
            EXPECT_NE(error.warningText().find(named), std::string::npos) << error.warningText();
            const bool above = std::stoi(c.count) > 2 + (c.inserted ? 1 : 0);
            if (above) {
                EXPECT_NE(error.warningText().find(named + "; the comment count is more than the "
                                                           "comment lines that follow."),
                          std::string::npos)
                    << error.warningText();
            }
        }
    }
}

// A reader over every layout a file may hold after its comments and every count from 7 below to
// 7 above its 8 comment lines: the file as written (the layout with the items kept after its last
// one), the earlier layout without them, and a later program's with a line more after them. The
// true count reads the comments as written; every other count is refused naming the file, line
// 17 and whether it is below or above the comment lines, whether those hold texts or numbers.
// `write(comments)` writes a whole file holding `comments` to `path`; the earlier layout holds
// `earlierLines` lines besides its comment lines, and the kept items follow them. `read` reads
// the file and gives the comments read.
inline void ExpectEveryCountReadByTheLinesItFits(
    const std::filesystem::path& path, const std::function<void(const std::string&)>& write,
    std::size_t earlierLines, const std::function<std::string()>& read) {
    enum class Layout { kKept, kEarlier, kLater };
    constexpr int kCommentLines = 8;
    // Comment lines that are numbers, all but the last: where every comment line is a number
    // and the items read as well a kept block further on, the lines fit both layouts alike and
    // only the count tells them apart.
    for (const std::string prefix : {"note ", "", "-0."}) {
        std::string comments;
        for (int line = 1; line <= kCommentLines; ++line) {
            const bool text = line == kCommentLines && prefix != "note ";
            comments += (line > 1 ? "\r\n" : "") + (text ? "end " : prefix) + std::to_string(line);
        }
        for (const Layout layout : {Layout::kKept, Layout::kEarlier, Layout::kLater}) {
            for (int off = -7; off <= 7; ++off) {
                const std::string count = std::to_string(kCommentLines + off);
                SCOPED_TRACE("comments \"" + comments + "\" layout " +
                             std::to_string(static_cast<int>(layout)) + " count " + count);
                write(comments);
                EditLines(path, [&](std::vector<std::string>& lines) {
                    ASSERT_EQ(lines[16], std::to_string(kCommentLines));
                    lines[16] = count;
                    ASSERT_GT(lines.size(), earlierLines + kCommentLines);
                    if (layout == Layout::kEarlier) lines.resize(earlierLines + kCommentLines);
                    if (layout == Layout::kLater) lines.emplace_back("0");
                });
                std::optional<std::string> readComments;
                std::string refusal;
                try {
                    readComments = read();
                } catch (const runtime::RunTimeError& error) {
                    refusal = error.warningText();
                }
                if (off == 0) {
                    EXPECT_EQ(readComments, comments) << refusal;
                    continue;
                }
                const std::string named =
                    "The file \"" + path.filename().string() +
                    "\" cannot be read: line 17 holds \"" + count + "\"; the comment count is " +
                    (off < 0 ? "less" : "more") + " than the comment lines that follow. - 380";
                EXPECT_EQ(refusal, named);
            }
        }
    }
}

}  // namespace design_tests
