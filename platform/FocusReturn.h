// A panel that stands in for a dialog (a frame shown over others, with buttons of its own that
// close it) gives the focus back, as a dialog does, to the control that opened it. Left to
// itself, a hidden panel passes the focus on along the Tab order, to whatever control comes
// next with its text selected, where the next key overwrites it. Likewise a dialog closed or a
// step cancelled gives the focus back to the control the user was in, never to a button the
// window system or a child window's frame passed it to meanwhile.
#pragma once

#include <QPointer>

class QWidget;

namespace platform {

// From now on, when `panel` is hidden while the focus is in it, `opener` takes the focus.
// `opener` must be shown again by the time the panel is (a cover brings back what it covered
// as it hides).
void ReturnFocusOnClose(QWidget& panel, QWidget& opener);

// A dialog closed or a step cancelled, `control` (the one the user was in) takes the next key
// again, whether or not the window system gave its window the activation back and wherever it
// passed the focus meanwhile. Nothing where the control is gone, hidden or disabled.
void GiveFocusBack(const QPointer<QWidget>& control);

// Follows the user's clicks on `frame`, the frame of the child window `window` (its title bar,
// border or close box): the frame takes the focus from the control the user was in, and may
// hand it on to another control, the window's first button, which the user never chose.
void FollowFrameClicks(QWidget& frame, QWidget& window);
// The control the user was in before the last click on `frame`, while the focus stays where the
// frame handed it; nullptr otherwise.
QWidget* ControlBeforeFrameClick(const QWidget& frame);

}  // namespace platform
