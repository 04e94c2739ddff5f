/*
 * Gives a window and its descendant widgets the system's default GUI face, leaving the other
 * attributes of each font as they were, and records the locale's character set on each descendant.
 */
#include "shell/WindowFont.h"

#include <QWidget>

#include "shell/modResource.h"
#include "platform/GuiFont.h"
#include "platform/Locale.h"

int16_t LocalCharSet() {
    switch (platform::GetUserDefaultLCID()) {
        case 1028:
            return 136;  // Chinese (Taiwan): Big5
        case 1041:
            return 128;  // Japanese: Shift JIS
        case 1042:
            return 129;  // Korean: Hangul
        case 2052:
            return 134;  // Chinese (PRC): GB2312
        default:
            return 1;
    }
}

void ApplyWindowFont(QWidget* window) {
    if (window == nullptr) return;
    const QString face = platform::DefaultGuiFontFace();
    // Without a resource library the lookup returns its fallback message, not ".", so the face is
    // applied then too.
    if (modResource::ResourceText(1101) == ".") return;

    const int16_t charSet = LocalCharSet();
    QFont windowFont = window->font();
    windowFont.setFamily(face);
    window->setFont(windowFont);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        QFont font = control->font();
        font.setFamily(face);
        control->setFont(font);
        control->setProperty("fontCharSet", charSet);
    }
}
