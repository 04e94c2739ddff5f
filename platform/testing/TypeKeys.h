// Typing as a user types into a box: the page that holds it in front, its window active, the
// focus in the box, its text selected, and then one key event for each character; or the same
// text pasted at once.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>

namespace platform::testing {

// The page that holds `control` in front and its window active, as the user brings it up.
inline void BringUp(QWidget& control) {
    for (QWidget* page = &control; page->parentWidget() != nullptr; page = page->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget())) {
            pages->setCurrentWidget(page);
        }
    }
    QApplication::setActiveWindow(control.window());
}

// The user clicks into `box`, on its page, and selects its text.
inline void SelectText(QLineEdit& box) {
    BringUp(box);
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
}

// The user pastes `text` over the selected text of `box`: one edit with the focus in the box.
inline void PasteText(QLineEdit& box, const QString& text) {
    SelectText(box);
    box.insert(text);
}

inline void TypeKeys(QLineEdit& box, const QString& keys) {
    SelectText(box);
    for (const QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(&box, &press);
    }
}

// The user leaves the focused `box` with the Tab key, for the next control in the tab order.
inline void PressTab(QWidget& box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
}

// As a user passes through `control` without a key or a choice: the focus comes with Tab and
// goes on with Tab.
inline void PassThrough(QWidget& control) {
    BringUp(control);
    control.setFocus(Qt::TabFocusReason);
    PressTab(control);
}

}  // namespace platform::testing
