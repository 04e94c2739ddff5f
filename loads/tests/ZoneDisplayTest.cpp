#include <gtest/gtest.h>

#include "LoadsTestSupport.h"
#include "loads/ZoneDisplay.h"

namespace {

using namespace modLoads;
using loads_tests::TableText;
using loads_tests::TextOf;
using loads_tests::ZoneWithPump;

// The two arrays hold cooling at 0 and heating at 1. They are handed in as finished figures, not
// worked out from the zone, so a test can give a largest peak that no month reaches.
ZoneDisplay Show(const Zone& zone, LoadsForm form, bool metric, bool residential = false,
                 std::array<double, 2> yearTotal = {}, std::array<double, 2> peakMax = {}) {
    return BuildZoneDisplay(zone, {form, metric, residential, yearTotal, peakMax}, TableText);
}

// A catalogue water-to-air pump with round values.
Zone OfficeZone() {
    Zone zone = ZoneWithPump();
    zone.setName("Zone 2");
    zone.setTitle("Office");
    // The arguments are period, mode and value, with mode 0 for cooling and 1 for heating.
    zone.setGains(1, 0, 10);  // cooling, noon - 4 p.m.
    zone.setGains(3, 1, 36);  // heating, 8 p.m. - 8 a.m.
    zone.setHours(0, 2000);
    zone.setHours(1, 876);
    // 5.25 has an exact binary value, so its text 5.3 shows that a half is rounded up; rounding to
    // even would give 5.2.
    zone.setDays(5.25);
    MiniPump& pump = *zone.pump();
    pump.setName("NW036");
    pump.setMfgName("Northfield Thermal");
    pump.setSeriesName("NW Series");
    pump.setCapacity(0, 36);
    pump.setWatts(0, 2.345);
    pump.setEfficiency(0, 4);
    pump.setEfficiency(1, 4);
    pump.setFlowRate(0, 9);
    pump.setPlf(1, 0.456);
    pump.setElt(0, 67);
    pump.setElt(1, 55);
    pump.setNumber(2);
    pump.setNominalFlow(400);
    pump.setElf(0, 1200);
    return zone;
}

TEST(ZoneDisplayTest, ValuesInEnglishAndMetricUnits) {
    struct Case {
        const char* control;
        const char* english;
        const char* metric;
    };
    // Values are converted first and rounded last: 36 kBtu/h / 3.412 = 10.55 shows as 10.6, and 67
    // F gives (67 - 32) / 1.8 = 19.44, so 19.4. The efficiency is stored as a COP of 4, and the
    // cooling box turns it into 4 x 3.412 = 13.6 in English units. Temperature boxes 2 and 3
    // repeat boxes 0 and 1, whereas a flow goes to the boxes of one frame.
    const Case cases[] = {
        {"LOGainsText(1)", "10.0", "2.9"},   // kBtu/h -> kW
        {"LOGainsText(7)", "36.0", "10.6"},  // heating, period 3: mode x 4 + period
        {"LOCapacityText(0)", "36.0", "10.6"},
        {"LOCOPText(0)", "13.6", "4.0"},  // EER in English units
        {"LOCOPText(1)", "4.0", "4.0"},
        {"LOPowerText(0)", "2.35", "2.35"},
        {"LOPLFText(1)", "0.46", "0.46"},
        {"LOFlowRateText(0)", "9.0", "34.1"},  // gpm -> L/min
        {"LOInletLoadsTempText(0)", "67.0", "19.4"},
        {"LOInletLoadsTempText(1)", "55.0", "12.8"},
        {"LOInletLoadsTempText(2)", "67.0", "19.4"},
        {"LOInletLoadsTempText(3)", "55.0", "12.8"},
        {"LOHoursText(0)", "2000", "2000"},
        {"LODaysperWeekText", "5.3", "5.3"},
        {"LOZoneReferenceText", "Office", "Office"},
        {"LOPumpNameText", "NW036", "NW036"},
    };
    const Zone zone = OfficeZone();
    const ZoneDisplay english = Show(zone, LoadsForm::frmZoneManage, false);
    const ZoneDisplay metric = Show(zone, LoadsForm::frmZoneManage, true);
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(english.texts, c.control), c.english) << c.control;
        EXPECT_EQ(TextOf(metric.texts, c.control), c.metric) << c.control;
    }
}

