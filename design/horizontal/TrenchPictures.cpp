#include "design/horizontal/TrenchPictures.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

namespace trench_pictures {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kGrey(127, 127, 127);

// A painter on a transparent picture, drawing thin lines and filled pipes in `ink`.
struct Sketch {
    QPixmap picture;
    QPainter painter;
    double width, height;

    Sketch(QSize size, const QColor& ink) : picture(size) {
        picture.fill(Qt::transparent);
        painter.begin(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, 1));
        painter.setBrush(ink);
        width = size.width();
        height = size.height();
    }

    QPixmap done() {
        painter.end();
        return picture;
    }
};

// The ground surface across the picture and the walls and floor of a trench of the given
// share of the picture's width; gives the surface's height.
double DrawTrench(Sketch& sketch, double widthShare) {
    const double surface = sketch.height * 0.15;
    const double half = sketch.width * widthShare / 2;
    const double middle = sketch.width / 2;
    const double floor = sketch.height - 1;
    sketch.painter.drawLine(QPointF(0, surface), QPointF(sketch.width, surface));
    const QPointF walls[] = {{middle - half, surface},
                             {middle - half, floor},
                             {middle + half, floor},
                             {middle + half, surface}};
    sketch.painter.drawPolyline(walls, 4);
    return surface;
}

// Columns of pipes standing on the trench floor; with `offset` every second layer moves
// sideways by a column spacing (one column) or half of it (two or three columns).
QPixmap StandardSection(int columns, int layers, bool offset, const QColor& ink, QSize size) {
    Sketch sketch(size, ink);
    const double radius = std::max(2.0, sketch.height * 0.07);
    const double across = radius * 3.2;
    const double shift = offset ? (columns == 1 ? across : across / 2) : 0;
    const double trenchWidth = (columns - 1) * across + shift + 4 * radius;
    const double surface = DrawTrench(sketch, trenchWidth / sketch.width);
    const double up = (sketch.height - 1 - surface - 2 * radius) / layers;
    const double firstColumn = sketch.width / 2 - ((columns - 1) * across + shift) / 2;
    for (int layer = 0; layer < layers; ++layer) {
        const double y = sketch.height - 1 - radius * 1.5 - layer * up;
        const double sideways = layer % 2 == 1 ? shift : 0;
        for (int column = 0; column < columns; ++column) {
            sketch.painter.drawEllipse(QPointF(firstColumn + column * across + sideways, y),
                                       radius, radius);
        }
    }
    return sketch.done();
}

// A slinky coil: upright loops seen end-on in a narrow trench, or flat loops on the floor of
// a wide trench.
QPixmap SlinkySection(bool upright, const QColor& ink, QSize size) {
    Sketch sketch(size, ink);
    sketch.painter.setBrush(Qt::NoBrush);
    const double surface = DrawTrench(sketch, upright ? 0.3 : 0.8);
    const double floor = sketch.height - 1;
    const double middle = sketch.width / 2;
    if (upright) {
        const double radius = std::min((floor - surface) * 0.4, sketch.width * 0.13);
        for (int loop = -1; loop <= 1; ++loop) {
            sketch.painter.drawEllipse(QPointF(middle + loop * 1.5, floor - radius - 2), radius,
                                       radius);
        }
    } else {
        const double across = sketch.width * 0.36;
        for (int loop = -1; loop <= 1; ++loop) {
            sketch.painter.drawEllipse(QPointF(middle, floor - 4 - loop), across, 2.5);
        }
    }
    return sketch.done();
}

// A dimension line with arrow heads at both ends and its letter beside the middle.
void DrawDimension(Sketch& sketch, QPointF from, QPointF to, const char* mark,
                   QPointF markShift) {
    QPainter& painter = sketch.painter;
    painter.drawLine(from, to);
    const QLineF line(from, to);
    const QPointF along = (to - from) / line.length();
    const QPointF normal(-along.y(), along.x());
    for (const auto& [tip, inward] : {std::pair{from, along}, std::pair{to, -along}}) {
        painter.drawLine(tip, tip + inward * 5 + normal * 3);
        painter.drawLine(tip, tip + inward * 5 - normal * 3);
    }
    const QPointF middle = (from + to) / 2 + markShift;
    painter.drawText(QRectF(middle.x() - 8, middle.y() - 8, 16, 16), Qt::AlignCenter,
                     QString::fromLatin1(mark));
}

// Three pipes: two layers of one column Y apart and a second column X beside the lower one.
QPixmap SpacingDiagram(const QColor& ink, QSize size) {
    Sketch sketch(size, ink);
    const double radius = std::max(4.0, sketch.height * 0.08);
    const QPointF lower(sketch.width * 0.38, sketch.height * 0.62);
    const QPointF upper(lower.x(), sketch.height * 0.22);
    const QPointF beside(sketch.width * 0.78, lower.y());
    for (const QPointF& pipe : {lower, upper, beside}) {
        sketch.painter.drawEllipse(pipe, radius, radius);
    }
    const double left = lower.x() - radius * 3;
    DrawDimension(sketch, QPointF(left, upper.y()), QPointF(left, lower.y()), "Y",
                  QPointF(-10, 0));
    const double below = lower.y() + radius * 3;
    DrawDimension(sketch, QPointF(lower.x(), below), QPointF(beside.x(), below), "X",
                  QPointF(0, 10));
    return sketch.done();
}

// Overlapping loops of a slinky coil seen from above, the pitch P from one loop to the next
// and the loop diameter D.
QPixmap LoopDiagram(QSize size) {
    Sketch sketch(size, kBlack);
    sketch.painter.setBrush(Qt::NoBrush);
    const double radius = sketch.height * 0.28;
    const double pitch = radius * 0.8;
    const double middle = sketch.height * 0.5;
    const double first = sketch.width / 2 - pitch;
    for (int loop = 0; loop < 3; ++loop) {
        sketch.painter.drawEllipse(QPointF(first + loop * pitch, middle), radius, radius);
    }
    const double above = middle - radius - 8;
    DrawDimension(sketch, QPointF(first, above), QPointF(first + pitch, above), "P",
                  QPointF(0, -9));
    const double right = first + 2 * pitch + radius + 8;
    DrawDimension(sketch, QPointF(right, middle - radius), QPointF(right, middle + radius), "D",
                  QPointF(10, 0));
    return sketch.done();
}

}  // namespace

QPixmap ConfigurationPicture(int index, QSize size) {
    const bool offset = index >= 10;
    const int configuration = offset ? index - 10 : index % 5;
    const QColor& ink = index >= 5 && index <= 9 ? kGrey : kBlack;
    switch (configuration) {
        case 0: return StandardSection(1, 4, offset, ink, size);
        case 1: return StandardSection(2, 2, offset, ink, size);
        case 2: return StandardSection(3, 2, offset, ink, size);
        case 3: return SlinkySection(true, ink, size);
        default: return SlinkySection(false, ink, size);
    }
}

QPixmap DiagramPicture(int index, QSize size) {
    if (index == 0) return LoopDiagram(size);
    return SpacingDiagram(index == 2 ? kGrey : kBlack, size);
}

}  // namespace trench_pictures
