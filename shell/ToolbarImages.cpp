/*
 * Paints the toolbar pictures in code, so no image files are loaded. imlMainToolbar picks a
 * drawing function by image number, hands it a painter on a transparent pixmap and wraps the
 * result in an icon. The drawing functions share that painter and do not restore its pen or brush,
 * so each step inherits what the previous one left and the order of calls matters. Later shapes
 * cover earlier ones.
 */
#include "shell/ToolbarImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The drawings use fixed coordinates for a 32 by 32 canvas with y growing downwards; nothing
// scales them, so a smaller size would crop them.
constexpr int kSize = 32;

const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 245);
const QColor kGround(150, 110, 70);
const QColor kWarm(200, 60, 40);
const QColor kCool(50, 110, 200);
const QColor kWater(90, 160, 220);

void drawPage(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 2, 20, 26));
}

// Leaves the painter without a pen: a caller must set one before it draws lines or outlines.
// Callers inset the area by 1 from the page, which keeps the page's border visible.
void drawGround(QPainter& p, QRectF area, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(area);
}

void drawBorehole(QPainter& p) {
    drawPage(p);
    drawGround(p, QRectF(5, 9, 18, 18), kGround);
    // A U-bend down the bore: supply warm, return cool.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWarm, 2.5));
    p.drawLine(QPointF(11, 4), QPointF(11, 24));
    p.setPen(QPen(kCool, 2.5));
    p.drawLine(QPointF(17, 4), QPointF(17, 24));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 degrees and sweeping 180 runs from (11, 24) through the bottom to (17, 24), joining
    // both pipe ends.
    p.drawArc(QRectF(11, 21, 6, 6), 180 * 16, 180 * 16);
}

void drawHorizontal(QPainter& p) {
    drawPage(p);
    drawGround(p, QRectF(5, 12, 18, 15), kGround);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kWarm, 2.5));
    p.drawLine(QPointF(7, 17), QPointF(21, 17));
    p.setPen(QPen(kCool, 2.5));
    p.drawLine(QPointF(7, 23), QPointF(21, 23));
    // Starts at the bottom, (21, 23), and sweeps anticlockwise to (21, 17), closing the two pipes
    // on the right.
    p.drawArc(QRectF(18, 17, 6, 6), -90 * 16, 180 * 16);
}

void drawSurfaceWater(QPainter& p) {
    drawPage(p);
    drawGround(p, QRectF(5, 12, 18, 15), kWater);
    // Without this the wave and the ellipses would be filled with the water colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kPaper, 1.5));
    QPainterPath wave;
    wave.moveTo(6, 14);
    // Four periods from x = 6 to 22, each a crest and a trough. A quadratic curve goes only
    // halfway to its control point, so controls at 12 and 16 give heights 13 and 15.
    for (int x = 6; x < 22; x += 4) {
        wave.quadTo(x + 1, 12, x + 2, 14);
        wave.quadTo(x + 3, 16, x + 4, 14);
    }
    p.drawPath(wave);
    p.setPen(QPen(kCool, 2));
    p.drawEllipse(QRectF(9, 18, 10, 6));
    p.drawEllipse(QRectF(10, 19, 8, 4));
}

void drawOpen(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(230, 190, 70));
    p.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {14, 11}, {28, 11}, {28, 27}, {3, 27}}));
    p.setBrush(QColor(250, 215, 110));
    // The front flap comes second so that it covers the lower part of the folder's back.
    p.drawPolygon(QPolygonF({{6, 15}, {31, 15}, {28, 27}, {3, 27}}));
}

void drawSave(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(60, 80, 150));
    p.drawRect(QRectF(4, 4, 24, 24));
    p.setBrush(kPaper);
    p.drawRect(QRectF(8, 4, 16, 10));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(9, 19, 14, 9));
}

void drawPrint(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(170, 170, 170));
    // The body hides the lower edge of the upper sheet, and the sheet drawn after it lies on top.
    p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 19, 14, 10));
}

void drawBlockLoads(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.drawLine(QPointF(4, 28), QPointF(28, 28));
    const double heights[] = {10, 18, 22, 14};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i % 2 == 0 ? kCool : kWarm);
        // Bars stand on the line at y = 28, so the top is 28 minus the height: the third, 22 high,
        // starts at x = 17, y = 6.
        p.drawRect(QRectF(6 + i * 5.5, 28 - heights[i], 4.5, heights[i]));
    }
}

