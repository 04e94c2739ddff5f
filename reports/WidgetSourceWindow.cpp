/*
 * Answers a report fill's questions about a window by reading its live Qt widgets. Text, Visible
 * and Picture each look the widget up again through Control, so nothing is cached and a value is
 * the one shown at the moment of the call. A missing widget, or one of a kind the question does
 * not fit, ends in the same kMemberNotFound error.
 */
#include "reports/WidgetSourceWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "runtime/RunTimeError.h"

namespace reports {

// A negative index means a plain control and leaves the name as given; zero and up name an array
// member, so ("lblFuel", 2) looks for "lblFuel(2)". The search covers nested children too, not
// just direct ones.
QWidget& WidgetSourceWindow::Control(std::string_view name, int index) const {
    // A string_view need not end in a null character, so its length is passed along.
    QString objectName = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (index >= 0) objectName += QStringLiteral("(%1)").arg(index);
    auto* control = window_.findChild<QWidget*>(objectName);
    if (control == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *control;
}

// The four widget classes do not derive from one another, so at most one cast succeeds and their
// order does not affect the result.
std::string WidgetSourceWindow::Text(std::string_view name, int index) const {
    QWidget& control = Control(name, index);
    if (auto* label = qobject_cast<QLabel*>(&control)) return label->text().toStdString();
    if (auto* box = qobject_cast<QLineEdit*>(&control)) return box->text().toStdString();
    if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        return combo->currentText().toStdString();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        return button->text().toStdString();
    }
    // Raise must not return here, since no value follows it.
    runtime::Raise(runtime::kMemberNotFound);
}

bool WidgetSourceWindow::Visible(std::string_view name, int index) const {
    // isHidden tells whether the control itself was hidden. isVisible would also turn false when
    // just the window or a parent is not showing.
    return !Control(name, index).isHidden();
}

QImage WidgetSourceWindow::Picture(std::string_view name, int index) const {
    auto* label = qobject_cast<QLabel*>(&Control(name, index));
    if (label == nullptr) runtime::Raise(runtime::kMemberNotFound);
    // A label without a pixmap yields a null image, not an error.
    return label->pixmap().toImage();
}

}  // namespace reports
