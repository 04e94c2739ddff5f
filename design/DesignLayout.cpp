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

QPixmap Light(const QColor& colour) {
    QPixmap light(12, 12);
    light.fill(Qt::transparent);
    QPainter painter(&light);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(Qt::darkGray);
    painter.drawEllipse(1, 1, 10, 10);
    return light;
}

}  // namespace

// The other lights have no meaning on a design window.
void AddLinkLights(QWidget& status) {
    for (int index = 0; index <= 8; ++index) {
        auto* light = new QLabel(&status);
        light->setObjectName(QStringLiteral("imgLinkLight(%1)").arg(index));
        light->setGeometry(platform::TwipsRect(120 + 300 * index, 60, 180, 180));
        QColor colour = Qt::lightGray;
        if (index == 0 || index == 8) colour = QColor(0, 170, 0);
        if (index == 2 || index == 4) colour = QColor(230, 190, 0);
        if (index == 6) colour = QColor(200, 0, 0);
        light->setPixmap(Light(colour));
        light->setVisible(index == 6);
    }
}

}  // namespace design_layout
