// The Tables menu, Web Resources and Help, and the browser window that shows their pages.
#include <QMdiSubWindow>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <filesystem>

#include "shell/frmBrowser.h"
#include "app/tests/MainWindowFixture.h"
#include "platform/DesktopBrowser.h"
#include "platform/ProgramFolder.h"
#include "platform/Twips.h"

namespace {

namespace fs = std::filesystem;

// A folder of the shipped data in the program folder while the test runs.
class ShippedFolder {
public:
    // The folder is copied from the source tree under the same name. overwrite_existing lets the
    // copy go over files already there instead of failing on them.
    explicit ShippedFolder(const char* name) : target_(platform::ProgramFolder() / name) {
        fs::copy(fs::path(KORVANE_SOURCE_DIR) / "data" / name, target_,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    // The whole folder goes, not just the files copied, so a later test starts without it;
    // HelpWithoutItsFileWarns counts on OnlineHelp being absent.
    ~ShippedFolder() { fs::remove_all(target_); }

private:
    fs::path target_;
};

// Addresses meant for the desktop browser land in a list instead, so a test can tell a page shown
// inside a window from one handed outside, and no real browser starts.
class BrowserTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::SetDesktopBrowserOpener([this](const QUrl& address) {
            outside.push_back(address);
            return true;
        });
    }
    void TearDown() override {
        // The opener set in SetUp holds a pointer to this fixture, which is destroyed after the
        // test; an empty one replaces it so that no later call reaches the dead object.
        platform::SetDesktopBrowserOpener({});
        MainWindowTest::TearDown();
    }

    // Null when no window is active or when the active one is of another kind, so a test checks
    // the result before using it.
    frmBrowser* activeBrowser() { return qobject_cast<frmBrowser*>(main().ActiveForm()); }
    static QTextBrowser& page(frmBrowser& browser) {
        return *browser.findChild<QTextBrowser*>(QStringLiteral("brwWebBrowser"));
    }
    // Has no slash at its end; the caller adds one before the file name.
    static QString pagesFolder() {
        return QString::fromStdString(platform::PathText(platform::ProgramFolder() / "HelpFiles"));
    }

