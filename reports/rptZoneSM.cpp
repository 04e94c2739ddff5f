/*
 * Lays out the short form of the zone report, which puts a zone's loads and its pump's ratings
 * side by side in one wide table. Headings and values take their left edges from one set of column
 * constants, so moving a column moves both. Vertical places are shared in the same way, through
 * two heading lines and three value lines. The headings join the unit inlet band in the project
 * header, the values fill the pump band, and the accessor builds the layout from them once.
 */
#include "reports/ZoneReportBlocks.h"
#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportLayouts.h"

namespace reports {
namespace {

using namespace layout;

// Equal to the end of the last column, 8490 + 495 = 8985, which makes this form 30 wider than the
// other zone reports.
constexpr double kWidth = 8985;

// Column places, left to right: zone, pump, units, mode, hours, the four periods of the day,
// then the pump's capacity, power, COP, source flow, PLF, load temperature and load flow.
namespace column {
// Each column begins where the one before it ends, so the widths written in the two tables are the
// distances between neighbours: zone 420 - 0 = 420, pump 1500 - 420 = 1080, units 1800 - 1500 =
// 300. Moving a start therefore also calls for new widths in both tables, or columns will overlap
// or leave a gap.
constexpr double kZone = 0, kPump = 420, kUnits = 1500, kMode = 1800, kHours = 2460;
// The four periods are equally wide, 570 each, and the last one ends at 4710 + 570 = 5280, where
// the capacity column starts.
constexpr double kPeriod0 = 3000, kPeriod1 = 3570, kPeriod2 = 4140, kPeriod3 = 4710;
constexpr double kCapacity = 5280, kPower = 5970, kCop = 6510, kFlow = 6960, kPlf = 7530;
// The last column has no right neighbour; its width of 495 is what remains up to kWidth.
constexpr double kLoadTemp = 7980, kLoadFlow = 8490;
}  // namespace column

// The line on which every column has its heading; the group titles and their rules stand above it,
// from 800 down to 1570.
constexpr double kHeadTop = 1620;
// One label height below the headings (1620 + 225 = 1845), so the units sit directly under their
// captions without overlapping them.
constexpr double kUnitTop = 1845;

// The size has to match the number of entries: one entry too many does not compile, while one too
// few leaves an empty control at the end that is joined into the header unnoticed. The group
// titles derive their widths from the column starts, for example Loads from 1800 to 5280, a width
// of 3480. Load flow is the one heading with four lines, at 1170, 1395, 1620 and 1845, each 225
// below the last.
constexpr std::array<ReportControlSpec, 31> kHeads{{
    Label("LoadsLabel", column::kMode, 800, column::kCapacity - column::kMode, 225, "Loads",
          kCentre, kHeadingFont),
    Rule("Line5", column::kMode, 1040, column::kCapacity - column::kMode),
    Label("HeatPumpLabel", column::kCapacity, 800, kWidth - column::kCapacity, 225, "Heat Pump",
          kCentre, kHeadingFont),
    Rule("Line4", column::kCapacity, 1040, kWidth - column::kCapacity),
    Label("DesignDayLoadsLabel", column::kPeriod0, 1100, column::kCapacity - column::kPeriod0, 225,
          "Design Day Loads", kCentre),
    Label("LoadsUnitsLabel", column::kPeriod0, 1325, column::kCapacity - column::kPeriod0, 225,
          "(MBtu/Hr)", kCentre),
    Rule("Line3", column::kPeriod0, 1570, column::kCapacity - column::kPeriod0),
    Label("ZoneLabel", column::kZone, kHeadTop, 420, 225, "Zone", kCentre),
    Label("PumpLabel", column::kPump, kHeadTop, 1080, 225, "Pump", kCentre),
    Label("UnitNumberLabel", column::kUnits, kHeadTop, 300, 225, "#", kCentre),
    Label("ModeLabel", column::kMode, kHeadTop, 660, 225, "Mode", kCentre),
    Label("HoursLabel", column::kHours, kHeadTop, 540, 225, "Hours", kCentre),
    Label("EightToNoonLabel1", column::kPeriod0, kHeadTop, 570, 225, "8-12", kCentre),
    Label("NoonToFourLabel1", column::kPeriod1, kHeadTop, 570, 225, "12-4", kCentre),
    Label("FourToEightLabel1", column::kPeriod2, kHeadTop, 570, 225, "4-8", kCentre),
    Label("EightToEightLabel1", column::kPeriod3, kHeadTop, 570, 225, "8-8", kCentre),
    Label("CapacityLabel", column::kCapacity, kHeadTop, 690, 225, "Capacity", kCentre),
    Label("CapacityUnitsLabel", column::kCapacity, kUnitTop, 690, 225, "(MBtu/Hr)", kCentre),
    Label("PowerLabel", column::kPower, kHeadTop, 540, 225, "Power (kW)", kCentre),
    Label("PowerUnitsLabel", column::kPower, kUnitTop, 540, 225, "(kW)", kCentre),
    Label("COPLabel", column::kCop, kHeadTop, 450, 225, "COP", kCentre),
    Label("FlowRateLabel", column::kFlow, kHeadTop, 570, 225, "Flow", kCentre),
    Label("FlowRateUnitsLabel", column::kFlow, kUnitTop, 570, 225, "(L/min)", kCentre),
    Label("PLFLabel", column::kPlf, kHeadTop, 450, 225, "PLF", kCentre),
    Label("LoadTempLabel", column::kLoadTemp, kHeadTop, 510, 225, "Load T", kCentre),
    Label("LoadTempUnitsLabel", column::kLoadTemp, kUnitTop, 510, 225, "(deg C)", kCentre),
    Label("LoadFlowLabel1", column::kLoadFlow, 1170, 495, 225, "Load", kCentre),
    Label("LoadFlowLabel2", column::kLoadFlow, 1395, 495, 225, "Flow", kCentre),
    Label("LoadFlowUnitsLabel1", column::kLoadFlow, kHeadTop, 495, 225, "( L/s )", kCentre),
    Label("LoadFlowUnitsLabel2", column::kLoadFlow, kUnitTop, 495, 225, "(L/min)", kCentre),
    Rule("Line2", 0, 2160, kWidth),
}};

// Both tables share one band and so one origin. The heads start at 800 to stay clear of the inlet
// band, to which the long form gives a height of 690.
constexpr auto kProjectHeader = Join(kUnitInletBand, kHeads);

// One entry per zone: the cooling line over the heating line; zone, pump and units span both.
constexpr double kCool = 60;
// Set 270 below the cooling line; with text 225 high, that leaves 45 between the two.
constexpr double kHeat = 330;
// Halfway between the two lines, (60 + 330) / 2 = 195, so that values standing for both modes are
// centred on the pair.
constexpr double kMiddle = 195;

// The mode labels and the values beside them share kCool or kHeat as their top; a value given the
// wrong one would be printed against the other mode.
constexpr ReportControlSpec kPump[] = {
    Field("txtZoneID", column::kZone, kMiddle, 420, 225, "Pumps", "Zone ID", kCentre),
    Field("txtName", column::kPump, kMiddle, 1080, 225, "Pumps", "Name", kCentre),
    Field("txtUnitNumber", column::kUnits, kMiddle, 300, 225, "Pumps", "UnitNumber", kCentre),
    Label("CoolingLabel1", column::kMode, kCool, 660, 225, "Cooling", kCentre),
    Label("HeatingLabel1", column::kMode, kHeat, 660, 225, "Heating", kCentre),
    Field("txtCoolingHours", column::kHours, kCool, 540, 225, "Zones", "Cooling Hours", kCentre),
    Field("txtHeatingHours", column::kHours, kHeat, 540, 225, "Zones", "Heating Hours", kCentre),
    Field("txtLoadsCool", column::kPeriod0, kCool, 570, 225, "Zones", "Loads 0 Cool", kRight),
    Field("txtLoadsHeat", column::kPeriod0, kHeat, 570, 225, "Zones", "Loads 0 Heat", kRight),
    Field("txtLoadsCool1", column::kPeriod1, kCool, 570, 225, "Zones", "Loads 1 Cool", kRight),
    Field("txtLoadsHeat1", column::kPeriod1, kHeat, 570, 225, "Zones", "Loads 1 Heat", kRight),
    Field("txtLoadsCool2", column::kPeriod2, kCool, 570, 225, "Zones", "Loads 2 Cool", kRight),
    Field("txtLoadsHeat2", column::kPeriod2, kHeat, 570, 225, "Zones", "Loads 2 Heat", kRight),
    Field("txtLoadsCool3", column::kPeriod3, kCool, 570, 225, "Zones", "Loads 3 Cool", kRight),
    Field("txtLoadsHeat3", column::kPeriod3, kHeat, 570, 225, "Zones", "Loads 3 Heat", kRight),
    Field("txtCapacityCool", column::kCapacity, kCool, 690, 225, "Pumps", "Capacity Cool", kRight),
    Field("txtCapacityHeat", column::kCapacity, kHeat, 690, 225, "Pumps", "Capacity Heat", kRight),
    Field("txtWattsCool", column::kPower, kCool, 540, 225, "Pumps", "Watts Cool", kRight),
    Field("txtWattsHeat", column::kPower, kHeat, 540, 225, "Pumps", "Watts Heat", kRight),
    Field("txtCOPCool", column::kCop, kCool, 450, 225, "Pumps", "COP Cool", kRight),
    Field("txtCOPHeat", column::kCop, kHeat, 450, 225, "Pumps", "COP Heat", kRight),
    Field("txtFlowRateCool", column::kFlow, kCool, 570, 225, "Pumps", "FlowRate Cool", kRight),
    Field("txtFlowRateHeat", column::kFlow, kHeat, 570, 225, "Pumps", "FlowRate Heat", kRight),
    Field("txtPLFCool", column::kPlf, kCool, 450, 225, "Pumps", "PLF Cool", kRight),
    Field("txtPLFHeat", column::kPlf, kHeat, 450, 225, "Pumps", "PLF Heat", kRight),
    Field("txtLoadTempCool", column::kLoadTemp, kCool, 510, 225, "Pumps", "LoadTemp Cool", kRight),
    Field("txtLoadTempHeat", column::kLoadTemp, kHeat, 510, 225, "Pumps", "LoadTemp Heat", kRight),
    Field("txtLoadFlowCool", column::kLoadFlow, kCool, 495, 225, "Pumps", "LoadFlow Cool", kRight),
    Field("txtLoadFlowHeat", column::kLoadFlow, kHeat, 495, 225, "Pumps", "LoadFlow Heat", kRight),
};

constexpr ReportControlSpec kZoneRule[] = {Rule("Line1", 0, 0, kWidth)};

// Centred exactly on this form's width: 3555 + 1875 / 2 = 4492.5, half of 8985.
constexpr ReportControlSpec kPageFooter[] = {
    Label("PageNumberLabel", 3555, 270, 1875, 240, "%p / %P", kCentre),
    Picture("imgLogo2", 0, 30, 1875, 690),
};

}  // namespace

const platform::ReportLayoutSpec& rptZoneSM() {
    // The header has to hold the closing rule at 2160, and 2250 leaves 90 beneath it. The heating
    // line ends at 330 + 225 = 555, so the pump band's 780 adds 225 of space before the zone rule,
    // which lies at the top of a footer only 6 high.
    static const auto sections = ZoneReportSections({
        .reportHeader = {3225, ZoneReportHeaderControls()},
        .projectHeader = {2250, kProjectHeader},
        .pump = {780, kPump},
        .zoneFooter = {6, kZoneRule},
        .pageFooter = {879, kPageFooter},
    });
    static const platform::ReportLayoutSpec layout =
        ZoneReportLayout("rptZoneSM", "Zone Report - Short Form", kWidth, sections);
    return layout;
}

}  // namespace reports
