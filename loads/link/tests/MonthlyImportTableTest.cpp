// The importer's year of loads: derived year figures, peak month and load factors, and the two
// clipboard formats.
#include <gtest/gtest.h>

#include "loads/link/MonthlyImportTable.h"

namespace link_tests {
namespace {

using import1::ImportColumn;
using import1::MonthlyImportTable;

TEST(MonthlyImportTableTest, AClearedTableHasDecemberAsPeakMonthAndNoFactors) {
    MonthlyImportTable table;
    table.totalLoads[3][0] = 5;
    table.eqvHours[1] = 7;
    import1::ClearImportTable(table);
    import1::RecomputeMode(table, 0);
    EXPECT_EQ(import1::PeakMonth(table, 0), 11);
    EXPECT_EQ(table.totalLoads[3][0], 0);
    EXPECT_EQ(table.eqvHours[0], 0);
    EXPECT_EQ(table.eqvHours[1], 0);
    EXPECT_EQ(import1::MonthlyLoadFactor(table, 11, 0), 0);
    EXPECT_EQ(import1::PeakMonthLoadFactor(table, 0), 0);
    EXPECT_EQ(import1::PeakMonthLoadFactor(table, 1), 0);
}

TEST(MonthlyImportTableTest, YearFiguresPeakMonthAndFactorsByHand) {
    MonthlyImportTable table;
    // July and August share the largest peak (50,000 Btu/h) and total: the later month wins.
    table.totalLoads[6][0] = 9000;
    table.peakLoads[6][0] = 50000;
    table.totalLoads[7][0] = 9000;
    table.peakLoads[7][0] = 50000;
    table.totalLoads[5][0] = 6000;
    table.peakLoads[5][0] = 40000;
    import1::RecomputeMode(table, 0);
    EXPECT_DOUBLE_EQ(table.yearTotal[0], 24000);
    EXPECT_DOUBLE_EQ(table.peakMax[0], 50000);
    EXPECT_DOUBLE_EQ(table.eqvHours[0], 24000 / 50.0);  // 480 h
    EXPECT_EQ(import1::PeakMonth(table, 0), 7);
    // June: 6000 / (40 x 30 x 24).
    EXPECT_DOUBLE_EQ(import1::MonthlyLoadFactor(table, 5, 0), 6000 / 28800.0);
    // August: 9000 / (50 x 24 x 31).
    EXPECT_DOUBLE_EQ(import1::PeakMonthLoadFactor(table, 0), 9000 / 37200.0);
    // An earlier month with the same peak and a larger total takes over.
    table.totalLoads[4][0] = 9500;
    table.peakLoads[4][0] = 50000;
    EXPECT_EQ(import1::PeakMonth(table, 0), 4);
}

TEST(MonthlyImportTableTest, ATablePasteFillsTwelveMonthsLeniently) {
    std::string text;
    for (int row = 1; row <= 14; ++row) {
        text += std::to_string(row) + "\t2\t" + std::to_string(10 * row) + "\t3\r\n";
    }
    MonthlyImportTable table;
    ASSERT_TRUE(import1::PasteMonthlyTable(table, text));
    EXPECT_EQ(table.totalLoads[0][0], 1);
    EXPECT_EQ(table.totalLoads[11][0], 12);  // rows 13 and 14 are dropped
    EXPECT_EQ(table.totalLoads[12][0], 0);
    EXPECT_EQ(table.peakLoads[11][0], 2000);
    EXPECT_EQ(table.totalLoads[11][1], 120);
    EXPECT_EQ(table.peakLoads[11][1], 3000);
    EXPECT_DOUBLE_EQ(table.yearTotal[0], 78);
    EXPECT_DOUBLE_EQ(table.eqvHours[1], 780 / 3.0);

    struct Case {
        const char* text;
        double coolingTotal, coolingPeak, heatingTotal;
    };
    for (const Case& c : {
             Case{"1,234\t5\r\n", 1, 5000, 0},       // a comma ends the number
             Case{"12 345\t\t7\r\n", 12345, 0, 7},   // inner blanks are skipped, empty reads 0
             Case{"4\t5\t6\t7\t8\r\n", 4, 5000, 6},  // after a fourth tab: ignored
             Case{"x\r\r\n", 0, 0, 0},               // a bare CR ends a row too
         }) {
        MonthlyImportTable one;
        ASSERT_TRUE(import1::PasteMonthlyTable(one, c.text));
        EXPECT_EQ(one.totalLoads[0][0], c.coolingTotal) << c.text;
        EXPECT_EQ(one.peakLoads[0][0], c.coolingPeak) << c.text;
        EXPECT_EQ(one.totalLoads[0][1], c.heatingTotal) << c.text;
        EXPECT_EQ(one.peakLoads[0][1], c.text[0] == '4' ? 7000 : 0) << c.text;
    }
    MonthlyImportTable none;
    EXPECT_FALSE(import1::PasteMonthlyTable(none, "1\t2"));  // no line end: nothing
    EXPECT_EQ(none.totalLoads[0][0], 0);
}

TEST(MonthlyImportTableTest, AColumnPasteStartsAtTheEditedMonthAndStopsAfterDecember) {
    MonthlyImportTable table;
    ASSERT_TRUE(
        import1::PasteMonthlyColumn(table, "1\r\n2\r\n3\r\n4\r\n5\r\n", 1, ImportColumn::Peak, 9));
    EXPECT_EQ(table.peakLoads[8][1], 0);
    EXPECT_EQ(table.peakLoads[9][1], 1000);
    EXPECT_EQ(table.peakLoads[11][1], 3000);
    EXPECT_EQ(table.peakLoads[12][1], 0);
    EXPECT_DOUBLE_EQ(table.peakMax[1], 3000);
    EXPECT_EQ(table.peakLoads[9][0], 0);  // the other mode is untouched

    ASSERT_TRUE(import1::PasteMonthlyColumn(table, "7\r\n8", 0, ImportColumn::Total, 0));
    EXPECT_EQ(table.totalLoads[0][0], 7);
    EXPECT_EQ(table.totalLoads[1][0], 0);  // text after the last CR is ignored
    EXPECT_FALSE(import1::PasteMonthlyColumn(table, "9", 0, ImportColumn::Total, 0));
    EXPECT_FALSE(import1::PasteMonthlyColumn(table, "9\r\n", 0, ImportColumn::None, 0));
}

}  // namespace
}  // namespace link_tests
