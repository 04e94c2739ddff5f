// Typing on a real display, key by key through the X server: a box keeps what was typed while
// the user types, and its rules (least value, range, reset) show only once the box is left.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/tests/DisplayWindowsFixture.h"
#include "calc/frmEqvHoursCalc.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "finance/frmFinance.h"
#include "loads/LoadsPanel.h"
#include "loads/frmAvgBlock.h"
#include "runtime/Val.h"
#include "shell/modResource.h"

namespace display_tests {
namespace {

class TypingInABox : public DisplayWindowsTest {
protected:
    // The user clicks into `box`, selects its text and types `keys`; true once typed.
    static bool typeInto(QLineEdit& box, const QString& keys) {
        // Away first: a click where the pointer already stands may never come.
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
        click(box);
        if (!RealDisplay::SettleUntil([&] { return box.hasFocus(); }, 5000)) return false;
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Type(keys);
        return RealDisplay::SettleUntil([&] { return box.text() == keys; }, 5000);
    }
    // The user clicks into the text of `list` and leaves it with Tab, without a key or a
    // choice; true once it lost the focus.
    static bool passThrough(QComboBox& list) {
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
        click(*list.lineEdit());
        if (!RealDisplay::SettleUntil([&] { return list.hasFocus(); }, 5000)) return false;
        RealDisplay::Key(QStringLiteral("Tab"));
        return RealDisplay::SettleUntil([&] { return !list.hasFocus(); }, 5000);
    }
    // The zone of a loads window takes a water-to-water pump from the selection frame, whose
    // details show the load-side water temperatures.
    static void takeWaterToWaterPump(QWidget& window) {
        control<QLineEdit>(window, QStringLiteral("LOGainsText(1)")).setText(QStringLiteral("30"));
        control<QPushButton>(window, QStringLiteral("LOSelectCommand")).click();
        auto& series = control<QComboBox>(window, QStringLiteral("LOSeriesCombo"));
        const int nh = series.findText(QStringLiteral("NH"), Qt::MatchContains);
        ASSERT_GE(nh, 0);
        series.setCurrentIndex(nh);
        emit series.activated(nh);
        control<QComboBox>(window, QStringLiteral("LOPumpNameCombo"))
            .setCurrentText(QStringLiteral("NH060"));
        control<QPushButton>(window, QStringLiteral("LOSelectPumpCommand")).click();
        control<QPushButton>(window, QStringLiteral("LODetailsCommand")).click();
    }
    // The user leaves the box with a click into `next`; true once it lost the focus.
    static bool leave(QLineEdit& box, QLineEdit& next) {
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
        click(next);
        return RealDisplay::SettleUntil([&] { return !box.hasFocus() && next.hasFocus(); }, 5000);
    }
};

// The floor space of the mechanical room, whose least value once ate the first digit of 10000
// and of 2500: the box keeps every digit, and the model the area typed.
TEST_F(TypingInABox, TheFinanceFloorSpaceKeepsEveryDigit) {
    trigger(QStringLiteral("mnuFinance"));
    auto* finance = dynamic_cast<frmFinance*>(main().ActiveForm());
    ASSERT_NE(finance, nullptr);
    auto& floorSpace = control<QLineEdit>(*finance, QStringLiteral("txtMechanicalRoom(2)"));
    auto& leaseValue = control<QLineEdit>(*finance, QStringLiteral("txtMechanicalRoom(1)"));
    showPageOf(floorSpace);
    RealDisplay::Settle(300);
    for (const char* area : {"10000", "2500", "700"}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(typeInto(floorSpace, QString::fromLatin1(area)))
            << floorSpace.text().toStdString();
        ASSERT_TRUE(leave(floorSpace, leaseValue));
        EXPECT_EQ(floorSpace.text(), QString::fromLatin1(area));
        EXPECT_EQ(finance->model().floorSpace, QString::fromLatin1(area).toDouble());
    }
}

// The equivalent hours calculator's peak, whose reset once garbled every entry that began with
// "0" or "-" ("0.0.75", "0.04"): the box keeps every key, and a peak the calculator cannot use
// shows 0.0 once left.
TEST_F(TypingInABox, TheEquivalentHoursPeakKeepsItsKeysUntilLeft) {
    trigger(QStringLiteral("mnuEqvHours"));
    auto* calculator = dynamic_cast<frmEqvHoursCalc*>(main().ActiveForm());
    ASSERT_NE(calculator, nullptr);
    auto& peak = control<QLineEdit>(*calculator, QStringLiteral("txtEqvHours(0)"));
    auto& january = control<QLineEdit>(*calculator, QStringLiteral("txtEqvHours(1)"));
    RealDisplay::Settle(300);
    const struct {
        const char* typed;
        const char* left;
        double stored;  // kBtu/h
    } cases[] = {{"0.75", "0.75", 0.75}, {"-24", "0.0", 0}, {"0", "0.0", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(typeInto(peak, QString::fromLatin1(c.typed))) << peak.text().toStdString();
        EXPECT_EQ(calculator->fullLoad(), c.stored);
        ASSERT_TRUE(leave(peak, january));
        EXPECT_EQ(peak.text(), QString::fromLatin1(c.left));
    }
}

// The result boxes of the diffusivity and pump power calculators, which once took the keys and
// garbled them with the recalculated result ("1.56.75"): keys typed into them change nothing,
// before or after the box is left.
TEST_F(TypingInABox, TheCalculatorResultBoxesTakeNoKeys) {
    const struct {
        const char* command;
        const char* result;
        const char* next;  // the box the user goes on to
        const char* shown;
    } calculators[] = {
        {"mnuDiffCalc", "txtDiffCalc(0)", "txtDiffCalc(1)", "1.56"},
        {"mnuPumpPowerCalc", "txtPumpPowerCalc(0)", "txtPumpPowerCalc(1)", "1.6"},
    };
    for (const auto& c : calculators) {
        trigger(QString::fromLatin1(c.command));
        QWidget* calculator = main().ActiveForm();
        ASSERT_NE(calculator, nullptr);
        auto& result = control<QLineEdit>(*calculator, QString::fromLatin1(c.result));
        auto& next = control<QLineEdit>(*calculator, QString::fromLatin1(c.next));
        RealDisplay::Settle(300);
        for (const char* keys : {"0.75", "-0.5"}) {
            SCOPED_TRACE(std::string(c.result) + " " + keys);
            RealDisplay::Send(
                {QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
            click(result);
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return result.hasFocus(); }, 5000));
            RealDisplay::Key(QStringLiteral("ctrl+a"));
            RealDisplay::Type(QString::fromLatin1(keys));
            RealDisplay::Settle(300);
            EXPECT_EQ(result.text().toStdString(), c.shown);
            ASSERT_TRUE(leave(result, next));
            EXPECT_EQ(result.text().toStdString(), c.shown);
        }
    }
}

// The horizontal design's extreme day, 0 to 365: 25000 passes through 2500, out of range, on
// its way; the keys after it stay with what was typed, and leaving shows the reset day.
TEST_F(TypingInABox, AnOutOfRangeDayShowsItsResetOnlyWhenLeft) {
    auto* design = dynamic_cast<frmHZDesign*>(&newDesign(QStringLiteral("NewHorizontal")));
    ASSERT_NE(design, nullptr);
    auto& day = control<QLineEdit>(*design, QStringLiteral("SODayText(1)"));
    auto& otherDay = control<QLineEdit>(*design, QStringLiteral("SODayText(0)"));
    showPageOf(day);
    RealDisplay::Settle(300);
    ASSERT_TRUE(typeInto(day, QStringLiteral("25000"))) << day.text().toStdString();
    EXPECT_EQ(design->design().extremeDay[1], 34);  // the day's reset
    ASSERT_TRUE(leave(day, otherDay));
    EXPECT_EQ(day.text(), QStringLiteral("34"));

    ASSERT_TRUE(typeInto(day, QStringLiteral("200")));
    ASSERT_TRUE(leave(day, otherDay));
    EXPECT_EQ(day.text(), QStringLiteral("200"));
    EXPECT_EQ(design->design().extremeDay[1], 200);
}

// The loads window's boxes keep every key until they are left, and then show what the same text
// pasted stores: -15 kBtu/h lies outside its rule and stores 0, and 1e308 h, past the whole-hour
// field, keeps the hours from before, where the keys once stored 0.05 kBtu/h from "-" "0.0"
// "0.05" and 8 h from "0" "08".
TEST_F(TypingInABox, TheLoadsBoxesKeepTheirKeysAndEndAsTheirPaste) {
    trigger(QStringLiteral("mnuAvgBlock"));
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
    RealDisplay::Settle(200);
    auto& capacity = control<QLineEdit>(*loads, QStringLiteral("LOCapacityText(0)"));
    auto& hours = control<QLineEdit>(*loads, QStringLiteral("LOHoursText(0)"));
    auto& days = control<QLineEdit>(*loads, QStringLiteral("LODaysperWeekText"));
    capacity.setText(QStringLiteral("36"));
    hours.setText(QStringLiteral("1000"));
    const Zone& zone = loads->ZoneList(0);

    ASSERT_TRUE(typeInto(capacity, QStringLiteral("-15"))) << capacity.text().toStdString();
    EXPECT_EQ(zone.pump()->capacity(0), 0);
    ASSERT_TRUE(leave(capacity, days));
    EXPECT_EQ(capacity.text(), QStringLiteral("0.0"));

    ASSERT_TRUE(typeInto(hours, QStringLiteral("1e308"))) << hours.text().toStdString();
    EXPECT_EQ(zone.hours(0), 1000);
    ASSERT_TRUE(leave(hours, days));
    EXPECT_EQ(hours.text(), QStringLiteral("1000"));
}

// Borehole rows typed past what the bore count holds end as the same text pasted ends, the 6
// rows from before the typing, where 2500 on the way once stood; a ground temperature that shows
// as 0.0, or is no number ("1e"), is freezing at once; and a visit without a key changes nothing.
TEST_F(TypingInABox, ABoreholeBoxLeftGivesWhatAllItsRulesGive) {
    auto* design = dynamic_cast<frmBHDesign*>(&newDesign(QStringLiteral("NewBorehole")));
    ASSERT_NE(design, nullptr);
    auto& rows = control<QLineEdit>(*design, QStringLiteral("PAPatternRowsText(0)"));
    auto& columns = control<QLineEdit>(*design, QStringLiteral("PAPatternRowsText(1)"));
    columns.setText(QStringLiteral("4"));
    rows.setText(QStringLiteral("6"));
    showPageOf(rows);
    RealDisplay::Settle(300);
    ASSERT_TRUE(typeInto(rows, QStringLiteral("25000"))) << rows.text().toStdString();
    ASSERT_TRUE(leave(rows, columns));
    EXPECT_EQ(rows.text(), QStringLiteral("6"));
    EXPECT_EQ(design->design().boreholeNumber, 24);

    auto& ground = control<QLineEdit>(*design, QStringLiteral("SOGroundTempText"));
    auto& years = control<QLineEdit>(*design, QStringLiteral("SOTimeText(0)"));
    showPageOf(ground);
    RealDisplay::Settle(300);
    for (const char* keys : {"0.004", "1e"}) {  // shown as 0.0, and no number
        SCOPED_TRACE(keys);
        ASSERT_TRUE(typeInto(ground, QString::fromLatin1(keys))) << ground.text().toStdString();
        ASSERT_TRUE(leave(ground, years));
        EXPECT_EQ(ground.text(), QStringLiteral("32.0"));
        EXPECT_EQ(design->design().groundTemp, 32);
    }

    auto& resistance = control<QLineEdit>(*design, QStringLiteral("PIThermalResistanceText"));
    auto& grout = control<QLineEdit>(*design, QStringLiteral("PIGroutConductivityText"));
    showPageOf(resistance);
    RealDisplay::Settle(300);
    const double computed = design->design().boreholeResistance;
    ASSERT_NE(computed, runtime::Val(resistance.text().toStdString()));  // finer than shown
    RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
    click(resistance);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return resistance.hasFocus(); }, 5000));
    ASSERT_TRUE(leave(resistance, grout));
    EXPECT_EQ(design->design().boreholeResistance, computed);
}

