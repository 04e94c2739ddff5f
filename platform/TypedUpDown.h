// An up-down whose typed text is read as the box beside it reads its own: every key reaches the
// text, whatever the up-down's range would take, and the window reads the text key by key with
// the box's rules (connect to textTyped) and applies the box's leaving rules when the up-down is
// left. A text typed key by key therefore ends as the same text pasted, as in the box. Its arrows
// step its value as ever, and a typed text that it holds becomes its value once it is left.
#pragma once

#include <QSpinBox>

class QLineEdit;

namespace platform {

class TypedUpDown : public QSpinBox {
    Q_OBJECT

public:
    explicit TypedUpDown(QWidget* parent = nullptr);

    // The text the user types, with its textEdited signal for each key.
    QLineEdit& typedText() const;

protected:
    // No key is refused: a text the up-down cannot hold waits for the window's rules.
    QValidator::State validate(QString& text, int& position) const override;
};

}  // namespace platform
