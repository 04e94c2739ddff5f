/*
 * Runs the zone list operations on a bare ZonePanel, without a window. An operation changes the
 * panel and returns a ListOutcome that tells the caller what to show: the kind of change, the
 * entry to select, whether a snapshot is due and the text for the working file. Two numbers must
 * be kept apart: zoneNumber() is how many zones the list holds, while zoneCount is the counter
 * that names new ones. Removing and renumbering leave the counter alone while zones remain;
 * emptying the list sets it back to 0.
 */
#include <gtest/gtest.h>

#include "LoadsTestSupport.h"
#include "heatpumps/ModPumpsIO.h"
#include "loads/ZoneListOperations.h"

namespace {

using namespace modLoads;
using loads_tests::DistinctZone;
using loads_tests::TableText;

std::vector<std::string> Names(const ZonePanel& panel) {
    std::vector<std::string> names;
    for (const Zone& zone : panel.ZoneList) names.push_back(zone.name());
    return names;
}

class ZoneListOperationsTest : public ::testing::Test {
protected:
    ListOutcome Add(LoadsForm form = LoadsForm::frmZoneManage) {
        return AddZone(panel_, form, catalogue_, rows_, conditions_, TableText);
    }

    // Tests set its ListIndex directly in place of a user's selection, with -1 for none.
    ZonePanel panel_;
    heatpumps::LoadsPumpIndex catalogue_;  // no catalogue unless a test reads one
    heatpumps::LoadsPumpRows rows_;
    // The last two pairs are where a new pump's elt values come from: {67, 70} for a water-to-air
    // pump, {55, 100} for a water-to-water one, with index 0 first.
    ModLoadsIO::ZoneDesignConditions conditions_{3, {85, 50}, "", {67, 70}, {55, 100}};
};

TEST_F(ZoneListOperationsTest, TheFirstZoneOfAnEmptyListIsZoneOneOfAnUntitledFile) {
    const ListOutcome outcome = Add();
    EXPECT_EQ(outcome.change, ListChange::kFirstZone);
    EXPECT_EQ(outcome.selectEntry, 0);
    EXPECT_TRUE(outcome.snapshot);
    EXPECT_EQ(outcome.workingZoneText, "Untitled.zon");
    EXPECT_EQ(panel_.workingFile.workingZoneFile, "Untitled.zon");
    // The name is only a placeholder, with no file behind it, so the check stays off.
    EXPECT_FALSE(panel_.workingFile.workingFileCheck);
    EXPECT_EQ(Names(panel_), std::vector<std::string>{"Zone 1"});
    EXPECT_EQ(panel_.ListIndex, 0);
    EXPECT_EQ(panel_.zoneNumber(), 1);
    EXPECT_EQ(panel_.zoneCount, 1);

    const ListOutcome second = Add();
    EXPECT_EQ(second.change, ListChange::kChanged);
    // Only the first zone brings a text for the working file; a later one returns none, which
    // differs from the empty text that ClearZones returns.
    EXPECT_FALSE(second.workingZoneText);
    EXPECT_EQ(second.selectEntry, 1);
    EXPECT_EQ(Names(panel_), (std::vector<std::string>{"Zone 1", "Zone 2"}));
}

TEST_F(ZoneListOperationsTest, ANewZoneHasTheDefaultsOfANewZone) {
    Add();
    const Zone& zone = panel_.ZoneList[0];
    const MiniPump& pump = *zone.pump();
    EXPECT_EQ(zone.days(), 7);
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(zone.hoursAtPeak(mode), 3);
        EXPECT_EQ(zone.hours(mode), 0);
        EXPECT_EQ(zone.totalLoads(6, mode), 0);
        EXPECT_EQ(pump.elf(mode), 0);
        EXPECT_EQ(pump.capacity(mode), 0);
    }
    EXPECT_EQ(pump.name(), "(Select)");
    EXPECT_EQ(pump.number(), 1);
    EXPECT_EQ(pump.customPump(), 1);
    EXPECT_EQ(pump.nominalFlow(), 0);
    // No active series: a water-to-air pump at the air design temperatures.
    EXPECT_EQ(pump.pumpType(), 0);
    EXPECT_EQ(pump.mfgName(), "");
    EXPECT_EQ(pump.elt(0), 67);
    EXPECT_EQ(pump.elt(1), 70);
}

