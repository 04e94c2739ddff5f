/*
 * Lays out the project block as one constant table of controls: a grey box, two title lines,
 * caption and value pairs, and a picture place. Its rows step by 255, from 840 down to 2880, and
 * the box, reaching from 765 to 3150, still encloses the last row, which ends at 3105. A further
 * row would therefore need a taller box. Value labels start with empty text and carry "Text" in
 * their names, as ProjectNameTextLabel does beside ProjectNameLabel; since fillers look controls
 * up by name, a rename here must be followed there.
 */
#include "reports/ZoneReportControls.h"
#include "reports/ZoneReportLayouts.h"

namespace reports {
namespace {

using namespace layout;

// Captions right-aligned against their values; Phone, FAX and Email form a right-hand column
// beside City, State and Zip.
constexpr ReportControlSpec kHeader[] = {
    Box("Shape1", 0, 765, 8955, 2385, kBandGrey),
    Label("ZAVTitleLabel", 225, 0, 8505, 285, "Vantry", kCentre, kTitleFont),
    Label("TitleLabel", 240, 375, 8505, 300, "Zone Report - Borehole Design Project", kCentre,
          kSubtitleFont, kDarkGrey),
    Label("ProjectNameLabel", 165, 840, 1770, 225, "Project Name:", kRight),
    Label("DesignerNameLabel", 165, 1095, 1770, 225, "Designer Name:", kRight),
    Label("DateLabel", 165, 1350, 1770, 225, "Date:", kRight),
    Label("ProjectStartDateLabel", 3735, 1350, 2265, 225, "Project Start Date:", kRight),
    Label("ClientNameLabel", 165, 1605, 1770, 225, "Client Name:", kRight),
    Label("AddressLine1Label", 165, 1860, 1770, 225, "Address Line 1:", kRight),
    Label("AddressLine2Label", 165, 2115, 1770, 225, "Address Line 2:", kRight),
    Label("CityLabel", 150, 2370, 1770, 225, "City:", kRight),
    Label("StateLabel", 150, 2625, 1770, 225, "State:", kRight),
    Label("ZipLabel", 150, 2880, 1770, 225, "Zip:", kRight),
    Label("PhoneLabel", 4800, 2370, 1200, 225, "Phone:", kRight),
    Label("FaxLabel", 4860, 2625, 1155, 225, "FAX:", kRight),
    Label("EmailLabel", 4860, 2880, 1155, 225, "Email:", kRight),
    Label("ProjectNameTextLabel", 2010, 840, 6660, 225, ""),
    Label("DesignerNameTextLabel", 2010, 1095, 6660, 225, ""),
    Label("DateTextLabel", 2010, 1350, 1680, 225, ""),
    Label("ProjectStartDateTextLabel", 6075, 1350, 2610, 225, ""),
    Label("ClientNameTextLabel", 2010, 1605, 6660, 225, ""),
    Label("AddressLine1TextLabel", 2010, 1860, 6660, 225, ""),
    Label("AddressLine2TextLabel", 2010, 2115, 6660, 225, ""),
    Label("CityTextLabel", 2010, 2370, 2775, 225, ""),
    Label("StateTextLabel", 2010, 2625, 2805, 225, ""),
    Label("ZipTextLabel", 2010, 2880, 2820, 225, ""),
    Label("PhoneTextLabel", 6090, 2370, 2625, 225, ""),
    Label("FaxTextLabel", 6090, 2625, 2610, 225, ""),
    Label("EmailTextLabel", 6090, 2880, 2610, 225, ""),
    Picture("imgLogo", 6645, 0, 2250, 765),
};

}  // namespace

// The span points straight at the constant table, so it stays valid for the whole run and nothing
// is copied. The picture ends at 765, exactly where the box begins.
std::span<const platform::ReportControlSpec> ZoneReportHeaderControls() { return kHeader; }

}  // namespace reports
