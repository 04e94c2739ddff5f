// The link options dialog as the user sees it, and the link-light animation.
#include <QAbstractButton>
#include <QLabel>
#include <QImage>
#include <QRadioButton>
#include <QTimer>

#include "loads/link/frmLinkOptions.h"
#include "loads/link/modFun.h"
#include "loads/link/tests/LinkFixture.h"
#include "platform/Twips.h"

namespace link_tests {
namespace {

using LinkOptionsTest = LinkTest;

TEST_F(LinkOptionsTest, ShowsItsTextsAndPreselectsTheLastChoice) {
    struct Case {
        int16_t last;
        bool first, second;
    };
    // The stored option is the index of the button to check. 100 matches neither index, so both
    // buttons must stay unchecked.
    for (const Case& c : {Case{0, true, false}, Case{1, false, true}, Case{100, false, false}}) {
        main().links().setLinkOption(c.last);
        frmLinkOptions dialog(main());
        // Called by hand because the dialog is never shown here; the texts and the preselection
        // are read straight after it.
        dialog.Form_Load();
        EXPECT_EQ(dialog.windowTitle(), "Type Of Link");
        EXPECT_EQ(dialog.findChild<QLabel*>("lblLinkSelect")->text(),
                  "Which type of loads module would you prefer?");
        EXPECT_EQ(dialog.optLink(0).text(), "Average Block Loads");
        EXPECT_EQ(dialog.optLink(1).text(), "Zone Manager");
        EXPECT_EQ(dialog.optLink(0).isChecked(), c.first) << c.last;
        EXPECT_EQ(dialog.optLink(1).isChecked(), c.second) << c.last;
    }
}

TEST_F(LinkOptionsTest, SelectCancelAndCloseBoxSetTheChoice) {
    struct Case {
        const char* action;  // button clicked, or nullptr for the close box
        int16_t expected;
    };
    // Button 1 is checked in each case while the stored option starts at 0. Select stores 1,
    // Cancel stores 100, and the close box leaves 0, so checking a button must not store anything
    // by itself.
    for (const Case& c : {Case{"cmdSelect", 1}, Case{"cmdCancel", 100}, Case{nullptr, 0}}) {
        // Reset each round, or the 100 left by the Cancel case would carry over into the close box
        // case, which expects 0.
        main().links().setLinkOption(0);
        frmLinkOptions dialog(main());
        dialog.Form_Load();
        dialog.optLink(1).setChecked(true);
        // Shown with show(), which returns at once, so the test can check the menu and press the
        // buttons in sequence.
        dialog.show();
        // Saving and printing are off while it shows; Save and Save As come back on closing.
        EXPECT_FALSE(main().mnuFileSave()->isEnabled());
        EXPECT_FALSE(main().mnuFilePrint()->isEnabled());
        EXPECT_FALSE(main().tbrMainButton(3)->isEnabled());
        if (c.action != nullptr) {
            dialog.findChild<QAbstractButton*>(c.action)->click();
        } else {
            dialog.close();
        }
        EXPECT_EQ(main().links().LinkOption(), c.expected) << (c.action ? c.action : "close box");
        EXPECT_TRUE(main().mnuFileSave()->isEnabled());
        EXPECT_TRUE(main().mnuFileSaveAs()->isEnabled());
        // No design window is open in this test, and printing stays off after the dialog has gone.
        EXPECT_FALSE(main().mnuFilePrint()->isEnabled());
    }
}

// What a user sees in the middle of a place (0-3) of a design window's status strip: the lamp on
// top there, and its colour.
struct Place {
    QString lamp;
    QColor colour;
};

Place SeenAt(const QWidget& design, int place) {
    auto* status = design.findChild<QWidget*>(QStringLiteral("picStatus"));
    // A throw, since gtest's ASSERT macros only work in functions returning void.
    if (status == nullptr) throw std::runtime_error("no status strip");
    // Places are 105 twips apart but 120 wide, so neighbours overlap by 15. The middle is clear of
    // that: place 0 spans 60 to 180 with its middle at 120, and place 1 starts at 165.
    const QPoint middle = platform::TwipsRect(60 + 105 * place, 90, 120, 120).center();
    const QWidget* top = status->childAt(middle);
    // With no child at that point the name is empty, which fails a comparison with any lamp name
    // instead of crashing.
    return {top != nullptr ? top->objectName() : QString(),
            status->grab().toImage().pixelColor(middle)};
}

const QColor kUnlit(192, 192, 192);

TEST_F(LinkOptionsTest, EveryDesignWindowOpensWithItsFourGreyLamps) {
    for (const char* command : {"NewBorehole", "NewHorizontal", "NewSurfaceWater"}) {
        click(command);
        // Windows from earlier rounds stay open, so the new one is reached as the active form.
        QWidget& design = *main().ActiveForm();
        for (int place = 0; place < 4; ++place) {
            const Place seen = SeenAt(design, place);
            // The grey lamps have the odd indexes: places 0 to 3 give 1, 3, 5 and 7.
            EXPECT_EQ(seen.lamp, QStringLiteral("imgLinkLight(%1)").arg(2 * place + 1))
                << command << " place " << place;
            EXPECT_EQ(seen.colour, kUnlit) << command << " place " << place;
        }
    }
}

TEST_F(LinkOptionsTest, ALinkLightsItsLampOnTopOfTheFirstPlace) {
    openAvgBlock();
    frmBHDesign& design = newBorehole();
    click("mnuLink");
    ASSERT_EQ(design.linkType(), "frmAvgBlock");
    EXPECT_EQ(SeenAt(design, 0).lamp, "imgLinkLight(8)");
    EXPECT_EQ(SeenAt(design, 0).colour, QColor(255, 0, 255));
    EXPECT_EQ(SeenAt(design, 3).colour, kUnlit);

    // While the animation runs its first lamp, the light blue lamp lies over the magenta one.
    Place during;
    // Queued before the animation starts and run when the animation lets events through; if it
    // never did, `during` would still be empty at the checks below.
    QTimer::singleShot(0, [&] { during = SeenAt(design, 0); });
    modFun::AnimateLinkLights(design, 0);
    EXPECT_EQ(during.lamp, "imgLinkLight(0)");
    EXPECT_EQ(during.colour, QColor(76, 220, 255));
    EXPECT_EQ(SeenAt(design, 0).lamp, "imgLinkLight(8)");

    // After an unlink the red lamp shows on the fourth place.
    click("mnuUnlink");
    EXPECT_EQ(SeenAt(design, 0).colour, kUnlit);
    EXPECT_EQ(SeenAt(design, 3).lamp, "imgLinkLight(6)");
    EXPECT_EQ(SeenAt(design, 3).colour, QColor(255, 0, 0));
}

TEST_F(LinkOptionsTest, TheAnimationLeavesEveryLightAsItFoundIt) {
    frmBHDesign& design = newBorehole();
    // Lights 0 and 6 on, 2 and 4 off: a mix, so an animation that ended with all lights on or all
    // off would fail.
    const auto set = [&](int light, bool on) { modFun::SetLinkLight(design, light, on); };
    set(0, true);
    set(2, false);
    set(4, false);
    set(6, true);
    // The lights are not set again between directions, so each run starts from what the previous
    // one left.
    for (int16_t direction : {0, 1, 2}) {
        modFun::AnimateLinkLights(design, direction);
        EXPECT_TRUE(lit(design, 0)) << direction;
        EXPECT_FALSE(lit(design, 2)) << direction;
        EXPECT_FALSE(lit(design, 4)) << direction;
        EXPECT_TRUE(lit(design, 6)) << direction;
    }
}

}  // namespace
}  // namespace link_tests
