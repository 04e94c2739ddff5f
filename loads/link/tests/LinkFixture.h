// A started main window with the example catalogue and dialogs answered from a script, and the
// helpers with which link tests open design and loads windows, make one active and read lights
// and captions as a user sees them.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>

#include "app/Korvane.h"
#include "shell/modResource.h"
#include "design/DesignWindow.h"
#include "design/borehole/frmBHDesign.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/ExampleCatalogue.h"
#include "platform/testing/ScriptedDialogs.h"

namespace link_tests {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserLocaleOverride(1033);
        platform::SetProgramStarter([](const platform::StartRequest&) { return false; });
        platform::testing::InstallExampleCatalogue();
        std::filesystem::create_directories(platform::ProgramFolder() / "zones");
        main_ = std::make_unique<Korvane>();
        main_->resize(1200, 900);
        main_->show();
    }

    void TearDown() override {
        main_.reset();
        platform::SetProgramStarter({});
        platform::SetUserLocaleOverride(std::nullopt);
        modResource::ReleaseResourceLibrary();
    }

    Korvane& main() { return *main_; }
    void click(const char* name) {
        QAction* action = main_->menuItem(QString::fromLatin1(name));
        if (action == nullptr) throw std::runtime_error(std::string("no menu item ") + name);
        action->trigger();
        QApplication::processEvents();
    }

    // File > New Borehole; the window is the active one afterwards.
    frmBHDesign& newBorehole() {
        auto* window = dynamic_cast<frmBHDesign*>(&newDesign("NewBorehole"));
        if (window == nullptr) throw std::runtime_error("no borehole window");
        return *window;
    }
    // A new design window from the File item `item`, the active one afterwards.
    DesignWindow& newDesign(const char* item) {
        click(item);
        auto* window = dynamic_cast<DesignWindow*>(main_->ActiveForm());
        if (window == nullptr) throw std::runtime_error(std::string("no window from ") + item);
        return *window;
    }
    frmZoneManage& openZoneManager() {
        click("mnuZoneManage");
        return *main_->NewFrmZoneManage();
    }
    frmAvgBlock& openAvgBlock() {
        click("mnuAvgBlock");
        return *main_->NewFrmAvgBlock();
    }
    void activate(ChildWindow& window) {
        main_->mdiArea()->setActiveSubWindow(window.subWindow());
        QApplication::processEvents();
    }

    static bool lit(const QWidget& window, int light) {
        const auto* lamp =
            window.findChild<QWidget*>(QStringLiteral("imgLinkLight(%1)").arg(light));
        if (lamp == nullptr) throw std::runtime_error("no light");
        return !lamp->isHidden();
    }

    // Runs `act` on the next modal dialog once it shows; `act` must close it.
    static void whenDialogShows(std::function<void(QDialog&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal dialog";
            act(*dialog);
        });
    }

    platform::testing::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<Korvane> main_;
};

}  // namespace link_tests
