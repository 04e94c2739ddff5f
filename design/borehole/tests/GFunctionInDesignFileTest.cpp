// The g-function setting in the borehole design file: a line after the kept blocks, which the
// releases before pass over as a later program's. A file of the release before says it only in
// what its results were found with; an older one says nothing of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/borehole/BoreholeFiles.h"
#include "design/tests/DesignFileFixtures.h"

namespace borehole {
namespace {

using design_tests::FilePath;
using design_tests::Lines;
using design_tests::WriteLines;

BoreholeDesignFile SizedWith(bool gFunction) {
    BoreholeDesignFile file;
    file.information = NewProjectInformation();
    file.design.useGFunction = gFunction;
    file.design.results.peakLoad = {40, 30};
    file.design.results.requiredLength = {3166, 2883.7};
    file.saved.foundWith.gFunction = gFunction;
    return file;
}

TEST(GFunctionInDesignFile, ComesBackAsSavedAndIsUnsaidInAFileOfBefore) {
    const auto path = FilePath("Method.zav");
    for (const bool gFunction : {true, false}) {
        SCOPED_TRACE(gFunction ? "g-function" : "line source");
        WriteBoreholeDesignFile(path, SizedWith(gFunction));
        std::vector<std::string> lines = Lines(path);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines.back(), gFunction ? "Use G Function 1" : "Use G Function 0");
        EXPECT_EQ(lines[lines.size() - 2], "Results Found With 9 Above");
        BoreholeDesignFile read = ReadBoreholeDesignFile(path);
        EXPECT_FALSE(read.cutShort.has_value());
        EXPECT_TRUE(read.gFunctionSaid);
        EXPECT_EQ(read.design.useGFunction, gFunction);
        EXPECT_EQ(read.design, SizedWith(gFunction).design);

        // A later program's line after it is passed over.
        lines.push_back("A Later Line 7");
        WriteLines(path, lines);
        read = ReadBoreholeDesignFile(path);
        EXPECT_FALSE(read.cutShort.has_value());
        EXPECT_EQ(read.design.useGFunction, gFunction);
        EXPECT_EQ(read.saved.foundWith.gFunction, gFunction);

        // As the release before wrote it, without the line: the method its results were found
        // with says it.
        lines.resize(lines.size() - 2);
        WriteLines(path, lines);
        read = ReadBoreholeDesignFile(path);
        EXPECT_FALSE(read.cutShort.has_value());
        EXPECT_TRUE(read.gFunctionSaid);
        EXPECT_EQ(read.design.useGFunction, gFunction);

        // Older still, without what the results were found with: nothing said, the box
        // unticked.
        lines.resize(lines.size() - 1 - kFoundWithLines);
        WriteLines(path, lines);
        read = ReadBoreholeDesignFile(path);
        EXPECT_FALSE(read.cutShort.has_value());
        EXPECT_FALSE(read.gFunctionSaid);
        EXPECT_FALSE(read.design.useGFunction);
    }
}

}  // namespace
}  // namespace borehole
