#include "runtime/ReplacedLines.h"

#include <gtest/gtest.h>

#include "runtime/FieldRule.h"

namespace runtime {
namespace {

// The message counts the file's lines: a line read into two values is one line, named once.
TEST(ReplacedLinesTest, CountsEachLineOnce) {
    ReplacedLines lines;
    for (int line : {10, 11, 11, 12, 13, 14, 15, 15, 16}) lines.Note(line, "0.004", "0");
    EXPECT_EQ(lines.Message("north.zav"),
              "The file \"north.zav\" held values that their boxes do not take: line 10 "
              "(\"0.004\") is kept as 0; line 11 (\"0.004\") is kept as 0; line 12 (\"0.004\") "
              "is kept as 0; line 13 (\"0.004\") is kept as 0; line 14 (\"0.004\") is kept as 0; "
              "and 2 more lines.");
}

// A kept value is named as its box shows it in English units: to the box's places, in the unit
// of its first display; a box of no known display shows the value in full.
TEST(ReplacedLinesTest, AKeptValueIsShownAsItsBoxShowsIt) {
    const FieldRule resistance = FieldRule{0, 1000, 0}.ShownTo(3, 3, 0.5777892);
    const FieldRule horsepower = FieldRule{0, 10000, 0}.ShownTo({{1, 1 / 0.745699872}, {1}});
    EXPECT_EQ(resistance.Shown(0.22693180965112755), "0.227");
    const FieldRule temperature = FieldRule{0, 212, 62, 32}.ShownTo(1);
    const FieldRule noDisplay{0, 100, 0};
    EXPECT_EQ(temperature.Shown(32), "32.0");
    EXPECT_EQ(horsepower.Shown(0.745699872), "1.0");
    EXPECT_EQ(noDisplay.Shown(0.1 + 0.2), "0.3");
}

}  // namespace
}  // namespace runtime
