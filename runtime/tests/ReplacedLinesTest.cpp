#include "runtime/ReplacedLines.h"

#include <gtest/gtest.h>

namespace runtime {
namespace {

// The message counts the file's lines: a line read into two values is one line, named once.
TEST(ReplacedLinesTest, CountsEachLineOnce) {
    ReplacedLines lines;
    for (int line : {10, 11, 11, 12, 13, 14, 15, 15, 16}) lines.Note(line, "0.004", 0);
    EXPECT_EQ(lines.Message("north.zav"),
              "The file \"north.zav\" held values that their boxes do not take: line 10 "
              "(\"0.004\") is kept as 0; line 11 (\"0.004\") is kept as 0; line 12 (\"0.004\") "
              "is kept as 0; line 13 (\"0.004\") is kept as 0; line 14 (\"0.004\") is kept as 0; "
              "and 2 more lines.");
}

}  // namespace
}  // namespace runtime
