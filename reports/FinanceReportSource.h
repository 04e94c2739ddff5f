// What the finance report fills read: the finance window's model, its unit switch and its
// controls as it shows them.
#pragma once

#include <initializer_list>
#include <string>

#include "finance/FinanceModel.h"
#include "reports/ReportHeaderFill.h"
#include "reports/ReportSourceWindow.h"

namespace reports {

struct FinanceReportSource {
    const finance::FinanceModel& model;
    bool metric;  // the window shows metric units
    const ReportSourceWindow& window;
};

// A window caption followed by its unit caption in brackets: "Installation Area: (ft^2)".
std::string CaptionWithUnit(const ReportSourceWindow& window, const char* caption, int captionIndex,
                            const char* unit, int unitIndex);

// The cooling, heating and total column headings of the numbered blocks, with the texts of
// `cooling`, `heating` and `total`.
void ColumnHeadings(LabelTexts& texts, std::initializer_list<int> blocks, int32_t cooling,
                    int32_t heating, int32_t total = 0);

}  // namespace reports
