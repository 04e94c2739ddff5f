// Inlet temperatures the borehole field cannot deliver, with the ground at 62 F, a field packed
// too tightly to be sized, and unbalanced fields the larger mode's length sizes.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "loads/LoadsPanel.h"
#include "loads/frmAvgBlock.h"
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <fstream>

namespace borehole_tests {
namespace {

using LoopTemperatureTest = design_tests::LoopTemperatureTest<BoreholeWindowTest>;

TEST_F(LoopTemperatureTest, AnInletTheFieldCannotDeliverIsRefusedNamingItsTemperatures) {
    const Case cases[] = {
        {1, "61", "2016.9", {}},
        {1, "65", nullptr, {"65.0 °F", "62.0 °F"}},
        {1, "80", nullptr, {"80.0 °F", "62.0 °F"}},
        {0, "55", nullptr, {"55.0 °F", "62.0 °F"}},
        // Bores packed so tightly that no field holds the ground's change to 20 F.
        {0,
         "bores 0.2 ft apart",
         nullptr,
         {"62.0 °F"},
         {{"PASeparationText(0)", "0.2"}},
         11702,
         true,
         "20"},
    };
    expectSizedOrRefused(cases, "CABoreholeLengthLabel");
}

TEST_F(LoopTemperatureTest, TheLargerModesLengthServesTheOtherAndTheFieldCanBeSimulated) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    std::filesystem::create_directories(grid);
    std::ofstream(grid / "six.txt") << "Metric\n0,0\n6,0\n12,0\n0,6\n6,6\n12,6\n";
    const auto gridFile = [this, grid](QWidget& w) {
        clickOn(w, "PAUseExternalFileCheck(1)");
        dialogs.fileAnswers.push_back(QString::fromStdString((grid / "six.txt").string()));
        clickOn(w, "PAGridBrowseCommand(0)");
    };
    const auto rows = [](const char* across, const char* down, const char* separation) {
        return std::vector<std::pair<const char*, const char*>>{{"PAPatternRowsText(0)", across},
                                                                {"PAPatternRowsText(1)", down},
                                                                {"PASeparationText(0)", separation}};
    };
    const Unbalanced cases[] = {
        // Cooling all summer: the heating takes a warmer ground.
        {"3 x 2 bores at 20 ft", {"36", "6"}, {"2000", "300"}, rows("3", "2", "20"), 0},
        {"4 x 4 bores at 15 ft", {"36", "12"}, {"2000", "300"}, rows("4", "4", "15"), 0},
        {"4 x 4 bores at 20 ft, 3,000 h", {"36", "6"}, {"3000", "800"}, rows("4", "4", "20"), 0},
        {"an annual load that outweighs the heating", {"36", "5"}, {"2000", "200"},
         rows("3", "3", "20"), 0},
        {"six bores of a grid file", {"36", "6"}, {"3000", "300"}, {}, 0, gridFile},
        // Heating all winter: the cooling takes a cooler ground.
        {"the design's own bores, heating", {"10", "36"}, {"300", "2500"}, {}, 1},
        {"4 x 4 bores at 15 ft, heating", {"10", "36"}, {"300", "2500"}, rows("4", "4", "15"), 1},
        {"six bores of a grid file, heating", {"10", "36"}, {"300", "2500"}, {}, 1, gridFile},
    };
    expectSizedByTheLargerMode(cases, [this](frmBHDesign& w) {
        EXPECT_TRUE(enabled(w, "CATimeDataCommand(1)"));
        // Monthly Data runs on the zone's monthly loads: its peaks and full-load hours spread
        // evenly over the year.
        Zone& zone = loads_->loadsPanel().zones().ZoneList[0];
        for (int month = 0; month < 12; ++month) {
            for (int mode = 0; mode <= 1; ++mode) {
                const double peak = w.design().results.peakLoad[mode];
                zone.setTotalLoads(month, mode, peak * zone.hours(mode) / 12);
                zone.setPeakLoads(month, mode, peak);
            }
        }
        // The zone's pump is none of the catalogue's: the run says so and goes on.
        clickOn(w, "CATimeDataCommand(0)");
        EXPECT_EQ(w.numberOfTimeSteps(), 15 * 12);
    });
}

// Monthly Data on the zone's monthly loads, its peaks and full-load hours spread evenly over
// the year: a sized design can be simulated.
void expectSimulated(frmAvgBlock& loads, frmBHDesign& w) {
    Zone& zone = loads.loadsPanel().zones().ZoneList[0];
    for (int month = 0; month < 12; ++month) {
        for (int mode = 0; mode <= 1; ++mode) {
            const double peak = w.design().results.peakLoad[mode];
            zone.setTotalLoads(month, mode, peak * zone.hours(mode) / 12);
            zone.setPeakLoads(month, mode, peak);
        }
    }
    ASSERT_TRUE(w.findChild<QAbstractButton*>(QStringLiteral("CATimeDataCommand(1)"))->isEnabled());
    design_tests::DesignWindowDriving::clickOn(w, QStringLiteral("CATimeDataCommand(0)"));
    EXPECT_EQ(w.numberOfTimeSteps(), 15 * 12);
}

using design_tests::Typed;
const auto kGFunction = std::function<void(frmBHDesign&)>([](frmBHDesign& w) {
    design_tests::DesignWindowDriving::clickOn(w, QStringLiteral("CAGFunctionCheck"));
});

// Fields whose heating draws more from the ground than the cooling gives it, ever tighter: each
// is sized by its heating at its own length and simulated, in both penalty methods. The
// tightest may instead be refused, naming no change past the 20 F a field is sized for.
TEST_F(LoopTemperatureTest, TighterFieldsAreSizedByTheModeTheirAnnualLoadWorksAgainst) {
    const OneZone heating{{"10", "36"}, {"300", "2500"}};
    const OneZone lessHeating{{"6.0", "22.4"}, {"1830", "2689"}};
    const OneZone moreHeating{{"9.6", "30.4"}, {"1110", "2205"}};
    struct Sized {
        const char* what;
        OneZone zone;
        Typed field;
    };
    const Sized sized[] = {
        {"4 x 4 at 15 ft", heating, Field("4", "4", "15", {})},
        {"4 x 4 at 10 ft", heating, Field("4", "4", "10", {})},
        {"4 x 4 at 8 ft", heating, Field("4", "4", "8", {})},
        {"4 x 4 at 6 ft", heating, Field("4", "4", "6", {})},
        {"5 x 5 at 10 ft", lessHeating, Field("5", "5", "10", {})},
        {"5 x 4 at 8 ft", moreHeating, Field("5", "4", "8", {})},
    };
    for (const bool gFunction : {false, true}) {
        for (const Sized& c : sized) {
            SCOPED_TRACE(std::string(c.what) + (gFunction ? ", g-function" : ""));
            const Calculated shown = calculateNew<frmBHDesign>(
                c.zone, c.field, gFunction ? kGFunction : std::function<void(frmBHDesign&)>{});
            expectSizedBy(shown, 1, 20);
            auto* w = dynamic_cast<frmBHDesign*>(main().ActiveForm());
            ASSERT_NE(w, nullptr);
            expectSimulated(*loads_, *w);
        }
    }
}

TEST_F(LoopTemperatureTest, TheTightestFieldsAreSizedOrRefusedNamingAChangeWithinTheLimit) {
    const OneZone office{{"36", "30"}, {"1000", "1500"}, {"36", "30"}, {"2.5", "2.2"}};
    const OneZone tenOffices{{"360", "300"}, {"1000", "1500"}, {"360", "300"}, {"25", "22"}};
    const std::pair<OneZone, Typed> cases[] = {
        {office, Field("10", "10", "0.01", {})},
        {office, Field("10", "10", "1", {})},
        {office, Field("10", "10", "2", {})},
        {tenOffices, Field("20", "20", "3", {})},
    };
    for (const bool gFunction : {false, true}) {
        for (const auto& [zone, field] : cases) {
            SCOPED_TRACE(std::string(field[2].second) + (gFunction ? " ft, g-function" : " ft"));
            expectSizedOrRefusedWithin(
                calculateNew<frmBHDesign>(zone, field, gFunction ? kGFunction : nullptr), 20);
        }
    }
}

// The same design on ever tighter fields: the length never falls, until the field is refused.
TEST_F(LoopTemperatureTest, TighteningTheFieldNeverShortensTheDesign) {
    const OneZone heating{{"10", "36"}, {"300", "2500"}};
    double last = 0;
    bool refused = false;
    for (const char* separation : {"10", "8", "6", "4", "3", "2", "1", "0.5", "0.2"}) {
        SCOPED_TRACE(separation);
        const Calculated shown = calculateNew<frmBHDesign>(heating, Field("4", "4", separation, {}));
        if (!shown.messages.empty()) {
            expectSizedOrRefusedWithin(shown, 20);
            refused = true;
            break;
        }
        expectSizedBy(shown, 1, 20);
        EXPECT_GE(shown.length[1], last);
        last = shown.length[1];
    }
    EXPECT_TRUE(refused);
}

// On a 55 F ground, a heating inlet above the ground or a cooling inlet below it is refused
// whatever the other mode's annual load does to the ground over the years; the inlet the
// refusal advises lies on the ground's right side, and the design's own inlets size it.
TEST_F(LoopTemperatureTest, AnInletAcrossTheUndisturbedGroundIsRefusedWhateverTheAnnualLoad) {
    const OneZone cooling{{"36", "6"}, {"2500", "300"}};
    const OneZone heating{{"6", "36"}, {"300", "2500"}};
    struct Case {
        OneZone zone;
        int mode;
        const char* inlet;
        bool refused;
    };
    const Case cases[] = {
        {cooling, 1, "64", true}, {cooling, 1, "65", true}, {cooling, 1, "50", false},
        {heating, 0, "50", true}, {heating, 0, "40", true}, {heating, 0, "85", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode == 0 ? "cooling " : "heating ") + c.inlet);
        Typed typed = Field("3", "2", "20", {});
        typed.push_back({"SOGroundTempText", "55"});
        typed.push_back({c.mode == 0 ? "FLInletTempText(0)" : "FLInletTempText(1)", c.inlet});
        const Calculated shown = calculateNew<frmBHDesign>(c.zone, typed);
        if (!c.refused) {
            expectSizedBy(shown, 1 - c.mode, 20);
            continue;
        }
        ASSERT_EQ(shown.messages.size(), 1u);
        EXPECT_EQ(shown.length[c.mode], -1);
        // The last temperature named is the inlet to enter.
        static const QRegularExpression temperature(QStringLiteral("([0-9.]+) °F"));
        double advised = 0;
        for (const auto& found : temperature.globalMatch(shown.messages[0])) {
            advised = found.captured(1).toDouble();
        }
        EXPECT_TRUE(c.mode == 1 ? advised <= 55 : advised >= 55) << advised;
    }
}

