// New Borehole, New Horizontal and New Surface Water, and the design-module lookups.
#include <QCheckBox>

#include "shell/BuiltInLogo.h"
#include "app/tests/MainWindowFixture.h"
#include "design/borehole/frmBHDesign.h"
#include "design/horizontal/frmHZDesign.h"
#include "design/surfacewater/frmSWDesign.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

namespace {

using platform::Answer;

// Link ids run in a separate range for each kind: the expected values are the window's index for a
// borehole, 50 plus the index for surface water and 100 plus the index for a horizontal design.
TEST_F(MainWindowTest, EachKindNumbersItsWindowsAndGivesThemTheirLinkIds) {
    struct Case {
        const char* command;
        const char* formName;
        const char* caption;
        int16_t myID;
    };
    // The order matters, because windows stay open from one case to the next: the second surface
    // water design finds the first still open and so gets #2 and id 52.
    const Case cases[] = {
        {"NewBorehole", "frmBHDesign", "Borehole Design Project #1", 1},
        {"NewHorizontal", "frmHZDesign", "Horizontal Design Project #1", 101},
        {"NewSurfaceWater", "frmSWDesign", "Surface Water Design Project #1", 51},
        {"NewSurfaceWater", "frmSWDesign", "Surface Water Design Project #2", 52},
    };
    for (const Case& c : cases) {
        click(c.command);
        EXPECT_EQ(activeName(), c.formName);
        EXPECT_EQ(activeCaption(), c.caption);
        auto* window = main().ActiveDocument();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->myID(), c.myID) << c.caption;
        // A new window starts with a folder but no file: the name stays empty and the file check
        // false.
        EXPECT_EQ(window->directoryName(), platform::ProgramFolder() / "work files");
        EXPECT_FALSE(window->currentFileCheck());
        EXPECT_TRUE(window->FileName().isEmpty());
        // The program's icon in the title bar, not the toolkit's.
        const QImage icon = main().mdiArea()->activeSubWindow()->windowIcon().pixmap(16).toImage();
        // QIcon has no equality operator, so both icons are compared as 16-pixel images.
        EXPECT_EQ(icon, ProgramIcon().pixmap(16).toImage()) << c.caption;
    }
    // The window counter is shared by the kinds (1 + 1 + 2 = 4), while each marker follows its own
    // kind.
    EXPECT_EQ(registry().windowCounter(), 4);
    EXPECT_EQ(registry().bHMarker(), 1);
    EXPECT_EQ(registry().hZMarker(), 1);
    EXPECT_EQ(registry().sWMarker(), 2);
    EXPECT_TRUE(item("mnuFileSave").isEnabled());
    EXPECT_TRUE(item("mnuFilePrint").isEnabled());
    EXPECT_TRUE(main().tbrMainButton(4)->isEnabled());
}

TEST_F(MainWindowTest, ANewWindowTakesTheHighestOpenIndexPlusOne) {
    for (int i = 0; i < 3; ++i) click("NewBorehole");
    dialogs.answers = {Answer::No};
    // Despite its name, NewFrmBHDesign looks up the borehole at an index and creates nothing; once
    // that window is closed it returns null, as checked below.
    main().NewFrmBHDesign(2)->Unload();
    settle();
    EXPECT_FALSE(registry().bHExists(2));
    EXPECT_EQ(registry().bHMarker(), 3);  // closing leaves the marker
    EXPECT_EQ(registry().windowCounter(), 2);

    click("NewBorehole");
    EXPECT_EQ(activeCaption(), "Borehole Design Project #4");
    // counter() is the window's index, not a count: it is 4 although only boreholes 1, 3 and 4 are
    // open.
    EXPECT_EQ(main().ActiveDocument()->counter(), 4);
    EXPECT_EQ(main().NewFrmBHDesign(2), nullptr);

    // With the top window closed instead, its index is taken again.
    dialogs.answers = {Answer::No};
    // This leaves 1 and 3 open, so the highest open index is 3 and the next window is 4 once more.
    // The gap at 2 is not filled.
    main().NewFrmBHDesign(4)->Unload();
    settle();
    click("NewBorehole");
    EXPECT_EQ(activeCaption(), "Borehole Design Project #4");
}

TEST_F(MainWindowTest, CountRestartsWhenNoWindowIsOpen) {
    // With no window open the stale 7 is dropped, so the next window counts as 1 and not 8.
    registry().setWindowCounter(7);  // drifted
    click("NewBorehole");
    EXPECT_EQ(registry().windowCounter(), 1);
}

