/*
 * Supplies the data that FillZoneReport needs for the Equipment form: text ids, logo rule,
 * captions and unit captions, with no filling code of its own.
 */
#include "reports/ZoneReportFillers.h"

namespace reports {
namespace {

// Serves as both tag and title text, so the report's tag and its printed title name the form
// alike.
constexpr int32_t kEquipmentText = 9215;

// The 14 shared pump columns come first, then the four captions added here. SetCaptionFrom stops
// at the first matching name, so an entry added here cannot override a shared one.
constexpr auto kCaptions = layout::Join(kPumpColumnCaptions, std::array<ReportCaption, 4>{{
                                                                 {"CoolingLabel", 2102},
                                                                 {"HeatingLabel", 2103},
                                                                 {"PumpInfoLabel", 4106},
                                                                 {"PumpDataLabel", 9216},
                                                             }});

}  // namespace

// The form has no hours or days columns.
const ZoneReportFormFill& EquipmentFormFill() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    static const ZoneReportFormFill fill{.tagTextId = kEquipmentText,
                                         .titleTextId = kEquipmentText,
                                         .logo = ReportLogo::ForEdition,
                                         .captions = kCaptions,
                                         .units = kPumpColumnUnits,
                                         .hoursAndDays = {}};
    return fill;
}

}  // namespace reports
