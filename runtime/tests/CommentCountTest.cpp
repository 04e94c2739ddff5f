// Where a count of comment lines fits the lines after it, and how it misses them, over small
// files of the two layouts: the items alone, and the items with the kept ones after them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/CommentCount.h"

namespace runtime {
namespace {

// A text, a number, a list of two and a number; kept after them, a number and a text.
const std::vector<ItemLine> kItems{{0}, {1}, {2}, {1}};
const std::vector<ItemLine> kKept{{1}, {0}};

std::vector<std::string> Concat(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<std::string> kLayoutLines{"name", "1", "2,3", "4"};
const std::vector<std::string> kKeptLines{"5", "digest"};

TEST(CommentCount, EachLayoutFitsAtItsCountAndTellsWhetherTheKeptItemsFollow) {
    struct Case {
        const char* what;
        std::vector<std::string> rest;
        int count;
        CountMiss miss;
        bool keptFollow;
    };
    const std::vector<std::string> two{"c1", "c2"};
    const std::vector<std::string> three{"c1", "c2", "c3"};
    const auto kept = Concat(Concat(two, kLayoutLines), kKeptLines);
    const auto earlier = Concat(two, kLayoutLines);
    const Case cases[] = {
        {"kept items", kept, 2, CountMiss::kNone, true},
        {"earlier layout", earlier, 2, CountMiss::kNone, false},
        {"earlier layout, a line after it that no kept item can be", Concat(earlier, {"x"}), 2,
         CountMiss::kNone, false},
        {"cut short in the kept items", Concat(earlier, {"5"}), 2, CountMiss::kNone, true},
        {"a later program's kept items", Concat(kept, {"6"}), 2, CountMiss::kNone, true},
        {"blank lines after the last item", Concat(kept, {"", " "}), 2, CountMiss::kNone, true},
        // The earlier layout's lines as many as the kept layout's at a count below: read by the
        // lines they hold, they are not the kept layout.
        {"earlier layout, a count as far below as the kept items are long",
         Concat(three, kLayoutLines), 1, CountMiss::kBelow, false},
        {"kept items, a count as far above as the kept items are long", kept, 4, CountMiss::kAbove,
         false},
        // One comment line: a count above it leaves no room for the kept layout's comments.
        {"earlier layout of one comment line, a count above", Concat({"c1"}, kLayoutLines), 2,
         CountMiss::kAbove, false},
        {"earlier layout, a count one below", earlier, 1, CountMiss::kBelow, false},
        {"count beyond the lines", earlier, 7, CountMiss::kAbove, false},
        // Numbers in comment lines are comment lines all the same.
        {"numbers as comments", Concat(Concat({"7", "8"}, kLayoutLines), kKeptLines), 1,
         CountMiss::kBelow, false},
        {"numbers as comments, the true count",
         Concat(Concat({"7", "8"}, kLayoutLines), kKeptLines), 2, CountMiss::kNone, true},
        // No whole file: how a count that fits nowhere misses is told by where the items could
        // begin.
        {"later program's, a count below", Concat(Concat(three, kLayoutLines), {"5", "d", "6"}), 2,
         CountMiss::kBelow, false},
        {"cut short, a count above", Concat(three, {"name", "1", "2,3"}), 4, CountMiss::kAbove,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CommentCountFit fit = FitCommentCount(c.rest, c.count, kItems, kKept);
        EXPECT_EQ(fit.miss, c.miss);
        EXPECT_EQ(fit.keptFollow, c.keptFollow);
    }
}

TEST(CommentCount, AFileWithTheKeptItemsFitsAReaderThatKnowsOnlyTheEarlierLayout) {
    const auto kept = Concat(Concat({"c1", "c2"}, kLayoutLines), kKeptLines);
    EXPECT_EQ(CommentCountMiss(kept, 2, kItems), CountMiss::kNone);
    EXPECT_EQ(CommentCountMiss(kept, 1, kItems), CountMiss::kBelow);
    EXPECT_EQ(CommentCountMiss(kept, 3, kItems), CountMiss::kAbove);
}

}  // namespace
}  // namespace runtime
