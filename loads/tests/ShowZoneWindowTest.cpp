/*
 * Fills the loads panel through modLoads::ShowZone and compares the controls' texts, visibility
 * and fonts with the values stored for the zone, in English and metric units. Most tests take a
 * window from windowWithZone, change the zone, the residential flag or the metric check box, and
 * call ShowZone to bring the display up to date. Others check that filling the panel is not taken
 * for a user's edit: the zone, the Save button and the settingUnits flag must come out as they
 * went in.
 */
#include <QFont>
#include <QListWidget>

#include "LoadsWindowFixture.h"
#include "loads/modLoads.h"

namespace {

using loads_tests::LoadsWindowTest;
using loads_tests::TestLoadsWindow;

class ShowZoneTest : public LoadsWindowTest {
protected:
    // A window showing one zone with round values, nothing unsaved.
    TestLoadsWindow& windowWithZone(const char* formName) {
        TestLoadsWindow& window = open(formName);
        modLoads::AddZone(window);
        Zone& zone = window.loadsPanel().zones().ZoneList[0];
        zone.setGains(1, 0, 10);
        zone.setHours(0, 2000);
        // 876 of the year's 8760 hours is 10 percent, which the residential display shows as
        // 10.00.
        zone.setHours(1, 876);
        zone.setDays(5.25);
        zone.setTitle("Office");
        zone.pump()->setCapacity(0, 36);
        zone.pump()->setEfficiency(0, 4);
        zone.pump()->setElt(0, 67);
        window.control("LOSaveCommand").setEnabled(false);
        return window;
    }
};

TEST_F(ShowZoneTest, EnglishAndMetricDisplay) {
    TestLoadsWindow& window = windowWithZone("frmZoneManage");
    modLoads::ShowZone(0, window);
    EXPECT_EQ(window.text("LOGainsText(1)"), "10.0");
    EXPECT_EQ(window.text("LOCapacityText(0)"), "36.0");
    // The stored efficiency is a COP; in English units it is shown as 4 x 3.412 = 13.65.
    EXPECT_EQ(window.text("LOCOPText(0)"), "13.6");
    EXPECT_EQ(window.text("LOInletLoadsTempText(0)"), "67.0");
    EXPECT_EQ(window.text("LOHoursText(0)"), "2000");
    EXPECT_EQ(window.text("LOZoneFrame"), "Zone 1 Loads Panel");

    window.MetricCheck()->setChecked(true);
    modLoads::ShowZone(0, window);
    // Stored values stay English and are converted for display: 10 x 0.2931 = 2.93, 36 x 0.2931 =
    // 10.55, (67 - 32) / 1.8 = 19.44.
    EXPECT_EQ(window.text("LOGainsText(1)"), "2.9");
    EXPECT_EQ(window.text("LOCapacityText(0)"), "10.6");
    EXPECT_EQ(window.text("LOCOPText(0)"), "4.0");
    EXPECT_EQ(window.text("LOInletLoadsTempText(0)"), "19.4");
    EXPECT_FALSE(window.shown("LOSelectFrame"));
    EXPECT_FALSE(window.shown("LODetailsFrame"));
}

TEST_F(ShowZoneTest, ResidentialHoursShowAsRunningTimePercent) {
    TestLoadsWindow& window = windowWithZone("frmAvgBlock");
    window.residential = true;
    modLoads::ShowZone(0, window);
    EXPECT_EQ(window.text("LOHoursText(1)"), "10.00");
    EXPECT_EQ(window.text("LOZoneFrame"), "Average Block Loads");
}

// Setting a box's text by code runs its Change handler too, so the stored values survive only
// while settingUnits is set during the fill. Otherwise the rounded texts 5.3 and 2.3 would replace
// 5.25 and 2.25.
TEST_F(ShowZoneTest, FillingThePanelStoresNothingBackAndMarksNothingUnsaved) {
    TestLoadsWindow& window = windowWithZone("frmAvgBlock");
    Zone& zone = window.loadsPanel().zones().ZoneList[0];
    zone.setHoursAtPeak(0, 2.25);
    window.residential = true;  // hours shown as percent
    modLoads::ShowZone(0, window);
    EXPECT_EQ(window.text("LODaysperWeekText"), "5.3");
    EXPECT_EQ(window.text("txtHoursAtPeak(0)"), "2.3");
    EXPECT_EQ(zone.days(), 5.25);
    EXPECT_EQ(zone.hours(1), 876);
    EXPECT_EQ(zone.hoursAtPeak(0), 2.25);
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
    EXPECT_FALSE(window.settingUnits());

    // A user's edit is stored and marks the zones unsaved.
    window.type("LODaysperWeekText", "6");
    EXPECT_EQ(zone.days(), 6);
    EXPECT_TRUE(window.enabled("LOSaveCommand"));
}

// The handlers store into the first selected zone, not into the one shown. With zone 0 selected,
// the title of zone 1 would land in zone 0 if the fill were taken for an edit.
TEST_F(ShowZoneTest, ShowingAnotherZoneDoesNotWriteIntoTheSelectedOne) {
    TestLoadsWindow& window = zoneManager();
    modLoads::AddZone(window);
    modLoads::AddZone(window);
    window.loadsPanel().zones().ZoneList[1].setTitle("Plant room");
    window.selectEntries({0});
    window.control("LOSaveCommand").setEnabled(false);
    // As a transfer shows each selected zone in turn.
    modLoads::ShowZone(1, window);
    EXPECT_EQ(window.text("LOZoneReferenceText"), "Plant room");
    EXPECT_EQ(window.loadsPanel().zones().ZoneList[0].title(), "");
    EXPECT_FALSE(window.enabled("LOSaveCommand"));
}

// ShowZone must put back the flag it found rather than clear it, or a caller still filling
// controls would have its next texts stored as edits.
TEST_F(ShowZoneTest, TheFlagStaysForTheCallerThatSetIt) {
    TestLoadsWindow& window = windowWithZone("frmZoneManage");
    window.setSettingUnits(true);
    modLoads::ShowZone(0, window);
    EXPECT_TRUE(window.settingUnits());
    window.setSettingUnits(false);
    // A zone that is not in the list: error 9, and the flag is not left set.
    EXPECT_EQ(loads_tests::RaisedNumber([&] { modLoads::ShowZone(1, window); }),
              runtime::kSubscriptOutOfRange);
    EXPECT_FALSE(window.settingUnits());
}

TEST_F(ShowZoneTest, TheMonthlyGridShowsThePeakMonthInBold) {
    TestLoadsWindow& window = windowWithZone("frmAvgBlock");
    Zone& zone = window.loadsPanel().zones().ZoneList[0];
    // Months 6 and 7 tie for the largest peak; the later one is expected in bold, so 7 and not 6.
    zone.setPeakLoads(6, 0, 2000);
    zone.setPeakLoads(7, 0, 2000);
    zone.setTotalLoads(6, 0, 1000);
    ModLoadsIO::MonthlyBuffers().setMonthlyPeakMax(0, 2000);
    ModLoadsIO::MonthlyBuffers().setMonthlyPeakMax(1, 0);
    window.loadsPanel().yearTotal = {1000, 0};
    modLoads::ShowZone(0, window);
    EXPECT_EQ(window.text("lblPeak(6)"), "2");
    EXPECT_EQ(window.text("lblTotal(12)"), "1000");
    EXPECT_EQ(window.text("lblTitle(7)"), "(kBtu/hr)");
    auto bold = [&](int element) {
        return window.control("lblPeak(" + std::to_string(element) + ")").font().bold();
    };
    EXPECT_FALSE(bold(6));
    EXPECT_TRUE(bold(7));
    EXPECT_TRUE(bold(24));  // all heating peaks 0 with a largest peak of 0: December
    // Element 12 follows the twelve cooling months and is no month itself; heating starts at 13,
    // so its December is 13 + 11 = 24.
    EXPECT_FALSE(bold(12));

    window.MetricCheck()->setChecked(true);
    modLoads::ShowZone(0, window);
    // Peaks are shown in thousands: 2 x 0.2931 = 0.59 rounds to 1, while the total of 1000 gives
    // 293.
    EXPECT_EQ(window.text("lblPeak(6)"), "1");
    EXPECT_EQ(window.text("lblTotal(6)"), "293");
    EXPECT_EQ(window.text("lblTitle(1)"), "(kWh)");
    EXPECT_TRUE(bold(7));
}

TEST_F(ShowZoneTest, TheZoneManagerShowsUnitsAndFlows) {
    TestLoadsWindow& window = windowWithZone("frmZoneManage");
    MiniPump& pump = *window.loadsPanel().zones().ZoneList[0].pump();
    pump.setCustomPump(0);
    pump.setPumpType(0);
    pump.setNominalFlow(400);
    pump.setNumber(3);
    modLoads::ShowZone(0, window);
    EXPECT_EQ(window.text("LONominalFlowText"), "400");
    EXPECT_EQ(window.text("LODetailsLabel(7)"), "CFM");
    EXPECT_EQ(window.text("LONumberOfUnitsText(0)"), "3");
    EXPECT_TRUE(window.shown("LOInletAirFrame"));
    EXPECT_FALSE(window.shown("LOInletWaterFrame"));
    EXPECT_FALSE(window.control<QCheckBox>("LOCustomPumpCheck").isChecked());

    window.MetricCheck()->setChecked(true);
    modLoads::ShowZone(0, window);
    // 400 CFM x 0.4719 = 188.8 L/s, shown without decimals.
    EXPECT_EQ(window.text("LONominalFlowText"), "189");
    EXPECT_EQ(window.text("LODetailsLabel(7)"), "L/s");
}

TEST_F(ShowZoneTest, AWindowWithoutAPanelControlRaises438) {
    TestLoadsWindow& window = windowWithZone("frmZoneManage");
    // Deleting a child widget takes it out of its parent, so a search by name no longer finds it.
    delete &window.control("LOPLFText(1)");
    EXPECT_EQ(loads_tests::RaisedNumber([&] { modLoads::ShowZone(0, window); }),
              runtime::kMemberNotFound);
    EXPECT_FALSE(window.settingUnits());
}

}  // namespace
