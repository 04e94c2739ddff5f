#include "platform/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

#include "platform/WindowSwitches.h"

namespace platform {
namespace {

class FocusReturn : public QObject {
public:
    FocusReturn(QWidget& panel, QWidget& opener)
        : QObject(&panel), panel_(panel), opener_(&opener) {
        panel.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Hide && panel_.isHidden() && holdsFocus()) {
            // Taken off before Qt passes it on: the control it would land on is left alone.
            QApplication::focusWidget()->clearFocus();
            returning_ = true;
        } else if (event->type() == QEvent::HideToParent && returning_) {
            // The panel is gone and what it covered is back.
            returning_ = false;
            if (opener_ != nullptr && opener_->isEnabled()) opener_->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }

private:
    bool holdsFocus() const {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr && (focused == &panel_ || panel_.isAncestorOf(focused));
    }

    QWidget& panel_;
    QPointer<QWidget> opener_;
    bool returning_ = false;
};

// One child window's frame: the control in use when a click gave the frame the focus, and the
// control the frame handed it on to.
class FrameClicks : public QObject {
public:
    FrameClicks(QWidget& frame, QWidget& window) : QObject(&frame), window_(&window) {
        setObjectName(kName);
        frame.installEventFilter(this);
    }

    static constexpr char kName[] = "frameClicks";

    static const FrameClicks* Of(const QWidget& frame) {
        return static_cast<const FrameClicks*>(
            frame.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly));
    }

    QWidget* controlBefore() const {
        return handedTo_ && QApplication::focusWidget() == handedTo_ ? clickedFrom_.data()
                                                                     : nullptr;
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason &&
            window_ != nullptr) {
            // The click took the focus from the control, which is away now.
            clickedFrom_ = ControlInUse(*window_);
            handedTo_.clear();
        } else if (event->type() == QEvent::FocusOut && clickedFrom_) {
            handedTo_ = QApplication::focusWidget();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> clickedFrom_;
    QPointer<QWidget> handedTo_;
};

}  // namespace

void FollowFrameClicks(QWidget& frame, QWidget& window) {
    if (FrameClicks::Of(frame) == nullptr) new FrameClicks(frame, window);
}

QWidget* ControlBeforeFrameClick(const QWidget& frame) {
    const FrameClicks* clicks = FrameClicks::Of(frame);
    return clicks != nullptr ? clicks->controlBefore() : nullptr;
}

void ReturnFocusOnClose(QWidget& panel, QWidget& opener) { new FocusReturn(panel, opener); }

void GiveFocusBack(const QPointer<QWidget>& control) {
    if (!control || !control->isVisible() || !control->isEnabled()) return;
    if (QApplication::focusWidget() == control) return;
    control->window()->activateWindow();
    control->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace platform
