#include "platform/WindowSwitches.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/Rounding.h"
#include "runtime/Val.h"

namespace platform {

namespace {

// Switching programs or opening a menu keeps the focus where it was, whatever the window.
bool KeepsFocus(const QEvent& event) {
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

// The child window of the MDI area that holds `widget`, or its own window outside one.
QWidget* WindowOf(const QWidget* widget) {
    for (const QWidget* at = widget; at != nullptr; at = at->parentWidget()) {
        if (auto* child = qobject_cast<const QMdiSubWindow*>(at)) {
            return const_cast<QMdiSubWindow*>(child);
        }
    }
    return widget != nullptr ? widget->window() : nullptr;
}

// Whether the focus that `control` loses now goes to another child window: the child has lost
// the activation (Ctrl+Tab, the Window menu), or the focus lies in another child (a click).
bool GoesToAnotherChild(const QWidget& control) {
    const auto* child = qobject_cast<const QMdiSubWindow*>(WindowOf(&control));
    if (child == nullptr) return false;
    if (!(child->windowState() & Qt::WindowActive)) return true;
    const QWidget* now = QApplication::focusWidget();
    return now != nullptr && WindowOf(now) != child;
}

// Whether the focus that `control` loses now goes to the frame of its own child window: a click
// on a label or an empty place of the window, after which the frame hands the focus back.
bool GoesToOwnFrame(const QWidget& control, const QEvent& event) {
    if (static_cast<const QFocusEvent&>(event).reason() != Qt::MouseFocusReason) return false;
    const QWidget* child = WindowOf(&control);
    return qobject_cast<const QMdiSubWindow*>(child) != nullptr &&
           QApplication::focusWidget() == child;
}

// The text a control holds for the user to type in; empty for others.
QString TextOf(const QWidget* control) {
    if (auto* box = qobject_cast<const QLineEdit*>(control)) return box->text();
    if (auto* list = qobject_cast<const QComboBox*>(control)) return list->currentText();
    if (auto* upDown = qobject_cast<const QAbstractSpinBox*>(control)) return upDown->text();
    return {};
}

// The box that takes the keys typed into `control`: the control itself, or the text of an
// editable list or an up-down.
QLineEdit* BoxOf(QWidget* control) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box;
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->lineEdit();
    if (qobject_cast<QAbstractSpinBox*>(control) != nullptr) {
        return control->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    }
    return nullptr;
}

// The places after the decimal point of a number as a box shows it.
int PlacesShown(const QString& number) {
    const qsizetype point = number.indexOf(QLatin1Char('.'));
    if (point < 0) return 0;
    int places = 0;
    while (point + 1 + places < number.size() && number[point + 1 + places].isDigit()) ++places;
    return places;
}

// Whether a box's text `shown` is the value of `held` in another form: the same number
// ("1923.0" for "1923"), or the number at the places its pattern shows ("0.230" for
// "0.2297"), as a window shows again a value typed finer than its pattern.
bool ShowsSameValue(const QString& shown, const QString& held) {
    if (shown == held) return true;
    try {
        const std::optional<double> value = runtime::ParseNumber(shown.toStdString());
        const std::optional<double> typed = runtime::ParseNumber(held.toStdString());
        return value && typed &&
               runtime::RoundHalfAwayFromZero(*typed, PlacesShown(shown)) == *value;
    } catch (...) {
        // A number past the range of a double is no value to compare.
        return false;
    }
}

// A visit of the user to a control: the text it held when the user entered it, and what its
// box held for the typing when a switch last took the focus from it.
struct Visit {
    QPointer<QWidget> control;
    QString textOnEntering;
    std::optional<TypingState> onSwitch;
};

// Sees every focus change of the application: where the user is, which control each window
// will give the focus back to after a switch, and when the user comes back to another one.
class SwitchFollower : public QObject {
public:
    explicit SwitchFollower(QObject* application) : QObject(application) {
        application->installEventFilter(this);
    }

    bool leavingNow(const QWidget& control) const { return leaving_ == &control; }
    // Whether the FocusOut under way takes the focus from `control`, which held it: not one
    // that code or a test sends to a control of its choosing.
    bool losing(const QWidget& control) const { return losing_ == &control; }
    bool returning(const QWidget& control) const { return returning_ == &control; }

    QWidget* awayIn(const QWidget* window) const {
        const Visit* visit = awayVisit(window);
        return visit != nullptr ? visit->control.data() : nullptr;
    }

