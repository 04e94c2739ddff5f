// The importer's loads reaching the selected zones of the average block loads window through
// its Transfer command.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "loads/LoadsPanel.h"
#include "loads/link/frmImport1.h"
#include "loads/link/tests/LinkFixture.h"

namespace link_tests {
namespace {

using ImportTransferTest = LinkTest;

TEST_F(ImportTransferTest, TheSelectedZoneTakesDesignDayBlocksHoursAndMonths) {
    frmAvgBlock& loads = openAvgBlock();
    loads.findChild<QPushButton*>("LONewCommand")->click();
    auto* list = loads.findChild<QListWidget*>("LOZoneList");
    ASSERT_GE(list->count(), 1);
    list->item(0)->setSelected(true);

    click("mnuMonthlyLoadsImport");
    frmImport1& importer = *main().NewFrmImport1();
    // Cooling: 100 kBtu/h every month, July alone with a total, a factor of 0.5 there
    // (37200 / (100 x 24 x 31)). Heating: a peak but no totals, so its factor is raised.
    QString text;
    for (int month = 0; month < 12; ++month) {
        text += QStringLiteral("%1\t100\t0\t10\r\n").arg(month == 6 ? 37200 : 0);
    }
    QApplication::clipboard()->setText(text);
    importer.findChild<QPushButton*>("cmdImport(3)")->click();
    ASSERT_DOUBLE_EQ(main().links().import1TransferPLFm(0), 0.5);

    activate(loads);
    loads.findChild<QPushButton*>("LOEqvHoursCommand(1)")->click();
    const Zone& zone = loads.loadsPanel().zones().ZoneList[0];
    EXPECT_DOUBLE_EQ(zone.gains(1, 0), 100);
    for (int period : {0, 2, 3}) {
        EXPECT_DOUBLE_EQ(zone.gains(period, 0), (100 * 24 * 0.5 - 400) / 20.0) << period;
    }
    EXPECT_EQ(zone.hours(0), 372);
    EXPECT_EQ(zone.days(), 7);
    EXPECT_DOUBLE_EQ(zone.totalLoads(6, 0), 37200);
    EXPECT_DOUBLE_EQ(zone.peakLoads(6, 0), 100000);
    // Heating: only the peak block, and the raised factor is kept.
    EXPECT_DOUBLE_EQ(zone.gains(0, 1), 10);
    for (int period : {1, 2, 3}) EXPECT_EQ(zone.gains(period, 1), 0) << period;
    EXPECT_DOUBLE_EQ(main().links().import1TransferPLFm(1), 4 * 7 / 168.0);
}

}  // namespace
}  // namespace link_tests

#include "calc/frmEqvHoursCalc.h"
#include "loads/MonthlyLoadBuffers.h"

namespace link_tests {
namespace {

TEST_F(ImportTransferTest, ModifyHandsTheShownModeToTheCalculator) {
    click("mnuMonthlyLoadsImport");
    frmImport1& importer = *main().NewFrmImport1();
    QString text;
    for (int month = 0; month < 12; ++month) {
        text += QStringLiteral("%1\t100\t%2\t20\r\n").arg(month == 6 ? 37200 : 0).arg(month + 1);
    }
    QApplication::clipboard()->setText(text);
    importer.findChild<QPushButton*>("cmdImport(3)")->click();
    importer.cmdCoolHeat_Click(1);
    importer.findChild<QPushButton*>("cmdImport(4)")->click();

    frmEqvHoursCalc* calculator = main().NewFrmEqvHoursCalc();
    ASSERT_NE(calculator, nullptr);
    EXPECT_DOUBLE_EQ(calculator->monthlyLoads(1), 1);  // heating, January first
    EXPECT_DOUBLE_EQ(calculator->monthlyLoads(12), 12);
    EXPECT_DOUBLE_EQ(calculator->fullLoad(), 20);
    // Recomputed by its Calculate (78 / 20 = 3.9) and held as the whole number it shows.
    EXPECT_DOUBLE_EQ(calculator->eqvHours(), 4);
}

TEST_F(ImportTransferTest, TheLoadsEngineBuffersFillTheImporterAndShowCooling) {
    frmAvgBlock& loads = openAvgBlock();
    click("mnuMonthlyLoadsImport");
    frmImport1& importer = *main().NewFrmImport1();
    importer.cmdCoolHeat_Click(1);
    ModLoadsIO::MonthlyLoadBuffers& buffers = ModLoadsIO::MonthlyBuffers();
    const ModLoadsIO::MonthlyLoadBuffers kept = buffers;
    buffers.setMonthlyTotalLoads(3, 0, 500);
    buffers.setMonthlyPeakLoads(3, 0, 25000);
    buffers.setMonthlyYearTotal(0, 500);
    buffers.setMonthlyPeakMax(0, 25000);
    buffers.setMonthlyEqvHours(0, 20);
    main().links().TransferValuesToImport1(loads);
    buffers = kept;

    EXPECT_EQ(importer.shownMode(), 0);
    EXPECT_EQ(importer.table().totalLoads[3][0], 500);
    EXPECT_EQ(importer.table().peakLoads[3][0], 25000);
    EXPECT_EQ(importer.table().eqvHours[0], 20);
    EXPECT_EQ(importer.findChild<QLabel*>("lblTotal(3)")->text(), "500.0");
    EXPECT_EQ(importer.findChild<QLabel*>("lblHours")->text(), "20");
}

}  // namespace
}  // namespace link_tests
