// Three zones of the zone manager, two of them on units picked by Auto Select that fall short of
// their peak, and a borehole design of a fixed length linked to them: at its first Calculate
// zones 1 and 3 are named short, and the tower's load balance shrinks that list to zone 1.
#pragma once

#include <QComboBox>
#include <QString>
#include <array>
#include <utility>

#include "design/DesignWindow.h"
#include "design/tests/DesignWindowDriving.h"
#include "loads/frmZoneManage.h"

namespace link_tests {

// The three zones typed into `loads`, each with 1,200 / 800 h and 5 days a week.
inline void TypeThreeShortZones(frmZoneManage& loads) {
    using Driving = design_tests::DesignWindowDriving;
    struct ZoneTyped {
        std::array<const char*, 8> loads;  // kBtu/h: four cooling blocks, then four heating
        const char* model;                 // of the NH series; nullptr: by Auto Select
    };
    const ZoneTyped zones[] = {
        {{"40", "60", "56", "20", "30", "20", "24", "40"}, nullptr},
        {{"36", "48", "44", "16", "24", "16", "20", "30"}, "NH060"},
        {{"24", "36", "30", "10", "20", "12", "16", "24"}, nullptr},
    };
    for (const ZoneTyped& zone : zones) {
        Driving::clickOn(loads, QStringLiteral("LONewCommand"));
        for (int block = 0; block < 8; ++block) {
            Driving::enter(loads, QStringLiteral("LOGainsText(%1)").arg(block),
                           QString::fromLatin1(zone.loads[block]));
        }
        Driving::enter(loads, QStringLiteral("LOHoursText(0)"), QStringLiteral("1200"));
        Driving::enter(loads, QStringLiteral("LOHoursText(1)"), QStringLiteral("800"));
        Driving::enter(loads, QStringLiteral("LODaysperWeekText"), QStringLiteral("5"));
        if (zone.model == nullptr) {
            Driving::clickOn(loads, QStringLiteral("LOAutoSelectCommand"));
            continue;
        }
        Driving::clickOn(loads, QStringLiteral("LOSelectCommand"));
        Driving::pick(loads, QStringLiteral("LOSeriesCombo"), QStringLiteral(" NH Series"));
        auto& models = Driving::control<QComboBox>(loads, QStringLiteral("LOPumpNameCombo"));
        models.setCurrentIndex(models.findText(QString::fromLatin1(zone.model)));
        Driving::clickOn(loads, QStringLiteral("LOSelectPumpCommand"));
    }
}

// The linked borehole design's field: 4 x 3 bores 5 ft apart, the g-function, 300 ft a bore.
inline void TypeFixedLengthField(DesignWindow& design) {
    using Driving = design_tests::DesignWindowDriving;
    for (const auto& [box, value] : {std::pair{"PAPatternRowsText(0)", "4"},
                                     {"PAPatternRowsText(1)", "3"},
                                     {"PASeparationText(0)", "5"}}) {
        Driving::enter(design, QString::fromLatin1(box), QString::fromLatin1(value));
    }
    Driving::clickOn(design, QStringLiteral("CAGFunctionCheck"));
    Driving::clickOn(design, QStringLiteral("PAFixedLengthModeCheck"));
    Driving::enter(design, QStringLiteral("PASeparationText(3)"), QStringLiteral("300"));
}

}  // namespace link_tests
