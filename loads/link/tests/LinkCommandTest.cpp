// The Link command: a design window linking itself to the open loads window, a loads window
// linking the one unlinked design, and the hand-over of a loads window's unsaved changes to the
// design that owns them.
#include <QAbstractButton>
#include <QAction>
#include <QRadioButton>

#include "loads/link/frmLinkOptions.h"
#include "loads/link/tests/LinkFixture.h"

namespace link_tests {
namespace {

using LinkCommandTest = LinkTest;

TEST_F(LinkCommandTest, WithoutALoadsWindowNothingLinks) {
    frmBHDesign& design = newBorehole();
    click("mnuLink");
    EXPECT_EQ(design.linkType(), "");
    EXPECT_FALSE(lit(design, 0));
    EXPECT_FALSE(lit(design, 8));
}

TEST_F(LinkCommandTest, ADesignLinksToTheOnlyZoneManagerAndTakesItsZones) {
    frmZoneManage& loads = openZoneManager();
    frmBHDesign& design = newBorehole();
    design.setZoneCount(99);  // the first pull replaces it
    click("mnuLink");

    EXPECT_EQ(design.linkType(), "frmZoneManage");
    EXPECT_EQ(dynamic_cast<frmZoneManage*>(design.LoadsHome()), &loads);
    // A caption without "-" is taken whole.
    EXPECT_EQ(loads.windowTitle(), "Zone Manager - Borehole Design Project #1");
    EXPECT_TRUE(lit(design, 0));
    EXPECT_FALSE(lit(design, 8));
    EXPECT_FALSE(lit(design, 6));
    EXPECT_TRUE(lit(loads, 0));
    EXPECT_FALSE(lit(loads, 6));
    EXPECT_EQ(loads.designLinkID(), design.myID());
    EXPECT_EQ(design.zoneCount(), loads.zoneNumber());
}

TEST_F(LinkCommandTest, ALinkedDesignIsLeftAlone) {
    frmAvgBlock& loads = openAvgBlock();
    frmBHDesign& design = newBorehole();
    click("mnuLink");
    ASSERT_EQ(design.linkType(), "frmAvgBlock");
    EXPECT_TRUE(lit(design, 8));
    loads.setWindowTitle("untouched");
    activate(design);
    loads.setWindowTitle("untouched");
    click("mnuLink");
    EXPECT_EQ(loads.windowTitle(), "untouched");
}

TEST_F(LinkCommandTest, TheCaptionTailStartsAfterTheFirstDash) {
    frmAvgBlock& loads = openAvgBlock();
    frmBHDesign& design = newBorehole();
    design.setCaption("Borehole Design - office-2");
    click("mnuLink");
    EXPECT_EQ(loads.windowTitle(), "Average Block Loads -  office-2");
}

// The design window the dialog was asked for stays active: saving and printing it are on
// again at once, in the File menu and on the toolbar.
void ExpectDesignCommandsOn(const MainWindow& main) {
    for (const QAction* command : {main.mnuFileSave(), main.mnuFileSaveAs(), main.mnuFilePrint(),
                                   main.mnuFilePrintSetup(), main.tbrMainButton(3),
                                   main.tbrMainButton(4)}) {
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();
    }
}

TEST_F(LinkCommandTest, WithBothLoadsWindowsTheDialogChoosesAndRemembers) {
    openAvgBlock();
    frmZoneManage& zones = openZoneManager();
    frmBHDesign& first = newBorehole();
    whenDialogShows([](QDialog& dialog) {
        auto& options = static_cast<frmLinkOptions&>(dialog);
        EXPECT_TRUE(options.optLink(0).isChecked());  // nothing chosen yet: average block
        options.optLink(1).setChecked(true);
        options.findChild<QAbstractButton*>("cmdSelect")->click();
    });
    click("mnuLink");
    EXPECT_EQ(first.linkType(), "frmZoneManage");
    EXPECT_EQ(main().links().LinkOption(), 1);
    EXPECT_EQ(zones.windowTitle(), "Zone Manager - Borehole Design Project #1");
    EXPECT_EQ(main().ActiveForm(), &first);
    ExpectDesignCommandsOn(main());

    // Cancel keeps the earlier choice and links nothing.
    frmBHDesign& second = newBorehole();
    whenDialogShows([](QDialog& dialog) {
        auto& options = static_cast<frmLinkOptions&>(dialog);
        EXPECT_TRUE(options.optLink(1).isChecked());
        options.findChild<QAbstractButton*>("cmdCancel")->click();
    });
    click("mnuLink");
    EXPECT_EQ(second.linkType(), "");
    EXPECT_EQ(main().links().LinkOption(), 1);
    ExpectDesignCommandsOn(main());

    // Closing by the close box is a Cancel too, and keeps the choice.
    whenDialogShows([](QDialog& dialog) { dialog.close(); });
    click("mnuLink");
    EXPECT_EQ(second.linkType(), "");
    EXPECT_EQ(main().links().LinkOption(), 1);
}

TEST_F(LinkCommandTest, ALoadsWindowLinksTheOneUnlinkedDesignWithoutTakingZones) {
    frmBHDesign& first = newBorehole();
    frmBHDesign& second = newBorehole();
    frmZoneManage& loads = openZoneManager();
    activate(loads);
    click("mnuLink");  // two unlinked designs: which one is meant is unknown
    EXPECT_EQ(first.linkType(), "");
    EXPECT_EQ(second.linkType(), "");

    activate(first);
    click("mnuLink");
    ASSERT_EQ(first.linkType(), "frmZoneManage");
    activate(loads);
    click("mnuLink");
    EXPECT_EQ(second.linkType(), "frmZoneManage");
    EXPECT_EQ(loads.windowTitle(), "Zone Manager - Borehole Design Project #2");
    EXPECT_TRUE(lit(second, 0));
    EXPECT_FALSE(lit(second, 6));
    // It took a copy of the zones shown, which the loads window shows now.
    EXPECT_EQ(second.zoneNumber(), first.zoneNumber());
    EXPECT_NE(second.zoneSet(), first.zoneSet());
    EXPECT_EQ(loads.designLinkID(), second.myID());
}

}  // namespace
}  // namespace link_tests
