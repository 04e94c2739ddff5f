// The inlet temperature of each mode against the water at circuit depth of its season: Calculate
// sizes no mode with load whose fluid the water does not take, however the two temperatures
// came together (typed, read from a design or defaults file, pulled through the link), and the
// files keep both temperatures as they were saved.
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <vector>
#include <stdexcept>

#include "shell/LoadsWindow.h"
#include "shell/modResource.h"
#include "design/surfacewater/SurfaceWaterFiles.h"
#include "design/surfacewater/SurfaceWaterSizing.h"
#include "design/surfacewater/tests/SurfaceWaterWindowFixture.h"
#include "loads/LoadsPanel.h"
#include "platform/ProgramFolder.h"

namespace surfacewater {
namespace {

TEST(RefusedCircuitsTest, EachModeWithLoadNeedsItsInletOnItsSideOfTheWater) {
    constexpr auto kNone = CircuitRefusal::None;
    constexpr auto kInlet = CircuitRefusal::Inlet;
    struct Case {
        const char* what;
        PerMode inlet, water, load;
        std::array<CircuitRefusal, 2> refused;
    };
    const Case cases[] = {
        {"both inlets a tenth on their side", {46.1, 39.1}, {46, 39.2}, {36, 30}, {}},
        {"cooling at the summer water", {46, 36}, {46, 39.2}, {36, 30}, {kInlet, kNone}},
        {"cooling below it", {40, 36}, {46, 39.2}, {36, 30}, {kInlet, kNone}},
        {"heating at the winter water", {85, 39.2}, {46, 39.2}, {36, 30}, {kNone, kInlet}},
        {"heating above it", {85, 50}, {46, 39.2}, {36, 30}, {kNone, kInlet}},
        {"both", {40, 50}, {46, 39.2}, {36, 30}, {kInlet, kInlet}},
        // A mode without load has nothing to size.
        {"heating above the water without load", {85, 50}, {46, 39.2}, {36, 0}, {}},
        {"cooling below the water without load", {40, 36}, {46, 39.2}, {0, 30}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfaceWaterDesign d;
        d.inletTemp = c.inlet;
        d.waterLoopTemp = c.water;
        d.results.peakLoad = c.load;
        // No header runs: the circuits return the fluid at the inlet temperature.
        d.results.approachTemp = {c.inlet[0] - c.water[0], c.inlet[1] - c.water[1]};
        EXPECT_EQ(RefusedCircuits(d), c.refused);
        for (int mode = 0; mode <= 1; ++mode) {
            const bool wrongSide = mode == 0 ? c.inlet[0] <= c.water[0] : c.inlet[1] >= c.water[1];
            EXPECT_EQ(WaterTakesInlet(d, mode), !wrongSide) << mode;
        }
    }
}

class InletAgainstWaterTest : public SurfaceWaterWindowFixture {
protected:
    // What Calculate says of a refused mode, temperatures in deg F as the boxes show them.
    static QString Refusal(int mode, const char* inlet, const char* water) {
        const QString unit = QLatin1Char(' ') + modResource::ResourceQText(2206);
        return modResource::ResourceQText(mode == 0 ? 11740 : 11741)
            .arg(QLatin1String(inlet) + unit, QLatin1String(water) + unit);
    }

    // Calculate names the refused mode and shows no length for it; the other mode is sized.
    void expectRefused(frmSWDesign& w, int mode, const QString& message) {
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_EQ(messageTexts(), std::vector<QString>{message});
        EXPECT_TRUE(w.ResultsMarkedStale());
        EXPECT_EQ(w.design().results.totalLength[mode], 0);
        EXPECT_GT(w.design().results.totalLength[1 - mode], 0);
        for (const int copy : {mode, mode + 4}) {
            EXPECT_EQ(text(w, QStringLiteral("CATotalLengthLabel(%1)").arg(copy)), "");
            EXPECT_EQ(text(w, QStringLiteral("CALoopLengthLabel(%1)").arg(copy)), "");
        }
    }

    // Calculate sizes both modes without a word of its inlets.
    void expectSized(frmSWDesign& w) {
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_TRUE(messageTextsBesideUnitCapacity().empty());
        EXPECT_FALSE(w.ResultsMarkedStale());
        EXPECT_GT(w.design().results.totalLength[0], 0);
        EXPECT_GT(w.design().results.totalLength[1], 0);
    }

    // A design file of the built-in design with these temperatures, linked to the example
    // house's zone file in the average block loads window when `linked`.
    std::filesystem::path designFile(const char* name, PerMode inlet, PerMode water,
                                      bool linked = false) {
        SurfaceWaterDesignFile file;
        file.design.inletTemp = inlet;
        file.design.waterLoopTemp = water;
        if (linked) file.link = {"frmAvgBlock", "", "Example House.zon", "zones", 1};
        const auto path = here(name);
        WriteSurfaceWaterDesignFile(path, file);
        return path;
    }
};

TEST_F(InletAgainstWaterTest, ATypedTemperatureOnTheWrongSideIsRefusedByCalculate) {
    struct Case {
        const char* what;
        const char* box;
        const char* typed;
        int mode;  // refused; -1 none
        const char* inlet;
        const char* water;
    };
    const Case cases[] = {
        {"cooling inlet at the summer water", "FLInletTempText(0)", "46", 0, "46.0", "46.0"},
        {"cooling inlet in the compact panel", "FLInletTempText(2)", "30", 0, "30.0", "46.0"},
        {"heating inlet above the winter water", "FLInletTempText(3)", "40", 1, "40.0", "39.2"},
        // Calculate while the water box still holds the focus: its own check has not run.
        {"winter water typed below the inlet", "WALoopTempText(1)", "30", 1, "36.0", "30.0"},
        {"heating inlet half a degree below the water", "FLInletTempText(1)", "38.7", -1, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmSWDesign& w = newSurfaceWater();
        giveZone(w, 36, 30);
        type(w, c.box, c.typed);
        if (c.mode < 0) {
            expectSized(w);
        } else {
            expectRefused(w, c.mode, Refusal(c.mode, c.inlet, c.water));
        }
        closeAnswering(w, {platform::Answer::No});
    }
}

// An inlet on its side of the water that the headers take past it: the default headers cool
// heating's fluid on its way to the heat pumps, so even fluid the circuits return at the winter
// water reaches the heat pumps below a heating inlet a tenth below that water. Refused naming
// the headers and the temperature they deliver, with no length and no approach.
TEST_F(InletAgainstWaterTest, AnInletTheHeadersTakePastTheWaterIsRefusedNamingThem) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    type(w, "FLInletTempText(1)", "39.1");
    const auto fahrenheit = [](const char* shown) {
        return QLatin1String(shown) + QLatin1Char(' ') + modResource::ResourceQText(2206);
    };
    expectRefused(w, 1,
                  modResource::ResourceQText(11743).arg(fahrenheit("39.2"), fahrenheit("39.0"),
                                                        fahrenheit("39.1")));
    EXPECT_EQ(text(w, "CAApproachTempLabel(1)"), "");
    EXPECT_NE(text(w, "CAApproachTempLabel(0)"), "");
    // A units switch keeps the refusal's blanks.
    click("Metric");
    EXPECT_EQ(text(w, "CAApproachTempLabel(1)"), "");
    EXPECT_EQ(text(w, "CATotalLengthLabel(1)"), "");
}

// A refusal keeps nothing of the run before it: the refused mode shows its results for the
// inlet shown but no approach, as no fluid the circuits return serves it; the other mode shows
// its sizing, and a new design sizes the other mode at once.
TEST_F(InletAgainstWaterTest, ARefusedModeShowsNothingFoundBesideTheOtherModesSizing) {
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    enter(w, "FLInletTempText(1)", "32");
    expectSized(w);
    const QString coolingLength = text(w, "CATotalLengthLabel(0)");
    const QString coolingInlet = text(w, "CAUnitInletLabel(0)");
    EXPECT_NE(text(w, "CAApproachTempLabel(1)"), "");

    enter(w, "FLInletTempText(1)", "40");
    expectRefused(w, 1, Refusal(1, "40.0", "39.2"));
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), coolingLength);
    EXPECT_EQ(text(w, "CAUnitInletLabel(0)"), coolingInlet);
    // The heat pumps' side of a loop not sized is none of the design's.
    for (const char* row : {"CAUnitInletLabel(1)", "CAUnitOutletLabel(1)", "CAApproachTempLabel(1)",
                            "CATotalCapacityLabel(1)", "CAPeakDemandLabel(1)", "CAPumpCOPLabel(1)",
                            "CASystemCOPLabel(1)"}) {
        EXPECT_EQ(text(w, QString::fromLatin1(row)), "") << row;
    }
    closeAnswering(w, {platform::Answer::No});

