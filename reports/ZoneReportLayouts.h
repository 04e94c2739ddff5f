// The five zone report layouts. Each is bound to the command ProjectID of the report data
// environment and repeats its bands over the project row, its zone rows and each zone's pump
// row, with the same nine sections in the same order; the fillers find every control by name.
//
// rptZoneSM, the Short Form: one two-line entry per zone, cooling over heating, with its loads
// and its heat pump's rating. rptZone, the Long Form: a block per zone with its design-day
// loads and its pump, then the monthly loads of an average block loads window. rptZoneEQ, the
// heat pumps; rptZoneLO, the loads, with the same monthly block; rptZoneNM, one line per zone
// with its pump and reference label.
#pragma once

#include <span>

#include "platform/ReportLayout.h"

namespace reports {

const platform::ReportLayoutSpec& rptZone();
const platform::ReportLayoutSpec& rptZoneSM();
const platform::ReportLayoutSpec& rptZoneEQ();
const platform::ReportLayoutSpec& rptZoneLO();
const platform::ReportLayoutSpec& rptZoneNM();

// The project block every zone report opens with: product and title lines, the project
// information as caption and value pairs, and a logo place that stays empty.
std::span<const platform::ReportControlSpec> ZoneReportHeaderControls();

}  // namespace reports
