// The thermal conductivity report: a header with the project block, and a body with the
// calculation results, the borehole, diffusivity and flow inputs, the data-quality verdicts
// with their thresholds, and the four chart views as pictures, filled from what the
// conductivity window shows.
//
// The body is taller than a page; the report breaks it across pages between its controls. A
// failing header or body fill ends that fill quietly (out of memory warns) and the report shows
// what was filled; a report that cannot be shown says why.
#pragma once

#include <array>
#include <memory>

#include "platform/Report.h"
#include "reports/ReportHeaderFill.h"
#include "reports/ReportSourceWindow.h"

namespace reports {

const platform::ReportLayoutSpec& rptTCShort();

// Fills the header's titles, logos and project block.
void FillTCReportHeader(const ProjectHeader& project, const platform::Report& report);
// The elapsed hours, start and end, of the interval the results were found on: the interval
// boxes keep what was typed even where the calculation fell back to the whole log.
using ResultHours = std::array<double, 2>;

// Fills the body from the window, the chart pictures from its picHold(0) to (3): the views of
// temperature against time, against ln(time), power and flow; the interval and the test
// duration from `hours`.
void FillTCReportBody(const ReportSourceWindow& window, const ResultHours& hours,
                      const platform::Report& report);

// A filled report, ready to show.
std::shared_ptr<platform::Report> MakeTCReport(const ReportSourceWindow& window,
                                               const ResultHours& hours,
                                               const ProjectHeader& project);
// Makes the report and shows it in a modeless preview.
void ShowTCReport(const ReportSourceWindow& window, const ResultHours& hours,
                  const ProjectHeader& project);

}  // namespace reports
