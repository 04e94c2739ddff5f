// A loads window's unit switch reaching the design window whose zones it shows, and only that.
#include <QCheckBox>

#include "loads/link/tests/LinkFixture.h"

namespace link_tests {
namespace {

using LinkedUnitsTest = LinkTest;

TEST_F(LinkedUnitsTest, OnlyTheShownDesignFollowsTheLoadsWindow) {
    frmZoneManage& loads = openZoneManager();
    frmBHDesign& hidden = newBorehole();
    click("mnuLink");
    frmBHDesign& shown = newBorehole();
    click("mnuLink");
    ASSERT_EQ(loads.windowTitle(), "Zone Manager - Borehole Design Project #2");
    // A design of the same name is still another design.
    hidden.setCaption(shown.Caption());
    const bool before = loads.MetricCheck()->isChecked();
    ASSERT_EQ(hidden.MetricCheck()->isChecked(), before);
    ASSERT_EQ(shown.MetricCheck()->isChecked(), before);

    activate(loads);
    click(before ? "English" : "Metric");
    EXPECT_EQ(loads.MetricCheck()->isChecked(), !before);
    EXPECT_EQ(shown.MetricCheck()->isChecked(), !before);
    EXPECT_EQ(hidden.MetricCheck()->isChecked(), before);
}

TEST_F(LinkedUnitsTest, AnUnlinkedDesignKeepsItsUnits) {
    frmAvgBlock& loads = openAvgBlock();
    frmBHDesign& design = newBorehole();
    const bool before = design.MetricCheck()->isChecked();
    activate(loads);
    click(before ? "English" : "Metric");
    EXPECT_EQ(loads.MetricCheck()->isChecked(), !before);
    EXPECT_EQ(design.MetricCheck()->isChecked(), before);
}

}  // namespace
}  // namespace link_tests
