/*
 * Drives the zone commands through a window and checks that the list box, the labels and buttons
 * and the zones behind them stay in step. Entries and Selected read the list box itself, not the
 * zones, so a difference between the two shows up. Selections are made with selectEntries before a
 * command that depends on them. The last two tests cover the question about unsaved zones:
 * AsksAboutZoneSet decides whether to ask, and AskAboutZoneSet puts the question and returns the
 * answer.
 */
#include <QListWidget>

#include "LoadsWindowFixture.h"
#include "loads/ZoneQuestion.h"
#include "loads/modLoads.h"

namespace {

using loads_tests::LoadsWindowTest;
using loads_tests::TestLoadsWindow;
using platform::Answer;

QStringList Entries(const TestLoadsWindow& window) {
    QStringList entries;
    const auto& list = window.control<QListWidget>("LOZoneList");
    for (int row = 0; row < list.count(); ++row) entries << list.item(row)->text();
    return entries;
}

// Rows count from zero. All selected rows are returned, so a leftover second selection, or none at
// all, fails a comparison.
std::vector<int> Selected(const TestLoadsWindow& window) {
    std::vector<int> rows;
    const auto& list = window.control<QListWidget>("LOZoneList");
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected()) rows.push_back(row);
    }
    return rows;
}

// Commands that are enabled once there is a zone and disabled when the last one is removed.
// LONewCommand is not among them: it goes off when the average block window has its one zone.
const char* const kListCommands[] = {
    "LOCopyCommand",          "LORemoveCommand",      "LORenumberCommand", "LOSummaryCommand",
    "LOAutoSelectAllCommand", "LOUpdatePumpsCommand", "LOClearCommand",    "LOPrintCommand",
    "LOImportCommand",        "LOSaveCommand"};

class ZoneListWindowTest : public LoadsWindowTest {};

TEST_F(ZoneListWindowTest, TheFirstNewZoneOfTheZoneManager) {
    TestLoadsWindow& window = zoneManager();
    // Everything is switched off first, so the checks below prove that AddZone switches it on.
    for (const char* name : kListCommands) window.control(name).setEnabled(false);
    window.control("LOZoneFrame").hide();

    modLoads::AddZone(window);
    EXPECT_EQ(Entries(window), QStringList{"Zone 1"});
    EXPECT_EQ(Selected(window), std::vector<int>{0});
    EXPECT_EQ(window.text("LOWorkingZoneText"), "Untitled.zon");
    for (const char* name : kListCommands) EXPECT_TRUE(window.enabled(name)) << name;
    EXPECT_TRUE(window.shown("LOZoneFrame"));
    EXPECT_EQ(window.text("LOPumpNameText"), "(Select)");
    EXPECT_EQ(window.text("LODaysperWeekText"), "7.0");
    EXPECT_GE(window.shows, 1);
    EXPECT_EQ(window.zoneNumber(), 1);
}

TEST_F(ZoneListWindowTest, TheAverageBlockLoadsWindowTakesOneZone) {
    TestLoadsWindow& window = averageBlock();
    modLoads::AddZone(window);
    EXPECT_FALSE(window.enabled("LONewCommand"));
    window.selectEntries({});
    // This call bypasses the disabled button, so the refusal must come from AddZone itself.
    modLoads::AddZone(window);
    EXPECT_EQ(window.zoneNumber(), 1);
    EXPECT_EQ(Entries(window), QStringList{"Zone 1"});
}

TEST_F(ZoneListWindowTest, AddingWithoutASelectedEntryKeepsTheZones) {
    TestLoadsWindow& window = zoneManager();
    modLoads::AddZone(window);
    modLoads::AddZone(window);
    window.selectEntries({});
    modLoads::AddZone(window);
    EXPECT_EQ(window.zoneNumber(), 3);
    EXPECT_EQ(Entries(window), (QStringList{"Zone 1", "Zone 2", "Zone 3"}));
    EXPECT_EQ(Selected(window), std::vector<int>{2});
}

TEST_F(ZoneListWindowTest, RemoveRenumberAndAddKeepListAndZonesInStep) {
    TestLoadsWindow& window = zoneManager();
    for (int i = 0; i < 3; ++i) modLoads::AddZone(window);
    // The load and the title mark the third zone, so it can be followed through removal,
    // renumbering and copying.
    window.loadsPanel().zones().ZoneList[2].setPeakLoads(6, 0, 30000);
    window.loadsPanel().zones().ZoneList[2].setTitle("Gym");
    window.selectEntries({1});
    // Off by hand, so the check after the removal shows that a change turns saving on again.
    window.control("LOSaveCommand").setEnabled(false);

    modLoads::RemoveZone(window);
    EXPECT_EQ(Entries(window), (QStringList{"Zone 1", "Zone 3"}));
    EXPECT_EQ(Selected(window), std::vector<int>{1});
    EXPECT_EQ(window.text("LOZoneReferenceText"), "Gym");
    EXPECT_EQ(window.ZoneList(1).peakLoads(6, 0), 30000);
    EXPECT_TRUE(window.enabled("LOSaveCommand"));

    modLoads::AddZone(window);
    EXPECT_EQ(Entries(window), (QStringList{"Zone 1", "Zone 3", "Zone 4"}));
    modLoads::RenumberZones(window);
    EXPECT_EQ(Entries(window), (QStringList{"Zone 1", "Zone 2", "Zone 3"}));
    // The rename must reach the zones as well as the list box.
    EXPECT_EQ(window.ZoneList(1).name(), "Zone 2");
    EXPECT_EQ(Selected(window), std::vector<int>{0});
    modLoads::AddZone(window);
    // The counter stood at 4 before this, as renumbering leaves it alone, so the zone at index 3
    // is Zone 5.
    EXPECT_EQ(window.ZoneList(3).name(), "Zone 5");

    window.selectEntries({1});
    modLoads::CopyZone(window);
    EXPECT_EQ(Entries(window).back(), "Zone 6");
    EXPECT_EQ(window.ZoneList(4).title(), "Gym");
    // The title is copied but the monthly loads are not: the source holds 30000 here.
    EXPECT_EQ(window.ZoneList(4).peakLoads(6, 0), 0);
    EXPECT_EQ(Selected(window), std::vector<int>{4});
}