TEST_F(MainWindowTest, WindowsCascadeFromTheCountBeforeThem) {
    // n = windowCounter - 1, k = n - 4 x round-half-even(n / 4), place 500 + 300 k twips.
    const double expected[] = {200, 500, 800, 1100, 200};
    // The first window has n = -1, so k = -1 and the place is 200. The fourth has n = 2: 2 / 4
    // rounds to the even 0, k = 2, place 1100; rounding the half up would give -100. The fifth has
    // n = 3, which rounds to 1, so k = -1 and the cascade starts over at 200.
    for (double place : expected) {
        click("NewHorizontal");
        EXPECT_EQ(main().ActiveForm()->parentWidget()->pos(), platform::TwipsPoint(place, place));
    }
}

// The units choice works both ways: it switches the window already open, and a window created
// afterwards starts with it.
TEST_F(MainWindowTest, ANewWindowFollowsTheUnitsMenu) {
    click("NewBorehole");
    EXPECT_FALSE(main().ActiveDocument()->MetricCheck()->isChecked());
    click("Metric");
    EXPECT_TRUE(main().ActiveDocument()->MetricCheck()->isChecked());
    click("NewSurfaceWater");
    EXPECT_TRUE(main().ActiveDocument()->MetricCheck()->isChecked());
    EXPECT_TRUE(item("Metric").isChecked());
}

TEST_F(MainWindowTest, AtTheFiftyWindowLimitNothingIsCreatedAndTheUserIsTold) {
    // Only the registry entry is set and no window exists, so the counts of 0 below show that the
    // refused creation added nothing.
    registry().setBHExists(50, true);  // a window left at the top index
    registry().setBHMarker(50);
    click("NewBorehole");
    EXPECT_EQ(openWindows("frmBHDesign"), 0);
    EXPECT_EQ(registry().bHMarker(), 50);
    EXPECT_EQ(registry().windowCounter(), 0);
    // An assertion that stops the test, since the lines below index the first message.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(dialogs.messages[0].text, "Subscript out of range - 9");

    // File Open at the limit binds nothing either.
    openFile(designFile("Limit.zav", "Borehole Design"));
    EXPECT_EQ(openWindows("frmBHDesign"), 0);
    // Index 0 is included, so a file name recorded under any slot from 0 to 50 would be found.
    for (int index = 0; index <= 50; ++index) {
        EXPECT_TRUE(registry().openWindowFiles(0, index).empty());
    }
    // A failed open must not leave this flag set.
    EXPECT_FALSE(registry().openCall());
}

// The first argument is the kind (0 borehole, 1 horizontal, 2 surface water) and the second the
// index within that kind, not the link id: the horizontal design is found at 1, not 101.
TEST_F(MainWindowTest, DesignModuleLookupsUseTheirOwnKindNumbers) {
    click("NewBorehole");
    click("NewHorizontal");
    click("NewSurfaceWater");
    EXPECT_EQ(main().Get_Design_Module_Caption(0, 1), "Borehole Design Project #1");
    EXPECT_EQ(main().Get_Design_Module_Caption(1, 1), "Horizontal Design Project #1");
    EXPECT_EQ(main().Get_Design_Module_Caption(2, 1), "Surface Water Design Project #1");
    EXPECT_EQ(main().Get_Design_Module_Form(1, 1),
              static_cast<DocumentWindow*>(main().NewFrmHZDesign(1)));
    // Another kind, an index without a window, or a closed window: nothing, and no failure.
    EXPECT_EQ(main().Get_Design_Module_Caption(3, 1), "");
    EXPECT_EQ(main().Get_Design_Module_Form(3, 1), nullptr);
    EXPECT_EQ(main().Get_Design_Module_Caption(0, 2), "");
    // 51 lies past the last index, and the lookup must answer null rather than fail.
    EXPECT_EQ(main().Get_Design_Module_Form(0, 51), nullptr);
    dialogs.answers = {Answer::No};
    main().NewFrmBHDesign(1)->Unload();
    settle();
    EXPECT_EQ(main().Get_Design_Module_Form(0, 1), nullptr);
    EXPECT_EQ(main().Get_Design_Module_Caption(0, 1), "");
}

// The borehole is the only window open, so closing it must turn off both the menu items and the
// toolbar buttons.
TEST_F(MainWindowTest, ClosingTheLastWindowDisablesSaving) {
    click("NewBorehole");
    dialogs.answers = {Answer::No};
    main().NewFrmBHDesign(1)->Unload();
    settle();
    EXPECT_FALSE(item("mnuFileSave").isEnabled());
    EXPECT_FALSE(item("mnuFileSaveAs").isEnabled());
    EXPECT_FALSE(main().tbrMainButton(3)->isEnabled());
    EXPECT_FALSE(main().tbrMainButton(4)->isEnabled());
}

}  // namespace
