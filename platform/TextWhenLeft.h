// A box's rules (least value, range, reset) show when the user leaves the box, never under the
// typing: while the user types in a box, its handler replaces the value it stores, and the text
// that shows the replacement waits until the box is left. Typing therefore goes on over what
// was typed ("2500" on the way to "25000"), and no key is added to a reset value.
#pragma once

#include <QString>

class QLineEdit;

namespace platform {

// Shows `text` in `box` with the box's signals held, at once when the user is not in the box;
// otherwise once the user leaves it (not when the window merely loses the activation or a menu
// opens), and only if the box still reads what it read now: a later key that makes the entry
// good again drops the text.
void ShowWhenLeft(QLineEdit& box, const QString& text);

}  // namespace platform
