// The horizontal design window as a user drives it, in a started main window: File New and
// File Open of a horizontal design, and controls found by name, typed into, left, clicked and
// read.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <fstream>

#include "app/tests/MainWindowFixture.h"
#include "calc/tests/FakeCalculationWindow.h"
#include "design/horizontal/frmHZDesign.h"
#include "platform/ProgramFolder.h"

namespace horizontal_tests {

namespace fs = std::filesystem;
using horizontal::HorizontalDesign;

class HorizontalWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        fs::remove(platform::ProgramFolder() / "vtyhz.ini");
    }

    frmHZDesign& newWindow() {
        click("NewHorizontal");
        auto* window = qobject_cast<frmHZDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no horizontal window");
        return *window;
    }
    frmHZDesign& openWindow(const fs::path& path) {
        openFile(QString::fromStdString(path.string()));
        auto* window = qobject_cast<frmHZDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no horizontal window opened");
        return *window;
    }
    fs::path here(const char* name) const { return fs::path(folder.path().toStdString()) / name; }

    template <typename T = QWidget>
    static T& control(const QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    static QString text(const QWidget& window, const QString& name) {
        QWidget& found = control(window, name);
        if (auto* edit = qobject_cast<QLineEdit*>(&found)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(&found)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(&found)) return button->text();
        if (auto* list = qobject_cast<QComboBox*>(&found)) return list->currentText();
        throw std::runtime_error("no text on " + name.toStdString());
    }
    static void type(const QWidget& window, const QString& name, const QString& value) {
        control<QLineEdit>(window, name).setText(value);
    }
    // The focus leaves the control (its leave rule runs).
    static void leave(const QWidget& window, const QString& name) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&control(window, name), &out);
    }
    static void enter(const QWidget& window, const QString& name, const QString& value) {
        type(window, name, value);
        leave(window, name);
    }
    // A user picks the entry of a list that shows `entry`.
    static void pick(const QWidget& window, const QString& name, const QString& entry) {
        auto& list = control<QComboBox>(window, name);
        const int row = list.findText(entry);
        if (row < 0) throw std::runtime_error("no entry " + entry.toStdString());
        list.setCurrentIndex(row);
        emit list.activated(row);
    }
    static bool shown(const QWidget& window, const QString& name) {
        return !control(window, name).isHidden();
    }
    static bool enabled(const QWidget& window, const QString& name) {
        return control(window, name).isEnabled();
    }
    static void clickOn(const QWidget& window, const QString& name) {
        control<QAbstractButton>(window, name).click();
    }
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text);
        return texts;
    }
    static size_t lineCount(const fs::path& path) {
        std::ifstream in(path);
        size_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        return lines;
    }

    // One zone: cooling 36 kBtu/h in the afternoon, heating 30 kBtu/h at night.
    static void giveZone(frmHZDesign& w) {
        calc_test::ZoneLoads loads;
        loads.gains = {{{24, 20}, {36, 20}, {30, 20}, {10, 30}}};
        loads.capacity = {36, 30};
        loads.watts = {3, 2.5};
        w.ReDimZoneList(1);
        w.zoneAt(0) = calc_test::MakeZone(loads);
        w.setZoneNumber(1);
    }
};

}  // namespace horizontal_tests
