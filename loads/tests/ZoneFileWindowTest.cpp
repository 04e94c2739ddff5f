/*
 * Saves and opens zone files through a loads window, then checks the window, the dialogs it raised
 * and the file's lines. Answers are queued in dialogs.fileAnswers before the call that raises the
 * dialog; with none queued, the dialog counts as cancelled. Most opening tests write their file
 * directly, with ModLoadsIO::WriteZoneFile or line by line, so they do not depend on saving
 * through the window. Failures take one of two paths: a message box in normal use, or an error
 * raised to the caller while openCallSet is on.
 */
#include <QListWidget>
#include <QTemporaryDir>

#include "LoadsWindowFixture.h"
#include "loads/ModLoadsIO.h"
#include "loads/ZoneFile.h"
#include "loads/modLoads.h"

namespace {

using loads_tests::LoadsWindowTest;
using loads_tests::TestLoadsWindow;

class ZoneFileWindowTest : public LoadsWindowTest {
protected:
    // A zone manager with two zones of distinct values and a design condition of its own.
    TestLoadsWindow& windowWithZones() {
        TestLoadsWindow& window = zoneManager();
        modLoads::AddZone(window);
        modLoads::AddZone(window);
        for (int i = 0; i < 2; ++i) {
            // DistinctZone supplies the values, but the name stays the one AddZone gave, so the
            // zone still matches its entry in the list box.
            Zone zone = loads_tests::DistinctZone(i + 1);
            zone.setName(window.ZoneList(i).name());
            window.loadsPanel().zones().ZoneList[static_cast<std::size_t>(i)] = zone;
        }
        window.loadsPanel().conditions().flowRate = 2.5;
        return window;
    }
};

TEST_F(ZoneFileWindowTest, SavingWritesTheZonesAndRecordsTheWorkingFile) {
    TestLoadsWindow& window = windowWithZones();
    // No zone file has been saved yet, so the name proposed comes from the project: Office.zav
    // gives Office.zon.
    window.fileName = "Office.zav";
    dialogs.fileAnswers.push_back(Q(Zones("Office.zon")));
    window.click("LOSaveCommand");

    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    const platform::FileDialogRequest& request = dialogs.fileDialogs[0];
    EXPECT_TRUE(request.save);
    EXPECT_EQ(request.fileName, "Office.zon");
    EXPECT_EQ(request.initialDirectory, Q(platform::ProgramFolder() / "zones"));
    // Counted from one: the third pair in the filter below is Zone Files (*.zon).
    EXPECT_EQ(request.filterIndex, 3);
    EXPECT_EQ(request.filter,
              "All Files (*.*)|*.*|Text Files(*.txt)|*.txt|Zone Files (*.zon)|*.zon");

    // Ten lines outside the zones and 83 for each zone: 10 + 2 * 83 = 176 lines for two zones. A
    // field added to the file format changes one of these numbers.
    EXPECT_EQ(loads_tests::ReadLines(Zones("Office.zon")).size(), 10u + 2 * 83);
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
    EXPECT_EQ(window.text("LOWorkingZoneText"), "Office.zon");
    EXPECT_TRUE(window.workingFileCheck());
    EXPECT_EQ(window.workingZoneFile(), "Office.zon");
    // A folder under the program folder is kept by its relative name; one elsewhere is kept as a
    // full path, as the test with the outside folder shows.
    EXPECT_EQ(window.workingZoneDirectory(), "zones");

    // The next save proposes the working file in its folder.
    window.control("LOSaveCommand").setEnabled(true);
    window.click("LOSaveCommand");
    EXPECT_EQ(dialogs.fileDialogs[1].fileName, "Office.zon");
    EXPECT_TRUE(window.enabled("LOSaveCommand"));  // that dialog was cancelled
}

TEST_F(ZoneFileWindowTest, OpeningReplacesTheZonesAndSelectsTheFirst) {
    TestLoadsWindow& writer = windowWithZones();
    ModLoadsIO::WriteZoneFile(Zones("Office.zon"), writer.loadsPanel().zones().ZoneList,
                              writer.loadsPanel().conditions());

    TestLoadsWindow& window = zoneManager();
    // Three zones are there before opening, so a list of two afterwards proves that the file's
    // zones replaced them; appending would give five.
    for (int i = 0; i < 3; ++i) modLoads::AddZone(window);
    dialogs.fileAnswers.push_back(Q(Zones("Office.zon")));
    EXPECT_TRUE(ModLoadsIO::OpenZoneFile(window));

    EXPECT_EQ(window.zoneNumber(), 2);
    const auto& list = window.control<QListWidget>("LOZoneList");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), "Zone 2");
    EXPECT_TRUE(list.item(0)->isSelected());
    // The title's outer spaces and its comma must come back from the file unchanged.
    EXPECT_EQ(window.text("LOZoneReferenceText"), "  Office wing 1, east ");
    loads_tests::ExpectSameFileContents(window.ZoneList(1), writer.ZoneList(1));
    EXPECT_EQ(window.loadsPanel().conditions().flowRate, 2.5);
    // The counter behind new names follows the file, from 3 down to 2, which is why the zone added
    // at the end is Zone 3 and not Zone 4.
    EXPECT_EQ(window.loadsPanel().zones().zoneCount, 2);
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
    EXPECT_TRUE(window.enabled("LORemoveCommand"));
    EXPECT_FALSE(window.shown("LOSummaryPicture"));
    EXPECT_EQ(window.text("LOWorkingZoneText"), "Office.zon");
    // These are the zone manager's steps, in this order; an average block window ends with
    // SetLoadsTabbedPaneSwitchVariables instead.
    EXPECT_EQ(window.steps, (std::vector<std::string>{"InitializeHeatPumpLists",
                                                      "SetHeatPumpTabbedPaneSwitchVariables"}));
    modLoads::AddZone(window);
    EXPECT_EQ(window.ZoneList(2).name(), "Zone 3");
}

