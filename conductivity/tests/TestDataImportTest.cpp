#include "conductivity/TestDataImport.h"

#include <gtest/gtest.h>

#include <cmath>

#include "conductivity/LineSourceAnalysis.h"
#include "conductivity/TestUnitModels.h"
#include "conductivity/tests/SyntheticTest.h"
#include "runtime/RunTimeError.h"

namespace conductivity {
namespace {

using testing::LogLine;
using testing::WriteFixture;

const std::filesystem::path kData = KORVANE_TEST_DATA_DIR;
const std::string kHeader = "Log of our own\r\nheader line\r\n";

int ErrorNumberOf(const std::function<void()>& body) {
    try {
        body();
    } catch (const runtime::RunTimeError& error) {
        return error.number();
    }
    return 0;
}

TEST(SplitTestDataLine, KeepsOnlyCommaTerminatedFields) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"a,b,c,", {"a", "b", "c"}},
        {"a,b,c", {"a", "b"}},  // the text after the last comma is dropped
        {"no commas", {"no commas"}},
        {"1,2,3,4,5,6,7,8,9,", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SplitTestDataLine(c.line), c.fields) << c.line;
    EXPECT_EQ(ErrorNumberOf([] { SplitTestDataLine("1,2,3,4,5,6,7,8,9,10,"); }),
              runtime::kSubscriptOutOfRange);
}

TEST(ParseRecordTime, ReadsTheUsAndIsoForms) {
    const int64_t morning = ParseRecordTime("3/4/2024 9:00:00 AM");
    EXPECT_EQ(ParseRecordTime("2024-03-04 09:00:00"), morning);
    EXPECT_EQ(ParseRecordTime("3/4/2024 1:30 PM") - morning, 4 * 3600 + 1800);
    EXPECT_EQ(ParseRecordTime("3/5/2024 12:00:00 AM") - morning, 15 * 3600);
    EXPECT_EQ(ParseRecordTime("3/4/2024") - morning, -9 * 3600);
    for (const char* text : {"", "yesterday", "13/40/2024", "3/4/2024 25:00", "3/4/2024 9:00 XM"}) {
        EXPECT_EQ(ErrorNumberOf([text] { ParseRecordTime(text); }), runtime::kTypeMismatch) << text;
    }
}

TEST(TestDataImport, APressureLogGivesTheGroundItWasMadeFrom) {
    TestLog log = ReadTestDataFile(kData / "tc-pressure-48h.csv", 51);
    EXPECT_TRUE(log.pressureFormat);
    // The stop line is record 49; it and the complete record before it are not counted.
    EXPECT_EQ(log.recordCount, 47);
    EXPECT_EQ(log.records[47].elapsedSeconds, 47 * 3600);
    EXPECT_DOUBLE_EQ(log.records[47].lnElapsedHours, std::log(47.0));
    EXPECT_DOUBLE_EQ(log.records[0].lnElapsedHours, 0);
    EXPECT_DOUBLE_EQ(log.records[5].Power(), 6000);
    EXPECT_NEAR(log.records[5].pressures[1] - log.records[5].pressures[0], 1.6, 1e-12);
    EXPECT_NEAR(log.records[1].fluidTemps[2], 63, 1e-9);
    EXPECT_NEAR(log.records[1].TemperatureRise(), 12, 1e-9);

    FlowFromPressureDrop(log, {0, 5, 0});
    const LineSourceResult result = AnalyseLineSource(log, {12.0, 40.0}, 300);
    EXPECT_NEAR(result.conductivity, 1.2, 0.001);
    EXPECT_NEAR(result.averageFlow, 8, 1e-9);
}

TEST(TestDataImport, AStandardLogHasNoPressuresAndItsRiseUsesTheGroundAtImport) {
    const TestLog log = ReadTestDataFile(kData / "tc-standard-24h.txt", 50);
    EXPECT_FALSE(log.pressureFormat);
    EXPECT_EQ(log.recordCount, 24);
    EXPECT_DOUBLE_EQ(log.records[3].pressures[0], 0);
    EXPECT_NEAR(log.records[1].TemperatureRise(), 13, 1e-9);
}