    frmSWDesign& fresh = newSurfaceWater();
    giveZone(fresh, 36, 30);
    enter(fresh, "FLInletTempText(1)", "40");
    expectRefused(fresh, 1, Refusal(1, "40.0", "39.2"));
    EXPECT_EQ(text(fresh, "CATotalLengthLabel(0)"), coolingLength);
    EXPECT_EQ(text(fresh, "CAPeakLoadLabel(0)"), "36.0");
    closeAnswering(fresh, {platform::Answer::No});
}

// The governing mark follows the results shown: a refusal leaves no mode marked, neither the
// refused one as the run before marked it nor the sized one greyed.
TEST_F(InletAgainstWaterTest, ARefusalMarksNoModeAsGoverning) {
    using namespace design_colours;
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 20, 36);
    enter(w, "FLInletTempText(1)", "32");
    expectSized(w);
    expectTexts(w, {{"CATotalLengthLabel(0)", "683.5"}, {"CATotalLengthLabel(1)", "790.9"}});
    EXPECT_EQ(colour(w, "CATopLabel(0)"), kGrey);
    EXPECT_EQ(colour(w, "CATopLabel(1)"), kHeatingColour);

    enter(w, "FLInletTempText(1)", "40");
    expectRefused(w, 1, Refusal(1, "40.0", "39.2"));
    EXPECT_EQ(colour(w, "CATopLabel(0)"), kCoolingColour);
    EXPECT_EQ(colour(w, "CATopLabel(1)"), kHeatingColour);
    for (const char* row : {"CATotalLengthLabel", "CALoopLengthLabel", "CAUnitInletLabel",
                            "CAPeakLoadLabel", "CAApproachTempLabel"}) {
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_NE(colour(w, QStringLiteral("%1(%2)").arg(QLatin1String(row)).arg(mode)), kGrey)
                << row << mode;
        }
    }

    // Sized again: the longer heating loop governs once more.
    enter(w, "FLInletTempText(1)", "32");
    expectSized(w);
    EXPECT_EQ(colour(w, "CATopLabel(0)"), kGrey);
    EXPECT_EQ(colour(w, "CATotalLengthLabel(0)"), kGrey);
    EXPECT_EQ(colour(w, "CATopLabel(1)"), kHeatingColour);
}

