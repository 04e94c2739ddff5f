// The borehole design file and defaults file: what the writer puts on which line, round trips,
// the version gates of older files and files that end early.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "design/borehole/BoreholeFiles.h"
#include "design/tests/DesignFileFixtures.h"
#include "design/tests/EarlierReleaseReaders.h"
#include "design/tests/LastLineChecks.h"
#include "platform/ProgramFolder.h"
#include "runtime/testing/RaisedError.h"

namespace borehole {
namespace {

using runtime::tests::RaisedNumber;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

using design_tests::EditLines;
using design_tests::FilePath;
using design_tests::Lines;
using design_tests::WrittenLines;

// A design in which every item of the files holds a value of its own, so that two items that
// changed places would show, and each within the rule of the box that shows it.
BoreholeDesignFile DistinctFile() {
    BoreholeDesignFile file;
    file.information = design_tests::DistinctInformation();

    BoreholeDesign& d = file.design;
    design_tests::DistinctValues values(1.5);
    for (int k = 0; k <= 1; ++k) {
        values.fill(d.inletTemp[k], d.unitOutletTemp[k], d.inletLoadAirTemp[k],
                    d.inletLoadWaterTemp[k], d.pipeDiameter[k], d.minflowRate[k]);
        d.reserved1[k] = static_cast<int16_t>(7 + k);
        values.fill(d.reserved2[k], d.reserved3[k]);
    }
    for (double& kw : d.extraKW) kw = values.next();
    values.fill(d.flowRate, d.percentAntifreeze);
    d.fluidType = 7;
    d.otherFluidName = "Brine X";
    values.fill(d.fluidDensity, d.specificHeat, d.groundTemp, d.thermalConductivity,
                d.thermalDiffusivity);
    d.pipeSize = 2;
    d.pipeType = 4;
    d.flowType = 1;
    d.pipePlacement = 2;
    d.pipeConfiguration = 1;
    values.fill(d.boreholeDiameter, d.groutConductivity);
    // Pipes that fit the borehole, and a grout of the box's range.
    d.pipeDiameter = {1.875, 1.625};
    d.boreholeDiameter = 7.125;
    d.groutConductivity = 2.375;
    d.pipeResistance = 0.001;  // the least a box shows: a resistance below it is a 0
    d.boreholeResistance = 0.1 + 0.2;  // a value without a short decimal form
    d.patternRows = {3, 4};
    d.boreSeparation = values.next();
    d.boresPerParallelLoop = 3;
    values.fill(d.numberOfYears, d.reserved4, d.reserved5, d.reserved6, d.pumpMotorEfficiency);
    d.freezePoint = 15;
    values.fill(d.diffusionLimit, d.fixedLength);
    d.savedFixedLength = d.fixedLength;
    d.fixedLengthMode = true;
    d.useExternalFile = true;
    d.gridFileName = "field.txt";
    d.boreholeNumber = 31;
    d.soilType = 8;
    values.fill(d.towerMotorEfficiency[0], d.towerMotorEfficiency[1]);
    SizingResults& r = d.results;
    for (int m = 0; m <= 1; ++m) {
        values.fill(r.peakLoad[m], r.peakDemand[m], r.pumpCOP[m], r.systemCOP[m],
                    r.systemFlowRate[m], r.requiredLength[m], r.reserved7[m], r.reserved8[m],
                    r.reserved9[m]);
        r.temperaturePenalty[m] = -values.next();
        r.hybridPercent[m] = values.next();
        r.peakOnly[m] = m;
    }
    r.seasonalCOP = {r.pumpCOP[0], r.pumpCOP[1], 0};
    r.annualGroundLoad = -values.next();
    values.fill(r.condenserCapacity, r.requiredCondenserCapacity, r.coolingTowerFlowRate,
                r.coolingRange, r.coolingTowerHours, r.boilerCapacity);

    file.link = {"frmAvgBlock", "AcmeSeries 9", "house.zon", "zones", 3};
    values.fill(d.savedInletTemp[0], d.savedInletTemp[1], d.savedOutletTemp[0],
                d.savedOutletTemp[1]);
    file.saved = {{false, true}, std::string(40, 'f'), {{86.5, 48.25}, {51.625, 36.5}, {true, false}, true, true, false}, true, {}};
    d.useGFunction = true;
    return file;
}

TEST(BoreholeDesignFile, WritesEachItemOnItsLineAndReadsItAllBack) {
    const auto path = FilePath("Site.zav");
    const BoreholeDesignFile written = DistinctFile();
    const auto lines = WrittenLines(path, WriteBoreholeDesignFile, written);
    // Three comment lines, and after the soil type what the fixed length mode keeps, how the
    // results stood and the sizing's method.
    ASSERT_EQ(lines.size(), 115u + 3u + 17u + 1u);
    EXPECT_EQ(lines[0], "Vantry Data File Version 6.5");
    EXPECT_EQ(lines[1], "Borehole Design");
    EXPECT_EQ(lines[2], "Library");
    EXPECT_EQ(lines[4], "#2024-03-05#");
    EXPECT_EQ(lines[16], "3");  // comment count
    EXPECT_EQ(lines[17], "a");
    EXPECT_EQ(lines[19], "c");
    EXPECT_EQ(lines[20], "2.75");  // block A starts with the cooling inlet temperature
    EXPECT_EQ(lines[26], "7");     // reserved integer of mode 0
    EXPECT_EQ(lines[43], "7");     // fluid type after the three powers and two inputs
    EXPECT_EQ(lines[44], "Brine X");
    EXPECT_EQ(lines[69], "house.zon");
    EXPECT_EQ(lines[70], "zones");
    EXPECT_EQ(lines[71], "3");
    EXPECT_EQ(lines[91], "frmAvgBlock");  // the tail starts after the results block
    EXPECT_EQ(lines[113], "1");           // fixed length mode
    EXPECT_EQ(lines[114], "1");           // grid file in use
    EXPECT_EQ(lines[115], "field.txt");
    EXPECT_EQ(lines[116], "31");
    EXPECT_EQ(lines[117], "8");  // soil type, where older readers stop
    EXPECT_EQ(lines[122], std::string(40, 'f'));
    EXPECT_EQ(lines[123], "0");  // cooling not refused
    EXPECT_EQ(lines[124], "1");  // heating refused
    EXPECT_EQ(lines[125], "86.5");  // the cooling inlet the results were found at
    EXPECT_EQ(lines[128], "36.5");  // the heating capacity they show
    EXPECT_EQ(lines[129], "1");     // the cooling Peak box
    EXPECT_EQ(lines[131], "1");     // found with the g-function
    EXPECT_EQ(lines[132], "1");     // in the residential view
    EXPECT_EQ(lines[133], "0");     // saved not current
    EXPECT_EQ(lines[134], "Results Found With 9 Above");
    EXPECT_EQ(lines[135], "Use G Function 1");

    const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
    EXPECT_DOUBLE_EQ(read.version, 6.5);
    EXPECT_EQ(read.information, written.information);
    EXPECT_EQ(read.link, written.link);
    EXPECT_EQ(read.design, written.design);
    EXPECT_EQ(read.saved, written.saved);
    EXPECT_FALSE(read.cutShort);
}

// A file that ends at the soil type, as one written before the fixed length mode kept the
// sizing's inlets, or with blank lines after it: the sizing's inlets and outlets are the
// design's, no mode was refused, and nothing tells how its zones stood.
TEST(BoreholeDesignFile, AFileEndingAtTheSoilTypeKeepsTheInletsItShows) {
    const BoreholeDesignFile full = DistinctFile();
    for (const int blanks : {0, 2}) {
        SCOPED_TRACE(blanks);
        const auto path = FilePath("Older.zav");
        WriteBoreholeDesignFile(path, full);
        EditLines(path, [blanks](auto& lines) {
            lines.resize(lines.size() - 18);
            lines.insert(lines.end(), static_cast<std::size_t>(blanks), std::string());
        });
        const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
        EXPECT_FALSE(read.cutShort);
        EXPECT_EQ(read.design.savedInletTemp, full.design.inletTemp);
        EXPECT_EQ(read.design.savedOutletTemp, full.design.unitOutletTemp);
        EXPECT_EQ(read.saved, SavedResults{});
        EXPECT_EQ(read.design.soilType, full.design.soilType);
    }
}

// A file that ends after the refusal flags, as one written before the results kept what they
// were found with: it reads whole, with its digest and flags, and says it holds nothing more.
TEST(BoreholeDesignFile, AFileEndingAfterTheRefusalFlagsReadsWhole) {
    const BoreholeDesignFile full = DistinctFile();
    const auto path = FilePath("Before.zav");
    WriteBoreholeDesignFile(path, full);
    EditLines(path, [](auto& lines) { lines.resize(lines.size() - 2 - kFoundWithLines); });
    const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
    EXPECT_FALSE(read.cutShort);
    // Such a file says nothing of the sizing's method: the box opens unticked.
    borehole::BoreholeDesign expected = full.design;
    expected.useGFunction = false;
    EXPECT_FALSE(read.gFunctionSaid);
    EXPECT_EQ(read.design, expected);
    EXPECT_EQ(read.saved.notSized, full.saved.notSized);
    EXPECT_EQ(read.saved.zonesDigest, full.saved.zonesDigest);
    EXPECT_FALSE(read.saved.foundWithKnown);
    // Cut within them, it ends early.
    WriteBoreholeDesignFile(path, full);
    EditLines(path, [](auto& lines) { lines.resize(lines.size() - 4); });
    EXPECT_TRUE(ReadBoreholeDesignFile(path).cutShort);
}

// This program's files read by the two releases before, over new and sized designs, at fixed
// length with the inlets the results were found at, linked and not, with each Peak box and
// refused mode: none is refused, and each reads every value it knows as written.
TEST(BoreholeDesignFile, TheReleasesBeforeReadEveryValueAsWritten) {
    BoreholeDesignFile fresh;
    fresh.information = NewProjectInformation();
    BoreholeDesignFile fixedLength = fresh;
    fixedLength.design.fixedLengthMode = true;
    fixedLength.design.savedInletTemp = {92.2, 48.9};
    fixedLength.saved.foundWith.inletTemp = {92.2, 48.9};
    design_tests::ExpectEveryVariantReadByTheEarlierReleasesAsWritten<BoreholeDesignFile>(
        FilePath("Earlier.zav"), BoreholeDesignFileLayout(),
        {{"new", fresh}, {"fixed length", fixedLength}, {"sized", DistinctFile()}},
        {"frmAvgBlock", "NW", "h.zon", "Zones", 1}, WriteBoreholeDesignFile,
        [](const std::filesystem::path& path) {
            BoreholeDesignFile read = ReadBoreholeDesignFile(path);
            if (read.cutShort) throw *read.cutShort;
            return read;
        },
        [](BoreholeDesignFile& file, const std::array<bool, 2>& peakOnly) {
            for (int mode = 0; mode <= 1; ++mode) {
                file.design.results.peakOnly[mode] = peakOnly[mode] ? 1 : 0;
            }
            file.saved.foundWith.peakOnly = peakOnly;
        },
        // The release before keeps the method only as the one its results were found with; the
        // one before that keeps none, and its files open without it.
        [](BoreholeDesignFile& file, design_tests::EarlierRelease) {
            file.design.useGFunction = file.saved.foundWithKnown && file.saved.foundWith.gFunction;
        });
}

TEST(BoreholeDesignFile, CommentsComeBackLineForLine) {
    const auto path = FilePath("Comments.zav");
    for (const std::string comments : {"", "one", "a\r\nb\r\nc", "ends\r\n", "\r\n\r\n"}) {
        BoreholeDesignFile file = DistinctFile();
        file.information.comments = comments;
        WriteBoreholeDesignFile(path, file);
        EXPECT_EQ(ReadBoreholeDesignFile(path).information.comments, comments);
    }
    BoreholeDesignFile file = DistinctFile();
    file.information.comments = "";
    WriteBoreholeDesignFile(path, file);
    EXPECT_EQ(Lines(path).size(), 116u + 17u + 1u);  // N = 1 and one empty line
    // Breaks typed as a bare LF are written as lines too and come back as CR LF.
    file.information.comments = "x\ny";
    WriteBoreholeDesignFile(path, file);
    EXPECT_EQ(ReadBoreholeDesignFile(path).information.comments, "x\r\ny");
}

TEST(BoreholeDesignFile, ALineBreakInsideATextCannotShiftTheItems) {
    const auto path = FilePath("Breaks.zav");
    BoreholeDesignFile file = DistinctFile();
    file.information.projectName = "two\nlines";
    WriteBoreholeDesignFile(path, file);
    const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
    EXPECT_EQ(read.information.projectName, "two lines");
    EXPECT_EQ(read.design, file.design);
}

// A file of an older version: the current file cut at the end of the last group the version
// holds, with the version in line 1.
std::filesystem::path OlderFile(const std::string& version, size_t keptLines) {
    const auto path = FilePath("Old" + version + ".zav");
    WriteBoreholeDesignFile(path, DistinctFile());
    EditLines(path, [&](auto& lines) {
        lines.resize(keptLines);
        lines[0] = "Vantry Data File Version " + version;
    });
    return path;
}

TEST(BoreholeDesignFile, OlderVersionsGiveTheItemsTheyLackTheirDefaults) {
    const BoreholeDesignFile full = DistinctFile();
    const BoreholeDesign& d = full.design;

    // 2.0: the link type, and nothing after it.
    const auto v20 = ReadBoreholeDesignFile(OlderFile("2.0", 92));
    EXPECT_EQ(v20.link.linkType, "frmAvgBlock");
    EXPECT_DOUBLE_EQ(v20.design.results.coolingRange, d.unitOutletTemp[0] - d.inletTemp[0]);
    EXPECT_EQ(v20.design.extraKW, (std::array<double, 7>{}));
    EXPECT_DOUBLE_EQ(v20.design.pumpMotorEfficiency, 85);
    EXPECT_EQ(v20.design.towerMotorEfficiency, (std::array<double, 2>{85, 85}));
    EXPECT_EQ(v20.design.gridFileName, "ZAV_No_Grid_File");
    EXPECT_FALSE(v20.design.useExternalFile);
    EXPECT_EQ(v20.design.boreholeNumber, 12);  // 3 x 4
    EXPECT_DOUBLE_EQ(v20.design.fixedLength, 300);
    EXPECT_DOUBLE_EQ(v20.design.savedFixedLength, 300);
    EXPECT_DOUBLE_EQ(v20.design.freezePoint, 32);
    EXPECT_EQ(v20.design.soilType, 3);
    // What the older file does hold is read.
    EXPECT_EQ(v20.design.results.pumpCOP, d.results.pumpCOP);
    EXPECT_DOUBLE_EQ(v20.design.results.seasonalCOP[1], d.results.pumpCOP[1]);

    // 1.x: no link type.
    EXPECT_EQ(ReadBoreholeDesignFile(OlderFile("1.5", 91)).link.linkType, "");

    // 4.0: the hybrid and tower values, not the version 5 group.
    const auto v40 = ReadBoreholeDesignFile(OlderFile("4.0", 106));
    EXPECT_EQ(v40.design.extraKW, d.extraKW);
    EXPECT_DOUBLE_EQ(v40.design.results.coolingRange, d.results.coolingRange);
    EXPECT_FALSE(v40.design.fixedLengthMode);
    EXPECT_EQ(v40.design.soilType, 3);

    // 5.0: everything but the soil type.
    const auto v50 = ReadBoreholeDesignFile(OlderFile("5.0", 117));
    EXPECT_TRUE(v50.design.fixedLengthMode);
    EXPECT_EQ(v50.design.gridFileName, "field.txt");
    EXPECT_DOUBLE_EQ(v50.design.savedFixedLength, d.fixedLength);
    EXPECT_EQ(v50.design.soilType, 3);
}

TEST(BoreholeDesignFile, FlagsAndNumbersAreReadLeniently) {
    const auto path = FilePath("Lenient.zav");
    WriteBoreholeDesignFile(path, DistinctFile());
    EditLines(path, [](auto& lines) {
        lines[113] = "-1";       // any number but 0 turns a flag on
        lines[114] = "";         // an empty line reads 0
        lines[20] = " 90.5abc";  // the leading number
    });
    const auto read = ReadBoreholeDesignFile(path);
    EXPECT_TRUE(read.design.fixedLengthMode);
    EXPECT_FALSE(read.design.useExternalFile);
    EXPECT_DOUBLE_EQ(read.design.inletTemp[0], 90.5);
}

// A file that ends early keeps what was read before its end and says it was cut short; the
// file on disk is left as it is.
TEST(BoreholeDesignFile, AFileCutShortKeepsTheItemsReadBeforeItsEnd) {
    const BoreholeDesignFile full = DistinctFile();
    const BoreholeDesignFile start{
        NewProjectInformation(), NewBoreholeDesign(false), {}, 0, std::nullopt, {}, {}, {}};
    struct Case {
        std::size_t lines;
        bool projectRead, resultsRead, countRead;
    };
    for (const Case& c : {Case{1, false, false, false}, Case{3, true, false, false},
                          Case{91, true, true, false},     // after the results, though it says 6.5
                          Case{117, true, true, true},     // all but the soil type
                          // ends in what the results were found with, after its opening line
                          Case{130, true, true, true}}) {
        SCOPED_TRACE(c.lines);
        const auto path = FilePath("Short.zav");
        WriteBoreholeDesignFile(path, full);
        EditLines(path, [&c](auto& lines) { lines.resize(c.lines); });
        const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
        EXPECT_TRUE(read.cutShort);
        EXPECT_EQ(read.information.projectName,
                  c.projectRead ? full.information.projectName : start.information.projectName);
        EXPECT_EQ(read.design.results.requiredLength, c.resultsRead
                                                          ? full.design.results.requiredLength
                                                          : start.design.results.requiredLength);
        // Without its own count the field counts its rows.
        EXPECT_EQ(read.design.boreholeNumber,
                  c.countRead ? full.design.boreholeNumber : RowsProduct(read.design.patternRows));
        EXPECT_EQ(Lines(path).size(), c.lines);
    }
    WriteBoreholeDesignFile(FilePath("Whole.zav"), full);
    EXPECT_FALSE(ReadBoreholeDesignFile(FilePath("Whole.zav")).cutShort);
}

TEST(BoreholeDesignFile, AnUnreadableFileRaisesAndReturnsNothing) {
    const auto path = FilePath("Bad.zav");
    WriteBoreholeDesignFile(path, DistinctFile());
    EditLines(path, [](auto& lines) { lines[4] = "#not a date#"; });
    EXPECT_EQ(RaisedNumber([&] { ReadBoreholeDesignFile(path); }), runtime::kInvalidFileValue);

    EXPECT_EQ(RaisedNumber([] { ReadBoreholeDesignFile(FilePath("missing.zav")); }),
              runtime::kFileNotFound);
}

// The method on the file's last line is read as its box's flag is: on for any number but 0. The
// file keeps it whatever the value, and its results are those of the method they record; a cut
// inside the line ends the file early, its items before kept.
TEST(BoreholeDesignFile, TheMethodLineIsReadAsItsBoxsFlag) {
    const auto path = FilePath("method.zav");
    BoreholeDesignFile written = DistinctFile();
    written.design.useGFunction = true;
    written.saved.foundWith.gFunction = false;
    WriteBoreholeDesignFile(path, written);
    ASSERT_EQ(Lines(path).back(), "Use G Function 1");
    const std::pair<const char*, bool> edits[] = {
        {"Use G Function 0", false}, {"Use G Function 1", true}, {"Use G Function -1", true},
        {"Use G Function 2", true},  {"Use G Function ", false}, {"Use G Function x", false}};
    for (const auto& [line, on] : edits) {
        design_tests::ReplaceLastLine(path, line);
        const BoreholeDesignFile read = ReadBoreholeDesignFile(path);
        EXPECT_EQ(read.design.useGFunction, on) << line;
        EXPECT_TRUE(read.methodKept) << line;
        EXPECT_FALSE(read.saved.foundWith.gFunction) << line;
        EXPECT_FALSE(read.cutShort) << line;
    }
    design_tests::ExpectEveryCutInsideEndsEarly(path, "Use G Function 1", [](const auto& file) {
        const BoreholeDesignFile read = ReadBoreholeDesignFile(file);
        if (read.cutShort) throw *read.cutShort;
    });
}

TEST(BoreholeDesignFile, DatesWithATimeOfDayAreRead) {
    const auto path = FilePath("Time.zav");
    WriteBoreholeDesignFile(path, DistinctFile());
    EditLines(path, [](auto& lines) { lines[4] = "#2019-07-04 13:45:00#"; });
    EXPECT_EQ(ReadBoreholeDesignFile(path).information.currentDate, year{2019} / month{7} / day{4});
}

TEST(BoreholeDefaultsFile, HoldsTheInputsOfTheDesignInItsOwnLayout) {
    const auto path = FilePath("vtybh.ini");
    const BoreholeDesignFile file = DistinctFile();
    const auto lines = WrittenLines(path, WriteBoreholeDefaultsFile, {file.design, "AcmeSeries 9"});
    ASSERT_EQ(lines.size(), 53u);
    EXPECT_EQ(lines[0], "Vantry Initialization File Version 6.5");
    EXPECT_EQ(lines[1], "Borehole Design");
    EXPECT_EQ(lines[23], "Brine X");
    EXPECT_EQ(lines[47], "AcmeSeries 9");
    EXPECT_EQ(lines[51], "1");  // fixed length mode
    EXPECT_EQ(lines[52], "8");

    // Read over a new design: the inputs come from the file, everything else stays.
    BoreholeDefaults start{NewBoreholeDesign(false), ""};
    const BoreholeDefaults read = ReadBoreholeDefaultsFile(path, start);
    const BoreholeDesign& d = file.design;
    EXPECT_EQ(read.activeSeries, "AcmeSeries 9");
    EXPECT_EQ(read.design.inletTemp, d.inletTemp);
    EXPECT_EQ(read.design.unitOutletTemp, d.unitOutletTemp);
    EXPECT_EQ(read.design.otherFluidName, "Brine X");
    EXPECT_EQ(read.design.patternRows, d.patternRows);
    EXPECT_DOUBLE_EQ(read.design.pumpMotorEfficiency, d.pumpMotorEfficiency);
    EXPECT_TRUE(read.design.fixedLengthMode);
    EXPECT_DOUBLE_EQ(read.design.savedFixedLength, d.fixedLength);
    EXPECT_EQ(read.design.soilType, 8);
    // Not in the defaults file.
    EXPECT_EQ(read.design.extraKW, start.design.extraKW);
    EXPECT_EQ(read.design.gridFileName, "ZAV_No_Grid_File");
    EXPECT_EQ(read.design.results, start.design.results);
}

TEST(BoreholeDefaultsFile, OlderVersionsKeepTheStartValuesAndSoilType3) {
    const auto path = FilePath("vtybh.ini");
    WriteBoreholeDefaultsFile(path, {DistinctFile().design, ""});
    const BoreholeDefaults start{NewBoreholeDesign(false), ""};

    EditLines(path, [](auto& lines) {
        lines[0] = "Vantry Initialization File Version 4.0";
        lines.resize(48);
    });
    const auto v40 = ReadBoreholeDefaultsFile(path, start);
    EXPECT_DOUBLE_EQ(v40.design.freezePoint, 32);
    EXPECT_DOUBLE_EQ(v40.design.diffusionLimit, 30);
    EXPECT_DOUBLE_EQ(v40.design.fixedLength, 300);
    EXPECT_FALSE(v40.design.fixedLengthMode);
    EXPECT_EQ(v40.design.soilType, 3);

    WriteBoreholeDefaultsFile(path, {DistinctFile().design, ""});
    EditLines(path, [](auto& lines) {
        lines[0] = "Vantry Initialization File Version 5.0";
        lines.resize(52);
    });
    const auto v50 = ReadBoreholeDefaultsFile(path, start);
    EXPECT_TRUE(v50.design.fixedLengthMode);
    EXPECT_EQ(v50.design.soilType, 3);

    // Ends after line 30 although it says 5.0: lines 3 to 30 are applied, the rest keeps the
    // start values.
    EditLines(path, [](auto& lines) { lines.resize(30); });
    const auto cut = ReadBoreholeDefaultsFile(path, start);
    EXPECT_TRUE(cut.cutShort);
    EXPECT_EQ(cut.design.inletTemp, DistinctFile().design.inletTemp);  // line 3 on
    EXPECT_DOUBLE_EQ(cut.design.groundTemp, DistinctFile().design.groundTemp);
    EXPECT_EQ(cut.design.patternRows, start.design.patternRows);  // past line 30
    EXPECT_EQ(cut.design.fixedLengthMode, start.design.fixedLengthMode);
    EXPECT_EQ(Lines(path).size(), 30u);
}

}  // namespace
}  // namespace borehole
