// The value boxes of a calculator window. Each box shows one value kept in English units; a
// user's edit runs the box's entry rule (parse, convert from metric, check the range, reset)
// and losing the focus runs its leave rule (restore the leave value of a box left at 0). A
// reset stores at once but shows only when the user leaves the box, so typing goes on over
// what was typed.
//
// Writes from code never run an entry rule, so filling a box never changes a stored value by
// the rounding of its display. A number too large for a double leaves the stored value as it
// was; a text that is not a number stores 0 and stays in the box.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

#include "calc/CalculatorBoxRules.h"

class QLineEdit;

class ValueBoxes : public QObject {
    Q_OBJECT

public:
    // `metricEntry` tells whether typed values are metric (the window's unit box).
    explicit ValueBoxes(std::function<bool()> metricEntry, QObject* parent = nullptr);
    ~ValueBoxes() override;

    // Binds box `index` (in the order added) to its rule and its stored value.
    void Add(QLineEdit& box, const calculators::ValueBox& rule, double& value);

    // Runs after an entry that stored a number, and after every leave rule.
    std::function<void(int index)> afterEntry;
    std::function<void(int index)> afterLeave;
    // Code writes (stored values shown, leave values) show what the box's entry rule would
    // leave in the box, for windows whose boxes check every text they show.
    bool writesThroughRule = false;

    // Shows `text` in a box as it is.
    void Write(int index, const QString& text);
    // Shows `text` as the box's entry rule would leave it: a number outside the range shows
    // the reset text, and a stored value outside the range becomes the reset value.
    void WriteChecked(int index, const QString& text);
    // Shows the stored value in the display unit of `metric`, in the box's display pattern.
    void ShowStored(int index, bool metric);
    // Takes what the box shows as its stored value, through its entry rule: for a value
    // defined as the one shown, so that what moves on is what the user saw.
    void StoreShown(int index) { EntryRule(index); }

    QLineEdit& box(int index) const { return *boxes_.at(index).edit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding {
        QLineEdit* edit;
        const calculators::ValueBox* rule;
        double* value;
        QMetaObject::Connection entry;
    };

    void EntryRule(int index);
    void LeaveRule(int index);
    void WriteStored(int index, const QString& text);

    std::function<bool()> metricEntry_;
    std::vector<Binding> boxes_;
};
