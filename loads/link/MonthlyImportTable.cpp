#include "loads/link/MonthlyImportTable.h"

#include <algorithm>

#include "runtime/Val.h"

namespace import1 {

namespace {

constexpr double kHoursPerDay = 24;
constexpr double kBtuPerKBtu = 1000;

int CountOfCR(std::string_view text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\r'));
}

// A mode's largest monthly peak, starting from 0.
double LargestPeak(const MonthlyImportTable& table, int mode) {
    double largest = 0;
    for (int month = 0; month < kMonths; ++month) {
        largest = std::max(largest, table.peakLoads[month][mode]);
    }
    return largest;
}

int PeakMonthOf(const MonthlyImportTable& table, int mode, double peakMax) {
    int peakMonth = 0;
    double bestTotal = 0;
    for (int month = 0; month < kMonths; ++month) {
        if (table.peakLoads[month][mode] == peakMax && table.totalLoads[month][mode] >= bestTotal) {
            peakMonth = month;
            bestTotal = table.totalLoads[month][mode];
        }
    }
    return peakMonth;
}

}  // namespace

void ClearImportTable(MonthlyImportTable& table) {
    for (int month = 0; month < kMonths; ++month) {
        table.totalLoads[month] = {};
        table.peakLoads[month] = {};
    }
    table.yearTotal = {};
    table.peakMax = {};
    table.eqvHours = {};
}

void SummariseMode(MonthlyImportTable& table, int mode) {
    double sum = 0;
    for (int month = 0; month < kMonths; ++month) sum += table.totalLoads[month][mode];
    table.yearTotal[mode] = sum;
    table.peakMax[mode] = LargestPeak(table, mode);
}

void RecomputeMode(MonthlyImportTable& table, int mode) {
    SummariseMode(table, mode);
    table.eqvHours[mode] =
        table.peakMax[mode] > 0 ? table.yearTotal[mode] / (table.peakMax[mode] / kBtuPerKBtu) : 0;
}

int PeakMonth(const MonthlyImportTable& table, int mode) {
    return PeakMonthOf(table, mode, LargestPeak(table, mode));
}

double MonthlyLoadFactor(const MonthlyImportTable& table, int month, int mode) {
    const double peak = table.peakLoads[month][mode];
    if (peak == 0) return 0;
    return table.totalLoads[month][mode] /
           (peak / kBtuPerKBtu * kDaysInMonth[month] * kHoursPerDay);
}

double PeakMonthLoadFactor(const MonthlyImportTable& table, int mode) {
    const double largest = LargestPeak(table, mode);
    if (largest <= 0) return 0;
    const int month = PeakMonthOf(table, mode, largest);
    return table.totalLoads[month][mode] /
           (largest / kBtuPerKBtu * kHoursPerDay * kDaysInMonth[month]);
}

std::vector<std::string> ClipboardRows(std::string_view text, int maxRows) {
    const int count = std::min(CountOfCR(text), maxRows);
    std::vector<std::string> rows;
    size_t start = 0;
    for (int row = 0; row < count; ++row) {
        const size_t cr = text.find('\r', start);
        rows.emplace_back(text.substr(start, cr - start));
        start = cr + 1;
        // CR LF ends a row; a bare CR ends one as well.
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return rows;
}

bool PasteMonthlyTable(MonthlyImportTable& table, std::string_view text) {
    if (CountOfCR(text) == 0) return false;
    const std::vector<std::string> rows = ClipboardRows(text, kMonths);
    for (size_t month = 0; month < rows.size(); ++month) {
        std::array<double, 4> fields{};
        std::string_view rest = rows[month];
        for (size_t field = 0; field < fields.size() && !rest.empty(); ++field) {
            const size_t tab = rest.find('\t');
            fields[field] = runtime::Val(rest.substr(0, tab));
            rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
        }
        table.totalLoads[month][0] = fields[0];
        table.peakLoads[month][0] = fields[1] * kBtuPerKBtu;
        table.totalLoads[month][1] = fields[2];
        table.peakLoads[month][1] = fields[3] * kBtuPerKBtu;
    }
    RecomputeMode(table, 0);
    RecomputeMode(table, 1);
    return true;
}

bool PasteMonthlyColumn(MonthlyImportTable& table, std::string_view text, int mode,
                        ImportColumn column, int firstMonth) {
    if (CountOfCR(text) == 0 || column == ImportColumn::None) return false;
    const std::vector<std::string> values = ClipboardRows(text, kMonths);
    for (size_t k = 0; k < values.size(); ++k) {
        const int month = firstMonth + static_cast<int>(k);
        if (month >= kMonths) break;
        const double value = runtime::Val(values[k]);
        if (column == ImportColumn::Total) {
            table.totalLoads[month][mode] = value;
        } else {
            table.peakLoads[month][mode] = value * kBtuPerKBtu;
        }
    }
    RecomputeMode(table, mode);
    return true;
}

}  // namespace import1
