// Child windows beside a maximized one: each window the main window opens then opens maximized,
// the one it replaces returns to its normal size, a maximized window that lays itself out anew
// stays maximized and takes the new size on restore, and the menu bar's restore button brings
// the window back to its size with its title bar in the area.
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComplex>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "app/tests/MainWindowFixture.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/ExampleCatalogue.h"

namespace {

class MaximizedChildWindowsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        platform::testing::InstallExampleCatalogue();
    }

    QMdiArea& area() { return *main().mdiArea(); }
    QMdiSubWindow& active() { return *area().activeSubWindow(); }

    // A click on the restore button in the menu bar's corner.
    void clickRestoreInMenuBar() {
        QWidget* corner = main().menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(corner, nullptr);
        QStyleOptionComplex option;
        option.initFrom(corner);
        option.subControls = QStyle::SC_All;
        const QRect button = corner->style()->subControlRect(QStyle::CC_MdiControls, &option,
                                                             QStyle::SC_MdiNormalButton, corner);
        QTest::mouseClick(corner, Qt::LeftButton, {}, button.center());
        settle();
    }

    // `maximized` fills the area and the main window's title names it; every other shown
    // window is at a normal size, not a title-bar strip, with its title bar in the area.
    void expectOnlyMaximized(const QMdiSubWindow* maximized, const std::string& when) {
        SCOPED_TRACE(when);
        for (QMdiSubWindow* frame : area().subWindowList()) {
            if (frame->isHidden()) continue;
            SCOPED_TRACE(frame->windowTitle().toStdString());
            const QRect place = frame->geometry();
            if (frame == maximized) {
                EXPECT_TRUE(frame->isMaximized());
                EXPECT_EQ(place, area().viewport()->rect());
                EXPECT_TRUE(main().windowTitle().contains(frame->windowTitle()));
                continue;
            }
            EXPECT_FALSE(frame->isMaximized());
            EXPECT_FALSE(frame->isMinimized());
            EXPECT_GT(place.height(), 200) << place.width() << " x " << place.height();
            EXPECT_GE(place.x(), 0);
            EXPECT_GE(place.y(), 0);
        }
    }

    // A double click on the design's tab strip: the summary shown or hidden, the window laid
    // out anew.
    static void toggleSummary(QWidget& design) {
        QTabBar* tabs = design.findChild<QTabWidget*>()->tabBar();
        QTest::mouseDClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
        settle();
    }
};

TEST_F(MaximizedChildWindowsTest, WindowsOpenMaximizedBesideAMaximizedOne) {
    click("NewBorehole");
    QMdiSubWindow& first = active();
    const QSize boreholeSize = first.size();
    first.showMaximized();
    settle();
    expectOnlyMaximized(&first, "first maximized");
    for (const char* item : {"NewBorehole", "NewSurfaceWater", "NewHorizontal", "mnuFinance",
                             "mnuAvgBlock", "mnuThermalConductivity", "mnuEqvHours", "EditAdd"}) {
        click(item);
        settle();
        expectOnlyMaximized(&active(), item);
    }
    // Restored, the last window keeps its title bar in the area.
    QMdiSubWindow& last = active();
    clickRestoreInMenuBar();
    EXPECT_FALSE(last.isMaximized());
    expectOnlyMaximized(nullptr, "restored");

    // A maximized design that lays itself out anew stays maximized, and takes the new size
    // when restored.
    main().mdiArea()->setActiveSubWindow(&first);
    first.showMaximized();
    settle();
    toggleSummary(*first.widget());
    expectOnlyMaximized(&first, "summary toggled while maximized");
    clickRestoreInMenuBar();
    EXPECT_NE(first.size(), boreholeSize);
    toggleSummary(*first.widget());
    EXPECT_EQ(first.size(), boreholeSize);
    expectOnlyMaximized(nullptr, "summary toggled back");
}

}  // namespace
