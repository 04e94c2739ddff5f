/*
 * Converts between layout twips and screen pixels through one shared scale, kept in a file-wide
 * variable once it is known. Both directions read that scale, so they undo each other up to the
 * rounding to whole pixels.
 */
#include "platform/Twips.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <optional>

namespace platform {
namespace {

// The design face's measures, in 96-dpi pixels.
constexpr double kDesignLetterWidth = 5.5;
constexpr double kDesignLineHeight = 13.0;

std::optional<double> chosenScale;

}  // namespace

double LayoutScaleForFont(const QFont& font) {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const QFontMetricsF metrics(font);
    const double letterWidth = metrics.horizontalAdvance(letters) / letters.size();
    return std::max({1.0, letterWidth / kDesignLetterWidth, metrics.height() / kDesignLineHeight});
}

double LayoutScale() {
    if (!chosenScale) {
        // Without a GUI there is no font to fit; nothing is drawn either.
        if (qGuiApp == nullptr) return 1.0;
        // Stored only here, so a call made before the GUI exists does not fix the scale at 1.
        chosenScale = LayoutScaleForFont(QGuiApplication::font());
    }
    return *chosenScale;
}

void SetLayoutScale(double scale) {
    if (scale > 0) {
        chosenScale = scale;
    } else {
        chosenScale.reset();
    }
}

int TwipsToPixels(double twips) {
    const double pixels = twips * LayoutScale() / kTwipsPerPixel;
    // The cast cuts toward zero, hence the half: at scale 1, -22.5 twips are -1.5 pixels and
    // become -2.
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}

double PixelsToTwips(double pixels) { return pixels * kTwipsPerPixel / LayoutScale(); }

}  // namespace platform
