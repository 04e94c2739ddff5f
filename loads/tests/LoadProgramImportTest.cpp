/*
 * Follows a load program's export from file to zone: the path gives the type code, the text is
 * read into totals and peaks by month and mode, blocks and hours are derived from those, and the
 * results go into a zone and the monthly buffers. The earlier tests check these steps with known
 * numbers; the FailedImportTest fixture then checks that an import that stops early leaves zone
 * and buffers alone. Months count from 0, and mode 0 is cooling, mode 1 heating.
 */
#include <gtest/gtest.h>

#include "LoadsTestSupport.h"
#include "loads/LoadProgramImport.h"
#include "platform/ProgramFolder.h"

namespace {

using namespace ModLoadsIO;
using loads_tests::TestData;
using loads_tests::ZoneWithPump;

TEST(LoadProgramImportTest, TypeCodeComesFromTheLastThreeCharactersInAnyCase) {
    struct Case {
        const char* path;
        int16_t type;
    };
    // The digit matters as well as the letters: gt4 passes and gt5 does not. A path of two
    // characters has no last three and must still give the unrecognised code.
    const Case cases[] = {
        {"/loads/office.gth", kSystemAnalyzerExport},
        {"OFFICE.GTH", kSystemAnalyzerExport},
        {"x.gt1", kTrace700Export},
        {"x.Gt3", kTrace700Export},
        {"x.GT4", kTrace700Export},
        {"x.gt5", kUnrecognisedExport},
        {"x.txt", kUnrecognisedExport},
        {"th", kUnrecognisedExport},
    };
    for (const Case& c : cases) EXPECT_EQ(LoadProgramFileType(c.path), c.type) << c.path;
}

TEST(LoadProgramImportTest, ReadsTotalsAndPeaksPastBlankItemsAndQuotedTitles) {
    const LoadProgramExport office = ReadLoadProgramFile(TestData("office.gth"));
    EXPECT_EQ(office.totals[0][0], 1000);
    EXPECT_EQ(office.totals[7][0], 15810);
    EXPECT_EQ(office.yearTotal[0], 75000);  // the file's own total, not the months' sum
    EXPECT_EQ(office.totals[11][1], 24000);
    EXPECT_EQ(office.yearTotal[1], 135300);
    EXPECT_EQ(office.peaks[6][0], 100000);
    EXPECT_EQ(office.peakMax[0], 100000);
    EXPECT_EQ(office.peaks[0][1], 150000);
    EXPECT_EQ(office.peakMax[1], 150000);

    // Thirteen values a row; the titles hold commas inside their quotes.
    const LoadProgramExport storage = ReadLoadProgramFile(TestData("storage.gt1"));
    EXPECT_EQ(storage.totals[11][0], 100);
    EXPECT_EQ(storage.yearTotal[0], 1200);
    EXPECT_EQ(storage.peaks[5][0], 50000);
    EXPECT_EQ(storage.peakMax[1], 0);
}

// Office: cooling peak 100,000 Btu/h in July and August, August with the larger total 15,810
// kBtu: factor 15810 / (31 x 24 x 100) = 0.2125, other blocks (100 x 24 x 0.2125 - 400) / 20
// = 5.5; hours 75,000 x 1000 / 100,000 = 750. Heating peak 150,000 in January with 30,000 kBtu:
// factor 30000 / (31 x 24 x 150) = 0.26882, other blocks (3600 x 0.26882 - 600) / 20 =
// 18.387; hours 135,300 x 1000 / 150,000 = 902.
TEST(LoadProgramImportTest, WritesBlocksHoursDaysAndMonthsIntoTheZone) {
    Zone zone = ZoneWithPump();
    zone.setName("Zone 4");
    zone.setTitle("Lobby");
    // The hours at peak have to survive the import along with the name and title, while the 99 in
    // a block must give way to the derived 18.387.
    zone.setHoursAtPeak(0, 3);
    zone.setGains(3, 1, 99);
    MonthlyLoadBuffers buffers;
    // Row 12 lies past the twelve months; its 77 shows that the import leaves that row alone.
    buffers.setMonthlyTotalLoads(12, 0, 77);

    const LoadProgramImport result =
        ImportLoadProgramFile(TestData("office.gth"), true, &zone, buffers);
    EXPECT_TRUE(result.imported);
    EXPECT_EQ(result.fileType, kSystemAnalyzerExport);
    EXPECT_FALSE(result.message);

    // A day at the cooling factor needs 100 x 24 x 0.2125 = 510 kBtu. The four-hour peak block
    // supplies 400 of it, and the other 20 hours share the remaining 110, hence 5.5.
    const double coolingOther = 5.5;
    const double heatingOther = (3600 * 30000.0 / 111600 - 600) / 20;
    // Rows are periods and columns are modes. The cooling peak goes into period 1 and the heating
    // peak into period 0; the remaining blocks hold the derived load.
    const double expected[4][2] = {{coolingOther, 150},
                                   {100, heatingOther},
                                   {coolingOther, heatingOther},
                                   {coolingOther, heatingOther}};
    for (int period = 0; period < 4; ++period) {
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_NEAR(zone.gains(period, mode), expected[period][mode], 1e-9)
                << period << "," << mode;
        }
    }
    EXPECT_EQ(zone.hours(0), 750);
    EXPECT_EQ(zone.hours(1), 902);
    EXPECT_EQ(zone.days(), 7);
    EXPECT_EQ(zone.totalLoads(7, 0), 15810);
    EXPECT_EQ(zone.peakLoads(11, 1), 140000);
    // Untouched.
    EXPECT_EQ(zone.name(), "Zone 4");
    EXPECT_EQ(zone.title(), "Lobby");
    EXPECT_EQ(zone.hoursAtPeak(0), 3);

