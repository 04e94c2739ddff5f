/*
 * Describes the long form as constant tables of control names and text ids, bundled into one fill
 * that FillZoneReport can run.
 */
#include "reports/ZoneReportFillers.h"
#include "reports/ZoneReportFrame.h"

namespace reports {
namespace {

// CoolingLabel, CoolingLabel1 and CoolingLabel2 are three separate controls with three different
// texts, and the heating labels follow the same scheme, so the digit at the end of a name matters.
constexpr ReportCaption kCaptions[] = {
    {"CoolingLabel2", 2102},     {"HeatingLabel2", 2103},       {"LoadsLabel", 2009},
    {"PumpsLabel", 1012},        {"DesignDayLoadsLabel", 2818}, {"TimeOfDayLabel", 2819},
    {"EightToNoonLabel", 2824},  {"NoonToFourLabel", 2825},     {"FourToEightLabel", 2826},
    {"EightToEightLabel", 2827}, {"HeatGainsLabel", 2820},      {"HeatLossesLabel", 2821},
    {"HoursLabel", 2828},        {"DaysPerWeekLabel", 2830},    {"CoolingLabel", 2203},
    {"HeatingLabel", 2204},      {"PumpLabel", 2836, ":"},      {"ManufacturerLabel", 9112, ":"},
    {"SeriesLabel", 9113, ":"},  {"PumpTypeLabel", 4224, ":"},  {"UnitNumberLabel", 2838, ":"},
    {"PLFLabel", 2848},          {"PowerLabel", 2843},          {"CoolingLabel1", 2839},
    {"HeatingLabel1", 2840},     {"LoadFlowsLabel", 4252},
};

// The metric id comes first, then the English one. The two load flow captions are the ones that
// get parentheses around their text.
constexpr ReportUnitCaption kUnits[] = {
    {"UnitInletLabel", 2109, 2110},
    {"HeatGainsUnitsLabel", 4234, 2823},
    {"HeatLossesUnitsLabel", 4234, 2823},
    {"CapacityLabel", 2841, 2842},
    {"COPLabel", 2844, 2845},
    {"FlowRateLabel", 2846, 2847},
    {"LoadTempLabel", 9202, 9203},
    {"LoadFlowUnitsLabel1", 2873, 2874, true},
    {"LoadFlowUnitsLabel2", 3214, 3215, true},
};

// CoolingLabel and HeatingLabel are hidden together with the hours, while CoolingLabel1 and
// CoolingLabel2 stay.
constexpr const char* kHoursAndDays[] = {"txtCoolingHours", "txtHeatingHours",  "txtDaysperWeek",
                                         "HoursLabel",      "DaysPerWeekLabel", "CoolingLabel",
                                         "HeatingLabel"};

}  // namespace

// A title id of 0 leaves the title line without a form name. No narrowed rules are given, so
// hiding the hours and days shortens no line here.
const ZoneReportFormFill& LongFormFill() {
    static const ZoneReportFormFill fill{.tagTextId = 9304,  // "Detailed Form"
                                         .titleTextId = 0,
                                         .logo = ReportLogo::Always,
                                         .captions = kCaptions,
                                         .units = kUnits,
                                         .hoursAndDays = kHoursAndDays,
                                         .monthlyLoads = true};
    return fill;
}

}  // namespace reports
