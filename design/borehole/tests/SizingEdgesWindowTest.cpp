// The sizing's edges as a user meets them, each on one zone linked to a new design: a fixed
// length whose ground changes beyond the sizing's limit, the fixed length in a hybrid run, a mode
// the change helps beyond the limit, a Calculate after a refused one, and a grid file whose bores
// are not the rows boxes' count.
#include <QSlider>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/tests/OfficeZoneLoads.h"
#include "platform/ProgramFolder.h"

namespace borehole_tests {
namespace {

using design_tests::Typed;
using Driving = design_tests::DesignWindowDriving;

class SizingEdgesTest : public design_tests::LoopTemperatureTest<BoreholeWindowTest> {
protected:
    // A new design linked to `zone`, with the g-function and the fixed-length mode ticked as
    // asked, and the boxes typed; not yet calculated.
    frmBHDesign& linkedNew(const OneZone& zone, const Typed& typed, bool gFunction = false,
                           bool fixedLength = false) {
        typeOneZone(zone);
        frmBHDesign& w = newWindow();
        click("mnuLink");
        if (gFunction) clickOn(w, "CAGFunctionCheck");
        if (fixedLength) clickOn(w, "PAFixedLengthModeCheck");
        for (const auto& [box, value] : typed) {
            enter(w, QString::fromLatin1(box), QString::fromLatin1(value));
        }
        return w;
    }
    static double perBore(const frmBHDesign& w, int mode) {
        return text(w, QStringLiteral("CABoreholeLengthLabel(%1)").arg(mode))
            .remove(QLatin1Char(','))
            .toDouble();
    }
    // A load balance's slider moved, which calculates again.
    void slide(frmBHDesign& w, int index, int percent) {
        dialogs.messages.clear();
        control<QSlider>(w, QStringLiteral("CAHybridSlider(%1)").arg(index)).setValue(percent);
    }
};

// At 15 ft a bore the ground cools by 40.1 F: the inlets stand, and one message names the
// length a bore that the sizing, at those inlets, takes to hold the change to 20 F (a hair over
// 30.0 ft), rounded up to the 30.1 ft that holds it.
TEST_F(SizingEdgesTest, AFixedLengthPastTheChangeLimitSaysSoAndNamesTheLengthThatHoldsIt) {
    const OneZone zone{{"35.8", "8.8"}, {"313", "2459"}};
    frmBHDesign& fixed =
        linkedNew(zone, Field("5", "2", "3", {{"PASeparationText(3)", "15"}}), false, true);
    calculate(fixed);
    const QString said = modResource::ResourceQText(11709).arg(
        modResource::ResourceQText(2840), QStringLiteral("-40.1 °F"), QStringLiteral("20.0 °F"),
        QStringLiteral("30.1 ft"));
    EXPECT_EQ(messageTexts(), std::vector<QString>{said});
    EXPECT_FALSE(fixed.ResultsMarkedStale());
    const QByteArray cooling = text(fixed, "CAUnitInletLabel(0)").toLatin1();
    const QByteArray heating = text(fixed, "CAUnitInletLabel(1)").toLatin1();
    EXPECT_EQ(text(fixed, "CASoilTempChangeLabel(1)"), "-40.1");

    frmBHDesign& sized = linkedNew(zone, Field("5", "2", "3",
                                                 {{"FLInletTempText(0)", cooling.constData()},
                                                  {"FLInletTempText(1)", heating.constData()}}));
    calculate(sized);
    EXPECT_EQ(text(sized, "CABoreholeLengthLabel(1)"), "30.0");
    EXPECT_EQ(text(sized, "CASoilTempChangeLabel(1)"), "-20.0");
}

// With 30 % of the heating on a boiler, the heating inlet found at 150 ft a bore is one at
// which the same hybrid sizing needs 150 ft a bore again.
TEST_F(SizingEdgesTest, AHybridFixedLengthRatesTheUnitsAtTheGroundsShare) {
    const OneZone zone{{"10", "36"}, {"300", "2500"}};
    frmBHDesign& fixed =
        linkedNew(zone, Field("4", "4", "20", {{"PASeparationText(3)", "150"}}), false, true);
    calculate(fixed);
    slide(fixed, 1, 30);
    const QByteArray heating = text(fixed, "CAUnitInletLabel(1)").toLatin1();

    frmBHDesign& sized =
        linkedNew(zone, Field("4", "4", "20", {{"FLInletTempText(1)", heating.constData()}}));
    calculate(sized);
    slide(sized, 1, 30);
    EXPECT_NEAR(perBore(sized, 1), 150.0, 0.02 * 150.0) << heating.constData();
}

// (a) Heating refused for its inlet beside cooling that its energy warms no more than it cools:
// cooling's own length would show the ground 125 F colder; it shows 0.0 in both methods, and
// only heating's refusal is said. (b) Cooling's peak on a tower, its energy in the ground:
// heating, warmed beyond 20 F, shows its own length with the g-function, not refused.
TEST_F(SizingEdgesTest, AModeTheChangeHelpsBeyondTheLimitNeverShowsThatChangeBesideAnother) {
    const OneZone heatingHeavy{{"36", "60"}, {"100", "3000"}, {"36", "60"}};
    for (const bool gFunction : {false, true}) {
        SCOPED_TRACE(gFunction ? "g-function" : "line source");
        frmBHDesign& w = linkedNew(heatingHeavy,
                                   Field("3", "1", "10",
                                           {{"SOGroundTempText", "55"},
                                            {"FLInletTempText(0)", "85"},
                                            {"FLInletTempText(1)", "58"}}),
                                   gFunction);
        calculate(w);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].startsWith(
            modResource::ResourceQText(11705).section(QLatin1Char(':'), 0, 0)));
        EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "0.0");
        EXPECT_EQ(text(w, "CASoilTempChangeLabel(0)"), "0.0");
    }

    const OneZone coolingHeavy{{"60", "36"}, {"2500", "100"}, {"60", "36"}};
    frmBHDesign& w = linkedNew(coolingHeavy,
                               Field("2", "1", "10",
                                       {{"SOGroundTempText", "55"},
                                        {"FLInletTempText(0)", "85"},
                                        {"FLInletTempText(1)", "40"}}),
                               true);
    calculate(w);
    clickOn(w, "CAPeakOnlyCheck(0)");
    slide(w, 0, 100);
    EXPECT_TRUE(messageTexts().empty());
    EXPECT_FALSE(w.ResultsMarkedStale());
    EXPECT_GT(perBore(w, 1), 1.0);
    EXPECT_GT(text(w, "CASoilTempChangeLabel(1)").toDouble(), 20.0);
}

