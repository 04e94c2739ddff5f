// Where Tab goes on a real X display with a window manager, the keys sent through the X server:
// into a group of options at its checked option, and to a page's controls as the page reads.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "app/tests/DisplayWindowsFixture.h"

namespace display_tests {
namespace {

class TabOnAPage : public DisplayWindowsTest {
protected:
    static std::string focusName() {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName().toStdString() : "nothing";
    }
    // The user clicks into `box` and presses `keys`; true once `target` holds the focus.
    bool keysFromBoxReach(QWidget& box, const QString& keys, const QWidget& target) {
        click(box);
        if (!RealDisplay::SettleUntil([&] { return box.hasFocus(); }, 5000)) return false;
        RealDisplay::Key(keys);
        return RealDisplay::SettleUntil([&] { return target.hasFocus(); }, 2000);
    }
};

// On the borehole pipe page, Tab into the placement group lands on the checked option, from
// above and from below: Average as the window opens, Close Together once the user clicked it.
TEST_F(TabOnAPage, EntersAnOptionGroupAtItsCheckedOption) {
    DesignWindow& design = newDesign(QStringLiteral("NewBorehole"));
    auto& average = control<QRadioButton>(design, QStringLiteral("PIPlacementOption(1)"));
    auto& closeTogether = control<QRadioButton>(design, QStringLiteral("PIPlacementOption(0)"));
    auto& diameter = control<QLineEdit>(design, QStringLiteral("PIBoreholeDiameterText"));
    showPageOf(average);
    RealDisplay::Settle(300);
    ASSERT_TRUE(average.isChecked());
    // The stop before the group, given the focus as Shift+Tab from the group would.
    QWidget* before = closeTogether.previousInFocusChain();
    while ((before->focusPolicy() & Qt::TabFocus) == 0 || before->focusProxy() != nullptr ||
           !before->isVisible() || !before->isEnabled()) {
        before = before->previousInFocusChain();
    }

    before->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return before->hasFocus(); }, 2000));
    RealDisplay::Key(QStringLiteral("Tab"));
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return average.hasFocus(); }, 2000))
        << "from " << before->objectName().toStdString() << " on " << focusName();
    EXPECT_TRUE(keysFromBoxReach(diameter, QStringLiteral("shift+Tab"), average)) << focusName();

    click(closeTogether);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return closeTogether.isChecked(); }, 5000));
    EXPECT_TRUE(keysFromBoxReach(diameter, QStringLiteral("shift+Tab"), closeTogether))
        << focusName();
}

// On the finance Conventional tab the System selector is the first stop, as it stands at the
// top: Shift+Tab from the first list below it reaches it, Tab from the bottom row does not.
TEST_F(TabOnAPage, ReachesTheFinanceSystemSelectorWhereItStands) {
    trigger(QStringLiteral("mnuFinance"));
    QWidget* finance = main().ActiveForm();
    ASSERT_NE(finance, nullptr);
    auto& selector = control<QSpinBox>(*finance, QStringLiteral("updCurrentSystem(0)"));
    showPageOf(selector);
    RealDisplay::Settle(300);
    auto& firstList = control<QComboBox>(*finance, QStringLiteral("cbxAltEquipmentType(0)"));
    EXPECT_TRUE(keysFromBoxReach(*firstList.lineEdit(), QStringLiteral("shift+Tab"), selector))
        << focusName();

    auto& lastBox = control<QLineEdit>(*finance, QStringLiteral("txtAltWaterUsage(1)"));
    click(lastBox);
    ASSERT_TRUE(RealDisplay::SettleUntil([&] { return lastBox.hasFocus(); }, 5000));
    RealDisplay::Key(QStringLiteral("Tab"));
    EXPECT_TRUE(RealDisplay::SettleUntil([&] { return !lastBox.hasFocus(); }, 2000));
    RealDisplay::Settle(200);
    EXPECT_FALSE(selector.hasFocus());
}

}  // namespace
}  // namespace display_tests