// The program losing the activation to another window in the middle of a visit to the borehole
// resistance, and getting it back with a click on a caption, is no leaving: a resistance typed
// past its rule is replaced by the computed one when the user clicks into another box, and
// stays exactly as computed.
TEST_F(TypingInABox, AWindowSwitchDuringAVisitChangesNothing) {
    main().setGeometry(20, 40, 1100, 1120);
    QWidget elsewhere;  // another program's window, beside the main window
    elsewhere.setGeometry(1200, 100, 300, 300);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    for (const char* keys : {"1e308", "-1", "x"}) {
        SCOPED_TRACE(keys);
        auto* design = dynamic_cast<frmBHDesign*>(&newDesign(QStringLiteral("NewBorehole")));
        ASSERT_NE(design, nullptr);
        auto& resistance = control<QLineEdit>(*design, QStringLiteral("PIThermalResistanceText"));
        auto& grout = control<QLineEdit>(*design, QStringLiteral("PIGroutConductivityText"));
        auto& caption = control<QLabel>(*design, QStringLiteral("PIThermalResistanceLabel"));
        showPageOf(resistance);
        RealDisplay::Settle(300);
        const double computed = design->design().boreholeResistance;
        const QString shown = resistance.text();
        ASSERT_TRUE(typeInto(resistance, QString::fromLatin1(keys)))
            << resistance.text().toStdString();
        click(elsewhere);
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return elsewhere.isActiveWindow(); }, 5000));
        EXPECT_FALSE(resistance.hasFocus());
        click(caption);
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return main().isActiveWindow(); }, 5000));
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return resistance.hasFocus(); }, 5000));
        ASSERT_TRUE(leave(resistance, grout));
        EXPECT_EQ(design->design().boreholeResistance, computed);
        EXPECT_EQ(resistance.text(), shown);
    }
}

