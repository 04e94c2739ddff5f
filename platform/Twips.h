// Positions and sizes in twips, the unit the window layouts are given in: 1440 per inch, which
// is 15 per logical pixel at 96 dpi.
//
// The layouts were designed around a narrow 8-point face whose average letter is about 5.5
// pixels wide and whose line is 13 pixels high. Wider faces (the usual Linux ones) would cut
// their captions off, so every layout is drawn at one uniform scale chosen from the GUI font:
// the proportions stay as designed and the text fits. Every on-screen place and size goes
// through these conversions, so a window's geometry and what it reads back agree.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QFont;

namespace platform {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPixel = 15.0;

// The scale at which a face draws the layouts: how much wider or taller than the design face
// its letters are, never below 1.
double LayoutScaleForFont(const QFont& font);

// The scale in use: chosen from the application's font on first use once a GUI exists, 1 before.
double LayoutScale();
// Sets the scale (a test's fixed scale, or a user's choice); 0 returns to the font's own.
void SetLayoutScale(double scale);

// The nearest whole pixel; halves go away from zero, so a layout and its mirror stay symmetric.
int TwipsToPixels(double twips);

double PixelsToTwips(double pixels);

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
