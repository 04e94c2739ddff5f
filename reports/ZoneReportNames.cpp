/*
 * Describes the names form as constant tables bundled into one fill that FillZoneReport can run.
 */
#include "reports/ZoneReportFillers.h"
#include "reports/ZoneReportFrame.h"

namespace reports {
namespace {

constexpr int32_t kNamesText = 9217;

// Nothing on this form depends on the unit system.
constexpr ReportCaption kCaptions[] = {
    {"ZoneLabel", 2815},
    {"PumpLabel", 4246},
    {"UnitNumberLabel", 9201},
    {"ZoneReferenceLabel", 2817},
};

}  // namespace

// The empty spans mean that no unit caption is set and no column is hidden; the monthly block
// stays off by default.
const ZoneReportFormFill& NamesFormFill() {
    static const ZoneReportFormFill fill{.tagTextId = kNamesText,
                                         .titleTextId = kNamesText,
                                         .logo = ReportLogo::ForEdition,
                                         .captions = kCaptions,
                                         .units = {},
                                         .hoursAndDays = {}};
    return fill;
}

}  // namespace reports
