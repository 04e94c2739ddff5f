// A started main window with the finance window opened through its menu command, and the
// user's actions on the window's controls by name: typing into a box, leaving it, picking
// from a list, stepping a selector.
#pragma once

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <filesystem>

#include "app/tests/MainWindowFixture.h"
#include "finance/frmFinance.h"
#include "platform/ProgramFolder.h"
#include "platform/testing/TypeKeys.h"

class FinanceWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        // The program folder lives for the whole run: no defaults file from an earlier test.
        std::filesystem::remove(platform::ProgramPath("\\vtyfi.ini"));
        MainWindowTest::SetUp();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        std::filesystem::remove(platform::ProgramPath("\\vtyfi.ini"));
    }

    frmFinance& open() {
        click("mnuFinance");
        frmFinance* window = main().NewFrmFinance();
        if (window == nullptr) throw std::runtime_error("no finance window");
        return *window;
    }
    frmFinance& finance() { return *main().NewFrmFinance(); }
    finance::FinanceModel& model() { return finance().model(); }

    template <typename T>
    T& control(const QString& name) {
        T* found = finance().findChild<T*>(name);
        if (found == nullptr) throw std::runtime_error("no control " + name.toStdString());
        return *found;
    }
    QLineEdit& box(const QString& name) { return control<QLineEdit>(name); }
    QLabel& label(const QString& name) { return control<QLabel>(name); }
    QComboBox& combo(const QString& name) { return control<QComboBox>(name); }
    QString text(const QString& name) { return label(name).text(); }
    QString shown(const QString& name) { return box(name).text(); }
    bool saveEnabled() { return control<QPushButton>(QStringLiteral("FISaveCommand")).isEnabled(); }

    // The user replaces a box's text: the first key clears it, the last leaves `keys`.
    void type(const QString& name, const QString& keys) {
        box(name).clear();
        box(name).setText(keys);
    }
    // The user clicks into a box, on its page, selects its text and types `keys` one by one.
    void typeKeys(const QString& name, const QString& keys) {
        platform::testing::TypeKeys(box(name), keys);
    }
    // The user pastes over a box's whole text: one change.
    void paste(const QString& name, const QString& text) { box(name).setText(text); }
    // The user leaves a box.
    void leave(const QString& name) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&box(name), &out);
    }
    void enter(const QString& name, const QString& keys) {
        type(name, keys);
        leave(name);
    }
    // The user picks an entry of a list by its text.
    void pick(const QString& name, const QString& entry) {
        QComboBox& list = combo(name);
        const int index = list.findText(entry);
        if (index < 0) throw std::runtime_error("no entry " + entry.toStdString());
        list.setCurrentIndex(index);
        emit list.activated(index);
    }
    QStringList entries(const QString& name) {
        QStringList items;
        for (int i = 0; i < combo(name).count(); ++i) items << combo(name).itemText(i);
        return items;
    }
    void clickControl(const QString& name) { control<QAbstractButton>(name).click(); }
    void calculate() { clickControl(QStringLiteral("CACalculateCommand(0)")); }
    void switchUnits(bool metric) { click(metric ? "Metric" : "English"); }
    void showTab(int tab) {
        control<QTabWidget>(QStringLiteral("sstFinance1")).setCurrentIndex(tab);
    }
};
