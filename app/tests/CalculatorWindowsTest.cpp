// The three calculators as a user drives them: typing into their boxes, leaving them, pressing
// their buttons and switching units from the main menu.
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string_view>

#include "shell/frmBrowser.h"
#include "app/tests/MainWindowFixture.h"
#include "calc/frmDiffusivityCalc.h"
#include "calc/frmEqvHoursCalc.h"
#include "calc/frmPumpPowerCalc.h"
#include "platform/testing/TypeKeys.h"
#include "runtime/testing/RaisedError.h"

namespace {

// Fixture for tests that work through the visible widgets. A test opens a calculator by its menu
// command, finds boxes and labels by object name, and sends real key events. Typing and leaving
// are separate steps because the calculators treat them differently: the result follows each
// entry, while a corrected entry appears in its own box only when that box is left.
class CalculatorTest : public MainWindowTest {
protected:
    // Clicks the menu command and takes whichever window is then active as the calculator. It
    // throws because it returns a reference and so has nothing to hand back when no window opened;
    // the exception ends the test at that point.
    QWidget& open(const char* command) {
        click(command);
        QWidget* calculator = main().ActiveForm();
        if (calculator == nullptr) throw std::runtime_error("no calculator");
        return *calculator;
    }

    // Searches the window's whole child tree. The number in parentheses, as in "txtDiffCalc(1)",
    // is part of the object name. The exception carries the name, so a misspelt one can be told
    // from a wrong value.
    static QLineEdit& box(QWidget& window, const QString& name) {
        auto* found = window.findChild<QLineEdit*>(name);
        if (found == nullptr) throw std::runtime_error("no box " + name.toStdString());
        return *found;
    }
    static QString text(QWidget& window, const QString& name) { return box(window, name).text(); }
    // Unlike box(), a missing label gives a marker text instead of an exception, so the comparison
    // fails with a readable value and the test goes on to its other checks.
    static QString caption(QWidget& window, const QString& name) {
        auto* label = window.findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QStringLiteral("(no label)");
    }

