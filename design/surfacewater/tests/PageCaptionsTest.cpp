// The surface-water window's captions as a user reads them: title strips with and without their
// leading blanks, captions with a colon, the rows of both modes, and the unit captions of every
// page in English and metric units.
#include <QCheckBox>

#include "design/surfacewater/frmSWDesign.h"
#include "design/tests/DesignWindowFixture.h"
#include "design/tests/PageCaptionChecks.h"

namespace surfacewater {
namespace {

using design_tests::ResourceText;
using PageCaptionsTest = design_tests::DesignWindowTest;

// Checks a fresh design, with no zone given and no Calculate run, so the captions are those the
// pages carry before any result exists. The expected words are looked up by resource number, not
// spelled out here, so the test pins which text belongs on which control.
TEST_F(PageCaptionsTest, ThePagesShowTheirCaptions) {
    auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
    // Two blanks, put before the number's text only for captions that carry them: SWTitleLabel(6)
    // is expected with them, SWTitleLabel(7) without.
    const QString blanks = QStringLiteral("  ");
    // Each pair is a control's name, index included, and the whole caption expected on it. A
    // number may serve more than one control: 2204 is expected on both FLInletTempLabel(1) and
    // PIHeaderHeadLossLabel(3), so a change to that text reaches both. The colon after 3308 is
    // added here, not taken from the resource.
    design_tests::ExpectCaptions(w, {
                                        {"SWTitleLabel(0)", blanks + ResourceText(9026)},
                                        {"CATopLabel(1)", ResourceText(2103)},
                                        {"SWTitleLabel(6)", blanks + ResourceText(2202)},
                                        {"SWTitleLabel(7)", ResourceText(2207)},
                                        {"SWTitleLabel(8)", ResourceText(3211)},
                                        {"FLInletTempLabel(1)", ResourceText(2204)},
                                        {"FLMinFlowLabel(0)", ResourceText(2203)},
                                        {"FLFlowRateLabel", ResourceText(3213)},
                                        {"FLDensityLabel", ResourceText(2219)},
                                        {"SWTitleLabel(9)", blanks + ResourceText(2302)},
                                        {"SWTitleLabel(10)", ResourceText(3304)},
                                        {"SOSoilTypeLabel", ResourceText(3308) + ':'},
                                        {"SOSeasonLabel(0)", ResourceText(3314)},
                                        {"SOSoilCommand(0)", ResourceText(2311)},
                                        {"SWTitleLabel(11)", ResourceText(3402)},
                                        {"SWTitleLabel(16)", blanks + ResourceText(3425)},
                                        {"PIHeaderLengthLabel(2)", ResourceText(3420)},
                                        {"PIHeaderHeadLossLabel(3)", ResourceText(2204)},
                                        {"PISlinkyOption(1)", ResourceText(3407)},
                                        {"PILoopParametersLabel(1)", blanks + ResourceText(3405)},
                                        {"WAHeaderTempLabel(3)", ResourceText(3504)},
                                        {"SWTitleLabel(19)", blanks + ResourceText(3506)},
                                        {"SWTitleLabel(20)", blanks + ResourceText(2602)},
                                        {"EKWPumpPowerLabel(2)", ResourceText(2604)},
                                        {"SWTitleLabel(22)", blanks + ResourceText(2901)},
                                        {"INEmailLabel", ResourceText(2914)},
                                    });
}

TEST_F(PageCaptionsTest, TheUnitCaptionsFollowTheWindowsUnits) {
    auto& w = newDesign<frmSWDesign>("NewSurfaceWater");
    // One window serves both passes, so the metric pass checks captions that have to change on a
    // window already showing English ones. The box is set before any caption is read, since the
    // captions follow it.
    for (const bool metric : {false, true}) {
        w.MetricCheck()->setChecked(metric);
        // Each row lists controls that share one unit caption, then the two resource numbers it
        // switches between; the flag passed in tells which of them is expected.
        design_tests::ExpectUnitCaptions(
            w, metric,
            {{{"FLdegCLabel(3)", "WAHeaderTempUnitsLabel(3)"}, 2206, 2205},
             {{"SOHeaderDepthUnitsLabel", "PIHeaderLengthUnitsLabel(3)"}, 3307, 3306},
             {{"PILoopHeadLossUnitsLabel(1)", "PIHeaderHeadLossUnitsLabel(2)"}, 3411, 3410},
             {{"FLFlowRateUnitsLabel"}, 2210, 2209},
             {{"FLMinFlowUnitsLabel(1)"}, 3215, 3214},
             {{"FLDensityUnitsLabel"}, 2221, 2220},
             {{"SOCorrectedTempLabel"}, 3317, 3316},
             {{"WASurfaceAreaUnitsLabel"}, 3515, 3514},
             {{"CALoopLengthLabel(3)"}, 3103, 3102},
             {{"CAUnitInletLabel(5)"}, 2110, 2109},
             {{"CATotalLossLabel(2)"}, 3113, 3112}});
        // This title is checked apart because its unit text follows two leading blanks, while the
        // rows above give bare resource numbers: 3408 is expected in the metric pass, 3409 in the
        // English one.
        EXPECT_EQ(text(w, "SWTitleLabel(14)"),
                  QStringLiteral("  ") + ResourceText(metric ? 3408 : 3409));
    }
}

}  // namespace
}  // namespace surfacewater
