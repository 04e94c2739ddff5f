// A started main window with the English library, the example catalogue in the program folder
// and dialogs answered from a script, and the helpers with which the tests use the zone
// manager as a user does: by the names of its controls.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <memory>
#include <stdexcept>
#include <string>

#include "LoadsTestSupport.h"
#include "app/Korvane.h"
#include "shell/modResource.h"
#include "loads/frmZoneManage.h"
#include "platform/Locale.h"
#include "platform/Process.h"
#include "platform/testing/ScriptedDialogs.h"

namespace loads_tests {

// Each test gets a fresh main window, built after the locale, the program starter, the catalogue
// and an empty zones folder are in place, and torn down before they are undone. A test calls
// open() or openWithZones() first, since that sets the window pointer the other helpers look
// controls up through. Actions go in through control signals and events, and results are read back
// from the shown texts or from the stored zones and design conditions, so a test can compare the
// two.
class ZoneManagerWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetUserLocaleOverride(1033);
        // Every start request is answered with false, so no test launches another program.
        platform::SetProgramStarter([](const platform::StartRequest&) { return false; });
        InstallExampleCatalogue();
        // Zone files saved by an earlier test would otherwise still be there.
        std::filesystem::remove_all(platform::ProgramFolder() / "zones");
        std::filesystem::create_directories(platform::ProgramFolder() / "zones");
        main_ = std::make_unique<Korvane>();
        main_->resize(1200, 900);
        main_->show();
    }

    void TearDown() override {
        // The window goes first, so that its destruction still runs under the overrides and with
        // the resource library loaded.
        main_.reset();
        platform::SetProgramStarter({});
        platform::SetUserLocaleOverride(std::nullopt);
        modResource::ReleaseResourceLibrary();
    }

    Korvane& main() { return *main_; }

    // Loads > Zone Manager.
    frmZoneManage& open() {
        main_->mnuZoneManage_Click();
        window_ = main_->NewFrmZoneManage();
        if (window_ == nullptr) throw std::runtime_error("no zone manager");
        return *window_;
    }
    frmZoneManage& window() { return *window_; }
    // A window with `count` zones added by New.
    frmZoneManage& openWithZones(int count = 1) {
        frmZoneManage& opened = open();
        for (int i = 0; i < count; ++i) click("LONewCommand");
        return opened;
    }

    void menu(const char* name) { main_->menuItem(QString::fromUtf8(name))->trigger(); }

    template <typename T = QWidget>
    T& control(const std::string& name) {
        // The search goes through all descendants and needs both name and type to match, so a
        // label asked for as a QLineEdit throws as well.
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
    QStringList rows(const std::string& name) {
        auto& list = control<QListWidget>(name);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i) texts << list.item(i)->text();
        return texts;
    }
    bool enabled(const std::string& name) { return control(name).isEnabled(); }
    // Relative to the window: a control inside a hidden frame counts as hidden, even if it was not
    // hidden itself.
    bool shown(const std::string& name) { return control(name).isVisibleTo(window_); }
    bool unsaved() { return window_->LOSaveCommand()->isEnabled(); }

    // What was there is deleted, then the new text typed; each change runs the Change handler.
    void type(const std::string& name, const QString& value) {
        QLineEdit& edit = box(name);
        // Replacing "24" by "36" runs the handler twice, first with an empty text and then with
        // "36"; an empty value runs it only for the clearing.
        edit.clear();
        edit.setText(value);
    }
    void leave(const std::string& name) {
        // The event is sent directly, so the box need not have the focus and the real focus does
        // not move.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&control(name), &out);
    }
    void typeAndLeave(const std::string& name, const QString& value) {
        type(name, value);
        leave(name);
    }
    void press(const std::string& name, int key) {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&control(name), &down);
    }
    // Qt ignores click() on a disabled button, so such a click passes silently; check enabled()
    // where that matters.
    void click(const std::string& name) { control<QAbstractButton>(name).click(); }
    void choose(const std::string& name, const QString& entry) {
        auto& list = control<QComboBox>(name);
        // The match is exact, including the leading space of entries such as " NH Series".
        const int index = list.findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index < 0) throw std::runtime_error("no entry " + entry.toStdString());
        list.setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it
        // is emitted by hand.
        emit list.activated(index);
    }
    void selectZone(int row) {
        // Rows count from 0, while zoneNumber() counts from 1 and is 0 without zones.
        control<QListWidget>("LOZoneList").setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    }

    const Zone& zone(int index = 0) { return window_->ZoneList(index); }
    // This is a reference into the zone; copy it to compare values before and after an action.
    const MiniPump& pump(int index = 0) { return *zone(index).pump(); }
    ModLoadsIO::ZoneDesignConditions& conditions() { return window_->loadsPanel().conditions(); }

    static void settle() {
        QApplication::processEvents();
        // processEvents alone can leave deleteLater() objects alive, so their deletion is forced
        // here, for example before checking that a closed window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // As a member it exists before SetUp and outlasts TearDown, so dialogs raised while the window
    // starts or closes are scripted too.
    platform::testing::ScopedScriptedDialogs dialogs;

private:
    std::unique_ptr<Korvane> main_;
    frmZoneManage* window_ = nullptr;
};

}  // namespace loads_tests