TEST_F(ZoneListOperationsTest, TheActiveSeriesGivesTheFirstPumpsTypeAndItsNames) {
    loads_tests::InstallExampleCatalogue();
    ASSERT_EQ(heatpumps::ModPumpsIO::ReadPumpListFile(catalogue_), std::nullopt);
    // The active series is the maker's name and the series name run together without a separator;
    // the new pump gets them back as two, Northfield Thermal and NH Series.
    conditions_.activeSeries = "Northfield ThermalNH Series";  // water to water
    const ListOutcome outcome = Add();
    EXPECT_FALSE(outcome.message);
    const MiniPump& pump = *panel_.ZoneList[0].pump();
    EXPECT_EQ(pump.pumpType(), 1);
    EXPECT_EQ(pump.mfgName(), "Northfield Thermal");
    EXPECT_EQ(pump.seriesName(), "NH Series");
    EXPECT_EQ(pump.elt(0), 55);
    EXPECT_EQ(pump.elt(1), 100);
    EXPECT_EQ(rows_.Size(1), 3);  // the series' pumps fill the selection row
    EXPECT_EQ(rows_.PumpList(1, 0).name, "NH036");

    // A series whose file is gone: its message, and a water-to-air pump of that series.
    std::filesystem::remove(platform::ProgramFolder() / "pumps" / "AldergroveAG.hpd");
    // The catalogue was read before the file was removed, so the failure shows up in Add and not
    // in reading the list.
    conditions_.activeSeries = "Aldergrove ClimateAG Series";
    const ListOutcome missing = Add();
    ASSERT_TRUE(missing.message);
    EXPECT_EQ(missing.message->textId, heatpumps::kPumpFileMissingText);
    // The zone is added in spite of the message, with type 0 and the series name kept.
    EXPECT_EQ(panel_.ZoneList[1].pump()->pumpType(), 0);
    EXPECT_EQ(panel_.ZoneList[1].pump()->seriesName(), "AG Series");
}

TEST_F(ZoneListOperationsTest, TheAverageBlockLoadsWindowTakesOneZone) {
    EXPECT_EQ(Add(LoadsForm::frmAvgBlock).change, ListChange::kFirstZone);
    // Without a selection the list must not be taken for an empty one: the zone already there
    // still blocks a second.
    panel_.ListIndex = -1;
    EXPECT_EQ(Add(LoadsForm::frmAvgBlock).change, ListChange::kNone);
    EXPECT_EQ(panel_.zoneNumber(), 1);
}

TEST_F(ZoneListOperationsTest, AddingToAListWithoutASelectionKeepsItsZones) {
    Add();
    Add();
    // The title marks the first zone, so the last check fails if Add replaces it with a new one.
    panel_.ZoneList[0].setTitle("Lobby");
    panel_.ListIndex = -1;
    const ListOutcome outcome = Add();
    EXPECT_EQ(outcome.change, ListChange::kChanged);
    EXPECT_EQ(panel_.zoneNumber(), 3);
    EXPECT_EQ(Names(panel_), (std::vector<std::string>{"Zone 1", "Zone 2", "Zone 3"}));
    EXPECT_EQ(panel_.ZoneList[0].title(), "Lobby");
}

