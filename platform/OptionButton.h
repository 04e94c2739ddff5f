// An option of a group, as the form builder makes it: Tab enters the group at its checked
// option, as desktop option groups do. Of the options that share a frame (the group Qt makes
// them exclusive in), only the checked one is a Tab stop, whatever checked it (a click, the
// arrow keys, or code filling the window with its signals blocked); the group keeps its place
// in the Tab order. A group with none checked keeps every option a stop.
#pragma once

#include <QRadioButton>

namespace platform {

class OptionButton : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent) : QRadioButton(parent) {}

protected:
    // Every change of the checked state, by setChecked or by a click.
    void checkStateSet() override;
    void nextCheckState() override;
    // Qt leaves the stop on the option that last took the focus, checked or not (one pressed
    // and let go beside it, one given the focus by code); once the focus leaves it, the
    // checked option is the stop again.
    void focusOutEvent(QFocusEvent* event) override;

private:
    void keepTabStopOnChecked();
};

}  // namespace platform