TEST_F(ZoneFileWindowTest, AFailedOpenKeepsTheWindowAndSaysWhatFailed) {
    TestLoadsWindow& window = windowWithZones();
    loads_tests::WriteLines(Zones("Broken.zon"), {"Zone Data File Version 6.5", "2", "1.5"});
    // The working file and the save button are set by hand to values that a successful open would
    // change, so the checks below show that a failure leaves both alone.
    window.loadsPanel().zones().workingFile = {true, "Office.zon", "zones"};
    window.control("LOSaveCommand").setEnabled(true);

    dialogs.fileAnswers.push_back(Q(Zones("Broken.zon")));
    EXPECT_FALSE(ModLoadsIO::OpenZoneFile(window));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Two zones counted, none held.
    EXPECT_EQ(dialogs.messages[0].text,
              "The file \"Broken.zon\" cannot be read: line 2 holds \"2\"; the number of zones "
              "is more than the zones the file holds. - 380");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(window.zoneNumber(), 2);
    EXPECT_EQ(window.control<QListWidget>("LOZoneList").count(), 2);
    EXPECT_EQ(window.ZoneList(0).title(), "  Office wing 1, east ");
    EXPECT_EQ(window.workingZoneFile(), "Office.zon");
    EXPECT_TRUE(window.enabled("LOSaveCommand"));

    // A cancelled dialog says nothing.
    EXPECT_FALSE(ModLoadsIO::OpenZoneFile(window));
    // OpenZoneFile returns false for a cancelled dialog as well as for a failed read; only the
    // message tells them apart, so the count stays at the one from Broken.zon.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs.back().fileName, "Office.zon");
}

TEST_F(ZoneFileWindowTest, AFileOutsideTheProgramFolderReopensFromItsOwnFolder) {
    const QTemporaryDir outsideFolder;  // beside the program folder, not in it
    const std::filesystem::path outside = outsideFolder.path().toStdString();
    TestLoadsWindow& writer = windowWithZones();
    dialogs.fileAnswers.push_back(Q(outside / "Office.zon"));
    ASSERT_TRUE(writer.SaveZoneFile());
    EXPECT_EQ(writer.workingZoneDirectory(), platform::CanonicalPath(outside));

    // A file of the same name in the default folder must not be the one reopened.
    ModLoadsIO::WriteZoneFile(Zones("Office.zon"), {}, {});
    TestLoadsWindow& reopened = zoneManager();
    reopened.openCallSet = true;
    reopened.LOOpenZoneFile(true, writer.workingZoneDirectory(), "Office.zon");
    EXPECT_EQ(dialogs.fileDialogs.size(), 1u);  // no dialog while a design is opened
    // Two zones can only have come from the outside folder, as the file in the default folder was
    // written with none.
    EXPECT_EQ(reopened.zoneNumber(), 2);
    EXPECT_EQ(reopened.workingZoneDirectory(), writer.workingZoneDirectory());
    EXPECT_TRUE(reopened.workingFileCheck());
}

