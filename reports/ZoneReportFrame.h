// What the zone report fillers share: the logo rule and the one fill that
// every form runs with its own texts (FillZoneReport): Tag, report font, the project block,
// the form's captions, its hidden columns, the monthly loads block, the unit captions in the
// window's units and the preview size.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "reports/ReportLabels.h"
#include "reports/ZoneReportForms.h"

namespace platform {
class Report;
class ReportControl;
}  // namespace platform

namespace reports {

// Whether the zone reports may carry the logo at all; they do.
bool ReportLogoAllowed();

// Which reports carry the logo in the page footer: the detailed form always, the others only
// for the editions that show it.
enum class ReportLogo { Always, ForEdition };

// A unit label and its text in each unit system; parenthesised texts get "(" and ")" around.
struct ReportUnitCaption {
    const char* name;
    int32_t metricTextId;
    int32_t englishTextId;
    bool parenthesised = false;
};

// What a form fills beyond the project block, the logo and the unit inlet values.
struct ZoneReportFormFill {
    int32_t tagTextId;    // the form's name in the Tag
    int32_t titleTextId;  // the form's name in the title line; 0 for none
    ReportLogo logo;
    std::span<const ReportCaption> captions;
    std::span<const ReportUnitCaption> units;
    // Hidden when the window hides its days per week; the rules then end where the last
    // period column ends.
    std::span<const char* const> hoursAndDays;
    std::span<const char* const> narrowedRules = {};
    bool monthlyLoads = false;  // the monthly loads block, from the average block loads window
};

// Fills `report` for `form`; every control no step names keeps its design state. The passes
// run in this order: Tag, report font, hidden columns, labels and logo, monthly block, unit
// captions, preview size.
void FillZoneReport(platform::Report& report, const ZoneReportInputs& inputs,
                    const ZoneReportFormFill& form);

// Captions `control` from the entry of `captions` with its name; false when there is none.
bool SetCaptionFrom(platform::ReportControl& control, std::span<const ReportCaption> captions);
bool SetUnitCaptionFrom(platform::ReportControl& control,
                        std::span<const ReportUnitCaption> captions, bool metric);

// The monthly loads block: its captions, its unit captions in the window's units and the
// window's monthly grid values. False when `control` is not in it.
bool FillMonthlyLoadsBlock(platform::ReportControl& control, const ZoneReportInputs& inputs);
// Shows each section that holds controls; the monthly loads section only for the average
// block loads window, since the zone manager has no monthly loads.
void ShowSectionsForWindow(const platform::Report& report, const ZoneReportInputs& inputs);

}  // namespace reports
