// The captions of the conventional-system band: the Long Form's built from the resource texts
// with the analysis period and the window's units worked in, the Detailed Inputs Form's copied
// from the captions the finance window shows beside its hybrid and building-cost inputs.
#pragma once

#include "platform/Report.h"
#include "reports/FinanceReportSource.h"

namespace reports {

void FillAltResultsLabels(const FinanceReportSource& source, const platform::Report& report);
void FillAltInputsLabels(const FinanceReportSource& source, const platform::Report& report);

}  // namespace reports