TEST_F(ZoneFileWindowTest, WhileADesignIsOpenedAFailureGoesToItsCaller) {
    TestLoadsWindow& window = zoneManager();
    window.openCallSet = true;
    EXPECT_EQ(
        loads_tests::RaisedNumber([&] { window.LOOpenZoneFile(true, "zones", "Missing.zon"); }),
        runtime::kFileNotFound);
    // A name that climbs out of its folder gets a different error from a missing file, so the
    // caller can tell the two apart.
    EXPECT_EQ(
        loads_tests::RaisedNumber([&] { window.LOOpenZoneFile(true, "zones", "../vtybh.ini"); }),
        runtime::kBadFileNameOrNumber);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.fileDialogs.empty());
}

TEST_F(ZoneFileWindowTest, AnEmptyZoneFileOpensAsAnEmptyList) {
    ModLoadsIO::WriteZoneFile(Zones("Empty.zon"), {}, {2.75, {80, 45}, "", {67, 70}, {55, 100}});
    TestLoadsWindow& window = averageBlock();
    modLoads::AddZone(window);
    dialogs.fileAnswers.push_back(Q(Zones("Empty.zon")));
    EXPECT_TRUE(ModLoadsIO::OpenZoneFile(window));
    EXPECT_EQ(window.zoneNumber(), 0);
    EXPECT_FALSE(window.shown("LOZoneFrame"));
    EXPECT_FALSE(window.enabled("LOClearCommand"));
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
    EXPECT_EQ(window.workingZoneFile(), "Empty.zon");
    EXPECT_EQ(window.steps, (std::vector<std::string>{"InitializeHeatPumpLists",
                                                      "SetLoadsTabbedPaneSwitchVariables"}));
}

TEST_F(ZoneFileWindowTest, ValuesTheBoxesReplaceOnOpeningAreTheWindowsToSave) {
    TestLoadsWindow& writer = windowWithZones();
    ModLoadsIO::WriteZoneFile(Zones("Office.zon"), writer.loadsPanel().zones().ZoneList,
                              writer.loadsPanel().conditions());
    std::vector<std::string> lines = loads_tests::ReadLines(Zones("Office.zon"));
    // Index 14 is the file's fifteenth line. The other lines stay as written, so the negative
    // capacity is the only difference that opening has to deal with.
    lines[14] = "-1";  // the first zone's cooling capacity
    loads_tests::WriteLines(Zones("Office.zon"), lines);

    TestLoadsWindow& window = zoneManager();
    dialogs.fileAnswers.push_back(Q(Zones("Office.zon")));
    EXPECT_TRUE(ModLoadsIO::OpenZoneFile(window));
    EXPECT_EQ(window.ZoneList(0).pump()->capacity(0), 0);
    // An opened file normally leaves the save button disabled. Here the window holds 0 where the
    // file holds -1, so there is something to save.
    EXPECT_TRUE(window.enabled("LOSaveCommand"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ZoneFileWindowTest, AZoneCountTheRowsCannotMatchIsNamedAndChangesNothing) {
    TestLoadsWindow& window = windowWithZones();
    ModLoadsIO::WriteZoneFile(Zones("Office.zon"), window.loadsPanel().zones().ZoneList,
                              window.loadsPanel().conditions());
    // Both cases start from this copy, so only the count on the second line differs from a good
    // file.
    const std::vector<std::string> written = loads_tests::ReadLines(Zones("Office.zon"));
    // The file holds two zones.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "does not match the lines that follow"},
        {"3", "is more than the zones the file holds"},
    };
    for (const auto& [count, mismatch] : cases) {
        std::vector<std::string> lines = written;
        lines[1] = count;
        loads_tests::WriteLines(Zones("Office.zon"), lines);
        // Messages pile up across the loop; without this the second case would find two and fail
        // the check for one.
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(Q(Zones("Office.zon")));
        EXPECT_FALSE(ModLoadsIO::OpenZoneFile(window));
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].text,
                  QString("The file \"Office.zon\" cannot be read: line 2 holds \"%1\"; the "
                          "number of zones %2. - 380")
                      .arg(count, mismatch));
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        // A count of 0 taken at its word would have emptied the list.
        EXPECT_EQ(window.zoneNumber(), 2);
    }
}

TEST_F(ZoneFileWindowTest, AFailedSaveKeepsTheOldFileAndTheSaveButton) {
    TestLoadsWindow& window = windowWithZones();
    dialogs.fileAnswers.push_back(Q(platform::ProgramFolder() / "no such folder" / "x.zon"));
    EXPECT_FALSE(window.SaveZoneFile());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(" - 75"))
        << dialogs.messages[0].text.toStdString();
    EXPECT_TRUE(window.enabled("LOSaveCommand"));
    // This is still the name the first AddZone gave; the failed path is not recorded.
    EXPECT_EQ(window.workingZoneFile(), "Untitled.zon");
}

}  // namespace
