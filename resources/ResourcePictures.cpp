/*
 * Paints small pictures of a ground loop in code, so no image files are needed. A table ties each
 * id to a size and one of three scenes; a lookup finds the entry and paints it afresh on every
 * request, keeping nothing between calls. The scenes share the ground, house and loop helpers, and
 * their measures are fractions of the picture's width and height, so one scene serves several
 * sizes.
 */
#include "resources/ResourcePictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace resources {
namespace {

enum class Drawing { LoopLogo, Borefield, Pond };

struct PictureEntry {
    int32_t id;
    int width;
    int height;
    Drawing drawing;
};

// 32003 repeats 32001 on purpose: both ids name the same logo.
constexpr std::array kPictures{
    PictureEntry{32001, 75, 40, Drawing::LoopLogo},
    PictureEntry{32002, 57, 38, Drawing::Pond},
    PictureEntry{32003, 75, 40, Drawing::LoopLogo},
    PictureEntry{32010, 101, 33, Drawing::LoopLogo},
    PictureEntry{32011, 92, 54, Drawing::Borefield},
    PictureEntry{32012, 220, 159, Drawing::Borefield},
    PictureEntry{32013, 57, 48, Drawing::Pond},
    PictureEntry{32014, 92, 54, Drawing::Pond},
    PictureEntry{32015, 231, 156, Drawing::Borefield},
};

const QColor kSky(214, 232, 248);
const QColor kGrass(92, 150, 72);
const QColor kSoil(156, 118, 82);
const QColor kWarmPipe(200, 60, 40);
const QColor kCoolPipe(40, 90, 190);

// `surface` is the y of the ground line and also the height of the sky, so the area has to start
// at y 0, as draw() passes it. Grass is painted last, over the top of the soil.
void drawGround(QPainter& painter, const QRectF& area, qreal surface) {
    painter.fillRect(QRectF(area.left(), area.top(), area.width(), surface), kSky);
    QLinearGradient soil(0, surface, 0, area.bottom());
    soil.setColorAt(0, kSoil.lighter(115));
    soil.setColorAt(1, kSoil.darker(130));
    painter.fillRect(QRectF(area.left(), surface, area.width(), area.bottom() - surface), soil);
    painter.fillRect(QRectF(area.left(), surface, area.width(), area.height() * 0.06 + 1), kGrass);
}

// One U-bend loop: down on the warm side, back up on the cool side.
void drawLoop(QPainter& painter, qreal x, qreal top, qreal bottom, qreal spread, qreal width) {
    QPainterPath down;
    down.moveTo(x - spread, top);
    // The straight pipe stops one spread above the bottom to leave room for the bend; both halves
    // meet at (x, bottom), where the colour changes.
    down.lineTo(x - spread, bottom - spread);
    down.quadTo(x - spread, bottom, x, bottom);
    QPainterPath up;
    up.moveTo(x, bottom);
    up.quadTo(x + spread, bottom, x + spread, bottom - spread);
    up.lineTo(x + spread, top);
    painter.setPen(QPen(kWarmPipe, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(down);
    painter.setPen(QPen(kCoolPipe, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(up);
}

void drawHouse(QPainter& painter, qreal x, qreal ground, qreal size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 236, 226));
    painter.drawRect(QRectF(x, ground - size * 0.7, size, size * 0.7));
    painter.setBrush(QColor(120, 50, 40));
    painter.drawPolygon(QPolygonF({QPointF(x - size * 0.1, ground - size * 0.7),
                                   QPointF(x + size * 0.5, ground - size * 1.15),
                                   QPointF(x + size * 1.1, ground - size * 0.7)}));
}

// Where a drawing's scene goes in a picture of `size`: the loop logo keeps its own 3:2
// proportion, centred on white, so that a logo place of another shape does not squash it;
// the landscapes fill their picture.
QRectF SceneArea(Drawing drawing, const QSizeF& size) {
    if (drawing != Drawing::LoopLogo) return QRectF(QPointF(), size);
    // For 75 x 40 the scene becomes 60 x 40 and starts at x 7.5; for 101 x 33 it becomes 49.5 x
    // 33. The strips beside it stay white.
    QRectF scene(QPointF(), QSizeF(3, 2).scaled(size, Qt::KeepAspectRatio));
    scene.moveCenter(QRectF(QPointF(), size).center());
    return scene;
}

QImage draw(const PictureEntry& entry) {
    QImage image(entry.width, entry.height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = SceneArea(entry.drawing, QSizeF(entry.width, entry.height));
    // From here on the scene's own corner is 0, 0, so the helpers need not know about the logo's
    // margin.
    painter.translate(area.topLeft());
    const qreal w = area.width();
    const qreal h = area.height();
    const qreal surface = h * 0.38;
    drawGround(painter, QRectF(0, 0, w, h), surface);
    // Pipes never get thinner than 1.5 pixels: a height of 33 just reaches that, while 159 gives
    // about 7.2.
    const qreal pipe = std::max<qreal>(1.5, h / 22);

    switch (entry.drawing) {
        case Drawing::LoopLogo:
            drawHouse(painter, w * 0.08, surface, h * 0.28);
            drawLoop(painter, w * 0.62, surface, h * 0.9, w * 0.07, pipe);
            drawLoop(painter, w * 0.84, surface, h * 0.9, w * 0.07, pipe);
            break;
        case Drawing::Borefield:
            drawHouse(painter, w * 0.06, surface, h * 0.25);
            for (int bore = 0; bore < 4; ++bore) {
                // The bores stand at 0.42, 0.58, 0.74 and 0.90 of the width; with the spread the
                // last ends at 0.93, inside the picture.
                drawLoop(painter, w * (0.42 + 0.16 * bore), surface, h * 0.92, w * 0.03, pipe);
            }
            break;
        case Drawing::Pond: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(70, 130, 190));
            painter.drawEllipse(QRectF(w * 0.3, surface - h * 0.02, w * 0.65, h * 0.45));
            painter.setPen(QPen(kWarmPipe, pipe));
            painter.setBrush(Qt::NoBrush);
            // The loop lies from 0.48 to 0.68 of the height, within the pond's 0.36 to 0.81. The
            // brush is off so that only its outline covers the water.
            painter.drawEllipse(QRectF(w * 0.45, surface + h * 0.1, w * 0.35, h * 0.2));
            break;
        }
    }
    // Painting has to be finished before the image is handed out.
    painter.end();
    return image;
}

}  // namespace

std::optional<QImage> ResourcePicture(int32_t id) {
    for (const auto& entry : kPictures) {
        if (entry.id == id) return draw(entry);
    }
    return std::nullopt;
}

}  // namespace resources
