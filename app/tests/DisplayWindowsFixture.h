// The main window on the real display, with the helpers the display tests share: menu
// commands, windows placed side by side, controls found by name and clicked where a user
// clicks them. Without the display every test skips, saying what is missing.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QStackedWidget>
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

    platform::testing::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<Korvane> main_;
};

}  // namespace display_tests
