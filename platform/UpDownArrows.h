// Up-down controls as the designed ones were: arrows beside the number they step.
#pragma once

class QAbstractSpinBox;

namespace platform {

// The up-down shows only its arrows; the number it steps stands in the label or box beside
// it. It still holds and steps its value, written and read with "." whatever the locale.
void ShowOnlyArrows(QAbstractSpinBox& upDown);

}  // namespace platform
