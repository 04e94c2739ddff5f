// Typing as a user types into a box: the page that holds it in front, its window active, the
// focus in the box, its text selected, and then one key event for each character.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStackedWidget>

namespace platform::testing {

inline void TypeKeys(QLineEdit& box, const QString& keys) {
    for (QWidget* page = &box; page->parentWidget() != nullptr; page = page->parentWidget()) {
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget())) {
            pages->setCurrentWidget(page);
        }
    }
    QApplication::setActiveWindow(box.window());
    box.setFocus(Qt::MouseFocusReason);
    box.selectAll();
    for (const QChar key : keys) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(key));
        QApplication::sendEvent(&box, &press);
    }
}

}  // namespace platform::testing
