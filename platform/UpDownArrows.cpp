#include "platform/UpDownArrows.h"

#include <QAbstractSpinBox>
#include <QLocale>
#include <QPalette>

namespace platform {

void ShowOnlyArrows(QAbstractSpinBox& upDown) {
    // The number is drawn in no colour at all, selected or not.
    QPalette palette = upDown.palette();
    for (const auto role : {QPalette::Text, QPalette::HighlightedText, QPalette::Highlight}) {
        palette.setColor(role, Qt::transparent);
    }
    upDown.setPalette(palette);
    // Its number is written and read with "." like every number of the program, not in the
    // user's locale.
    upDown.setLocale(QLocale::c());
}

}  // namespace platform
