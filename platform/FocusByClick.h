// Tells a focus the user gave by clicking from one that code or the keyboard gave. A window's
// activation may move the focus it finds (off a box whose leave step must not run on the
// activation), but a box the activating click went into is where the user means to type: it
// keeps the focus.
#pragma once

class QWidget;

namespace platform {

// Starts following the application's focus changes; later calls do nothing. Windows call it
// when they are made, before any click can reach them.
void FollowFocusReasons();

// True when `widget` holds the keyboard focus and the last focus change gave it by a mouse click.
bool FocusGivenByClick(const QWidget* widget);

}  // namespace platform
