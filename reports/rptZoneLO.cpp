/*
 * Lays out the loads form of the zone report: a table of design-day loads, hours and days by zone,
 * followed by the monthly loads of the project. Headings go into the project header, the two-line
 * entries into the pump band and the monthly block into the project footer, so the monthly figures
 * follow the last zone. The zone number is read from Pumps and the other values from Zones.
 */
#include "reports/ZoneReportBlocks.h"
#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportLayouts.h"

namespace reports {
namespace {

using namespace layout;

constexpr double kWidth = 8955;

// The upper rule runs from 1455 to 6660 and so spans just the four periods of the day, the last of
// which ends at 5445 + 1200 = 6645.
constexpr ReportControlSpec kHeadings[] = {
    Label("DesignDayLoadsLabel", 2595, 90, 1845, 210, "Design Day Loads", kCentre),
    Label("LoadsUnitsLabel", 4425, 90, 1095, 210, "(MBtu/Hr)"),
    Rule("Line3", 1455, 345, 5205),
    Label("ZoneLabel", 0, 435, 570, 225, "Zone", kCentre),
    Label("ModeLabel", 630, 435, 660, 225, "Mode", kCentre),
    Label("EightToNoonLabel1", 1455, 435, 1200, 225, "8 a.m. - Noon", kCentre),
    Label("NoonToFourLabel1", 2760, 435, 1275, 225, "Noon - 4 p.m.", kCentre),
    Label("FourToEightLabel1", 4140, 435, 1200, 225, "4 p.m. - 8 p.m.", kCentre),
    Label("EightToEightLabel1", 5445, 435, 1200, 225, "8 p.m. - 8 a.m.", kCentre),
    Label("HoursLabel", 6780, 435, 765, 225, "Hours", kCentre),
    Label("DaysPerWeekLabel", 7560, 435, 1380, 225, "Days per Week", kCentre),
    Rule("Line2", 0, 735, kWidth),
};

// Each zone on two lines, cooling over heating; the zone number and days span both.
constexpr ReportControlSpec kLoads[] = {
    Field("txtZoneID", 0, 120, 495, 225, "Pumps", "Zone ID", kCentre),
    Label("CoolingLabel1", 585, 0, 750, 225, "Cooling", kCentre),
    Label("HeatingLabel1", 585, 255, 750, 225, "Heating", kCentre),
    Field("txtLoadsCool", 1710, 0, 495, 225, "Zones", "Loads 0 Cool", kRight),
    Field("txtLoadsHeat", 1710, 255, 495, 225, "Zones", "Loads 0 Heat", kRight),
    Field("txtLoadsCool1", 3045, 0, 495, 225, "Zones", "Loads 1 Cool", kRight),
    Field("txtLoadsHeat1", 3045, 255, 495, 225, "Zones", "Loads 1 Heat", kRight),
    Field("txtLoadsCool2", 4395, 0, 495, 225, "Zones", "Loads 2 Cool", kRight),
    Field("txtLoadsHeat2", 4395, 255, 495, 225, "Zones", "Loads 2 Heat", kRight),
    Field("txtLoadsCool3", 5715, 0, 495, 225, "Zones", "Loads 3 Cool", kRight),
    Field("txtLoadsHeat3", 5715, 255, 495, 225, "Zones", "Loads 3 Heat", kRight),
    Field("txtCoolingHours", 6915, 0, 495, 225, "Zones", "Cooling Hours", kCentre),
    Field("txtHeatingHours", 6915, 270, 495, 225, "Zones", "Heating Hours", kCentre),
    Field("txtDaysperWeek", 7920, 120, 675, 225, "Zones", "Days per Week", kCentre),
};

// Its top equals the height of the zone footer, 15, which puts the line at the lower edge of that
// band.
constexpr ReportControlSpec kZoneRule[] = {Rule("Line4", 0, 15, 8940)};

// The two boxes take their places from the shared constants and precede the shared monthly block;
// only their names belong to this report.
constexpr auto kMonthly = Join(
    std::array<ReportControlSpec, 2>{
        Box("Shape2", kCoolingBoxLeft, kModeBoxTop, kModeBoxWidth, kModeBoxHeight),
        Box("Shape4", kHeatingBoxLeft, kModeBoxTop, kModeBoxWidth, kModeBoxHeight)},
    kMonthlyLoadsBlock);

constexpr ReportControlSpec kPageFooter[] = {
    Label("PageNumberLabel", 3705, 345, 1440, 240, "%p / %P", kCentre),
    Picture("imgLogo2", 450, 75, 1875, 690),
};

}  // namespace

const platform::ReportLayoutSpec& rptZoneLO() {
    // The page footer is an exact fit: the logo ends at 75 + 690 = 765, so lowering it needs a
    // taller band. The monthly block is kept together, as the third value asks.
    static const auto sections = ZoneReportSections({
        .reportHeader = {3150, ZoneReportHeaderControls()},
        .projectHeader = {810, kHeadings},
        .pump = {585, kLoads},
        .zoneFooter = {15, kZoneRule},
        .projectFooter = {7815, kMonthly, true},
        .pageFooter = {765, kPageFooter},
    });
    static const platform::ReportLayoutSpec layout =
        ZoneReportLayout("rptZoneLO", "Zone Report - Loads ", kWidth, sections);
    return layout;
}

}  // namespace reports
