#include "shell/ReplacedLinesText.h"

#include <gtest/gtest.h>

#include "shell/modResource.h"

namespace modResource {
namespace {

// The message names the first five lines as their boxes show the values kept, and counts the
// rest as lines of the file.
TEST(ReplacedLinesText, NamesFiveLinesAndCountsTheRest) {
    ASSERT_TRUE(CreateResourceLibrary());
    runtime::ReplacedLines lines;
    for (int line : {10, 11, 11, 12, 13, 14, 15, 15, 16}) lines.Note(line, "0.004", "0.0");
    EXPECT_EQ(ReplacedLinesText(lines, QStringLiteral("north%1.zav")),
              QStringLiteral("The file \"north%1.zav\" held values that their boxes do not take: "
                             "line 10 (\"0.004\") is kept as 0.0; line 11 (\"0.004\") is kept as "
                             "0.0; line 12 (\"0.004\") is kept as 0.0; line 13 (\"0.004\") is kept "
                             "as 0.0; line 14 (\"0.004\") is kept as 0.0; and 2 more lines."));
}

}  // namespace
}  // namespace modResource
