#include "shell/BuiltInLogo.h"

#include <QPainter>

QImage BuiltInLogo() {
    // A plain badge in the logo's 75 x 40 place: a blue field with one warm and one cool bar.
    QImage logo(75, 40, QImage::Format_RGB888);
    logo.fill(QColor(30, 70, 120));
    QPainter painter(&logo);
    painter.fillRect(QRect(22, 8, 8, 24), QColor(200, 60, 40));
    painter.fillRect(QRect(45, 8, 8, 24), QColor(110, 170, 230));
    painter.fillRect(QRect(22, 28, 31, 4), QColor(235, 235, 235));
    return logo;
}

QIcon ProgramIcon() {
    // The square around the badge's two bars.
    return QIcon(QPixmap::fromImage(BuiltInLogo().copy(17, 0, 40, 40)));
}