// The hybrid heating hours typed with real keys stay through a click into the geothermal hours
// and a Tab without a key, and the costs with them.
TEST_F(TypingInABox, AVisitToTheGeothermalHoursKeepsTheHybridHoursTyped) {
    trigger(QStringLiteral("mnuFinance"));
    auto* finance = dynamic_cast<frmFinance*>(main().ActiveForm());
    ASSERT_NE(finance, nullptr);
    auto& hybrid = control<QLineEdit>(*finance, QStringLiteral("txtHybridEqvFullLoadHours(1)"));
    auto& geo = control<QLineEdit>(*finance, QStringLiteral("txtGeoEqvFullLoadHours(1)"));
    auto& capacity = control<QLineEdit>(*finance, QStringLiteral("txtHybridInstalledCapacity(1)"));
    auto& power = control<QLineEdit>(*finance, QStringLiteral("txtHybridAdditionalPower(1)"));
    showPageOf(hybrid);
    RealDisplay::Settle(300);
    for (const auto& [typed, keys] :
         {std::pair{&capacity, "24"}, {&power, "2"}, {&hybrid, "500"}}) {
        QLineEdit* box = typed;  // a lambda takes a variable, not a binding
        ASSERT_TRUE(typeInto(*box, QString::fromLatin1(keys))) << box->text().toStdString();
        RealDisplay::Key(QStringLiteral("Tab"));
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !box->hasFocus(); }, 5000));
    }
    auto& calculate = control<QPushButton>(*finance, QStringLiteral("CACalculateCommand(0)"));
    calculate.click();
    const QString cost = control<QLabel>(*finance, QStringLiteral("lblGeothermalCosts(11)")).text();
    showPageOf(geo);
    RealDisplay::Settle(300);
    RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
    click(geo);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return geo.hasFocus(); }, 5000));
    RealDisplay::Key(QStringLiteral("Tab"));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !geo.hasFocus(); }, 5000));
    EXPECT_EQ(hybrid.text(), QStringLiteral("500"));
    EXPECT_EQ(finance->model().hybridSystem.eqvFullLoadHours[1], 500);
    calculate.click();
    EXPECT_EQ(control<QLabel>(*finance, QStringLiteral("lblGeothermalCosts(11)")).text(), cost);
}

