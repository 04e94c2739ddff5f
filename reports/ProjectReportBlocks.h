// The blocks of lines that several project report layouts share: the project header, the
// calculation results, the common inputs, the hybrid rows and the sections that close a form.
// Each returns the lines of a section in print order; the layouts put them together.
#pragma once

#include <memory>

#include "reports/ReportLayoutDraft.h"

namespace reports {

// Widths in twips. Result rows: a caption and a cooling and a heating column. Input rows: two
// pairs of caption and value side by side.
constexpr double kFull = 8900;
constexpr double kResultCaption = 3300;
constexpr double kResultColumn = 2000;
constexpr double kPairCaption = 2400;
constexpr double kPairValue = 2000;
constexpr double kPairGap = 100;
constexpr double kHalf = kPairCaption + kPairValue + kPairGap;

extern const ReportLine kBlank;

ReportLine ResultRow(const char* caption, const char* cooling, const char* heating);
// One or two pairs of caption and value; a null caption leaves its half empty.
ReportLine Pairs(const char* caption, const char* value, const char* caption2 = nullptr,
                 const char* value2 = nullptr);

// Project header block: title, logo and the project information.
ReportLines ProjectHeader();
// Concise header block: the title, with the logo beside it where `withLogo`, and the project.
ReportLines ConciseHeader(bool withLogo);
ReportLine LoadsFileRow();
// The results every design shows: length, temperatures, capacity, loads, COPs and flow.
ReportLines CalculationResults();
ReportLines GroundChange();
// Fluid and soil inputs; `fluidProperties` adds the fluid's specific heat and density,
// `soilType` the soil type.
ReportLines FluidAndSoil(bool fluidProperties, bool soilType);
// Thermal properties, prediction time and the long-term soil temperatures.
ReportLines SoilProperties();
// The piping heading, with the pipe size and flow type and the pipe resistance as asked.
ReportLines PipeRows(bool pipeBlock, bool pipeResistance);
// The regional air temperature swing and the extreme days, summer and winter.
ReportLines GroundSwing();
ReportLines ExtraPower(bool additionalPower);
// The optional cooling tower and boiler; `hoursCaption` names the caption of the tower hours.
ReportLines Hybrid(const char* hoursCaption);
ReportLines HeatPumps(const char* heading, const char* headingCaption = "");
ReportLines Comments();
// `header` with the edition logo under it, on the right, and a blank line.
ReportLines ReportHeaderWithLogo(const ReportLines& header);

// A form bound to "ProjectID" that prints `header` once at its start and `body` in the group
// header of the project row, whose headings take the bands `bands` in order; an empty
// `pageFooter` leaves the page footer empty.
std::unique_ptr<ReportLayoutDraft> ProjectForm(const char* name, const char* caption,
                                               double width, const ReportLines& header,
                                               const ReportLines& body,
                                               std::initializer_list<const char*> bands,
                                               const ReportLines& pageFooter);

// The surface-water and horizontal forms.
std::unique_ptr<ReportLayoutDraft> SWDetailed();
std::unique_ptr<ReportLayoutDraft> SWConcise();
std::unique_ptr<ReportLayoutDraft> SWResidential();
std::unique_ptr<ReportLayoutDraft> HZDetailed();
std::unique_ptr<ReportLayoutDraft> HZConcise();
std::unique_ptr<ReportLayoutDraft> HZResidential();

}  // namespace reports