TEST(ZoneDisplayTest, ResidentialHoursShowAsRunningTimePercent) {
    Zone zone = OfficeZone();
    // The 8760 hours of a year are 100 percent, so 876 hours give 876 / 8760 x 100 = 10.00.
    const struct {
        double hours;
        const char* shown;
    } cases[] = {{876, "10.00"}, {8760, "100.00"}, {0, "0.00"}};
    for (const auto& c : cases) {
        zone.setHours(1, c.hours);
        EXPECT_EQ(TextOf(Show(zone, LoadsForm::frmAvgBlock, false, true).texts, "LOHoursText(1)"),
                  c.shown);
    }
}

TEST(ZoneDisplayTest, CaptionsFollowThePumpKind) {
    Zone zone = OfficeZone();
    ZoneDisplay shown = Show(zone, LoadsForm::frmZoneManage, false);
    EXPECT_EQ(shown.customPumpValue, 0);
    EXPECT_TRUE(shown.airFrameVisible);
    EXPECT_FALSE(shown.waterFrameVisible);
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(1)"), "Northfield Thermal");
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(3)"), "NW Series");
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(5)"), "Water to Air");
    EXPECT_EQ(TextOf(shown.texts, "LOZoneFrame"), "Zone 2 Loads Panel");
    EXPECT_EQ(TextOf(shown.texts, "LONumberOfUnitsText(1)"), "2");

    // pump() hands out the zone's own pump, so the change reaches the zone. The display built
    // before is a finished result that does not follow it, and has to be built again.
    zone.pump()->setPumpType(1);
    shown = Show(zone, LoadsForm::frmZoneManage, false);
    EXPECT_FALSE(shown.airFrameVisible);
    EXPECT_TRUE(shown.waterFrameVisible);
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(5)"), "Water to Water");

    zone.pump()->setCustomPump(1);
    shown = Show(zone, LoadsForm::frmZoneManage, false);
    EXPECT_EQ(shown.customPumpValue, 1);
    EXPECT_FALSE(shown.airFrameVisible);
    EXPECT_FALSE(shown.waterFrameVisible);
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(1)"), "Custom Pump");
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(3)"), "");
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(5)"), "");
    EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(7)"), "");
    // The pump type is still 1 here, and English flows of that type have one decimal; type 0 would
    // show 400.
    EXPECT_EQ(TextOf(shown.texts, "LONominalFlowText"), "400.0");  // still by its type
}

TEST(ZoneDisplayTest, TheZoneManagerShowsFlowsWithTheirUnits) {
    struct Case {
        int16_t pumpType;
        bool metric;
        const char* nominal;
        const char* unit;
        const char* flowBox;
        const char* flow;
    };
    // CFM to L/s multiplies by about 0.472, so 1200 gives 566, and gpm to L/min by about 3.785, so
    // 12.5 gives 47.3. The decimals of the nominal flow depend on the unit: 10 gpm reads 10.0, but
    // 37.85 L/min reads 38.
    const Case cases[] = {
        {0, false, "400", "CFM", "LOInletLoadsFlowText(2)", "1200"},
        {0, true, "189", "L/s", "LOInletLoadsFlowText(2)", "566"},
        {1, false, "10.0", "gpm", "LOInletLoadsFlowText(0)", "12.5"},
        {1, true, "38", "L/min", "LOInletLoadsFlowText(0)", "47.3"},
    };
    for (const Case& c : cases) {
        // A new zone for each case keeps the pump type and flows of one case out of the next.
        Zone zone = OfficeZone();
        zone.pump()->setPumpType(c.pumpType);
        zone.pump()->setNominalFlow(c.pumpType == 0 ? 400 : 10);
        zone.pump()->setElf(0, c.pumpType == 0 ? 1200 : 12.5);
        const ZoneDisplay shown = Show(zone, LoadsForm::frmZoneManage, c.metric);
        EXPECT_EQ(TextOf(shown.texts, "LONominalFlowText"), c.nominal);
        EXPECT_EQ(TextOf(shown.texts, "LODetailsLabel(7)"), c.unit);
        EXPECT_EQ(TextOf(shown.texts, c.flowBox), c.flow);
        // The other frame's boxes keep their texts.
        EXPECT_EQ(TextOf(shown.texts,
                         c.pumpType == 0 ? "LOInletLoadsFlowText(0)" : "LOInletLoadsFlowText(2)"),
                  "<none>");
    }
}

