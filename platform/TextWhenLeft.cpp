#include "platform/TextWhenLeft.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

namespace {

void Show(QLineEdit& box, const QString& text) {
    const QSignalBlocker hold(box);
    box.setText(text);
}

// Watches one box for its leaving. Installed after the window's own filters, it runs before
// them, so the window's leaving steps find the text their box showed before.
class WaitingText : public QObject {
public:
    explicit WaitingText(QLineEdit& box) : QObject(&box), box_(box) {
        setObjectName(kName);
        box.installEventFilter(this);
    }

    static constexpr char kName[] = "textWhenLeft";

    void Wait(const QString& text) {
        text_ = text;
        typed_ = box_.text();
        waiting_ = true;
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::FocusOut || !waiting_) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        waiting_ = false;
        if (box_.text() == typed_) Show(box_, text_);
        return false;
    }

private:
    QLineEdit& box_;
    QString text_;
    QString typed_;  // what the box read when the text was given
    bool waiting_ = false;
};

}  // namespace

void ShowWhenLeft(QLineEdit& box, const QString& text) {
    if (!box.hasFocus()) {
        Show(box, text);
        return;
    }
    // Found by its name: the class has no meta-object of its own to cast by.
    auto* waiting = static_cast<WaitingText*>(box.findChild<QObject*>(
        QString::fromLatin1(WaitingText::kName), Qt::FindDirectChildrenOnly));
    if (waiting == nullptr) waiting = new WaitingText(box);
    waiting->Wait(text);
}

}  // namespace platform
