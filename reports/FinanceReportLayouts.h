// The four finance report layouts, bound to the conventional systems command "AltProjectID":
// the Short Form and Long Form of the results, and the Concise and Detailed Inputs Forms. Each
// carries the project header; the Long Form and the Detailed Inputs Form repeat a band per
// conventional system row, whose text boxes print the row's fields.
//
// The layouts are made once and live for the program's life.
#pragma once

#include "platform/ReportLayout.h"

namespace reports {

const platform::ReportLayoutSpec& rptFIShort();
const platform::ReportLayoutSpec& rptFI();
const platform::ReportLayoutSpec& rptFIInputsShort();
const platform::ReportLayoutSpec& rptFIInputs();

}  // namespace reports