    // Replaces the box's text key by key, as a user types over it in the active window.
    static void type(QLineEdit& edit, const QString& keys) {
        // The text is selected first so that the first key replaces it instead of adding to it.
        // The box is not left here, so callers can check the state while the user is still typing.
        platform::testing::SelectText(edit);
        if (keys.isEmpty()) {
            // An empty string has no keys to send, so Backspace deletes the selection instead.
            QTest::keyClick(&edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(&edit, keys);
        }
    }
    // The box loses the focus to another control.
    static void leave(QLineEdit& edit) {
        // The event is sent directly, so the box's focus-out handling has finished when this
        // returns. The real keyboard focus does not move, and no second control is needed to
        // receive it.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&edit, &out);
    }
    static void typeAndLeave(QLineEdit& edit, const QString& keys) {
        type(edit, keys);
        leave(edit);
    }
};

// --- diffusivity ----------------------------------------------------------------------------

TEST_F(CalculatorTest, DiffusivityOpensWithItsInitialValuesInEitherUnits) {
    QWidget& english = open("mnuDiffCalc");
    EXPECT_EQ(text(english, "txtDiffCalc(1)"), "1.30");
    EXPECT_EQ(text(english, "txtDiffCalc(2)"), "0.200");
    EXPECT_EQ(text(english, "txtDiffCalc(3)"), "100.0");
    EXPECT_EQ(text(english, "txtDiffCalc(4)"), "0.0");
    EXPECT_EQ(text(english, "txtDiffCalc(0)"), "1.56");  // 24 x 1.3 / (100 x 0.2)
    EXPECT_EQ(caption(english, "lblDiffCalc(0)"), "Thermal Diffusivity:");
    EXPECT_EQ(caption(english, "lblDiffCalc(4)"), "Moisture (0-20):");
    EXPECT_EQ(caption(english, "lblDiffCalcUnits(0)"), "ft^2/day");
    EXPECT_EQ(caption(english, "lblDiffCalcUnits(1)"), QString::fromUtf8("Btu/(h*ft*°F)"));
    // The window must be gone before the second opening; one still open would carry on from its
    // English state rather than start with metric values. The `english` reference must not be used
    // after this.
    main().NewFrmDiffusivityCalc()->Unload();
    settle();

    click("Metric");
    QWidget& metric = open("mnuDiffCalc");
    // These are the English initial values converted: specific heat 0.2 x 4.186 = 0.837 and
    // density 100 x 16.018 = 1601.8. The result below is 1.56 ft^2/day x 0.0929 = 0.145 m^2/day.
    EXPECT_EQ(text(metric, "txtDiffCalc(1)"), "2.25");
    EXPECT_EQ(text(metric, "txtDiffCalc(2)"), "0.837");
    EXPECT_EQ(text(metric, "txtDiffCalc(3)"), "1601.8");
    EXPECT_EQ(text(metric, "txtDiffCalc(0)"), "0.145");
    EXPECT_EQ(caption(metric, "lblDiffCalcUnits(3)"), "kg/m^3");
}

TEST_F(CalculatorTest, DiffusivityRecalculatesAfterEveryEntry) {
    QWidget& calculator = open("mnuDiffCalc");
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;   // the box once left; a reset waits for the leaving
        const char* result;  // the diffusivity after the last key
    };
    // The rows share one window and run in order, each starting from what the row before left.
    // Moisture 150 has to bring the moisture back to 0 before the density rows: 24 x 1.3 / (165 x
    // 0.2) = 0.95 holds only for dry soil. Typing 100 then restores the density for the rows after
    // it. Moving or adding a row changes the results expected below it.
    const Case cases[] = {
        // moisture 20: cp 0.36, rho 92.48
        {"txtDiffCalc(4)", "20", "20", "0.94"},
        // all water: only the conductivity counts
        {"txtDiffCalc(4)", "100", "100", "0.50"},
        // moisture outside 0 to 100 stores 0, which the box shows as a moisture left at 0
        {"txtDiffCalc(4)", "150", "0", "1.56"},
        // density 12000 resets to 165, not to 100
        {"txtDiffCalc(3)", "12000", "165.0", "0.95"},
        {"txtDiffCalc(3)", "100", "100", "1.56"},
        // a negative specific heat resets to 0.2
        {"txtDiffCalc(2)", "-1", "0.20", "1.56"},
        // a number typed into the result is replaced by the result at once
        {"txtDiffCalc(0)", "5", "1.56", "1.56"},
    };
    for (const auto& c : cases) {
        // The result is read both before and after the box is left: the last key must already give
        // the final result, and leaving may rewrite the box's own text but not the result.
        type(box(calculator, c.box), c.typed);
        EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), c.result) << c.box << " " << c.typed;
        leave(box(calculator, c.box));
        EXPECT_EQ(text(calculator, c.box), c.shown) << c.box << " " << c.typed;
        EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), c.result) << c.box << " " << c.typed;
    }
}