TEST_F(ZoneListOperationsTest, RemovingAMiddleZoneMovesEveryLaterZoneWhole) {
    for (int i = 0; i < 3; ++i) Add();
    // Each zone gets values of its own, so a field left behind by the removal shows up as a
    // mismatch; the names stay those from Add.
    for (int i = 0; i < 3; ++i) {
        Zone zone = DistinctZone(i + 1);
        zone.setName(panel_.ZoneList[static_cast<std::size_t>(i)].name());
        panel_.ZoneList[static_cast<std::size_t>(i)] = zone;
    }
    const Zone third = DistinctZone(3);
    panel_.ListIndex = 1;
    const ListOutcome outcome = RemoveZone(panel_, TableText);
    EXPECT_EQ(outcome.change, ListChange::kChanged);
    EXPECT_EQ(outcome.selectEntry, 1);
    EXPECT_TRUE(outcome.snapshot);
    EXPECT_EQ(Names(panel_), (std::vector<std::string>{"Zone 1", "Zone 3"}));
    // The monthly loads and hours at peak moved with their zone.
    loads_tests::ExpectSameFileContents(panel_.ZoneList[1], third);
    // Two zones remain but the counter stays at 3, so the next name is Zone 4. Counting the list
    // instead would give a second Zone 3.
    EXPECT_EQ(panel_.zoneCount, 3);

    // Removing and adding continues the numbering.
    Add();
    EXPECT_EQ(panel_.ZoneList.back().name(), "Zone 4");
}

TEST_F(ZoneListOperationsTest, RemovingTheLastEntrySelectsTheNewLastOne) {
    for (int i = 0; i < 3; ++i) Add();
    panel_.ListIndex = 2;
    const ListOutcome outcome = RemoveZone(panel_, TableText);
    // Entry 2 no longer exists, so the selection moves up to the last one, 1.
    EXPECT_EQ(outcome.selectEntry, 1);
    EXPECT_EQ(panel_.ListIndex, 1);
    EXPECT_EQ(Names(panel_), (std::vector<std::string>{"Zone 1", "Zone 2"}));
}

TEST_F(ZoneListOperationsTest, RemovingTheOnlyZoneEmptiesTheListAndItsFile) {
    Add();
    panel_.workingFile = {true, "Office.zon", "zones"};
    const ListOutcome outcome = RemoveZone(panel_, TableText);
    EXPECT_EQ(outcome.change, ListChange::kEmptied);
    EXPECT_EQ(outcome.selectEntry, -1);
    EXPECT_FALSE(outcome.snapshot);
    // The caller is told to show Untitled.zon while the panel's own record of the file becomes
    // empty; the two are not the same thing.
    EXPECT_EQ(outcome.workingZoneText, "Untitled.zon");
    EXPECT_EQ(panel_.workingFile.workingZoneFile, "");
    EXPECT_FALSE(panel_.workingFile.workingFileCheck);
    EXPECT_EQ(panel_.zoneNumber(), 0);
    EXPECT_EQ(panel_.zoneCount, 0);
    Add();
    EXPECT_EQ(panel_.ZoneList[0].name(), "Zone 1");
}

TEST_F(ZoneListOperationsTest, CopyAndRemoveNeedASelectedZone) {
    Add();
    panel_.ListIndex = -1;
    EXPECT_EQ(CopyZone(panel_, TableText).change, ListChange::kNone);
    EXPECT_EQ(RemoveZone(panel_, TableText).change, ListChange::kNone);
    EXPECT_EQ(panel_.zoneNumber(), 1);
    ZonePanel empty;
    EXPECT_EQ(RenumberZones(empty, TableText).change, ListChange::kNone);
}

TEST_F(ZoneListOperationsTest, ACopyTakesLoadsAndPumpButNotTheMonths) {
    Add();
    Zone source = DistinctZone(2);
    source.setName("Zone 1");
    panel_.ZoneList[0] = source;
    const ListOutcome outcome = CopyZone(panel_, TableText);
    EXPECT_EQ(outcome.change, ListChange::kChanged);
    EXPECT_EQ(outcome.selectEntry, 1);
    ASSERT_EQ(panel_.zoneNumber(), 2);
    const Zone& copy = panel_.ZoneList[1];
    EXPECT_EQ(copy.name(), "Zone 2");
    // The copy must have a different pump object, or a change to one zone's pump would show in the
    // other; the values are compared further down.
    EXPECT_NE(copy.pump(), source.pump());
    EXPECT_EQ(copy.gains(3, 1), source.gains(3, 1));
    EXPECT_EQ(copy.hours(1), source.hours(1));
    EXPECT_EQ(copy.days(), source.days());
    EXPECT_EQ(copy.title(), source.title());
    EXPECT_EQ(copy.pump()->elf(1), source.pump()->elf(1));
    EXPECT_EQ(copy.pump()->nominalFlow(), source.pump()->nominalFlow());
    EXPECT_EQ(copy.pump()->number(), source.pump()->number());
    for (int mode = 0; mode <= 1; ++mode) {
        // A copy has 0 here, unlike a zone from AddZone, which starts with 3.
        EXPECT_EQ(copy.hoursAtPeak(mode), 0);
        for (int month = 0; month < 12; ++month) {
            EXPECT_EQ(copy.totalLoads(month, mode), 0);
            EXPECT_EQ(copy.peakLoads(month, mode), 0);
        }
    }
}