    // What `control` held when the user entered it; its text now where that is not known.
    QString textOnEntering(const QWidget& control) const {
        if (current_.control == &control) return current_.textOnEntering;
        const Visit* visit = awayVisit(WindowOf(&control));
        if (visit != nullptr && visit->control == &control) return visit->textOnEntering;
        return TextOf(&control);
    }

    // What the box of `control` held for the typing when a switch took the focus from it, while
    // the focus is away; nothing otherwise.
    std::optional<TypingState> stateOnSwitch(const QWidget& control) const {
        const Visit* visit = awayVisit(WindowOf(&control));
        if (visit == nullptr || visit->control != &control) return std::nullopt;
        return visit->onSwitch;
    }

    void restartAway(const QWidget& control) {
        if (current_.control == &control) current_.textOnEntering = TextOf(&control);
        for (auto& [at, visit] : away_) {
            if (at != WindowOf(&control) || visit.control != &control) continue;
            visit.textOnEntering = TextOf(&control);
            const QLineEdit* box = BoxOf(visit.control);
            if (box != nullptr && visit.onSwitch) visit.onSwitch = TypingState::Of(*box);
        }
    }

    void hold(QWidget* window) { held_.push_back(window); }
    void release() { held_.pop_back(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::FocusOut) {
            focusOut(*widget, *event);
        } else if (event->type() == QEvent::FocusIn) {
            focusIn(*widget);
        }
        return false;
    }

private:
    void focusOut(QWidget& control, const QEvent& event) {
        returning_ = nullptr;
        losing_ = current_.control == &control ? &control : nullptr;
        if (losing_ != nullptr && !Leaving(control, event)) {
            // Taken before the box sees the event: a box losing the focus to another child
            // window drops its selection.
            Visit away = current_;
            if (const QLineEdit* box = BoxOf(&control)) away.onSwitch = TypingState::Of(*box);
            setAway(WindowOf(&control), away);
        }
        current_ = {};
    }

    void focusIn(QWidget& control) {
        returning_ = nullptr;
        losing_ = nullptr;
        // A child window's frame takes the focus only to hand it on to a control.
        if (qobject_cast<QMdiSubWindow*>(&control) != nullptr) return;
        QWidget* window = WindowOf(&control);
        const bool held = std::find(held_.begin(), held_.end(), window) != held_.end();
        if (const Visit* away = awayVisit(window); away != nullptr && !held) {
            const Visit visit = *away;
            setAway(window, {});
            if (visit.control == &control) {
                returning_ = &control;
                current_ = visit;
                // Given before the box sees the event, which selects nothing on a return.
                QLineEdit* box = BoxOf(&control);
                if (box != nullptr && visit.onSwitch) visit.onSwitch->ShowSelectionIn(*box);
                return;
            }
            // The user came back by a click into another control: the one left behind is
            // left now, before the other is entered.
            if (visit.control != nullptr) leave(*visit.control);
        }
        current_ = {&control, TextOf(&control), std::nullopt};
    }

    void leave(QWidget& control) {
        leaving_ = &control;
        QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(&control, &out);
        leaving_ = nullptr;
    }

    const Visit* awayVisit(const QWidget* window) const {
        for (const auto& [at, visit] : away_) {
            if (at == window && visit.control != nullptr) return &visit;
        }
        return nullptr;
    }

    void setAway(QWidget* window, const Visit& visit) {
        std::erase_if(away_, [window](const auto& entry) {
            return entry.first == nullptr || entry.first == window;
        });
        if (visit.control != nullptr) away_.emplace_back(window, visit);
    }

