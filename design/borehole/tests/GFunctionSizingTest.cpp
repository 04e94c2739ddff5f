// The g-function method as a user meets it: a new design linked to one zone, the g-function
// ticked, Calculate, and what the results panel shows. Shallow bores, fields whose first
// change exceeds what the mode's fluid allows, and a mode refused for its inlet beside the one
// sized.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"

namespace borehole_tests {
namespace {

using design_tests::Typed;

class GFunctionSizingTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest> {
protected:
    // The zone's heating in the blocks after the first.
    void typeLaterHeatingBlocks(const char* load) {
        for (int block = 5; block <= 7; ++block) {
            enter(*loads_, QStringLiteral("LOGainsText(%1)").arg(block), QString::fromLatin1(load));
        }
    }
};

// Each case with the g-function ticked: the governing mode's total length and soil change as
// shown, and the other mode's 0.0, or, where its inlet lies across the undisturbed ground, its
// refusal alone.
TEST_F(GFunctionSizingTest, FieldsAreSizedByTheModeTheirChangeWorksAgainst) {
    // The zone, and its heating in the blocks after the first.
    struct Zone {
        OneZone zone;
        const char* laterHeating = "0";
    };
    // Heating only, 3,000 h; or all year round in all four blocks.
    const Zone heating{{{"0", "30"}, {"0", "3000"}, {"0", "30"}, {"0", "2.5"}}};
    const Zone allYear{{{"0", "30"}, {"0", "8760"}, {"0", "30"}, {"0", "2.5"}}, "30"};
    // Cooling outweighs the heating on a 55 F ground.
    const Zone cooling{{{"36", "6"}, {"2500", "300"}, {"36", "36"}, {"2.5", "2.5"}}};
    const auto heating50 = [](const char* across, const char* down, const char* separation) {
        return Field(across, down, separation,
                     {{"FLInletTempText(1)", "50"}, {"SOTimeText(0)", "20"}});
    };
    const auto allYearAt = [](const char* inlet) {
        return Field("10", "10", "2", {{"FLInletTempText(1)", inlet}, {"SOTimeText(0)", "30"}});
    };
    const auto coolingBeside = [](const char* across, const char* down, const char* separation,
                                  const char* heatingInlet) {
        return Field(across, down, separation,
                     {{"SOGroundTempText", "55"},
                      {"FLInletTempText(0)", "85"},
                      {"FLInletTempText(1)", heatingInlet}});
    };
    struct Case {
        const char* what;
        Zone zone;
        Typed typed;
        int governing;
        const char* length;
        const char* change;
        bool otherRefused = false;
    };
    const Case cases[] = {
        // Bores a few feet deep: heat taken out never warms the ground; at worst no change, and
        // the mode's own equation sizes the field.
        {"1 bore", heating, heating50("1", "1", "20"), 1, "855.4", "-1.4"},
        {"5 x 5 at 20 ft", heating, heating50("5", "5", "20"), 1, "776.1", "0.0"},
        {"10 x 10 at 20 ft", heating, heating50("10", "10", "20"), 1, "776.1", "0.0"},
        // The first change exceeds the heating's difference: the length at which the change
        // serves it, or is held to the 20 F limit.
        {"4 x 4 at 5 ft", heating, heating50("4", "4", "5"), 1, "2846.5", "-10.8"},
        {"10 x 10 at 2 ft, all year, 50 F", allYear, allYearAt("50"), 1, "48990.7", "-14.4"},
        {"10 x 10 at 2 ft, all year, 40 F", allYear, allYearAt("40"), 1, "35308.3", "-20.0"},
        // A heating refused for its inlet changes nothing of the cooling.
        {"3 x 2 at 20 ft, heating 50 F", cooling, coolingBeside("3", "2", "20", "50"), 0, "927.8",
         "+10.3"},
        {"3 x 2 at 20 ft, heating 58 F", cooling, coolingBeside("3", "2", "20", "58"), 0, "927.8",
         "+10.3", true},
        {"3 x 2 at 20 ft, heating 60 F", cooling, coolingBeside("3", "2", "20", "60"), 0, "927.8",
         "+10.3", true},
        {"3 x 2 at 20 ft, heating 64 F", cooling, coolingBeside("3", "2", "20", "64"), 0, "927.8",
         "+10.3", true},
        {"4 x 4 at 15 ft, heating 50 F", cooling, coolingBeside("4", "4", "15", "50"), 0, "688.3",
         "+1.8"},
        {"4 x 4 at 15 ft, heating 58 F", cooling, coolingBeside("4", "4", "15", "58"), 0, "688.3",
         "+1.8", true},
        {"4 x 4 at 15 ft, heating 60 F", cooling, coolingBeside("4", "4", "15", "60"), 0, "688.3",
         "+1.8", true},
        {"4 x 4 at 15 ft, heating 64 F", cooling, coolingBeside("4", "4", "15", "64"), 0, "688.3",
         "+1.8", true},
    };
    const auto tickGFunction = std::function<void(frmBHDesign&)>(
        [](frmBHDesign& w) { clickOn(w, QStringLiteral("CAGFunctionCheck")); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        typeLaterHeatingBlocks(c.zone.laterHeating);
        const Calculated shown = calculateNew<frmBHDesign>(c.zone.zone, c.typed, tickGFunction);
        const auto* w = dynamic_cast<frmBHDesign*>(main().ActiveForm());
        ASSERT_NE(w, nullptr);
        const int other = 1 - c.governing;
        const auto shownIn = [w](const char* row, int mode) {
            return text(*w, QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(mode));
        };
        EXPECT_EQ(shownIn("CATotalLengthLabel", c.governing), c.length);
        EXPECT_EQ(shownIn("CASoilTempChangeLabel", c.governing), c.change);
        if (!c.otherRefused) {
            expectSizedBy(shown, c.governing, 20);
            EXPECT_EQ(shownIn("CATotalLengthLabel", other), "0.0");
            continue;
        }
        ASSERT_EQ(shown.messages.size(), 1u);
        const QString refusal = modResource::ResourceQText(other == 1 ? 11700 : 11701);
        EXPECT_TRUE(shown.messages[0].startsWith(refusal.section(QLatin1Char(':'), 0, 0)))
            << shown.messages[0].toStdString();
        EXPECT_EQ(shownIn("CATotalLengthLabel", other), "");
        EXPECT_TRUE(shown.stale);
    }
}

}  // namespace
}  // namespace borehole_tests
