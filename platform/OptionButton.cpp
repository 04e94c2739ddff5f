/*
 * Moves the Tab stop of a radio group to its checked option by rewriting the focus policies of the
 * options under the same parent. Each override lets the base class act first and then runs the
 * same pass over the whole group. The pass hangs on virtual functions, not signals, so blocked
 * signals do not stop it.
 */
#include "platform/OptionButton.h"

#include <algorithm>

namespace platform {

void OptionButton::checkStateSet() {
    QRadioButton::checkStateSet();
    keepTabStopOnChecked();
}

void OptionButton::nextCheckState() {
    QRadioButton::nextCheckState();
    keepTabStopOnChecked();
}

void OptionButton::focusOutEvent(QFocusEvent* event) {
    QRadioButton::focusOutEvent(event);
    keepTabStopOnChecked();
}

void OptionButton::keepTabStopOnChecked() {
    if (!autoExclusive() || parentWidget() == nullptr) return;
    QList<QRadioButton*> group =
        parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    group.removeIf([](const QRadioButton* option) { return !option->autoExclusive(); });
    const bool anyChecked = std::any_of(group.cbegin(), group.cend(),
                                        [](const QRadioButton* o) { return o->isChecked(); });
    for (QRadioButton* option : group) {
        const auto policy = static_cast<unsigned>(option->focusPolicy());
        const bool stop = !anyChecked || option->isChecked();
        // Only the Tab bit changes, so click focus survives: StrongFocus, 11, becomes 10 and
        // returns to 11 when the option is a stop again.
        option->setFocusPolicy(static_cast<Qt::FocusPolicy>(
            stop ? policy | Qt::TabFocus : policy & ~unsigned{Qt::TabFocus}));
    }
}

}  // namespace platform
