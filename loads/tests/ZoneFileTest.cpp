/*
 * Writes and reads zone files in a scratch folder to pin down their line layout, the blocks that
 * older versions had, and what happens when reading or writing fails. The format is one value a
 * line with no markers between blocks, so the version in the header and the zone count below it
 * decide what a line means. Some tests write with WriteZoneFile and look at the raw lines; others
 * build lines with OldFile, alter a few and hand them to ReadZoneFile. The last test needs no file
 * and picks the default active series from a pump catalogue.
 */
#include <gtest/gtest.h>

#include <limits>

#include "LoadsTestSupport.h"
#include "loads/ZoneFile.h"
#include "platform/ProgramFolder.h"
#include "runtime/Val.h"

namespace {

using namespace ModLoadsIO;
using loads_tests::ZoneConditions;
using loads_tests::ZonesPath;
using loads_tests::DistinctZone;
using loads_tests::ExpectSameFileContents;
using loads_tests::RaisedNumber;
using loads_tests::ReadLines;
using loads_tests::WriteLines;

class ZoneFileTest : public ::testing::Test {
protected:
    // The folder is emptied before each test, so a file left by an earlier one cannot be read in
    // place of a new one or make a file exist that a test needs absent. remove_all accepts a
    // folder that is not there yet.
    void SetUp() override {
        std::filesystem::remove_all(ZonesPath(""));
        std::filesystem::create_directories(ZonesPath(""));
    }
};

TEST_F(ZoneFileTest, ZonesAndConditionsReadBackAsWritten) {
    for (const int count : {0, 1, 3}) {
        std::vector<Zone> zones;
        for (int i = 0; i < count; ++i) zones.push_back(DistinctZone(i + 1));
        const auto path = ZonesPath("round" + std::to_string(count) + ".zon");
        WriteZoneFile(path, zones, ZoneConditions());

        // Ten lines do not depend on the zones: the header, the count and 8 lines of conditions. A
        // zone adds 83: 30 for its record, 3 for its load flows and 50 for its monthly block, so
        // three zones make 259 lines.
        EXPECT_EQ(ReadLines(path).size(), static_cast<std::size_t>(10 + 83 * count));
        const ZoneFileContents read = ReadZoneFile(path, "unused");
        EXPECT_EQ(read.version, 6.5);
        EXPECT_EQ(read.conditions, ZoneConditions());
        ASSERT_EQ(read.zones.size(), zones.size());
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(i);
            ExpectSameFileContents(read.zones[i], zones[i]);
            EXPECT_EQ(read.zones[i].name(), "");  // the list names them
            // The reader has to make new pumps; a shared one would let an edit of the zone read
            // change the zone that was written.
            EXPECT_NE(read.zones[i].pump(), zones[i].pump());
        }
    }
}

TEST_F(ZoneFileTest, TheLayoutPutsEachBlockWhereItBelongs) {
    Zone zone = DistinctZone(2);
    zone.pump()->setNominalFlow(750);
    WriteZoneFile(ZonesPath("one.zon"), {zone}, ZoneConditions());
    const auto lines = ReadLines(ZonesPath("one.zon"));
    // With one zone, the record takes indices 2 to 31, the load flows 32 to 34, the design values
    // 35 to 37, the rating conditions 38 to 42 and the monthly block 43 to 92. With more zones the
    // later blocks move down, as a block holds its lines for all zones before the next block
    // begins.
    ASSERT_EQ(lines.size(), 93u);
    EXPECT_EQ(lines[0], "Zone Data File Version 6.5");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "2001.75");                           // gains (0, 0)
    EXPECT_EQ(lines[10], "207");                              // hours, cooling
    EXPECT_EQ(lines[25], "  Office wing 2, east ");           // title, blanks kept
    EXPECT_EQ(lines[28], "NW02");                             // pump name
    EXPECT_EQ(lines[30], "3");                                // number of units
    EXPECT_EQ(lines[32], "750");                              // nominal flow
    EXPECT_EQ(lines[35], "2.75");                             // flow per ton
    EXPECT_EQ(lines[38], "Northfield ThermalNH Series");      // active series
    EXPECT_EQ(lines[39], "66.5");                             // air, cooling
    EXPECT_EQ(lines[42], "104.5");                            // water, heating
    // Val turns the text back into a number, so the check does not depend on how the number is
    // spelled.
    EXPECT_EQ(runtime::Val(lines[43]), zone.hoursAtPeak(0));  // monthly block
    EXPECT_EQ(runtime::Val(lines[92]), zone.peakLoads(11, 1));
}

