// Typing goes on through a switch to another window and back: the box the user is typing in
// keeps its text, its cursor and the focus through the other window's activation and its own,
// whatever the activation shows again, and its leaving rules run once, when the user leaves it.
// What the box shows and the window stores once it is left are what the same keys give without
// a switch.
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

#include "app/tests/MainWindowFixture.h"
#include "design/borehole/frmBHDesign.h"
#include "design/tests/DesignWindowDriving.h"
#include "shell/LoadsWindow.h"
#include "loads/LoadsPanel.h"
#include "loads/frmZoneManage.h"
#include "platform/testing/ExampleCatalogue.h"
#include "platform/testing/TypeKeys.h"

namespace {

using design_tests::DesignWindowDriving;

// How the user goes away and back: by Ctrl+Tab to the other window, by a click into one of its
// boxes, or to another program, which takes the activation from the whole main window. A click
// on a label of the window itself goes nowhere, but the window's frame takes the focus for it.
enum class Away { CtrlTab, Click, Program, Label };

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

    // A pump's details show in a frame of their own, opened by its command, with the load-side
    // boxes of the pump's type: the zone takes a water-to-water pump where they stay hidden.
    static void showDetailsFor(QWidget& window, QWidget& box) {
        auto* details = window.findChild<QWidget*>(QStringLiteral("LODetailsFrame"));
        if (details == nullptr || !details->isAncestorOf(&box)) return;
        if (box.isHidden() || box.parentWidget()->isHidden()) {
            window.findChild<QLineEdit*>(QStringLiteral("LOGainsText(1)"))->setText("30");
            window.findChild<QPushButton*>(QStringLiteral("LOSelectCommand"))->click();
            auto* series = window.findChild<QComboBox*>(QStringLiteral("LOSeriesCombo"));
            const int nh = series->findText(QStringLiteral("NH"), Qt::MatchContains);
            ASSERT_GE(nh, 0);
            series->setCurrentIndex(nh);
            emit series->activated(nh);
            window.findChild<QComboBox*>(QStringLiteral("LOPumpNameCombo"))->setCurrentText("NH060");
            window.findChild<QPushButton*>(QStringLiteral("LOSelectPumpCommand"))->click();
        }
        if (!details->isVisible()) {
            window.findChild<QPushButton*>(QStringLiteral("LODetailsCommand"))->click();
        }
        ASSERT_TRUE(box.isVisible());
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
        if (away == Away::Program) {
            QApplication::setActiveWindow(nullptr);
            settle();
            ASSERT_EQ(QApplication::focusWidget(), nullptr);
            return;
        }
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

    static void clickALabel(QWidget& window) {
        QLabel* label = nullptr;
        for (QLabel* each : window.findChildren<QLabel*>()) {
            if (label == nullptr && each->isVisible()) label = each;
        }
        ASSERT_NE(label, nullptr);
        QTest::mouseClick(label, Qt::LeftButton);
        settle();
    }

    void switchBack(Away away, QWidget& window) {
        if (away == Away::Program) {
            // Back by a click into the window, on a label, which takes no focus.
            QApplication::setActiveWindow(&main());
            clickALabel(window);
            ASSERT_EQ(main().ActiveForm(), &window);
            return;
        }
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
    const auto loadSide = [](QWidget& w) {
        return static_cast<LoadsWindowBase&>(w).ZoneList(0).pump()->elt(0);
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
        // The load-side inlet temperatures of the zone's pump.
        {"mnuZoneManage", "LOInletLoadsTempText(0)", "6", "7", loadSide, 67},
        {"mnuAvgBlock", "LOInletLoadsTempText(0)", "6", "7", loadSide, 67},
    };
    for (const TypedThroughASwitch& c : cases) {
        const std::string typed = std::string(c.before) + c.after;
        for (const std::optional<Away> away :
             {std::optional<Away>(), std::optional(Away::CtrlTab), std::optional(Away::Click),
              std::optional(Away::Program)}) {
            SCOPED_TRACE(std::string(c.open) + " " + c.box + " " + c.before + " + " + c.after +
                         (!away                    ? " (no switch)"
                          : *away == Away::CtrlTab ? " (Ctrl+Tab)"
                          : *away == Away::Click   ? " (click)"
                                                   : " (another program)"));
            // The other window: a calculator, which shows nothing again on its activation.
            QWidget& other = open("mnuPumpPowerCalc");
            QWidget& window = open(c.open);
            QLineEdit& box = this->box(window, QString::fromLatin1(c.box));
            showDetailsFor(window, box);
            platform::testing::TypeKeys(box, QString::fromLatin1(c.before));
            ASSERT_TRUE(box.hasFocus());
            if (away) {
                switchAway(*away, other);
                switchBack(*away, window);
                EXPECT_EQ(box.text().toStdString(), c.before);
                EXPECT_TRUE(box.hasFocus());
            }
            keys(QString::fromLatin1(c.after));
            EXPECT_EQ(box.text().toStdString(), typed);
            ASSERT_TRUE(box.hasFocus());
            QTest::keyClick(&box, Qt::Key_Tab);
            // Shown again by another activation, as the user comes back once more.
            switchAway(Away::CtrlTab, other);
            switchBack(Away::CtrlTab, window);
            EXPECT_DOUBLE_EQ(c.stored(window), c.value) << box.text().toStdString();
            for (QWidget* left : {&window, &other}) {
                dialogs.answers = {platform::Answer::No};
                static_cast<ChildWindow*>(left)->Unload();
                settle();
            }
        }
    }
}


// Keys as the user gives them: a name in brackets is one key with its modifiers ("[Ctrl+A]",
// "[Shift+Left]"), any other word is typed key by key.
void GiveKeys(const QString& keys) {
    for (const QString& step : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << step.toStdString();
        if (step.startsWith(QLatin1Char('['))) {
            QTest::keySequence(focused, QKeySequence(step.mid(1, step.size() - 2)));
        } else {
            QTest::keyClicks(focused, step);
        }
    }
}

struct KeysThroughASwitch {
    const char* open;
    const char* box;
    const char* held;    // typed and left before the visit; nothing where empty
    const char* before;  // keys after a click into the box, before the switch
    const char* after;   // keys after it
    const char* typed;   // what the box reads after them, as without a switch
};

// A selection and the cursor, with or without typing since the box was entered, stand through
// a switch and a click on a label: the next key goes where it goes without one, and undo still
// takes the typing back.
TEST_F(TypingThroughASwitchTest, TheSelectionAndTheCursorStandThroughASwitch) {
    const KeysThroughASwitch cases[] = {
        // Selected, nothing typed yet.
        {"NewBorehole", "PIThermalResistanceText", "", "[Ctrl+A]", "5", "5"},
        {"NewBorehole", "PIThermalResistanceText", "", "[End] [Shift+Left] [Shift+Left]", "5",
         "0.25"},
        // Selected after typing.
        {"NewBorehole", "PIThermalResistanceText", "", "[Ctrl+A] 123 [Shift+Left] [Shift+Left]",
         "9", "19"},
        // The cursor moved, nothing typed.
        {"NewBorehole", "EKWPumpPowerText(1)", "1923", "[End] [Left]", "9", "19293"},
        {"NewBorehole", "EKWPumpPowerText(1)", "12", "[Home]", "9", "912"},
        // Entered again, nothing typed: the box holds the typing of the visit before, finer
        // than the activation shows the value.
        {"NewBorehole", "PIThermalResistanceText", "0.2297", "[End] [Shift+Left] [Shift+Left]",
         "7", "0.227"},
        {"NewSurfaceWater", "FLInletTempText(0)", "55.27", "[End] [Shift+Left] [Shift+Left]", "7",
         "55.7"},
        {"mnuZoneManage", "LOGainsText(1)", "36.27", "[End] [Shift+Left]", "5", "36.25"},
        // Undo after the switch takes the typing back.
        {"NewBorehole", "PIThermalResistanceText", "", "[Ctrl+A] 123", "[Ctrl+Z]", "0.227"},
        {"NewHorizontal", "SODayText(0)", "", "[Ctrl+A]", "9", "9"},
        {"NewSurfaceWater", "FLInletTempText(0)", "", "[End] [Shift+Left] [Shift+Left]", "7",
         "557"},
        {"mnuFinance", "txtEmissions(2)", "25", "[Home] [Shift+Right]", "3", "35"},
        {"mnuZoneManage", "LOGainsText(1)", "36", "[End] [Shift+Left]", "5", "35"},
        {"mnuAvgBlock", "LOGainsText(1)", "36", "[Home]", "1", "136"},
        {"mnuZoneManage", "LOInletLoadsTempText(1)", "", "[Ctrl+A]", "60", "60"},
        {"mnuAvgBlock", "LOInletLoadsTempText(0)", "", "[End] [Left] [Shift+Home]", "7", "70"},
    };
    for (const KeysThroughASwitch& c : cases) {
        std::optional<QString> leftWithoutASwitch;
        for (const std::optional<Away> away :
             {std::optional<Away>(), std::optional(Away::CtrlTab), std::optional(Away::Click),
              std::optional(Away::Program), std::optional(Away::Label)}) {
            SCOPED_TRACE(std::string(c.open) + " " + c.box + " " + c.before + " + " + c.after +
                         (!away                    ? " (no switch)"
                          : *away == Away::CtrlTab ? " (Ctrl+Tab)"
                          : *away == Away::Click   ? " (click)"
                          : *away == Away::Program ? " (another program)"
                                                   : " (a label clicked)"));
            QWidget& other = open("mnuPumpPowerCalc");
            QWidget& window = open(c.open);
            QLineEdit& box = this->box(window, QString::fromLatin1(c.box));
            showDetailsFor(window, box);
            if (*c.held != '\0') {
                platform::testing::TypeKeys(box, QString::fromLatin1(c.held));
                QTest::keyClick(&box, Qt::Key_Tab);
                ASSERT_FALSE(box.hasFocus());
            }
            platform::testing::BringUp(box);
            box.setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(box.hasFocus());
            GiveKeys(QString::fromLatin1(c.before));
            if (away == Away::Label) {
                clickALabel(window);
            } else if (away) {
                switchAway(*away, other);
                switchBack(*away, window);
            }
            EXPECT_TRUE(box.hasFocus());
            GiveKeys(QString::fromLatin1(c.after));
            EXPECT_EQ(box.text().toStdString(), c.typed);
            ASSERT_TRUE(box.hasFocus());
            QTest::keyClick(&box, Qt::Key_Tab);
            // Left, the box ends as it ends without a switch.
            if (!leftWithoutASwitch) leftWithoutASwitch = box.text();
            EXPECT_EQ(box.text().toStdString(), leftWithoutASwitch->toStdString());
            for (QWidget* left : {&window, &other}) {
                dialogs.answers = {platform::Answer::No};
                static_cast<ChildWindow*>(left)->Unload();
                settle();
            }
        }
    }
}

// A box entered again without a key shows what changed elsewhere meanwhile: a borehole design
// linked to the loads window takes the loads window's inlet temperature on its activation,
// also where the box still holds a value typed finer than it shows.
TEST_F(TypingThroughASwitchTest, ABoxNotTypedInShowsAValueChangedElsewhere) {
    for (const char* held : {"", "86.27"}) {
        SCOPED_TRACE(held);
        QWidget& loads = open("mnuAvgBlock");
        auto& design = static_cast<frmBHDesign&>(open("NewBorehole"));
        click("mnuLink");
        QLineEdit& inlet = box(design, QStringLiteral("FLInletTempText(0)"));
        if (*held != '\0') {
            platform::testing::TypeKeys(inlet, QString::fromLatin1(held));
            QTest::keyClick(&inlet, Qt::Key_Tab);
            ASSERT_FALSE(inlet.hasFocus());
        }
        platform::testing::BringUp(inlet);
        inlet.setFocus(Qt::MouseFocusReason);
        GiveKeys(QStringLiteral("[End]"));
        switchAway(Away::CtrlTab, loads);
        QLineEdit& loadsInlet = box(loads, QStringLiteral("LOInletTempText(0)"));
        platform::testing::TypeKeys(loadsInlet, QStringLiteral("90"));
        QTest::keyClick(&loadsInlet, Qt::Key_Tab);
        switchBack(Away::CtrlTab, design);
        EXPECT_TRUE(inlet.hasFocus());
        EXPECT_EQ(inlet.text().toStdString(), "90.0");
        EXPECT_EQ(design.design().inletTemp[0], 90);
        for (QWidget* left : {static_cast<QWidget*>(&design), &loads}) {
            dialogs.answers = {platform::Answer::No, platform::Answer::No};
            static_cast<ChildWindow*>(left)->Unload();
            settle();
        }
    }
}

// A design's box typed and not left, through a switch to its linked loads window and back: the
// design's activation takes the loads window's design conditions again, yet the box keeps what
// was typed, and leaving it the design takes what it shows, as without the switch. The loads
// window gets that value, and the box shows it once more at the next activation.
TEST_F(TypingThroughASwitchTest, ADesignBoxTypedKeepsItsValueThroughItsLoadsWindow) {
    struct Case {
        const char* box;
        int condition;  // what the loads window takes: 0 cooling inlet, 1 heating, 2 flow
        bool metric;
        const char* keys;
        double taken;       // in English units: deg F, gpm per ton
        const char* shown;  // the box at the next activation, as the design shows what it took
    };
    const Case cases[] = {
        {"FLInletTempText(0)", 0, false, "86.27", 86.27, "86.3"},
        {"FLInletTempText(1)", 1, false, "41.27", 41.27, "41.3"},
        {"FLFlowRateText", 2, false, "3.27", 3.27, "3.3"},
        {"FLInletTempText(0)", 0, true, "30.17", 30.17 * 1.8 + 32, "30.2"},
        {"FLInletTempText(1)", 1, true, "5.17", 5.17 * 1.8 + 32, "5.2"},
        {"FLFlowRateText", 2, true, "12.38", 12.38 / 3.785412, "12.4"},
    };
    // What the loads window holds of the design's conditions, in English units.
    const auto condition = [](QWidget& loads, int which) {
        const auto& conditions = dynamic_cast<LoadsWindow&>(loads).loadsPanel().conditions();
        return which == 2 ? conditions.flowRate : conditions.inletTemp[which];
    };
    for (const char* kind : {"NewBorehole", "NewHorizontal", "NewSurfaceWater"}) {
        for (const Case& c : cases) {
            for (const Away away : {Away::CtrlTab, Away::Click}) {
                SCOPED_TRACE(std::string(kind) + " " + c.box + " " + c.keys +
                             (away == Away::CtrlTab ? " (Ctrl+Tab)" : " (click)"));
                click(c.metric ? "Metric" : "English");
                QWidget& loads = open("mnuAvgBlock");
                QWidget& design = open(kind);
                click("mnuLink");
                QLineEdit& box = this->box(design, QString::fromLatin1(c.box));
                platform::testing::BringUp(box);
                box.setFocus(Qt::MouseFocusReason);
                GiveKeys(QStringLiteral("[Ctrl+A] ") + QString::fromLatin1(c.keys));
                switchAway(away, loads);
                switchBack(Away::CtrlTab, design);
                EXPECT_EQ(box.text().toStdString(), c.keys);
                EXPECT_TRUE(box.hasFocus());
                QTest::keyClick(&box, Qt::Key_Tab);
                ASSERT_FALSE(box.hasFocus());
                EXPECT_NEAR(condition(loads, c.condition), c.taken, 1e-9);
                switchAway(Away::CtrlTab, loads);
                switchBack(Away::CtrlTab, design);
                EXPECT_EQ(box.text().toStdString(), c.shown);
                for (QWidget* left : {&design, &loads}) {
                    dialogs.answers = {platform::Answer::No, platform::Answer::No,
                                       platform::Answer::No};
                    static_cast<ChildWindow*>(left)->Unload();
                    settle();
                }
                dialogs.answers.clear();
            }
        }
    }
}

}  // namespace
