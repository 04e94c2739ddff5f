// Pictures of what a window shows, for saving as a bitmap and for printing. The window renders
// itself into the picture (QWidget::grab), so a window covering it or the screen's colour depth
// plays no part.
#pragma once

#include <QPixmap>

class QWidget;

namespace modScreenCapture {

// The form's client area, as many pixels wide and high as the form's inner size.
QPixmap CaptureFormClient(QWidget& form);

}  // namespace modScreenCapture
