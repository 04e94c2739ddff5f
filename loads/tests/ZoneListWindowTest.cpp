#include <QListWidget>

#include "LoadsWindowFixture.h"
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

std::vector<int> Selected(const TestLoadsWindow& window) {
    std::vector<int> rows;
    const auto& list = window.control<QListWidget>("LOZoneList");
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->isSelected()) rows.push_back(row);
    }
    return rows;
}

const char* const kListCommands[] = {
    "LOCopyCommand",          "LORemoveCommand",      "LORenumberCommand", "LOSummaryCommand",
    "LOAutoSelectAllCommand", "LOUpdatePumpsCommand", "LOClearCommand",    "LOPrintCommand",
    "LOImportCommand",        "LOSaveCommand"};

class ZoneListWindowTest : public LoadsWindowTest {};

TEST_F(ZoneListWindowTest, TheFirstNewZoneOfTheZoneManager) {
    TestLoadsWindow& window = zoneManager();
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
    window.loadsPanel().zones.ZoneList[2].setPeakLoads(6, 0, 30000);
    window.loadsPanel().zones.ZoneList[2].setTitle("Gym");
    window.selectEntries({1});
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
    EXPECT_EQ(window.ZoneList(1).name(), "Zone 2");
    EXPECT_EQ(Selected(window), std::vector<int>{0});
    modLoads::AddZone(window);
    EXPECT_EQ(window.ZoneList(3).name(), "Zone 5");

    window.selectEntries({1});
    modLoads::CopyZone(window);
    EXPECT_EQ(Entries(window).back(), "Zone 6");
    EXPECT_EQ(window.ZoneList(4).title(), "Gym");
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

// The question before the zones shown are replaced: only a Cancel, or a Yes whose save did not
// happen, keeps them.
TEST_F(ZoneListWindowTest, TheSavePromptKeepsTheZonesOnlyWhereTheyWereNotSaved) {
    struct Case {
        const char* what;
        std::vector<Answer> answers;
        bool saveDialogAnswered;
        bool goesOn;
    };
    const Case cases[] = {
        {"No", {Answer::No}, false, true},
        {"Cancel", {Answer::Cancel}, false, false},
        {"Yes, then the save dialog cancelled", {Answer::Yes}, false, false},
        {"Yes, then saved", {Answer::Yes}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestLoadsWindow& window = zoneManager();
        window.fileName = "Office.old.zav";
        modLoads::AddZone(window);
        window.loadsPanel().zones.workingFile.workingZoneFile.clear();
        dialogs.messages.clear();
        dialogs.answers.assign(c.answers.begin(), c.answers.end());
        if (c.saveDialogAnswered) dialogs.fileAnswers.push_back(Q(Zones("Office.zon")));

        EXPECT_EQ(modLoads::PromptSaveZoneFile(window), !c.goesOn);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text, "Save Office.zon before closing?");
        EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
        EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNoCancel);
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Question);
        EXPECT_EQ(std::filesystem::exists(Zones("Office.zon")), c.saveDialogAnswered);
        std::filesystem::remove(Zones("Office.zon"));
    }
}

TEST_F(ZoneListWindowTest, NoQuestionWhenNothingIsUnsavedOrASaveWasCancelled) {
    TestLoadsWindow& empty = zoneManager();
    EXPECT_FALSE(modLoads::PromptSaveZoneFile(empty));
    TestLoadsWindow& window = zoneManager();
    modLoads::AddZone(window);
    window.saveCancelledSet = true;
    EXPECT_FALSE(modLoads::PromptSaveZoneFile(window));
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