    // In the order they were handed over. Each test gets a fresh fixture, so the list starts
    // empty.
    std::vector<QUrl> outside;
};

TEST_F(BrowserTest, TablesOpenTheirPagesInTheMenuUnits) {
    struct Case {
        const char* command;
        bool metric;
        const char* file;
    };
    // No page is copied into the program folder here: only the address each window was given is
    // compared, not a loaded page.
    const Case cases[] = {
        {"FluidProperties", false, "FluidTables.html"},
        {"FluidProperties", true, "FluidTablesMetric.html"},
        {"SoilProperties", false, "SoilTables.html"},
        {"SoilProperties", true, "SoilTablesMetric.html"},
        {"PipeProperties", false, "PipeTables.html"},
        {"PipeProperties", true, "PipeTablesMetric.html"},
        // the conversions have one page for both
        {"Conversions", false, "ConversionTable.html"},
        {"Conversions", true, "ConversionTable.html"},
    };
    for (const auto& c : cases) {
        // The units are switched before the command, since the page is picked by the units in
        // force when the command is clicked.
        click(c.metric ? "Metric" : "English");
        click(c.command);
        frmBrowser* browser = activeBrowser();
        ASSERT_NE(browser, nullptr) << c.command;
        EXPECT_EQ(browser->StartingAddress(), pagesFolder() + "/" + c.file) << c.command;
    }
    // One window for each of the eight rows: a Tables command opens a new one every time, even for
    // the second Conversions click, whose page is the same.
    EXPECT_EQ(openWindows(QStringLiteral("frmBrowser")), 8);
    EXPECT_EQ(registry().windowCounter(), 0);  // browser windows are not registered
}

TEST_F(BrowserTest, PageTitleBecomesTheCaptionAfterWorking) {
    ShippedFolder pages("HelpFiles");
    click("SoilProperties");
    click("SoilProperties");
    EXPECT_EQ(openWindows(QStringLiteral("frmBrowser")), 2);
    frmBrowser* browser = activeBrowser();
    ASSERT_NE(browser, nullptr);
    // The page is still loading: the busy caption shows.
    EXPECT_TRUE(browser->Busy());
    // The timer's handler is called by hand because the event loop must not run yet: a settle()
    // before this line would finish the load, and the busy caption could not be seen.
    browser->timTimer_Timer();
    EXPECT_EQ(browser->Caption(), "Working...");
    settle();
    EXPECT_FALSE(browser->Busy());
    EXPECT_EQ(browser->Caption(), "Soil Properties");
    EXPECT_EQ(browser->LocationName(), "Soil Properties");
    EXPECT_FALSE(browser->findChild<QWidget*>(QStringLiteral("cboAddress"))->isVisible());
}

TEST_F(BrowserTest, BackAndForwardFollowTheHistory) {
    ShippedFolder help("OnlineHelp");
    auto* browser = new frmBrowser(main());
    // The pages come from the copied OnlineHelp folder, so the history built below is index.html,
    // then borehole.html: Back returns to the first and Forward to the second.
    browser->setStartingAddress(QString::fromStdString(
        platform::PathText(platform::ProgramFolder() / "OnlineHelp" / "index.html")));
    browser->Show();
    settle();
    QAction* back = browser->findChild<QToolBar*>(QStringLiteral("tbToolBar"))
                        ->findChild<QAction*>(QStringLiteral("Back"));
    ASSERT_NE(back, nullptr);
    // Back on the first page does nothing and reports nothing.
    back->trigger();
    settle();
    EXPECT_EQ(browser->Caption(), "Korvane Help");
    EXPECT_TRUE(dialogs.messages.empty());

    // A link to a page of the help opens it inside the window.
    emit page(*browser).anchorClicked(QUrl(QStringLiteral("borehole.html")));
    settle();
    EXPECT_EQ(browser->Caption(), "Borehole design");
    back->trigger();
    settle();
    EXPECT_EQ(browser->Caption(), "Korvane Help");
    browser->findChild<QAction*>(QStringLiteral("Forward"))->trigger();
    settle();
    EXPECT_EQ(browser->Caption(), "Borehole design");
    // The relative link was resolved within the help's folder, so nothing went to the desktop
    // browser.
    EXPECT_TRUE(outside.empty());
}

TEST_F(BrowserTest, WindowWithoutAddressStaysBlank) {
    auto* browser = new frmBrowser(main());
    browser->Show();
    settle();
    EXPECT_EQ(browser->Caption(), "");
    EXPECT_FALSE(browser->findChild<QTimer*>(QStringLiteral("timTimer"))->isActive());
    EXPECT_TRUE(page(*browser).source().isEmpty());
}

TEST_F(BrowserTest, ResizeKeepsTheBrowserWhenTheWindowIsTooSmall) {
    click("Conversions");
    frmBrowser* browser = activeBrowser();
    ASSERT_NE(browser, nullptr);
    QTextBrowser& view = page(*browser);
    // The frame is resized, not the browser inside it; settle() lets the new size reach the
    // browser and its view before it is measured.
    browser->subWindow()->resize(500, 400);
    settle();
    const QSize before = view.size();
    EXPECT_EQ(before.width(), browser->width() - platform::TwipsToPixels(100));
    // Lower than the browser's top + 100 twips: nothing changes.
    browser->resize(browser->width() + 40, view.y() + 3);
    // The window also grew 40 pixels wider, so a resize that was carried out would show in the
    // view's width. A twip is 1/1440 inch: at 96 dots an inch 100 twips are about 6.7 pixels, and
    // the window's height leaves only 3 below the view's top.
    EXPECT_EQ(view.size(), before);
    // Narrower than 100 twips: nothing changes either.
    browser->resize(5, 300);
    // Here the height of 300 is ample, so the width of 5 alone must stop the resize.
    EXPECT_EQ(view.size(), before);
}

TEST_F(BrowserTest, ActivationDisablesTheDocumentCommands) {
    click("NewBorehole");
    // Shows that the design had Save lit, so the dark commands below come from the browser's
    // activation and not from the start state.
    EXPECT_TRUE(main().mnuFileSave()->isEnabled());
    click("PipeProperties");
    EXPECT_FALSE(main().mnuFileSave()->isEnabled());
    EXPECT_FALSE(main().mnuFileSaveAs()->isEnabled());
    EXPECT_FALSE(main().mnuFilePrint()->isEnabled());
    EXPECT_FALSE(main().tbrMainButton(3)->isEnabled());
    EXPECT_FALSE(main().tbrMainButton(4)->isEnabled());
    activeBrowser()->Unload();
    settle();
    // Closing the browser does not light Save again, though the test never closed the design.
    EXPECT_FALSE(main().mnuFileSave()->isEnabled());
}

TEST_F(BrowserTest, WebResourcesGoToTheDesktopBrowser) {
    click("mnuWebResources");
    settle();
    // Stops the test here if nothing was recorded, as outside[0] would then read past the end of
    // the list.
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0], QUrl(QStringLiteral("https://www.korvane.example/resources/")));
    // The window that would have stayed empty is gone.
    EXPECT_EQ(openWindows(QStringLiteral("frmBrowser")), 0);
}

