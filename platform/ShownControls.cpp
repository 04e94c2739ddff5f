/*
 * Takes a snapshot of a window and its controls and later writes it back. The constructor walks
 * the whole tree of widgets and records, by kind of control, the text, check, range or index,
 * along with the states a control was given itself as opposed to those it inherits. Restore goes
 * through the records in the same order and changes nothing in the snapshot, so it can be called
 * more than once. Both sides test the kinds in matching chains, so a new kind of control has to be
 * added to both.
 */
#include "platform/ShownControls.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

namespace platform {

namespace {

// The text a control shows as its own: a label's, a box's, a button's caption, a frame's title,
// a list's entry.
QString TextOf(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(&control)) return box->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) return frame->title();
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) return list->currentText();
    return {};
}

// A range and a value: a slider's or an up-down's of either kind.
template <typename Control>
bool ReadRanged(const QWidget& widget, double& value, double& minimum, double& maximum) {
    const auto* control = qobject_cast<const Control*>(&widget);
    if (control == nullptr) return false;
    value = control->value();
    minimum = control->minimum();
    maximum = control->maximum();
    return true;
}

template <typename Control, typename Number>
bool RestoreRanged(QWidget& widget, double value, double minimum, double maximum) {
    auto* control = qobject_cast<Control*>(&widget);
    if (control == nullptr) return false;
    // The range goes first because setValue clamps to the range in force: putting back 50 while
    // the range still ends at 10 would leave 10.
    control->setRange(static_cast<Number>(minimum), static_cast<Number>(maximum));
    control->setValue(static_cast<Number>(value));
    return true;
}

}  // namespace

ShownControls::ShownControls(QWidget& window) : window_(&window) {
    QList<QWidget*> controls = window.findChildren<QWidget*>();
    // The search returns only descendants, so the window is added by hand to have its own palette
    // and enabled state kept.
    controls.prepend(&window);
    shown_.reserve(static_cast<size_t>(controls.size()));
    for (QWidget* control : controls) {
        Shown s;
        s.control = control;
        // isHidden is also true for a child that merely has not been shown yet; the second flag
        // tells that code showed or hid it explicitly.
        s.hiddenByName =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // Only the control's own disabling counts. isEnabled would also be false inside a disabled
        // frame, and restoring that would leave the control disabled after its frame is enabled
        // again.
        s.disabled = control->testAttribute(Qt::WA_ForceDisabled);
        s.ownPalette = control->testAttribute(Qt::WA_SetPalette);
        // A palette that is merely inherited is not kept, so the control goes on following its
        // parent.
        if (s.ownPalette) s.palette = control->palette();
        s.text = TextOf(*control);
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            s.checked = button->isChecked();
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            // The branch after this one has an empty body because its conditions have already
            // filled the value and range.
            s.checked = frame->isChecked();
        } else if (ReadRanged<QAbstractSlider>(*control, s.value, s.minimum, s.maximum) ||
                   ReadRanged<QSpinBox>(*control, s.value, s.minimum, s.maximum) ||
                   ReadRanged<QDoubleSpinBox>(*control, s.value, s.minimum, s.maximum)) {
        } else if (const auto* list = qobject_cast<const QComboBox*>(control)) {
            s.index = list->currentIndex();
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(control)) {
            s.index = tabs->currentIndex();
        }
        shown_.push_back(std::move(s));
    }
}

void ShownControls::Restore() const {
    for (const Shown& s : shown_) {
        // The guarded pointer reads null once the control has been deleted. window_ is only
        // compared, never dereferenced.
        QWidget* control = s.control.data();
        if (control == nullptr) continue;
        const QSignalBlocker hold(control);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            if (label->text() != s.text) label->setText(s.text);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            // Written only when different, since setText moves the cursor to the end and clears
            // the undo history even for the same text.
            if (box->text() != s.text) box->setText(s.text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            if (button->text() != s.text) button->setText(s.text);
            if (button->isCheckable() && button->isChecked() != s.checked) {
                button->setChecked(s.checked);
            }
        } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
            if (frame->title() != s.text) frame->setTitle(s.text);
            if (frame->isCheckable()) frame->setChecked(s.checked);
        } else if (RestoreRanged<QAbstractSlider, int>(*control, s.value, s.minimum, s.maximum) ||
                   RestoreRanged<QSpinBox, int>(*control, s.value, s.minimum, s.maximum) ||
                   RestoreRanged<QDoubleSpinBox, double>(*control, s.value, s.minimum,
                                                         s.maximum)) {
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->setCurrentIndex(s.index);
            // After the index, because choosing an entry overwrites the edit text; typed text that
            // matches no entry would otherwise be lost.
            if (list->isEditable() && list->currentText() != s.text) list->setEditText(s.text);
        } else if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            tabs->setCurrentIndex(s.index);
        }
        if (control->testAttribute(Qt::WA_ForceDisabled) != s.disabled) {
            control->setEnabled(!s.disabled);
        }
        if (control->testAttribute(Qt::WA_SetPalette) != s.ownPalette ||
            (s.ownPalette && control->palette() != s.palette)) {
            // An empty palette clears the control's own colours, so it inherits its parent's
            // again.
            control->setPalette(s.ownPalette ? s.palette : QPalette());
        }
        // Hidden by name, or going with its window: one never shown or hidden by name shows
        // with its window, as one shown by name does.
        const bool hiddenByName =
            control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // The window itself is left out, so restoring never opens or closes it.
        if (control != window_ && hiddenByName != s.hiddenByName) {
            control->setHidden(s.hiddenByName);
        }
    }
}

}  // namespace platform
