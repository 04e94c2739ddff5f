// What the user types for a design in the loads window is that design's from the first key: a
// switch, a link, a close, a fixed-length Calculate or a cancelled question never drops it, and
// the zone file gets it only through a Yes or a Save. Driven as the user drives the windows:
// boxes found by name, typed, clicked, read back; every zone file compared by its lines.
#include <QLineEdit>

#include <filesystem>
#include <string>

#include "app/tests/ZonesHeldByTheirDesignFixture.h"
#include "shell/LoadsWindow.h"
#include "shell/modResource.h"

namespace {

namespace fs = std::filesystem;
using app_tests::kCoolingGainLine;
using app_tests::kCoolingInletLine;
using app_tests::kFlowLine;
using app_tests::kHeatingInletLine;
using app_tests::kSavedSinceText;
using app_tests::ZonesHeldByTheirDesignTest;
using platform::Answer;

// A fixed-length borehole's Calculate finds its inlets; they are its results, never the inlets
// the user typed for its zones or those the zone file holds.
TEST_F(ZonesHeldByTheirDesignTest, AFixedLengthCalculateNeverReplacesTypedInlets) {
    const fs::path file = zoneFile("z.zon");
    QWidget& block = blockLoadsWith(file, "40", "30");
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    fixLength(borehole);
    calculate(borehole);
    DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
    calculate(pond);
    // A design linked after the Calculate takes the file's inlets, not those found.
    activate(block);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "85.0");

    activate(borehole);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "85.0");
    activate(block);
    enter(block, QStringLiteral("LOInletTempText(0)"), QStringLiteral("90"));
    enter(block, QStringLiteral("LOInletTempText(1)"), QStringLiteral("34"));
    enter(block, QStringLiteral("LOGainsText(0)"), QStringLiteral("36.5"));
    activate(pond);
    activate(borehole);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "90.0");
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(1)")), "34.0");
    // A Calculate after the typing finds the inlets again and leaves the typed ones.
    calculate(borehole);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "90.0");

    // The loads window's own Save writes them; a switch and another Save keep them.
    saveZones(block, file);
    EXPECT_EQ(line(file, kCoolingInletLine), "90");
    EXPECT_EQ(line(file, kHeatingInletLine), "34");
    activate(pond);
    activate(borehole);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "90.0");
    activate(block);
    enter(block, QStringLiteral("LOGainsText(0)"), QStringLiteral("37"));
    saveZones(block, file);
    EXPECT_EQ(line(file, kCoolingGainLine), "37");
    EXPECT_EQ(line(file, kCoolingInletLine), "90");

    // Unticked, the design takes the typed inlets for its own.
    activate(block);
    enter(block, QStringLiteral("LOInletTempText(0)"), QStringLiteral("95.5"));
    activate(borehole);
    clickOn(borehole, QStringLiteral("PAFixedLengthModeCheck"));
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "95.5");
    EXPECT_EQ(text(borehole, QStringLiteral("FLInletTempText(0)")), "95.5");

    EXPECT_EQ(closeSavingZones(borehole), 1u);
    EXPECT_EQ(gainAndInlets(file), (Written{"37", "95.5", "34"}));
}

// A house of custom units (40 / 2.8 and 30 / 2.4 kBtu/h-kW) saved as `file`, a borehole of
// 6 x 4 bores at 20 ft fixed at 150 ft a bore and a pond, both calculated and saved; inlets
// 90 / 34 and a gain of 36.5 then typed in the loads window for the borehole, and title-bar
// clicks to the pond and back.
struct CustomHouse {
    QWidget& block;
    DesignWindow& borehole;
    DesignWindow& pond;
    QString found;  // the borehole's cooling inlet found
};

