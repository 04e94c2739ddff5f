// Positions and sizes in twips, the unit the window layouts are given in: 1440 per inch, which
// is 15 per logical pixel at 96 dpi. Qt's logical pixels are 96-dpi pixels, so the factor is fixed.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPixel = 15.0;

// The nearest whole pixel; halves go away from zero, so a layout and its mirror stay symmetric.
constexpr int TwipsToPixels(double twips) {
    const double pixels = twips / kTwipsPerPixel;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

constexpr double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel; }

inline QPoint TwipsPoint(double left, double top) {
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

inline QSize TwipsSize(double width, double height) {
    return {TwipsToPixels(width), TwipsToPixels(height)};
}

inline QRect TwipsRect(double left, double top, double width, double height) {
    return {TwipsPoint(left, top), TwipsSize(width, height)};
}

}  // namespace platform
