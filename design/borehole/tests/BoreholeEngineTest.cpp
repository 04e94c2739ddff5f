// The borehole engine's tables, resistance and grid-file check.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "calc/GroundLoopPrimitives.h"
#include "design/borehole/BoreholeDesign.h"
#include "design/borehole/BoreholeGridFile.h"
#include "design/borehole/BoreholeResistance.h"
#include "design/borehole/BoreholeTables.h"
#include "platform/ProgramFolder.h"

namespace borehole {
namespace {

// The returned resistance includes the pipe's own, so subtracting it isolates the grout part:
// 0.1058 + 0.1211 = 0.2269. The tolerance of 5e-5 holds each figure to about four decimal places.
TEST(BoreholeResistance, TheDefaultDesignGivesTheWorkedExample) {
    // SDR11 1 1/2 in., turbulent, single U-tube, average placement, 5 in. bore, grout 0.85.
    const double pipe = modCalculations::ComputePipeResistance(0, 0, 1, 1.9, 1.55);
    EXPECT_NEAR(pipe, 0.1058, 5e-5);
    const double bore = EquivalentBoreholeResistance(pipe, 1.9, 0, 5, 0.85, ShapeFactor(1));
    // x = 5 / 1.9 = 2.6316, S = 17.44268 x^-0.605154 = 9.7122, Rg = 1 / (S 0.85) = 0.12113.
    EXPECT_NEAR(bore - pipe, 0.12113, 5e-5);
    EXPECT_NEAR(bore, 0.2269, 5e-5);
}

// A result of 0 stands for "no resistance can be computed". The pipe resistance of 0.1 passed in
// is not returned on its own in these cases.
TEST(BoreholeResistance, PipesThatDoNotFitOrZeroInputsGiveZero) {
    // A double U-tube of 1 1/2 in. pipes is 5.374 in. wide.
    EXPECT_NEAR(BundleWidth(1.9, 1), 5.374, 5e-4);
    EXPECT_EQ(EquivalentBoreholeResistance(0.1, 1.9, 1, 5, 0.85, ShapeFactor(1)), 0);
    // 5.33 is about 0.044 in. narrower than the bundle and still counts as fitting, while the 5
    // in. bore above is short by 0.374 and does not.
    EXPECT_GT(EquivalentBoreholeResistance(0.1, 1.9, 1, 5.33, 0.85, ShapeFactor(1)), 0);
    // Exactly at the allowance the pipes still fit.
    ASSERT_EQ(BundleWidth(1.9, 0), 3.75 + kFitAllowance);
    // The equality asserted above has to be exact, or this call would no longer test the boundary
    // itself.
    EXPECT_GT(EquivalentBoreholeResistance(0.1, 1.9, 0, 3.75, 0.85, ShapeFactor(1)), 0);
    // With Rg = 1 / (S k), a grout conductivity of 0 would divide by zero; on the next line a pipe
    // diameter of 0 would do the same in x = bore / pipe.
    EXPECT_EQ(EquivalentBoreholeResistance(0.1, 1.9, 0, 5, 0, ShapeFactor(1)), 0);
    EXPECT_EQ(EquivalentBoreholeResistance(0.1, 0, 0, 5, 0.85, ShapeFactor(1)), 0);
    // A pipe resistance of 0 leaves the grout resistance alone.
    EXPECT_NEAR(EquivalentBoreholeResistance(0, 1.9, 0, 5, 0.85, ShapeFactor(1)), 0.12113, 5e-5);
}

TEST(BoreholeTables, ShapeFactorsAndPipes) {
    EXPECT_EQ(ShapeFactor(0), (std::array<double, 2>{20.100377, -0.94467}));
    // Comparing two calls keeps this check independent of the numbers stored for index 2.
    EXPECT_EQ(ShapeFactor(7), ShapeFactor(2));
    EXPECT_EQ(PipeDimensions()[1][3], (std::array<double, 2>{1.9, 1.55}));
    EXPECT_EQ(PipeDimensions()[kRaupex][1], (std::array<double, 2>{1.125, 1.0}));

}

TEST(BoreholeDesign, NewDesignsFollowTheView) {
    const BoreholeDesign commercial = NewBoreholeDesign(false);
    EXPECT_EQ(commercial.patternRows, (std::array<double, 2>{6, 4}));
    EXPECT_EQ(commercial.boresPerParallelLoop, 2);
    // The borehole count has to agree with the pattern: 6 x 4 = 24 here, and 1 x 2 = 2 for the
    // residential design.
    EXPECT_EQ(commercial.boreholeNumber, 24);
    EXPECT_DOUBLE_EQ(commercial.results.coolingRange, 10);
    const BoreholeDesign residential = NewBoreholeDesign(true);
    EXPECT_EQ(residential.patternRows, (std::array<double, 2>{1, 2}));
    EXPECT_EQ(residential.boresPerParallelLoop, 1);
    EXPECT_EQ(residential.boreholeNumber, 2);
}

// Puts grid files in the folder that the reader resolves its names against, so tests pass bare
// names to both.
class GridFileTest : public ::testing::Test {
protected:
    static void Write(const std::string& name, const std::string& text) {
        const auto folder = platform::ProgramFolder() / "Grid Files";
        std::filesystem::create_directories(folder);
        // Binary mode keeps "\n" and "\r\n" as the test spells them. An existing file is
        // overwritten, and the temporary stream closes at the end of the statement, so the text is
        // on disk before the read.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

TEST_F(GridFileTest, ReadsMetricAndEnglishPoints) {
    Write("metric.txt", "metric\n0,0\n6.1,0\n0,6.1\n");
    const GridFileRead metric = ReadBoreholeGridFile("metric.txt");
    ASSERT_EQ(metric.check, GridFileCheck::kRead);
    ASSERT_EQ(metric.points.size(), 3u);
    EXPECT_EQ(metric.points[1], (std::array<double, 2>{6.1, 0}));

    Write("english.txt", "ENGLISH\r\n100,50\r\n");
    const GridFileRead english = ReadBoreholeGridFile("english.txt");
    ASSERT_EQ(english.check, GridFileCheck::kRead);
    // Feet become metres by 0.304799, not 0.3048: 100 gives 30.4799, where the exact factor would
    // give 30.48 and fail here.
    EXPECT_DOUBLE_EQ(english.points[0][0], 30.4799);
    EXPECT_DOUBLE_EQ(english.points[0][1], 15.23995);
}

TEST_F(GridFileTest, LinesAreReadLenientlyButNeedTheirComma) {
    struct Case {
        const char* text;
        GridFileCheck check;
        std::array<double, 2> first;
    };
    // Blanks around a number are dropped, text counts as 0 and a third field is ignored. The first
    // field may not be empty although the second may, and 1e999 fails because it overflows a
    // double. The unit word is matched strictly, even to a trailing blank.
    const Case cases[] = {
        {"Metric\n 5 , 7\n", GridFileCheck::kRead, {5, 7}},
        {"Metric\nab,cd\n", GridFileCheck::kRead, {0, 0}},
        {"Metric\n5,\n", GridFileCheck::kRead, {5, 0}},
        {"Metric\n1,2,3\n", GridFileCheck::kRead, {1, 2}},
        {"Metric\n,5\n", GridFileCheck::kFailed, {}},
        {"Metric\n5\n", GridFileCheck::kFailed, {}},
        {"Metric\n1,1\n\n", GridFileCheck::kFailed, {}},  // a trailing empty line
        {"Metric\n1,1\n\n2,2\n", GridFileCheck::kFailed, {}},
        {"Metric\n", GridFileCheck::kFailed, {}},  // no point
        {"Metric \n1,1\n", GridFileCheck::kBadUnitWord, {}},
        {"MeTric\n1,1\n", GridFileCheck::kBadUnitWord, {}},
        {"Metric\n1e999,1\n", GridFileCheck::kFailed, {}},
    };
    for (const Case& c : cases) {
        Write("case.txt", c.text);
        const GridFileRead read = ReadBoreholeGridFile("case.txt");
        EXPECT_EQ(read.check, c.check) << c.text;
        if (c.check == GridFileCheck::kRead) {
            // Stops the test before points[0] is read from an empty list.
            ASSERT_FALSE(read.points.empty());
            EXPECT_EQ(read.points[0], c.first) << c.text;
        } else {
            // A failure hands back no partial list, even when good points came before the bad
            // line.
            EXPECT_TRUE(read.points.empty()) << c.text;
        }
    }
}

TEST_F(GridFileTest, ExistingFilesInTheFolderOrItsSubfoldersAreRead) {
    Write("ok.txt", "Metric\n1,1\n");
    // Write creates only the top folder, so the subfolder must exist before a file is written into
    // it.
    std::filesystem::create_directories(platform::ProgramFolder() / "Grid Files" / "sub");
    Write("sub/inner.txt", "Metric\n1,1\n");
    EXPECT_EQ(ReadBoreholeGridFile("missing.txt").check, GridFileCheck::kFailed);
    EXPECT_EQ(ReadBoreholeGridFile("sub\\inner.txt").check, GridFileCheck::kRead);
    // From the grid folder this name leads to the program folder, where this test writes no
    // ok.txt; the one it did write is read on the next line.
    EXPECT_EQ(ReadBoreholeGridFile("../ok.txt").check, GridFileCheck::kFailed);
    EXPECT_EQ(ReadBoreholeGridFile("ok.txt").check, GridFileCheck::kRead);
}

TEST_F(GridFileTest, MoreBoreholesThanA16BitCountAreRefused) {
    std::string text = "Metric\n";
    for (int i = 0; i < 32768; ++i) text += "1,1\n";
    Write("huge.txt", text);
    EXPECT_EQ(ReadBoreholeGridFile("huge.txt").check, GridFileCheck::kFailed);
    // Each point takes four characters, so this removes exactly one, leaving 32767, the largest
    // signed 16-bit value, with the text still ending in a single line break.
    text.resize(text.size() - 4);
    Write("huge.txt", text);
    EXPECT_EQ(ReadBoreholeGridFile("huge.txt").points.size(), 32767u);
}

}  // namespace
}  // namespace borehole