// The finance counts typed key by key or pasted with Ctrl+V end alike: past 16 bits they keep
// the count from before (4000 years on the way was once kept as 1), and the box shows it once
// left.
TEST_F(TypingInABox, AFinanceCountPastItsLimitEndsAsItsPaste) {
    trigger(QStringLiteral("mnuFinance"));
    auto* finance = dynamic_cast<frmFinance*>(main().ActiveForm());
    ASSERT_NE(finance, nullptr);
    auto& years = control<QLineEdit>(*finance, QStringLiteral("txtYears"));
    auto& hours = control<QLineEdit>(*finance, QStringLiteral("txtGeoEqvFullLoadHours(0)"));
    showPageOf(years);
    RealDisplay::Settle(300);
    const double yearsBefore = finance->model().numberOfYears;
    const int16_t hoursBefore = finance->model().geoSystem.eqvFullLoadHours[0];
    for (const char* text : {"40000", "99999999"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(typeInto(years, QString::fromLatin1(text))) << years.text().toStdString();
        ASSERT_TRUE(leave(years, hours));
        EXPECT_EQ(years.text(), QString::number(yearsBefore));
        EXPECT_EQ(finance->model().numberOfYears, yearsBefore);

        ASSERT_TRUE(typeInto(hours, QStringLiteral("7")));
        ASSERT_TRUE(leave(hours, years));
        QApplication::clipboard()->setText(QString::fromLatin1(text));
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
        click(hours);
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return hours.hasFocus(); }, 5000));
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Key(QStringLiteral("ctrl+v"));
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return hours.text() == text; }, 5000));
        ASSERT_TRUE(leave(hours, years));
        EXPECT_EQ(hours.text(), QStringLiteral("7"));
        EXPECT_EQ(finance->model().geoSystem.eqvFullLoadHours[0], 7);
        ASSERT_TRUE(typeInto(hours, QString::number(hoursBefore)));
        ASSERT_TRUE(leave(hours, years));
    }
}

// Keys typed into a trench up-down count the trenches as the trench box does: 25000 is past the
// trench range and takes its reset, where the up-down once kept 250 of it.
TEST_F(TypingInABox, KeysTypedIntoATrenchUpDownCountAsInTheTrenchBox) {
    auto* design = dynamic_cast<frmHZDesign*>(&newDesign(QStringLiteral("NewHorizontal")));
    ASSERT_NE(design, nullptr);
    auto& upDown = control<QSpinBox>(*design, QStringLiteral("PAConfigurationUpDown(0)"));
    auto& trenches = control<QLineEdit>(*design, QStringLiteral("PASeparationText(6)"));
    showPageOf(upDown);
    RealDisplay::Settle(300);
    upDown.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return upDown.hasFocus(); }, 5000));
    RealDisplay::Key(QStringLiteral("ctrl+a"));
    RealDisplay::Type(QStringLiteral("25000"));
    ASSERT_TRUE(
        RealDisplay::SettleUntil([&] { return trenches.text() == QStringLiteral("25000"); }, 5000))
        << trenches.text().toStdString();
    RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
    click(trenches);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !upDown.hasFocus(); }, 5000));
    EXPECT_EQ(design->design().trenchCount, 1);
    EXPECT_EQ(trenches.text(), QStringLiteral("1"));
    EXPECT_EQ(upDown.value(), 1);
}