TEST_F(CalculatorTest, DiffusivityLeaveRestoresDensityAndSpecificHeat) {
    QWidget& calculator = open("mnuDiffCalc");
    type(box(calculator, "txtDiffCalc(3)"), "0");
    // Density 0 would make the divisor 0, so the result reads 0.00 while the entry stands. Unlike
    // 12000, which is replaced as soon as it is typed, a 0 is kept until the box is left and then
    // becomes 100.
    EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), "0.00");
    leave(box(calculator, "txtDiffCalc(3)"));
    EXPECT_EQ(text(calculator, "txtDiffCalc(3)"), "100.0");
    EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), "1.56");

    // An emptied box holds 0 and stays empty until it is left.
    type(box(calculator, "txtDiffCalc(2)"), "");
    EXPECT_EQ(text(calculator, "txtDiffCalc(2)"), "");
    leave(box(calculator, "txtDiffCalc(2)"));
    // A specific heat restored on leaving has two decimals, whereas the same value has three,
    // 0.200, when the window opens.
    EXPECT_EQ(text(calculator, "txtDiffCalc(2)"), "0.20");

    // Moisture left empty shows 0; conductivity left at 0 stays 0.
    typeAndLeave(box(calculator, "txtDiffCalc(4)"), "");
    EXPECT_EQ(text(calculator, "txtDiffCalc(4)"), "0");
    typeAndLeave(box(calculator, "txtDiffCalc(1)"), "0");
    EXPECT_EQ(text(calculator, "txtDiffCalc(1)"), "0");
    EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), "0.00");

    // Text that is not a number is not taken by the result either.
    typeAndLeave(box(calculator, "txtDiffCalc(1)"), "1.3");
    // The result box ignores the key, so 1.56, recalculated from the conductivity of 1.3 just
    // entered, has to stand both before and after leaving.
    type(box(calculator, "txtDiffCalc(0)"), "x");
    EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), "1.56");
    leave(box(calculator, "txtDiffCalc(0)"));
    EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), "1.56");
}

TEST_F(CalculatorTest, DiffusivityAboveItsRangeIsShownAsComputed) {
    // Density 1 and specific heat 0.01 give 3120 ft2/day; resetting it used to loop forever.
    QWidget& calculator = open("mnuDiffCalc");
    // Neither box is left in this test, so no reset on leaving can interfere. Typing 0.01 passes
    // through 0 on the way, and that 0 must not be replaced before the remaining keys arrive.
    type(box(calculator, "txtDiffCalc(3)"), "1");
    type(box(calculator, "txtDiffCalc(2)"), "0.01");
    EXPECT_EQ(text(calculator, "txtDiffCalc(0)"), "3120.00");
}

TEST_F(CalculatorTest, SpecificHeatKeepsItsValueAcrossUnitSwitches) {
    click("Metric");
    QWidget& calculator = open("mnuDiffCalc");
    type(box(calculator, "txtDiffCalc(2)"), "0.84");  // stored as 0.84 / 4.186
    // The stored value is 0.84 / 4.186 = 0.20067, shown as 0.201. If a switch read the shown text
    // back, the return to metric would give 0.201 x 4.186 = 0.841 instead of 0.840.
    click("English");
    EXPECT_EQ(text(calculator, "txtDiffCalc(2)"), "0.201");
    click("Metric");
    EXPECT_EQ(text(calculator, "txtDiffCalc(2)"), "0.840");
    // Repeated switches would make a small rounding error on each round add up until it showed in
    // the third decimal.
    for (int round = 0; round < 4; ++round) {
        click("English");
        click("Metric");
    }
    EXPECT_EQ(text(calculator, "txtDiffCalc(2)"), "0.840");
}

TEST_F(CalculatorTest, CheckSoilTablesOpensTheSoilPage) {
    click("Metric");
    QWidget& calculator = open("mnuDiffCalc");
    // The button opens the browser window, which becomes the active form. The calculator stays
    // open behind it, so its reference is still good for the Close button below.
    calculator.findChild<QPushButton*>("cmdDiffCalc(1)")->click();
    auto* browser = qobject_cast<frmBrowser*>(main().ActiveForm());
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->StartingAddress().endsWith("/HelpFiles/SoilTablesMetric.html"));
    // Close closes the calculator.
    calculator.findChild<QPushButton*>("cmdDiffCalc(0)")->click();
    settle();
    EXPECT_FALSE(registry().frmDiffusivityCalcExists());
}

// --- pump power -----------------------------------------------------------------------------

