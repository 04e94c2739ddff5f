// Windows opened beside a maximized one on a real X display with a window manager, maximized
// and restored with the mouse as a user does it: a double click on a title bar, and the restore
// button the maximized window puts into the main window's menu bar.
#include <QMdiArea>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComplex>

#include "app/tests/DisplayWindowsFixture.h"

namespace display_tests {
namespace {

class MaximizedWindowsOnDisplay : public DisplayWindowsTest {
protected:
    QMdiArea& area() { return *main().mdiArea(); }

    // A double click on the title bar of `window`.
    void maximizeByTitleBar(ChildWindow& window) {
        QMdiSubWindow& frame = *window.subWindow();
        const int height = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
        const QPoint title = frame.mapToGlobal(QPoint(frame.width() / 2, height / 2));
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                           QString::number(title.x()), QString::number(title.y()),
                           QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                           QStringLiteral("1")});
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return frame.isMaximized(); }, 5000));
    }

    // A click on the restore button in the menu bar's corner.
    void clickRestoreInMenuBar() {
        QWidget* corner = main().menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(corner, nullptr);
        ASSERT_TRUE(corner->isVisible());
        QStyleOptionComplex option;
        option.initFrom(corner);
        option.subControls = QStyle::SC_All;
        const QRect button = corner->style()->subControlRect(QStyle::CC_MdiControls, &option,
                                                             QStyle::SC_MdiNormalButton, corner);
        QMdiSubWindow* active = area().activeSubWindow();
        RealDisplay::Send(RealDisplay::ClickAt(corner->mapToGlobal(button.center())));
        ASSERT_TRUE(RealDisplay::SettleUntil([&] { return !active->isMaximized(); }, 5000));
    }

    // The shown windows other than `maximized`: each at a normal size with its title bar in
    // the area; `maximized` fills the area and the main window's title names it.
    void expectOnlyMaximized(const QMdiSubWindow* maximized, const std::string& when) {
        SCOPED_TRACE(when);
        for (QMdiSubWindow* frame : area().subWindowList()) {
            if (frame->isHidden()) continue;
            const QRect place = frame->geometry();
            SCOPED_TRACE(frame->windowTitle().toStdString());
            if (frame == maximized) {
                EXPECT_TRUE(frame->isMaximized());
                EXPECT_EQ(place, area().viewport()->rect());
                EXPECT_TRUE(main().windowTitle().contains(frame->windowTitle()));
                continue;
            }
            expectNormal(*frame);
        }
    }

    // A window at its normal size, not a title-bar strip, with its title bar in the area.
    static void expectNormal(const QMdiSubWindow& frame) {
        const QRect place = frame.geometry();
        EXPECT_FALSE(frame.isMaximized());
        EXPECT_FALSE(frame.isMinimized());
        EXPECT_GT(place.height(), 200) << place.width() << " x " << place.height();
        EXPECT_GE(place.x(), 0);
        EXPECT_GE(place.y(), 0);
    }
};

TEST_F(MaximizedWindowsOnDisplay, OpenMaximizedBesideAMaximizedWindowAndRestoreToTheirSize) {
    // A design file to open later, saved from a window closed again.
    const std::filesystem::path saved = platform::ProgramFolder() / "Beside.zav";
    DesignWindow& toSave = newDesign(QStringLiteral("NewBorehole"));
    toSave.saveZAVFile(saved);
    dialogs.answers = {platform::Answer::No};
    ASSERT_TRUE(toSave.Unload());
    RealDisplay::Settle(200);

    DesignWindow& first = newDesign(QStringLiteral("NewBorehole"));
    const QSize boreholeSize = first.subWindow()->size();
    maximizeByTitleBar(first);
    expectOnlyMaximized(first.subWindow(), "maximized by its title bar");
    for (const char* item : {"NewBorehole", "NewSurfaceWater", "NewHorizontal", "mnuFinance",
                             "mnuAvgBlock", "mnuFileOpen"}) {
        if (std::string_view(item) == "mnuFileOpen") {
            dialogs.fileAnswers.push_back(QString::fromStdString(saved.string()));
        }
        trigger(QString::fromLatin1(item));
        RealDisplay::Settle(300);
        expectOnlyMaximized(area().activeSubWindow(), item);
    }

    // The opened design returns to a borehole window's size, and no window is left maximized.
    QMdiSubWindow* opened = area().activeSubWindow();
    clickRestoreInMenuBar();
    RealDisplay::Settle(300);
    EXPECT_EQ(opened->size(), boreholeSize);
    for (QMdiSubWindow* frame : area().subWindowList()) {
        if (frame->isHidden()) continue;
        SCOPED_TRACE(frame->windowTitle().toStdString());
        expectNormal(*frame);
    }
}

}  // namespace
}  // namespace display_tests
