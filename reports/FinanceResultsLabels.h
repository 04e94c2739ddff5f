// The labels of the two results forms (Short and Long): headings, row captions with their
// units, and the geothermal system's amounts and costs with its hybrid component, annual and
// over the analysis period, per mode and in total, and the disclaimer.
//
// Amounts the window shows are copied as shown; the lifecycle amounts are the period times the
// model's own values, so no shown text is read back as a number. A control the window lacks
// raises 438 before any label is written.
#pragma once

#include "platform/Report.h"
#include "reports/FinanceReportSource.h"

namespace reports {

void FillFinanceResultsLabels(const FinanceReportSource& source, const platform::Report& report);

}  // namespace reports