TEST_F(InletAgainstWaterTest, TheMessageNamesEveryRefusedModeInTheWindowsUnits) {
    click("Metric");
    frmSWDesign& w = newSurfaceWater();
    giveZone(w, 36, 30);
    type(w, "FLInletTempText(0)", "5");   // 41 deg F, below the summer water of 46
    type(w, "FLInletTempText(1)", "10");  // 50 deg F, above the winter water of 39.2
    const QString unit = QLatin1Char(' ') + modResource::ResourceQText(2205);
    dialogs.messages.clear();
    clickOn(w, "CACalculateCommand(0)");
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{
                  modResource::ResourceQText(11740).arg("5.0" + unit, "7.8" + unit) + "\r\r" +
                  modResource::ResourceQText(11741).arg("10.0" + unit, "4.0" + unit)});
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    // Still no length once the units switch, and the lengths of the next sizing once the
    // inlets are on their side of the water.
    click("English");
    EXPECT_EQ(text(w, "CATotalLengthLabel(0)"), "");
    EXPECT_EQ(text(w, "CATotalLengthLabel(5)"), "");
    enter(w, "FLInletTempText(0)", "85");
    enter(w, "FLInletTempText(1)", "36");
    expectSized(w);
    EXPECT_NE(text(w, "CATotalLengthLabel(0)"), "");
    EXPECT_NE(text(w, "CATotalLengthLabel(5)"), "");
}

TEST_F(InletAgainstWaterTest, ADesignFileKeepsBothTemperaturesAndCalculateRefuses) {
    struct Case {
        const char* what;
        PerMode inlet, water;
        int mode;
        const char* shownInlet;
        const char* shownWater;
    };
    const Case cases[] = {
        {"heating inlet above the winter water", {85, 50}, {46, 39.2}, 1, "50.0", "39.2"},
        {"heating inlet at the winter water", {85, 39.2}, {46, 39.2}, 1, "39.2", "39.2"},
        {"cooling inlet below the summer water", {40, 36}, {46, 39.2}, 0, "40.0", "46.0"},
        // An inlet next to the end of its range, which no water temperature can answer.
        {"cooling inlet of a tenth", {0.1, 36}, {46, 39.2}, 0, "0.1", "46.0"},
    };
    int opened = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Wrong side " + std::to_string(++opened) + ".zav";
        dialogs.messages.clear();
        frmSWDesign& w = openSurfaceWater(designFile(name.c_str(), c.inlet, c.water));
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_EQ(w.design().inletTemp, c.inlet);
        EXPECT_EQ(w.design().waterLoopTemp, c.water);
        EXPECT_FALSE(w.ResultsMarkedStale());
        giveZone(w, 36, 30);
        expectRefused(w, c.mode, Refusal(c.mode, c.shownInlet, c.shownWater));
        closeAnswering(w, {platform::Answer::No});
    }
}

