// What a design window's captions read: each control's expected caption, and unit captions by
// their English and metric resource texts.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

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

}  // namespace design_tests