// A list entered and left without a key or a choice changes nothing: what was typed into the
// borehole window's boxes stays, through each of its lists in the commercial view, where these
// boxes show.
TEST_F(TypingInABox, ABoreholeListLeftWithoutAChoiceKeepsWhatWasTyped) {
    using borehole::BoreholeDesign;
    struct Typed {
        const char* box;
        const char* keys;
        double (*stored)(const BoreholeDesign&);
        const char* beside;  // the box a click into leaves it for, away from the lists
    };
    const Typed typed[] = {
        {"PIPipeDiameterText(0)", "2.09", [](const BoreholeDesign& d) { return d.pipeDiameter[0]; },
         "PIThermalResistanceText"},
        {"PIPipeResistanceText", "0.15", [](const BoreholeDesign& d) { return d.pipeResistance; },
         "PIThermalResistanceText"},
        {"PIThermalResistanceText", "0.15",
         [](const BoreholeDesign& d) { return d.boreholeResistance; }, "PIGroutConductivityText"},
        {"FLSpecificHeatText", "0.9", [](const BoreholeDesign& d) { return d.specificHeat; },
         "FLFluidDensityText"},
    };
    if (main().ResidentialView()) trigger(QStringLiteral("mnuCommercial"));
    ASSERT_FALSE(main().ResidentialView());
    for (const char* name : {"PIPipeDiameterCombo", "PIPipeResistanceCombo(0)",
                             "PIPipeResistanceCombo(1)", "FLFluidTypeCombo"}) {
        SCOPED_TRACE(name);
        auto* design = dynamic_cast<frmBHDesign*>(&newDesign(QStringLiteral("NewBorehole")));
        ASSERT_NE(design, nullptr);
        for (const Typed& entry : typed) {
            auto& box = control<QLineEdit>(*design, QString::fromLatin1(entry.box));
            showPageOf(box);
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return box.isVisible(); }, 5000))
                << entry.box;
            RealDisplay::Settle(200);
            ASSERT_TRUE(typeInto(box, QString::fromLatin1(entry.keys))) << entry.box;
            ASSERT_TRUE(leave(box, control<QLineEdit>(*design, QString::fromLatin1(entry.beside))))
                << entry.box;
        }
        auto& list = control<QComboBox>(*design, QString::fromLatin1(name));
        showPageOf(list);
        RealDisplay::Settle(300);
        ASSERT_TRUE(passThrough(list));
        for (const Typed& entry : typed) {
            EXPECT_EQ(
                control<QLineEdit>(*design, QString::fromLatin1(entry.box)).text().toStdString(),
                entry.keys)
                << entry.box;
            EXPECT_DOUBLE_EQ(entry.stored(design->design()), runtime::Val(entry.keys)) << entry.box;
        }
        dialogs.answers = {platform::Answer::No, platform::Answer::No};
        design->Unload();
        RealDisplay::Settle(200);
    }

    // Tab on from the borehole resistance passes through the pipe size list.
    auto* design = dynamic_cast<frmBHDesign*>(&newDesign(QStringLiteral("NewBorehole")));
    ASSERT_NE(design, nullptr);
    auto& resistance = control<QLineEdit>(*design, QStringLiteral("PIThermalResistanceText"));
    auto& sizes = control<QComboBox>(*design, QStringLiteral("PIPipeDiameterCombo"));
    showPageOf(resistance);
    RealDisplay::Settle(300);
    ASSERT_TRUE(typeInto(resistance, QStringLiteral("0.15")));
    RealDisplay::Key(QStringLiteral("Tab"));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return sizes.hasFocus(); }, 5000));
    RealDisplay::Key(QStringLiteral("Tab"));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !sizes.hasFocus(); }, 5000));
    EXPECT_EQ(resistance.text(), QStringLiteral("0.15"));
    EXPECT_DOUBLE_EQ(design->design().boreholeResistance, 0.15);
}

// Typing goes on through a switch to another window and back, by Ctrl+Tab or by clicks: the
// box keeps its text, its cursor and the focus through both activations, and its rules show
// once it is left, on all that was typed.
TEST_F(TypingInABox, TypingGoesOnThroughAWindowSwitch) {
    struct Case {
        const char* open;
        const char* box;
        const char* before;
        const char* after;
        const char* shown;
    };
    const Case cases[] = {
        {"NewBorehole", "SOGroundTempText", "5", "5", "55"},
        {"NewBorehole", "PIThermalResistanceText", "0.2", "5", "0.25"},
        {"NewBorehole", "PAPatternRowsText(0)", "1.5", "0", "2"},
        {"mnuZoneManage", "LOGainsText(1)", "3", "6", "36"},
        {"mnuFinance", "txtEmissions(2)", "1.5", "0", "2"},
    };
    for (const bool byClicks : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.open) + " " + c.box + (byClicks ? " by clicks" : ""));
            trigger(QStringLiteral("mnuPumpPowerCalc"));
            auto* other = dynamic_cast<ChildWindow*>(main().ActiveForm());
            ASSERT_NE(other, nullptr);
            trigger(QString::fromLatin1(c.open));
            auto* window = dynamic_cast<ChildWindow*>(main().ActiveForm());
            ASSERT_NE(window, nullptr);
            if (auto* create = window->findChild<QPushButton*>(QStringLiteral("LONewCommand"))) {
                create->click();
            }
            sideBySide(*window, *other);
            auto& box = control<QLineEdit>(*window, QString::fromLatin1(c.box));
            showPageOf(box);
            RealDisplay::Settle(300);
            ASSERT_TRUE(typeInto(box, QString::fromLatin1(c.before))) << box.text().toStdString();
            if (byClicks) {
                click(control<QLineEdit>(*other, QStringLiteral("txtPumpPowerCalc(1)")));
            } else {
                RealDisplay::Key(QStringLiteral("ctrl+Tab"));
            }
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*other); }, 5000));
            if (byClicks) {
                // On the caption of the window's frame.
                QMdiSubWindow& frame = *window->subWindow();
                RealDisplay::Send(
                    RealDisplay::ClickAt(frame.mapToGlobal(QPoint(frame.width() / 2, 10))));
            } else {
                RealDisplay::Key(QStringLiteral("ctrl+Tab"));
            }
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*window); }, 5000));
            RealDisplay::Settle(200);
            EXPECT_EQ(box.text().toStdString(), c.before);
            EXPECT_TRUE(box.hasFocus());
            RealDisplay::Type(QString::fromLatin1(c.after));
            const QString typed = QString::fromLatin1(c.before) + QString::fromLatin1(c.after);
            EXPECT_TRUE(RealDisplay::SettleUntil([&] { return box.text() == typed; }, 5000))
                << box.text().toStdString();
            RealDisplay::Key(QStringLiteral("Tab"));
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !box.hasFocus(); }, 5000));
            EXPECT_EQ(box.text().toStdString(), c.shown);
            for (ChildWindow* left : {window, other}) {
                dialogs.answers = {platform::Answer::No};
                left->Unload();
                RealDisplay::Settle(100);
            }
        }
    }
}

