// What the readers of the three design files make of a comment count (line 17) that is not the
// count of the comment lines: one above them would take the first items for comments, one below
// them the last comment lines for items, and read every later item a line off, so the reading
// stops naming line 17, whatever the comment lines hold, numbers too. A file with the right count
// that lacks its last line still reads as one cut short, and one with a line to spare at its end
// still reads.
// `lastLines`, in each check: the lines a file writes after its kept block (the borehole file's
// sizing method); a file of an earlier layout, or one cut short, ends without them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "design/SavedResults.h"
#include "design/tests/DesignFileFixtures.h"
#include "runtime/RunTimeError.h"

namespace design_tests {

// Takes the `count` last lines off `lines` and gives them.
inline std::vector<std::string> TakeLastLines(std::vector<std::string>& lines, std::size_t count) {
    std::vector<std::string> last(lines.end() - static_cast<long>(count), lines.end());
    lines.resize(lines.size() - count);
    return last;
}

// `write` writes a whole file with the two comment lines "a" and "b" to `path`; `read` reads
// it, true when it kept the items read before the end of a file cut short; `cutShortRaises` is
// what the reader raises for a file cut short (0 for nothing: it keeps those items).
inline void ExpectCommentCountsOffTheLinesRefused(const std::filesystem::path& path,
                                                  const std::function<void()>& write,
                                                  const std::function<bool()>& read,
                                                  int cutShortRaises, std::size_t lastLines = 0) {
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
        // (Without its last line alone, the mark, a file is a whole one of the layout before.)
        {"2", 2, cutShortRaises},
        {"2", 3, cutShortRaises},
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
        {"2", 2, cutShortRaises, nullptr, nullptr, "300"},
        {"2", 0, 0, "1", nullptr, "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " cut " + std::to_string(c.linesCut) + " appended " +
                     (c.appended ? c.appended : "-") + " inserted " +
                     (c.inserted ? c.inserted : "-") + " second " + c.second);
        write();
        EditLines(path, [&c, lastLines](std::vector<std::string>& lines) {
            ASSERT_EQ(lines[17], "a");
            ASSERT_EQ(lines[18], "b");
            lines[16] = c.count;
            lines[18] = c.second;
            std::vector<std::string> last = TakeLastLines(lines, lastLines);
            lines.resize(lines.size() - c.linesCut);
            if (c.linesCut == 0) std::move(last.begin(), last.end(), std::back_inserter(lines));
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

// What a reader gave of a file: its comments and the kept items it read.
struct CountedRead {
    std::string comments;
    SavedResults saved;
};

// A reader over every layout this program has written after a file's comments, and every count
// from 8 below to 8 above its 8 comment lines: the items alone, with the earlier kept block, with
// the kept items unmarked, marked ahead of what the results were found with, and as written now;
// each also with a later program's line after it (a number only where no longer block goes on
// with one: there it is a file cut short).
// The true count reads the comments and the kept items the layout holds; every other count is
// refused naming the file, line 17 and whether it is below or above the comment lines, whether
// those hold texts, numbers or blanks. `write(comments)` writes a whole file holding `comments`
// to `path`; the items alone take `itemsAlone` lines besides the comment lines, the earlier kept
// block `earlierBlock` lines after them. `read` reads the file.
inline void ExpectEveryCountReadByTheLinesItFits(
    const std::filesystem::path& path, const std::function<void(const std::string&)>& write,
    std::size_t itemsAlone, std::size_t earlierBlock, const std::function<CountedRead()>& read,
    std::size_t lastLines = 0) {
    constexpr int kCommentLines = 8;
    const std::vector<std::vector<std::string>> commentSets{
        {"note 1", "note 2", "note 3", "note 4", "note 5", "note 6", "note 7", "note 8"},
        {"1", "2", "3", "4", "5", "6", "7", "end 8"},
        {"-0.1", "-0.2", "-0.3", "-0.4", "-0.5", "-0.6", "-0.7", "end 8"},
        {"20", "93", "114", "48", "20", "93", "114", "48"},
        {"20", "", "114", "", "", "93", "", "48"},
        {"a", "", "", "", "", "", "", "b"},
    };
    for (const std::vector<std::string>& set : commentSets) {
        std::string comments;
        for (const std::string& line : set) comments += (comments.empty() ? "" : "\r\n") + line;
        for (const KeptBlock block : {KeptBlock::kNone, KeptBlock::kFlags, KeptBlock::kFoundWith,
                                      KeptBlock::kMarkedAhead, KeptBlock::kMarkedAfter}) {
            for (const char* later : {static_cast<const char*>(nullptr), "0", "later"}) {
                const bool goesOn = block == KeptBlock::kNone || block == KeptBlock::kFlags;
                if (goesOn && later != nullptr && std::string(later) == "0") continue;
                write(comments);
                const CountedRead written = read();
                ASSERT_EQ(written.comments, comments);
                for (int off = -kCommentLines; off <= kCommentLines; ++off) {
                    const std::string count = std::to_string(kCommentLines + off);
                    SCOPED_TRACE("comments \"" + comments + "\" block " +
                                 std::to_string(static_cast<int>(block)) + " later " +
                                 (later ? later : "-") + " count " + count);
                    write(comments);
                    EditLines(path, [&](std::vector<std::string>& lines) {
                        ASSERT_EQ(lines[16], std::to_string(kCommentLines));
                        lines[16] = count;
                        const std::size_t itemsEnd = itemsAlone + kCommentLines;
                        ASSERT_EQ(lines.size(),
                                  itemsEnd + earlierBlock + 1 + kFoundWithLines + lastLines);
                        std::vector<std::string> last = TakeLastLines(lines, lastLines);
                        // Written with the mark after what the results were found with.
                        ASSERT_EQ(lines.back(), std::string(kFoundWithName) +
                                                    std::to_string(kFoundWithLines) +
                                                    std::string(kFoundWithAbove));
                        if (block == KeptBlock::kNone) lines.resize(itemsEnd);
                        if (block == KeptBlock::kFlags) lines.resize(itemsEnd + earlierBlock);
                        if (block == KeptBlock::kFoundWith) lines.pop_back();
                        if (block == KeptBlock::kMarkedAhead) {
                            lines.pop_back();
                            lines.insert(
                                lines.begin() + static_cast<long>(itemsEnd + earlierBlock),
                                std::string(kFoundWithName) + std::to_string(kFoundWithLines));
                        }
                        if (block == KeptBlock::kMarkedAfter) {
                            std::move(last.begin(), last.end(), std::back_inserter(lines));
                        }
                        if (later) lines.emplace_back(later);
                    });
                    std::optional<CountedRead> got;
                    std::string refusal;
                    try {
                        got = read();
                    } catch (const runtime::RunTimeError& error) {
                        refusal = error.warningText();
                    }
                    if (off == 0) {
                        ASSERT_TRUE(got) << refusal;
                        EXPECT_EQ(got->comments, comments);
                        SavedResults expected;
                        if (block != KeptBlock::kNone) {
                            expected.zonesDigest = written.saved.zonesDigest;
                            expected.notSized = written.saved.notSized;
                        }
                        if (block != KeptBlock::kNone && block != KeptBlock::kFlags) {
                            expected = written.saved;
                        }
                        EXPECT_EQ(got->saved, expected);
                        continue;
                    }
                    const std::string named =
                        "The file \"" + path.filename().string() +
                        "\" cannot be read: line 17 holds \"" + count +
                        "\"; the comment count is " + (off < 0 ? "less" : "more") +
                        " than the comment lines that follow. - 380";
                    if (off == -kCommentLines) {
                        // 0: no count at all
                        EXPECT_NE(refusal.find("line 17 holds \"0\""), std::string::npos)
                            << refusal;
                        continue;
                    }
                    EXPECT_EQ(refusal, named);
                }
            }
        }
    }
}

// A whole file `write` writes to `path`, cut after each line of its kept block but the last ones
// of the flags' block and of what the results were found with (there it is a whole file of the
// layouts of before): `read` gives the error that ended the reading, one that a file cut short
// raises (62) naming the file, never a count that misses its lines. `keptLines`: the lines of the
// kept block; `flagsBlock`: of its part up to the refusal flags.
inline void ExpectEveryCutInTheKeptBlockToldAsCutShort(
    const std::filesystem::path& path, const std::function<void()>& write,
    const std::function<std::optional<runtime::RunTimeError>()>& read, std::size_t keptLines,
    std::size_t flagsBlock, std::size_t lastLines = 0) {
    for (std::size_t kept = 1; kept < keptLines; ++kept) {
        if (kept == flagsBlock || kept == keptLines - 1) continue;
        SCOPED_TRACE("cut after " + std::to_string(kept) + " kept lines");
        write();
        EditLines(path, [&](std::vector<std::string>& lines) {
            lines.resize(lines.size() - lastLines - keptLines + kept);
        });
        std::optional<runtime::RunTimeError> ended;
        try {
            ended = read();
        } catch (const runtime::RunTimeError& error) {
            ended = error;
        }
        ASSERT_TRUE(ended);
        EXPECT_EQ(ended->number(), runtime::kInputPastEndOfFile) << ended->warningText();
        EXPECT_NE(ended->warningText().find(path.filename().string()), std::string::npos);
    }
}

}  // namespace design_tests
