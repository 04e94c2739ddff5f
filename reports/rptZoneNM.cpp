/*
 * Lays out a plain list of zones, one line each, with headings repeated in the page header and a
 * closing rule in the project footer. Number, pump and units come from Pumps and the name from
 * Zones.
 */
#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportLayouts.h"

namespace reports {
namespace {

using namespace layout;

constexpr double kWidth = 8955;

constexpr ReportControlSpec kHeadings[] = {
    Label("ZoneLabel", 0, 435, 570, 225, "Zone", kCentre),
    Label("PumpLabel", 615, 435, 1335, 225, "Pump", kCentre),
    Label("UnitNumberLabel", 1973, 435, 315, 225, "#", kCentre),
    Label("ZoneReferenceLabel", 2475, 435, 6450, 210, "Zone Name"),
    Rule("Line1", 0, 735, 8910),
};

// One line per zone: number, pump and units from the pump row, the reference from its zone.
constexpr ReportControlSpec kLine[] = {
    Field("txtZoneID", 45, 90, 495, 225, "Pumps", "Zone ID", kCentre),
    Field("txtName", 615, 90, 1335, 225, "Pumps", "Name", kCentre),
    Field("txtUnitNumber", 1965, 90, 330, 225, "Pumps", "UnitNumber", kCentre),
    Field("txtTitle", 2475, 90, 6405, 225, "Zones", "Title"),
};

// Belongs to the project footer, so it is drawn once, after the last line of the list.
constexpr ReportControlSpec kClosingRule[] = {Rule("Line2", 0, 90, 8910)};

constexpr ReportControlSpec kPageFooter[] = {
    Label("PageNumberLabel", 3795, 345, 1440, 240, "%p / %P", kCentre),
    Picture("imgLogo2", 420, 45, 1875, 690),
};

}  // namespace

const platform::ReportLayoutSpec& rptZoneNM() {
    // The heading rule at 735 in a band of 930 leaves 195 above the first line. The logo fills the
    // page footer exactly: 45 + 690 = 735.
    static const auto sections = ZoneReportSections({
        .reportHeader = {3150, ZoneReportHeaderControls()},
        .pageHeader = {930, kHeadings},
        .pump = {390, kLine},
        .projectFooter = {105, kClosingRule},
        .pageFooter = {735, kPageFooter},
    });
    static const platform::ReportLayoutSpec layout =
        ZoneReportLayout("rptZoneNM", "Zone Name Report", kWidth, sections);
    return layout;
}

}  // namespace reports