// A design's box typed and not left, through a switch to its linked loads window and back by
// Ctrl+Tab or by clicks on the title bars: the box keeps what was typed, the design takes it at
// Tab and hands it to the loads window, and shows it at its next activation. The design's
// activation once took the loads window's value again and kept it under the typed text.
TEST_F(TypingInABox, ADesignBoxKeepsItsTypingThroughItsLoadsWindow) {
    struct Case {
        const char* open;
        const char* box;
        int condition;  // what the loads window takes: 0 cooling inlet, 1 heating, 2 flow
        const char* keys;
        const char* shown;  // at the next activation
    };
    const Case cases[] = {
        {"NewBorehole", "FLInletTempText(0)", 0, "86.27", "86.3"},
        {"NewBorehole", "FLInletTempText(1)", 1, "41.27", "41.3"},
        {"NewBorehole", "FLFlowRateText", 2, "3.27", "3.3"},
        {"NewHorizontal", "FLInletTempText(0)", 0, "86.27", "86.3"},
        {"NewHorizontal", "FLInletTempText(1)", 1, "41.27", "41.3"},
        {"NewHorizontal", "FLFlowRateText", 2, "3.27", "3.3"},
        {"NewSurfaceWater", "FLInletTempText(0)", 0, "86.27", "86.3"},
        {"NewSurfaceWater", "FLInletTempText(1)", 1, "41.27", "41.3"},
        {"NewSurfaceWater", "FLFlowRateText", 2, "3.27", "3.3"},
    };
    const auto titleBar = [](ChildWindow& window) {
        QMdiSubWindow& frame = *window.subWindow();
        RealDisplay::Send(RealDisplay::ClickAt(frame.mapToGlobal(QPoint(frame.width() / 2, 10))));
    };
    for (const bool byClicks : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.open) + " " + c.box + (byClicks ? " by clicks" : ""));
            trigger(QStringLiteral("mnuAvgBlock"));
            frmAvgBlock* loads = main().NewFrmAvgBlock();
            ASSERT_NE(loads, nullptr);
            control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
            DesignWindow& design = newDesign(QString::fromLatin1(c.open));
            trigger(QStringLiteral("mnuLink"));
            ASSERT_EQ(loads->linkedDesign(), &design);
            sideBySide(design, *loads);
            auto& box = control<QLineEdit>(design, QString::fromLatin1(c.box));
            showPageOf(box);
            RealDisplay::Settle(300);
            ASSERT_TRUE(typeInto(box, QString::fromLatin1(c.keys))) << box.text().toStdString();
            if (byClicks) {
                titleBar(*loads);
            } else {
                RealDisplay::Key(QStringLiteral("ctrl+Tab"));
            }
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*loads); }, 5000));
            if (byClicks) {
                titleBar(design);
            } else {
                RealDisplay::Key(QStringLiteral("ctrl+Tab"));
            }
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(design); }, 5000));
            RealDisplay::Settle(200);
            EXPECT_EQ(box.text().toStdString(), c.keys);
            EXPECT_TRUE(box.hasFocus());
            RealDisplay::Key(QStringLiteral("Tab"));
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !box.hasFocus(); }, 5000));
            const auto& conditions = loads->loadsPanel().conditions();
            const double taken =
                c.condition == 2 ? conditions.flowRate : conditions.inletTemp[c.condition];
            EXPECT_DOUBLE_EQ(taken, runtime::Val(c.keys));
            RealDisplay::Key(QStringLiteral("ctrl+Tab"));
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*loads); }, 5000));
            RealDisplay::Key(QStringLiteral("ctrl+Tab"));
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(design); }, 5000));
            RealDisplay::Settle(200);
            EXPECT_EQ(box.text().toStdString(), c.shown);
            for (ChildWindow* left : {static_cast<ChildWindow*>(&design),
                                      static_cast<ChildWindow*>(loads)}) {
                dialogs.answers = {platform::Answer::No, platform::Answer::No,
                                   platform::Answer::No};
                left->Unload();
                RealDisplay::Settle(100);
            }
            dialogs.answers.clear();
        }
    }
}

