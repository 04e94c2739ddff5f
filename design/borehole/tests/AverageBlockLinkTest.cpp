// A borehole design linked to the program's own average block loads window: a design file that
// names a zone file opens that window with the zones, and another design that activates
// claims the window and shows its own zones there.
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>

#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "design/horizontal/HorizontalFiles.h"
#include "loads/ZoneSet.h"
#include "loads/frmAvgBlock.h"

namespace borehole_tests {
namespace {

using AverageBlockLinkTest = BoreholeWindowTest;

TEST_F(AverageBlockLinkTest, ADesignFileReopensItsLoadsWindowAndTakesTheZones) {
    frmBHDesign& w = openWindow(linkedDesign());
    frmAvgBlock& loads =
        expectTookTheLinkedZone(w, main().NewFrmAvgBlock(), "Average Block Loads -  Site");
    EXPECT_EQ(loads.projectInformation().projectName, "House");
    EXPECT_TRUE(shown(w, "imgLinkLight(8)"));
    EXPECT_FALSE(w.ResultsMarkedStale());
}

TEST_F(AverageBlockLinkTest, AnotherLinkedDesignClaimsTheLoadsWindowWhenItBecomesActive) {
    frmBHDesign& first = openWindow(linkedDesign());
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    frmBHDesign& second = newWindow();
    // Linked as the Link command links it: a copy of the zones shown.
    second.setZoneSet(modLoads::CopyOfZoneSet(*loads->loadsPanel().shown));
    second.setLinkType(QStringLiteral("frmAvgBlock"));
    second.setLoadsHome(loads);
    second.TransferLoadsVariablesIn();
    ASSERT_EQ(second.zoneNumber(), 1);

    main().mdiArea()->setActiveSubWindow(first.subWindow());
    main().mdiArea()->setActiveSubWindow(second.subWindow());
    EXPECT_EQ(loads->windowTitle(), "Average Block Loads - Borehole Design Project #2");
    EXPECT_TRUE(shown(second, "imgLinkLight(8)"));
    EXPECT_EQ(loads->zoneNumber(), 1);
    // Activating the first design again finds the loads window showing the second.
    main().mdiArea()->setActiveSubWindow(first.subWindow());
    EXPECT_EQ(loads->windowTitle(), "Average Block Loads -  Site");
}

// Loads typed in the loads window of a design just opened from its file are that design's: a
// second design opened on another zone file in the same window first hands them to it, and its
// Calculate sizes on them, while the loads window keeps them as unsaved.
TEST_F(AverageBlockLinkTest, LoadsTypedAfterAFileOpenStayWithTheOpenedDesign) {
    frmBHDesign& first = openWindow(linkedDesign());
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    enter(*loads, "LOGainsText(0)", "39.6");
    ASSERT_TRUE(loads->LOSaveCommand()->isEnabled());

    namespace fs = std::filesystem;
    fs::copy(fs::path(KORVANE_SOURCE_DIR) / "data" / "zones" / "Example Office.zon",
             platform::ProgramFolder() / "zones" / "Example Office.zon");
    horizontal::HorizontalDesignFile office;
    office.information = NewProjectInformation();
    office.link = {"frmAvgBlock", "", "Example Office.zon", "zones", 1};
    const fs::path officePath = here("Office.zav");
    horizontal::WriteHorizontalDesignFile(officePath, office);
    openFile(QString::fromStdString(officePath.string()));
    ASSERT_EQ(loads->workingZoneFile(), "Example Office.zon");

    main().mdiArea()->setActiveSubWindow(first.subWindow());
    clickOn(first, "CACalculateCommand(0)");
    EXPECT_EQ(first.ZoneList(0).gains(0, 0), 39.6);
    EXPECT_EQ(text(first, "CAPeakLoadLabel(0)"), "39.6");
    EXPECT_EQ(text(*loads, "LOGainsText(0)"), "39.6");
    EXPECT_TRUE(loads->LOSaveCommand()->isEnabled());
}

// Zones typed in a loads window that no open design owns are not replaced unasked by the zone
// file of a design opened in it: Cancel keeps them, and the design opens without its zones; No
// gives them up to the zone file.
TEST_F(AverageBlockLinkTest, UnownedUnsavedZonesAreAskedAboutBeforeADesignReplacesThem) {
    const std::filesystem::path site = linkedDesign();
    main().mnuAvgBlock_Click();
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    clickOn(*loads, "LONewCommand");
    enter(*loads, "LOGainsText(0)", "12");
    ASSERT_TRUE(loads->LOSaveCommand()->isEnabled());

    // A Cancel stops the opening: the windows stay as they were, and nothing was being saved.
    dialogs.answers = {Answer::Cancel};
    openFile(QString::fromStdString(site.string()));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Would you like to save the modified zone file first?");
    EXPECT_EQ(loads->ZoneList(0).gains(0, 0), 12);
    EXPECT_TRUE(loads->LOSaveCommand()->isEnabled());
    EXPECT_EQ(main().ActiveForm(), loads);
    EXPECT_FALSE(registry().saveCancelled());

    std::filesystem::copy_file(site, here("Site2.zav"));
    dialogs.messages.clear();
    dialogs.answers = {Answer::No};
    frmBHDesign& opened = openWindow(here("Site2.zav"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    expectTookTheLinkedZone(opened, loads, "Average Block Loads -  Site2");
    EXPECT_NE(loads->ZoneList(0).gains(0, 0), 12);
}

// After File > Save As has saved the design and its zone file, a box of the loads window entered
// and left by Tab without a key changes nothing: Save stays off and the design's results stay
// current. A key still counts.
TEST_F(AverageBlockLinkTest, AVisitWithoutAKeyAfterASaveChangesNothing) {
    frmBHDesign& w = openWindow(linkedDesign());
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    enter(*loads, "LOGainsText(0)", "39.6");
    main().mdiArea()->setActiveSubWindow(w.subWindow());
    clickOn(w, "CACalculateCommand(0)");
    dialogs.answers = {platform::Answer::Yes};
    dialogs.fileAnswers.push_back(QString::fromStdString(here("Saved.zon").string()));
    dialogs.fileAnswers.push_back(QString::fromStdString(here("Saved.zav").string()));
    click("mnuFileSaveAs");
    ASSERT_FALSE(loads->LOSaveCommand()->isEnabled());
    ASSERT_FALSE(w.ResultsMarkedStale());

    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    for (const char* name : {"LOGainsText(0)", "LOGainsText(4)", "LOHoursText(0)",
                             "LODaysperWeekText"}) {
        SCOPED_TRACE(name);
        QLineEdit& visited = box(*loads, QString::fromLatin1(name));
        const QString before = visited.text();
        platform::testing::PassThrough(visited);
        ASSERT_FALSE(visited.hasFocus());
        EXPECT_EQ(visited.text(), before);
        EXPECT_FALSE(loads->LOSaveCommand()->isEnabled());
    }
    main().mdiArea()->setActiveSubWindow(w.subWindow());
    EXPECT_FALSE(w.ResultsMarkedStale());

    main().mdiArea()->setActiveSubWindow(loads->subWindow());
    platform::testing::TypeKeys(box(*loads, QStringLiteral("LOGainsText(0)")), QStringLiteral("40"));
    platform::testing::PressTab(box(*loads, QStringLiteral("LOGainsText(0)")));
    EXPECT_TRUE(loads->LOSaveCommand()->isEnabled());
    main().mdiArea()->setActiveSubWindow(w.subWindow());
    EXPECT_TRUE(w.ResultsMarkedStale());
}

}  // namespace
}  // namespace borehole_tests
