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

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/Report.h"

class DesignWindow;
class QWidget;

namespace modProjectReports {

// A loads report asked of a design that has no open average block loads window to read.
class ReportNeedsAverageBlock : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void FillProjectReport(platform::Report& report, DesignWindow& window);
// The borehole labels: field, soil, piping, arrangement, temperatures and loads.
void FillBoreholeReportLabels(platform::Report& report, DesignWindow& window);

// One fill pass: the text each known label receives, or nothing where the label stays as it is.
struct ReportFill {
    platform::Report& report;
    DesignWindow& window;
    QWidget& form;
    bool metric;
};
using LabelRow = std::function<std::optional<std::string>(const ReportFill&)>;
using LabelRows = std::unordered_map<std::string, LabelRow>;

// Walks sections 1 to `lastSection` (all when 0) and fills every label a row names.
void FillPass(const ReportFill& fill, const LabelRows& rows, int lastSection = 0);
// A row giving locale text `id`, followed by `suffix`.
LabelRow TextRow(int32_t id, const char* suffix = "");

}  // namespace modProjectReports