TEST_F(CalculatorTest, PumpPowerOpensWithItsInitialValuesInEitherUnits) {
    QWidget& english = open("mnuPumpPowerCalc");
    EXPECT_EQ(text(english, "txtPumpPowerCalc(1)"), "50.0");
    EXPECT_EQ(text(english, "txtPumpPowerCalc(2)"), "100.0");
    EXPECT_EQ(text(english, "txtPumpPowerCalc(3)"), "80.0");
    EXPECT_EQ(text(english, "txtPumpPowerCalc(0)"), "1.6");  // 50 x 100 / (3960 x 0.8)
    EXPECT_EQ(caption(english, "lblPumpPowerCalc(2)"), "Flow Rate");
    EXPECT_EQ(caption(english, "lblPumpPowerCalcUnits(0)"), "hP");
    main().NewFrmPumpPowerCalc()->Unload();
    settle();

    click("Metric");
    QWidget& metric = open("mnuPumpPowerCalc");
    // 50 ft is 15.2 m and 100 gpm is 378.5 L/min. The power is converted from the unrounded 1.578
    // hp: 1.578 x 0.7457 = 1.18 kW, shown as 1.2.
    EXPECT_EQ(text(metric, "txtPumpPowerCalc(1)"), "15.2");
    EXPECT_EQ(text(metric, "txtPumpPowerCalc(2)"), "378.5");
    EXPECT_EQ(text(metric, "txtPumpPowerCalc(0)"), "1.2");
    EXPECT_EQ(caption(metric, "lblPumpPowerCalcUnits(2)"), "L/min");
}

TEST_F(CalculatorTest, PumpPowerResetsEntriesOutsideTheirRanges) {
    QWidget& calculator = open("mnuPumpPowerCalc");
    // The reset counts at once and shows once the box is left.
    for (const char* efficiency : {"0", "150", "-5"}) {
        // The typed text stays visible while the calculation already uses 80 %, which is why the
        // power reads 1.6 for all three entries.
        type(box(calculator, "txtPumpPowerCalc(3)"), efficiency);
        EXPECT_EQ(text(calculator, "txtPumpPowerCalc(3)"), efficiency);
        EXPECT_EQ(text(calculator, "txtPumpPowerCalc(0)"), "1.6") << efficiency;
        leave(box(calculator, "txtPumpPowerCalc(3)"));
        EXPECT_EQ(text(calculator, "txtPumpPowerCalc(3)"), "80.0") << efficiency;
    }
    // A flow that is too large becomes 0.2, not the 100 that an emptied box returns to. The power
    // is then 50 x 0.2 / (3960 x 0.8) = 0.003, shown as 0.0.
    typeAndLeave(box(calculator, "txtPumpPowerCalc(2)"), "20000");
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(2)"), "0.2");
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(0)"), "0.0");
    // An emptied flow holds 0 until left, then shows 100 again.
    type(box(calculator, "txtPumpPowerCalc(2)"), "");
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(0)"), "0.0");
    leave(box(calculator, "txtPumpPowerCalc(2)"));
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(2)"), "100.0");
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(0)"), "1.6");
}

TEST_F(CalculatorTest, PumpPowerTakesMetricEntriesAndShowsLargePowers) {
    click("Metric");
    QWidget& calculator = open("mnuPumpPowerCalc");
    // The box is not left before the switch, so this also checks that the keys alone have stored
    // the head.
    type(box(calculator, "txtPumpPowerCalc(1)"), "12");  // 39.37 ft
    click("English");
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(1)"), "39.4");
    // 10000 ft at 10000 gpm needs 31566 hp, beyond the power box's range: shown, no loop.
    type(box(calculator, "txtPumpPowerCalc(1)"), "10000");
    type(box(calculator, "txtPumpPowerCalc(2)"), "10000");
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(0)"), "31565.7");
    // An efficiency as small as 0.0001 % (pasted in one go) is accepted and its power shown.
    QApplication::clipboard()->setText(QStringLiteral("0.0001"));
    // Typed key by key, the entry would pass through 0, which counts as 80 % at once; a paste
    // delivers the whole value in one change. As a fraction it is 0.000001, so the power is 10000
    // x 10000 / (3960 x 0.000001). This relies on the head and flow entered above.
    box(calculator, "txtPumpPowerCalc(3)").selectAll();
    QTest::keySequence(&box(calculator, "txtPumpPowerCalc(3)"), QKeySequence::Paste);
    EXPECT_EQ(text(calculator, "txtPumpPowerCalc(0)"), "25252525252.5");
}

