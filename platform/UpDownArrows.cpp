#include "platform/UpDownArrows.h"

#include <QAbstractSpinBox>
#include <QPalette>

namespace platform {

void ShowOnlyArrows(QAbstractSpinBox& upDown) {
    // The number is drawn in no colour at all, selected or not.
    QPalette palette = upDown.palette();
    for (const auto role : {QPalette::Text, QPalette::HighlightedText, QPalette::Highlight}) {
        palette.setColor(role, Qt::transparent);
    }
    upDown.setPalette(palette);
}

}  // namespace platform
