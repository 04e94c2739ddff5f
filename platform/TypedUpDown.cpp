#include "platform/TypedUpDown.h"

#include <QLineEdit>

namespace platform {

TypedUpDown::TypedUpDown(QWidget* parent) : QSpinBox(parent) {
    // The value follows the window's reading of the keys, not each key.
    setKeyboardTracking(false);
}

QLineEdit& TypedUpDown::typedText() const { return *lineEdit(); }

QValidator::State TypedUpDown::validate(QString& text, int& position) const {
    const QValidator::State state = QSpinBox::validate(text, position);
    return state == QValidator::Invalid ? QValidator::Intermediate : state;
}

}  // namespace platform
