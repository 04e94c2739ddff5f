#include "runtime/ReplacedLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/FieldRule.h"

namespace runtime {
namespace {

// A line read into two values is one line of the file, noted once as first noted.
TEST(ReplacedLinesTest, NotesEachLineOnce) {
    ReplacedLines lines;
    for (int line : {10, 11, 11, 12, 15, 15, 16}) lines.Note(line, "0.004", std::to_string(line));
    std::vector<int> numbers;
    for (const ReplacedLines::Line& line : lines.lines()) {
        EXPECT_EQ(line.kept, std::to_string(line.number));
        numbers.push_back(line.number);
    }
    EXPECT_EQ(numbers, (std::vector<int>{10, 11, 12, 15, 16}));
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
