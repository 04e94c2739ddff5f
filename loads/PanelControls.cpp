/*
 * Finds a loads window's controls by their Qt object names and reads or writes them through the
 * QWidget base. Each lookup searches the form again, so no control pointer is kept between calls.
 * A failed lookup or an unsupported kind of control ends in runtime::Raise, so callers get a
 * usable reference or no result. Message boxes take their title from the resource texts and pass
 * the same lookup to the message for its wording.
 */
#include "loads/PanelControls.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "platform/Dialogs.h"
#include "runtime/RunTimeError.h"

namespace modLoads {

QWidget& FormOf(LoadsWindow& window) {
    // The cast is made at run time, so a LoadsWindow that has no QWidget side gives null here and
    // not a wrong pointer.
    auto* form = dynamic_cast<QWidget*>(&window);
    if (form == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *form;
}

QWidget& ControlNamed(const QWidget& form, const std::string& name) {
    // findChild searches all descendants, so a control nested in a frame is found from the form
    // alone.
    auto* control = form.findChild<QWidget*>(QString::fromStdString(name));
    if (control == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *control;
}

QListWidget& ZoneListBox(const QWidget& form) {
    auto* list = form.findChild<QListWidget*>(QStringLiteral("LOZoneList"));
    if (list == nullptr) runtime::Raise(runtime::kMemberNotFound);
    return *list;
}

QString CurrentText(const QWidget& control) {
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    // QAbstractButton is the common base of push buttons, check boxes and radio buttons, so one
    // cast serves them all.
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
        return button->text();
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    runtime::Raise(runtime::kMemberNotFound);
}

void SetControlText(QWidget& control, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(&control)) {
        // Qt emits textChanged when this alters the text, so a handler connected to that signal
        // runs for program writes too.
        box->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&control)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(&control)) {
        frame->setTitle(text);
    } else {
        runtime::Raise(runtime::kMemberNotFound);
    }
}

void WritePanelTexts(const QWidget& form, const PanelTexts& texts) {
    for (const ControlText& text : texts) {
        // A missing control ends the loop here, with the texts before it already written.
        QWidget& control = ControlNamed(form, text.control);
        const QString value = QString::fromStdString(text.text);
        if (text.kind == TextKind::kToolTip) {
            control.setToolTip(value);
        } else {
            SetControlText(control, value);
        }
    }
}

void SetEnabled(const QWidget& form, const char* name, bool enabled) {
    ControlNamed(form, name).setEnabled(enabled);
}

void SetVisible(const QWidget& form, const char* name, bool visible) {
    ControlNamed(form, name).setVisible(visible);
}

bool IsEnabled(const QWidget& form, const char* name) {
    return ControlNamed(form, name).isEnabled();
}

std::string ResourceText(int id) { return modResource::ResourceText(id); }

void ShowMessage(const heatpumps::CatalogueMessage& message, QWidget* parent) {
    const QString text = QString::fromStdString(message.Text(ResourceText));
    const auto icon = message.icon == heatpumps::MessageIcon::Exclamation ? platform::Icon::Warning
                                                                          : platform::Icon::None;
    // Id 0 means the message has no title text, so no resource is looked up for it.
    const QString title =
        message.titleId != 0 ? QString::fromStdString(ResourceText(message.titleId)) : QString();
    platform::MsgBox(text, platform::Buttons::OK, icon, title, parent);
}

void ShowCatalogueFault(const heatpumps::CatalogueMessage& message,
                        heatpumps::CatalogueFaultsTold& told, QWidget* parent) {
    if (told.FirstTelling(message)) ShowMessage(message, parent);
}

}  // namespace modLoads
