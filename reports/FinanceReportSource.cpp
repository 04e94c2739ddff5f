/*
 * Builds label texts for the finance reports, joining window captions with their units and adding
 * numbered column headings to the caller's map.
 */
#include "reports/FinanceReportSource.h"

namespace reports {

std::string CaptionWithUnit(const ReportSourceWindow& window, const char* caption, int captionIndex,
                            const char* unit, int unitIndex) {
    return window.Text(caption, captionIndex) + " (" + window.Text(unit, unitIndex) + ")";
}

void ColumnHeadings(LabelTexts& texts, std::initializer_list<int> blocks, int32_t cooling,
                    int32_t heating, int32_t total) {
    for (int block : blocks) {
        const std::string number = std::to_string(block);
        texts["lblCooling" + number] = Text(cooling);
        texts["lblHeating" + number] = Text(heating);
        // A zero total, the default, adds no lblTotal entry for the block.
        if (total != 0) texts["lblTotal" + number] = Text(total);
    }
}

}  // namespace reports
