// Inlet temperatures the trench cannot deliver: the ground at the pipes' 6 ft is 71.6 F on the
// cooling design day and 53.4 F on the heating one; trenches packed too tightly to be sized; and
// unbalanced trenches the larger mode's length sizes.
#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"

#include <cmath>

namespace horizontal_tests {
namespace {

using LoopTemperatureTest = design_tests::LoopTemperatureTest<HorizontalWindowTest>;

TEST_F(LoopTemperatureTest, AnInletTheTrenchCannotDeliverIsRefusedNamingItsTemperatures) {
    const Case cases[] = {
        {1, "53", "4711.2", {}},
        // Above the ground: only years of the cooling's heat would warm it enough.
        {1, "56", nullptr, {"56.0 °F", "53.4 °F"}},
        {1, "57", nullptr, {"57.0 °F", "53.4 °F"}},
        {0, "60", nullptr, {"60.0 °F", "71.6 °F"}},
        // Four trenches packed so tightly that the penalty runs away in both modes: cooling
        // takes the length its own equation and the trenches' change agree on, however long.
        {0,
         "trenches 0.2 ft apart",
         "92310.7",
         {},
         {{"PASeparationText(6)", "4"}, {"PASeparationText(0)", "0.2"}}},
    };
    expectSizedOrRefused(cases, "CATrenchLengthLabel");
}

TEST_F(LoopTemperatureTest, TheLargerModesLengthServesTheOther) {
    const auto trenches = [](const char* count, const char* separation) {
        return std::vector<std::pair<const char*, const char*>>{{"PASeparationText(6)", count},
                                                                {"PASeparationText(0)", separation}};
    };
    const Unbalanced cases[] = {
        {"4 trenches at 6 ft, cooling", {"36", "6"}, {"2000", "300"}, trenches("4", "6"), 0},
        {"6 trenches at 4 ft, cooling", {"36", "6"}, {"2000", "300"}, trenches("6", "4"), 0},
        {"4 trenches at 4 ft, heating", {"10", "36"}, {"300", "2500"}, trenches("4", "4"), 1},
        // Heating's own length swings from pass to pass: its penalty outweighs its peak load.
        {"6 trenches at 4 ft, heating", {"10", "36"}, {"300", "2500"}, trenches("6", "4"), 1},
    };
    expectSizedByTheLargerMode(cases, [](const frmHZDesign&) {});
}

using design_tests::Typed;
Typed Trenches(const char* count, const char* separation) {
    return {{"PASeparationText(6)", count}, {"PASeparationText(0)", separation}};
}

// Each change the results show lies within its mode's ground-to-fluid difference: the ground
// at the pipes' 6 ft against the mean of the unit inlet and outlet shown.
void expectChangesWithinTheirDifference(const frmHZDesign& w) {
    constexpr double kGroundAtPipes[] = {71.6, 53.4};
    for (int mode = 0; mode <= 1; ++mode) {
        const auto shown = [&w, mode](const char* row) {
            return design_tests::DesignWindowDriving::text(
                       w, QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(mode))
                .remove(QLatin1Char(','))
                .toDouble();
        };
        const double mean = (shown("CAUnitInletLabel") + shown("CAUnitOutletLabel")) / 2;
        EXPECT_LE(std::abs(shown("CASoilTempChangeLabel")),
                  std::abs(kGroundAtPipes[mode] - mean) + 0.05)
            << mode;
    }
}

// Trenches ever tighter under loads whose annual balance works against one mode, straight and
// coiled: each is sized by that mode at its own length, with no change past a mode's
// ground-to-fluid difference.
TEST_F(LoopTemperatureTest, TighterTrenchesAreSizedByTheModeTheirAnnualLoadWorksAgainst) {
    const OneZone heating{{"10", "36"}, {"300", "2500"}};
    const OneZone cooling{{"36", "6"}, {"2000", "300"}};
    const OneZone heatingAllWinter{{"36", "30"}, {"300", "2500"}};
    const OneZone both{{"19.8", "13.9"}, {"2184", "1783"}};
    struct Case {
        const char* what;
        OneZone zone;
        Typed trenches;
        int governing;  // -1: either
    };
    const Case cases[] = {
        {"6 at 5 ft", heating, Trenches("6", "5"), 1},
        {"6 at 4 ft", heating, Trenches("6", "4"), 1},
        {"7 at 4 ft", heating, Trenches("7", "4"), 1},
        {"8 at 4 ft", heating, Trenches("8", "4"), 1},
        {"6 at 3 ft", heating, Trenches("6", "3"), 1},
        {"6 at 8 ft", heating, Trenches("6", "8"), 1},
        {"8 at 3 ft, cooling", cooling, Trenches("8", "3"), 0},
        {"12 at 2 ft, cooling", cooling, Trenches("12", "2"), 0},
        {"8 at 3 ft, heating all winter", heatingAllWinter, Trenches("8", "3"), 1},
        {"5 at 3 ft, both", both, Trenches("5", "3"), -1},
    };
    const auto slinky = [](frmHZDesign& w) {
        design_tests::DesignWindowDriving::clickOn(w, QStringLiteral("PAConfigurationOption(3)"));
    };
    for (const Case& c : cases) {
        for (const bool coiled : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (coiled ? ", slinky" : ""));
            const Calculated shown = calculateNew<frmHZDesign>(
                c.zone, c.trenches, coiled ? std::function<void(frmHZDesign&)>(slinky) : nullptr);
            const int governing =
                c.governing >= 0 ? c.governing : shown.length[0] > shown.length[1] ? 0 : 1;
            expectSizedBy(shown, governing, 1000);
            auto* w = dynamic_cast<frmHZDesign*>(main().ActiveForm());
            ASSERT_NE(w, nullptr);
            expectChangesWithinTheirDifference(*w);
        }
    }
}

// The same design on ever tighter trenches: the length never falls, until it is refused.
TEST_F(LoopTemperatureTest, TighteningTheTrenchesNeverShortensTheDesign) {
    const OneZone heating{{"10", "36"}, {"300", "2500"}};
    double last = 0;
    for (const char* separation : {"10", "8", "6", "5", "4", "3", "2", "1", "0.5", "0.2"}) {
        SCOPED_TRACE(separation);
        const Calculated shown = calculateNew<frmHZDesign>(heating, Trenches("6", separation));
        if (!shown.messages.empty()) break;
        expectSizedBy(shown, 1, 1000);
        EXPECT_GE(shown.length[1], last);
        last = shown.length[1];
    }
    EXPECT_GT(last, 0);
}

// A warmer heating inlet leaves heating a smaller difference, and the cooling's warming of the
// ground more of its work: it never lengthens the loop. The cooling's own length sizes the
// trenches at each inlet, straight and coiled, and serves the heating.
TEST_F(LoopTemperatureTest, AChangeThatHelpsAModeNeverLengthensTheLoop) {
    const OneZone zone{{"36", "60"}, {"2000", "500"}, {"36", "60"}, {"2.5", "2.5"}};
    const auto slinky = [](frmHZDesign& w) {
        design_tests::DesignWindowDriving::clickOn(w, QStringLiteral("PAConfigurationOption(3)"));
    };
    struct Case {
        bool coiled;
        const char* coolingLength;
    };
    for (const Case& c : {Case{false, "2995.1"}, Case{true, "645.9"}}) {
        for (const char* inlet : {"51", "48", "45"}) {
            SCOPED_TRACE(std::string("heating inlet ") + inlet + (c.coiled ? ", slinky" : ""));
            Typed typed = Trenches("4", "6");
            typed.push_back({"PATimeText(0)", "10"});
            typed.push_back({"FLInletTempText(1)", inlet});
            const Calculated shown = calculateNew<frmHZDesign>(
                zone, typed, c.coiled ? std::function<void(frmHZDesign&)>(slinky) : nullptr);
            expectSizedBy(shown, 0, 1000);
            const auto* w = dynamic_cast<frmHZDesign*>(main().ActiveForm());
            ASSERT_NE(w, nullptr);
            const auto length = [w](int mode) {
                return design_tests::DesignWindowDriving::text(
                    *w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode));
            };
            EXPECT_EQ(length(0), c.coolingLength);
            EXPECT_EQ(length(1), "0.0");
            expectChangesWithinTheirDifference(*w);
        }
    }
}

}  // namespace
}  // namespace horizontal_tests