    EXPECT_EQ(buffers.monthlyTotalLoads(7, 0), 15810);
    EXPECT_EQ(buffers.monthlyPeakLoads(0, 1), 150000);
    EXPECT_EQ(buffers.monthlyYearTotal(0), 75000);
    EXPECT_EQ(buffers.monthlyPeakMax(1), 150000);
    EXPECT_EQ(buffers.monthlyEqvHours(0), 750);
    EXPECT_EQ(buffers.monthlyEqvHours(1), 902);
    EXPECT_EQ(buffers.monthlyTotalLoads(12, 0), 77);
}

TEST(LoadProgramImportTest, LowFactorsAndAZeroPeakLeaveTheOtherBlocksEmpty) {
    // Cooling factor 100 / (31 x 24 x 50) is below 1/6; heating has no peak at all.
    Zone zone = ZoneWithPump();
    MonthlyLoadBuffers buffers;
    ASSERT_TRUE(ImportLoadProgramFile(TestData("storage.gt1"), true, &zone, buffers).imported);
    // At this factor the day needs 50 x 24 x 100 / 37,200 = 3.2 kBtu, yet four hours at the peak
    // alone give 200. The remainder for the other blocks would be negative, so they become 0. The
    // limit of 1/6 is 4 / 24, where the remainder is exactly 0.
    const double expected[4][2] = {{0, 0}, {50, 0}, {0, 0}, {0, 0}};
    for (int period = 0; period < 4; ++period) {
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_EQ(zone.gains(period, mode), expected[period][mode]);
        }
    }
    EXPECT_EQ(zone.hours(0), 24);  // 1200 x 1000 / 50000
    // A zero peak cannot be divided by, so the hours have to come out as 0.
    EXPECT_EQ(zone.hours(1), 0);
}

// Puts July and August at the same cooling peak of 1000. The file's maximum is passed separately,
// so that a test can make no month match it.
LoadProgramExport ExportWithPeaks(double july, double august, double peakMax) {
    LoadProgramExport file;
    file.totals[6][0] = july;
    file.totals[7][0] = august;
    file.peaks[6][0] = file.peaks[7][0] = 1000;
    file.peakMax[0] = peakMax;
    return file;
}

TEST(LoadProgramImportTest, PeakMonthIsTheLargestTotalAmongTheMonthsAtThePeak) {
    EXPECT_EQ(PeakMonth(ExportWithPeaks(900, 950, 1000), 0), 7);
    // On equal totals the earlier month stays, so July (6) is chosen.
    EXPECT_EQ(PeakMonth(ExportWithPeaks(900, 900, 1000), 0), 6);
    EXPECT_EQ(PeakMonth(ExportWithPeaks(900, 950, 1200), 0), 0);  // no month at the maximum

    // 4380 hours from 876,000 kBtu at 200,000 Btu/h; the peak block is 200 kBtu/h.
    LoadProgramExport file = ExportWithPeaks(900, 950, 1000);
    file.yearTotal[1] = 876000;
    // No month is given a heating peak here, so the hours and the peak block have to come from the
    // file's own yearly figures: 876,000 x 1000 / 200,000 = 4380.
    file.peakMax[1] = 200000;
    const ImportedZoneLoads loads = DeriveZoneLoads(file);
    EXPECT_EQ(loads.hours[1], 4380);
    EXPECT_EQ(loads.gains[0][1], 200);
}

