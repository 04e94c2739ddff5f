/*
 * Runs a load program import through a loads window with scripted dialogs. A test queues the path
 * the file dialog will hand back, calls ImportLoadProgramFile on the window and then reads what
 * the window and the dialogs recorded. A good file has to reach the zone, the monthly buffers and
 * the hand-over list and switch the save command on. A failed one has to show its message and hand
 * nothing over.
 */
#include "LoadsWindowFixture.h"
#include "loads/ModLoadsIO.h"
#include "loads/modLoads.h"

namespace {

using loads_tests::LoadsWindowTest;
using loads_tests::TestData;
using loads_tests::TestLoadsWindow;

class ImportWindowTest : public LoadsWindowTest {};

TEST_F(ImportWindowTest, AnExportGoesIntoTheFirstSelectedZoneAndToTheImporter) {
    TestLoadsWindow& window = zoneManager();
    for (int i = 0; i < 3; ++i) modLoads::AddZone(window);
    // The entries are given out of order: first selected means the lowest index, so zone 1 gets
    // the file and zone 2 keeps 0 hours.
    window.selectEntries({2, 1});
    // Switched off beforehand, so that finding it on later shows that the import did it.
    window.control("LOSaveCommand").setEnabled(false);
    dialogs.fileAnswers.push_back(Q(TestData("office.gth")));

    ModLoadsIO::ImportLoadProgramFile(window);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].filterIndex, 1);
    EXPECT_EQ(dialogs.fileDialogs[0].initialDirectory, Q(platform::ProgramFolder() / "zones"));
    EXPECT_TRUE(dialogs.messages.empty());
    // Cooling: 75,000 kBtu in the year x 1000 / a peak of 100,000 Btu/h = 750 hours; the same peak
    // is the 100 kBtu/h in period 1.
    EXPECT_EQ(window.ZoneList(1).hours(0), 750);
    EXPECT_EQ(window.ZoneList(1).gains(1, 0), 100);
    EXPECT_EQ(window.ZoneList(2).hours(0), 0);
    EXPECT_EQ(window.ZoneList(0).hours(0), 0);
    EXPECT_TRUE(window.enabled("LOSaveCommand"));
    ASSERT_EQ(window.handedOver.size(), 1u);
    EXPECT_EQ(window.handedOver[0].first, "office.gth");
    EXPECT_EQ(window.handedOver[0].second, 1);
    EXPECT_EQ(ModLoadsIO::MonthlyBuffers().monthlyPeakMax(1), 150000);

    // The window then shows the first selected zone again.
    modLoads::ShowZone(1, window);
    EXPECT_EQ(window.text("LOHoursText(1)"), "902");
}

TEST_F(ImportWindowTest, AnUnrecognisedFileIsNamedAndLeavesNothingUnsaved) {
    TestLoadsWindow& window = averageBlock();
    modLoads::AddZone(window);
    window.control("LOSaveCommand").setEnabled(false);
    dialogs.fileAnswers.push_back(Q(TestData("office.gth").replace_extension(".txt")));
    ModLoadsIO::ImportLoadProgramFile(window);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Unrecognized loads file type.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
    EXPECT_TRUE(window.handedOver.empty());
}

TEST_F(ImportWindowTest, ABadFileChangesNothingAndSaysSo) {
    TestLoadsWindow& window = averageBlock();
    modLoads::AddZone(window);
    window.control("LOSaveCommand").setEnabled(false);
    // A title and three numbers, far short of the two lists of 26 values a whole file holds, so
    // the reader runs out of input.
    loads_tests::WriteBytes(Zones("short.gt1"), "\"t\"\n1,2,3\n");
    dialogs.fileAnswers.push_back(Q(Zones("short.gt1")));
    ModLoadsIO::ImportLoadProgramFile(window);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Input past end of file - 62");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(window.ZoneList(0).days(), 7);
    EXPECT_EQ(window.ZoneList(0).totalLoads(0, 0), 0);
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
    EXPECT_TRUE(window.handedOver.empty());
}

TEST_F(ImportWindowTest, WithoutZonesOrWithACancelledDialogNothingHappens) {
    TestLoadsWindow& window = zoneManager();
    // One answer serves two calls. The first uses it up although there are no zones, since the
    // dialog opens even then; the second finds no answer left and counts as cancelled.
    dialogs.fileAnswers.push_back(Q(TestData("office.gth")));
    ModLoadsIO::ImportLoadProgramFile(window);  // no zones
    ModLoadsIO::ImportLoadProgramFile(window);  // dialog cancelled
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window.handedOver.empty());
    EXPECT_EQ(ModLoadsIO::MonthlyBuffers().monthlyPeakMax(0), 0);
}

}  // namespace
