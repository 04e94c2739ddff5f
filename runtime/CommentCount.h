// Whether a file's count of comment lines is the count of the comment lines that follow it.
// The count decides where every later item stands, and a count a line or two off would read
// each item from its neighbour's line. A whole file holds, after its count, the comment lines
// and then a known series of item lines, each a text or a list of numbers. Comment lines may
// hold anything, numbers too; what tells where the items really begin is the series as a whole:
// read a line or two off, a number would stand where a text is, or a list of two where one of
// one is. That tells a count that took items for comments, or comments for items, from a file
// cut short or one with lines to spare at its end.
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

// `rest`: the lines after the count; `items`: the item lines of a whole file after its comments.
// Where the lines could stand either way, the count is taken as off: reading the items a line
// off would keep wrong values without a word.
CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count,
                           std::span<const ItemLine> items);

}  // namespace runtime