// --- result boxes ---------------------------------------------------------------------------

// A result box shows its result only: keys typed or pasted over it change nothing, before or
// after the box is left.
TEST_F(CalculatorTest, AResultBoxTakesNoKeys) {
    // The expected results are those of the initial values, so each calculator must be newly
    // opened with nothing entered in it.
    const struct {
        const char* command;
        const char* box;
        const char* result;
    } calculators[] = {
        {"mnuDiffCalc", "txtDiffCalc(0)", "1.56"},
        {"mnuPumpPowerCalc", "txtPumpPowerCalc(0)", "1.6"},
    };
    for (const auto& c : calculators) {
        QWidget& calculator = open(c.command);
        QLineEdit& result = box(calculator, c.box);
        EXPECT_TRUE(result.isReadOnly()) << c.box;
        // The word "paste" is a marker for the clipboard case and is never typed.
        for (const char* keys : {"0.75", "-0.5", "paste"}) {
            SCOPED_TRACE(std::string(c.box) + " " + keys);
            result.setFocus();
            // Everything is selected first, so a key that did get through would replace the result
            // and not merely extend it.
            QTest::keyClick(&result, Qt::Key_A, Qt::ControlModifier);
            // The string_view makes this compare characters; comparing the two pointers would say
            // nothing about the text.
            if (std::string_view(keys) == "paste") {
                QApplication::clipboard()->setText(QStringLiteral("7"));
                QTest::keySequence(&result, QKeySequence::Paste);
            } else {
                QTest::keyClicks(&result, QString::fromLatin1(keys));
            }
            EXPECT_EQ(result.text().toStdString(), c.result);
            // Leaving is checked separately because the focus-out handling could still rewrite the
            // text after the keys were ignored.
            leave(result);
            EXPECT_EQ(result.text().toStdString(), c.result);
        }
    }
}

// --- equivalent hours -----------------------------------------------------------------------

class EqvHoursTest : public CalculatorTest {
protected:
    // Despite its name, the call returns the window already open: the tests set values through one
    // call and read them back through another. Looking it up each time avoids keeping a reference
    // across a reopening.
    QWidget& calculator() { return *main().NewFrmEqvHoursCalc(); }
    // Index 0 is the peak hourly load, 1 to 12 are January to December, and 13 is the box with the
    // calculated hours.
    QLineEdit& month(int index) { return box(calculator(), CalculatorName(index)); }
    static QString CalculatorName(int index) {
        return QStringLiteral("txtEqvHours(%1)").arg(index);
    }
    // Button 0 calculates and button 2 clears the entries. A number without a button would
    // dereference a null pointer here.
    void press(int button) {
        calculator()
            .findChild<QPushButton*>(QStringLiteral("cmdEqvHours(%1)").arg(button))
            ->click();
    }
};

TEST_F(EqvHoursTest, EqualMonthsGiveHoursAndTheJanuaryPartLoadFactor) {
    open("mnuEqvHours");
    EXPECT_EQ(text(calculator(), "txtEqvHours(13)"), "0.0");
    EXPECT_EQ(caption(calculator(), "lblEqvHours(1)"), "January");
    EXPECT_EQ(caption(calculator(), "lblEqvHoursUnits(0)"), "kBtu/hr");
    typeAndLeave(month(0), "100");
    for (int index = 1; index <= 12; ++index) typeAndLeave(month(index), "7300");
    press(0);
    // 12 x 7300 / 100 = 876. With all months equal the part-load factor is taken from January, so
    // its divisor has 31 days: 7300 / 74400 = 0.098.
    EXPECT_EQ(text(calculator(), "txtEqvHours(13)"), "876");
    // Calculate rewrites the entries with one decimal; the typed 7300 had no decimals when its box
    // was left.
    EXPECT_EQ(text(calculator(), "txtEqvHours(1)"), "7300.0");
    EXPECT_NEAR(main().links().transferPLFm(0), 7300.0 / (31 * 100 * 24), 1e-9);
}

