/*
 * Lays out the long form of the zone report as compile-time tables of control positions, without
 * drawing or reading data itself. Each field entry names a table and a column, such as Zones and
 * Loads 0 Cool, as its data source. On its first call the accessor groups the tables into bands
 * for report, project, zone, pump and page, then wraps the bands into one layout with the report's
 * name and title. Tops count from the start of a control's own band, so the zone and pump tables
 * both begin at 60.
 */
#include "reports/ZoneReportBlocks.h"
#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportLayouts.h"

namespace reports {
namespace {

using namespace layout;

// The right-hand edge that the tables are placed against: the zone title ends on it (1560 + 7395 =
// 8955), as does the hours heading (5150 + 3805). The entries hold plain numbers, so a change here
// moves none of them and each table has to be adjusted by hand.
constexpr double kWidth = 8955;

// The zone's name and reference, its design-day loads grid, its hours and days.
constexpr ReportControlSpec kZone[] = {
    Field("txtZoneNumber", 0, 60, 1500, 285, "Zones", "Name", kLeft),
    Field("txtTitle", 1560, 60, 7395, 285, "Zones", "Title", kLeft),
    Label("LoadsLabel", 0, 420, 1500, 240, "Loads", kLeft, kHeadingFont),
    Label("DesignDayLoadsLabel", 0, 720, 5000, 240, "Design Day Loads", kCentre, kHeadingFont),
    Box("Shape2", 0, 990, 5000, 1680),
    Label("TimeOfDayLabel", 60, 1050, 1700, 225, "Time of Day", kCentre),
    Label("HeatGainsLabel", 1900, 1050, 1500, 225, "Heat Gains", kCentre),
    Label("HeatGainsUnitsLabel", 1900, 1275, 1500, 225, "(MBtu/Hr)", kCentre),
    Label("HeatLossesLabel", 3450, 1050, 1500, 225, "Heat Losses", kCentre),
    Label("HeatLossesUnitsLabel", 3450, 1275, 1500, 225, "(MBtu/Hr)", kCentre),
    Rule("Line1", 60, 1530, 4880),
    Label("EightToNoonLabel", 60, 1590, 1700, 225, "8 a.m. - Noon", kRight),
    Field("txtLoadsCool", 1900, 1590, 1200, 225, "Zones", "Loads 0 Cool", kRight),
    Field("txtLoadsHeat", 3450, 1590, 1200, 225, "Zones", "Loads 0 Heat", kRight),
    Label("NoonToFourLabel", 60, 1845, 1700, 225, "Noon - 4 p.m.", kRight),
    Field("txtLoadsCool1", 1900, 1845, 1200, 225, "Zones", "Loads 1 Cool", kRight),
    Field("txtLoadsHeat1", 3450, 1845, 1200, 225, "Zones", "Loads 1 Heat", kRight),
    Label("FourToEightLabel", 60, 2100, 1700, 225, "4 p.m. - 8 p.m.", kRight),
    Field("txtLoadsCool2", 1900, 2100, 1200, 225, "Zones", "Loads 2 Cool", kRight),
    Field("txtLoadsHeat2", 3450, 2100, 1200, 225, "Zones", "Loads 2 Heat", kRight),
    Label("EightToEightLabel", 60, 2355, 1700, 225, "8 p.m. - 8 a.m.", kRight),
    Field("txtLoadsCool3", 1900, 2355, 1200, 225, "Zones", "Loads 3 Cool", kRight),
    Field("txtLoadsHeat3", 3450, 2355, 1200, 225, "Zones", "Loads 3 Heat", kRight),
    Label("HoursLabel", 5150, 990, 3805, 225, "Annual Equivalent Full-Load Hours", kCentre),
    Label("CoolingLabel", 5150, 1305, 900, 225, "Cooling:", kRight),
    Field("txtCoolingHours", 6100, 1305, 700, 225, "Zones", "Cooling Hours", kRight),
    Label("HeatingLabel", 6850, 1305, 900, 225, "Heating:", kRight),
    Field("txtHeatingHours", 7800, 1305, 700, 225, "Zones", "Heating Hours", kRight),
    Label("DaysPerWeekLabel", 5150, 1620, 2600, 225, "Days Occupied per Week:", kRight),
    Field("txtDaysperWeek", 7800, 1620, 700, 225, "Zones", "Days per Week", kRight),
    Label("PumpsLabel", 0, 2730, 1500, 240, "Pumps", kLeft, kHeadingFont),
};

// The zone's heat pump: what it is on the left, its rating by mode on the right.
constexpr ReportControlSpec kPump[] = {
    Label("PumpLabel", 0, 60, 1500, 225, "Pump", kRight),
    Field("txtName", 1560, 60, 2250, 225, "Pumps", "Name"),
    Label("UnitNumberLabel", 0, 330, 1500, 225, "#", kRight),
    Field("txtUnitNumber", 1560, 330, 2250, 225, "Pumps", "UnitNumber"),
    Label("ManufacturerLabel", 0, 600, 1500, 225, "Manufacturer", kRight),
    Field("txtManufacturer", 1560, 600, 2250, 225, "Pumps", "Manufacturer"),
    Label("SeriesLabel", 0, 870, 1500, 225, "Series", kRight),
    Field("txtSeries", 1560, 870, 2250, 225, "Pumps", "Series"),
    Label("PumpTypeLabel", 0, 1140, 1500, 225, "Type", kRight),
    Field("txtPumpTypeLabel", 1560, 1140, 2250, 225, "Pumps", "PumpTypeLabel"),
    Label("CoolingLabel1", 6300, 60, 1200, 225, "Cooling", kCentre, kHeadingFont),
    Label("HeatingLabel1", 7620, 60, 1200, 225, "Heating", kCentre, kHeadingFont),
    Label("CapacityLabel", 3900, 330, 2350, 225, "Capacity (MBtu/Hr)"),
    Field("txtCapacityCool", 6300, 330, 1200, 225, "Pumps", "Capacity Cool", kRight),
    Field("txtCapacityHeat", 7620, 330, 1200, 225, "Pumps", "Capacity Heat", kRight),
    Label("PowerLabel", 3900, 600, 2350, 225, "Power (kW)"),
    Field("txtWattsCool", 6300, 600, 1200, 225, "Pumps", "Watts Cool", kRight),
    Field("txtWattsHeat", 7620, 600, 1200, 225, "Pumps", "Watts Heat", kRight),
    Label("COPLabel", 3900, 870, 2350, 225, "COP"),
    Field("txtCOPCool", 6300, 870, 1200, 225, "Pumps", "COP Cool", kRight),
    Field("txtCOPHeat", 7620, 870, 1200, 225, "Pumps", "COP Heat", kRight),
    Label("FlowRateLabel", 3900, 1140, 2350, 225, "Flow Rate (L/min)"),
    Field("txtFlowRateCool", 6300, 1140, 1200, 225, "Pumps", "FlowRate Cool", kRight),
    Field("txtFlowRateHeat", 7620, 1140, 1200, 225, "Pumps", "FlowRate Heat", kRight),
    Label("PLFLabel", 3900, 1410, 2350, 225, "PLF"),
    Field("txtPLFCool", 6300, 1410, 1200, 225, "Pumps", "PLF Cool", kRight),
    Field("txtPLFHeat", 7620, 1410, 1200, 225, "Pumps", "PLF Heat", kRight),
    Label("LoadTempLabel", 3900, 1680, 2350, 225, "Load Temp. (deg C)"),
    Field("txtLoadTempCool", 6300, 1680, 1200, 225, "Pumps", "LoadTemp Cool", kRight),
    Field("txtLoadTempHeat", 7620, 1680, 1200, 225, "Pumps", "LoadTemp Heat", kRight),
    Label("LoadFlowsLabel", 3900, 1950, 1000, 225, "Load Flows"),
    Label("LoadFlowUnitsLabel1", 4900, 1950, 650, 225, "( L/s )", kCentre),
    Label("LoadFlowUnitsLabel2", 5580, 1950, 700, 225, "(L/min)", kCentre),
    Field("txtLoadFlowCool", 6300, 1950, 1200, 225, "Pumps", "LoadFlow Cool", kRight),
    Field("txtLoadFlowHeat", 7620, 1950, 1200, 225, "Pumps", "LoadFlow Heat", kRight),
};

// Joins this report's two mode boxes to the shared block of monthly loads at compile time. Box
// places come from the shared layout constants, so they move together with those of the loads
// report, which uses the same ones. The names are local: Shape2 is already the design-day grid in
// kZone, hence Shape4 and Shape5 here. The array size must follow the number of boxes, since a
// size too large would leave an empty entry in the middle of the joined table.
constexpr auto kMonthly = Join(
    std::array<ReportControlSpec, 2>{
        Box("Shape4", kCoolingBoxLeft, kModeBoxTop, kModeBoxWidth, kModeBoxHeight),
        Box("Shape5", kHeatingBoxLeft, kModeBoxTop, kModeBoxWidth, kModeBoxHeight)},
    kMonthlyLoadsBlock);

// The logo is the tallest item: it ends at 30 + 690 = 720, within the 939 given to the band below.
constexpr ReportControlSpec kPageFooter[] = {
    Label("PageNumberLabel", 3555, 270, 1875, 240, "%p / %P", kCentre),
    Picture("imgLogo2", 0, 30, 1875, 690),
};

}  // namespace

// Hands out a reference to a function-local static, so the layout is built once, on the first
// call, and every caller shares the same object until the program ends.
const platform::ReportLayoutSpec& rptZone() {
    // The first number of each band is its height, and it has to cover the lowest control in its
    // table. In the zone header the Pumps heading ends at 2730 + 240 = 2970, inside 2985; in the
    // pump band the load flows end at 1950 + 225 = 2175, inside 2295. A row added at the bottom of
    // a table therefore needs a taller band. Designated initialisers must keep the order in which
    // the members are declared, and a band left out takes its default.
    static const auto sections = ZoneReportSections({
        .reportHeader = {3150, ZoneReportHeaderControls()},
        .projectHeader = {690, kUnitInletBand},
        // A zone's name, loads and hours stay whole, on the page of its first pump.
        .zoneHeader = {2985, kZone, true},
        .pump = {2295, kPump},
        // The monthly block is not split over two pages.
        .projectFooter = {5610, kMonthly, true},
        .pageFooter = {939, kPageFooter},
    });
    // Comes after the sections because it is built from them. Both are static, so the sections
    // last as long as the layout, whether or not it refers back to them.
    static const platform::ReportLayoutSpec layout =
        ZoneReportLayout("rptZone", "Zone Report - Long Form", kWidth, sections);
    return layout;
}

}  // namespace reports
