/*
 * Renders a form's whole inner rectangle, child widgets included, into a pixmap.
 */
#include "design/borehole/modScreenCapture.h"

#include <QWidget>

namespace modScreenCapture {

QPixmap CaptureFormClient(QWidget& form) { return form.grab(QRect(QPoint(0, 0), form.size())); }

}  // namespace modScreenCapture
