#include "loads/MonthlyLoads.h"

#include <gtest/gtest.h>

#include "LoadsTestSupport.h"

namespace {

using loads_tests::ZoneWithPump;
using modLoads::ClipboardRows;
using modLoads::TableRowFields;

constexpr int kJuly = 6;

Zone WeekZone(double days = 7) {
    Zone zone = ZoneWithPump();
    zone.setDays(days);
    return zone;
}

TEST(MonthlyTotalsTest, SumsTheMonthsAndDividesByTheLargestPeak) {
    Zone zone = ZoneWithPump();
    zone.setTotalLoads(0, 0, 1000);
    zone.setTotalLoads(5, 0, 3000);
    zone.setPeakLoads(5, 0, 50000);
    zone.setPeakLoads(6, 0, 40000);
    // Negative peaks never make a largest peak; without one there are no hours.
    zone.setTotalLoads(1, 1, 700);
    zone.setPeakLoads(1, 1, -20000);
    const modLoads::MonthlyTotals totals = modLoads::TotalsAndPeakMax(zone);
    EXPECT_EQ(totals.yearTotal[0], 4000);
    EXPECT_EQ(totals.peakMax[0], 50000);
    EXPECT_NEAR(totals.eqvHours[0], 4000 / 50.0, 1e-12);
    EXPECT_EQ(totals.yearTotal[1], 700);
    EXPECT_EQ(totals.peakMax[1], 0);
    EXPECT_EQ(totals.eqvHours[1], 0);
}

TEST(PeakMonthTest, TheLargerTotalAmongEqualPeaksAndThenTheLaterMonth) {
    Zone zone = ZoneWithPump();
    zone.setPeakLoads(2, 0, 90000);
    zone.setPeakLoads(7, 0, 90000);
    zone.setTotalLoads(2, 0, 5000);
    zone.setTotalLoads(7, 0, 4000);
    EXPECT_EQ(modLoads::PeakMonthOf(zone, 0).month, 2);
    zone.setTotalLoads(7, 0, 5000);
    const modLoads::PeakMonth later = modLoads::PeakMonthOf(zone, 0);
    EXPECT_EQ(later.month, 7);
    // August: 31 days of 90 kBtu/h all day.
    EXPECT_NEAR(later.partLoadFactor, 5000 / (90.0 * 24 * 31), 1e-12);
    EXPECT_EQ(modLoads::PeakMonthOf(zone, 1).partLoadFactor, 0);
}

TEST(UpdateFromMonthlyLoadsTest, WorkedCoolingExample) {
    // July alone: 30,000 kBtu at a peak of 100,000 Btu/h. 300 hours; factor
    // 30,000 / (100 x 24 x 31) = 0.4032; the other periods (100 x 24 x 0.4032 - 400) / 20.
    Zone zone = WeekZone();
    zone.setTotalLoads(kJuly, 0, 30000);
    zone.setPeakLoads(kJuly, 0, 100000);
    zone.setGains(2, 1, 55);
    const auto totals = modLoads::TotalsAndPeakMax(zone);
    const auto factors = modLoads::UpdateFromMonthlyLoads(zone, totals.eqvHours);
    const double factor = 30000.0 / (100 * 24 * 31);
    EXPECT_NEAR(factors[0], factor, 1e-12);
    EXPECT_NEAR(factor, 0.4032, 5e-5);
    EXPECT_EQ(zone.gains(1, 0), 100);
    for (int period : {0, 2, 3}) {
        EXPECT_NEAR(zone.gains(period, 0), 28.39, 0.005) << period;
    }
    EXPECT_EQ(zone.hours(0), 300);
    // Heating without loads: every period 0, no hours, the factor at the floor of a full week.
    for (int period = 0; period < 4; ++period) EXPECT_EQ(zone.gains(period, 1), 0);
    EXPECT_EQ(zone.hours(1), 0);
    EXPECT_NEAR(factors[1], 7 * 4 / 168.0, 1e-12);
}

TEST(UpdateFromMonthlyLoadsTest, TheFactorIsLimitedToOneAndRaisedToTheFloor) {
    struct Case {
        double julyTotal;
        double days;
        double factor;
        double otherPeriods;
    };
    const Case cases[] = {
        // A total above the peak all month long: all four periods carry the peak.
        {100 * 24 * 31 * 2, 7, 1.0, 100},
        // 1/6 or less at seven days: only the peak period carries load.
        {10000, 7, 1.0 / 6, 0},
        {100 * 24 * 31 / 6.0, 7, 1.0 / 6, 0},
        // The zone's own days set the floor.
        {5000, 5, 5 * 4 / 168.0, 0},
        {20000, 5, 20000 / 74400.0, (100 * 24 * (20000 / 74400.0) - 400) / 20},
    };
    for (const Case& c : cases) {
        Zone zone = WeekZone(c.days);
        zone.setTotalLoads(kJuly, 0, c.julyTotal);
        zone.setPeakLoads(kJuly, 0, 100000);
        const auto factors = modLoads::UpdateFromMonthlyLoads(zone, {100, 0});
        EXPECT_NEAR(factors[0], c.factor, 1e-12) << c.julyTotal;
        EXPECT_EQ(zone.gains(1, 0), 100);
        EXPECT_NEAR(zone.gains(0, 0), c.otherPeriods, 1e-9) << c.julyTotal;
    }
}

TEST(UpdateFromMonthlyLoadsTest, HeatingPeaksInTheMorningAndTooManyHoursStoreNone) {
    Zone zone = WeekZone();
    zone.setTotalLoads(0, 1, 40000);
    zone.setPeakLoads(0, 1, 80000);
    modLoads::UpdateFromMonthlyLoads(zone, {0, 40000});
    EXPECT_EQ(zone.gains(0, 1), 80);
    EXPECT_GT(zone.gains(1, 1), 0);
    EXPECT_EQ(zone.hours(1), 0);
}

TEST(ClipboardRowsTest, CutsAtEveryKindOfLineEnd) {
    struct Case {
        const char* text;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"1\r\n2\r\n", {"1", "2"}},
        {"1\r\n2\r\n3", {"1", "2"}},  // text after the last CR is dropped
        {"12.5", {}},                 // no line end: nothing
        {"1\n2\n", {"1", "2"}},       // Linux programs end rows with LF
        {"1\r2\r", {"1", "2"}},       // and old Mac programs with CR
        {"1\n\n2\r\n", {"1", "", "2"}},
        {"a\r\r\nb\r\n", {"a", "", "b"}},
        {"\r\n", {""}},
    };
    for (const Case& c : cases) EXPECT_EQ(ClipboardRows(c.text), c.rows) << c.text;

    std::string fifteen;
    for (int line = 1; line <= 15; ++line) fifteen += std::to_string(line) + "\r\n";
    const auto rows = ClipboardRows(fifteen);
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.back(), "12");
}

TEST(TableRowFieldsTest, ReadsFourTabSeparatedNumbersLeniently) {
    struct Case {
        const char* row;
        std::array<double, 4> fields;
    };
    const Case cases[] = {
        {"1\t2\t3\t4", {1, 2, 3, 4}},
        {"1000\t50", {1000, 50, 0, 0}},
        {"1\t2\t3\t4\t5", {1, 2, 3, 4}},    // after the fourth TAB nothing counts
        {"Jan\t1\t2\t3\t4", {0, 1, 2, 3}},  // a name column shifts the values
        {" 1 200.5\t\t3x\t", {1200.5, 0, 3, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(TableRowFields(c.row), c.fields) << c.row;
}

}  // namespace
