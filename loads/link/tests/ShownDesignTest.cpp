// A loads window serving several designs shows one of them, the one its caption names: its zones,
// and what was typed for it only. Typing left in a box for one design goes with that design when
// another takes the window over, and a Cancel at the window's close leaves it showing the design
// it showed.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "loads/link/modFun.h"
#include "loads/link/tests/LinkFixture.h"
#include "platform/testing/TypeKeys.h"

namespace link_tests {
namespace {

class ShownDesignTest : public LinkTest {
protected:
    // The loads window of `item` with one new zone whose first cooling gain is `gain` kBtu/h.
    LoadsWindowBase& openLoadsWithAZone(const char* item, const char* gain) {
        click(item);
        auto& loads = dynamic_cast<LoadsWindowBase&>(*main().ActiveForm());
        loads.findChild<QPushButton*>(QStringLiteral("LONewCommand"))->click();
        QLineEdit& box = firstGain(loads);
        platform::testing::TypeKeys(box, QString::fromLatin1(gain));
        QTest::keyClick(&box, Qt::Key_Tab);
        return loads;
    }
    // A new design of `item`, linked to the loads window.
    DesignWindow& newLinkedDesign(const char* item) {
        DesignWindow& design = newDesign(item);
        click("mnuLink");
        return design;
    }
    static QLineEdit& firstGain(const QWidget& loads) {
        return *loads.findChild<QLineEdit*>(QStringLiteral("LOGainsText(0)"));
    }
    static double designsGain(const DesignWindow& design) { return design.ZoneList(0).gains(0, 0); }
    static double loadsGain(const LoadsWindowBase& loads) { return loads.ZoneList(0).gains(0, 0); }
    static QString captionFor(const LoadsWindowBase& loads, const DesignWindow& design) {
        return modFun::LoadsCaption(loads.Name(), design.Caption());
    }
};

// A borehole and a pond on one loads window; 33.3 typed in the loads window's first gain box for
// the pond, not left. The borehole's activation, by its title bar, hands the pond the typing and
// shows the borehole's zone; back in the loads window the box shows the borehole's 36 and
// leaving it changes nothing. The pond, active again, shows its 33.3.
TEST_F(ShownDesignTest, TypingLeftForOneDesignStaysWithIt) {
    for (const char* item : {"mnuAvgBlock", "mnuZoneManage"}) {
        SCOPED_TRACE(item);
        LoadsWindowBase& loads = openLoadsWithAZone(item, "36");
        DesignWindow& borehole = newLinkedDesign("NewBorehole");
        DesignWindow& pond = newLinkedDesign("NewSurfaceWater");
        ASSERT_EQ(loads.linkedDesign(), &pond);

        activate(loads);
        QLineEdit& gain = firstGain(loads);
        platform::testing::TypeKeys(gain, QStringLiteral("33.3"));
        ASSERT_TRUE(gain.hasFocus());
        activate(borehole);
        EXPECT_EQ(loads.linkedDesign(), &borehole);
        EXPECT_DOUBLE_EQ(designsGain(pond), 33.3);
        activate(loads);
        EXPECT_EQ(loads.windowTitle().toStdString(), captionFor(loads, borehole).toStdString());
        EXPECT_TRUE(gain.hasFocus());
        EXPECT_EQ(gain.text().toStdString(), "36.0");
        EXPECT_DOUBLE_EQ(loadsGain(loads), 36);
        QTest::keyClick(&gain, Qt::Key_Tab);
        EXPECT_EQ(gain.text().toStdString(), "36.0");
        EXPECT_DOUBLE_EQ(loadsGain(loads), 36);
        activate(borehole);
        EXPECT_DOUBLE_EQ(designsGain(borehole), 36);

        activate(pond);
        activate(loads);
        EXPECT_EQ(gain.text().toStdString(), "33.3");
        EXPECT_DOUBLE_EQ(loadsGain(loads), 33.3);
        for (ChildWindow* window : {static_cast<ChildWindow*>(&pond),
                                    static_cast<ChildWindow*>(&borehole),
                                    static_cast<ChildWindow*>(&loads)}) {
            dialogs.answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No};
            window->Unload();
            QApplication::processEvents();
        }
        dialogs.answers.clear();
    }
}

// Three designs on the zone manager, which shows the borehole's zone with 24 typed for it. A
// Cancel at the question about another design's zones, as the window closes, keeps the window
// showing the borehole: its caption, its 24 and its unsaved state; the others keep their 36.
TEST_F(ShownDesignTest, ACancelAtTheCloseLeavesTheDesignItShowed) {
    LoadsWindowBase& loads = openLoadsWithAZone("mnuZoneManage", "36");
    DesignWindow& pond = newLinkedDesign("NewSurfaceWater");
    DesignWindow& horizontal = newLinkedDesign("NewHorizontal");
    DesignWindow& borehole = newLinkedDesign("NewBorehole");
    activate(loads);
    QLineEdit& gain = firstGain(loads);
    platform::testing::TypeKeys(gain, QStringLiteral("24"));
    QTest::keyClick(&gain, Qt::Key_Tab);
    ASSERT_EQ(loads.linkedDesign(), &borehole);

    dialogs.messages.clear();
    dialogs.answers = {platform::Answer::Cancel};
    loads.subWindow()->close();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.messages.size(), 1U);
    ASSERT_EQ(main().NewFrmZoneManage(), &loads);
    EXPECT_EQ(loads.linkedDesign(), &borehole);
    EXPECT_EQ(loads.designLinkID(), borehole.myID());
    EXPECT_EQ(loads.windowTitle().toStdString(), captionFor(loads, borehole).toStdString());
    // The question showed the pond's zones; the borehole's are shown again as the window
    // shows a value.
    EXPECT_EQ(gain.text().toStdString(), "24.0");
    EXPECT_DOUBLE_EQ(loadsGain(loads), 24);
    EXPECT_TRUE(loads.LOSaveCommand()->isEnabled());
    EXPECT_DOUBLE_EQ(designsGain(borehole), 24);
    EXPECT_DOUBLE_EQ(designsGain(pond), 36);
    EXPECT_DOUBLE_EQ(designsGain(horizontal), 36);
    dialogs.answers = {platform::Answer::No, platform::Answer::No, platform::Answer::No,
                       platform::Answer::No, platform::Answer::No, platform::Answer::No};
}

}  // namespace
}  // namespace link_tests
