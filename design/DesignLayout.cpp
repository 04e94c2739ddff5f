#include "design/DesignLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include "shell/FormLayout.h"
#include "platform/Twips.h"

namespace design_layout {

void Build(QWidget& where, std::span<const ControlSpec> rows) {
    LayOutForm(where, rows);
    // A frame under a title strip keeps its caption for those who read it, but the strip is
    // what shows it; the frame names its strip in its "titleStrip" property.
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const QString name = QString::fromUtf8(rows[row].name);
        if (!name.contains(QLatin1String("TitleLabel(")) || rows[row + 1].kind != kFrame) {
            continue;
        }
        const QString frame = QString::fromUtf8(rows[row + 1].name);
        platform::LeaveTitleToStrip(platform::Control<QGroupBox>(where, frame), name);
        auto& strip = platform::Control<QLabel>(where, name);
        strip.setAutoFillBackground(true);
        QPalette palette = strip.palette();
        palette.setColor(QPalette::Window, QColor(74, 111, 165));
        palette.setColor(QPalette::WindowText, Qt::white);
        strip.setPalette(palette);
        strip.raise();
    }
}

void LeaveRepeatedTitlesToStrips(QWidget& form) {
    for (QGroupBox* frame : form.findChildren<QGroupBox*>()) {
        if (frame->title().isEmpty() || frame->property("titleStrip").isValid()) continue;
        for (const QLabel* strip : frame->findChildren<QLabel*>()) {
            if (strip->objectName().contains(QLatin1String("TitleLabel(")) &&
                strip->text().trimmed() == frame->title().trimmed()) {
                platform::LeaveTitleToStrip(*frame, strip->objectName());
                break;
            }
        }
    }
}

void PlaceWidget(QWidget& widget, const char* name, double left, double top, double width,
                 double height) {
    widget.setObjectName(QString::fromUtf8(name));
    widget.setGeometry(platform::TwipsRect(left, top, width, height));
}

QWidget& Frame(const QWidget& form, const char* name) {
    return platform::Control<QGroupBox>(form, QString::fromUtf8(name));
}

namespace {

// An 8 x 8 pixel lamp.
QPixmap Lamp(const QColor& colour) {
    QPixmap lamp(8, 8);
    lamp.fill(Qt::transparent);
    QPainter painter(&lamp);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.drawEllipse(QRectF(0.5, 0.5, 7, 7));
    return lamp;
}

}  // namespace

void AddLinkLights(QWidget& status) {
    struct LampSpec {
        int index;
        int place;
        QColor colour;
    };
    const QColor unlit(192, 192, 192);
    // The grey lamps first, so that the lit lamps of a place lie on top of its grey one.
    const LampSpec lamps[] = {
        {1, 0, unlit},  {3, 1, unlit},  {5, 2, unlit},
        {7, 3, unlit},  {8, 0, QColor(255, 0, 255)},  {0, 0, QColor(76, 220, 255)},
        {2, 1, QColor(0, 255, 0)},  {4, 2, QColor(255, 255, 0)},  {6, 3, QColor(255, 0, 0)},
    };
    for (const LampSpec& spec : lamps) {
        auto* lamp = new QLabel(&status);
        lamp->setObjectName(QStringLiteral("imgLinkLight(%1)").arg(spec.index));
        lamp->setGeometry(platform::TwipsRect(60 + 105 * spec.place, 90, 120, 120));
        lamp->setScaledContents(true);
        lamp->setPixmap(Lamp(spec.colour));
        // Only the grey lamps show until the link machinery lights one.
        lamp->setVisible(spec.index % 2 == 1);
    }
}

}  // namespace design_layout
