// The window font rule: a localised resource library (text 1101 other than ".") makes every
// window use the system's default GUI font face in the locale's character set.
#pragma once

#include <cstdint>

class QWidget;

// The font character set of the user's locale: 1028 -> 136, 1041 -> 128, 1042 -> 129,
// 2052 -> 134, any other locale 1. Only these four exact locale ids map to Asian sets.
int16_t LocalCharSet();

// Applies the rule to a window and each of its controls when it loads. Qt picks glyphs per
// script by itself, so the character set is kept as the control's "fontCharSet" property.
void ApplyWindowFont(QWidget* window);
