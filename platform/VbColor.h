// Colours given as numbers in the original's 0x00BBGGRR form (red in the lowest byte).
#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

inline QColor VbColor(uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

inline uint32_t VbColorValue(const QColor& color) {
    return static_cast<uint32_t>(color.red()) | (static_cast<uint32_t>(color.green()) << 8) |
           (static_cast<uint32_t>(color.blue()) << 16);
}

// RGB(red, green, blue) as the original wrote colours in code.
constexpr uint32_t RGB(int red, int green, int blue) {
    return static_cast<uint32_t>(red & 0xFF) | (static_cast<uint32_t>(green & 0xFF) << 8) |
           (static_cast<uint32_t>(blue & 0xFF) << 16);
}

}  // namespace platform