// 33.3 typed in the loads window's first gain box for the pond, not left; a click on the
// borehole's title bar, then on the loads window's: the box shows the borehole's 36 with the
// focus, and Tab leaves it so. The pond keeps its 33.3 and shows it again.
TEST_F(TypingInABox, TypingInTheLoadsWindowStaysWithItsDesign) {
    trigger(QStringLiteral("mnuAvgBlock"));
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    control<QPushButton>(*loads, QStringLiteral("LONewCommand")).click();
    auto& gain = control<QLineEdit>(*loads, QStringLiteral("LOGainsText(0)"));
    gain.setText(QStringLiteral("36"));
    DesignWindow& borehole = newDesign(QStringLiteral("NewBorehole"));
    trigger(QStringLiteral("mnuLink"));
    DesignWindow& pond = newDesign(QStringLiteral("NewSurfaceWater"));
    trigger(QStringLiteral("mnuLink"));
    ASSERT_EQ(loads->linkedDesign(), &pond);
    // The loads window at the top left, the borehole beside it and the pond below it: each
    // title bar left of the borehole's in sight.
    loads->subWindow()->move(0, 0);
    borehole.subWindow()->move(loads->subWindow()->width() + 4, 0);
    pond.subWindow()->move(0, loads->subWindow()->height() + 4);
    RealDisplay::Settle(200);
    const auto titleBar = [this](ChildWindow& window) {
        QMdiSubWindow& frame = *window.subWindow();
        RealDisplay::Send(RealDisplay::ClickAt(frame.mapToGlobal(QPoint(200, 10))));
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(window); }, 5000));
        RealDisplay::Settle(200);
    };
    titleBar(*loads);
    ASSERT_TRUE(typeInto(gain, QStringLiteral("33.3"))) << gain.text().toStdString();
    titleBar(borehole);
    EXPECT_EQ(loads->linkedDesign(), &borehole);
    titleBar(*loads);
    EXPECT_TRUE(gain.hasFocus());
    EXPECT_EQ(gain.text().toStdString(), "36.0");
    EXPECT_EQ(loads->ZoneList(0).gains(0, 0), 36);
    RealDisplay::Key(QStringLiteral("Tab"));
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !gain.hasFocus(); }, 5000));
    EXPECT_EQ(gain.text().toStdString(), "36.0");
    EXPECT_EQ(loads->ZoneList(0).gains(0, 0), 36);
    titleBar(pond);
    EXPECT_DOUBLE_EQ(pond.ZoneList(0).gains(0, 0), 33.3);
    titleBar(*loads);
    EXPECT_EQ(gain.text().toStdString(), "33.3");
    dialogs.answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No,
                       platform::Answer::No, platform::Answer::No, platform::Answer::No};
}

// How the user goes away from a box and comes back, with real keys and the mouse.
enum class Away { CtrlTab, Clicks, AnotherProgram };

// A label of `window` where a click lands on it: a click there makes the window active and
// moves no focus.
QLabel* LabelToClick(const QWidget& window) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->width() < 20) continue;
        if (QApplication::widgetAt(label->mapToGlobal(label->rect().center())) == label) {
            return label;
        }
    }
    return nullptr;
}

// Keys as xdotool sends them: a name in brackets is one key with its modifiers ("[ctrl+a]",
// "[shift+Left]"), any other word is typed key by key.
void SendKeys(const QString& keys) {
    for (const QString& step : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step.startsWith(QLatin1Char('['))) {
            RealDisplay::Key(step.mid(1, step.size() - 2));
        } else {
            RealDisplay::Type(step);
        }
    }
    RealDisplay::Settle(100);
}