TEST_F(InletAgainstWaterTest, ADefaultsFileKeepsBothTemperaturesAndCalculateRefuses) {
    struct Case {
        const char* what;
        PerMode inlet;
        int mode;
        const char* shownInlet;
        const char* shownWater;
    };
    const Case cases[] = {
        {"heating inlet above the winter water", {85, 45}, 1, "45.0", "39.2"},
        {"cooling inlet at the summer water", {46, 36}, 0, "46.0", "46.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SurfaceWaterDefaults defaults;
        defaults.design.inletTemp = c.inlet;
        WriteSurfaceWaterDefaultsFile(platform::ProgramFolder() / "vtysw.ini", defaults);
        dialogs.messages.clear();
        frmSWDesign& w = newSurfaceWater();
        EXPECT_TRUE(messageTexts().empty());
        EXPECT_EQ(w.design().inletTemp, c.inlet);
        EXPECT_EQ(w.design().waterLoopTemp, SurfaceWaterDesign().waterLoopTemp);
        giveZone(w, 36, 30);
        expectRefused(w, c.mode, Refusal(c.mode, c.shownInlet, c.shownWater));
        closeAnswering(w, {platform::Answer::No});
    }
}

class LinkedInletTest : public InletAgainstWaterTest {
protected:
    void SetUp() override {
        InletAgainstWaterTest::SetUp();
        LayOutExampleHouse();
    }

    // `path` opened with its average block loads window, whose design inlets become 85 / 50
    // deg F, as a new loads window has them.
    frmSWDesign& openLinked(const std::filesystem::path& path) {
        frmSWDesign& w = openSurfaceWater(path);
        LoadsWindow* loads = w.LoadsHome();
        if (loads == nullptr) throw std::runtime_error("the loads window did not reopen");
        EXPECT_EQ(w.linkType(), "frmAvgBlock");
        loads->loadsPanel().conditions().inletTemp = {85, 50};
        return w;
    }
};

TEST_F(LinkedInletTest, AnInletTheLinkBringsIsCheckedByCalculate) {
    frmSWDesign& w = openLinked(designFile("Linked.zav", {55, 36}, {46, 39.2}, true));
    expectRefused(w, 1, Refusal(1, "50.0", "39.2"));
    EXPECT_EQ(w.design().inletTemp[1], 50);
    EXPECT_EQ(w.design().waterLoopTemp[1], 39.2);

    // Raising the winter water above the inlet lets Calculate size.
    enter(w, "WALoopTempText(1)", "55");
    expectSized(w);
}

TEST_F(LinkedInletTest, ASavedDesignReopensWithItsWaterTemperaturesAndSizesAlike) {
    struct Case {
        const char* what;
        PerMode water;
        bool sized;
    };
    const Case cases[] = {
        {"winter water above the linked inlet", {46, 55}, true},
        {"winter water below the linked inlet", {46, 39.2}, false},
    };
    int saved = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Pond " + std::to_string(++saved) + ".zav";
        frmSWDesign& w = openLinked(designFile(name.c_str(), {55, 36}, c.water, true));
        dialogs.messages.clear();
        clickOn(w, "CACalculateCommand(0)");
        EXPECT_EQ(messageTextsBesideUnitCapacity().empty(), c.sized);
        const SizingResults before = w.design().results;
        const QString shown = text(w, "CATotalLengthLabel(1)");
        const auto path = here(("Saved " + name).c_str());
        w.saveZAVFile(path);
        closeAnswering(w, {platform::Answer::No, platform::Answer::No});

        frmSWDesign& reopened = openLinked(path);
        EXPECT_EQ(reopened.design().waterLoopTemp, c.water);
        dialogs.messages.clear();
        clickOn(reopened, "CACalculateCommand(0)");
        EXPECT_EQ(messageTextsBesideUnitCapacity().empty(), c.sized);
        EXPECT_EQ(reopened.design().inletTemp, (PerMode{85, 50}));
        EXPECT_EQ(reopened.design().waterLoopTemp, c.water);
        EXPECT_EQ(reopened.design().results.totalLength, before.totalLength);
        EXPECT_EQ(text(reopened, "CATotalLengthLabel(1)"), shown);
        closeAnswering(reopened, {platform::Answer::No, platform::Answer::No});
    }
}

}  // namespace
}  // namespace surfacewater
