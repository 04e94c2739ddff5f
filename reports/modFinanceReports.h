// The finance reports: the four launchers and the dispatch on the report the user chose.
//
// Each request makes a fresh report, fills its header and content from the finance window and
// opens it in a modeless preview; earlier previews stay open. The Long Form and the Detailed
// Inputs Form first rewrite the conventional systems' rows they print. A report database that
// cannot be written or read is reported in a message and no preview opens; out of memory while
// filling warns; any other failure of a fill ends the request quietly.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Report.h"
#include "reports/FinanceReportSource.h"
#include "reports/ReportHeaderFill.h"

namespace reports {

// The report forms, numbered as the options dialog returns them.
enum class FinanceReportForm : int16_t {
    kShort = 1,
    kLong = 2,
    kInputsConcise = 3,
    kInputsDetailed = 4,
};

// A new report of `form`, filled; raises the fill's error. The Long and Detailed Inputs forms
// print the conventional systems' rows as they stand.
std::shared_ptr<platform::Report> MakeFinanceReport(FinanceReportForm form,
                                                    const FinanceReportSource& source);

// Produces the report of `option` (1 to 4); any other value, as Cancel gives 0, does nothing.
void ShowFinanceReport(int16_t option, const FinanceReportSource& source);

}  // namespace reports
