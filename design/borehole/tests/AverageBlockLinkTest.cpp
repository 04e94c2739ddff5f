// A borehole design linked to the program's own average block loads window: a design file that
// names a zone file opens that window with the zones, and another design that activates
// claims the window and shows its own zones there.
#include <QListWidget>

#include "design/borehole/tests/BoreholeWindowFixture.h"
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

}  // namespace
}  // namespace borehole_tests
