// Zone files changed one line at a time, as only a file can be: every number the reader keeps
// meets the rule of the box that shows it, a value the rule replaces marks the contents
// replaced, and a count that the rows cannot match stops the reading with a message naming
// the file (380).
#include <gtest/gtest.h>

#include <cmath>

#include "LoadsTestSupport.h"
#include "loads/ZoneFieldRules.h"
#include "loads/ZoneFile.h"
#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"
#include "runtime/TextFile.h"

namespace {

using namespace ModLoadsIO;
using loads_tests::ZoneConditions;
using loads_tests::ZonesPath;
using modLoads::LoadsForm;
using runtime::FieldRule;
namespace rules = modLoads::ZoneFieldRules;

// Lines (0-based) of a file of `zones` zones that hold texts, not numbers.
bool IsTextLine(std::size_t line, std::size_t zones) {
    if (line == 0) return true;  // header
    const std::size_t recordsEnd = 2 + 30 * zones;
    if (line >= 2 && line < recordsEnd) {
        const std::size_t field = (line - 2) % 30;
        return field >= 23 && field <= 26;  // reference label, maker, series, model
    }
    return line == recordsEnd + 3 * zones + 3;  // active series
}

// Every value the contents keep meets its box's rule.
void ExpectWithinRules(const ZoneFileContents& read, LoadsForm form) {
    const auto holds = [](const FieldRule& rule, double value) {
        EXPECT_TRUE(rule.Holds(value)) << value << " outside " << rule.low << ".." << rule.high;
    };
    for (const Zone& zone : read.zones) {
        const MiniPump& pump = *zone.pump();
        for (int mode = 0; mode <= 1; ++mode) {
            for (int period = 0; period < 4; ++period)
                holds(rules::kGains, zone.gains(period, mode));
            holds(rules::HoursRule(form), zone.hours(mode));
            holds(rules::kHoursAtPeak, zone.hoursAtPeak(mode));
            for (int month = 0; month < 12; ++month) {
                holds(rules::kMonthlyLoad, zone.totalLoads(month, mode));
                holds(rules::kMonthlyLoad, zone.peakLoads(month, mode));
            }
            for (const double amount : {pump.efficiency(mode), pump.watts(mode),
                                        pump.capacity(mode), pump.flowRate(mode)}) {
                holds(rules::kPumpAmount, amount);
            }
            EXPECT_EQ(rules::KeptPartLoadFactor(pump.plf(mode), pump.customPump() != 0),
                      pump.plf(mode));
            holds(rules::kLoadTemperature, pump.elt(mode));
            holds(rules::kLoadFlow, pump.elf(mode));
        }
        holds(rules::kDays, zone.days());
        holds(rules::kPumpType, pump.pumpType());
        holds(rules::kUnits, pump.number());
        holds(rules::kCustomPump, pump.customPump());
        holds(rules::kNominalFlow, pump.nominalFlow());
    }
    const ZoneDesignConditions& conditions = read.conditions;
    holds(rules::kFlowRate, conditions.flowRate);
    for (std::size_t mode = 0; mode < 2; ++mode) {
        holds(rules::kInletTemp[mode], conditions.inletTemp[mode]);
        holds(rules::kLoadAirTemp[mode], conditions.inletLoadAirTemp[mode]);
        holds(rules::kLoadWaterTemp[mode], conditions.inletLoadWaterTemp[mode]);
    }
}

class ZoneFileSweepTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(ZonesPath(""));
        std::filesystem::create_directories(ZonesPath(""));
        WriteZoneFile(ZonesPath("base.zon"),
                      {loads_tests::DistinctZone(1), loads_tests::DistinctZone(2)}, ZoneConditions());
        lines = loads_tests::ReadLines(ZonesPath("base.zon"));
    }

    // The base file with line `line` (1-based, as a user counts) holding `text`.
    std::filesystem::path Changed(std::size_t line, const std::string& text) {
        std::vector<std::string> changed = lines;
        changed[line - 1] = text;
        loads_tests::WriteLines(ZonesPath("changed.zon"), changed);
        return ZonesPath("changed.zon");
    }

    std::vector<std::string> lines;
};