TEST_F(ZoneListWindowTest, RemovingTheOnlyZoneEmptiesThePanel) {
    TestLoadsWindow& window = zoneManager();
    modLoads::AddZone(window);
    modLoads::RemoveZone(window);
    EXPECT_TRUE(Entries(window).isEmpty());
    for (const char* name : kListCommands) EXPECT_FALSE(window.enabled(name)) << name;
    EXPECT_FALSE(window.shown("LOZoneFrame"));
    // The label and the recorded name differ here, so the label must not be used to tell whether
    // there is a working file.
    EXPECT_EQ(window.text("LOWorkingZoneText"), "Untitled.zon");
    EXPECT_EQ(window.workingZoneFile(), "");
    modLoads::AddZone(window);
    EXPECT_EQ(Entries(window), QStringList{"Zone 1"});
}

TEST_F(ZoneListWindowTest, ClearingTheAverageBlockLoadsWindow) {
    TestLoadsWindow& window = averageBlock();
    modLoads::AddZone(window);
    modLoads::ClearZones(window);
    EXPECT_EQ(window.zoneNumber(), 0);
    EXPECT_FALSE(window.shown("LOMonthlyLoadsFrame"));
    EXPECT_FALSE(window.shown("LOZoneFrame"));
    EXPECT_TRUE(window.enabled("LONewCommand"));
    EXPECT_FALSE(window.enabled("LOClearCommand"));
    EXPECT_EQ(window.text("LOWorkingZoneText"), "");
    EXPECT_EQ(window.steps, (std::vector<std::string>{"SetFluidsTabbedPaneVariables",
                                                      "SetFluidsTabbedPaneSwitchVariables"}));
}

// The zone question's rule: the user changed the set since it was filed, and what it would
// write differs from what its file holds (a set without a file holds nothing there yet); a
// set the user changed nothing in since it was read is never asked about.
TEST_F(ZoneListWindowTest, TheZoneQuestionAsksOnlyForChangesTheFileDoesNotHold) {
    TestLoadsWindow& window = zoneManager();
    // A reference to the set the window shows, so changes made here and by AddZone meet in one
    // object.
    modLoads::ZoneSet& set = *window.loadsPanel().shown;
    EXPECT_FALSE(modLoads::AsksAboutZoneSet(set)) << "no zones";
    modLoads::AddZone(window);
    // These two lines give a known state: a zone, no file and no unsaved change.
    set.zones.workingFile = {};
    set.unsaved = false;
    EXPECT_FALSE(modLoads::AsksAboutZoneSet(set)) << "nothing changed";
    set.unsaved = true;
    EXPECT_TRUE(modLoads::AsksAboutZoneSet(set)) << "changed, no file";

    // The flag stays on from here; the answer now turns on comparing the set with the file's
    // contents.
    ModLoadsIO::WriteZoneFile(Zones("Office.zon"), set.zones.ZoneList, set.conditions);
    set.zones.workingFile = ModLoadsIO::LocateZoneFile(Zones("Office.zon"));
    EXPECT_FALSE(modLoads::AsksAboutZoneSet(set)) << "changed back to what the file holds";
    set.conditions.flowRate += 0.5;
    EXPECT_TRUE(modLoads::AsksAboutZoneSet(set)) << "changed from what the file holds";
    std::filesystem::remove(Zones("Office.zon"));
    EXPECT_TRUE(modLoads::AsksAboutZoneSet(set)) << "its file gone";
    // Read from its file, then another window wrote over the file: nothing the user typed.
    modLoads::TakeAsRead(set);
    // The flag is on and the file is still missing, as in the check above that asked. What differs
    // is TakeAsRead: the present contents now count as the ones read, so there is no change by the
    // user.
    set.unsaved = true;
    EXPECT_FALSE(modLoads::AsksAboutZoneSet(set)) << "unsaved only as its file changed";
}

TEST_F(ZoneListWindowTest, TheZoneQuestionNamesTheFileOrTheProject) {
    TestLoadsWindow& window = zoneManager();
    modLoads::AddZone(window);
    modLoads::ZoneSet& set = *window.loadsPanel().shown;
    // Without a zone file name the question uses the project's, cut at its first dot:
    // Office.old.zav gives Office.zon.
    set.zones.workingFile.workingZoneFile.clear();
    dialogs.answers.assign({Answer::No, Answer::Cancel});
    EXPECT_EQ(modLoads::AskAboutZoneSet(set, modLoads::ZoneQuestionText::BeforeClosing,
                                        "Office.old.zav", QStringLiteral("Note."), &window),
              Answer::No);
    set.zones.workingFile.workingZoneFile = "Plant.zon";
    EXPECT_EQ(modLoads::AskAboutZoneSet(set, modLoads::ZoneQuestionText::BeforeSaving, "", {},
                                        &window),
              Answer::Cancel);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text, "Save Office.zon before closing?\n\nNote.");
    EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Question);
    // This wording names no file, and the empty note adds nothing after it.
    EXPECT_EQ(dialogs.messages[1].text, "Would you like to save the modified zone file first?");
    EXPECT_EQ(dialogs.messages[1].buttons, platform::Buttons::YesNoCancel);
}

}  // namespace
