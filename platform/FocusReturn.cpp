#include "platform/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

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

}  // namespace

void ReturnFocusOnClose(QWidget& panel, QWidget& opener) { new FocusReturn(panel, opener); }

}  // namespace platform