// A selection, the cursor and the typing of a box stand through a switch to another window or
// another program and back: the next key goes where it goes without the switch.
TEST_F(TypingInABox, TheSelectionAndTheCursorStandThroughASwitch) {
    struct Case {
        const char* open;
        const char* box;
        const char* held;    // typed and left before the visit; nothing where empty
        const char* before;  // keys after a click into the box, before the switch
        const char* after;
        const char* typed;  // what the box reads after them
    };
    const Case cases[] = {
        {"NewBorehole", "PIThermalResistanceText", "", "[ctrl+a]", "5", "5"},
        {"NewBorehole", "PIThermalResistanceText", "", "[End] [shift+Left] [shift+Left]", "5",
         "0.25"},
        {"NewBorehole", "PIThermalResistanceText", "", "[ctrl+a] 123 [shift+Left] [shift+Left]",
         "9", "19"},
        {"NewBorehole", "EKWPumpPowerText(1)", "1923", "[End] [Left]", "9", "19293"},
        {"NewBorehole", "EKWPumpPowerText(1)", "12", "[Home]", "9", "912"},
        {"NewBorehole", "PIThermalResistanceText", "0.2297", "[End] [shift+Left] [shift+Left]",
         "7", "0.227"},
        {"NewBorehole", "PIThermalResistanceText", "", "[ctrl+a] 123", "[ctrl+z]", "0.227"},
        // The load-side inlet temperature of a water-to-water pump.
        {"mnuZoneManage", "LOInletLoadsTempText(0)", "", "[ctrl+a] 6", "7", "67"},
        {"mnuAvgBlock", "LOInletLoadsTempText(1)", "", "[End] [shift+Home]", "6", "6"},
    };
    main().setGeometry(20, 40, 1100, 1120);
    QWidget elsewhere;  // another program's window, beside the main window
    elsewhere.setGeometry(1200, 100, 300, 300);
    elsewhere.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&elsewhere));
    for (const Away away : {Away::CtrlTab, Away::Clicks, Away::AnotherProgram}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.open) + " " + c.box + " " + c.before + " + " + c.after +
                         (away == Away::CtrlTab  ? " (Ctrl+Tab)"
                          : away == Away::Clicks ? " (clicks)"
                                                 : " (another program)"));
            trigger(QStringLiteral("mnuPumpPowerCalc"));
            auto* other = dynamic_cast<ChildWindow*>(main().ActiveForm());
            ASSERT_NE(other, nullptr);
            trigger(QString::fromLatin1(c.open));
            auto* window = dynamic_cast<ChildWindow*>(main().ActiveForm());
            ASSERT_NE(window, nullptr);
            auto& box = control<QLineEdit>(*window, QString::fromLatin1(c.box));
            if (auto* create = window->findChild<QPushButton*>(QStringLiteral("LONewCommand"))) {
                create->click();
                takeWaterToWaterPump(*window);
            }
            sideBySide(*window, *other);
            showPageOf(box);
            RealDisplay::Settle(300);
            if (*c.held != '\0') {
                ASSERT_TRUE(typeInto(box, QString::fromLatin1(c.held)));
                RealDisplay::Key(QStringLiteral("Tab"));
                ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !box.hasFocus(); }, 5000));
            }
            RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"),
                               QStringLiteral("1")});
            click(box);
            ASSERT_TRUE(RealDisplay::SettleUntil([&] { return box.hasFocus(); }, 5000));
            SendKeys(QString::fromLatin1(c.before));
            QLabel* back = LabelToClick(*window);
            ASSERT_NE(back, nullptr);
            switch (away) {
                case Away::CtrlTab:
                    RealDisplay::Key(QStringLiteral("ctrl+Tab"));
                    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*other); }, 5000));
                    RealDisplay::Key(QStringLiteral("ctrl+Tab"));
                    break;
                case Away::Clicks:
                    click(control<QLineEdit>(*other, QStringLiteral("txtPumpPowerCalc(1)")));
                    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return active(*other); }, 5000));
                    click(*back);
                    break;
                case Away::AnotherProgram:
                    click(elsewhere);
                    ASSERT_TRUE(
                        RealDisplay::SettleUntil([&] { return elsewhere.isActiveWindow(); }, 5000));
                    click(*back);
                    break;
            }
            ASSERT_TRUE(RealDisplay::SettleUntil(
                [&] { return active(*window) && main().isActiveWindow(); }, 5000));
            RealDisplay::Settle(200);
            EXPECT_TRUE(box.hasFocus());
            SendKeys(QString::fromLatin1(c.after));
            EXPECT_TRUE(RealDisplay::SettleUntil(
                [&] { return box.text() == QString::fromLatin1(c.typed); }, 3000))
                << box.text().toStdString();
            for (ChildWindow* left : {window, other}) {
                dialogs.answers = {platform::Answer::No};
                left->Unload();
                RealDisplay::Settle(100);
            }
        }
    }
}

// A trench depth typed below the least and left by a click on Calculate is corrected as the box
// is left, before the Calculate runs: five pipes 12 in apart at 4.02 ft take 5.1 ft, a foot of
// soil over the top pipe, and the Calculate refuses nothing for want of cover.
TEST_F(TypingInABox, ADepthLeftForCalculateIsCorrectedToTheLeastFirst) {
    auto* design = dynamic_cast<frmHZDesign*>(&newDesign(QStringLiteral("NewHorizontal")));
    ASSERT_NE(design, nullptr);
    design->ToggleSummaryPanel();
    control<QRadioButton>(*design, QStringLiteral("PAConfigurationOption(0)")).click();
    auto& pipes = control<QSpinBox>(*design, QStringLiteral("PAConfigurationUpDown(1)"));
    for (int step = 0; step < 4; ++step) pipes.stepUp();
    ASSERT_EQ(design->design().pipesPerTrench, 5);
    auto& depth = control<QLineEdit>(*design, QStringLiteral("PASeparationText(4)"));
    auto& calculate = control<QPushButton>(*design, QStringLiteral("CACalculateCommand(1)"));
    RealDisplay::Settle(300);
    ASSERT_TRUE(typeInto(depth, QStringLiteral("4.02")));
    dialogs.messages.clear();
    RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("1"), QStringLiteral("1")});
    click(calculate);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return dialogs.messages.size() >= 2; }, 5000));
    EXPECT_EQ(dialogs.messages[0].text, modResource::ResourceQText(5036));
    EXPECT_EQ(depth.text(), QStringLiteral("5.1"));
    const QString noCover = modResource::ResourceQText(11620).section(QLatin1Char(':'), 0, 0);
    for (const auto& message : dialogs.messages) {
        EXPECT_FALSE(message.text.startsWith(noCover)) << message.text.toStdString();
    }
}

}  // namespace
}  // namespace display_tests
