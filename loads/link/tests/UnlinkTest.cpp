// The Unlink command: which design windows it unlinks from the active window, what an unlinked
// design loses, and how the loads window it left is reset.
#include <QAbstractButton>

#include "loads/link/tests/LinkFixture.h"

namespace link_tests {
namespace {

class UnlinkTest : public LinkTest {
protected:
    // A design window linked to the open zone manager.
    frmBHDesign& linkedBorehole() {
        frmBHDesign& design = newBorehole();
        click("mnuLink");
        if (design.linkType() != "frmZoneManage") throw std::runtime_error("not linked");
        return design;
    }
};

TEST_F(UnlinkTest, TheActiveDesignLosesItsLinkAndItsZones) {
    frmZoneManage& loads = openZoneManager();
    frmBHDesign& design = linkedBorehole();
    LoadsProjectInformation information;
    information.projectName = "Library";
    information.comments = "old";
    loads.projectInformation() = information;
    const int16_t zonesBefore = loads.zoneNumber();

    click("mnuUnlink");
    EXPECT_EQ(design.linkType(), "");
    EXPECT_EQ(design.zoneNumber(), 0);
    EXPECT_EQ(design.zoneCount(), 0);
    EXPECT_FALSE(lit(design, 0));
    EXPECT_FALSE(lit(design, 8));
    EXPECT_TRUE(lit(design, 6));
    // The loads window keeps its zones, and gets its plain caption and empty information.
    EXPECT_EQ(loads.zoneNumber(), zonesBefore);
    EXPECT_EQ(loads.windowTitle(), "Zone Manager");
    EXPECT_FALSE(lit(loads, 0));
    EXPECT_TRUE(lit(loads, 6));
    EXPECT_EQ(loads.projectInformation().projectName, "");
    EXPECT_EQ(loads.projectInformation().comments, "");
    EXPECT_EQ(loads.projectInformation().currentDate, QDate::currentDate());

    // A second Unlink switches light 6 back.
    click("mnuUnlink");
    EXPECT_FALSE(lit(design, 6));
}

// Also when two designs of one name carry the same caption.
TEST_F(UnlinkTest, OnlyTheActiveDesignIsUnlinked) {
    frmZoneManage& loads = openZoneManager();
    frmBHDesign& first = linkedBorehole();
    frmBHDesign& second = linkedBorehole();
    first.setCaption(QStringLiteral("Borehole Design Project - Site"));
    second.setCaption(QStringLiteral("Borehole Design Project - Site"));
    activate(first);
    click("mnuUnlink");
    EXPECT_EQ(first.linkType(), "");
    EXPECT_EQ(second.linkType(), "frmZoneManage");
    EXPECT_TRUE(lit(loads, 0));  // still a design linked to it
    // The design unlinked is not the window's design any more.
    EXPECT_NE(loads.linkedDesign(), &first);
}

TEST_F(UnlinkTest, FromALoadsWindowOnlyItsOneLinkedDesignIsUnlinked) {
    frmZoneManage& loads = openZoneManager();
    frmBHDesign& first = linkedBorehole();
    frmBHDesign& second = linkedBorehole();
    activate(loads);
    click("mnuUnlink");  // two linked: which one is meant is unknown
    EXPECT_EQ(first.linkType(), "frmZoneManage");
    EXPECT_EQ(second.linkType(), "frmZoneManage");

    activate(first);
    click("mnuUnlink");
    activate(loads);
    click("mnuUnlink");
    EXPECT_EQ(second.linkType(), "");
    EXPECT_FALSE(lit(loads, 0));
    EXPECT_TRUE(lit(loads, 6));
}

TEST_F(UnlinkTest, ClosingTheLoadsWindowUnlinksEveryDesignLinkedToIt) {
    frmZoneManage& loads = openZoneManager();
    frmBHDesign& first = linkedBorehole();
    frmBHDesign& second = linkedBorehole();
    frmAvgBlock& other = openAvgBlock();
    activate(loads);
    loads.setZonesEdit({false, 0});  // nothing to ask about
    loads.subWindow()->close();
    QApplication::processEvents();
    EXPECT_EQ(first.linkType(), "");
    EXPECT_EQ(second.linkType(), "");
    EXPECT_TRUE(lit(first, 6));
    EXPECT_EQ(other.windowTitle(), "Average Block Loads");
}

}  // namespace
}  // namespace link_tests
