// The main window on the real display, with the helpers the display tests share: menu
// commands, windows placed side by side, controls found by name and clicked where a user
// clicks them. Without the display every test skips, saying what is missing.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTest>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/Korvane.h"
#include "app/tests/RealDisplay.h"
#include "design/DesignWindow.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/ExampleCatalogue.h"
#include "platform/testing/ScriptedDialogs.h"
#include "shell/modResource.h"

namespace display_tests {

// Counts the pointer's moves over a widget as the program takes them.
class MoveCounter : public QObject {
public:
    explicit MoveCounter(QWidget& watched) : watched_(&watched) {
        watched.installEventFilter(this);
    }
    ~MoveCounter() override {
        if (watched_) watched_->removeEventFilter(this);
    }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) ++count;
        return false;
    }
    int count = 0;

private:
    QPointer<QWidget> watched_;
};

class DisplayWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!RealDisplay::Instance().ready()) {
            GTEST_SKIP() << "no X display with a window manager: "
                         << RealDisplay::Instance().whyNot();
        }
        platform::SetUserLocaleOverride(1033);
        platform::SetProgramStarter([](const platform::StartRequest&) { return false; });
        platform::testing::InstallExampleCatalogue();
        std::filesystem::create_directories(platform::ProgramFolder() / "zones");
        main_ = std::make_unique<Korvane>();
        main_->setGeometry(20, 40, 1540, 1120);
        main_->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main_.get()));
    }

    void TearDown() override {
        if (!main_) return;
        main_.reset();
        platform::SetProgramStarter({});
        platform::SetUserLocaleOverride(std::nullopt);
        modResource::ReleaseResourceLibrary();
    }

    Korvane& main() { return *main_; }

    void trigger(const QString& item) {
        QAction* action = main_->menuItem(item);
        if (action == nullptr) throw std::runtime_error("no menu item " + item.toStdString());
        action->trigger();
        RealDisplay::Settle(100);
    }

    DesignWindow& newDesign(const QString& item) {
        trigger(item);
        auto* design = dynamic_cast<DesignWindow*>(main_->ActiveForm());
        if (design == nullptr) throw std::runtime_error("no design window");
        return *design;
    }

    // The two windows side by side, so that a click on either lands where it is aimed.
    void sideBySide(ChildWindow& left, ChildWindow& right) {
        left.subWindow()->move(0, 0);
        right.subWindow()->move(left.subWindow()->width() + 4, 0);
        RealDisplay::Settle(200);
    }

    template <typename T>
    static T& control(const QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }

    // A click at the control's centre, which must lie on the control and not under another
    // window.
    static void click(QWidget& target) {
        const QPoint centre = target.mapToGlobal(target.rect().center());
        QWidget* at = QApplication::widgetAt(centre);
        ASSERT_EQ(at, &target) << target.objectName().toStdString() << " is covered by "
                               << (at != nullptr ? at->objectName().toStdString() : "nothing");
        RealDisplay::Click(target);
    }

    // A click into the box, select all, `value` typed and Tab, with real keys; what the box
    // shows once left.
    static QString typeKeys(QWidget& window, const char* name, const char* value) {
        auto& box = control<QLineEdit>(window, QString::fromLatin1(name));
        click(box);
        RealDisplay::Key(QStringLiteral("ctrl+a"));
        RealDisplay::Type(QString::fromLatin1(value));
        RealDisplay::Key(QStringLiteral("Tab"));
        RealDisplay::SettleUntil([&] { return !box.hasFocus(); }, 5000);
        return box.text();
    }

    // The tab page that holds `control` brought to the front, as a click on its tab does.
    static void showPageOf(QWidget& control) {
        for (QWidget* page = &control; page->parentWidget() != nullptr;
             page = page->parentWidget()) {
            if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget())) {
                pages->setCurrentWidget(page);
            }
        }
    }

    bool active(const ChildWindow& window) const { return main_->ActiveForm() == &window; }

    static int titleBarHeight(const QMdiSubWindow& frame) {
        return frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    }

    // Where the child window's title bar draws `part`, in the window's coordinates.
    static QRect titleBarPart(const QMdiSubWindow& frame, QStyle::SubControl part) {
        QStyleOptionTitleBar option;
        option.initFrom(&frame);
        option.rect = QRect(0, 0, frame.width(), titleBarHeight(frame));
        option.titleBarFlags = frame.windowFlags();
        option.subControls = QStyle::SC_All;
        return frame.style()->subControlRect(QStyle::CC_TitleBar, &option, part, &frame);
    }

    // A click on the close button the child window's title bar draws; true once the program
    // has asked a question or the window has closed.
    bool clickCloseButton(ChildWindow& window) {
        QPointer<QMdiSubWindow> frame = window.subWindow();
        const QRect button = titleBarPart(*frame, QStyle::SC_TitleBarCloseButton);
        const QPoint at = frame->mapToGlobal(button.center());
        if (QApplication::widgetAt(at) != frame) throw std::runtime_error("close button covered");
        // After a press on its caption the frame takes the pointer's first move as the end of
        // a drag and lights its buttons only from the next: a user's pointer moves many times
        // on its way to the button, this one twice, the first taken before the second comes.
        MoveCounter moves(*frame);
        const QPoint before = frame->mapToGlobal(button.center() - QPoint(button.width() / 4, 0));
        RealDisplay::Send({QStringLiteral("mousemove"), QStringLiteral("--sync"),
                           QString::number(before.x()), QString::number(before.y())});
        RealDisplay::SettleUntil([&] { return moves.count > 0; }, 5000);
        RealDisplay::Send(RealDisplay::ClickAt(at));
        return RealDisplay::SettleUntil(
            [&] { return frame.isNull() || !frame->isVisible() || !dialogs.messages.empty(); },
            5000);
    }

    platform::testing::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<Korvane> main_;
};

}  // namespace display_tests
