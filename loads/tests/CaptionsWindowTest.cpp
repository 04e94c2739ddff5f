/*
 * Runs the two caption routines of modLoads against a test loads window and reads the texts back
 * by control name. Each test makes a zone manager or an average block window, sets the state that
 * matters (unit box, residential flag, open flag, pump name), calls a routine and then checks. A
 * test that alters the state calls the routine again before reading.
 */
#include "LoadsWindowFixture.h"
#include "loads/modLoads.h"

namespace {

using loads_tests::LoadsWindowTest;
using loads_tests::TestLoadsWindow;

class CaptionsWindowTest : public LoadsWindowTest {};

TEST_F(CaptionsWindowTest, CaptionsAndToolTipsComeFromTheTexts) {
    TestLoadsWindow& window = zoneManager();
    modLoads::SetLoadsPanelCaptions(window);
    EXPECT_EQ(window.text("LOLoadsLabel(0)"), "Reference Label:");
    EXPECT_EQ(window.text("LODesignLoadsFrame"), "Design Day Loads");
    EXPECT_EQ(window.text("LOCustomPumpCheck"), "Custom Pump");
    EXPECT_EQ(window.text("LOPeakLoadPeriodLabel(2)"), "Peak Load Period:");
    EXPECT_EQ(window.control("LORenumberCommand").toolTip(), "Renumber the Zones");
    EXPECT_EQ(window.control("LONewCommand").toolTip(), "Add a New Zone to the List");
    EXPECT_EQ(window.text("LOPumpNameText"), "(Select)");
}

TEST_F(CaptionsWindowTest, UnitCaptionsFollowTheUnitBoxAndTheResidentialView) {
    TestLoadsWindow& window = zoneManager();
    modLoads::SetLoadsPanelUnitCaptions(window);
    EXPECT_EQ(window.text("LOSpecLabel(0)"), "Capacity (kBtu/Hr)");
    EXPECT_EQ(window.text("LOSummaryLabel(2)"), "Design Day Loads (kBtu/Hr)");
    // Both switches are set before one call: the unit box turns kBtu/Hr into kW, and the
    // residential view turns "Design Day Loads" into "Maximum Loads".
    window.MetricCheck()->setChecked(true);
    window.residential = true;
    modLoads::SetLoadsPanelUnitCaptions(window);
    EXPECT_EQ(window.text("LOSpecLabel(0)"), "Capacity (kW)");
    EXPECT_EQ(window.text("LOSpecLabel(3)"), "Flow Rate (L/min)");
    EXPECT_EQ(window.text("LOSummaryLabel(2)"), "Maximum Loads ( kW )");
}

TEST_F(CaptionsWindowTest, AnEmptyPumpNameStaysEmptyWhileADesignIsOpened) {
    TestLoadsWindow& window = averageBlock();
    window.openCallSet = true;
    modLoads::SetLoadsPanelCaptions(window);
    EXPECT_EQ(window.text("LOPumpNameText"), "");
    window.openCallSet = false;
    // With the flag off again, a name already in the box must survive, since "(Select)" is for an
    // empty box.
    window.type("LOPumpNameText", "NW036");
    modLoads::SetLoadsPanelCaptions(window);
    EXPECT_EQ(window.text("LOPumpNameText"), "NW036");
}

TEST_F(CaptionsWindowTest, TheAverageBlockLoadsWindowNeedsNoZoneManagerControl) {
    TestLoadsWindow& window = averageBlock();
    EXPECT_NO_THROW(modLoads::SetLoadsPanelCaptions(window));
    EXPECT_NO_THROW(modLoads::SetLoadsPanelUnitCaptions(window));
    EXPECT_EQ(window.text("LOInletLoadsUnitsLabel(0)"), "\u00B0F");
}

}  // namespace