TEST_F(ZoneFileSweepTest, EveryNumberLineAtEveryEdgeValueReadsWithinTheRulesOrNamesTheFile) {
    const char* const edges[] = {"0", "-1", "1e308", "1e-308", "", "text", "-1e999"};
    ASSERT_EQ(lines.size(), 10u + 2 * 83);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (IsTextLine(index, 2)) continue;
        for (const char* edge : edges) {
            const auto path = Changed(index + 1, edge);
            for (const LoadsForm form : {LoadsForm::frmAvgBlock, LoadsForm::frmZoneManage}) {
                SCOPED_TRACE("line " + std::to_string(index + 1) + " \"" + edge + "\" " +
                             (form == LoadsForm::frmAvgBlock ? "average block" : "zone manager"));
                ZoneFileContents read;
                try {
                    read = ReadZoneFile(path, "", form);
                } catch (const runtime::RunTimeError& error) {
                    EXPECT_EQ(error.number(), runtime::kInvalidFileValue);
                    EXPECT_NE(error.description().find("changed.zon"), std::string::npos);
                    continue;
                }
                ExpectWithinRules(read, form);
                // What was kept is kept again: nothing more is replaced on the next reading.
                WriteZoneFile(ZonesPath("again.zon"), read.zones, read.conditions);
                EXPECT_FALSE(ReadZoneFile(ZonesPath("again.zon"), "", form).valuesReplaced);
            }
        }
    }
}

TEST_F(ZoneFileSweepTest, AValueTheBoxWouldReplaceIsReplacedAndMarked) {
    struct Case {
        std::size_t line;  // in a one-zone file, 1-based
        const char* text;
        double (*kept)(const ZoneFileContents&);
        double expected;
    };
    const Case cases[] = {
        {15, "-1", [](const ZoneFileContents& r) { return r.zones[0].pump()->capacity(0); }, 0},
        {21, "-1", [](const ZoneFileContents& r) { return r.zones[0].pump()->capacity(1); }, 0},
        {25, "-1", [](const ZoneFileContents& r) { return r.zones[0].days(); }, 7},
        {36, "-1", [](const ZoneFileContents& r) { return r.conditions.flowRate; }, 3},
        {36, "0", [](const ZoneFileContents& r) { return r.conditions.flowRate; }, 3},
        {3, "1e308", [](const ZoneFileContents& r) { return r.zones[0].gains(0, 0); }, 0},
        {14, "1e308", [](const ZoneFileContents& r) { return r.zones[0].pump()->watts(0); }, 0},
        // A custom pump's part-load factor, typed: its box keeps one above 1 as 1.
        {17, "3", [](const ZoneFileContents& r) { return r.zones[0].pump()->plf(0); }, 1},
        {23, "-1", [](const ZoneFileContents& r) { return r.zones[0].pump()->plf(1); }, 0},
        {31, "40000",
         [](const ZoneFileContents& r) -> double { return r.zones[0].pump()->number(); }, 1},
        {37, "-5", [](const ZoneFileContents& r) { return r.conditions.inletTemp[0]; }, 85},
        {44, "30", [](const ZoneFileContents& r) { return r.zones[0].hoursAtPeak(0); }, 4},
    };
    WriteZoneFile(ZonesPath("one.zon"), {loads_tests::DistinctZone(1)}, ZoneConditions());
    lines = loads_tests::ReadLines(ZonesPath("one.zon"));
    for (const Case& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + " \"" + c.text + "\"");
        const ZoneFileContents read = ReadZoneFile(Changed(c.line, c.text), "");
        EXPECT_EQ(c.kept(read), c.expected);
        EXPECT_TRUE(read.valuesReplaced);
    }
    EXPECT_FALSE(ReadZoneFile(ZonesPath("one.zon"), "").valuesReplaced);
}

// A catalogue pump's part-load factors are its rating's, above 1 for a pump short of the zone's
// peak: they read back as rated, where a custom pump's read as its boxes keep them.
TEST_F(ZoneFileSweepTest, ARatedPartLoadFactorAboveOneReadsAsRated) {
    Zone rated = loads_tests::DistinctZone(2);
    ASSERT_EQ(rated.pump()->customPump(), 0);
    rated.pump()->setPlf(0, 1.0065);
    rated.pump()->setPlf(1, 1.0867);
    Zone typed = rated;
    typed.setPump(std::make_shared<MiniPump>(*rated.pump()));
    typed.pump()->setCustomPump(1);
    WriteZoneFile(ZonesPath("plf.zon"), {rated, typed}, ZoneConditions());
    const ZoneFileContents read = ReadZoneFile(ZonesPath("plf.zon"), "");
    EXPECT_EQ(read.zones[0].pump()->plf(0), 1.0065);
    EXPECT_EQ(read.zones[0].pump()->plf(1), 1.0867);
    EXPECT_EQ(read.zones[1].pump()->plf(0), 1);
    EXPECT_EQ(read.zones[1].pump()->plf(1), 1);
    EXPECT_TRUE(read.valuesReplaced);
}

