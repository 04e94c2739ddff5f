#include "calc/ValueBoxes.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

#include "calc/CalculatorFormulas.h"
#include "platform/TextWhenLeft.h"
#include "platform/TrappedConnection.h"
#include "platform/WindowSwitches.h"
#include "runtime/RunTimeError.h"
#include "runtime/Val.h"

namespace {

// The number a box's text stands for; nothing for a text that is not one or is too large.
std::optional<double> NumberIn(const QString& text, bool& tooLarge) {
    tooLarge = false;
    try {
        return runtime::ParseNumber(text.toStdString());
    } catch (const runtime::RunTimeError&) {
        tooLarge = true;
        return std::nullopt;
    }
}

}  // namespace

ValueBoxes::ValueBoxes(std::function<bool()> metricEntry, QObject* parent)
    : QObject(parent), metricEntry_(std::move(metricEntry)) {}

ValueBoxes::~ValueBoxes() {
    // The boxes may outlive this object inside their window.
    for (const Binding& binding : boxes_) QObject::disconnect(binding.entry);
}

void ValueBoxes::Add(QLineEdit& box, const calculators::ValueBox& rule, double& value) {
    const int index = static_cast<int>(boxes_.size());
    // QLineEdit reports a change only when the text really differs, as the rule wants.
    const QMetaObject::Connection entry = platform::ConnectTrapped(
        &box, &QLineEdit::textChanged, &box, [this, index] { EntryRule(index); });
    boxes_.push_back({&box, &rule, &value, entry});
    box.installEventFilter(this);
}

void ValueBoxes::EntryRule(int index) {
    Binding& binding = boxes_.at(index);
    bool tooLarge = false;
    const auto number = NumberIn(binding.edit->text(), tooLarge);
    if (tooLarge) return;
    if (!number) {
        *binding.value = 0.0;
        return;
    }
    const auto outcome = calculators::ApplyEntry(*binding.rule, *number, metricEntry_());
    *binding.value = outcome.stored;
    // The reset shows once the user leaves the box: a key added to it would garble the entry
    // ("0" on the way to "0.75").
    if (outcome.rewrite) {
        platform::ShowWhenLeft(*binding.edit, QString::fromStdString(*outcome.rewrite));
    }
    if (afterEntry) afterEntry(index);
}

void ValueBoxes::LeaveRule(int index) {
    Binding& binding = boxes_.at(index);
    if (const auto leave = calculators::ApplyLeave(*binding.rule, *binding.value, metricEntry_())) {
        *binding.value = leave->stored;
        WriteStored(index, QString::fromStdString(*leave->rewrite));
    }
    if (afterLeave) afterLeave(index);
}

void ValueBoxes::Write(int index, const QString& text) {
    QLineEdit& edit = *boxes_.at(index).edit;
    const QSignalBlocker blocker(edit);
    edit.setText(text);
}

void ValueBoxes::WriteChecked(int index, const QString& text) {
    Binding& binding = boxes_.at(index);
    bool tooLarge = false;
    QString shown = text;
    if (const auto number = NumberIn(text, tooLarge)) {
        const auto outcome = calculators::ApplyEntry(*binding.rule, *number, metricEntry_());
        if (outcome.rewrite) {
            shown = QString::fromStdString(*outcome.rewrite);
            if (!binding.rule->range.Contains(*binding.value)) *binding.value = outcome.stored;
        }
    }
    Write(index, shown);
}

void ValueBoxes::ShowStored(int index, bool metric) {
    const Binding& binding = boxes_.at(index);
    WriteStored(index, QString::fromStdString(
                           calculators::ShowValue(*binding.rule, *binding.value, metric)));
}

void ValueBoxes::WriteStored(int index, const QString& text) {
    if (writesThroughRule) {
        WriteChecked(index, text);
    } else {
        Write(index, text);
    }
}

bool ValueBoxes::eventFilter(QObject* watched, QEvent* event) {
    // Switching to another window keeps the box's focus inside its own window: no leave.
    if (platform::Leaving(*watched, *event)) {
        for (size_t index = 0; index < boxes_.size(); ++index) {
            if (boxes_[index].edit == watched) LeaveRule(static_cast<int>(index));
        }
    }
    return QObject::eventFilter(watched, event);
}
