// Whether a file's count of comment lines is the count of the comment lines that follow it.
// The count decides where every later item stands, and a count a line or two off would read
// each item from its neighbour's line. A whole file holds, after its count, the comment lines
// and then a known number of item lines, one of which is a number or a comma list of numbers,
// as comment text seldom is. That line tells a count that took items for comments, or comments
// for items, from a file cut short or one with lines to spare at its end.
#pragma once

#include <string>
#include <vector>

namespace runtime {

enum class CountMiss {
    kNone,   // the count fits, or the file was cut short or has lines to spare
    kAbove,  // the count takes item lines for comments
    kBelow,  // the count takes comment lines for items
};

// `rest`: the lines after the count; `linesAfter`: the item lines of a whole file; `numberLine`:
// the item line (from 0) that is a number.
CountMiss CommentCountMiss(const std::vector<std::string>& rest, int count, int linesAfter,
                           int numberLine);

}  // namespace runtime