// A pump's power and capacity nearer 0 than their least value are the 0 the boxes show, and a
// loop flow so near 0 takes the box's value for 0; the least values themselves stay.
TEST_F(ZoneFileSweepTest, ValuesBelowTheirLeastValueAreTakenAsTheBoxTakesZero) {
    using Kept = double (*)(const ZoneFileContents&);
    const struct {
        std::size_t line;  // in a one-zone file, 1-based
        Kept kept;
        double least;
        double zero;
    } cases[] = {
        {14, [](const ZoneFileContents& r) { return r.zones[0].pump()->watts(0); }, 0.001, 0},
        {15, [](const ZoneFileContents& r) { return r.zones[0].pump()->capacity(0); }, 0.001, 0},
        {20, [](const ZoneFileContents& r) { return r.zones[0].pump()->watts(1); }, 0.001, 0},
        {21, [](const ZoneFileContents& r) { return r.zones[0].pump()->capacity(1); }, 0.001, 0},
        {36, [](const ZoneFileContents& r) { return r.conditions.flowRate; }, 0.01, 3},
    };
    WriteZoneFile(ZonesPath("one.zon"), {loads_tests::DistinctZone(1)}, ZoneConditions());
    lines = loads_tests::ReadLines(ZonesPath("one.zon"));
    for (const auto& c : cases) {
        const std::pair<double, double> valuesKept[] = {
            {1e-308, c.zero}, {c.least * 0.99, c.zero}, {c.least, c.least}};
        for (const auto& [value, kept] : valuesKept) {
            const std::string text = runtime::ListItemText(value);
            SCOPED_TRACE("line " + std::to_string(c.line) + " \"" + text + "\"");
            const ZoneFileContents read = ReadZoneFile(Changed(c.line, text), "");
            EXPECT_EQ(c.kept(read), kept);
            EXPECT_EQ(read.valuesReplaced, kept != value);
        }
    }
}

TEST_F(ZoneFileSweepTest, TheHoursTakeTheRuleOfTheWindowThatReads) {
    // Line 11: the cooling hours of the first zone.
    const auto path = Changed(11, "9000");
    EXPECT_EQ(ReadZoneFile(path, "", LoadsForm::frmAvgBlock).zones[0].hours(0), 9000);
    const ZoneFileContents manager = ReadZoneFile(path, "", LoadsForm::frmZoneManage);
    EXPECT_EQ(manager.zones[0].hours(0), 0);
    EXPECT_TRUE(manager.valuesReplaced);
}

TEST_F(ZoneFileSweepTest, AZoneCountTheRowsCannotMatchNamesTheFileTheLineAndTheText) {
    // The file holds two zones. A count outside the rule names the rule; one within it says how
    // it misses the zones: fewer than the rows that follow, or more than the file holds.
    const std::string takes = "takes a whole number from 0 to 32767";
    const std::string follow = "does not match the lines that follow";
    const std::string more = "is more than the zones the file holds";
    const std::pair<const char*, const std::string&> cases[] = {
        {"-1", takes}, {"1e308", takes}, {"2.5", takes}, {"1e999", takes}, {"0", follow},
        {"text", follow}, {"", follow}, {"1", follow}, {"3", more}, {"40", more},
    };
    for (const auto& [count, mismatch] : cases) {
        SCOPED_TRACE(count);
        try {
            ReadZoneFile(Changed(2, count), "");
            ADD_FAILURE() << "read";
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), runtime::kInvalidFileValue);
            EXPECT_EQ(error.description(), "The file \"changed.zon\" cannot be read: line 2 holds \"" +
                                               std::string(count) + "\"; the number of zones " +
                                               mismatch + ".");
        }
    }
    // A file that lacks part of its last zone was cut short.
    std::vector<std::string> cut = lines;
    cut.resize(cut.size() - 10);
    loads_tests::WriteLines(ZonesPath("cut.zon"), cut);
    try {
        ReadZoneFile(ZonesPath("cut.zon"), "");
        ADD_FAILURE() << "read";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kInputPastEndOfFile);
    }
    // Blank lines after the last block are no rows.
    std::vector<std::string> trailing = lines;
    trailing.insert(trailing.end(), {"", "  "});
    loads_tests::WriteLines(ZonesPath("trailing.zon"), trailing);
    EXPECT_EQ(ReadZoneFile(ZonesPath("trailing.zon"), "").zones.size(), 2u);
}

}  // namespace