class CustomHouseTest : public ZonesHeldByTheirDesignTest {
protected:
    CustomHouse typedForTheBorehole(const fs::path& file) {
        QWidget& block = customHouse(file);
        DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
        enter(borehole, "PAPatternRowsText(0)", "6");
        enter(borehole, "PAPatternRowsText(1)", "4");
        enter(borehole, "PASeparationText(0)", "20");
        clickOn(borehole, QStringLiteral("PAFixedLengthModeCheck"));
        enter(borehole, "PASeparationText(3)", "150");
        calculate(borehole);
        const QString found = text(borehole, QStringLiteral("CAUnitInletLabel(0)"));
        saveAs(borehole, "b.zav");
        DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
        calculate(pond);
        saveAs(pond, "p.zav");
        activate(borehole);
        activate(block);
        enter(block, QStringLiteral("LOInletTempText(0)"), QStringLiteral("90"));
        enter(block, QStringLiteral("LOInletTempText(1)"), QStringLiteral("34"));
        enter(block, QStringLiteral("LOGainsText(0)"), QStringLiteral("36.5"));
        activate(pond);
        activate(borehole);
        return {block, borehole, pond, found};
    }

    // The loads window shows the gain and inlets typed, the results page the inlet found.
    void expectTypedShown(const CustomHouse& house) {
        EXPECT_EQ(text(house.block, QStringLiteral("LOGainsText(0)")), "36.5");
        EXPECT_EQ(text(house.block, QStringLiteral("LOInletTempText(0)")), "90.0");
        EXPECT_EQ(text(house.block, QStringLiteral("LOInletTempText(1)")), "34.0");
        EXPECT_EQ(text(house.borehole, QStringLiteral("CAUnitInletLabel(0)")), house.found);
    }
};

// The borehole's close, Yes to both questions, writes the inlets and gain as typed.
TEST_F(CustomHouseTest, TheClosesYesWritesTheInletsTypedAfterAFixedLengthCalculate) {
    const fs::path file = zoneFile("z.zon");
    const CustomHouse house = typedForTheBorehole(file);
    EXPECT_EQ(house.found, "63.4");
    expectTypedShown(house);
    answerZoneQuestions(Answer::Yes);
    dialogs.answerBy = [](const platform::MessageRequest&) { return Answer::Yes; };
    EXPECT_TRUE(close(house.borehole));
    EXPECT_EQ(zoneQuestions().size(), 1u);
    EXPECT_EQ(gainAndInlets(file), (Written{"36.5", "90", "34"}));
}

// Saved by the loads window's own Save instead, the typed inlets stay through a switch to the
// pond and back, and the next Save there writes them again.
TEST_F(CustomHouseTest, TheLoadsWindowsSaveKeepsTheInletsTypedThroughASwitch) {
    const fs::path file = zoneFile("z.zon");
    const CustomHouse house = typedForTheBorehole(file);
    saveZones(house.block, file);
    EXPECT_EQ(gainAndInlets(file), (Written{"36.5", "90", "34"}));
    activate(house.pond);
    activate(house.borehole);
    expectTypedShown(house);
    activate(house.block);
    enter(house.block, QStringLiteral("LOGainsText(0)"), QStringLiteral("37"));
    saveZones(house.block, file);
    EXPECT_EQ(gainAndInlets(file), (Written{"37", "90", "34"}));
    EXPECT_EQ(closeSavingZones(house.borehole), 0u);
}

// The other faces of a fixed-length borehole's typed inlets: beside a second borehole, a heating
// inlet typed for it is asked about at the exit; in the zone manager beside a pond, the Yes for
// it writes the cooling inlet typed, not the one before.
TEST_F(ZonesHeldByTheirDesignTest, InletsTypedForAFixedLengthBoreholeBesideAnotherDesignAreAsked) {
    const fs::path file = zoneFile("z1.zon");
    QWidget& block = blockLoadsWith(file, "36", "30");
    openZones(block, file);
    newLinkedDesign(DesignKind::Borehole);
    DesignWindow& fixed = newLinkedDesign(DesignKind::Borehole);
    clickOn(fixed, QStringLiteral("PAFixedLengthModeCheck"));
    enter(fixed, "PASeparationText(3)", "120");
    activate(block);
    enter(block, QStringLiteral("LOInletTempText(1)"), QStringLiteral("45"));
    EXPECT_TRUE(saveLit(block));
    answerZoneQuestions(Answer::Yes);
    click("mnuFileExit");
    EXPECT_EQ(zoneQuestions().size(), 1u);
    EXPECT_EQ(line(file, kHeatingInletLine), "45");
}

