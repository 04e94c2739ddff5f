// Start-up and shut-down of the main window, its splash and its registry's start values.
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "app/frmSplash.h"
#include "app/tests/MainWindowFixture.h"
#include "design/DesignWindow.h"
#include "platform/ComLoader.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"
#include "runtime/RunTimeError.h"

namespace {

using platform::Answer;

// The fixture overrides the user locale with 1033 before it builds the window, since the captions
// are already set when a test body starts.
TEST_F(MainWindowTest, StartsWithTheLibraryTextsInEnglishAndCommercial) {
    EXPECT_EQ(main().windowTitle(), "Vantry");
    // Message boxes without a title of their own carry the same name.
    EXPECT_EQ(QCoreApplication::applicationName(), "Vantry");
    const std::pair<const char*, const char*> captions[] = {
        {"File", "File"},
        {"NewBorehole", "New Borehole"},
        {"mnuFileOpen", "Open"},
        {"mnuFilePrint", "Print"},
        {"mnuFilePrintSetup", "Print Setup"},
        {"mnuView", "View"},
        {"mnuShowToolbar", "Show Toolbar"},
        {"mnuCommercial", "Commercial"},
        {"mnuResidential", "Residential"},
        {"mnuMonthlyLoadsImport", "Import Loads"},
        {"PipeProperties", "Pipe Properties"},
        {"mnuPumpPowerCalc", "Pump Power Calculator"},
        {"Window", "Window"},
        {"mnuCheckForUpdates", "Check for Updates"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(item(name).text(), caption) << name;
    // actions() returns invisible entries too, so this count changes when a menu is added or
    // removed, not when one is hidden.
    EXPECT_EQ(main().menuBar()->actions().size(), 9);

    EXPECT_TRUE(item("English").isChecked());
    EXPECT_FALSE(item("Metric").isChecked());
    EXPECT_TRUE(item("mnuCommercial").isChecked());
    EXPECT_FALSE(item("mnuResidential").isChecked());
    EXPECT_TRUE(item("mnuShowToolbar").isChecked());
    // No child window is open yet, so there is nothing to save or print. item() throws on an
    // unknown name, so a renamed menu item fails here too.
    for (const char* name : {"mnuFileSave", "mnuFileSaveAs", "mnuFilePrint"}) {
        EXPECT_FALSE(item(name).isEnabled()) << name;
    }
    // These two items exist, or item() would throw, but they are kept out of sight rather than
    // greyed out.
    for (const char* name : {"OpenProject", "SaveProject"}) {
        EXPECT_FALSE(item(name).isVisible()) << name;
    }
    EXPECT_TRUE(item("mnuFilePrintSetup").isVisible());
    EXPECT_EQ(item("mnuFileOpen").shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(item("mnuZoneManage").shortcut(), QKeySequence(QStringLiteral("Ctrl+M")));
}

// Separators take up positions as well, which is why the numbers of the buttons have gaps: 5 lies
// between Print at 4 and New Borehole at 6.
TEST_F(MainWindowTest, ToolbarTipsComeFromTheLibrary) {
    const std::pair<int, const char*> tips[] = {
        {2, "Open Project"},    {3, "Save Project"},      {4, "Print"},
        {6, "New Borehole"},    {12, "Link to Loads"},    {13, "Unlink from Loads"},
        {15, "Edit/Add Pumps"}, {17, "Metric - English"}, {21, "New Thermal Conductivity"},
    };
    for (const auto& [position, tip] : tips) {
        EXPECT_EQ(main().tbrMainButton(position)->toolTip(), tip) << position;
    }
    for (int position : {1, 5, 14, 16, 18, 20}) {
        EXPECT_TRUE(main().tbrMainButton(position)->isSeparator()) << position;
    }
    // Buttons 3 and 4 are off at the start just as mnuFileSave and mnuFilePrint are; the two ways
    // to the same command have to agree.
    EXPECT_FALSE(main().tbrMainButton(3)->isEnabled());
    EXPECT_FALSE(main().tbrMainButton(4)->isEnabled());
}

TEST_F(MainWindowTest, RegistryStartsEmpty) {
    // Design windows are numbered from 1, and the last index is kMaxDesignWindows itself. The
    // assertion ends the test at the first index in use.
    for (int index = 1; index <= WindowRegistry::kMaxDesignWindows; ++index) {
        ASSERT_FALSE(registry().bHExists(index) || registry().hZExists(index) ||
                     registry().sWExists(index));
    }
    EXPECT_EQ(registry().bHMarker() + registry().hZMarker() + registry().sWMarker(), 0);
    EXPECT_EQ(registry().windowCounter(), 0);
    EXPECT_EQ(registry().PrintOption(), 0);
    EXPECT_EQ(registry().financeDesignerIndex(0), 0);
    EXPECT_EQ(registry().financeDesignerIndex(1), 0);
    EXPECT_EQ(registry().MainDirectory(), platform::ProgramFolder());
    EXPECT_FALSE(registry().AnyChildWindowOpen());
    // An index outside its range raises a run-time error instead of reading past the end: window
    // 51 is refused, and so is finance index 2, where 0 and 1 are read above.
    EXPECT_THROW(registry().openWindowFiles(5, 1), runtime::RunTimeError);
    EXPECT_THROW(registry().bHExists(51), runtime::RunTimeError);
    EXPECT_THROW(registry().setFinanceDesignerIndex(2, 0), runtime::RunTimeError);
}

// A plain TEST, because MainWindowTest would set locale 1033 and build its window before the body
// could choose another library folder. All the overrides have to be in place before the Korvane
// below is constructed.
TEST(MainWindowWithoutLibrary, CaptionsReadNoLocalDataAndMetricIsTicked) {
    platform::testing::ScopedScriptedDialogs dialogs;
    // The Japanese library carries locale 0x411, which is 1041, so 1031 finds no match in that
    // folder.
    platform::SetUserLocaleOverride(1031);
    platform::SetLibraryFolder(KORVANE_TEST_LIBRARY_DIR);  // only the Japanese library there
    platform::SetProgramStarter([](const platform::StartRequest&) { return false; });
    {
        // The inner block destroys the window before the overrides are taken back and the library
        // is released, so no live window is left while they change.
        Korvane window;
        EXPECT_EQ(window.windowTitle(), "Error : No Local Data");
        EXPECT_EQ(window.menuItem(QStringLiteral("NewBorehole"))->text(), "Error : No Local Data");
        // This tip joins two library texts with a dash, as in "Metric - English", so the
        // replacement text appears twice.
        EXPECT_EQ(window.tbrMainButton(17)->toolTip(),
                  "Error : No Local Data - Error : No Local Data");
        EXPECT_TRUE(window.MetricTicked());
        EXPECT_FALSE(window.English()->isChecked());
        // The splash still shows its own logo.
        auto* logo = window.splash()->findChild<QLabel*>(QStringLiteral("distributorImage"));
        EXPECT_FALSE(logo->pixmap().isNull());
    }
    // These settings outlive the test. The fixture does not set the library folder, so without
    // this reset later tests in the same process would still look in the folder with the Japanese
    // library alone.
    platform::SetProgramStarter({});
    platform::SetLibraryFolder(KORVANE_LIBRARY_DIR);
    platform::SetUserLocaleOverride(std::nullopt);
    modResource::ReleaseResourceLibrary();
}

// --- splash ---------------------------------------------------------------------------------

TEST(SplashPlace, IsOffsetFromTheCentreByFixedAmounts) {
    // The centre of this area is 6000, 4000; the expected place lies 3817.5 to the left of it and
    // 3815 above it.
    const QPointF place = frmSplash::CentredPlace(QSizeF(12000, 8000));
    EXPECT_DOUBLE_EQ(place.x(), 2182.5);
    EXPECT_DOUBLE_EQ(place.y(), 185);
}

TEST_F(MainWindowTest, SplashShowsTheProductAndStartsTheUpdaterOnce) {
    frmSplash* splash = main().splash();
    ASSERT_NE(splash, nullptr);
    const std::pair<const char*, const char*> labels[] = {
        {"lblProductName", "Vantry"},
        {"lblVersion", "2009 Edition"},
        {"lblPlatform", "Windows"},
        {"lblDistributedBy", "Distributed by:"},
        {"lblWarning", "Note: This program was designed to be used by trained HVAC professionals."},
    };
    for (const auto& [name, text] : labels) {
        EXPECT_EQ(splash->findChild<QLabel*>(QString::fromUtf8(name))->text(), text) << name;
    }
    EXPECT_TRUE(splash->findChild<QLabel*>(QStringLiteral("Image2"))->isHidden());

    // The fixture's starter records the request and returns false, so no updater runs. The size is
    // asserted first because the lines below index the vector.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, platform::ProgramFolder() / "ZAVUpdater.exe");
    EXPECT_EQ(started[0].arguments, (std::vector<std::string>{"/Tray", "/TimerIntro"}));
    EXPECT_EQ(started[0].state, platform::WindowState::Minimized);
}

TEST_F(MainWindowTest, SplashFollowsTheClientAreaUntilItCloses) {
    main().resize(1000, 800);
    settle();
    const QPointF place = frmSplash::CentredPlace(main().ScaleSize());
    // CentredPlace works in twips while pos() is in pixels, so the place goes through TwipsPoint
    // before the two are compared.
    EXPECT_EQ(main().splash()->subWindow()->pos(), platform::TwipsPoint(place.x(), place.y()));

    QTest::mouseClick(main().splash()->findChild<QLabel*>(QStringLiteral("lblCopyright")),
                      Qt::LeftButton);
    // A closed window goes when its deferred delete is delivered, which settle() forces; the
    // splash pointer is checked after that.
    settle();
    EXPECT_EQ(main().splash(), nullptr);
    // The resize handling moves the splash, so it has to cope with a null one; opening a design
    // afterwards must neither bring the splash back nor start the updater again.
    main().resize(900, 700);  // nothing left to centre
    click("NewBorehole");
    EXPECT_EQ(main().splash(), nullptr);
    EXPECT_EQ(started.size(), 1u);
}

// A single click on either picture or on lblDistributedBy leaves the splash open, whereas a click
// on lblCopyright closes it in the test above.
TEST_F(MainWindowTest, SplashClosesOnTextAndKeysButNotOnItsPictures) {
    frmSplash* splash = main().splash();
    QTest::mouseClick(splash->findChild<QLabel*>(QStringLiteral("distributorImage")),
                      Qt::LeftButton);
    QTest::mouseClick(splash->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
    QTest::mouseClick(splash->findChild<QLabel*>(QStringLiteral("lblDistributedBy")),
                      Qt::LeftButton);
    settle();
    // An assertion, since the saved splash pointer is used again below and would dangle if one of
    // the clicks had closed the window.
    ASSERT_NE(main().splash(), nullptr);

    // The single click on Image1 above had no effect, so it is the double click that closes the
    // splash.
    QTest::mouseDClick(splash->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
    settle();
    EXPECT_EQ(main().splash(), nullptr);
}

TEST_F(MainWindowTest, SplashClosesOnACharacterKey) {
    // Shift alone produces no character, so it must leave the splash open; X does produce one.
    QTest::keyClick(main().splash(), Qt::Key_Shift);
    settle();
    ASSERT_NE(main().splash(), nullptr);
    QTest::keyClick(main().splash(), Qt::Key_X);
    settle();
    EXPECT_EQ(main().splash(), nullptr);
}

// Here the splash is hidden but not destroyed, so splash() stays non-null. The resize checks that
// following the client area does not show it again.
TEST_F(MainWindowTest, OpeningAWindowHidesTheSplashForGood) {
    click("mnuDiffCalc");
    ASSERT_NE(main().splash(), nullptr);
    EXPECT_TRUE(main().splash()->subWindow()->isHidden());
    main().resize(800, 600);
    settle();
    EXPECT_TRUE(main().splash()->subWindow()->isHidden());
}

TEST_F(MainWindowTest, CheckForUpdatesStartsTheUpdaterAgain) {
    click("mnuCheckForUpdates");
    // The first request came from the splash at start-up, the second from the menu item; the
    // second has no arguments, unlike the first with its /Tray and /TimerIntro.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_TRUE(started[1].arguments.empty());
    EXPECT_EQ(started[1].state, platform::WindowState::Minimized);
    EXPECT_FALSE(main().splash()->subWindow()->isHidden());
}

TEST_F(MainWindowTest, WindowMenuListsTheOpenChildren) {
    click("NewBorehole");
    click("mnuDiffCalc");
    auto* menu = main().findChild<QMenu*>(QStringLiteral("Window"));
    // The menu is not popped up here, so the test emits the signal that opening it would send, and
    // then reads the entries.
    Q_EMIT menu->aboutToShow();
    QStringList listed;
    for (QAction* entry : menu->actions()) listed << entry->text();
    // The hidden splash is not listed.
    EXPECT_EQ(listed, (QStringList{"Borehole Design Project #1", "Diffusivity Calculator"}));
    // The calculator was opened last, so the design can be the active window afterwards only if
    // its entry activated it.
    menu->actions().front()->trigger();
    EXPECT_EQ(activeName(), "frmBHDesign");
}

// --- shut-down ------------------------------------------------------------------------------

TEST_F(MainWindowTest, ExitStopsAtTheFirstWindowThatCancels) {
    // Three designs but two answers: No closes the first, Cancel stops the exit at the second, and
    // the third is not asked. What has closed by then stays closed.
    for (int i = 0; i < 3; ++i) click("NewBorehole");
    dialogs.answers = {Answer::No, Answer::Cancel};
    click("mnuFileExit");

    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Save Borehole Design Project #1 before closing?");
    EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Question);
    settle();
    EXPECT_FALSE(registry().bHExists(1));
    EXPECT_TRUE(registry().bHExists(2));
    EXPECT_TRUE(registry().bHExists(3));
    EXPECT_EQ(openWindows("frmBHDesign"), 2);
    EXPECT_TRUE(main().isVisible());
}

TEST_F(MainWindowTest, ExitClosesEverythingWhenNobodyCancels) {
    click("NewHorizontal");
    click("mnuDiffCalc");
    // One answer is enough, because the calculator closes without a save question.
    dialogs.answers = {Answer::No};
    click("mnuFileExit");
    EXPECT_FALSE(main().isVisible());
    // Read without settle(): the registry has to be empty by the time the exit command returns,
    // with the counter back at its start value.
    EXPECT_FALSE(registry().AnyChildWindowOpen());
    EXPECT_EQ(registry().windowCounter(), 0);
}

}  // namespace
