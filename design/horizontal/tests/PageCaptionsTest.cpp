// The horizontal window's input page captions as a user reads them: title strips, captions with
// a colon or a letter of the diagram, and the unit captions in English and metric units.
#include <QAction>

#include "app/modResource.h"
#include "design/horizontal/tests/HorizontalWindowFixture.h"

namespace horizontal_tests {
namespace {

QString Text(int32_t id) { return modResource::ResourceQText(id); }

TEST_F(HorizontalWindowTest, TheInputPagesShowTheirCaptions) {
    frmHZDesign& w = newWindow();
    const QString blanks = QStringLiteral("  ");
    const std::pair<const char*, QString> captions[] = {
        {"HZTitleLabel(6)", blanks + Text(2202)},
        {"HZTitleLabel(8)", blanks + Text(2211)},
        {"FLInletTempLabel(1)", Text(2204)},
        {"FLTablesButton", Text(2222)},
        {"HZTitleLabel(11)", blanks + Text(3304)},
        {"SOThermalDiffusivityLabel", Text(5139) + ':'},
        {"SOSoilCommand(2)", Text(5042)},
        {"SOExtremeDayLabel", Text(3315)},
        {"HZTitleLabel(13)", blanks + Text(5011)},
        {"PASeparationLabel(3)", Text(5005) + ':'},
        {"PAInTrenchConfigurationLabel(2)", Text(5034) + QStringLiteral(" [X]:")},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(text(w, name), caption) << name;
}

TEST_F(HorizontalWindowTest, TheFluidAndSoilUnitCaptionsFollowTheUnits) {
    frmHZDesign& w = newWindow();
    struct UnitCaption {
        const char* name;
        int32_t english, metric;
    };
    const UnitCaption units[] = {
        {"FLdegCLabel(2)", 2206, 2205},
        {"FLSpecificHeatUnitsLabel", 2218, 2217},
        {"SOGroundTempUnitsLabel", 2206, 2205},
        {"SOSwingdegCLabel", 2206, 2205},
        {"SOThermalConductivityUnitsLabel", 2428, 2306},
    };
    for (const bool metric : {false, true}) {
        if (metric) main().Metric()->trigger();
        for (const UnitCaption& unit : units) {
            EXPECT_EQ(text(w, unit.name), Text(metric ? unit.metric : unit.english))
                << unit.name << (metric ? " metric" : " English");
        }
    }
}

}  // namespace
}  // namespace horizontal_tests