TEST_F(ZonesHeldByTheirDesignTest, TheZoneManagersCloseWritesTheInletTypedForAFixedLengthBorehole) {
    const fs::path file = zoneFile("z1.zon");
    QWidget& manager = loadsWindow("frmZoneManage");
    newZone(manager, "36", "30");
    saveZones(manager, file);
    openZones(manager, file);
    DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    clickOn(borehole, QStringLiteral("PAFixedLengthModeCheck"));
    enter(borehole, "PASeparationText(3)", "150");
    activate(pond);
    activate(manager);
    enter(manager, QStringLiteral("LOGainsText(0)"), QStringLiteral("24"));
    activate(borehole);
    activate(manager);
    enter(manager, QStringLiteral("LOInletTempText(0)"), QStringLiteral("95.5"));
    EXPECT_EQ(text(manager, QStringLiteral("LOInletTempText(0)")), "95.5");
    EXPECT_EQ(closeSavingZones(manager), 2u);
    // The borehole's zones, written last.
    EXPECT_EQ(line(file, kCoolingGainLine), "36");
    EXPECT_EQ(line(file, kCoolingInletLine), "95.5");
}

// An inlet typed and not left is the shown design's at once: a switch away and back shows it,
// and the close asks about it.
TEST_F(ZonesHeldByTheirDesignTest, AnInletTypedAndNotLeftStaysThroughASwitch) {
    const fs::path file = zoneFile("z.zon");
    QWidget& block = blockLoadsWith(file, "40", "30");
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
    activate(borehole);
    activate(block);
    typeKeys(block, QStringLiteral("LOInletTempText(0)"), QStringLiteral("80"));
    activate(pond);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "85.0");
    activate(borehole);
    EXPECT_EQ(text(block, QStringLiteral("LOInletTempText(0)")), "80.0");
    EXPECT_TRUE(saveLit(block));
    EXPECT_EQ(closeSavingZones(borehole), 1u);
    EXPECT_EQ(line(file, kCoolingInletLine), "80");
}

// A Cancel at a design's zone question leaves the flag of a cancelled save behind; the loads
// window's Open for another design still asks about that design's typing.
TEST_F(ZonesHeldByTheirDesignTest, ACancelledQuestionLeavesTheNextActionsQuestion) {
    for (const char* form : {"frmAvgBlock", "frmZoneManage"}) {
        SCOPED_TRACE(form);
        const fs::path first = zoneFile("z1.zon");
        const fs::path second = zoneFile("z2.zon");
        QWidget& loads = loadsWindow(form);
        newZone(loads, "24", "18");
        saveZones(loads, second);
        clickOn(loads, QStringLiteral("LOClearCommand"));
        newZone(loads, "36", "30");
        saveZones(loads, first);
        const std::string firstBytes = bytes(first);
        DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
        DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
        activate(borehole);
        activate(loads);
        enter(loads, QStringLiteral("LOGainsText(0)"), QStringLiteral("39.6"));
        activate(pond);
        activate(loads);
        enter(loads, QStringLiteral("LOGainsText(4)"), QStringLiteral("27.7"));
        activate(borehole);
        answerZoneQuestions(Answer::Cancel);
        dialogs.fileAnswers.push_back(QString::fromStdString(here("A.zav").string()));
        click("mnuFileSave");
        dialogs.fileAnswers.clear();
        EXPECT_EQ(zoneQuestions().size(), 1u);
        EXPECT_FALSE(fs::exists(here("A.zav")));
        // The Cancel changed nobody's zones.
        activate(pond);
        EXPECT_EQ(text(loads, QStringLiteral("LOGainsText(4)")), "27.7");
        EXPECT_TRUE(saveLit(loads));
        answerZoneQuestions(Answer::Cancel);
        openZones(loads, second);
        EXPECT_EQ(zoneQuestions().size(), 1u);
        EXPECT_EQ(text(loads, QStringLiteral("LOGainsText(4)")), "27.7");
        EXPECT_EQ(bytes(first), firstBytes);
        answerZoneQuestions(Answer::No);
        closeAll();
        fs::remove(first);
        fs::remove(second);
    }
}

