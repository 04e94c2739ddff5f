// Pictures of what a window shows, for saving as a bitmap and for printing. The window renders
// itself into the picture (QWidget::grab), so a window covering it or the screen's colour depth
// plays no part.
#pragma once

#include <QPixmap>
#include <functional>

class QWidget;

namespace modScreenCapture {

// The form's client area, as many pixels wide and high as the form's inner size.
QPixmap CaptureFormClient(QWidget& form);

// Prints the form's client area on the default printer, scaled to the page's width; false when
// there is no printer or the printing fails.
bool PrintFormClient(QWidget& form);

// Where the printout goes: the default printer, or what a test puts in its place.
using PagePrinter = std::function<bool(const QPixmap& page)>;
// Installs `printer` (empty restores the default printer) and returns the previous one.
PagePrinter SetPagePrinter(PagePrinter printer);

}  // namespace modScreenCapture
