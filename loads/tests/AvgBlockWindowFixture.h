// A started main window with the English library, the example catalogue in the program folder
// and dialogs answered from a script, and the helpers with which the tests use the average
// block loads window as a user does: by the names of its controls.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "LoadsTestSupport.h"
#include "app/Korvane.h"
#include "shell/modResource.h"
#include "loads/MonthlyLoadBuffers.h"
#include "loads/frmAvgBlock.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/testing/ScriptedDialogs.h"
#include "platform/testing/TypeKeys.h"

namespace loads_tests {

class AvgBlockWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserLocaleOverride(1033);
        platform::SetProgramStarter([](const platform::StartRequest&) { return false; });
        InstallExampleCatalogue();
        std::filesystem::remove_all(platform::ProgramFolder() / "zones");
        std::filesystem::create_directories(platform::ProgramFolder() / "zones");
        ModLoadsIO::MonthlyBuffers() = {};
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
    WindowRegistry& registry() { return main_->registry(); }

    // The Average Block Loads command.
    frmAvgBlock& open() {
        main_->mnuAvgBlock_Click();
        frmAvgBlock* window = main_->NewFrmAvgBlock();
        if (window == nullptr) throw std::runtime_error("no average block loads window");
        window_ = window;
        return *window;
    }
    frmAvgBlock& window() { return *window_; }
    // A window with its one zone, added by New.
    frmAvgBlock& openWithZone() {
        frmAvgBlock& opened = open();
        click("LONewCommand");
        return opened;
    }

    void menu(const char* name) { main_->menuItem(QString::fromUtf8(name))->trigger(); }

    template <typename T = QWidget>
    T& control(const std::string& name) {
        T* found = window_->findChild<T*>(QString::fromStdString(name));
        if (found == nullptr) throw std::runtime_error("no control " + name);
        return *found;
    }
    QLineEdit& box(const std::string& name) { return control<QLineEdit>(name); }

    QString text(const std::string& name) {
        QWidget& found = control(name);
        if (auto* edit = qobject_cast<QLineEdit*>(&found)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(&found)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(&found)) return button->text();
        if (auto* list = qobject_cast<QComboBox*>(&found)) return list->currentText();
        throw std::runtime_error("no text on " + name);
    }
    bool enabled(const std::string& name) { return control(name).isEnabled(); }
    // Shown as far as the window goes: the control and every frame it lies in.
    bool shown(const std::string& name) { return control(name).isVisibleTo(window_); }
    bool unsaved() { return window_->LOSaveCommand()->isEnabled(); }

    // A box's text as typing leaves it: what was there is deleted, then the new text typed.
    // Each change runs the box's Change handler.
    void type(const std::string& name, const QString& value) {
        QLineEdit& edit = box(name);
        edit.clear();
        edit.setText(value);
    }
    // The user types `keys` one by one into the box, which holds the focus.
    void typeKeys(const std::string& name, const QString& keys) {
        platform::testing::TypeKeys(box(name), keys);
    }
    // The box loses the focus to another control of the window.
    void leave(const std::string& name) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&control(name), &out);
    }
    void typeAndLeave(const std::string& name, const QString& value) {
        type(name, value);
        leave(name);
    }
    void press(const std::string& name, int key, Qt::KeyboardModifiers modifiers = {},
               const QString& keyText = {}) {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, keyText);
        QApplication::sendEvent(&control(name), &down);
    }
    void click(const std::string& name) { control<QAbstractButton>(name).click(); }
    // A mouse click on a label, such as a cell of the monthly grid.
    void clickLabel(const std::string& name) {
        QWidget& label = control(name);
        const QPointF at(2, 2);
        QMouseEvent down(QEvent::MouseButtonPress, at, label.mapToGlobal(at), Qt::LeftButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &down);
    }
    // A user's choice of entry `text` in a list.
    void choose(const std::string& name, const QString& text) {
        auto& list = control<QComboBox>(name);
        const int index = list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) throw std::runtime_error("no entry " + text.toStdString());
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    QStringList entries(const std::string& name) {
        auto& list = control<QComboBox>(name);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.itemText(i);
        return texts;
    }

    const Zone& zone() { return window_->ZoneList(0); }
    const MiniPump& pump() { return *zone().pump(); }
    Zone& editableZone() { return window_->loadsPanel().zones().ZoneList.at(0); }
    ModLoadsIO::ZoneDesignConditions& conditions() { return window_->loadsPanel().conditions(); }

    // Runs `act` on the next modal dialog once it shows; `act` must close it.
    static void whenDialogShows(std::function<void(QDialog&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no modal dialog";
            act(*dialog);
        });
    }

    // Lets events run for a while.
    static void wait(int milliseconds) {
        QEventLoop loop;
        QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Lets pending events run and closed windows go.
    static void settle() {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::testing::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<Korvane> main_;
    frmAvgBlock* window_ = nullptr;
};

}  // namespace loads_tests
