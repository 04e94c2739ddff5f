// The horizontal design and defaults files: written and read back whole, their line counts,
// the version gates, and files that end early.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/horizontal/HorizontalFiles.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/tests/EarlierReleaseReaders.h"
#include "design/tests/LastLineChecks.h"
#include "runtime/RunTimeError.h"

namespace horizontal {
namespace {

using design_tests::EditLines;
using design_tests::FilePath;
using design_tests::Lines;
using design_tests::WrittenLines;

HorizontalDesignFile Sample() {
    HorizontalDesignFile file;
    file.information = NewProjectInformation();
    file.information.projectName = "North field";
    file.information.country = "Canada";  // kept though no page shows it
    file.information.comments = "one\r\ntwo\r\nthree";
    HorizontalDesign& d = file.design;
    d.inletTemp = {88.5, 38};
    d.otherFluidName = "Brine, mixed";
    d.configurationOption = kThreeColumns;
    d.pipesPerTrench = 6;
    d.trenchCount = 12;
    d.trenchLayout = {15, 5.5, 30};
    d.pipeOffset = 1;
    d.slinkyLoop = {18, 36};
    d.extraKW = {1.1, 2, 3.5, 0, 0.25, 0, 6};
    d.soilType = 5;
    d.freezePoint = 20.5;
    d.reservedValues = {1.9, 100, 7};
    d.results.requiredLength = {2400.25, 1800};
    d.results.pulseResistance = {0.05, 0.4, 0.6};
    d.results.hybridPercent = {30, 20};
    d.results.boilerCapacity = 12.5;
    d.results.peakOnly = {0, 0};  // not kept: a design read has both boxes clear
    d.results.seasonalCOP = {0, 0};
    file.link = {"frmAvgBlock", "AcmeSeries X", "office.zon", "zones", 3};
    return file;
}

TEST(HorizontalFiles, DesignFileReadsBackWhatWasWritten) {
    const auto path = FilePath("design.zav");
    HorizontalDesignFile written = Sample();
    const auto lines = WrittenLines(path, WriteHorizontalDesignFile, written);
    ASSERT_EQ(lines.size(), 89u + 3 + 13);  // and how the results stood
    EXPECT_EQ(lines[0], "Vantry Data File Version 6.5");
    EXPECT_EQ(lines[1], "Horizontal Design");
    EXPECT_EQ(lines[16], "3");
    EXPECT_EQ(lines[20], "88.5,38");         // k+1: the inlet temperatures
    EXPECT_EQ(lines[20 + 34], "15,5.5,30");  // k+35: the trench layout

    HorizontalDesignFile read = ReadHorizontalDesignFile(path);
    EXPECT_EQ(read.information, written.information);
    EXPECT_EQ(read.link, written.link);
    EXPECT_DOUBLE_EQ(read.version, 6.5);
    written.design.results.seasonalCOP = written.design.results.heatPumpCOP;
    EXPECT_EQ(read.design, written.design);

    // A design never calculated has no pulse resistances: nothing between the commas.
    written.design.results.pulseResistance.reset();
    WriteHorizontalDesignFile(path, written);
    EXPECT_EQ(Lines(path)[20 + 48], ",,");
    EXPECT_FALSE(ReadHorizontalDesignFile(path).design.results.pulseResistance.has_value());

    // Empty comments are one empty line.
    written.information.comments.clear();
    WriteHorizontalDesignFile(path, written);
    EXPECT_EQ(Lines(path).size(), 103u);
    EXPECT_EQ(ReadHorizontalDesignFile(path).information.comments, "");
}

TEST(HorizontalFiles, OlderDesignFilesGiveTheirMissingItemsDefaults) {
    const auto path = FilePath("old.zav");
    WriteHorizontalDesignFile(path, Sample());
    EditLines(path, [](auto& lines) {
        lines.resize(lines.size() - 14);  // no soil type before 5.1, nor what follows it
        lines[0] = "Vantry Data File Version 5.0";
    });
    HorizontalDesignFile five = ReadHorizontalDesignFile(path);
    EXPECT_EQ(five.design.soilType, 3);
    EXPECT_EQ(five.design.freezePoint, 20.5);
    EXPECT_EQ(five.design.results.boilerCapacity, 12.5);

    EditLines(path, [](auto& lines) {
        lines.resize(lines.size() - 3);  // nor the boiler and the freezing point before 5
        lines[0] = "Vantry Data File Version 2.0";
    });
    HorizontalDesignFile two = ReadHorizontalDesignFile(path);
    EXPECT_EQ(two.design.results.hybridPercent[1], 0);
    EXPECT_EQ(two.design.results.boilerCapacity, 0);
    EXPECT_EQ(two.design.freezePoint, 32);
    EXPECT_EQ(two.design.soilType, 3);
    EXPECT_EQ(two.design.results.hybridPercent[0], 30);
}

// A file of the release before, whose kept items end after the refusal flags, reads whole:
// its digest and flags as written, and nothing of how the results were found.
TEST(HorizontalFiles, AFileEndingAfterTheRefusalFlagsReadsWhole) {
    const auto path = FilePath("before.zav");
    HorizontalDesignFile written = Sample();
    written.saved.zonesDigest = std::string(40, 'd');
    written.saved.notSized = {true, false};
    WriteHorizontalDesignFile(path, written);
    EditLines(path, [](auto& lines) { lines.resize(lines.size() - 1 - kFoundWithLines); });
    const HorizontalDesignFile read = ReadHorizontalDesignFile(path);
    EXPECT_EQ(read.saved.zonesDigest, written.saved.zonesDigest);
    EXPECT_EQ(read.saved.notSized, written.saved.notSized);
    EXPECT_FALSE(read.saved.foundWithKnown);
    EXPECT_EQ(read.link, written.link);
}

// This program's files read by the two releases before, over new and sized designs, linked and
// not, with each Peak box and refused mode: none is refused, and each reads every value it
// knows as written. The release before that kept no Peak boxes: it opens both clear.
TEST(HorizontalFiles, TheReleasesBeforeReadEveryValueAsWritten) {
    HorizontalDesignFile fresh;
    fresh.information = NewProjectInformation();
    design_tests::ExpectEveryVariantReadByTheEarlierReleasesAsWritten<HorizontalDesignFile>(
        FilePath("earlier.zav"), HorizontalDesignFileLayout(),
        {{"new", fresh}, {"sized", Sample()}}, {"frmZoneManage", "NW", "h.zon", "Zones", 2},
        WriteHorizontalDesignFile, ReadHorizontalDesignFile,
        [](HorizontalDesignFile& file, const std::array<bool, 2>& peakOnly) {
            for (int mode = 0; mode <= 1; ++mode) {
                file.design.results.peakOnly[mode] = peakOnly[mode] ? 1 : 0;
            }
            file.saved.foundWith.peakOnly = peakOnly;
        },
        [](HorizontalDesignFile& file, design_tests::EarlierRelease release) {
            if (release == design_tests::EarlierRelease::kBeforeThat) {
                file.design.results.peakOnly = {0, 0};
            }
        });
}

TEST(HorizontalFiles, AFileCutShortRaisesInputPastEnd) {
    const auto path = FilePath("short.zav");
    WriteHorizontalDesignFile(path, Sample());
    // A 6.5 header without its version-5 lines.
    EditLines(path, [](auto& lines) { lines.resize(lines.size() - 16); });
    try {
        ReadHorizontalDesignFile(path);
        FAIL() << "read a file cut short";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kInputPastEndOfFile);
    }
    EXPECT_THROW(ReadHorizontalDesignFile(FilePath("missing.zav")), runtime::RunTimeError);
}

// The pipes per trench and the trenches the results were found at, on the file's last line, are
// held to their boxes' rules (1 to 24 pipes, 1 to 1,000 trenches): a value past them, not a
// whole number or missing is kept as the box keeps it and told; a cut inside the line ends the
// file early.
TEST(HorizontalFiles, TheCountsTheResultsWereFoundAtMeetTheirBoxesRules) {
    const auto path = FilePath("found-at.zav");
    HorizontalDesignFile written = Sample();
    written.saved.foundAt = {2, 12};
    WriteHorizontalDesignFile(path, written);
    const int lastLine = static_cast<int>(Lines(path).size());
    ASSERT_EQ(Lines(path).back(), "Results Found At 2 12");
    struct Edit {
        const char* line;
        std::vector<int16_t> kept;
        bool told;
    };
    const Edit edits[] = {
        {"Results Found At 1 1", {1, 1}, false},      {"Results Found At 24 1000", {24, 1000}, false},
        {"Results Found At 0 12", {1, 12}, true},     {"Results Found At 25 12", {1, 12}, true},
        {"Results Found At 2 0", {2, 1}, true},       {"Results Found At 2 1001", {2, 1}, true},
        {"Results Found At 2 30000", {2, 1}, true},   {"Results Found At 2 99999", {2, 1}, true},
        {"Results Found At -3 12", {1, 12}, true},    {"Results Found At 2 1.5", {2, 1}, true},
        {"Results Found At 2", {2, 1}, true},         {"Results Found At 2 12 7", {2, 12}, true},
    };
    for (const Edit& edit : edits) {
        design_tests::ReplaceLastLine(path, edit.line);
        const HorizontalDesignFile read = ReadHorizontalDesignFile(path);
        EXPECT_EQ(read.saved.foundAt, edit.kept) << edit.line;
        EXPECT_EQ(read.replaced, edit.told) << edit.line;
        if (!edit.told) {
            EXPECT_TRUE(read.replacedLines.empty()) << edit.line;
            continue;
        }
        ASSERT_EQ(read.replacedLines.lines().size(), 1u) << edit.line;
        const auto& told = read.replacedLines.lines()[0];
        EXPECT_EQ(told.number, lastLine) << edit.line;
        EXPECT_EQ(told.text, edit.line);
        EXPECT_EQ(told.kept, FoundAtLine(edit.kept)) << edit.line;
    }
    design_tests::ExpectEveryCutInsideEndsEarly(path, "Results Found At 2 12",
                                                [](const auto& file) { ReadHorizontalDesignFile(file); });
}

TEST(HorizontalFiles, ValuesNoBoxWouldTakeMeetTheBoxRules) {
    const auto design = FilePath("rules.zav");
    const auto defaults = FilePath("rules.ini");
    HorizontalDesignFile file = Sample();
    file.design.pipesPerTrench = 4;  // three columns
    WriteHorizontalDesignFile(design, file);
    EXPECT_EQ(ReadHorizontalDesignFile(design).design.pipesPerTrench, 6);

    // The loop pitch as its box takes it: none 20 in, out of 0-100 in 18, then 10 to 56.
    for (const auto& [stored, pitch] : {std::pair{0.0, 20.0}, std::pair{150.0, 18.0},
                                        std::pair{-2.0, 18.0}, std::pair{5.0, 10.0},
                                        std::pair{80.0, 56.0}, std::pair{24.5, 24.5}}) {
        file.design.slinkyLoop[0] = stored;
        WriteHorizontalDesignFile(design, file);
        EXPECT_EQ(ReadHorizontalDesignFile(design).design.slinkyLoop[0], pitch) << stored;
        WriteHorizontalDefaultsFile(defaults, {file.design, ""});
        EXPECT_EQ(ReadHorizontalDefaultsFile(defaults, {}).design.slinkyLoop[0], pitch) << stored;
    }
}

TEST(HorizontalFiles, DefaultsFileKeepsTheInputsButNotTheTrenchCountOrResults) {
    const auto path = FilePath("vtyhz.ini");
    HorizontalDefaults saved{Sample().design, "AcmeSeries X"};
    const auto lines = WrittenLines(path, WriteHorizontalDefaultsFile, saved);
    ASSERT_EQ(lines.size(), 39u);
    EXPECT_EQ(lines[0], "Vantry Initialization File Version 6.5");
    EXPECT_EQ(lines[37], "AcmeSeries X");
    EXPECT_EQ(lines[38], "5");

    const HorizontalDefaults read = ReadHorizontalDefaultsFile(path, {});
    EXPECT_EQ(read.activeSeries, "AcmeSeries X");
    EXPECT_EQ(read.design.trenchLayout, saved.design.trenchLayout);
    EXPECT_EQ(read.design.pipesPerTrench, 6);
    EXPECT_EQ(read.design.soilType, 5);
    EXPECT_EQ(read.design.otherFluidName, "Brine, mixed");
    EXPECT_EQ(read.design.trenchCount, 1);
    EXPECT_EQ(read.design.extraKW, (std::array<double, 7>{}));
    EXPECT_EQ(read.design.freezePoint, 32);
    EXPECT_EQ(read.design.results, HorizontalResults{});

    EditLines(path, [](auto& lines) {
        lines.pop_back();
        lines[0] = "Vantry Initialization File Version 5.0";
    });
    EXPECT_EQ(ReadHorizontalDefaultsFile(path, {}).design.soilType, 3);
}

}  // namespace
}  // namespace horizontal
