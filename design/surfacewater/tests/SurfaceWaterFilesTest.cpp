// The surface-water design file and defaults file: their layouts, round trips, the version
// gates of older files, files that end early and comments with stray line breaks.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "design/surfacewater/SurfaceWaterFieldRules.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/tests/CommentCountChecks.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/tests/EarlierReleaseReaders.h"
#include "design/tests/LastLineChecks.h"
#include "platform/ProgramFolder.h"
#include "runtime/testing/RaisedError.h"

namespace surfacewater {
namespace {

using runtime::tests::RaisedNumber;

using design_tests::EditLines;
using design_tests::FilePath;
using design_tests::WriteLines;
using design_tests::WrittenLines;

// Every item holds a value of its own, so that two items that changed places would show.
SurfaceWaterDesignFile DistinctFile() {
    SurfaceWaterDesignFile file;
    file.information = design_tests::DistinctInformation();
    file.information.comments = "north shore\r\nlow water in August";

    SurfaceWaterDesign& d = file.design;
    SizingResults& r = d.results;
    design_tests::DistinctValues values(0.5);
    for (int i = 0; i <= 1; ++i) {
        values.fill(d.inletTemp[i], r.unitOutletTemp[i], d.inletLoadAirTemp[i],
                    d.inletLoadWaterTemp[i], d.minflowRate[i]);
        d.extremeDay[i] = static_cast<int16_t>(200 + i);
        values.fill(d.correctedGroundTemp[i], d.waterLoopTemp[i], d.loopHeadLossPer100[i]);
        d.headerLines[i] = 2 + i;  // whole lines, as the boxes keep them
        d.headerPipeSize[i] = static_cast<int16_t>(5 + i);
        values.fill(d.headerWaterCoefficient[i], d.headerSoilCoefficient[i]);
    }
    values.fill(d.extraKW[0], d.extraKW[1], d.extraKW[2]);
    for (int k = 0; k <= 3; ++k) {
        values.fill(d.waterHeaderTemp[k], d.headerHeadLossPer100[k], d.headerLength[k]);
    }
    values.fill(d.flowRate, d.percentAntifreeze);
    d.fluidType = 7;
    d.otherFluidName = "Brine";
    values.fill(d.fluidDensity, d.specificHeat, d.groundTemp, d.headerDepth, d.airTempSwing);
    d.soilType = 2;
    d.soilDiffusivity = values.next();
    d.loopStyle = 1;
    d.loopPipeSize = 3;
    values.fill(d.loopPipeDiameter, d.extraEqvLength, d.surfaceArea, d.loopPipeDepth);
    d.surfaceWaterType = 4;
    d.pumpMotorEfficiency = values.next();
    file.link = {"frmAvgBlock", "AcmeSeries", "pond.zon", "zones", 3};
    r.annualGroundLoad = values.next();
    for (int i = 0; i <= 1; ++i) {
        values.fill(r.peakLoad[i], r.unitPower[i], r.pumpCOP[i], r.systemCOP[i], r.systemFlow[i],
                    r.totalLength[i]);
        d.parallelLoops[i] = static_cast<int16_t>(6 + i);
        values.fill(r.maxParallelLoops[i], r.approachTemp[i], r.loopHeadLoss[i],
                    r.headerHeadLoss[i]);
    }
    d.freezePoint = 20;
    // What the pages derive: what the pipe sizes and the soil give. The inlet and water
    // temperatures and the header runs come back as written, whichever side of each other
    // they lie.
    DerivePipeValues(d);
    DeriveSoilValues(d);
    return file;
}

// What a reader gives back of a written design: the items the file does not hold keep the
// reader's starting values, and the COP the finance import reads follows the pump COP.
SurfaceWaterDesignFile AsRead(SurfaceWaterDesignFile file) {
    const SurfaceWaterDesign start;
    SizingResults& r = file.design.results;
    r.totalCapacity = start.results.totalCapacity;
    r.primaryHeaderFlow = start.results.primaryHeaderFlow;
    r.branchHeaderFlow = start.results.branchHeaderFlow;
    r.circuitFlow = start.results.circuitFlow;
    r.seasonalCOP = {r.pumpCOP[0], r.pumpCOP[1], 0};
    return file;
}

TEST(SurfaceWaterDesignFileTest, EveryItemComesBackWhereItWasWritten) {
    const SurfaceWaterDesignFile written = DistinctFile();
    const auto path = FilePath("round.zav");
    WriteSurfaceWaterDesignFile(path, written);

    SurfaceWaterDesignFile read;
    ReadSurfaceWaterDesignFile(path, read);
    const SurfaceWaterDesignFile expected = AsRead(written);
    EXPECT_EQ(read.information, expected.information);
    EXPECT_EQ(read.link, expected.link);
    EXPECT_EQ(read.design, expected.design);
    EXPECT_DOUBLE_EQ(read.version, 6.5);
    EXPECT_FALSE(read.valuesReplaced);
}

TEST(SurfaceWaterDesignFileTest, LinesFollowTheLayout) {
    const auto path = FilePath("layout.zav");
    const auto lines = WrittenLines(path, WriteSurfaceWaterDesignFile, DistinctFile());
    ASSERT_EQ(lines.size(), 106u + 2 + 13);  // two comment lines; how the results stood
    EXPECT_EQ(lines[0], "Vantry Data File Version 6.5");
    EXPECT_EQ(lines[1], "Surface Water Design");
    EXPECT_EQ(lines[4], "#2024-03-05#");
    EXPECT_EQ(lines[16], "2");
    EXPECT_EQ(lines[18], "low water in August");
    EXPECT_EQ(lines[19 + 9], "2");                    // headerLines(0) in the first pass
    EXPECT_EQ(lines[19 + 26 + 3 + 12 + 3], "Brine");  // the typed fluid name
    EXPECT_EQ(lines[19 + 26 + 3 + 12 + 19], "AcmeSeries");
    EXPECT_EQ(lines[106 + 2 - 2], "frmAvgBlock");
    EXPECT_EQ(lines[106 + 2 - 1], "20");
}

TEST(SurfaceWaterDesignFileTest, StrayLineBreaksInCommentsKeepTheLaterItemsInPlace) {
    SurfaceWaterDesignFile file = DistinctFile();
    file.information.comments = "one\rtwo\nthree\r\nfour";
    const auto path = FilePath("breaks.zav");
    WriteSurfaceWaterDesignFile(path, file);
    SurfaceWaterDesignFile read;
    ReadSurfaceWaterDesignFile(path, read);
    EXPECT_EQ(read.information.comments, "one\r\ntwo\r\nthree\r\nfour");
    EXPECT_EQ(read.design, AsRead(file).design);
}

TEST(SurfaceWaterDesignFileTest, EmptyCommentsTakeOneEmptyLine) {
    SurfaceWaterDesignFile file;
    file.information.comments.clear();
    const auto path = FilePath("empty.zav");
    const auto lines = WrittenLines(path, WriteSurfaceWaterDesignFile, file);
    EXPECT_EQ(lines[16], "1");
    EXPECT_EQ(lines[17], "");
    SurfaceWaterDesignFile read;
    ReadSurfaceWaterDesignFile(path, read);
    EXPECT_EQ(read.information.comments, "");
}

TEST(SurfaceWaterDesignFileTest, OlderVersionsLackTheLinkTypeOrTheFreezePoint) {
    struct Case {
        const char* versionText;
        bool readsLinkType;
        bool readsFreezePoint;
    };
    const Case cases[] = {
        {"1.9", false, false},  {"5.0", true, false},
        {"5.1", true, true},    {"16.5", true, true},  // the last three characters: 6.5
        {"6.12", false, false},                        // ".12": older than 2
    };
    const auto path = FilePath("older.zav");
    std::vector<std::string> lines =
        WrittenLines(path, WriteSurfaceWaterDesignFile, DistinctFile());
    lines.resize(lines.size() - 13);  // how the results stood, which no older file keeps
    for (const Case& c : cases) {
        std::vector<std::string> older = lines;
        older[0] = std::string("Vantry Data File Version ") + c.versionText;
        if (!c.readsFreezePoint) older.pop_back();
        if (!c.readsLinkType) older.pop_back();
        WriteLines(path, older);
        SurfaceWaterDesignFile read;
        ReadSurfaceWaterDesignFile(path, read);
        EXPECT_EQ(read.link.linkType, c.readsLinkType ? "frmAvgBlock" : "") << c.versionText;
        EXPECT_EQ(read.design.freezePoint, c.readsFreezePoint ? 20 : 32) << c.versionText;
        EXPECT_EQ(read.design.results.totalLength, DistinctFile().design.results.totalLength);
    }
}

// A file of the release before, whose kept items end after the refusal flags, reads whole:
// its digest and flags as written, and nothing of how the results were found.
TEST(SurfaceWaterDesignFileTest, AFileEndingAfterTheRefusalFlagsReadsWhole) {
    const auto path = FilePath("before.zav");
    SurfaceWaterDesignFile written = DistinctFile();
    written.saved.zonesDigest = std::string(40, 'd');
    written.saved.notSized = {false, true};
    WriteSurfaceWaterDesignFile(path, written);
    EditLines(path, [](auto& lines) { lines.resize(lines.size() - 1 - kFoundWithLines); });
    SurfaceWaterDesignFile read;
    ReadSurfaceWaterDesignFile(path, read);
    EXPECT_EQ(read.saved.zonesDigest, written.saved.zonesDigest);
    EXPECT_EQ(read.saved.notSized, written.saved.notSized);
    EXPECT_FALSE(read.saved.foundWithKnown);
    EXPECT_EQ(read.link, written.link);
}

// This program's files read by the two releases before, over new and sized designs, linked and
// not, with each refused mode: none is refused, and each reads every value it knows as written.
TEST(SurfaceWaterDesignFileTest, TheReleasesBeforeReadEveryValueAsWritten) {
    design_tests::ExpectEveryVariantReadByTheEarlierReleasesAsWritten<SurfaceWaterDesignFile>(
        FilePath("earlier.zav"), SurfaceWaterDesignFileLayout(),
        {{"new", SurfaceWaterDesignFile{}}, {"sized", DistinctFile()}},
        {"frmAvgBlock", "NW", "h.zon", "Zones", 1}, WriteSurfaceWaterDesignFile,
        [](const std::filesystem::path& path) {
            SurfaceWaterDesignFile file;
            ReadSurfaceWaterDesignFile(path, file);
            return file;
        },
        {}, {});
}

// The parallel circuits the results were found at, on the file's last line, are held to their
// boxes' rule and to the most the results allow, which a Calculate holds them to: a count past
// them is kept as the box keeps it and told; a cut inside the line ends the file early.
TEST(SurfaceWaterDesignFileTest, TheCircuitsTheResultsWereFoundAtMeetTheirBoxesRules) {
    const auto path = FilePath("found-at.zav");
    SurfaceWaterDesignFile written = DistinctFile();
    written.design.results.maxParallelLoops = {8, 3};
    written.saved.foundAt = {2, 3};
    WriteSurfaceWaterDesignFile(path, written);
    const int lastLine = static_cast<int>(design_tests::Lines(path).size());
    ASSERT_EQ(design_tests::Lines(path).back(), "Results Found At 2 3");
    struct Edit {
        const char* line;
        std::vector<int16_t> kept;
        bool told;
    };
    const Edit edits[] = {
        {"Results Found At 1 1", {1, 1}, false},         {"Results Found At 8 3", {8, 3}, false},
        {"Results Found At 9 3", {1, 3}, true},          {"Results Found At 8 4", {8, 1}, true},
        {"Results Found At 0 1", {1, 1}, true},          {"Results Found At 32767 32767", {1, 1}, true},
        {"Results Found At 40000 2", {1, 2}, true},      {"Results Found At 2", {2, 1}, true},
    };
    for (const Edit& edit : edits) {
        design_tests::ReplaceLastLine(path, edit.line);
        SurfaceWaterDesignFile read;
        ReadSurfaceWaterDesignFile(path, read);
        EXPECT_EQ(read.saved.foundAt, edit.kept) << edit.line;
        EXPECT_EQ(read.valuesReplaced, edit.told) << edit.line;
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
    design_tests::ExpectEveryCutInsideEndsEarly(path, "Results Found At 2 3", [](const auto& file) {
        SurfaceWaterDesignFile read;
        ReadSurfaceWaterDesignFile(file, read);
    });
}

TEST(SurfaceWaterDesignFileTest, AFileEndingEarlyKeepsWhatWasReadBeforeItsEnd) {
    const auto path = FilePath("short.zav");
    WriteSurfaceWaterDesignFile(path, DistinctFile());
    // Ends inside the cooling results.
    EditLines(path, [](auto& lines) { lines.resize(19 + 26 + 3 + 12 + 24 + 3); });

    SurfaceWaterDesignFile read;
    EXPECT_EQ(RaisedNumber([&] { ReadSurfaceWaterDesignFile(path, read); }),
              runtime::kInputPastEndOfFile);
    EXPECT_EQ(read.link.zoneNumber, 3);
    EXPECT_EQ(read.design.results.pumpCOP[0], DistinctFile().design.results.pumpCOP[0]);
    EXPECT_EQ(read.design.results.systemCOP[0], SurfaceWaterDesign().results.systemCOP[0]);
}

TEST(SurfaceWaterDesignFileTest, ACommentCountOffTheCommentLinesStopsTheReading) {
    const auto path = FilePath("above.zav");
    SurfaceWaterDesignFile file = DistinctFile();
    file.information.comments = "a\r\nb";
    design_tests::ExpectCommentCountsOffTheLinesRefused(
        path, [&] { WriteSurfaceWaterDesignFile(path, file); },
        [&] {
            SurfaceWaterDesignFile read;
            ReadSurfaceWaterDesignFile(path, read);
            return false;
        },
        runtime::kInputPastEndOfFile);
}

TEST(SurfaceWaterDesignFileTest, EachCountIsReadByTheLayoutItsLinesHold) {
    const auto path = FilePath("counted.zav");
    SurfaceWaterDesignFile file = DistinctFile();
    design_tests::ExpectEveryCountReadByTheLinesItFits(
        path,
        [&](const std::string& comments) {
            file.information.comments = comments;
            WriteSurfaceWaterDesignFile(path, file);
        },
        106, 3, [&] {
            SurfaceWaterDesignFile read;
            ReadSurfaceWaterDesignFile(path, read);
            return design_tests::CountedRead{read.information.comments, read.saved};
        });
}

TEST(SurfaceWaterDesignFileTest, ACountBeyondSixteenBitsCannotBeRead) {
    const auto path = FilePath("overflow.zav");
    WriteSurfaceWaterDesignFile(path, DistinctFile());
    // parallelLoops(0)
    EditLines(path, [](auto& lines) { lines[19 + 26 + 3 + 12 + 24 + 6] = "40000"; });
    SurfaceWaterDesignFile read;
    EXPECT_EQ(RaisedNumber([&] { ReadSurfaceWaterDesignFile(path, read); }),
              runtime::kInvalidFileValue);
    EXPECT_EQ(RaisedNumber([&] { ReadSurfaceWaterDesignFile(FilePath("none.zav"), read); }),
              runtime::kFileNotFound);
}

TEST(SurfaceWaterDesignFileTest, FlowsAndFluidPropertiesMeetTheFluidPagesLimits) {
    SurfaceWaterDesignFile written = DistinctFile();
    SurfaceWaterDesign& d = written.design;
    d.flowRate = 500;
    d.minflowRate = {0, -3};
    d.specificHeat = 20000;
    d.fluidDensity = -1;
    const auto design = FilePath("limits.zav");
    WriteSurfaceWaterDesignFile(design, written);
    const auto defaults = FilePath("vtysw.ini");
    WriteSurfaceWaterDefaultsFile(defaults, {d, ""});

    SurfaceWaterDesignFile fromDesign;
    ReadSurfaceWaterDesignFile(design, fromDesign);
    SurfaceWaterDefaults fromDefaults;
    ReadSurfaceWaterDefaultsFile(defaults, fromDefaults);
    EXPECT_TRUE(fromDesign.valuesReplaced);
    for (const SurfaceWaterDesign& read : {fromDesign.design, fromDefaults.design}) {
        EXPECT_EQ(read.flowRate, 3);
        // A zero takes what the box gives it when the user leaves it.
        EXPECT_EQ(read.minflowRate, (std::array<double, 2>{3, 3}));
        EXPECT_EQ(read.specificHeat, 1);
        EXPECT_EQ(read.fluidDensity, 62.4);
    }
}

TEST(SurfaceWaterDefaultsFileTest, KeepsTheInputsButNotHeadersLinkOrResults) {
    SurfaceWaterDesignFile saved = DistinctFile();
    const auto path = FilePath("vtysw.ini");
    const auto lines =
        WrittenLines(path, WriteSurfaceWaterDefaultsFile, {saved.design, "AcmeSeries"});
    ASSERT_EQ(lines.size(), 38u);
    EXPECT_EQ(lines[0], "Vantry Initialization File Version 6.5");
    EXPECT_EQ(lines[21], "Brine");
    EXPECT_EQ(lines[37], "AcmeSeries");

    SurfaceWaterDefaults read;
    ReadSurfaceWaterDefaultsFile(path, read);
    const SurfaceWaterDesign& s = saved.design;
    const SurfaceWaterDesign& d = read.design;
    EXPECT_EQ(read.activeSeries, "AcmeSeries");
    EXPECT_EQ(d.inletTemp, s.inletTemp);
    EXPECT_EQ(d.results.unitOutletTemp, s.results.unitOutletTemp);
    EXPECT_EQ(d.extremeDay, s.extremeDay);
    EXPECT_EQ(d.waterLoopTemp, s.waterLoopTemp);
    EXPECT_EQ(d.otherFluidName, "Brine");
    EXPECT_EQ(d.loopStyle, 1);
    EXPECT_EQ(d.pumpMotorEfficiency, s.pumpMotorEfficiency);
    EXPECT_EQ(d.surfaceWaterType, 4);
    // Not in the file: headers, parallel circuits, extra power, results, freeze point.
    const SurfaceWaterDesign builtIn;
    EXPECT_EQ(d.headerLines, builtIn.headerLines);
    EXPECT_EQ(d.headerLength, builtIn.headerLength);
    EXPECT_EQ(d.parallelLoops, builtIn.parallelLoops);
    EXPECT_EQ(d.extraKW, builtIn.extraKW);
    EXPECT_EQ(d.results.totalLength, builtIn.results.totalLength);
    EXPECT_EQ(d.freezePoint, builtIn.freezePoint);
}

TEST(SurfaceWaterDefaultsFileTest, AShortFileKeepsItsLinesAndTheBuiltInRest) {
    const auto path = FilePath("vtysw.ini");
    WriteSurfaceWaterDefaultsFile(path, {DistinctFile().design, "AcmeSeries"});
    EditLines(path, [](auto& lines) {
        lines.resize(20);
        lines[19] = "";  // an empty number line reads as 0
    });
    SurfaceWaterDefaults read;
    EXPECT_EQ(RaisedNumber([&] { ReadSurfaceWaterDefaultsFile(path, read); }),
              runtime::kInputPastEndOfFile);
    EXPECT_EQ(read.design.waterLoopTemp[1], DistinctFile().design.waterLoopTemp[1]);
    EXPECT_EQ(read.design.flowRate, DistinctFile().design.flowRate);
    EXPECT_EQ(read.design.percentAntifreeze, 0);
    EXPECT_EQ(read.design.fluidType, SurfaceWaterDesign().fluidType);
    EXPECT_EQ(read.activeSeries, "");
}

// A new design's file, nothing linked, cut within its kept block (after its digest and first
// refusal flag among others): told as cut short.
TEST(SurfaceWaterDesignFileTest, AFileCutInItsKeptBlockIsToldAsCutShort) {
    const auto path = FilePath("cut.zav");
    design_tests::ExpectEveryCutInTheKeptBlockToldAsCutShort(
        path, [&] { WriteSurfaceWaterDesignFile(path, SurfaceWaterDesignFile{}); },
        [&]() -> std::optional<runtime::RunTimeError> {
            SurfaceWaterDesignFile read;
            ReadSurfaceWaterDesignFile(path, read);
            return std::nullopt;
        },
        13, 3);
}

}  // namespace
}  // namespace surfacewater