TEST_F(ZoneFileTest, NumbersUseAPointAndLineBreaksInTextsCannotShiftTheFile) {
    Zone zone = DistinctZone(1);
    // Written as it is, the break would split the title over two lines and shift the values after
    // it. Carriage return and line feed each become a blank, hence the two blanks in the title
    // read back.
    zone.setTitle("North\r\nwing");
    zone.setDays(5.25);
    WriteZoneFile(ZonesPath("point.zon"), {zone}, ZoneConditions());
    const auto lines = ReadLines(ZonesPath("point.zon"));
    EXPECT_EQ(lines[24], "5.25");
    const ZoneFileContents read = ReadZoneFile(ZonesPath("point.zon"), "");
    EXPECT_EQ(read.zones[0].title(), "North  wing");
    EXPECT_EQ(read.zones[0].days(), 5.25);
    // The active series comes after the title in the file, so it reads back right only if the
    // title took a single line.
    EXPECT_EQ(read.conditions.activeSeries, ZoneConditions().activeSeries);
}

// Lines of a one-zone file as an older program wrote it: the zone record, then the blocks that
// version had.
std::vector<std::string> OldFile(const std::string& version, bool loadFlow, bool design,
                                 bool rating) {
    // The zone record is 30 lines: 8 gains, 2 hours, 12 pump figures, and 8 more from the days to
    // the custom pump mark. The flags have to suit the version, since nothing else in the file
    // tells the reader which blocks follow.
    std::vector<std::string> lines = {"Zone Data File Version " + version, "1"};
    // The four cooling periods come before the four heating ones, so gains (3, 1) is i = 1 x 4 + 3
    // = 7 and holds 17.
    for (int i = 0; i < 8; ++i) lines.push_back(std::to_string(10 + i));
    lines.insert(lines.end(), {"1200", "800"});
    for (int i = 0; i < 12; ++i) lines.push_back("3.5");
    lines.insert(lines.end(),
                 {"5", "Old wing", "Aldergrove Climate", "AG Series", "AG036", "0", "2", "0"});
    if (loadFlow) lines.insert(lines.end(), {"1200", "1150", "1100"});
    if (design) lines.insert(lines.end(), {"2.5", "90", "45"});
    if (rating) lines.insert(lines.end(), {"Aldergrove ClimateAG Series", "68", "52", "72", "98"});
    return lines;
}

TEST_F(ZoneFileTest, OlderVersionsReadTheirBlocksAndDefaultTheRest) {
    struct Case {
        std::string header;
        bool loadFlow, design, rating;
    };
    const Case cases[] = {
        {"1.0", false, false, false},
        {"2.0", true, true, false},
        {"2.1", true, true, true},
        {"x.y", false, false, false},  // not a number: version 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const auto path = ZonesPath("old.zon");
        WriteLines(path, OldFile(c.header, c.loadFlow, c.design, c.rating));
        // The series passed in is a fallback, used where the file has no rating block.
        const ZoneFileContents read = ReadZoneFile(path, "Northfield ThermalNW Series");
        ASSERT_EQ(read.zones.size(), 1u);
        const Zone& zone = read.zones[0];
        EXPECT_EQ(zone.gains(3, 1), 17);
        EXPECT_EQ(zone.hours(1), 800);
        EXPECT_EQ(zone.title(), "Old wing");
        EXPECT_EQ(zone.pump()->number(), 2);

        EXPECT_EQ(zone.pump()->nominalFlow(), c.loadFlow ? 1200 : 0);
        EXPECT_EQ(zone.pump()->elf(1), c.loadFlow ? 1100 : 0);
        EXPECT_EQ(read.conditions.flowRate, c.design ? 2.5 : 3.0);
        EXPECT_EQ(read.conditions.inletTemp[0], c.design ? 90 : 85);
        EXPECT_EQ(read.conditions.inletTemp[1], c.design ? 45 : 50);
        EXPECT_EQ(read.conditions.activeSeries,
                  c.rating ? "Aldergrove ClimateAG Series" : "Northfield ThermalNW Series");
        EXPECT_EQ(read.conditions.inletLoadAirTemp[0], c.rating ? 68 : 67);
        EXPECT_EQ(read.conditions.inletLoadWaterTemp[0], c.rating ? 52 : 55);
        EXPECT_EQ(read.conditions.inletLoadAirTemp[1], c.rating ? 72 : 70);
        EXPECT_EQ(read.conditions.inletLoadWaterTemp[1], c.rating ? 98 : 100);
        // No monthly block before version 5.
        EXPECT_EQ(zone.hoursAtPeak(0), 3);
        EXPECT_EQ(zone.hoursAtPeak(1), 3);
        EXPECT_EQ(zone.totalLoads(5, 0), 0);
    }
}

