// The label routine and the edition logo that every report of the program shares.
//
// SetReportLabel lets the label grow to show its whole caption, sets the caption and gives it
// the report face of the locale library (text 1103). The logo goes into a report only for the
// editions whose web address (text 108) is on the edition list; without a locale library no
// address matches.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Report.h"

namespace reports {

// A caption label and the text it receives: resource text `textId`, then `suffix`.
struct ReportCaption {
    const char* name;
    int32_t textId;
    const char* suffix = "";
};

void SetReportLabel(platform::ReportControl& label, const std::string& text);

// True when `address` is exactly (letter case included) one of the edition addresses.
bool IsEditionAddress(const std::string& address);

// When text 108 is an edition address: the first "imgLogo2" of each section shows the report
// logo (picture 32010). Otherwise every image keeps its layout state.
void SetEditionLogo(platform::Report& report);

}  // namespace reports
