// Driving a design window's controls as a user does: find a control by its name, type into a
// box, leave it, press Enter, pick a list entry, click, and read what the control shows.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpression>
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Korvane.h"
#include "shell/frmBrowser.h"
#include "platform/testing/TypeKeys.h"
#include "runtime/Val.h"

namespace design_tests {

struct DesignWindowDriving {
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
    // As a user types key by key in the box, which holds the focus (its Change handler runs on
    // each key).
    static void typeKeys(const QWidget& window, const QString& name, const QString& keys) {
        platform::testing::TypeKeys(box(window, name), keys);
    }
    // As a user pastes `text` over the box's text, with the focus in the box: one change.
    static void paste(const QWidget& window, const QString& name, const QString& text) {
        platform::testing::PasteText(box(window, name), text);
    }
    // The user leaves the focused control with Tab; true once it lost the focus.
    static bool tabOut(const QWidget& window, const QString& name) {
        QWidget& left = control(window, name);
        platform::testing::PressTab(left);
        return !left.hasFocus();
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
    // As a user types a name of their own into a list's box and leaves it.
    static void enterName(const QWidget& window, const QString& name, const QString& value) {
        QLineEdit& edit = *control<QComboBox>(window, name).lineEdit();
        edit.setText(value);
        emit edit.textEdited(value);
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
    // A box the user types into, and what of the design holds what was typed.
    template <typename Window>
    struct TypedBox {
        const char* box;
        const char* keys;
        double (*stored)(Window&);
    };
    // Each of `lists`, in a window of its own from `open`, entered and left without a key or a
    // choice after the `typed` boxes were typed into, leaves every box showing and the design
    // holding what was typed.
    template <typename Window, typename Open>
    static void expectListsKeepTypedBoxes(Open open, std::initializer_list<const char*> lists,
                                          std::initializer_list<TypedBox<Window>> typed) {
        for (const char* name : lists) {
            SCOPED_TRACE(name);
            Window& w = open();
            for (const TypedBox<Window>& entry : typed) typeKeys(w, entry.box, entry.keys);
            QWidget& list = control(w, name);
            platform::testing::PassThrough(list);
            ASSERT_TRUE(list.isVisible());
            ASSERT_FALSE(list.hasFocus());
            for (const TypedBox<Window>& entry : typed) {
                EXPECT_EQ(text(w, entry.box).toStdString(), entry.keys) << entry.box;
                EXPECT_DOUBLE_EQ(entry.stored(w), runtime::Val(entry.keys)) << entry.box;
            }
        }
    }
    // Each named control shows the text it is paired with.
    static void expectTexts(const QWidget& window,
                            std::initializer_list<std::pair<const char*, const char*>> texts) {
        for (const auto& [name, shown] : texts) EXPECT_EQ(text(window, name), shown) << name;
    }
    // Clicks `button` and reads the address of the browser window it opened; empty when the
    // active window is no browser.
    static std::string pageOpenedBy(const Korvane& main, const QWidget& window,
                                    const QString& button) {
        clickOn(window, button);
        auto* browser = qobject_cast<frmBrowser*>(main.ActiveForm());
        return browser != nullptr ? browser->StartingAddress().toStdString() : std::string();
    }
    // The numbers of the link lights `window` shows, in order.
    static std::vector<int> litLights(const QWidget& window) {
        static const QRegularExpression light(QStringLiteral("^imgLinkLight\\((\\d+)\\)$"));
        std::vector<int> lit;
        for (const QWidget* child : window.findChildren<QWidget*>(light)) {
            if (!child->isHidden()) {
                lit.push_back(light.match(child->objectName()).captured(1).toInt());
            }
        }
        std::sort(lit.begin(), lit.end());
        return lit;
    }
    // Whether the results column head of `mode` (0 cooling, 1 heating) shows the grey of the
    // mode that does not govern.
    static bool headGreyed(const QWidget& design, int mode) {
        return control(design, QStringLiteral("CATopLabel(%1)").arg(mode))
                   .palette()
                   .color(QPalette::WindowText) == QColor(119, 119, 119);
    }
    static bool shown(const QWidget& window, const QString& name) {
        return !control(window, name).isHidden();
    }
    static bool enabled(const QWidget& window, const QString& name) {
        return control(window, name).isEnabled();
    }
};

}  // namespace design_tests
