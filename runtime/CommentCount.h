// Whether a file's count of comment lines is the count of the comment lines that follow it.
// The count decides where every later item stands, and a count a line or two off would read
// each item from its neighbour's line. A whole file holds, after its count, the comment lines
// and then a known series of item lines, each a text or a list of numbers. Comment lines may
// hold anything, numbers too; what tells where the items really begin is the series as a whole:
// read a line or two off, a number would stand where a text is, or a list of two where one of
// one is. That tells a count that took items for comments, or comments for items, from a file
// cut short or one with lines to spare at its end.
//
// A file may hold its items in one of two layouts: the items alone, as an older program wrote
// them, or followed by the items this program keeps after them, which older readers pass over.
// A count fits where either layout, each checked line by line, ends with the file; a count that
// one layout fits only by its number of lines, its lines holding other kinds, fits neither.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace runtime {

// An item line as the writers write it: `numbers` numbers in a comma list (one for a plain
// number, integer or flag), or 0 for a text, which may hold anything.
struct ItemLine {
    int numbers = 0;

    bool operator==(const ItemLine&) const = default;
};

enum class CountMiss {
    kNone,   // the count fits, or the file was cut short or has lines to spare
    kAbove,  // the count takes item lines for comments
    kBelow,  // the count takes comment lines for items
};

struct CommentCountFit {
    CountMiss miss = CountMiss::kNone;
    // Where the count fits: the kept items follow the items (whole, or as far as a file cut
    // short holds them). False for a file of the layout without them, whose lines after its last
    // item, if any, are no items of this program.
    bool keptFollow = false;
};

// `rest`: the lines after the count; `items`: the item lines of a whole file after its
// comments; `kept`: the item lines this program writes after those, none for a file without
// such a layout. A whole file of either layout fits only at its own count; where the lines
// leave no whole file (cut short, or lines to spare after its items), the count fits where the
// items stand as far as the lines go and no whole file of another count could stand. Where the
// lines could stand either way, the count is taken as off: reading the items a line off would
// keep wrong values without a word.
CommentCountFit FitCommentCount(const std::vector<std::string>& rest, int count,
                                std::span<const ItemLine> items,
                                std::span<const ItemLine> kept = {});

// The same for a file of one layout.
CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items);

}  // namespace runtime
