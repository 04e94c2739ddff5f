// Where a count of comment lines fits the lines after it, and how it misses them, over small
// files of each layout: the items alone, and the items with each kept block after them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/CommentCount.h"

namespace runtime {
namespace {

// A text, a number, a list of two and a number; kept after them, a number and a digest, and
// later the same with a mark and a number after them.
bool IsDigest(std::string_view line) { return line.starts_with('#'); }
bool IsMark(std::string_view line) { return line == "mark"; }
const std::vector<ItemLine> kItems{{0}, {1}, {2}, {1}};
const std::vector<std::vector<ItemLine>> kKept{{{1}, {0, IsDigest}},
                                               {{1}, {0, IsDigest}, {0, IsMark, true}, {1}}};

std::vector<std::string> Concat(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<std::string> kLayoutLines{"name", "1", "2,3", "4"};
const std::vector<std::string> kKeptLines{"5", "#d"};
const std::vector<std::string> kMarkedLines{"5", "#d", "mark", "6"};

TEST(CommentCount, EachLayoutFitsAtItsCountAndTellsTheKeptBlockThatFollows) {
    struct Case {
        const char* what;
        std::vector<std::string> rest;
        int count;
        CountMiss miss;
        int keptLayout;
    };
    const std::vector<std::string> two{"c1", "c2"};
    const std::vector<std::string> three{"c1", "c2", "c3"};
    const auto earlier = Concat(two, kLayoutLines);
    const auto kept = Concat(earlier, kKeptLines);
    const auto marked = Concat(earlier, kMarkedLines);
    const Case cases[] = {
        {"kept items", kept, 2, CountMiss::kNone, 0},
        {"marked kept items", marked, 2, CountMiss::kNone, 1},
        {"items alone", earlier, 2, CountMiss::kNone, kItemsAlone},
        {"items alone, a line after them that no kept item can be", Concat(earlier, {"x"}), 2,
         CountMiss::kNone, kItemsAlone},
        // A line after the items that begins a kept block: a file cut short in it.
        {"a number after the items", Concat(earlier, {"5"}), 2, CountMiss::kNone, 0},
        // Read as far as the block that the lines hold whole: a later program's line after it.
        {"a later program's line after the kept items", Concat(kept, {"6"}), 2, CountMiss::kNone,
         0},
        {"a later program's line after the marked block", Concat(marked, {"x"}), 2,
         CountMiss::kNone, 1},
        {"blank lines after the last item", Concat(kept, {"", " "}), 2, CountMiss::kNone, 0},
        {"cut short after the mark", Concat(earlier, {"5", "#d", "mark"}), 2, CountMiss::kNone, 1},
        // The items alone as many lines as the kept layout's at a count below.
        {"items alone, a count as far below as the kept items are long",
         Concat(three, kLayoutLines), 1, CountMiss::kBelow, kItemsAlone},
        {"kept items, a count as far above as the kept items are long", kept, 4, CountMiss::kAbove,
         kItemsAlone},
        {"items alone of one comment line, a count above", Concat({"c1"}, kLayoutLines), 2,
         CountMiss::kAbove, kItemsAlone},
        {"items alone, a count one below", earlier, 1, CountMiss::kBelow, kItemsAlone},
        {"count beyond the lines", earlier, 7, CountMiss::kAbove, kItemsAlone},
        // Numbers in comment lines are comment lines all the same: the digest tells where the
        // kept items stand, where the items would read as well a line off with a line after them.
        {"numbers as comments", Concat(Concat({"7", "8"}, kLayoutLines), kKeptLines), 1,
         CountMiss::kBelow, kItemsAlone},
        {"numbers as comments, a later line, a count below",
         Concat(Concat(Concat({"7", "8"}, {"name", "1", "2,3", "4"}), kKeptLines), {"9"}), 1,
         CountMiss::kBelow, kItemsAlone},
        {"numbers as comments, the true count",
         Concat(Concat({"7", "8"}, kLayoutLines), kKeptLines), 2, CountMiss::kNone, 0},
        // A mark where the count does not put it: the count is off, however the lines read.
        {"marked, a count below", Concat(Concat({"7", "8"}, kLayoutLines), kMarkedLines), 1,
         CountMiss::kBelow, kItemsAlone},
        {"marked, a count above", marked, 3, CountMiss::kAbove, kItemsAlone},
        // Items that read as well at two places, a line after them: a count too low leaves the
        // comment lines it took for items besides that line. At the true count the line begins
        // the kept block, where the file was cut short.
        {"items that read as well two lines down, a count below",
         {"a", "1", "2,3", "4", "2,3", "4", "5"},
         0,
         CountMiss::kBelow,
         kItemsAlone},
        {"items that read as well two lines up, the true count",
         {"a", "1", "2,3", "4", "2,3", "4", "5"},
         2,
         CountMiss::kNone,
         0},
        // No whole file: how a count that fits nowhere misses is told by where the items could
        // begin.
        {"later program's, a count below", Concat(Concat(three, kLayoutLines), {"5", "d", "6"}), 2,
         CountMiss::kBelow, kItemsAlone},
        {"cut short, a count above", Concat(three, {"name", "1", "2,3"}), 4, CountMiss::kAbove,
         kItemsAlone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommentCountFit fit = FitCommentCount(c.rest, c.count, kItems, kKept);
        EXPECT_EQ(fit.miss, c.miss);
        if (c.miss == CountMiss::kNone) {
            EXPECT_EQ(fit.keptLayout, c.keptLayout);
        }
    }
}

// Cut short after the digest and the first flag of its kept block, a file whose items would
// read as well two lines down, the digest and the flag taken for its last items: the digest
// where the count puts it bears the count out, as a file cut short in its kept block.
TEST(CommentCount, AFileCutShortInItsKeptBlockFitsAtItsCount) {
    const std::vector<ItemLine> items{{1}, {1}, {0}, {1}};
    const std::vector<std::vector<ItemLine>> kept{
        {{0, IsDigest}, {1}, {1}}, {{0, IsDigest}, {1}, {1}, {1}, {0, IsMark, true}}};
    const std::vector<std::string> lines{"c1", "c2", "5", "6", "", "7"};
    const CommentCountFit cut = FitCommentCount(Concat(lines, {"#d", "0"}), 2, items, kept);
    EXPECT_EQ(cut.miss, CountMiss::kNone);
    EXPECT_NE(cut.keptLayout, kItemsAlone);
    // Whole, it reads as its block; a count below is still refused.
    EXPECT_EQ(FitCommentCount(Concat(lines, {"#d", "0", "1"}), 2, items, kept).keptLayout, 0);
    EXPECT_EQ(
        FitCommentCount(Concat(lines, {"#d", "0", "1", "1", "mark"}), 2, items, kept).keptLayout,
        1);
    EXPECT_EQ(FitCommentCount(Concat(lines, {"#d", "0", "1"}), 1, items, kept).miss,
              CountMiss::kBelow);
}

TEST(CommentCount, AFileWithTheKeptItemsFitsAReaderThatKnowsOnlyTheEarlierLayout) {
    const auto kept = Concat(Concat({"c1", "c2"}, kLayoutLines), kKeptLines);
    EXPECT_EQ(CommentCountMiss(kept, 2, kItems), CountMiss::kNone);
    EXPECT_EQ(CommentCountMiss(kept, 1, kItems), CountMiss::kBelow);
    EXPECT_EQ(CommentCountMiss(kept, 3, kItems), CountMiss::kAbove);
}

}  // namespace
}  // namespace runtime
