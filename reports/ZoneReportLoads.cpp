/*
 * Describes the loads form as constant tables of control names and text ids, bundled into one fill
 * that FillZoneReport can run.
 */
#include "reports/ZoneReportFillers.h"
#include "reports/ZoneReportFrame.h"

namespace reports {
namespace {

constexpr int32_t kLoadsText = 2009;

constexpr ReportCaption kCaptions[] = {
    {"ZoneLabel", 2815},          {"ModeLabel", 9214},        {"DesignDayLoadsLabel", 2818},
    {"EightToNoonLabel1", 2824},  {"NoonToFourLabel1", 2825}, {"FourToEightLabel1", 2826},
    {"EightToEightLabel1", 2827}, {"HoursLabel", 9207},       {"DaysPerWeekLabel", 2829},
    {"CoolingLabel1", 2839},      {"HeatingLabel1", 2840},
};

// The metric text id comes first and the English one second; swapping them would print the wrong
// unit beside correct figures.
constexpr ReportUnitCaption kUnits[] = {{"LoadsUnitsLabel", 4234, 4235}};

constexpr const char* kHoursAndDays[] = {"txtCoolingHours", "txtHeatingHours", "txtDaysperWeek",
                                         "HoursLabel", "DaysPerWeekLabel"};
// Rules that end where the last period column ends once the hours and days columns go.
constexpr const char* kRules[] = {"Line2", "Line4"};
}  // namespace

// The spans in the fill point at the tables above, which live as long as the program, so the
// reference handed out never dangles. Tag and title share one text, and this form asks for the
// monthly block too.
const ZoneReportFormFill& LoadsFormFill() {
    static const ZoneReportFormFill fill{.tagTextId = kLoadsText,
                                         .titleTextId = kLoadsText,
                                         .logo = ReportLogo::ForEdition,
                                         .captions = kCaptions,
                                         .units = kUnits,
                                         .hoursAndDays = kHoursAndDays,
                                         .narrowedRules = kRules,
                                         .monthlyLoads = true};
    return fill;
}

}  // namespace reports
