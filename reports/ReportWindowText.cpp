/*
 * Reads text and state from the widgets of a window by object name, for reports to print.
 * ControlText finds the widget and tries one widget class after another until one fits; its two
 * overloads only build the name. A failed search and an unsupported class end in the same run-time
 * error.
 */
#include "reports/ReportWindowText.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>

#include "runtime/RunTimeError.h"

namespace modProjectReports {

std::string ControlText(const QWidget& window, const QString& name) {
    QWidget* control = window.findChild<QWidget*>(name);
    QString text;
    // qobject_cast gives null for a null pointer too, so a missing control fails each test and
    // reaches the Raise at the end.
    if (auto* label = qobject_cast<QLabel*>(control)) {
        text = label->text();
    } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
        text = box->text();
    } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
        text = combo->currentText();
    } else if (auto* date = qobject_cast<QDateEdit*>(control)) {
        text = QLocale::system().toString(date->date(), QLocale::ShortFormat);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        text = button->text();
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        text = frame->title();
    } else if (auto* rich = qobject_cast<QTextEdit*>(control)) {
        text = rich->toPlainText();
    } else {
        runtime::Raise(runtime::kMemberNotFound);
    }
    return text.toStdString();
}

std::string ControlText(const QWidget& window, const char* name, int index) {
    return ControlText(window, QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
}

std::string ControlText(const QWidget& window, const char* name) {
    return ControlText(window, QLatin1String(name));
}

bool IsTicked(const QWidget& window, const QString& name) {
    // The search goes by type as well as name, so a control that is not a button counts as
    // missing.
    auto* button = window.findChild<QAbstractButton*>(name);
    if (button == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return button->isChecked();
}

bool IsEnabled(const QWidget& window, const QString& name) {
    auto* control = window.findChild<QWidget*>(name);
    if (control == nullptr) runtime::Raise(runtime::kMemberNotFound);
    // isEnabled() would also be false inside a disabled frame; Qt sets this attribute on a widget
    // that was disabled itself.
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

}  // namespace modProjectReports