void drawZoneManager(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{16, 3}, {29, 13}, {3, 13}}));
    p.drawRect(QRectF(5, 13, 22, 15));
    p.setBrush(kCool);
    p.drawRect(QRectF(5, 13, 11, 7.5));
    p.setBrush(kWarm);
    p.drawRect(QRectF(16, 20.5, 11, 7.5));
}

void drawChain(QPainter& p, bool broken) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 3));
    if (broken) {
        // The links end at 14 and start at 18, leaving a gap with the warm marks centred on it at
        // x = 16; the unbroken links overlap by 4 instead.
        p.drawRoundedRect(QRectF(2, 11, 12, 10), 5, 5);
        p.drawRoundedRect(QRectF(18, 11, 12, 10), 5, 5);
        p.setPen(QPen(kWarm, 2));
        p.drawLine(QPointF(16, 6), QPointF(16, 9));
        p.drawLine(QPointF(16, 23), QPointF(16, 26));
    } else {
        p.drawRoundedRect(QRectF(3, 11, 15, 10), 5, 5);
        p.drawRoundedRect(QRectF(14, 11, 15, 10), 5, 5);
    }
}

void drawHeatPump(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(200, 205, 210));
    p.drawRect(QRectF(3, 6, 26, 22));
    p.setBrush(kPaper);
    p.drawEllipse(QPointF(12, 17), 7, 7);
    p.setPen(QPen(kCool, 2));
    p.drawLine(QPointF(7, 17), QPointF(17, 17));
    p.drawLine(QPointF(12, 12), QPointF(12, 22));
    p.setPen(QPen(kWarm, 3));
    p.drawLine(QPointF(23, 10), QPointF(23, 24));
}

void drawUnits(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(240, 220, 140));
    p.drawRect(QRectF(2, 11, 28, 10));
    // Ticks at 5, 13, 21 and 29 leave remainder 5 and are long; those at 9, 17 and 25 are short.
    for (int x = 5; x < 30; x += 4) p.drawLine(QPointF(x, 11), QPointF(x, x % 8 == 5 ? 17 : 15));
    p.setPen(QPen(kCool, 2));
    p.drawLine(QPointF(6, 6), QPointF(26, 6));
    p.drawLine(QPointF(22, 3), QPointF(26, 6));
    p.setPen(QPen(kWarm, 2));
    p.drawLine(QPointF(6, 26), QPointF(26, 26));
    p.drawLine(QPointF(6, 26), QPointF(10, 29));
}

void drawFinance(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(230, 190, 70));
    p.drawEllipse(QPointF(16, 16), 12, 12);
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(16, 7), QPointF(16, 25));
    QPainterPath s;
    s.moveTo(21, 11);
    s.cubicTo(17, 8, 10, 10, 12, 14);
    s.cubicTo(13, 17, 21, 15, 20, 20);
    s.cubicTo(19, 24, 13, 23, 11, 21);
    // An open path is filled as if closed, so the coin's brush would paint over part of the
    // vertical stroke.
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

void drawConductivity(QPainter& p) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(13, 2, 6, 21), 3, 3);
    p.setBrush(kWarm);
    p.drawEllipse(QPointF(16, 25), 5, 5);
    p.setPen(Qt::NoPen);
    // Still uses the warm brush; having no outline, it covers the bulb's upper rim and joins
    // column and bulb.
    p.drawRect(QRectF(14.5, 10, 3, 14));
    p.setPen(QPen(kInk, 1));
    for (int y = 6; y < 22; y += 4) p.drawLine(QPointF(19, y), QPointF(22, y));
}

}  // namespace

QIcon imlMainToolbar(int image) {
    QPixmap picture(kSize, kSize);
    // A new pixmap's contents are undefined until filled.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (image) {
        case 1:
            drawBorehole(painter);
            break;
        case 2:
            drawHorizontal(painter);
            break;
        case 3:
            drawSurfaceWater(painter);
            break;
        case 4:
            drawOpen(painter);
            break;
        case 5:
            drawSave(painter);
            break;
        case 6:
            drawPrint(painter);
            break;
        case 7:
            drawBlockLoads(painter);
            break;
        case 8:
            drawZoneManager(painter);
            break;
        case 9:
            drawChain(painter, false);
            break;
        case 10:
            drawChain(painter, true);
            break;
        case 11:
            drawHeatPump(painter);
            break;
        case 12:
            drawUnits(painter);
            break;
        case 14:
            drawFinance(painter);
            break;
        case 15:
            drawConductivity(painter);
            break;
        default:
            // Numbers without a drawing, 13 among them, give a null icon.
            return QIcon();
    }
    // Painting must finish before the pixmap is copied into the icon.
    painter.end();
    return QIcon(picture);
}
