// Paints laid-out report pages (platform/ReportPaginator.h) on a paged device: a PDF writer, a
// printer or the preview's printer. Fonts are sized in twips so that one layout measures and
// paints alike on every device. A device that cannot be painted on raises error 75.
#pragma once

#include <QFont>
#include <string>
#include <vector>

#include "platform/Report.h"

class QPagedPaintDevice;
class QPainter;

namespace platform {

struct ReportPage;
struct ReportPageItem;

QFont ReportQFont(const ReportFont& font);
// The height in twips that `text` takes, wrapped at `width` twips.
double ReportTextHeight(const std::string& text, const ReportFont& font, double width);

// Paints every page, starting a new device page between them; the device's page must be the
// paper, without margins.
void PaintReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages);
// Paints one page on a painter whose units are twips from the paper's corner.
void PaintReportPage(QPainter& painter, const ReportPage& page);

}  // namespace platform
