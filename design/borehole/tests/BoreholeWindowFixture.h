// A started main window with borehole design windows driven as a user drives them: find a
// control by its name, type into it, leave it, press Enter, pick a list entry, click.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <fstream>

#include "app/tests/MainWindowFixture.h"
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/frmBHDesign.h"
#include "platform/ProgramFolder.h"

namespace borehole_tests {

using platform::Answer;

class BoreholeWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        std::filesystem::remove(platform::ProgramFolder() / "vtybh.ini");
    }

    // New Borehole; the window it opened.
    frmBHDesign& newWindow() {
        click("NewBorehole");
        auto* window = qobject_cast<frmBHDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no borehole window");
        return *window;
    }

    // A design file linked to the average block loads window of the example house, with the
    // shipped pump catalogue and zone file laid out in the program folder.
    std::filesystem::path linkedDesign() {
        const auto source = std::filesystem::path(KORVANE_SOURCE_DIR) / "data";
        const auto program = platform::ProgramFolder();
        std::filesystem::remove_all(program / "pumps");
        std::filesystem::copy(source / "pumps", program / "pumps",
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(program / "zones");
        std::filesystem::copy(source / "zones" / "Example House.zon",
                              program / "zones" / "Example House.zon",
                              std::filesystem::copy_options::overwrite_existing);
        borehole::BoreholeDesignFile file;
        file.information = NewProjectInformation();
        file.design = borehole::NewBoreholeDesign(false);
        file.link = {"frmAvgBlock", "", "Example House.zon", "zones", 1};
        const auto path = std::filesystem::path(folder.path().toStdString()) / "Site.zav";
        borehole::WriteBoreholeDesignFile(path, file);
        return path;
    }

    // File Open of `path`; the window it opened.
    frmBHDesign& openWindow(const std::filesystem::path& path) {
        openFile(QString::fromStdString(path.string()));
        auto* window = qobject_cast<frmBHDesign*>(main().ActiveForm());
        if (window == nullptr) throw std::runtime_error("no borehole window opened");
        return *window;
    }

    template <typename T = QWidget>
    static T& control(const QWidget& window, const QString& name) {
        T* found = window.findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    static QLineEdit& box(const QWidget& window, const QString& name) {
        return control<QLineEdit>(window, name);
    }
    static QString text(const QWidget& window, const QString& name) {
        QWidget& found = control(window, name);
        if (auto* edit = qobject_cast<QLineEdit*>(&found)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(&found)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(&found)) return button->text();
        if (auto* list = qobject_cast<QComboBox*>(&found)) return list->currentText();
        throw std::runtime_error("no text on " + name.toStdString());
    }

    // As a user types: the box's text becomes `value` (its Change handler runs).
    static void type(const QWidget& window, const QString& name, const QString& value) {
        box(window, name).setText(value);
    }
    // The focus leaves the control (its LostFocus handler runs).
    static void leave(const QWidget& window, const QString& name) {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(&control(window, name), &out);
    }
    // Types and leaves.
    static void enter(const QWidget& window, const QString& name, const QString& value) {
        type(window, name, value);
        leave(window, name);
    }
    static void pressEnter(const QWidget& window, const QString& name) {
        emit box(window, name).returnPressed();
    }
    static void clickOn(const QWidget& window, const QString& name) {
        control<QAbstractButton>(window, name).click();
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

    // The texts of the message boxes shown so far, and forgetting them.
    std::vector<QString> messageTexts() const {
        std::vector<QString> texts;
        for (const auto& message : dialogs.messages) texts.push_back(message.text);
        return texts;
    }

    static void writeFile(const std::filesystem::path& path, const std::string& text) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
};

}  // namespace borehole_tests
