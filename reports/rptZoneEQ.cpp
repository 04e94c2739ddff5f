/*
 * Lays out the equipment form of the zone report, a wide table with two lines for each pump. The
 * column headings sit in the page header and the values in the pump band, two separate tables tied
 * only by their horizontal positions, so a column has to be moved in both. All the fields read
 * from Pumps, the zone number included, which is why no zone header is needed. The accessor
 * assembles the bands and the layout on its first call and returns the same object afterwards.
 */
#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportLayouts.h"

namespace reports {
namespace {

using namespace layout;

// The load flow units reach exactly this far (8355 + 600 = 8955) and the frame round the mode
// heads takes its width from here, while the rules stop a little short, at 8940.
constexpr double kWidth = 8955;

// Mode heads with the unit inlet temperatures, then the column headings; on every page.
constexpr ReportControlSpec kHeadings[] = {
    Box("Shape3", 0, 0, kWidth, 690),
    Label("CoolingLabel", 4185, 105, 1455, 225, "COOLING", kCentre, kHeadingFont),
    Label("HeatingLabel", 6465, 105, 1530, 225, "HEATING", kCentre, kHeadingFont),
    Label("UnitInletLabel", 630, 390, 2985, 225, "Unit Inlet (deg C):"),
    Label("UnitInletCoolingTextLabel", 4350, 390, 1125, 225, "0.0", kCentre),
    Label("UnitInletHeatingTextLabel", 6675, 390, 1110, 225, "0.0", kCentre),
    Label("PumpDataLabel", 4650, 855, 4290, 225, "Pump Data", kCentre, kHeadingFont),
    Rule("Line4", 4650, 1125, 4290),
    Label("LoadFlowLabel1", 8370, 1140, 570, 195, "Load", kCentre),
    Label("LoadFlowLabel2", 8370, 1320, 570, 195, "Flow", kCentre),
    Label("LoadFlowUnitsLabel1", 8370, 1500, 570, 225, "( L/s )", kCentre),
    Label("LoadFlowUnitsLabel2", 8355, 1680, 600, 225, "(L/min)", kCentre, {}, kLightGrey),
    Label("CapacityLabel", 4755, 1365, 750, 210, "Capacity", kCentre),
    Label("PowerLabel", 5505, 1365, 480, 210, "Power (kW)", kCentre),
    Label("FlowRateLabel", 6570, 1365, 510, 210, "Flow", kCentre),
    Label("LoadTempLabel", 7680, 1365, 690, 210, "Load T", kCentre),
    Label("COPLabel", 6000, 1470, 510, 210, "COP", kCentre),
    Label("PLFLabel", 7080, 1470, 660, 210, "PLF", kCentre),
    Label("ModeLabel", 4252, 1500, 503, 195, "Mode", kCentre),
    Label("ZoneLabel", 0, 1590, 525, 210, "Zone", kCentre),
    Label("PumpLabel", 630, 1590, 1125, 225, "Pump", kCentre),
    Label("UnitNumberLabel", 1800, 1590, 315, 225, "#", kCentre),
    Label("PumpInfoLabel", 2115, 1590, 1905, 225, "Pump Information", kCentre),
    Label("CapacityUnitsLabel", 4740, 1590, 795, 210, "(MBtu/Hr)", kCentre),
    Label("PowerUnitsLabel", 5520, 1590, 450, 210, "(kW)", kCentre),
    Label("FlowRateUnitsLabel", 6525, 1590, 600, 210, "(L/min)", kCentre),
    Label("LoadTempUnitsLabel", 7740, 1590, 585, 210, "(deg C)", kCentre),
    Rule("Line2", 0, 1875, 8940),
};

// Each zone's pump on two lines: what it is and its cooling rating, then its heating rating.
constexpr ReportControlSpec kPump[] = {
    Field("txtZoneID", 0, 0, 495, 240, "Pumps", "Zone ID", kCentre),
    Field("txtName", 510, 0, 1245, 225, "Pumps", "Name", kCentre),
    Field("txtPumpTypeLabel", 510, 255, 1245, 225, "Pumps", "PumpTypeLabel", kCentre),
    Field("txtUnitNumber", 1785, 0, 330, 225, "Pumps", "UnitNumber", kCentre),
    Field("txtManufacturer", 2115, 0, 2085, 225, "Pumps", "Manufacturer", kCentre),
    Field("txtSeries", 1935, 255, 2280, 225, "Pumps", "Series", kCentre),
    Label("CoolingLabel1", 4155, 0, 735, 225, "Cooling", kCentre),
    Label("HeatingLabel1", 4155, 255, 735, 225, "Heating", kCentre, {}, kDarkerGrey),
    Field("txtCapacityCool", 4875, 0, 480, 225, "Pumps", "Capacity Cool", kRight),
    Field("txtCapacityHeat", 4875, 255, 480, 225, "Pumps", "Capacity Heat", kRight, kDarkerGrey),
    Field("txtWattsCool", 5430, 0, 495, 225, "Pumps", "Watts Cool", kRight),
    Field("txtWattsHeat", 5430, 255, 495, 225, "Pumps", "Watts Heat", kRight, kDarkerGrey),
    Field("txtCOPCool", 5955, 0, 450, 225, "Pumps", "COP Cool", kRight),
    Field("txtCOPHeat", 5955, 255, 450, 225, "Pumps", "COP Heat", kRight, kDarkerGrey),
    Field("txtFlowRateCool", 6495, 0, 495, 225, "Pumps", "FlowRate Cool", kRight),
    Field("txtFlowRateHeat", 6495, 255, 495, 225, "Pumps", "FlowRate Heat", kRight, kDarkerGrey),
    Field("txtPLFCool", 7095, 0, 495, 225, "Pumps", "PLF Cool", kRight),
    Field("txtPLFHeat", 7095, 255, 495, 225, "Pumps", "PLF Heat", kRight, kDarkerGrey),
    Field("txtLoadTempCool", 7710, 0, 495, 225, "Pumps", "LoadTemp Cool", kRight),
    Field("txtLoadTempHeat", 7710, 255, 495, 225, "Pumps", "LoadTemp Heat", kRight, kDarkerGrey),
    Field("txtLoadFlowCool", 8325, 0, 525, 240, "Pumps", "LoadFlow Cool", kRight),
    Field("txtLoadFlowHeat", 8325, 255, 525, 240, "Pumps", "LoadFlow Heat", kRight),
};

// Placed in the zone footer, so the line is drawn after the last pump of a zone and not between
// two pumps of the same zone.
constexpr ReportControlSpec kZoneRule[] = {Rule("Line3", 0, 0, 8940)};

// The band needs at least 720 of height for the logo (30 + 690); it is given 840.
constexpr ReportControlSpec kPageFooter[] = {
    Label("PageNumberLabel", 3555, 270, 1440, 240, "%p / %P", kCentre),
    Picture("imgLogo2", 0, 30, 1875, 690),
};

}  // namespace

// The reference stays valid for the whole run, since it names a static object that is built during
// the first call.
const platform::ReportLayoutSpec& rptZoneEQ() {
    // Heights include the white space between bands. The headings end with a rule at 1875 in a
    // band of 2055, which leaves 180 before the first pump. A pump's heating line ends at 255 +
    // 240 = 495 in a band of 585, which leaves 90 before the next one. The zone rule sits at the
    // top of its 195, so the gap falls below the line. The report footer has a height but no
    // controls.
    static const auto sections = ZoneReportSections({
        .reportHeader = {3150, ZoneReportHeaderControls()},
        .pageHeader = {2055, kHeadings},
        .pump = {585, kPump},
        .zoneFooter = {195, kZoneRule},
        .pageFooter = {840, kPageFooter},
        .reportFooter = {6},
    });
    // The sections above must exist first, as they are passed in here; the width goes along with
    // them so that the page body matches the frame in the headings.
    static const platform::ReportLayoutSpec layout =
        ZoneReportLayout("rptZoneEQ", "Zone Report - Equipment", kWidth, sections);
    return layout;
}

}  // namespace reports
