// A horizontal design linked with the program's own loads windows, the average block loads
// window and the zone manager: the Link command and its pull, a reopened linked design that
// brings its loads window back, the design conditions that go to the loads window, and the push
// of a design's zones when it becomes active, with the link lights a user sees.
#include "design/horizontal/HorizontalFiles.h"
#include "design/horizontal/tests/HorizontalWindowFixture.h"
#include "loads/LoadsPanel.h"
#include "loads/frmAvgBlock.h"
#include "loads/frmZoneManage.h"

namespace horizontal_tests {
namespace {

class LoadsLinkTest : public HorizontalWindowTest {
protected:
    void SetUp() override {
        HorizontalWindowTest::SetUp();
        LayOutExampleHouse();
    }

    // A design file linked to `linkType` and the example zone file.
    fs::path linkedDesign(const char* linkType) {
        horizontal::HorizontalDesignFile file;
        file.information = NewProjectInformation();
        file.information.projectName = "Meadow";
        file.link = {linkType, "", "Example House.zon", "zones", 1};
        const fs::path path = here("Meadow.zav");
        horizontal::WriteHorizontalDesignFile(path, file);
        return path;
    }
    static bool lit(const QWidget& window, int light) {
        return shown(window, QStringLiteral("imgLinkLight(%1)").arg(light));
    }
    void activate(ChildWindow& window) {
        main().mdiArea()->setActiveSubWindow(window.subWindow());
        QApplication::processEvents();
    }
};

TEST_F(LoadsLinkTest, ALinkedDesignReopensItsAverageBlockWindowWithTheZones) {
    frmHZDesign& w = openWindow(linkedDesign("frmAvgBlock"));
    frmAvgBlock& loads =
        expectTookTheLinkedZone(w, main().NewFrmAvgBlock(), "Average Block Loads -  Meadow");
    EXPECT_TRUE(lit(w, 8));
    EXPECT_TRUE(lit(loads, 0));
}

TEST_F(LoadsLinkTest, ALinkedDesignReopensItsZoneManagerWithTheZones) {
    frmHZDesign& w = openWindow(linkedDesign("frmZoneManage"));
    expectTookTheLinkedZone(w, main().NewFrmZoneManage(), "Zone Manager -  Meadow");
    EXPECT_TRUE(lit(w, 0));
    EXPECT_FALSE(lit(w, 8));
}

TEST_F(LoadsLinkTest, TheLinkCommandPullsAndTheDesignConditionsGoBack) {
    click("mnuAvgBlock");
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    frmHZDesign& w = newWindow();
    EXPECT_FALSE(lit(w, 6));
    click("mnuLink");
    ASSERT_EQ(w.linkType(), "frmAvgBlock");
    EXPECT_EQ(w.LoadsHome(), loads);
    EXPECT_TRUE(lit(w, 8));
    EXPECT_FALSE(lit(w, 6));
    EXPECT_EQ(w.zoneCount(), loads->zoneNumber());

    // Leaving a changed box sends the value; Enter sends it too.
    loads->setZonesEdit({false, 0});
    enter(w, "FLInletTempText(0)", "80");
    EXPECT_DOUBLE_EQ(loads->loadsPanel().conditions().inletTemp[0], 80);
    EXPECT_TRUE(loads->zonesEdit().unsaved);
    enter(w, "FLFlowRateText", "2.8");
    EXPECT_DOUBLE_EQ(loads->loadsPanel().conditions().flowRate, 2.8);
    type(w, "FLInletTempText(3)", "45");
    emit control<QLineEdit>(w, "FLInletTempText(3)").returnPressed();
    EXPECT_DOUBLE_EQ(loads->loadsPanel().conditions().inletTemp[1], 45);
    EXPECT_EQ(text(w, "FLInletTempText(1)"), "45");
}

TEST_F(LoadsLinkTest, ADesignThatBecomesActiveGivesTheLoadsWindowItsZones) {
    frmHZDesign& first = openWindow(linkedDesign("frmAvgBlock"));
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    frmHZDesign& second = newWindow();
    click("mnuLink");
    ASSERT_EQ(second.linkType(), "frmAvgBlock");
    ASSERT_EQ(second.zoneNumber(), 1);
    EXPECT_EQ(loads->designLinkID(), second.myID());

    activate(first);
    EXPECT_EQ(loads->windowTitle(), "Average Block Loads -  Meadow");
    EXPECT_EQ(loads->designLinkID(), first.myID());
    EXPECT_EQ(loads->zoneNumber(), first.zoneNumber());
    EXPECT_EQ(loads->ZoneList(0).name(), "Zone 1");
    EXPECT_TRUE(lit(first, 8));
}

TEST_F(LoadsLinkTest, TwoDesignsOfOneFileNameKeepTheirOwnZones) {
    // Meadow.zav in two folders: the loads window bears the same title for either design.
    const fs::path path = linkedDesign("frmAvgBlock");
    fs::create_directory(here("copy"));
    fs::copy_file(path, here("copy") / "Meadow.zav");
    frmHZDesign& first = openWindow(path);
    frmHZDesign& second = openWindow(here("copy") / "Meadow.zav");
    frmAvgBlock* loads = main().NewFrmAvgBlock();
    ASSERT_NE(loads, nullptr);
    ASSERT_EQ(first.Caption(), second.Caption());
    const double firstGain = first.ZoneList(0).gains(1, 0);
    giveZone(second);
    second.TransferLoadsVariablesOut();
    ASSERT_NE(loads->ZoneList(0).gains(1, 0), firstGain);

    // The loads window shows the other design: the one activated hands over its own zones.
    activate(first);
    EXPECT_EQ(loads->designLinkID(), first.myID());
    EXPECT_EQ(first.ZoneList(0).gains(1, 0), firstGain);
    EXPECT_EQ(loads->ZoneList(0).gains(1, 0), firstGain);
}

}  // namespace
}  // namespace horizontal_tests