TEST(ZoneDisplayTest, OnlyTheAverageBlockLoadsWindowGetsTheGridAndOnlyTheZoneManagerTheFlows) {
    const Zone zone = OfficeZone();
    const ZoneDisplay average = Show(zone, LoadsForm::frmAvgBlock, false);
    EXPECT_EQ(TextOf(average.texts, "LOZoneFrame"), "Average Block Loads");
    EXPECT_EQ(TextOf(average.texts, "LONominalFlowText"), "<none>");
    EXPECT_EQ(TextOf(average.texts, "LONumberOfUnitsText(0)"), "<none>");
    EXPECT_EQ(TextOf(average.texts, "LODetailsLabel(7)"), "<none>");
    EXPECT_EQ(TextOf(average.texts, "txtHoursAtPeak(0)"), "0.0");
    // Two modes of twelve months: months that are not bold have an entry too, marked false.
    EXPECT_EQ(average.peakBold.size(), 24u);

    const ZoneDisplay manager = Show(zone, LoadsForm::frmZoneManage, false);
    EXPECT_EQ(TextOf(manager.texts, "lblTotal(0)"), "<none>");
    EXPECT_EQ(TextOf(manager.texts, "txtHoursAtPeak(0)"), "<none>");
    EXPECT_TRUE(manager.peakBold.empty());
}

std::vector<int> BoldElements(const ZoneDisplay& shown) {
    std::vector<int> bold;
    // The prefix "lblPeak(" is 8 characters long and stoi stops at the closing bracket, so
    // "lblPeak(13)" gives 13. The numbers keep the order of peakBold, and the tests expect them
    // ascending.
    for (const auto& [control, isBold] : shown.peakBold) {
        if (isBold) bold.push_back(std::stoi(control.substr(8)));  // "lblPeak(n)"
    }
    return bold;
}

TEST(ZoneDisplayTest, MonthlyGridConvertsAndMarksThePeakMonth) {
    Zone zone = OfficeZone();
    // Cooling months use labels 0 to 11 and heating months 13 to 24, so the heating peak of month
    // 0 belongs to lblPeak(13). Peaks are stored in units a thousand times smaller than those
    // shown, 2000 giving 2, while totals are already in kBtu.
    zone.setPeakLoads(6, 0, 2000);
    zone.setPeakLoads(7, 0, 2000);  // the same largest peak: the later month is bold
    zone.setTotalLoads(6, 0, 1000);
    zone.setPeakLoads(0, 1, 5000);
    zone.setHoursAtPeak(1, 4);

    const ZoneDisplay english =
        Show(zone, LoadsForm::frmAvgBlock, false, false, {1000, 0}, {2000, 5000});
    EXPECT_EQ(TextOf(english.texts, "lblPeak(6)"), "2");
    EXPECT_EQ(TextOf(english.texts, "lblTotal(6)"), "1000");
    EXPECT_EQ(TextOf(english.texts, "lblTotal(12)"), "1000");
    EXPECT_EQ(TextOf(english.texts, "lblPeak(25)"), "4.0");
    EXPECT_EQ(TextOf(english.texts, "lblTitle(5)"), "(kBtu)");
    EXPECT_EQ(TextOf(english.texts, "lblTitle(3)"), "(kBtu/hr)");
    EXPECT_EQ(BoldElements(english), (std::vector<int>{7, 13}));

    const ZoneDisplay metric =
        Show(zone, LoadsForm::frmAvgBlock, true, false, {1000, 0}, {2000, 5000});
    // 2 kBtu/h / 3.412 = 0.59, which shows as 1 without decimals.
    EXPECT_EQ(TextOf(metric.texts, "lblPeak(6)"), "1");
    EXPECT_EQ(TextOf(metric.texts, "lblTotal(6)"), "293");
    EXPECT_EQ(TextOf(metric.texts, "lblTotal(12)"), "293");
    EXPECT_EQ(TextOf(metric.texts, "lblTitle(1)"), "(kWh)");
    EXPECT_EQ(TextOf(metric.texts, "lblTitle(7)"), "(kW)");
    // The unit system must not move the mark, even where rounded metric texts make different peaks
    // look alike.
    EXPECT_EQ(BoldElements(metric), BoldElements(english));

    // All peaks 0 with a recorded largest peak of 0: December; a largest peak above every
    // month: January.
    const Zone empty = ZoneWithPump();
    // Each month matches a largest peak of 0 and the last match wins: 11 for cooling and 13 + 11 =
    // 24 for heating.
    EXPECT_EQ(BoldElements(Show(empty, LoadsForm::frmAvgBlock, false)), (std::vector<int>{11, 24}));
    // No month equals 1, so the mark falls back to the first label of each mode.
    EXPECT_EQ(BoldElements(Show(empty, LoadsForm::frmAvgBlock, false, false, {}, {1, 1})),
              (std::vector<int>{0, 13}));
}

}  // namespace
