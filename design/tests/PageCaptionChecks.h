// What a design window's captions read: each control's expected caption, unit captions by
// their English and metric resource texts, and controls that stand over a button.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/testing/CaptionLayout.h"
#include "shell/modResource.h"
#include "design/tests/DesignWindowDriving.h"

namespace design_tests {

inline QString ResourceText(int32_t id) { return modResource::ResourceQText(id); }

inline void ExpectCaptions(const QWidget& window,
                           std::initializer_list<std::pair<const char*, QString>> captions) {
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(DesignWindowDriving::text(window, name), caption) << name;
    }
}

// Controls whose caption is the English or the metric resource text of one unit.
struct UnitCaptions {
    std::vector<const char*> names;
    int32_t english;
    int32_t metric;
};

inline void ExpectUnitCaptions(const QWidget& window, bool metric,
                               std::initializer_list<UnitCaptions> units) {
    for (const UnitCaptions& unit : units) {
        for (const char* name : unit.names) {
            EXPECT_EQ(DesignWindowDriving::text(window, name),
                      ResourceText(metric ? unit.metric : unit.english))
                << name << (metric ? " metric" : " English");
        }
    }
}

// What a control covers beside it: a label the text it draws (a picture its place), any other
// control its place; in its parent's coordinates.
inline QRect Covered(const QWidget& control) {
    const auto* label = qobject_cast<const QLabel*>(&control);
    if (label == nullptr || !label->pixmap().isNull()) return control.geometry();
    if (label->text().isEmpty()) return {};
    const QRect room = label->contentsRect();
    const int flags =
        static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics()
        .boundingRect(room, flags, label->text())
        .intersected(room)
        .translated(label->pos());
}

// The visible controls that stand over a visible button of the same frame or page, where a
// click meant for the button could land on them or they hide its face; each finding reads
// "control over button".
inline std::vector<QString> ControlsOverButtons(const QWidget& window) {
    std::vector<QString> findings;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->parentWidget() == nullptr) continue;
        for (const QObject* child : button->parentWidget()->children()) {
            const auto* other = qobject_cast<const QWidget*>(child);
            if (other == nullptr || other == button || !other->isVisible()) continue;
            if (Covered(*other).intersects(button->geometry())) {
                findings.push_back(other->objectName() + QStringLiteral(" over ") +
                                   button->objectName());
            }
        }
    }
    return findings;
}

// The same on every page of the window, as a user leafs through them.
inline std::vector<QString> ControlsOverButtonsOnEveryPage(QWidget& window) {
    return platform::testing::FindingsOnEveryPage(window,
                                                  [&] { return ControlsOverButtons(window); });
}

}  // namespace design_tests
