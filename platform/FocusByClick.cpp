#include "platform/FocusByClick.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

// Sees every focus-in of the application and keeps the latest with its reason.
class FocusReasonFollower : public QObject {
public:
    explicit FocusReasonFollower(QObject* application) : QObject(application) {
        application->installEventFilter(this);
    }

    bool givenByClick(const QWidget* widget) const {
        return widget != nullptr && widget == focused_ && reason_ == Qt::MouseFocusReason &&
               widget->hasFocus();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            focused_ = static_cast<QWidget*>(watched);
            reason_ = static_cast<QFocusEvent*>(event)->reason();
        }
        return false;
    }

private:
    QPointer<QWidget> focused_;
    Qt::FocusReason reason_ = Qt::NoFocusReason;
};

// Owned by the application object: a new application gets a follower of its own.
QPointer<FocusReasonFollower> follower;

}  // namespace

void FollowFocusReasons() {
    if (follower == nullptr && qApp != nullptr) follower = new FocusReasonFollower(qApp);
}

bool FocusGivenByClick(const QWidget* widget) {
    return follower != nullptr && follower->givenByClick(widget);
}

}  // namespace platform