// A design's close leaves the loads window showing another of its designs, and a design linked
// then takes the zones shown with their state.
TEST_F(ZonesHeldByTheirDesignTest, ALoadsWindowWithALinkedDesignShowsOneOfItsDesigns) {
    const fs::path file = zoneFile("z2.zon");
    QWidget& block = blockLoadsWith(file, "24", "18");
    openZones(block, file);
    DesignWindow& horizontal = newLinkedDesign(DesignKind::Horizontal);
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    answerZoneQuestions(Answer::No);
    EXPECT_TRUE(close(borehole));
    const auto& loads = dynamic_cast<const LoadsWindow&>(block);
    EXPECT_EQ(loads.zoneNumber(), 1);
    EXPECT_EQ(loads.linkedDesign(), &horizontal);
    DesignWindow& third = newLinkedDesign(DesignKind::Borehole);
    activate(horizontal);
    activate(block);
    enter(block, QStringLiteral("LOGainsText(0)"), QStringLiteral("36"));
    activate(third);
    EXPECT_EQ(text(block, QStringLiteral("LOGainsText(0)")), "24.0");
    EXPECT_FALSE(saveLit(block));
    activate(horizontal);
    EXPECT_EQ(text(block, QStringLiteral("LOGainsText(0)")), "36.0");
    EXPECT_TRUE(saveLit(block));
    EXPECT_EQ(closeSavingZones(block), 1u);
    EXPECT_EQ(line(file, kCoolingGainLine), "36");
}

// A design linked to zones another design took before another window's save asks as that
// design would: naming the save.
TEST_F(ZonesHeldByTheirDesignTest, ALinkedDesignsQuestionNamesAnotherWindowsSave) {
    const fs::path file = zoneFile("z1.zon");
    QWidget& block = blockLoadsWith(file, "36", "30");
    openZones(block, file);
    DesignWindow& borehole = newLinkedDesign(DesignKind::Borehole);
    DesignWindow& horizontal = newLinkedDesign(DesignKind::Horizontal);
    activate(horizontal);
    activate(block);
    enter(block, QStringLiteral("LOGainsText(0)"), QStringLiteral("36.5"));
    saveZones(block, file);
    activate(borehole);
    activate(block);
    enter(block, QStringLiteral("FLFlowRateText"), QStringLiteral("3.5"));
    DesignWindow& pond = newLinkedDesign(DesignKind::SurfaceWater);
    const QString note = modResource::ResourceQText(kSavedSinceText);
    answerZoneQuestions(Answer::No);
    EXPECT_TRUE(close(pond));
    ASSERT_EQ(zoneQuestions().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(zoneQuestions()[0]).contains(note));
    // The loads window's Open with the borehole shown asks with the note too.
    activate(borehole);
    answerZoneQuestions(Answer::Cancel);
    openZones(block, zoneFile("z1.zon"));
    ASSERT_EQ(zoneQuestions().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(zoneQuestions()[0]).contains(note));
    EXPECT_EQ(line(file, kCoolingGainLine), "36.5");
    EXPECT_EQ(line(file, kFlowLine), "3");
}

}  // namespace
