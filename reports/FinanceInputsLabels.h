// The labels of the two inputs forms (Concise and Detailed): the title, the headings, every
// finance input with its caption and unit as the window shows them, the cost catalogue's
// rates of the geothermal and hybrid equipment in the window's units, and the inflation rates.
//
// A hybrid mode whose equipment and fuel the catalogue does not list shows no rates. A control
// the window lacks raises 438 before any label is written.
#pragma once

#include "platform/Report.h"
#include "reports/FinanceReportSource.h"

namespace reports {

void FillFinanceInputsLabels(const FinanceReportSource& source, const platform::Report& report);

}  // namespace reports
