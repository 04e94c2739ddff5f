// The fixed-length mode as a designer uses it: one zone typed into the average block loads
// window, a new design linked to it, its field entered, Fixed Length Mode ticked, the length a
// bore typed, and Calculate. The inlets it shows are checked against a second new design that
// sizes the same field at those inlets.
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "loads/LoadsPanel.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace borehole_tests {
namespace {

using design_tests::Typed;
using Driving = design_tests::DesignWindowDriving;

struct FixedCase {
    const char* what;
    std::array<const char*, 2> load, hours;  // kBtu/h in the first block; full-load hours
    std::array<const char*, 3> field;        // across, down, separation
    bool gFunction;
    const char* lengthABore;
};

class FixedLengthTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest>,
                        public testing::WithParamInterface<FixedCase> {
protected:
    // What a design shows after Calculate, with its inlets as shown.
    struct Shown {
        Calculated calculated;
        std::array<QString, 2> inlet;
        std::array<double, 2> perBore{};
    };

    Shown calculateNewDesign(const FixedCase& c, const Typed& more, bool fixedLength) {
        Typed typed{{"PAPatternRowsText(0)", c.field[0]},
                    {"PAPatternRowsText(1)", c.field[1]},
                    {"PASeparationText(0)", c.field[2]}};
        typed.insert(typed.end(), more.begin(), more.end());
        const bool gFunction = c.gFunction;
        Shown shown;
        shown.calculated = calculateNew<frmBHDesign>(
            OneZone{c.load, c.hours}, typed, [gFunction, fixedLength](frmBHDesign& w) {
                if (gFunction) Driving::clickOn(w, QStringLiteral("CAGFunctionCheck"));
                if (fixedLength) Driving::clickOn(w, QStringLiteral("PAFixedLengthModeCheck"));
            });
        const auto* w = dynamic_cast<const frmBHDesign*>(main().ActiveForm());
        if (w == nullptr) throw std::runtime_error("no borehole design window");
        for (int mode = 0; mode <= 1; ++mode) {
            shown.inlet[mode] = Driving::text(*w, QStringLiteral("CAUnitInletLabel(%1)").arg(mode));
            shown.perBore[mode] =
                Driving::text(*w, QStringLiteral("CABoreholeLengthLabel(%1)").arg(mode))
                    .remove(QLatin1Char(','))
                    .toDouble();
        }
        return shown;
    }
};

// Without a word, each loaded mode's inlet is the one at which a second design sizes the same
// field to the fixed length, with the ground changed as much. A mode far past its need enters
// at the 62 F ground, which the sizing refuses: it needs no length of its own.
TEST_P(FixedLengthTest, SizingAtTheInletsFoundNeedsTheFixedLength) {
    const FixedCase& c = GetParam();
    const Shown fixed = calculateNewDesign(c, {{"PASeparationText(3)", c.lengthABore}}, true);
    EXPECT_TRUE(fixed.calculated.messages.empty());
    EXPECT_FALSE(fixed.calculated.stale);
    EXPECT_EQ(fixed.calculated.change[0], fixed.calculated.change[1]);
    // The inlets found are the design's results: the zone keeps its own, 85 / 50 F.
    EXPECT_EQ(loads_->loadsPanel().conditions().inletTemp, (std::array<double, 2>{85, 50}));
    const double lengthABore = std::atof(c.lengthABore);

    const QByteArray cooling = fixed.inlet[0].toLatin1();
    const QByteArray heating = fixed.inlet[1].toLatin1();
    const Shown sized = calculateNewDesign(
        c, {{"FLInletTempText(0)", cooling.constData()}, {"FLInletTempText(1)", heating.constData()}},
        false);
    int checked = 0;
    for (int mode = 0; mode <= 1; ++mode) {
        if (fixed.inlet[mode] == QLatin1String("62.0")) continue;
        EXPECT_NEAR(sized.perBore[mode], lengthABore, 0.02 * lengthABore) << mode;
        const double change = fixed.calculated.change[mode];
        EXPECT_NEAR(sized.calculated.change[mode], change, 0.03 * std::abs(change) + 0.1) << mode;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// An ordinary field, two tight ones (on one of which the sizing passes ran away) and a tight
// field with the g-function.
const FixedCase kTable[] = {
    {"FourByFourAt20ft", {"10", "36"}, {"300", "2500"}, {"4", "4", "20"}, false, "150"},
    {"FiveByTwoAt3ft", {"35.8", "8.8"}, {"313", "2459"}, {"5", "2", "3"}, false, "61"},
    {"EightByEightAt5ft", {"24.2", "33.1"}, {"268", "2340"}, {"8", "8", "5"}, false, "96"},
    {"TwoByThreeAt4ftGFunction", {"22.0", "6.5"}, {"2850", "2703"}, {"2", "3", "4"}, true, "162"},
};
INSTANTIATE_TEST_SUITE_P(Fields, FixedLengthTest, testing::ValuesIn(kTable),
                         [](const testing::TestParamInfo<FixedCase>& info) {
                             return std::string(info.param.what);
                         });

using FarPastTheNeedTest = design_tests::LoopTemperatureTest<BoreholeWindowTest>;

// The office zone's design of 24 bores needs far less than 300 ft a bore: at such lengths
// neither inlet lies on the 62 F ground's far side.
TEST_F(FarPastTheNeedTest, NoInletLiesOnTheGroundsFarSide) {
    for (const char* lengthABore : {"300", "1000"}) {
        frmBHDesign& w = newWindow();
        click("mnuLink");
        clickOn(w, "PAFixedLengthModeCheck");
        enter(w, "PASeparationText(3)", lengthABore);
        calculate(w);
        const Calculated shown = shownBy(w);
        const double inlet[2] = {text(w, "CAUnitInletLabel(0)").toDouble(),
                                 text(w, "CAUnitInletLabel(1)").toDouble()};
        EXPECT_TRUE(shown.messages.empty());
        EXPECT_GE(inlet[0], 62.0);
        EXPECT_LE(inlet[1], 62.0);
    }
}

// A field without length has no inlet for it: the window says so in text 9050 alone, names no
// number, shows neither mode's length and keeps the results stale.
TEST_F(FarPastTheNeedTest, AFieldWithoutLengthSaysTheFixedLengthFailed) {
    frmBHDesign& w = newWindow();
    click("mnuLink");
    clickOn(w, "PAFixedLengthModeCheck");
    const std::array<double, 2> inlet = w.design().inletTemp;
    w.design().fixedLength = 0;
    calculate(w);
    EXPECT_EQ(messageTexts(), std::vector<QString>{modResource::ResourceQText(9050)});
    EXPECT_EQ(w.design().inletTemp, inlet);
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(mode)), "");
        EXPECT_EQ(text(w, QStringLiteral("CASoilTempChangeLabel(%1)").arg(mode)), "");
    }
    EXPECT_TRUE(w.ResultsMarkedStale());
}

}  // namespace
}  // namespace borehole_tests