TEST_F(EqvHoursTest, FebruaryPeakUsesTwentyEightDays) {
    open("mnuEqvHours");
    auto* window = main().NewFrmEqvHoursCalc();
    window->setFullLoad(100);
    // February has to be the largest month here, since the part-load factor uses the days of the
    // month with the largest load. The sum is 11 x 5000 + 12000 = 67000, which gives 670 hours at
    // a peak of 100.
    for (int16_t index = 1; index <= 12; ++index) window->setMonthlyLoads(index, 5000);
    window->setMonthlyLoads(2, 12000);
    window->cmdEqvHours_Click(0);
    EXPECT_EQ(text(calculator(), "txtEqvHours(13)"), "670");
    EXPECT_EQ(text(calculator(), "txtEqvHours(2)"), "12000.0");
    EXPECT_NEAR(main().links().transferPLFm(0), 12000.0 / (28 * 100 * 24), 1e-9);
    // Index 13 lies past December, and 2 is out of range for the part-load factors; both must
    // raise an error instead of passing quietly.
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { window->setMonthlyLoads(13, 1); }), 9);
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { main().links().transferPLFm(2); }), 9);
}

TEST_F(EqvHoursTest, NoPeakLoadShowsZeroHoursAndKeepsThePartLoadFactor) {
    open("mnuEqvHours");
    // A known value is planted so that an unwanted write would show. 0.25 is exact in binary,
    // which allows the plain equality check below.
    main().links().setTransferPLFm(0, 0.25);
    for (int index = 1; index <= 12; ++index) typeAndLeave(month(index), "100");
    press(0);
    EXPECT_EQ(text(calculator(), "txtEqvHours(13)"), "0.0");
    EXPECT_EQ(main().links().transferPLFm(0), 0.25);
    // A negative peak shows 0.0 once left; Clear empties everything but the part-load factor.
    typeAndLeave(month(0), "-3");
    EXPECT_EQ(text(calculator(), "txtEqvHours(0)"), "0.0");
    press(2);
    EXPECT_EQ(text(calculator(), "txtEqvHours(5)"), "0.0");
    EXPECT_EQ(main().NewFrmEqvHoursCalc()->monthlyLoads(5), 0);
    EXPECT_EQ(main().links().transferPLFm(0), 0.25);
}

