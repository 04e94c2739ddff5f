// The monthly loads grid of the average block loads window, used through its cells, edit box,
// clipboard pastes and buttons.
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>

#include "AvgBlockWindowFixture.h"

#include "runtime/UnitFactors.h"

namespace {

using loads_tests::AvgBlockWindowTest;

class MonthlyGridTest : public AvgBlockWindowTest {
protected:
    void openGrid() {
        openWithZone();
        click("LOEqvHoursCommand(2)");
    }
    static void clipboard(const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
    }
    // Where the edit box lies, as the user sees it.
    bool editBoxOn(const std::string& cell) {
        return shown("txtImport1") && control("txtImport1").geometry() == control(cell).geometry();
    }
};

TEST_F(MonthlyGridTest, OpensInPlaceOfTheZonePanelOnTheCoolingJanuaryTotal) {
    openGrid();
    EXPECT_FALSE(shown("LOZoneFrame"));
    EXPECT_TRUE(shown("LOMonthlyLoadsFrame"));
    EXPECT_TRUE(editBoxOn("lblTotal(0)"));
    EXPECT_EQ(control<QGroupBox>("fraImport").title(), "Monthly Load Data");
    EXPECT_EQ(text("lblTitle(4)"), "Total");
    EXPECT_EQ(text("lblTitle(2)"), "Peak");
    EXPECT_EQ(text("lblTitle(5)"), "(kBtu)");
    EXPECT_EQ(text("lblTitle(7)"), "(kBtu/hr)");
    EXPECT_EQ(text("lblTitle(8)"), "Hours at Peak");
    EXPECT_FALSE(shown("lblPeak(12)"));
    EXPECT_EQ(text("cmdImport(1)"), "Update");
}

TEST_F(MonthlyGridTest, TypedValuesAreStoredInKBtuAndBtuPerHour) {
    openGrid();
    clickLabel("lblTotal(2)");
    ASSERT_TRUE(editBoxOn("lblTotal(2)"));
    type("txtImport1", "1234.6");
    EXPECT_EQ(zone().totalLoads(2, 0), 1234.6);
    EXPECT_EQ(text("lblTotal(2)"), "1234.6");
    // The grid redrawn shows whole numbers; the zone keeps what was typed.
    clickLabel("lblPeak(2)");
    EXPECT_EQ(text("lblTotal(2)"), "1235");
    EXPECT_EQ(zone().totalLoads(2, 0), 1234.6);
    EXPECT_EQ(text("lblTotal(12)"), "1235");

    menu("Metric");
    clickLabel("lblPeak(20)");
    type("txtImport1", "100");
    EXPECT_NEAR(zone().peakLoads(7, 1), 100 * 1000 / runtime::kKilowattsPerKBtuPerHour, 1e-6);
    EXPECT_NEAR(zone().peakLoads(7, 1), 341180.48, 0.01);
    // Not a number: 0 at once.
    type("txtImport1", "x");
    EXPECT_EQ(zone().peakLoads(7, 1), 0);
    EXPECT_EQ(text("txtImport1"), "0");
}

TEST_F(MonthlyGridTest, NegativeValuesDoNotSurviveLeavingTheCell) {
    openGrid();
    clickLabel("lblTotal(4)");
    type("txtImport1", "-50");
    EXPECT_EQ(zone().totalLoads(4, 0), -50);
    clickLabel("lblTotal(5)");
    EXPECT_EQ(zone().totalLoads(4, 0), 0);
    EXPECT_EQ(text("lblTotal(4)"), "0");
}

TEST_F(MonthlyGridTest, EnterMovesDownTheColumnAndRoundFromDecember) {
    openGrid();
    clickLabel("lblPeak(24)");
    press("txtImport1", Qt::Key_Return);
    EXPECT_TRUE(editBoxOn("lblPeak(13)"));
    press("txtImport1", Qt::Key_Enter);
    EXPECT_TRUE(editBoxOn("lblPeak(14)"));
    // The year total is no cell.
    clickLabel("lblTotal(25)");
    EXPECT_TRUE(editBoxOn("lblPeak(14)"));
}

// Tab goes along the row (cooling total, cooling peak, heating total, heating peak) and on to
// the next month; Shift+Tab goes back. Either ends the cell's edit and stays in the grid.
TEST_F(MonthlyGridTest, TabAndShiftTabMoveAlongTheRowsAndRoundTheGrid) {
    openGrid();
    const double inletTemp = conditions().inletTemp[0];
    clickLabel("lblPeak(0)");
    type("txtImport1", "5000");
    press("txtImport1", Qt::Key_Tab);
    EXPECT_TRUE(editBoxOn("lblTotal(13)"));
    type("txtImport1", "80");
    press("txtImport1", Qt::Key_Tab);
    EXPECT_TRUE(editBoxOn("lblPeak(13)"));
    press("txtImport1", Qt::Key_Tab);
    EXPECT_TRUE(editBoxOn("lblTotal(1)"));  // February's cooling total
    EXPECT_EQ(zone().peakLoads(0, 0), 5000 * 1000);
    EXPECT_EQ(zone().totalLoads(0, 1), 80);
    EXPECT_EQ(conditions().inletTemp[0], inletTemp);
    EXPECT_EQ(text("LOInletTempText(0)"), "85.0");

    // Shift+Tab comes as Backtab with the Shift key held.
    press("txtImport1", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editBoxOn("lblPeak(13)"));
    // A cell left negative by Tab takes 0, as any leave does.
    type("txtImport1", "-5");
    press("txtImport1", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editBoxOn("lblTotal(13)"));
    EXPECT_EQ(zone().peakLoads(0, 1), 0);
    EXPECT_EQ(text("lblPeak(13)"), "0");

    // Round the ends: December's heating peak goes on to January's cooling total and back.
    clickLabel("lblPeak(24)");
    press("txtImport1", Qt::Key_Tab);
    EXPECT_TRUE(editBoxOn("lblTotal(0)"));
    press("txtImport1", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(editBoxOn("lblPeak(24)"));
}

TEST_F(MonthlyGridTest, AColumnPasteFillsTheMonthsFromTheEditBoxOn) {
    openGrid();
    std::string fifteen;
    for (int line = 1; line <= 15; ++line) fifteen += std::to_string(100 * line) + "\r\n";
    clipboard(fifteen.c_str());
    clickLabel("lblTotal(22)");  // heating October
    press("txtImport1", Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(zone().totalLoads(9, 1), 100);
    EXPECT_EQ(zone().totalLoads(10, 1), 200);
    EXPECT_EQ(zone().totalLoads(11, 1), 300);
    EXPECT_EQ(zone().totalLoads(0, 0), 0);
    EXPECT_TRUE(control("txtImport1").isHidden());
    EXPECT_EQ(text("lblTotal(23)"), "200");
    EXPECT_EQ(text("lblTotal(25)"), "600");

    // One value copied without a line end is no column: the box pastes it as any box does.
    clickLabel("lblPeak(0)");
    clipboard("55");
    press("txtImport1", Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(shown("txtImport1"));
    EXPECT_EQ(zone().peakLoads(1, 0), 0);
    EXPECT_EQ(zone().peakLoads(0, 0), text("txtImport1").toDouble() * 1000);
}

// Rows copied on Windows (CR LF), Linux (LF) or an old Mac (CR) alike; the pasted months are
// the zone file's to keep without Update.
TEST_F(MonthlyGridTest, ATablePasteFillsTheMonthsFromJanuary) {
    openGrid();
    for (const char* lineEnd : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(QByteArray(lineEnd).toHex().toStdString());
        for (const char* clear : {"cmdImport(4)", "cmdImport(5)", "cmdImport(6)", "cmdImport(7)"}) {
            click(clear);
        }
        window().setZonesEdit({false, 0});
        const std::string rows = std::string("1000\t50\t2000\t60") + lineEnd + "1100\t55" + lineEnd;
        clipboard(rows.c_str());
        click("cmdImport(3)");
        EXPECT_EQ(zone().totalLoads(0, 0), 1000);
        EXPECT_EQ(zone().peakLoads(0, 0), 50000);
        EXPECT_EQ(zone().totalLoads(0, 1), 2000);
        EXPECT_EQ(zone().peakLoads(0, 1), 60000);
        // A row of two fields sets its heating values to 0.
        EXPECT_EQ(zone().totalLoads(1, 0), 1100);
        EXPECT_EQ(zone().totalLoads(1, 1), 0);
        EXPECT_EQ(text("lblPeak(1)"), "55");
        EXPECT_TRUE(unsaved());
    }
}

TEST_F(MonthlyGridTest, ClearingAColumnZeroesItsMonthsAndTheModesHours) {
    openGrid();
    clipboard("1000\t50\t2000\t60\r\n");
    click("cmdImport(3)");
    editableZone().setHours(1, 900);
    click("cmdImport(6)");
    EXPECT_EQ(zone().totalLoads(0, 1), 0);
    EXPECT_EQ(zone().hours(1), 0);
    EXPECT_EQ(text("lblTotal(13)"), "0");
    EXPECT_EQ(text("lblTotal(25)"), "0.0");
    EXPECT_EQ(zone().peakLoads(0, 1), 60000);
    click("cmdImport(4)");
    EXPECT_EQ(text("lblTotal(12)"), "0");

    // Cancel puts back the months and hours the grid opened with.
    click("cmdImport(2)");
    EXPECT_TRUE(shown("LOZoneFrame"));
    EXPECT_FALSE(shown("LOMonthlyLoadsFrame"));
    EXPECT_EQ(zone().totalLoads(0, 0), 0);
    EXPECT_EQ(zone().peakLoads(0, 1), 0);
    EXPECT_EQ(zone().hours(1), 0);
}

TEST_F(MonthlyGridTest, CancelRestoresTheValuesOfTheOpening) {
    openWithZone();
    editableZone().setTotalLoads(3, 0, 700);
    editableZone().setHours(0, 1200);
    click("LOEqvHoursCommand(2)");
    click("cmdImport(4)");
    EXPECT_EQ(zone().hours(0), 0);
    click("cmdImport(2)");
    EXPECT_EQ(zone().totalLoads(3, 0), 700);
    EXPECT_EQ(zone().hours(0), 1200);
}

TEST_F(MonthlyGridTest, UpdateDerivesTheBlockLoadsOfTheWorkedExample) {
    openGrid();
    window().setZonesEdit({false, 0});
    clickLabel("lblTotal(6)");
    type("txtImport1", "30000");
    clickLabel("lblPeak(6)");
    type("txtImport1", "100");
    leave("txtImport1");  // on to the Update button
    click("cmdImport(1)");
    EXPECT_TRUE(shown("LOZoneFrame"));
    EXPECT_EQ(zone().hours(0), 300);
    EXPECT_EQ(zone().gains(1, 0), 100);
    EXPECT_NEAR(zone().gains(0, 0), 28.39, 0.005);
    EXPECT_EQ(text("LOGainsText(1)"), "100.0");
    EXPECT_EQ(text("LOGainsText(3)"), "28.4");
    EXPECT_EQ(text("LOHoursText(0)"), "300");
    // Block loads and hours are the zone file's to keep.
    EXPECT_TRUE(unsaved());
}

TEST_F(MonthlyGridTest, HoursAtPeakStayWithinADay) {
    openGrid();
    type("txtHoursAtPeak(0)", "30");
    EXPECT_EQ(zone().hoursAtPeak(0), 4.0);
    type("txtHoursAtPeak(1)", "6.5");
    EXPECT_EQ(zone().hoursAtPeak(1), 6.5);
    typeAndLeave("txtHoursAtPeak(1)", "0");
    EXPECT_EQ(text("txtHoursAtPeak(1)"), "0.0");
    EXPECT_EQ(zone().hoursAtPeak(1), 0);
}

TEST_F(MonthlyGridTest, YearTotalsFollowTheUnitsMenu) {
    frmAvgBlock& opened = openWithZone();
    editableZone().setTotalLoads(0, 0, 3412);
    editableZone().setTotalLoads(5, 0, 3412);
    opened.calculateTotalsAndPeakMax();
    EXPECT_EQ(opened.yearTotal(0), 6824);
    EXPECT_EQ(text("lblTotal(12)"), "6824");
    main().Metric()->setChecked(true);
    opened.calculateTotalsAndPeakMax();
    EXPECT_EQ(text("lblTotal(12)"), "2000");
}

}  // namespace
