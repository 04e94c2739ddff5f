// Typing as a user types into a box: the page that holds it in front, its window active, the
// focus in the box, its text selected, and then one key event for each character.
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

inline void TypeKeys(QLineEdit& box, const QString& keys) {
    BringUp(box);
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    for (const QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(&box, &press);
    }
}

// As a user passes through `control` without a key or a choice: the focus comes with Tab and
// goes on with Tab.
inline void PassThrough(QWidget& control) {
    BringUp(control);
    control.setFocus(Qt::TabFocusReason);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(&control, &tab);
}

}  // namespace platform::testing
