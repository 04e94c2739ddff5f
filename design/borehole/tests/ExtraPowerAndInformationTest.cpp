// The extra power page (powers in hp or kW, motor efficiencies, derived input powers) and the
// project information page.
#include <QDateEdit>
#include <QKeyEvent>
#include <QTextEdit>

#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

// Drives the extra power and information pages of a real design window as a user would, then
// checks both the stored value and the text shown. A power typed into a pump box is stored in kW,
// and the input power beside it is that value divided by the motor efficiency. Boxes show one
// decimal while the design keeps full precision, so the tests read both. Some corrections come
// while typing and others only when the focus leaves, which is why type and leave are separate
// steps.
TEST_F(BoreholeWindowTest, PumpPowersAreTypedInHorsepowerAndStoredInKilowatts) {
    frmBHDesign& w = newWindow();
    type(w, "EKWPumpPowerText(1)", "1.0");
    EXPECT_DOUBLE_EQ(w.extraKW(1), 0.74571);
    EXPECT_NEAR(w.extraKW(0), 0.74571 / 0.85, 1e-12);
    EXPECT_EQ(text(w, "EKWPumpPowerText(0)"), "0.9");

    // The limit applies to the converted value: 13500 hp is about 10067 kW and is replaced by 0,
    // while 13400 hp is about 9992 kW and is kept.
    type(w, "EKWPumpPowerText(1)", "13500");  // above 10000 kW
    EXPECT_DOUBLE_EQ(w.extraKW(1), 0);
    EXPECT_EQ(text(w, "EKWPumpPowerText(1)"), "0.0");
    type(w, "EKWPumpPowerText(1)", "13400");
    EXPECT_DOUBLE_EQ(w.extraKW(1), 13400 * 0.74571);

    // The tower pump is in hp, its input power beside it in kW.
    type(w, "EKWPumpPowerText(4)", "2");
    EXPECT_EQ(text(w, "EKWPumpPowerText(3)"), "1.8");  // 1.49142 / 0.85
    EXPECT_EQ(text(w, "EKWPumpPowerUnitsLabel(3)"), "kW");
    // Additional power is kW in both systems and has no efficiency.
    type(w, "EKWPumpPowerText(2)", "3.5");
    EXPECT_DOUBLE_EQ(w.extraKW(2), 3.5);

    // A cleared box stores 0 and leaves the input power until the focus leaves.
    type(w, "EKWPumpPowerText(4)", "");
    EXPECT_DOUBLE_EQ(w.extraKW(4), 0);
    EXPECT_EQ(text(w, "EKWPumpPowerText(3)"), "1.8");
    // Leaving the box is what derives the input power again, so 1.8 gives way to 0.0 only here.
    leave(w, "EKWPumpPowerText(4)");
    EXPECT_EQ(text(w, "EKWPumpPowerText(4)"), "0.0");
    EXPECT_EQ(text(w, "EKWPumpPowerText(3)"), "0.0");
}

TEST_F(BoreholeWindowTest, MotorEfficienciesStayInZeroToAHundred) {
    frmBHDesign& w = newWindow();
    type(w, "EKWPumpPowerText(1)", "1.0");
    type(w, "EKWPumpEfficiencyText(0)", "150");
    // Too high a value is cut to 100 during typing, and the input power then equals the output
    // power.
    EXPECT_DOUBLE_EQ(w.pumpMotorEfficiency(), 100);
    EXPECT_EQ(text(w, "EKWPumpEfficiencyText(0)"), "100");
    EXPECT_DOUBLE_EQ(w.extraKW(0), 0.74571);
    type(w, "EKWPumpEfficiencyText(0)", "0");
    EXPECT_DOUBLE_EQ(w.extraKW(0), 0.74571);  // not derived again while typing
    // A zero efficiency would divide by zero, so leaving the box puts 100 back.
    leave(w, "EKWPumpEfficiencyText(0)");
    EXPECT_DOUBLE_EQ(w.pumpMotorEfficiency(), 100);
    EXPECT_EQ(text(w, "EKWPumpEfficiencyText(0)"), "100");
    type(w, "EKWPumpEfficiencyText(2)", "50");
    type(w, "EKWPumpPowerText(6)", "1");
    // At 50 percent the input is twice the output: 1 hp is 0.74571 kW, which needs 1.49142 kW.
    EXPECT_DOUBLE_EQ(w.extraKW(5), 0.74571 * 2);
}

TEST_F(BoreholeWindowTest, UnitsSwitchThePumpPowersOnly) {
    frmBHDesign& w = newWindow();
    click("Metric");
    type(w, "EKWPumpPowerText(1)", "1.23");
    EXPECT_DOUBLE_EQ(w.extraKW(1), 1.23);
    click("English");
    EXPECT_EQ(text(w, "EKWPumpPowerText(1)"), "1.6");  // 1.23 / 0.74571
    EXPECT_EQ(text(w, "EKWPumpPowerUnitsLabel(1)"), "hP");
    // The stored power must survive the switch unrounded. Reading it back from the 1.6 shown would
    // give about 1.193 kW instead of 1.23.
    EXPECT_DOUBLE_EQ(w.extraKW(1), 1.23);
    clickOn(w, "EKWPumpPowerCommand");
    EXPECT_EQ(activeName(), "frmPumpPowerCalc");
}

TEST_F(BoreholeWindowTest, TheInformationPageStoresEveryEditAtOnce) {
    frmBHDesign& w = newWindow();
    EXPECT_EQ(control<QDateEdit>(w, "INDateDTPicker").date(), QDate::currentDate());
    EXPECT_EQ(text(w, "INEmailLabel"), "Email:");
    // Cleared first, so that the check after the edits shows whether any of them marked the
    // results stale.
    w.ClearResultsStale();
    type(w, "INProjectNameText", "Library");
    type(w, "INZipText", "74000");
    control<QDateEdit>(w, "INStartDateDTPicker").setDate(QDate(2027, 4, 1));
    control<QTextEdit>(w, "INCommentsRichTextBox").setPlainText("first\nsecond");
    const ProjectInformation& info = w.projectInformation();
    EXPECT_EQ(info.projectName, "Library");
    EXPECT_EQ(info.zip, "74000");
    EXPECT_EQ(info.projectStartDate, std::chrono::year{2027} / 4 / 1);
    // The box's line feed is stored as a carriage return and line feed pair.
    EXPECT_EQ(info.comments, "first\r\nsecond");
    EXPECT_FALSE(w.ResultsMarkedStale());
    type(w, "INProjectNameText", "");
    EXPECT_EQ(w.projectInformation().projectName, "");
}

TEST_F(BoreholeWindowTest, EnterMovesThroughTheInformationFields) {
    frmBHDesign& w = newWindow();
    // True when Enter in `from` leaves the focus in `to` (or inside it).
    const auto entersInto = [&](const char* from, const char* to) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent delivers the key before it returns, so the focus can be read on the next line.
        // The key goes straight to the named widget, which need not hold the focus beforehand.
        QApplication::sendEvent(&control(w, from), &press);
        QWidget* focus = w.window()->focusWidget();
        return focus == &control(w, to) || control(w, to).isAncestorOf(focus);
    };
    EXPECT_TRUE(entersInto("INProjectNameText", "INDesignerNameText"));
    EXPECT_TRUE(entersInto("INDesignerNameText", "INDateDTPicker"));
    EXPECT_TRUE(entersInto("INDateDTPicker", "INStartDateDTPicker"));
    EXPECT_TRUE(entersInto("INEmailText", "INCommentsRichTextBox"));
}

}  // namespace
}  // namespace borehole_tests