// Refusals that name their true cause, on new designs as a user enters them. One bore whose
// loads need more than the longest bore has no neighbour and no change: it needs more bores,
// and two bores size. A cooling inlet below the ground is refused for the inlet, naming no
// fluid warmer than it is. Beside a heating inlet above the ground, cooling, which needs no
// length of its own, is not refused: only the heating's refusal speaks.
TEST_F(LoopTemperatureTest, ARefusalNamesItsTrueCause) {
    const OneZone large{{"600", "480"}, {"1000", "1500"}, {"600", "480"}, {"50", "40"}};
    const OneZone heating{{"6", "36"}, {"300", "2500"}};
    const auto onCold55FGround = [](const char* cooling, const char* heatingInlet) {
        Typed typed = Field("3", "2", "20", {});
        typed.push_back({"SOGroundTempText", "55"});
        typed.push_back({"FLInletTempText(0)", cooling});
        typed.push_back({"FLInletTempText(1)", heatingInlet});
        return typed;
    };
    const QString cooling = modResource::ResourceQText(2839);
    struct Case {
        const char* what;
        OneZone zone;
        Typed typed;
        std::array<const char*, 2> length;  // shown; "" for a mode refused
        QString message;                    // the one warning, or none
    };
    const Case cases[] = {
        {"one bore",
         large,
         Field("1", "1", "20", {}),
         {"", "9219.1"},
         modResource::ResourceQText(11707).arg(cooling, "11,966 ft", "10,000 ft")},
        {"two bores", large, Field("2", "1", "20", {}), {"12053.8", "9052.8"}, {}},
        {"a cooling inlet of 53 F",
         heating,
         onCold55FGround("53", "50"),
         {"", "2008.3"},
         modResource::ResourceQText(11706).arg("53.0 °F", "55.0 °F")},
        {"a heating inlet of 57 F",
         heating,
         onCold55FGround("85", "57"),
         {"0.0", ""},
         modResource::ResourceQText(11705).arg("57.0 °F", "55.0 °F")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Calculated shown = calculateNew<frmBHDesign>(c.zone, c.typed);
        ASSERT_EQ(shown.messages.size(), c.message.isEmpty() ? 0u : 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(shown.messages[0], c.message);
        }
        EXPECT_EQ(shown.stale, !c.message.isEmpty());
        const auto* w = dynamic_cast<frmBHDesign*>(main().ActiveForm());
        ASSERT_NE(w, nullptr);
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_EQ(design_tests::DesignWindowDriving::text(
                          *w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode)),
                      c.length[mode])
                << mode;
        }
    }
}

}  // namespace
}  // namespace borehole_tests