// Gives zone and buffers marker values before an import that must fail, so that anything written
// before the failure shows up as a lost marker or a changed zero.
class FailedImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        zone_.setGains(1, 0, 12.5);
        zone_.setHours(0, 1500);
        zone_.setTotalLoads(3, 1, 444);
        buffers_.setMonthlyPeakMax(0, 321);
    }
    // Nothing of the zone or the buffers changed.
    void ExpectUnchanged() {
        EXPECT_EQ(zone_.gains(1, 0), 12.5);
        EXPECT_EQ(zone_.gains(0, 0), 0);
        EXPECT_EQ(zone_.hours(0), 1500);
        // A finished import would have set 7 days.
        EXPECT_EQ(zone_.days(), 0);
        EXPECT_EQ(zone_.totalLoads(3, 1), 444);
        EXPECT_EQ(buffers_.monthlyPeakMax(0), 321);
        EXPECT_EQ(buffers_.monthlyTotalLoads(0, 0), 0);
    }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = platform::ProgramFolder() / "import" / name;
        loads_tests::WriteBytes(path, text);
        return path;
    }

    Zone zone_ = ZoneWithPump();
    MonthlyLoadBuffers buffers_;
};

std::string Items(int count, const std::string& item) {
    std::string text;
    for (int i = 0; i < count; ++i) text += item + "\n";
    return text;
}

TEST_F(FailedImportTest, EachFailureSaysWhyAndChangesNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // A whole file is a title, 26 totals, a title and 26 peaks, with 13 values per mode: twelve
    // months, then the year's figure. So n/a stands in for a year total. In the last case 60,000 x
    // 1000 / 1000 = 60,000 hours exceed 32,767: the file reads well and fails only on its derived
    // hours, so nothing may be stored before those are known to fit.
    const Case cases[] = {
        {"short.gth", "\"t\"\n" + Items(26, "10") + "\"peaks\"\n" + Items(25, "5"),
         "Input past end of file - 62"},
        // Without a title before the peaks the first peak becomes the title: one item short.
        {"untitled.gt2", "\"t\"\n" + Items(26, "10") + Items(26, "5"),
         "Input past end of file - 62"},
        {"text.gt1",
         "\"t\"\n" + Items(12, "10") + "n/a\n" + Items(13, "10") + "\"p\"\n" + Items(26, "5"),
         "Type mismatch - 13"},
        // 60,000 hours do not fit the zone's 16-bit hours.
        {"hours.gt1",
         "\"t\"\n" + Items(12, "0") + "60000\n" + Items(13, "0") + "\"p\"\n" + Items(12, "0") +
             "1000\n" + Items(13, "0"),
         "Overflow - 6"},
    };
    for (const Case& c : cases) {
        const LoadProgramImport result =
            ImportLoadProgramFile(Write(c.name, c.text), true, &zone_, buffers_);
        ASSERT_TRUE(result.message) << c.name;
        EXPECT_EQ(result.message->Text(loads_tests::TableText), c.message) << c.name;
        EXPECT_EQ(result.message->icon, heatpumps::MessageIcon::Exclamation);
        EXPECT_FALSE(result.imported) << c.name;
        ExpectUnchanged();
    }
}

TEST_F(FailedImportTest, AMissingFileIsFileNotFound) {
    // The extension is a recognised one, so the import gets as far as opening the file.
    const LoadProgramImport result = ImportLoadProgramFile(
        platform::ProgramFolder() / "import" / "absent.gth", true, &zone_, buffers_);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->Text(loads_tests::TableText), "File not found - 53");
    ExpectUnchanged();
}

TEST_F(FailedImportTest, AnUnrecognisedTypeIsNamedAndNothingIsRead) {
    const LoadProgramImport result = ImportLoadProgramFile(
        TestData("office.gth").replace_extension(".gt5"), true, &zone_, buffers_);
    ASSERT_TRUE(result.message);
    EXPECT_EQ(result.message->Text(loads_tests::TableText), "Unrecognized loads file type.");
    EXPECT_EQ(result.message->icon, heatpumps::MessageIcon::None);
    EXPECT_FALSE(result.imported);
    ExpectUnchanged();
}

TEST_F(FailedImportTest, AWindowWithoutZonesImportsNothingAndSaysNothing) {
    // The false flag alone stops the import, even though a zone and a good file are supplied.
    const LoadProgramImport result =
        ImportLoadProgramFile(TestData("office.gth"), false, &zone_, buffers_);
    EXPECT_FALSE(result.message);
    EXPECT_FALSE(result.imported);
    ExpectUnchanged();
}

TEST(LoadProgramImportTest, WithoutASelectedZoneTheBuffersStillGetTheFile) {
    MonthlyLoadBuffers buffers;
    // A null zone is allowed: the file's figures and the hours derived from them still reach the
    // buffers.
    const LoadProgramImport result =
        ImportLoadProgramFile(TestData("office.gth"), true, nullptr, buffers);
    EXPECT_TRUE(result.imported);
    EXPECT_EQ(buffers.monthlyPeakMax(0), 100000);
    // The hours the zone would have been given.
    EXPECT_EQ(buffers.monthlyEqvHours(1), 902);
}

}  // namespace