TEST_F(ZoneListOperationsTest, RenumberingNamesInListOrderAndKeepsTheCounter) {
    for (int i = 0; i < 4; ++i) Add();
    panel_.ListIndex = 1;
    RemoveZone(panel_, TableText);  // Zone 1, Zone 3, Zone 4
    panel_.ListIndex = 2;
    const ListOutcome outcome = RenumberZones(panel_, TableText);
    EXPECT_EQ(outcome.change, ListChange::kChanged);
    EXPECT_EQ(outcome.selectEntry, 0);
    EXPECT_FALSE(outcome.snapshot);
    EXPECT_EQ(Names(panel_), (std::vector<std::string>{"Zone 1", "Zone 2", "Zone 3"}));
    Add();
    // Four zones were added in all, so the next is Zone 5, although the list now ends at Zone 3.
    EXPECT_EQ(panel_.ZoneList.back().name(), "Zone 5");
}

TEST_F(ZoneListOperationsTest, ClearingEmptiesListFileAndCounter) {
    Add();
    Add();
    panel_.workingFile = {true, "Office.zon", "zones"};
    const ListOutcome outcome = ClearZones(panel_);
    EXPECT_EQ(outcome.change, ListChange::kCleared);
    EXPECT_EQ(outcome.workingZoneText, "");
    EXPECT_EQ(panel_.zoneNumber(), 0);
    EXPECT_EQ(panel_.ListIndex, -1);
    EXPECT_EQ(panel_.zoneCount, 0);
    EXPECT_FALSE(panel_.workingFile.workingFileCheck);
    EXPECT_EQ(panel_.workingFile.workingZoneFile, "");
}

TEST_F(ZoneListOperationsTest, AFullCounterRefusesANewZoneAndChangesNothing) {
    Add();
    // The largest signed 16-bit number; one more would not fit, so a new zone is refused with an
    // overflow error.
    panel_.zoneCount = 32767;
    EXPECT_EQ(loads_tests::RaisedNumber([&] { Add(); }), runtime::kOverflow);
    EXPECT_EQ(loads_tests::RaisedNumber([&] { CopyZone(panel_, TableText); }), runtime::kOverflow);
    // The list still has its one zone, so the counter has to be checked before a zone is appended.
    EXPECT_EQ(panel_.zoneNumber(), 1);
}

TEST_F(ZoneListOperationsTest, ZonesOfAFileAreNamedAfreshAndTheFirstIsSelected) {
    std::vector<Zone> zones = {DistinctZone(1), DistinctZone(2)};
    // A name that has to be replaced: the zones become Zone 1 and Zone 2 whatever names they came
    // with.
    zones[0].setName("Zone 7");
    Add();
    Add();
    Add();
    const ListOutcome outcome = TakeZonesFromFile(panel_, zones, TableText);
    EXPECT_EQ(outcome.change, ListChange::kOpened);
    EXPECT_EQ(outcome.selectEntry, 0);
    EXPECT_TRUE(outcome.snapshot);
    EXPECT_EQ(Names(panel_), (std::vector<std::string>{"Zone 1", "Zone 2"}));
    // Down from 3: the counter restarts from the number of zones taken.
    EXPECT_EQ(panel_.zoneCount, 2);

    const ListOutcome none = TakeZonesFromFile(panel_, {}, TableText);
    // With no zones there is nothing to select or to take a snapshot of, and that is no error.
    EXPECT_EQ(none.selectEntry, -1);
    EXPECT_FALSE(none.snapshot);
    EXPECT_EQ(panel_.zoneNumber(), 0);
}

}  // namespace
