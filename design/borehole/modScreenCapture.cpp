#include "design/borehole/modScreenCapture.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>
#include <utility>

namespace modScreenCapture {

namespace {

bool PrintOnDefaultPrinter(const QPixmap& page) {
    if (QPrinterInfo::defaultPrinter().isNull()) return false;
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect area = painter.viewport();
    const QSize size = page.size().scaled(area.size(), Qt::KeepAspectRatio);
    painter.setViewport(area.x(), area.y(), size.width(), size.height());
    painter.setWindow(page.rect());
    painter.drawPixmap(0, 0, page);
    return painter.end();
}

PagePrinter& InstalledPrinter() {
    static PagePrinter printer;
    return printer;
}

}  // namespace

QPixmap CaptureFormClient(QWidget& form) { return form.grab(QRect(QPoint(0, 0), form.size())); }

bool PrintFormClient(QWidget& form) {
    const QPixmap page = CaptureFormClient(form);
    if (page.isNull()) return false;
    const PagePrinter& printer = InstalledPrinter();
    return printer ? printer(page) : PrintOnDefaultPrinter(page);
}

PagePrinter SetPagePrinter(PagePrinter printer) {
    return std::exchange(InstalledPrinter(), std::move(printer));
}

}  // namespace modScreenCapture
