// Fills a project report's labels from the design window that asked for it.
//
// FillProjectReport sets the logo, brings a linked average block loads window's totals up to
// date, then walks every control of every section and fills each label whose name it knows
// (title, project information, results and the inputs all design kinds share); the labels of
// the design's own kind follow. Values are copied as the window shows them, in its units; the
// few numbers the report formats itself use the program's display patterns. A label no row
// names keeps its layout caption. A control the layout needs that the window lacks raises
// run-time error 438 and the fill ends there; a loads report without its average block loads
// window raises ReportNeedsAverageBlock.
#pragma once

#include <stdexcept>

#include "reports/ProjectReportRows.h"

namespace modProjectReports {

// A loads report asked of a design that has no open average block loads window to read.
class ReportNeedsAverageBlock : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void FillProjectReport(platform::Report& report, DesignWindow& window);
// The labels of each design kind. Borehole: field, soil, piping, arrangement, temperatures and
// loads; surface water: circuits, headers and the water; horizontal: trenches and the pipes in
// them.
void FillBoreholeReportLabels(platform::Report& report, DesignWindow& window);
void FillSurfaceWaterReportLabels(platform::Report& report, DesignWindow& window);
void FillHorizontalReportLabels(platform::Report& report, DesignWindow& window);

}  // namespace modProjectReports
