#include "platform/TextWhenLeft.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <map>

#include "platform/WindowSwitches.h"

namespace platform {

namespace {

void Show(QLineEdit& box, const QString& text) {
    const QSignalBlocker hold(box);
    box.setText(text);
}

// The widget whose focus events tell the box's: the box itself, or the control it stands in (an
// up-down's text), which hands them to the box without passing them through its filters.
QWidget& FocusHolder(QLineEdit& box) {
    QWidget* holder = &box;
    while (holder->focusProxy() != nullptr) holder = holder->focusProxy();
    return *holder;
}

// Watches one box for its leaving. Installed after the window's own filters, it runs before
// them, so the window's leaving steps find the text their box showed before.
class WaitingText : public QObject {
public:
    explicit WaitingText(QLineEdit& box) : QObject(&box), box_(box) {
        setObjectName(kName);
        FocusHolder(box).installEventFilter(this);
    }

    static constexpr char kName[] = "textWhenLeft";

    void Wait(const QString& text) {
        text_ = text;
        typed_ = box_.text();
        waiting_ = true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (waiting_ && Leaving(*watched, *event)) ShowNow();
        return false;
    }

    // The text shows now, where the box still reads what it read when the text was given.
    void ShowNow() {
        if (!waiting_) return;
        waiting_ = false;
        if (box_.text() == typed_) Show(box_, text_);
    }

    static WaitingText* Of(const QLineEdit& box) {
        // Found by its name: the class has no meta-object of its own to cast by.
        return static_cast<WaitingText*>(
            box.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

private:
    QLineEdit& box_;
    QString text_;
    QString typed_;  // what the box read when the text was given
    bool waiting_ = false;
};

// One visit of the user to a box or a list: whether a key or a choice changed it, and the value
// the box stored before the first key.
class Visit : public QObject {
public:
    explicit Visit(QLineEdit& box) : QObject(&box) {
        Follow(FocusHolder(box));
        connect(&box, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    }
    Visit(QComboBox& list, bool entriesOnly)
        : QObject(&list), list_(&list), entriesOnly_(entriesOnly) {
        Follow(list);
        connect(&list, &QComboBox::activated, this, [this] {
            edited_ = true;
            kept_ = list_->currentText();
        });
        if (list.lineEdit() != nullptr) {
            connect(list.lineEdit(), &QLineEdit::textEdited, this, [this] { edited_ = true; });
        }
    }

    static constexpr char kName[] = "visit";

    static Visit* Of(const QWidget& control) {
        return static_cast<Visit*>(
            control.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    bool untyped() const { return entered_ && !edited_; }
    bool typed() const { return edited_; }
    // The visit goes on from what the control shows now, without a key.
    void restart() {
        edited_ = false;
        before_.clear();
        if (list_ != nullptr) kept_ = list_->currentText();
    }
    double Before(double current, int slot) {
        return before_.try_emplace(slot, current).first->second;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool leaves = Leaving(*watched, *event);
        if (list_ != nullptr && event->type() == QEvent::FocusOut && !leaves) {
            // A list's text would choose its entry when the window loses the activation: that
            // choice waits for the user's leaving. Installed first, this filter runs last.
            const QSignalBlocker hold(list_->lineEdit());
            static_cast<QObject*>(list_)->event(event);
            return true;
        }
        if (!Entering(*watched, *event) && !leaves) return false;
        const bool leftUnchanged = leaves && untyped();
        entered_ = event->type() == QEvent::FocusIn;
        edited_ = false;
        before_.clear();
        if (list_ == nullptr) return false;
        if (entered_) {
            kept_ = list_->currentText();
            return false;
        }
        if (leftUnchanged) {
            // The list's own leaving chooses the entry its text names, even where code wrote
            // the text: run it here with the choice held back.
            const QSignalBlocker hold(list_);
            static_cast<QObject*>(list_)->event(event);
            return true;
        }
        if (!entriesOnly_) return false;
        // Its own leaving first, which chooses the entry the text names, if any.
        static_cast<QObject*>(list_)->event(event);
        if (list_->findText(list_->currentText()) < 0) {
            const QSignalBlocker hold(list_);
            list_->setEditText(kept_);
        }
        return true;
    }

private:
    void Follow(QWidget& control) {
        setObjectName(kName);
        control.installEventFilter(this);
    }

    QComboBox* list_ = nullptr;
    bool entriesOnly_ = false;
    QString kept_;  // the list's text on entering or at its last choice
    bool entered_ = false;
    bool edited_ = false;
    std::map<int, double> before_;  // by slot
};

// The visit goes on from what the control shows now, as if entered with it.
void VisitFromShown(QWidget& control) {
    VisitAgainFromShown(control);
    if (Visit* visit = Visit::Of(control)) visit->restart();
}

}  // namespace

void FollowVisits(QLineEdit& box) {
    if (Visit::Of(box) == nullptr) new Visit(box);
}

void FollowVisits(QComboBox& list, bool entriesOnly) {
    if (Visit::Of(list) == nullptr) new Visit(list, entriesOnly);
}

void DropTypingAway(QWidget& window) {
    QWidget* control = ControlInUse(window);
    if (control == nullptr || control->hasFocus()) return;
    VisitFromShown(*control);
}

void TypingFiled(QWidget& window) {
    if (QWidget* control = ControlInUse(window)) VisitFromShown(*control);
}

void LeaveTypingInPlace(QWidget& window, const std::function<void(QWidget&)>& leave) {
    QWidget* control = ControlInUse(window);
    if (control == nullptr) return;
    const Visit* visit = Visit::Of(*control);
    if (visit == nullptr || !visit->typed()) return;
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        if (WaitingText* waiting = WaitingText::Of(*box)) waiting->ShowNow();
    }
    // Held: the steps may close the window, or a message they show may move the focus.
    const QPointer<QWidget> kept = control;
    leave(*control);
    if (kept) VisitFromShown(*kept);
}

bool LeftWithoutTyping(const QWidget& control) {
    const Visit* visit = Visit::Of(control);
    return visit != nullptr && visit->untyped();
}

bool LeftAfterAChange(const QObject& control, const QEvent& event) {
    if (!Leaving(control, event)) return false;
    const auto* widget = qobject_cast<const QWidget*>(&control);
    return widget == nullptr || !LeftWithoutTyping(*widget);
}

double ValueBeforeTyping(QLineEdit& box, double current, int slot) {
    if (!box.hasFocus()) return current;
    FollowVisits(box);
    return Visit::Of(box)->Before(current, slot);
}

void ShowWhenLeft(QLineEdit& box, const QString& text) {
    if (!box.hasFocus()) {
        Show(box, text);
        return;
    }
    WaitingText* waiting = WaitingText::Of(box);
    if (waiting == nullptr) waiting = new WaitingText(box);
    waiting->Wait(text);
}

}  // namespace platform
