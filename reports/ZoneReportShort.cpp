/*
 * Describes the short form as constant tables bundled into one fill that FillZoneReport can run,
 * extending the shared pump column captions and units with its own.
 */
#include "reports/ZoneReportFillers.h"

namespace reports {
namespace {

// The array length is part of the type, so adding an entry means raising the 10 as well. The
// period labels use texts 9208 to 9211 here, although the loads form gives labels of the same
// names other texts.
constexpr auto kCaptions = layout::Join(kPumpColumnCaptions, std::array<ReportCaption, 10>{{
                                                                 {"CoolingLabel2", 2102},
                                                                 {"HeatingLabel2", 2103},
                                                                 {"LoadsLabel", 2009},
                                                                 {"HeatPumpLabel", 2008},
                                                                 {"DesignDayLoadsLabel", 2818},
                                                                 {"EightToNoonLabel1", 9208},
                                                                 {"NoonToFourLabel1", 9209},
                                                                 {"FourToEightLabel1", 9210},
                                                                 {"EightToEightLabel1", 9211},
                                                                 {"HoursLabel", 9207},
                                                             }});

constexpr auto kUnits = layout::Join(
    kPumpColumnUnits, std::array<ReportUnitCaption, 1>{{{"LoadsUnitsLabel", 4234, 4235}}});

// This form lists no days per week control, so just the hours column goes when the window hides
// its days.
constexpr const char* kHoursColumn[] = {"txtCoolingHours", "txtHeatingHours", "HoursLabel"};

}  // namespace

// The fill keeps spans into the joined tables, so these must remain constants at namespace scope;
// a temporary would leave the spans dangling.
const ZoneReportFormFill& ShortFormFill() {
    static const ZoneReportFormFill fill{.tagTextId = 9303,  // "Concise Form"
                                         .titleTextId = 0,
                                         .logo = ReportLogo::ForEdition,
                                         .captions = kCaptions,
                                         .units = kUnits,
                                         .hoursAndDays = kHoursColumn};
    return fill;
}

}  // namespace reports