    std::vector<std::pair<QPointer<QWidget>, Visit>> away_;  // by window
    Visit current_;                                          // the control with the focus
    QPointer<QWidget> returning_;  // whose FocusIn is under way is a return
    QPointer<QWidget> losing_;     // whose FocusOut is under way, from the focus it held
    QPointer<QWidget> leaving_;    // being left on the user's return to another control
    std::vector<QPointer<QWidget>> held_;  // windows whose own steps move the focus
};

// Owned by the application object: a new application gets a follower of its own.
QPointer<SwitchFollower> follower;

}  // namespace

void FollowWindowSwitches() {
    if (follower == nullptr && qApp != nullptr) follower = new SwitchFollower(qApp);
}

bool Leaving(const QObject& control, const QEvent& event) {
    if (event.type() != QEvent::FocusOut) return false;
    const auto* widget = qobject_cast<const QWidget*>(&control);
    if (widget == nullptr || follower == nullptr) return !KeepsFocus(event);
    if (follower->leavingNow(*widget)) return true;
    return !KeepsFocus(event) &&
           !(follower->losing(*widget) &&
             (GoesToAnotherChild(*widget) || GoesToOwnFrame(*widget, event)));
}

bool Entering(const QObject& control, const QEvent& event) {
    if (event.type() != QEvent::FocusIn || KeepsFocus(event)) return false;
    const auto* widget = qobject_cast<const QWidget*>(&control);
    return widget == nullptr || follower == nullptr || !follower->returning(*widget);
}

QWidget* ControlInUse(const QWidget& window) {
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && (focused == &window || window.isAncestorOf(focused))) return focused;
    return follower != nullptr ? follower->awayIn(WindowOf(&window)) : nullptr;
}

void VisitAgainFromShown(const QWidget& control) {
    if (follower != nullptr) follower->restartAway(control);
}

TypingState TypingState::Of(const QLineEdit& box) {
    TypingState state;
    state.text = box.text();
    state.cursor = box.cursorPosition();
    state.selectionStart = box.selectionStart();
    state.selectionLength = static_cast<int>(box.selectedText().size());
    state.modified = box.isModified();
    state.undoable = box.isUndoAvailable();
    return state;
}

void TypingState::ShowSelectionIn(QLineEdit& box) const {
    // A text written meanwhile has a cursor of its own.
    if (box.text() != text) return;
    if (selectionStart < 0) {
        if (box.hasSelectedText() || box.cursorPosition() != cursor) box.setCursorPosition(cursor);
    } else if (cursor == selectionStart) {
        box.setSelection(selectionStart + selectionLength, -selectionLength);
    } else {
        box.setSelection(selectionStart, selectionLength);
    }
}

TypingKept::TypingKept(QWidget& window) : window_(&window), control_(ControlInUse(window)) {
    if (follower == nullptr) return;
    follower->hold(WindowOf(&window));
    box_ = BoxOf(control_);
    if (box_ == nullptr) return;
    // Away, the box shows no selection any more: what it held is the state the switch took.
    std::optional<TypingState> onSwitch =
        control_->hasFocus() ? std::nullopt : follower->stateOnSwitch(*control_);
    kept_ = onSwitch ? *onSwitch : TypingState::Of(*box_);
    textOnEntering_ = follower->textOnEntering(*control_);
    typed_ = kept_.text != textOnEntering_;
}

TypingKept::~TypingKept() {
    if (follower == nullptr) return;
    follower->release();
    const bool typedOver = box_ != nullptr && putBack(*box_);
    // The control in use gets the focus back now: the window's own steps may have moved it,
    // and Qt would give it to a control the window held before an earlier visit.
    QWidget* focused = QApplication::focusWidget();
    if (control_ != nullptr && window_ != nullptr && focused != control_ &&
        control_->isVisible() && control_->isEnabled()) {
        control_->setFocus(Qt::OtherFocusReason);
    }
    // The window takes the typing again once the box holds the focus, so that a rule's text
    // waits for the leaving as it does under the keys.
    if (typedOver && box_ != nullptr) emit box_->textChanged(box_->text());
}

bool TypingKept::putBack(QLineEdit& box) const {
    const bool rewritten =
        box.text() != kept_.text || (kept_.undoable && !box.isUndoAvailable());
    if (rewritten) {
        // A box not typed in shows a value changed elsewhere; the same value shown in another
        // form, rounded at the window's places included, leaves it as the user sees it.
        if (!typed_ && !ShowsSameValue(box.text(), kept_.text)) return false;
        // Put back with the Change handlers held, as one text: the caller has the window take
        // it once.
        const QSignalBlocker hold(box);
        if (typed_ && kept_.undoable) {
            // As one edit over the text on entering, so that undo still takes the typing back.
            box.setText(textOnEntering_);
            box.selectAll();
            box.insert(kept_.text);
        }
        if (box.text() != kept_.text) box.setText(kept_.text);
        box.setModified(kept_.modified);
    }
    kept_.ShowSelectionIn(box);
    return rewritten && typed_;
}

}  // namespace platform
