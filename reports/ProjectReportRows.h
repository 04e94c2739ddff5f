// The rows of the project report fills: each names a label and says what text it receives
// from the design window, read at the moment the label is met, or that it stays as it is.
//
// A fill pass walks a report's sections and controls and fills every label a row names through
// the one report label routine. The row makers and the groups of rows below serve the fills of
// every design kind; a control a row reads that the window lacks raises run-time error 438.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Report.h"
#include "reports/ReportLabels.h"

class DesignWindow;
class QWidget;

namespace modProjectReports {

// One fill pass: the text each known label receives, or nothing where the label stays as it is.
struct ReportFill {
    platform::Report& report;
    DesignWindow& window;
    QWidget& form;
    bool metric;
};
using LabelRow = std::function<std::optional<std::string>(const ReportFill&)>;
using LabelRows = std::unordered_map<std::string, LabelRow>;

// Rows of the common shapes, for tables of labels: a locale text and its suffix
// (reports::ReportCaption), an element of a control array, a value with its unit caption.
struct ElementRow {
    const char* label;
    const char* array;
    int index;
};
struct UnitRow {
    const char* label;
    const char* value;
    const char* unit;
};
// A result row: "<family>CoolingTextLabel" and "<family>HeatingTextLabel" take elements 0 and
// 1 of `array` and, where `caption`, "<family>Label" takes element 2, the row's caption.
struct ResultFamily {
    const char* family;
    const char* array;
    bool caption = true;
};
void AddCaptions(LabelRows& rows, std::initializer_list<reports::ReportCaption> captions);
void AddElements(LabelRows& rows, std::initializer_list<ElementRow> elements);
void AddWithUnits(LabelRows& rows, std::initializer_list<UnitRow> values);
void AddResultFamilies(LabelRows& rows, std::initializer_list<ResultFamily> families);

// Walks sections 1 to `lastSection` (all when 0) and fills every label a row names.
void FillPass(const ReportFill& fill, const LabelRows& rows, int lastSection = 0);
// A row giving locale text `id`, followed by `suffix`.
LabelRow TextRow(int32_t id, const char* suffix = "");
// A results heading: locale text `id`, followed by a note while the window holds its results
// stale: which modes were not sized when a Calculate refused them and the inputs are still
// those it refused, otherwise that the results are not current (inputs changed since its last
// Calculate, or none yet).
LabelRow ResultsHeading(int32_t id);
// A row giving locale text `english` or `metric` by the window's unit system.
LabelRow ByUnits(int32_t english, int32_t metric);
// A row copying what the window's control `control` shows.
LabelRow Shown(const char* control);
// A row copying element `index` of the window's control array `array`.
LabelRow Element(const char* array, int index);
// A row joining a value control's text and its unit caption with one blank.
LabelRow WithUnit(const char* value, const char* unit);
// The long-term soil temperature beside its unit: the undisturbed ground temperature `ground`
// (deg F) less the last sizing's penalty `penalty` (a deg F difference), in the window's units
// to one decimal without a trailing zero.
std::string LongTermSoilTemperatureText(const ReportFill& fill, double ground, double penalty);
// The regional air temperature swing and the extreme days of the soil page.
void AddGroundSwingRows(LabelRows& rows);
// The ground, pipe and hybrid rows the borehole and horizontal reports share: soil properties,
// pipe type and resistance, prediction time, ground temperature change, the long-term soil
// captions and the optional cooling tower and boiler. `detailedForm` names the report that
// pairs the pipe type with the size; the others pair it with the flow type.
void AddGroundAndHybridRows(LabelRows& rows, const char* detailedForm);
// The report title: locale text `titleId`, "Report" and today's short date.
LabelRow TitleRow(int32_t titleId);

}  // namespace modProjectReports