// The peak typed key by key keeps every key while typed. A peak the calculator cannot use
// shows the box's 0.0 once left, and Calculate refuses it with a message: no hours and no
// part-load factor, and never more hours than a year holds. January 3000 and February 1500,
// in the units shown.
TEST_F(EqvHoursTest, TheTypedPeakIsKeptAndAPeakThatCannotBeUsedIsRefused) {
    struct Case {
        const char* units;
        const char* typed;
        const char* left;   // the box once left
        const char* hours;  // after Calculate
        const char* said;   // part of the message at Calculate; none where hours follow
    };
    // Shared by the rows whose peak is negative, zero or empty: all three count as no peak at all.
    const char* const noPeak =
        "The equivalent full-load hours cannot be calculated without a peak hourly load above 0.";
    // A peak is refused when the month needs more than its hours at that peak: 0.75 x 744 = 558 is
    // less than 3000. The smallest usable peak is 3000 / 744 = 4.03, which the message rounds up
    // to 4.1, because 4.0 would give only 2976. The rows with 4.1 and 5 are therefore accepted,
    // with 4500 / 5 = 900 hours for the latter.
    const Case cases[] = {
        {"English", "0.75", "0.75", "0.0",
         "January holds a total load of 3000.0 kBtu, more than the peak hourly load of 0.75 "
         "kBtu/hr gives in all 744 hours of the month. A load never exceeds its peak, so a month "
         "holds at most its hours at the peak, and a year at most 8760 full-load hours. Enter a "
         "peak hourly load of at least 4.1 kBtu/hr"},
        {"Metric", "0.75", "0.75", "0.0",
         "January holds a total load of 3000.0 kWh, more than the peak hourly load of 0.75 kW "
         "gives in all 744 hours"},
        {"English", "-24", "0.0", "0.0", noPeak},
        {"Metric", "-24", "0.0", "0.0", noPeak},
        {"English", "0", "0.0", "0.0", noPeak},
        {"English", "", "0.0", "0.0", noPeak},
        {"English", "4.1", "4.1", "1098", nullptr},  // 4500 / 4.1
        {"Metric", "5", "5", "900", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " peak \"" + c.typed + "\"");
        click(c.units);
        open("mnuEqvHours");
        // The window is still open from the row before, so its entries are cleared first. Clear
        // does not touch the part-load factor, which is why that is set back separately.
        press(2);
        main().links().setTransferPLFm(0, 0.25);
        typeAndLeave(month(1), "3000");
        typeAndLeave(month(2), "1500");
        QLineEdit& peak = month(0);
        // A usable peak of 5 is entered first and then typed over. If a refused or emptied entry
        // left the 5 stored, Calculate would show 900 hours and the row would fail.
        type(peak, "5");
        leave(peak);
        type(peak, c.typed);
        EXPECT_EQ(peak.text(), c.typed);
        leave(peak);
        EXPECT_EQ(peak.text(), c.left);
        // Only messages from Calculate are to be counted, so anything reported during entry is
        // dropped here.
        dialogs.messages.clear();
        press(0);
        EXPECT_EQ(text(calculator(), "txtEqvHours(13)"), c.hours);
        if (c.said == nullptr) {
            EXPECT_TRUE(dialogs.messages.empty());
            const frmEqvHoursCalc& window = *main().NewFrmEqvHoursCalc();
            // January is the larger month, hence 31 days. The stored load and peak are in the same
            // unit system, so their ratio holds for English and metric rows alike.
            EXPECT_NEAR(main().links().transferPLFm(0),
                        window.monthlyLoads(1) / (31 * 24 * window.fullLoad()), 1e-9);
        } else {
            // This has to stop the test when it fails, because the checks below read the first
            // message.
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_TRUE(dialogs.messages[0].text.contains(QString::fromUtf8(c.said)))
                << dialogs.messages[0].text.toStdString();
            EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
            EXPECT_EQ(main().links().transferPLFm(0), 0.25);
        }
    }
}

TEST_F(EqvHoursTest, MetricEntriesAreKilowattsAndSwitchesKeepTheValues) {
    click("Metric");
    open("mnuEqvHours");
    EXPECT_EQ(caption(calculator(), "lblEqvHoursUnits(1)"), "kWh");
    type(month(0), "100");  // 341.18 kBtu/h
    // The stored peak stays in kBtu/hr whatever units are shown: 100 / 0.2931 = 341.18. It is up
    // to date after the last key, without leaving the box.
    EXPECT_NEAR(main().NewFrmEqvHoursCalc()->fullLoad(), 341.18, 0.005);
    click("English");
    EXPECT_EQ(text(calculator(), "txtEqvHours(0)"), "341.2");
    // A unit switch shows rounded values but keeps the stored ones.
    type(month(3), "1234.56");
    click("Metric");
    // 1234.56 x 0.2931 = 361.85, shown as 361.8. Converting that shown text back would give
    // 1234.4, so the 1234.6 below proves that the stored value was used.
    EXPECT_EQ(text(calculator(), "txtEqvHours(3)"), "361.8");
    click("English");
    EXPECT_EQ(text(calculator(), "txtEqvHours(3)"), "1234.6");
    // Exact equality is intended: the value must come through both switches without being
    // converted and stored again.
    EXPECT_EQ(main().NewFrmEqvHoursCalc()->monthlyLoads(3), 1234.56);
}

