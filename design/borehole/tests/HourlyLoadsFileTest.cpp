// The hourly loads file: header lines, quoted labels, the date check, the field and row limits,
// and what a failed read keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "design/borehole/HourlyLoadsFile.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"

namespace borehole {
namespace {

std::filesystem::path WriteFile(const std::string& name, const std::string& text) {
    const auto path = platform::ProgramFolder() / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const std::string kHeader = "title\r\nunits\r\nLabel,Date,Heating,Cooling\r\n";

// The error reading `path` raised (0 for none); `rows` counts the data rows read.
int ErrorOf(const std::filesystem::path& path, HourlyLoadTable& table, int& rows) {
    try {
        ReadHourlyLoadsFile(path, table, rows);
    } catch (const runtime::RunTimeError& error) {
        return error.number();
    }
    return 0;
}

int ErrorOf(const std::filesystem::path& path, HourlyLoadTable& table) {
    int rows = 0;
    return ErrorOf(path, table, rows);
}

TEST(HourlyLoadsFile, ReadsHeatingAndCoolingAfterThreeHeaderLines) {
    auto table = std::make_unique<HourlyLoadTable>();
    (*table)[5] = {9, 9};
    const auto path = WriteFile("loads.csv", kHeader +
                                                 "\"Hour, one\",1/1/2005 1:00,12.5,3x\r\n"
                                                 "h2,2005-01-01 2:00 PM,,40,a,b,c,d,e\r\n");
    EXPECT_EQ(ErrorOf(path, *table), 0);
    EXPECT_EQ((*table)[1], (std::array<double, 2>{3, 12.5}));
    EXPECT_EQ((*table)[2], (std::array<double, 2>{40, 0}));
    EXPECT_EQ((*table)[5], (std::array<double, 2>{0, 0}));  // zeroed before reading
}

TEST(HourlyLoadsFile, EveryDataRowFeedsItsHour) {
    // Data row k, counting from 1, carries k kBtu/h of heating and 1000 + k of cooling.
    std::string text = kHeader;
    for (int k = 1; k <= 48; ++k) {
        text += "h,1/1/2005 0:00," + std::to_string(k) + "," + std::to_string(1000 + k) + "\r\n";
    }
    auto table = std::make_unique<HourlyLoadTable>();
    (*table)[0] = {9, 9};
    int rows = 0;
    ASSERT_EQ(ErrorOf(WriteFile("two days.csv", text), *table, rows), 0);
    EXPECT_EQ(rows, 48);
    EXPECT_EQ((*table)[0], (std::array<double, 2>{0, 0}));  // the start of the run: no load
    for (int hour = 1; hour <= 48; ++hour) {
        EXPECT_EQ((*table)[hour], (std::array<double, 2>{1000.0 + hour, 1.0 * hour})) << hour;
    }
    EXPECT_EQ((*table)[49], (std::array<double, 2>{0, 0}));
}

TEST(HourlyLoadsFile, FailuresKeepTheRowsReadBefore) {
    struct Case {
        std::string badLine;
        int error;
    };
    const Case cases[] = {
        {"h,1/1/2005 3:00,1,2,3,4,5,6,7,8", 9},  // a tenth field
        {"h,\"1/1/2005 3:00\",1,2", 13},         // a quoted date does not parse
        {"h,soon,1,2", 13},
    };
    for (const Case& c : cases) {
        auto table = std::make_unique<HourlyLoadTable>();
        const auto path =
            WriteFile("bad.csv", kHeader + "h,1/1/2005 1:00,1,2\r\n" + c.badLine + "\r\n");
        int rows = -1;
        EXPECT_EQ(ErrorOf(path, *table, rows), c.error) << c.badLine;
        EXPECT_EQ((*table)[1], (std::array<double, 2>{2, 1}));
        EXPECT_EQ(rows, 1) << c.badLine;
    }
    auto table = std::make_unique<HourlyLoadTable>();
    EXPECT_EQ(ErrorOf(platform::ProgramFolder() / "none.csv", *table), runtime::kFileNotFound);
}

TEST(HourlyLoadsFile, ReadsCalendarDatesWithATimeOfDay) {
    const std::pair<const char*, bool> cases[] = {
        {"1/1/2005 1:00", true},
        {"12/31/2005 23:59:59", true},
        {" 1/1/05 12:00 am ", true},
        {"2004-02-29 0:00", true},
        {"2/29/2004 11:30 PM", true},
        // Not a day of the calendar, or not a time of day.
        {"2/29/2005 1:00", false},
        {"13/1/2005 1:00", false},
        {"4/31/2005 1:00", false},
        {"1/1/2005 24:00", false},
        {"1/1/2005 13:00 PM", false},
        {"1/1/2005 1:60", false},
        // Not the form.
        {"1/1/2005", false},
        {"1/1/2005 1:0", false},
        {"1/1/20051:00", false},
        {"2005-1-1 1:00 x", false},
        {"", false},
    };
    for (const auto& [text, isDate] : cases) EXPECT_EQ(IsDateAndTime(text), isDate) << text;
}

TEST(HourlyLoadsFile, ALineOfManyBlanksIsReadWithoutDeepRecursion) {
    // Tens of thousands of blanks once overflowed the stack of a recursive matcher.
    const std::string blanks(100000, ' ');
    EXPECT_TRUE(IsDateAndTime("1/1/2005" + blanks + "1:00" + blanks));
    auto table = std::make_unique<HourlyLoadTable>();
    const std::string text = std::string(kHeader) + "h,1/1/2005" + blanks + "0:00,1,2\n";
    EXPECT_EQ(ErrorOf(WriteFile("blanks.csv", text), *table), 0);
    EXPECT_EQ((*table)[1], (std::array<double, 2>{2, 1}));
}

TEST(HourlyLoadsFile, AYearFillsHoursUpTo8760AndNoMore) {
    std::string text = kHeader;
    for (int hour = 1; hour <= 8760; ++hour) text += "h,1/1/2005 0:00,1,2\n";
    auto table = std::make_unique<HourlyLoadTable>();
    int rows = 0;
    EXPECT_EQ(ErrorOf(WriteFile("year.csv", text), *table, rows), 0);
    EXPECT_EQ(rows, 8760);
    EXPECT_EQ((*table)[8760], (std::array<double, 2>{2, 1}));
    // A row beyond the year has no hour to feed.
    text += "h,1/1/2005 0:00,1,2\n";
    EXPECT_EQ(ErrorOf(WriteFile("year.csv", text), *table, rows), runtime::kSubscriptOutOfRange);
    EXPECT_EQ(rows, 8760);
}

TEST(HourlyLoadsFile, TheShippedExampleReadsAWeek) {
    auto table = std::make_unique<HourlyLoadTable>();
    const auto path = std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "Hourly Data" /
                      "Hourly Data Files" / "Example Office Week.csv";
    int rows = 0;
    ASSERT_EQ(ErrorOf(path, *table, rows), 0);
    EXPECT_EQ(rows, 7 * 24);
    EXPECT_EQ((*table)[1][1], 18.0);  // the first hour heats
    EXPECT_GT((*table)[11][0], 0);    // a weekday morning cools
    EXPECT_EQ((*table)[168][0], 0);   // the last hour of the week
    EXPECT_EQ((*table)[169][1], 0);   // beyond the file
}

}  // namespace
}  // namespace borehole
