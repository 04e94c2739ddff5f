// The surface-water window's captions as a user reads them: title strips with and without their
// leading blanks, captions with a colon, the rows of both modes, and the unit captions of every
// page in English and metric units.
#include <QCheckBox>

#include "app/modResource.h"
#include "design/surfacewater/frmSWDesign.h"
#include "design/tests/DesignWindowFixture.h"

namespace surfacewater {
namespace {

QString Text(int32_t id) { return modResource::ResourceQText(id); }

using PageCaptionsTest = design_tests::DesignWindowTest;

TEST_F(PageCaptionsTest, ThePagesShowTheirCaptions) {
    auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
    const QString blanks = QStringLiteral("  ");
    const std::pair<const char*, QString> captions[] = {
        {"SWTitleLabel(0)", blanks + Text(9026)},
        {"CATopLabel(1)", Text(2103)},
        {"SWTitleLabel(6)", blanks + Text(2202)},
        {"SWTitleLabel(7)", Text(2207)},
        {"SWTitleLabel(8)", Text(3211)},
        {"FLInletTempLabel(1)", Text(2204)},
        {"FLMinFlowLabel(0)", Text(2203)},
        {"FLFlowRateLabel", Text(3213)},
        {"FLDensityLabel", Text(2219)},
        {"SWTitleLabel(9)", blanks + Text(2302)},
        {"SWTitleLabel(10)", Text(3304)},
        {"SOSoilTypeLabel", Text(3308) + ':'},
        {"SOSeasonLabel(0)", Text(3314)},
        {"SOSoilCommand(0)", Text(2311)},
        {"SWTitleLabel(11)", Text(3402)},
        {"SWTitleLabel(16)", blanks + Text(3425)},
        {"PIHeaderLengthLabel(2)", Text(3420)},
        {"PIHeaderHeadLossLabel(3)", Text(2204)},
        {"PISlinkyOption(1)", Text(3407)},
        {"PILoopParametersLabel(1)", blanks + Text(3405)},
        {"WAHeaderTempLabel(3)", Text(3504)},
        {"SWTitleLabel(19)", blanks + Text(3506)},
        {"SWTitleLabel(20)", blanks + Text(2602)},
        {"EKWPumpPowerLabel(2)", Text(2604)},
        {"SWTitleLabel(22)", blanks + Text(2901)},
        {"INEmailLabel", Text(2914)},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(text(w, name), caption) << name;
}

TEST_F(PageCaptionsTest, TheUnitCaptionsFollowTheWindowsUnits) {
    auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
    struct UnitCaption {
        const char* name;
        int32_t english, metric;
    };
    const UnitCaption units[] = {
        {"FLdegCLabel(3)", 2206, 2205},
        {"FLFlowRateUnitsLabel", 2210, 2209},
        {"FLMinFlowUnitsLabel(1)", 3215, 3214},
        {"FLDensityUnitsLabel", 2221, 2220},
        {"SOGroundTempUnitsLabel", 2206, 2205},
        {"SOHeaderDepthUnitsLabel", 3307, 3306},
        {"SOCorrectedTempLabel", 3317, 3316},
        {"PIHeaderLengthUnitsLabel(3)", 3307, 3306},
        {"PILoopHeadLossUnitsLabel(1)", 3411, 3410},
        {"WAHeaderTempUnitsLabel(3)", 2206, 2205},
        {"WASurfaceAreaUnitsLabel", 3515, 3514},
        {"CALoopLengthLabel(3)", 3103, 3102},
        {"CAUnitInletLabel(5)", 2110, 2109},
        {"CATotalLossLabel(2)", 3113, 3112},
    };
    for (const bool metric : {false, true}) {
        w.MetricCheck()->setChecked(metric);
        for (const UnitCaption& unit : units) {
            EXPECT_EQ(text(w, unit.name), Text(metric ? unit.metric : unit.english))
                << unit.name << (metric ? " metric" : " English");
        }
        EXPECT_EQ(text(w, "SWTitleLabel(14)"), QStringLiteral("  ") + Text(metric ? 3408 : 3409));
    }
}

}  // namespace
}  // namespace surfacewater