TEST_F(BrowserTest, PagesOutsideTheProgramFolderGoToTheDesktopBrowser) {
    ShippedFolder pages("HelpFiles");
    click("FluidProperties");
    settle();
    frmBrowser* browser = activeBrowser();
    ASSERT_NE(browser, nullptr);
    // A local file, so it is its place outside the program folder, not the kind of address, that
    // sends it out. The signal is emitted directly, and the fixture only records the address.
    emit page(*browser).anchorClicked(QUrl::fromLocalFile(QStringLiteral("/etc/hostname")));
    settle();
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0], QUrl::fromLocalFile(QStringLiteral("/etc/hostname")));
    // The window keeps its page.
    EXPECT_EQ(browser->Caption(), "Fluid Properties");
}

TEST_F(BrowserTest, HelpShowsTheContentsPage) {
    ShippedFolder help("OnlineHelp");
    click("mnuHelp");
    settle();
    frmBrowser* browser = activeBrowser();
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->Caption(), "Korvane Help");
    // Only the end of the path is compared, as the program folder in front of it depends on where
    // the test runs.
    EXPECT_TRUE(page(*browser).source().toLocalFile().endsWith("/OnlineHelp/index.html"));
    // Help again uses the same window.
    click("mnuHelp");
    settle();
    // Unlike the Tables commands, which open another window at each click.
    EXPECT_EQ(openWindows(QStringLiteral("frmBrowser")), 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BrowserTest, HelpWithoutItsFileWarns) {
    // No ShippedFolder here, so the help's folder is missing. The warning names zav.chm, although
    // the page shown when the folder exists is index.html.
    click("mnuHelp");
    settle();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "The file " + QString::fromStdString(platform::PathText(platform::ProgramFolder())) +
                  "/OnlineHelp/zav.chm does not exist.\n"
                  "Please make sure the correct path and file name have been specified.");
    EXPECT_EQ(dialogs.messages[0].title, "HTML Help Class");
    EXPECT_EQ(openWindows(QStringLiteral("frmBrowser")), 0);
}

// Each Tables window opens wholly inside the main window's area, its title bar and close box
// in reach, at the program's own start size and at a larger one, beside a design window too.
TEST_F(BrowserTest, TablesWindowsOpenWhollyInsideTheMainWindow) {
    const struct {
        QSize main;
        bool design;
    } cases[] = {{QSize(1024, 720), false}, {QSize(1024, 720), true}, {QSize(1200, 900), false}};
    for (const auto& c : cases) {
        main().resize(c.main);
        if (c.design) click("NewBorehole");
        settle();
        // Read after settle(), once the resize has reached the area. Its origin is 0,0, and a
        // subwindow's geometry is given in the same coordinates, so the two rectangles can be
        // compared directly.
        const QRect area = main().mdiArea()->viewport()->rect();
        // The windows stay open through the round and two commands come twice, so the placing is
        // checked with up to five browser windows already there.
        for (const char* command : {"SoilProperties", "Conversions", "FluidProperties",
                                    "PipeProperties", "SoilProperties", "Conversions"}) {
            click(command);
            settle();
            frmBrowser* browser = activeBrowser();
            ASSERT_NE(browser, nullptr) << command;
            // The subwindow's geometry takes in the title bar and borders, which the browser's own
            // would leave out.
            const QRect frame = browser->subWindow()->geometry();
            EXPECT_TRUE(area.contains(frame))
                << command << " at " << frame.x() << "," << frame.y() << " " << frame.width()
                << "x" << frame.height() << " in " << area.width() << "x" << area.height();
        }
        for (QMdiSubWindow* child : main().mdiArea()->subWindowList()) {
            // Refilled for each window, so that a question asked on closing the design is answered
            // No and the next round starts with an empty area.
            dialogs.answers = {platform::Answer::No, platform::Answer::No};
            child->close();
        }
        settle();
    }
}

}  // namespace
