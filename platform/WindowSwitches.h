// The focus across window switches. A switch to another child window, another program or a
// menu takes the focus from the control the user is in, and the return gives it back: neither
// is the user's leaving or entering the control, so its leaving rules wait, and a box keeps
// what was typed into it. Nor is a click on a label or an empty place of the window, which
// takes no focus from the user's view. Where the user comes back by a click into another
// control of the window, the control left behind is left then, as a click leaves it.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QEvent;
class QObject;
class QWidget;

namespace platform {

// Starts following the application's focus; later calls do nothing. Windows call it when they
// are made, before the user can reach them.
void FollowWindowSwitches();

// Whether `event` takes the focus from `control` by the user's doing, a key or a click into
// another control of its window: not when the window merely loses the activation, a menu
// opens or a click lands on the window itself, after which the focus comes back.
bool Leaving(const QObject& control, const QEvent& event);
// Whether `event` gives `control` the focus by the user's doing: not when the focus comes back
// after a window switch or a menu, nor with the window's own activation.
bool Entering(const QObject& control, const QEvent& event);

// The control of `window` that the user is in: the one with the focus, or the one a switch to
// another window took the focus from, to which it comes back. nullptr when there is none.
QWidget* ControlInUse(const QWidget& window);
// The user's visit to `control`, away in another window, goes on from what the control shows
// now, as if entered with it: the return gives back that text, with nothing typed.
void VisitAgainFromShown(const QWidget& control);

// What a box held for the user's typing at one moment: its text, cursor and selection, whether
// a key changed it, and whether undo could take a key back.
struct TypingState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;  // -1: nothing selected
    int selectionLength = 0;
    bool modified = false;
    bool undoable = false;

    static TypingState Of(const QLineEdit& box);
    // Puts the cursor and the selection back, the cursor at the end it stood at.
    void ShowSelectionIn(QLineEdit& box) const;
};

// For the lifetime of the object, a window's activation steps show what changed elsewhere,
// but the box in use keeps its text, cursor and selection, and the control in use keeps the
// focus: the next key goes where it would have gone without the switch. A box typed in keeps
// what was typed, and where the steps wrote over it the window takes it again, as the keys had
// it take it (the steps may have stored a value from elsewhere, a linked window's); one not
// typed in since it was entered keeps its text where the step shows the same value again, at
// the window's places or in full, and takes the value shown where it changed elsewhere. Focus
// moves inside the window meanwhile are the window's own and leave nothing.
class TypingKept {
public:
    explicit TypingKept(QWidget& window);
    ~TypingKept();
    TypingKept(const TypingKept&) = delete;
    TypingKept& operator=(const TypingKept&) = delete;

private:
    // True where it put the typing back over what the steps wrote.
    bool putBack(QLineEdit& box) const;

    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
    // The box that takes the keys of the control in use; null where it has none.
    QPointer<QLineEdit> box_;
    TypingState kept_;
    bool typed_ = false;
    QString textOnEntering_;
};

}  // namespace platform
