// The system's default GUI font face, which localised windows switch their fonts to.
#pragma once

#include <QString>

namespace platform {

QString DefaultGuiFontFace();

}  // namespace platform
