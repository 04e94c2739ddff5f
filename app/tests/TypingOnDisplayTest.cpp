// Typing on a real display, key by key through the X server: a box keeps what was typed while
// the user types, and its rules (least value, range, reset) show only once the box is left.
#include <QLineEdit>

#include "app/tests/DisplayWindowsFixture.h"
#include "design/horizontal/frmHZDesign.h"
#include "finance/frmFinance.h"

namespace display_tests {
namespace {

class TypingInABox : public DisplayWindowsTest {
protected:
    // The user clicks into `box`, selects its text and types `keys`; true once typed.
    static bool typeInto(QLineEdit& box, const QString& keys) {
        click(box);
        if (!RealDisplay::SettleUntil([&] { return box.hasFocus(); }, 5000)) return false;
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Type(keys);
        return RealDisplay::SettleUntil([&] { return box.text() == keys; }, 5000);
    }
    // The user leaves the box with a click into `next`; true once it lost the focus.
    static bool leave(QLineEdit& box, QLineEdit& next) {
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

}  // namespace
}  // namespace display_tests
