// The layouts of the design windows' project reports.
//
// Each layout is bound to the report data environment (reports/deZAV.h) through its data
// member: "ProjectID" for the concise, detailed and residential forms, whose body prints once
// in the group header of the one project row, and "ProjID" for the borehole loads and
// temperature forms, whose detail band prints one line per row of the field temperature table.
// Almost every control is a label that the project report filler sets by name; the names are
// the interface between the layouts and the filler.
#pragma once

#include <string_view>

#include "platform/ReportLayout.h"

namespace reports {

// The layout of that name ("rptBH", "rptBHShort", ...), built on first use and kept for the
// life of the program; raises run-time error 5 for a name that is no project report.
const platform::ReportLayoutSpec& ProjectReportLayout(std::string_view name);

}  // namespace reports
