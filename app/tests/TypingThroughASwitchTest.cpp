// Typing goes on through a switch to another window and back: the box the user is typing in
// keeps its text, its cursor and the focus through the other window's activation and its own,
// whatever the activation shows again, and its leaving rules run once, when the user leaves it.
// What the box shows and the window stores once it is left are what the same keys give without
// a switch.
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "app/tests/MainWindowFixture.h"
#include "design/borehole/frmBHDesign.h"
#include "design/tests/DesignWindowDriving.h"
#include "loads/frmZoneManage.h"
#include "platform/testing/ExampleCatalogue.h"
#include "platform/testing/TypeKeys.h"

namespace {

using design_tests::DesignWindowDriving;

// How the user goes to the other window: by Ctrl+Tab, or by a click into one of its boxes.
enum class Away { CtrlTab, Click };

struct TypedThroughASwitch {
    const char* open;   // the menu item that opens the window typed in
    const char* box;
    const char* before;  // typed before the switch
    const char* after;   // typed after it
    // What the window stores once the box is left: the value typed.
    std::function<double(QWidget&)> stored;
    double value;
};

class TypingThroughASwitchTest : public MainWindowTest, public DesignWindowDriving {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::testing::InstallExampleCatalogue();
    }

    // The window the menu item opens, or brings to the front, with a zone to type into where
    // it holds zones.
    QWidget& open(const char* menuItem) {
        click(menuItem);
        QWidget& window = *main().ActiveForm();
        if (auto* create = window.findChild<QPushButton*>(QStringLiteral("LONewCommand"))) {
            create->click();
        }
        return window;
    }

    // Every key goes where the focus is, as the user's keys do.
    static void keys(const QString& typed) {
        for (const QChar key : typed) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QTest::keyClick(focused, key.toLatin1());
        }
    }

    void switchAway(Away away, QWidget& other) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (away == Away::CtrlTab) {
            QTest::keyClick(focused, Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QLineEdit* target = nullptr;
            for (QLineEdit* box : other.findChildren<QLineEdit*>()) {
                if (box->isVisible() && box->isEnabled() && !box->isReadOnly()) target = box;
            }
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton);
        }
        settle();
        ASSERT_EQ(main().ActiveForm(), &other);
    }

    void switchBack(QWidget& window) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        settle();
        ASSERT_EQ(main().ActiveForm(), &window);
    }
};

// What a window stores, read as the user reads it back: the text its box shows once the box
// is left and the window's activation has shown it again.
double Shown(QWidget& window, const char* name) {
    return runtime::Val(window.findChild<QLineEdit*>(QString::fromLatin1(name))->text().toStdString());
}

TEST_F(TypingThroughASwitchTest, TheBoxTypedInKeepsItsTextAndFocusThroughASwitch) {
    const auto groundTemp = [](QWidget& w) {
        return static_cast<frmBHDesign&>(w).design().groundTemp;
    };
    const auto resistance = [](QWidget& w) {
        return static_cast<frmBHDesign&>(w).design().boreholeResistance;
    };
    const auto gain = [](QWidget& w) {
        return static_cast<LoadsWindowBase&>(w).ZoneList(0).gains(1, 0);
    };
    const auto shown = [](const char* name) {
        return [name](QWidget& w) { return Shown(w, name); };
    };
    const TypedThroughASwitch cases[] = {
        // A design window shows every page again on its activation.
        {"NewBorehole", "SOGroundTempText", "5", "5", groundTemp, 55},
        {"NewBorehole", "PIThermalResistanceText", "0.2", "5", resistance, 0.25},
        {"NewBorehole", "PIThermalResistanceText", "0.", "25", resistance, 0.25},
        {"NewBorehole", "PIThermalResistanceText", "2e-", "1", resistance, 0.2},
        {"NewBorehole", "EKWPumpPowerText(1)", "1", "2", shown("EKWPumpPowerText(1)"), 12},
        {"NewSurfaceWater", "FLInletTempText(0)", "8", "5", shown("FLInletTempText(0)"), 85},
        // Counts: the count of the whole text typed.
        {"NewBorehole", "PAPatternRowsText(0)", "1.5", "0", shown("PAPatternRowsText(0)"), 2},
        {"NewHorizontal", "SODayText(0)", "1.5", "0", shown("SODayText(0)"), 2},
        {"mnuFinance", "txtEmissions(2)", "1.5", "0", shown("txtEmissions(2)"), 2},
        // The loads windows move no focus on their activation either.
        {"mnuZoneManage", "LOGainsText(1)", "3", "6", gain, 36},
        {"mnuAvgBlock", "LOGainsText(1)", "3", "6", gain, 36},
    };
    for (const TypedThroughASwitch& c : cases) {
        const std::string typed = std::string(c.before) + c.after;
        for (const std::optional<Away> away :
             {std::optional<Away>(), std::optional(Away::CtrlTab), std::optional(Away::Click)}) {
            SCOPED_TRACE(std::string(c.open) + " " + c.box + " " + c.before + " + " + c.after +
                         (!away                    ? " (no switch)"
                          : *away == Away::CtrlTab ? " (Ctrl+Tab)"
                                                   : " (click)"));
            // The other window: a calculator, which shows nothing again on its activation.
            QWidget& other = open("mnuPumpPowerCalc");
            QWidget& window = open(c.open);
            QLineEdit& box = this->box(window, QString::fromLatin1(c.box));
            platform::testing::TypeKeys(box, QString::fromLatin1(c.before));
            ASSERT_TRUE(box.hasFocus());
            if (away) {
                switchAway(*away, other);
                switchBack(window);
                EXPECT_EQ(box.text().toStdString(), c.before);
                EXPECT_TRUE(box.hasFocus());
            }
            keys(QString::fromLatin1(c.after));
            EXPECT_EQ(box.text().toStdString(), typed);
            ASSERT_TRUE(box.hasFocus());
            QTest::keyClick(&box, Qt::Key_Tab);
            // Shown again by another activation, as the user comes back once more.
            switchAway(Away::CtrlTab, other);
            switchBack(window);
            EXPECT_DOUBLE_EQ(c.stored(window), c.value) << box.text().toStdString();
            for (QWidget* left : {&window, &other}) {
                dialogs.answers = {platform::Answer::No};
                static_cast<ChildWindow*>(left)->Unload();
                settle();
            }
        }
    }
}

}  // namespace
