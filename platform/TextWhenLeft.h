// A box's rules (least value, range, reset) show when the user leaves the box, never under the
// typing: while the user types in a box, its handler replaces the value it stores, and the text
// that shows the replacement waits until the box is left. Typing therefore goes on over what
// was typed ("2500" on the way to "25000"), and no key is added to a reset value. A box that
// stands in another control (an up-down's text) is entered and left with that control.
#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QEvent;
class QObject;
class QLineEdit;
class QWidget;

namespace platform {

// Shows `text` in `box` with the box's signals held, at once when the user is not in the box;
// otherwise once the user leaves it (not when the window merely loses the activation or a menu
// opens), and only if the box still reads what it read now: a later key that makes the entry
// good again drops the text.
void ShowWhenLeft(QLineEdit& box, const QString& text);

// Follows the user's visits to `box`, from its taking the focus to its leaving, for
// LeftWithoutTyping. Call it before the window installs its own leave filter on the box.
void FollowVisits(QLineEdit& box);
// The same for a list, once it is editable: a key in its text or a chosen entry changes it. An
// editable list chooses the entry its text names when it is left; left without a change, it
// chooses nothing, so a text shown by code does not choose its entry again. Nor does it choose
// when its window merely loses the activation: the choice waits for the user's leaving. A list
// whose text means nothing but its entries (`entriesOnly`), left with a text that names none of
// them, shows again the text it showed on entering or at its last choice, which is the entry
// the window keeps.
void FollowVisits(QComboBox& list, bool entriesOnly = false);
// The control in use of `window`, while the user is away in another window, shows what code
// wrote there for another document: what was typed went with the document it was typed for.
// The visit goes on from what the control shows, without a key, so that neither the return nor
// the leaving takes that typing up again. A control that holds the focus is left as it is.
void DropTypingAway(QWidget& window);
// What was typed in the control in use of `window`, held or away, is filed with the value it
// stored (saved, or given up for what a file holds): the visit goes on from what the control
// shows, without a key, so that leaving it later runs no leaving step and changes nothing.
void TypingFiled(QWidget& window);
// Where a key or a choice changed the control in use of `window` since the user entered it (or
// since its typing was last filed), the typing counts as left now, the focus staying in the
// control: a text waiting for the leaving shows, `leave` (the window's leaving steps for the
// control) runs, and the visit goes on from what the control shows, without a key, so that
// leaving it later runs no leaving step again. Nothing happens where nothing was typed.
void LeaveTypingInPlace(QWidget& window, const std::function<void(QWidget& control)>& leave);
// Whether the user is leaving `control`, a box or a list, (in its FocusOut) without a key or a
// choice that changed it since entering it: leaving so changes nothing. False where the visits
// are not followed or the focus came without the user (a window's own or a test's FocusOut).
bool LeftWithoutTyping(const QWidget& control);
// Whether a window's leaving steps for `control` run on `event`: the user leaves it (Leaving of
// WindowSwitches.h) after a key or a choice that changed it, or leaves a control whose visits are not followed.
bool LeftAfterAChange(const QObject& control, const QEvent& event);

// What the value a box stores held when the user began to type in the box: the first call of a
// visit keeps `current`, and later calls give it back until the box is left. Outside a visit
// (the box without the focus) it is `current`. A key that takes a count past its limit goes back
// to it, so a count typed key by key ends as the same text pasted ends. A box whose typing
// changes several values keeps each in a slot of its own.
double ValueBeforeTyping(QLineEdit& box, double current, int slot = 0);

}  // namespace platform
