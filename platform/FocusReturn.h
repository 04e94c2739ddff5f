// A panel that stands in for a dialog (a frame shown over others, with buttons of its own that
// close it) gives the focus back, as a dialog does, to the control that opened it. Left to
// itself, a hidden panel passes the focus on along the Tab order, to whatever control comes
// next with its text selected, where the next key overwrites it.
#pragma once

class QWidget;

namespace platform {

// From now on, when `panel` is hidden while the focus is in it, `opener` takes the focus.
// `opener` must be shown again by the time the panel is (a cover brings back what it covered
// as it hides).
void ReturnFocusOnClose(QWidget& panel, QWidget& opener);

}  // namespace platform