TEST_F(EqvHoursTest, PastedColumnFillsTheMonthsFromTheBox) {
    open("mnuEqvHours");
    typeAndLeave(month(0), "10");
    struct Case {
        const char* clipboard;
        int start;
        // The box pasted into keeps its value as plain text, while the boxes after it are written
        // with one decimal, hence "1" followed by "2.0". A final "0.0" checks that the month after
        // the last value is left alone.
        std::vector<const char*> shown;  // months from `start` on
    };
    const Case cases[] = {
        // Windows line breaks; a last line without one counts
        {"1\r\n2\r\n3", 1, {"1", "2.0", "3.0", "0.0"}},
        // a Linux clipboard
        {"4\n5\n6\n", 1, {"4", "5.0", "6.0", "0.0"}},
        // values after December are dropped
        {"7\r\n8\r\n9\r\n10\r\n", 10, {"7", "8.0", "9.0"}},
    };
    for (const auto& c : cases) {
        // Clearing keeps values from an earlier row from passing as pasted ones.
        press(2);
        QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        month(c.start).setFocus();
        QTest::keySequence(&month(c.start), QKeySequence::Paste);
        for (size_t k = 0; k < c.shown.size(); ++k) {
            EXPECT_EQ(text(calculator(), CalculatorName(c.start + static_cast<int>(k))), c.shown[k])
                << c.clipboard << " month " << c.start + k;
        }
    }
    // The last row starts in October, so 9 lands in December and the fourth value, 10, has no
    // month to go to.
    EXPECT_EQ(main().NewFrmEqvHoursCalc()->monthlyLoads(12), 9);
}

TEST_F(EqvHoursTest, PasteInMetricTakesKilowattHours) {
    click("Metric");
    open("mnuEqvHours");
    QApplication::clipboard()->setText(QStringLiteral("2931\n293.1\n"));
    month(1).setFocus();
    QTest::keySequence(&month(1), QKeySequence::Paste);
    // 2931 / 0.2931 = 10000 and 293.1 / 0.2931 = 1000: each pasted line is converted from the
    // units shown before it is stored.
    EXPECT_NEAR(main().NewFrmEqvHoursCalc()->monthlyLoads(1), 10000, 1e-6);
    EXPECT_NEAR(main().NewFrmEqvHoursCalc()->monthlyLoads(2), 1000, 1e-6);
    // A single value is the box's own paste.
    QApplication::clipboard()->setText(QStringLiteral("55"));
    month(4).setFocus();
    // Selected so that the pasted text replaces the box's content, as an ordinary paste inserts at
    // the cursor.
    month(4).selectAll();
    QTest::keySequence(&month(4), QKeySequence::Paste);
    EXPECT_EQ(text(calculator(), "txtEqvHours(4)"), "55");
    EXPECT_NEAR(main().NewFrmEqvHoursCalc()->monthlyLoads(4), 55 / 0.2931, 1e-9);
}

TEST_F(EqvHoursTest, EnterWalksThroughTheMonthsToCalculate) {
    open("mnuEqvHours");
    auto* window = main().NewFrmEqvHoursCalc();
    window->setFullLoad(100);
    for (int16_t index = 1; index <= 12; ++index) window->setMonthlyLoads(index, 7300);
    // Thirteen presses are needed: the first goes from the peak to January, the twelfth reaches
    // December, and the thirteenth reaches the Calculate button.
    QWidget* focused = &month(0);
    for (int step = 0; step < 13; ++step) {
        QTest::keyClick(focused, Qt::Key_Return);
        // Asking the window for its focus widget works even when the window itself is not the
        // active one. The null check must come before the pointer is used for the next key.
        focused = calculator().focusWidget();
        ASSERT_NE(focused, nullptr);
        if (step < 12) {
            EXPECT_EQ(focused->objectName(), CalculatorName(step + 1));
        }
    }
    EXPECT_EQ(focused->objectName(), "cmdEqvHours(0)");
    // Enter on the button presses it. The 876 hours also show that walking through the boxes kept
    // the loads set above.
    QTest::keyClick(focused, Qt::Key_Return);
    EXPECT_EQ(text(calculator(), "txtEqvHours(13)"), "876");
}

}  // namespace
