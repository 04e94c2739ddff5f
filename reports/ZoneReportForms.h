// The five zone report forms of a loads window: each a fresh report of its layout
// (reports/ZoneReportLayouts.h) whose labels are filled from what the printing window shows,
// over the zone and pump rows that FillZoneReportTables wrote just before.
//
// MakeZoneReport fills every label a form names and leaves the others at their design
// captions; it sizes the preview and returns the report unshown, so the caller decides to
// show it. It traps nothing: an error (a text the resource library lacks, a control of an
// unexpected kind) reaches the caller, and the unfinished report is dropped with it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "shell/LoadsWindow.h"

namespace platform {
class Report;
}

namespace reports {

// The loads window's choice in the zone report options dialog.
enum class ZoneReportForm : int16_t { Short = 1, Long = 2, Equipment = 3, Loads = 4, Names = 5 };

// What the forms read of the printing window, as the window shows it.
struct ZoneReportInputs {
    std::string formName;  // "frmAvgBlock" or "frmZoneManage"
    bool metric = false;
    bool daysPerWeekShown = true;  // false hides the hours and days columns
    // The design entering water temperature boxes, cooling and heating.
    std::array<std::string, 2> inletTemperature;
    // The average block loads window's monthly grid: 0-11 cooling January to December, 12 the
    // cooling year total, 13-24 heating, 25 the heating year total; the peak grid has the
    // hours at peak at 12 and 25. Read only for that window.
    std::array<std::string, 26> monthlyTotal;
    std::array<std::string, 26> monthlyPeak;
    LoadsProjectInformation project;
};

std::shared_ptr<platform::Report> MakeZoneReport(ZoneReportForm form,
                                                 const ZoneReportInputs& inputs);

}  // namespace reports
