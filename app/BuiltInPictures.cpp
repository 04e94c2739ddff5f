/*
 * Paints two pictures in code, each into a new 24-bit image of the size asked for. The house over
 * its ground loop is laid out on a fixed grid of 100 by 60 units that the painter stretches to
 * fit, while the badge measures itself from the image's shorter side. The two functions share
 * nothing and keep nothing between calls.
 */
#include "app/BuiltInPictures.h"

#include <QLinearGradient>
#include <QPainter>

QImage ProductPicture(QSize size) {
    // The new image's pixels are uninitialised, so the sky (0 to 22) and the ground (22 to 60)
    // must together cover the whole grid.
    QImage picture(size, QImage::Format_RGB888);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Both axes scale separately, pen widths included: 200 by 60 pixels gives factors 2 and 1, a
    // picture stretched sideways.
    p.scale(size.width() / 100.0, size.height() / 60.0);
    // Sky, then the ground from a third of the height down.
    QLinearGradient sky(0, 0, 0, 22);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(200, 225, 245));
    p.fillRect(QRectF(0, 0, 100, 22), sky);
    QLinearGradient ground(0, 22, 0, 60);
    ground.setColorAt(0, QColor(120, 90, 55));
    ground.setColorAt(1, QColor(80, 55, 35));
    p.fillRect(QRectF(0, 22, 100, 38), ground);
    // This strip straddles the seam at 22, where the two smoothed fills meet.
    p.fillRect(QRectF(0, 21, 100, 2), QColor(70, 140, 60));
    // The house.
    p.setPen(QPen(QColor(40, 40, 40), 0.6));
    p.setBrush(QColor(245, 240, 225));
    p.drawRect(QRectF(12, 10, 22, 12));
    p.setBrush(QColor(170, 60, 45));
    p.drawPolygon(QPolygonF({{9, 11}, {23, 3}, {37, 11}}));
    p.setBrush(QColor(120, 170, 230));
    p.drawRect(QRectF(16, 13, 5, 4));
    p.drawRect(QRectF(25, 13, 5, 4));
    // Three boreholes, each a U-bend: warm down, cool back up.
    for (int bore = 0; bore < 3; ++bore) {
        const double x = 52 + bore * 16;
        p.setPen(QPen(QColor(210, 70, 50), 1.4));
        p.drawLine(QPointF(x, 22), QPointF(x, 54));
        p.setPen(QPen(QColor(60, 130, 220), 1.4));
        p.drawLine(QPointF(x + 4, 22), QPointF(x + 4, 54));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: half a
        // turn from 180 degrees is the lower half, joining both pipe ends at 54.
        p.drawArc(QRectF(x, 52, 4, 4), 180 * 16, 180 * 16);
    }
    p.setPen(QPen(QColor(60, 130, 220), 1.4));
    // 88 is the last borehole's return pipe: 52 + 2 * 16 + 4.
    p.drawLine(QPointF(30, 22), QPointF(88, 22));
    return picture;
}

QImage JapaneseLibraryPicture(QSize size) {
    // The localised distributor's badge: a green plate with a ring.
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(QColor(30, 110, 80));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // For 100 by 60 the radius is 18 and the pen 6.3 wide, so the ring reaches 21.15 from the
    // centre, inside the 30 available.
    const double radius = std::min(size.width(), size.height()) * 0.3;
    p.setPen(QPen(QColor(235, 235, 235), radius * 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(size.width() / 2.0, size.height() / 2.0), radius, radius);
    return picture;
}
