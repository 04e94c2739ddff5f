/*
 * Paints laid-out report pages through QPainter and supplies the font and text height that go with
 * that painting. Coordinates stay in twips throughout: PaintReportPages scales the painter once
 * per page, and PaintReportPage then hands each item to the painter for its kind, in list order,
 * so later items cover earlier ones. ReportQFont serves both measuring and drawing, which keeps a
 * measured height in step with the painted text.
 */
#include "platform/ReportPainter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "platform/ReportPaginator.h"
#include "runtime/RunTimeError.h"

namespace platform {
namespace {

constexpr double kTwipsPerPoint = 20;
constexpr double kTwipsPerInch = 1440;
constexpr double kScreenDpi = 96;

// The wrapping and top alignment match ReportTextHeight; changing them in one place only would
// make text outgrow or underfill its measured box.
int TextFlags(const ReportPageItem& item) {
    int flags = Qt::AlignTop | Qt::TextWordWrap;
    switch (item.alignment) {
        case ReportAlignment::Left:
            return flags | Qt::AlignLeft;
        case ReportAlignment::Right:
            return flags | Qt::AlignRight;
        case ReportAlignment::Center:
            return flags | Qt::AlignHCenter;
    }
    return flags;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

void PaintText(QPainter& painter, const ReportPageItem& item) {
    if (item.backColor.isValid()) painter.fillRect(item.rect, item.backColor);
    painter.setFont(ReportQFont(item.font));
    painter.setPen(item.foreColor);
    // Intersecting keeps the page-cut clip set by PaintReportPage in force; replacing it would let
    // text show past the cut.
    if (item.clipText) painter.setClipRect(item.rect, Qt::IntersectClip);
    painter.drawText(item.rect, TextFlags(item), Text(item.text));
}

void PaintLine(QPainter& painter, const ReportPageItem& item) {
    painter.setPen(QPen(item.foreColor, item.lineWidth));
    painter.drawLine(item.line);
}

void PaintShape(QPainter& painter, const ReportPageItem& item) {
    painter.setPen(item.border ? QPen(item.foreColor, item.lineWidth) : QPen(Qt::NoPen));
    painter.setBrush(item.backColor.isValid() ? QBrush(item.backColor) : QBrush(Qt::NoBrush));
    switch (item.shape) {
        case ReportShapeKind::Rectangle:
            painter.drawRect(item.rect);
            break;
        case ReportShapeKind::RoundedRectangle:
            // Relative radii are percentages of half the side, so a box 2000 twips wide gets a
            // horizontal radius of 100.
            painter.drawRoundedRect(item.rect, 10, 10, Qt::RelativeSize);
            break;
        case ReportShapeKind::Oval:
            painter.drawEllipse(item.rect);
            break;
    }
}

// The picture's own size in twips, from its resolution (96 dpi when it has none).
QSizeF NaturalSize(const QImage& image) {
    // Dots per metre times 0.0254 gives dots per inch. An image 96 pixels wide without a
    // resolution becomes 96 * 1440 / 96 = 1440 twips.
    const double dpiX = image.dotsPerMeterX() > 0 ? image.dotsPerMeterX() * 0.0254 : kScreenDpi;
    const double dpiY = image.dotsPerMeterY() > 0 ? image.dotsPerMeterY() * 0.0254 : kScreenDpi;
    return {image.width() * kTwipsPerInch / dpiX, image.height() * kTwipsPerInch / dpiY};
}

void PaintImage(QPainter& painter, const ReportPageItem& item) {
    if (item.image.isNull()) return;
    QRectF target = item.rect;
    switch (item.sizeMode) {
        case ReportSizeMode::Clip:
            painter.setClipRect(item.rect, Qt::IntersectClip);
            // Only the size changes, so the picture stays anchored at the box's top left and the
            // clip cuts the excess.
            target.setSize(NaturalSize(item.image));
            break;
        case ReportSizeMode::Stretch:
            break;
        case ReportSizeMode::Zoom: {
            // A 2880 by 1440 picture in a 1440 by 1440 box becomes 1440 by 720, centred with 360
            // twips free above and below.
            const QSizeF size =
                NaturalSize(item.image).scaled(item.rect.size(), Qt::KeepAspectRatio);
            target = QRectF(QPointF(), size);
            target.moveCenter(item.rect.center());
            break;
        }
    }
    painter.drawImage(target, item.image);
}

}  // namespace

// A 10 point font gets a pixel size of 200. The lower bound of 1 is there because Qt rejects pixel
// sizes of zero or less.
QFont ReportQFont(const ReportFont& font) {
    QFont result(Text(font.Name));
    // Twips as pixels: the painter's scale turns them into the device's own size.
    result.setPixelSize(std::max(1, static_cast<int>(font.Size * kTwipsPerPoint + 0.5)));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    // Hinting would fit glyphs to a pixel grid and make widths stop scaling evenly between
    // measuring and painting.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

// Height in twips of the text wrapped at the given width; empty text still counts as one line.
double ReportTextHeight(const std::string& text, const ReportFont& font, double width) {
    const QFontMetricsF metrics(ReportQFont(font));
    if (text.empty()) return metrics.height();
    const QRectF bounds(0, 0, std::max(width, 1.0), 1e9);
    return metrics.boundingRect(bounds, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, Text(text))
        .height();
}

void PaintReportPage(QPainter& painter, const ReportPage& page) {
    for (const ReportPageItem& item : page.items) {
        // Save and restore keep one item's clip, pen, brush and font from leaking into the next.
        painter.save();
        if (!item.clip.isNull()) painter.setClipRect(item.clip);
        switch (item.kind) {
            case ReportPageItem::Kind::Text:
                PaintText(painter, item);
                break;
            case ReportPageItem::Kind::Line:
                PaintLine(painter, item);
                break;
            case ReportPageItem::Kind::Shape:
                PaintShape(painter, item);
                break;
            case ReportPageItem::Kind::Image:
                PaintImage(painter, item);
                break;
        }
        painter.restore();
    }
}

void PaintReportPages(QPagedPaintDevice& device, const std::vector<ReportPage>& pages) {
    QPainter painter;
    if (!painter.begin(&device)) runtime::Raise(runtime::kPathFileAccessError);
    const double scaleX = device.logicalDpiX() / kTwipsPerInch;
    const double scaleY = device.logicalDpiY() / kTwipsPerInch;
    for (size_t index = 0; index < pages.size(); ++index) {
        // The device already stands on its first page once painting begins, so a new one is
        // started only between pages.
        if (index > 0) device.newPage();
        // Without the reset, each page's scale would multiply the previous one.
        painter.resetTransform();
        painter.scale(scaleX, scaleY);
        PaintReportPage(painter, pages[index]);
    }
    painter.end();
}

}  // namespace platform