// Cooling refused for its inlet, then heating: the second Calculate shows cooling as a new
// design at its inlets does, in both methods.
TEST_F(SizingEdgesTest, ACalculateAfterARefusedOneShowsOnlyItsOwnRefusals) {
    struct Case {
        bool gFunction;
        const char* across;
        const char* down;
        const char* separation;
        const char* coolingTotal;
    };
    const OneZone zone{{"6", "36"}, {"300", "2500"}};
    for (const Case& c : {Case{false, "3", "2", "20", "0.0"}, Case{true, "2", "3", "4", "23.0"}}) {
        SCOPED_TRACE(c.gFunction ? "g-function" : "line source");
        frmBHDesign& w = linkedNew(zone,
                                   Field(c.across, c.down, c.separation,
                                           {{"SOGroundTempText", "55"},
                                            {"FLInletTempText(0)", "53"},
                                            {"FLInletTempText(1)", "50"}}),
                                   c.gFunction);
        calculate(w);
        EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "");
        enter(w, "FLInletTempText(0)", "85");
        enter(w, "FLInletTempText(1)", "57");
        calculate(w);
        ASSERT_EQ(messageTexts().size(), 1u);
        EXPECT_TRUE(messageTexts()[0].startsWith(
            modResource::ResourceQText(11705).section(QLatin1Char(':'), 0, 0)));
        EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), c.coolingTotal);
        EXPECT_EQ(text(w, "CATotalLengthLabel(1)"), "");
    }
}

// Three bores in a grid file, the rows boxes left at 6 x 4, cooling far outweighing heating:
// the sizing at the inlets found for 200 ft a bore needs 200 ft a bore again, with the same
// change.
TEST_F(SizingEdgesTest, AGridFilesBoresGiveTheDepthOnEveryPath) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    writeFile(grid / "three.txt", "metric\n0,0\n4.5,0\n9,0\n");
    const OneZone zone{{"36", "30"}, {"2500", "100"}};
    const auto withGridFile = [&](frmBHDesign& w) {
        clickOn(w, "PAUseExternalFileCheck(1)");
        dialogs.fileAnswers.push_back(QString::fromStdString((grid / "three.txt").string()));
        clickOn(w, "PAGridBrowseCommand(0)");
    };
    frmBHDesign& fixed = linkedNew(zone, {});
    withGridFile(fixed);
    clickOn(fixed, "PAFixedLengthModeCheck");
    enter(fixed, "PASeparationText(3)", "200");
    calculate(fixed);
    EXPECT_TRUE(messageTexts().empty());
    const QByteArray cooling = text(fixed, "CAUnitInletLabel(0)").toLatin1();
    const QByteArray heating = text(fixed, "CAUnitInletLabel(1)").toLatin1();

    frmBHDesign& sized = linkedNew(zone, {});
    withGridFile(sized);
    enter(sized, "FLInletTempText(0)", cooling.constData());
    enter(sized, "FLInletTempText(1)", heating.constData());
    calculate(sized);
    EXPECT_NEAR(perBore(sized, 0), 200.0, 0.02 * 200.0);
    EXPECT_EQ(text(sized, "CASoilTempChangeLabel(0)"), text(fixed, "CASoilTempChangeLabel(0)"));
}

}  // namespace
}  // namespace borehole_tests
