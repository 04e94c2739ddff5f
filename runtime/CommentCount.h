// Whether a file's count of comment lines is the count of the comment lines that follow it.
// The count decides where every later item stands, and a count a line or two off would read
// each item from its neighbour's line. A whole file holds, after its count, the comment lines
// and then a known series of item lines, each a text or a list of numbers. Comment lines may
// hold anything, numbers too; what tells where the items really begin is the series as a whole:
// read a line or two off, a number would stand where a text is, or a list of two where one of
// one is. That tells a count that took items for comments, or comments for items, from a file
// cut short or one with lines to spare at its end.
//
// A file may hold its items alone, as an older program wrote them, or followed by one of the
// kept blocks this program has written after them over time, which older readers pass over;
// any of these may be followed by lines a later program wrote. Some kept lines take a form of
// their own (a digest, a line naming its block): such a line where the reading puts it bears
// the reading out as no number or text can. A mark, a line that names its block, is the one
// line no reading a line off finds in its place: where the count finds the mark, the count
// is the file's.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

// An item line as the writers write it: `numbers` numbers in a comma list (one for a plain
// number, integer or flag), or 0 for a text, which may hold anything unless it has a `form`.
struct ItemLine {
    int numbers = 0;
    // The texts a line of this item takes, none for any text.
    bool (*form)(std::string_view) = nullptr;
    // A line of the form names the block it opens: found where a reading puts it, it makes
    // that reading the file's.
    bool mark = false;

    bool operator==(const ItemLine&) const = default;
};

enum class CountMiss {
    kNone,   // the count fits, or the file was cut short or has lines to spare
    kAbove,  // the count takes item lines for comments
    kBelow,  // the count takes comment lines for items
};

// No kept block follows the items.
inline constexpr int kItemsAlone = -1;

struct CommentCountFit {
    CountMiss miss = CountMiss::kNone;
    // Where the count fits: the kept block that follows the items, an index into the kept
    // layouts given, or kItemsAlone. A block is read whole, or where the file was cut short
    // within it; the lines after it are no items of this program.
    int keptLayout = kItemsAlone;
};

// `rest`: the lines after the count; `items`: the item lines of a whole file after its
// comments; `kept`: the kept blocks this program has written after those. A whole file of any
// layout fits at its own count; lines after its last item (a later program's) fit less well,
// and a reading that a digest or mark bears out fits better than one of another place that
// nothing does. Where the lines end within a kept block, the count fits where the block holds
// its kinds as far as they go (a file cut short in it) better than any whole reading of it, and
// the lines after a block, held by no longer one, are a later program's. Where the lines leave
// no whole file (cut short), the count fits where the items stand as far as the lines go and no
// other place fits. Where another place fits as well as the count's, the count is taken as off:
// reading the items a line off would keep wrong values without a word.
CommentCountFit FitCommentCount(const std::vector<std::string>& rest, int count,
                                std::span<const ItemLine> items,
                                std::span<const std::vector<ItemLine>> kept = {});

// The same for a file of one layout.
CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items);

}  // namespace runtime