TEST(TestDataImport, TheStopRuleCountsRecordNumbersNotLines) {
    std::string text = kHeader;
    for (int i = 0; i < 8; ++i) {
        const std::string power = i == 5 ? "0" : "240";  // early zero: kept
        text += LogLine({i == 7 ? "12.7" : std::to_string(i),
                         "3/4/2024 " + std::to_string(9 + i) + ":00", power, "25", "60", "58"});
    }
    text += LogLine({"13", "3/4/2024 18:00", "0", "0", "52", "51"});
    const TestLog log = ReadTestDataFile(WriteFixture("stop.txt", text), 51);
    EXPECT_EQ(log.recordCount, 6);  // stop line at index 8
    EXPECT_DOUBLE_EQ(log.records[5].Power(), 0);
    EXPECT_EQ(log.records[7].recordNumber, 12);
}

TEST(TestDataImport, TheLastLineDecidesTheFormatAndBlankLinesAreNoRecords) {
    const std::string text =
        kHeader + LogLine({"0", "3/4/2024 9:00", "240", "25", "60", "58", "20", "21"}) +
        LogLine({"1", "3/4/2024 10:00", "240", "25", "61", "59", "7.5"}) + "\r\n";
    const TestLog log = ReadTestDataFile(WriteFixture("mixed.txt", text), 51);
    EXPECT_FALSE(log.pressureFormat);
    EXPECT_EQ(log.recordCount, 1);
    EXPECT_DOUBLE_EQ(log.records[0].pressures[1], 21);
}

TEST(TestDataImport, BrokenFilesRaiseTheirErrorNumbers) {
    const std::string first = LogLine({"0", "3/4/2024 9:00", "240", "25", "60", "58"});
    struct Case {
        const char* what;
        std::string text;
        int error;
    };
    const Case cases[] = {
        {"ends in the header", "only one line\r\n", runtime::kInputPastEndOfFile},
        {"no data line", kHeader, runtime::kInputPastEndOfFile},
        {"not a date", kHeader + LogLine({"0", "soon", "240", "25", "60", "58"}),
         runtime::kTypeMismatch},
        {"time going back",
         kHeader + first + LogLine({"1", "3/4/2024 8:00", "240", "25", "6", "5"}),
         runtime::kInvalidProcedureCall},
        {"record number too large", kHeader + LogLine({"40000", "3/4/2024", "1", "1", "1", "1"}),
         runtime::kOverflow},
        {"tenth field", kHeader + "0,3/4/2024,1,1,1,1,1,1,1,1,\r\n", runtime::kSubscriptOutOfRange},
    };
    for (const Case& c : cases) {
        const auto path = WriteFixture("broken.txt", c.text);
        EXPECT_EQ(ErrorNumberOf([&] { ReadTestDataFile(path, 51); }), c.error) << c.what;
    }
    EXPECT_EQ(ErrorNumberOf([] { ReadTestDataFile("/no/such/log.txt", 51); }),
              runtime::kFileNotFound);
}

TEST(TestDataImport, HoldsAtMost5001Records) {
    // One record a minute.
    std::string text = kHeader;
    for (int i = 0; i <= 5000; ++i) {
        const int minutes = i;
        text += std::to_string(i) + ",3/" + std::to_string(4 + minutes / 1440) + "/2024 " +
                std::to_string(minutes % 1440 / 60) + ":" + std::to_string(minutes % 60) +
                ",240,25,60,58,\r\n";
    }
    EXPECT_EQ(ReadTestDataFile(WriteFixture("full.txt", text), 51).recordCount, 5000);
    text += "5001,3/8/2024 9:00,240,25,60,58,\r\n";
    EXPECT_EQ(ErrorNumberOf([&] { ReadTestDataFile(WriteFixture("over.txt", text), 51); }),
              runtime::kSubscriptOutOfRange);
}

}  // namespace
}  // namespace conductivity
