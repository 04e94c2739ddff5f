/*
 * Returns the family name of Qt's general system font.
 */
#include "platform/GuiFont.h"

#include <QFontDatabase>

namespace platform {

QString DefaultGuiFontFace() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

}  // namespace platform