TEST_F(ZoneFileTest, NumberLinesReadLenientlyAndWholeFieldsRoundHalfToEven) {
    auto lines = OldFile("2.1", true, true, true);
    // A number ends at the first character that cannot belong to it, so this line gives 12.5 and
    // "n/a" gives 0. Gains are not whole fields and keep their fraction.
    lines[2] = "  12.5 kBtu";  // gains (0, 0)
    lines[3] = "n/a";          // gains (1, 0)
    // Halves go to the even neighbour: 2000.5 to 2000, 0.5 to 0 and 2.5 to 2. Rounding them up
    // would give 2001, 1 and 3, and a pump type of 1 is a different kind of pump.
    lines[10] = "2000.5";      // hours, cooling
    lines[29] = "0.5";         // pump type
    lines[30] = "2.5";         // number of units
    WriteLines(ZonesPath("lenient.zon"), lines);
    // The zone is copied out because the contents returned are gone at the end of this statement;
    // a reference to the element would dangle.
    const Zone zone = ReadZoneFile(ZonesPath("lenient.zon"), "").zones[0];
    EXPECT_EQ(zone.gains(0, 0), 12.5);
    EXPECT_EQ(zone.gains(1, 0), 0);
    EXPECT_EQ(zone.hours(0), 2000);
    EXPECT_EQ(zone.pump()->pumpType(), 0);
    EXPECT_EQ(zone.pump()->number(), 2);
}

TEST_F(ZoneFileTest, AFileThatFailsPartWayGivesNothing) {
    // Version 6.5 calls for 93 lines with one zone. OldFile gives 43 with its three blocks and one
    // is taken off, so the lines run out inside the rating block.
    auto cut = OldFile("6.5", true, true, true);
    cut.resize(cut.size() - 1);  // the monthly block and the last rating line are missing
    WriteLines(ZonesPath("cut.zon"), cut);
    auto negative = OldFile("2.1", true, true, true);
    // A negative count is a bad value with its own error, not a file of no zones.
    negative[1] = "-2";
    WriteLines(ZonesPath("negative.zon"), negative);
    WriteLines(ZonesPath("empty.zon"), {});

    struct Case {
        const char* name;
        int32_t error;
    };
    const Case cases[] = {
        {"cut.zon", runtime::kInputPastEndOfFile},
        {"negative.zon", runtime::kInvalidFileValue},
        {"empty.zon", runtime::kInputPastEndOfFile},
        {"absent.zon", runtime::kFileNotFound},
    };
    for (const Case& c : cases) {
        // The error leaves ReadZoneFile as an exception, so the caller never receives half-filled
        // contents.
        EXPECT_EQ(RaisedNumber([&] { ReadZoneFile(ZonesPath(c.name), ""); }), c.error) << c.name;
    }
}

TEST_F(ZoneFileTest, AFailedWriteKeepsTheOldFile) {
    const auto path = ZonesPath("keep.zon");
    WriteZoneFile(path, {DistinctZone(1)}, ZoneConditions());
    const std::string before = loads_tests::ReadBytes(path);
    Zone bad = DistinctZone(2);
    // The bad value sits in the second zone, behind a good one. A writer that put its lines
    // straight into the target would have overwritten the old file before it met the error.
    bad.setGains(0, 0, std::numeric_limits<double>::infinity());  // cannot be written
    EXPECT_EQ(RaisedNumber([&] {
                  WriteZoneFile(path, {DistinctZone(3), bad}, ZoneConditions());
              }),
              runtime::kOverflow);
    EXPECT_EQ(loads_tests::ReadBytes(path), before);
}

TEST(DefaultActiveSeriesTest, FirstManufacturerWithItsFirstSeries) {
    heatpumps::LoadsPumpIndex catalogue;
    EXPECT_EQ(DefaultActiveSeries(catalogue), "");
    // The list has more slots than there are manufacturers, so its size is not the count.
    catalogue.zavMfgCount = 2;
    catalogue.zavPumpNames.resize(3);
    // The second maker and the second series would both come first in the alphabet, so the result
    // shows that the catalogue's own order decides. Maker and series are joined with nothing
    // between them, as in the active series line of a zone file.
    catalogue.zavPumpNames[0].mfgInfo.mfgName = "Northfield Thermal";
    catalogue.zavPumpNames[0].seriesInfo(0).seriesName = "NW Series";
    catalogue.zavPumpNames[0].seriesInfo(1).seriesName = "NH Series";
    catalogue.zavPumpNames[1].mfgInfo.mfgName = "Aldergrove Climate";
    EXPECT_EQ(DefaultActiveSeries(catalogue), "Northfield ThermalNW Series");
}

}  // namespace
