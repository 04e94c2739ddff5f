/*
 * Derives the year figures and load factors from a mode's monthly totals and peaks, and fills the
 * months from clipboard text. Totals are in kBtu but peaks in Btu/h, so each ratio of the two
 * divides the peak by 1000 first. Both paste functions work on a copy, recompute the modes they
 * touched and assign the copy back last. Code that writes months directly has to call
 * RecomputeMode itself before the equivalent hours are right again.
 */
#include "loads/link/MonthlyImportTable.h"

#include <algorithm>

#include "runtime/CheckedMath.h"
#include "runtime/ClipboardText.h"
#include "runtime/Val.h"

namespace import1 {

namespace {

constexpr double kHoursPerDay = 24;
constexpr double kBtuPerKBtu = 1000;

// A peak typed in kBtu/h, kept in Btu/h: one beyond the double range raises overflow (6).
double PeakInBtuh(double kBtuh) { return runtime::CheckFinite(kBtuh * kBtuPerKBtu); }

// A mode's largest monthly peak, starting from 0.
double LargestPeak(const MonthlyImportTable& table, int mode) {
    double largest = 0;
    for (int month = 0; month < kMonths; ++month) {
        largest = std::max(largest, table.peakLoads[month][mode]);
    }
    return largest;
}

// The exact comparison of doubles is sound because peakMax was copied from one of these months.
// Using >= lets a later month win a tie. If no month qualifies, for instance because its total is
// negative, the result stays 0, January.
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
    // With a year total of 120000 kBtu and a largest peak of 60000 Btu/h this is 120000 / 60 =
    // 2000 hours. The test keeps an empty mode from dividing by zero.
    table.eqvHours[mode] =
        table.peakMax[mode] > 0 ? table.yearTotal[mode] / (table.peakMax[mode] / kBtuPerKBtu) : 0;
}

int PeakMonth(const MonthlyImportTable& table, int mode) {
    return PeakMonthOf(table, mode, LargestPeak(table, mode));
}

// Example for January: a peak of 60000 Btu/h held for 31 x 24 hours would give 44640 kBtu, so a
// total of 22320 kBtu is a factor of 0.5.
double MonthlyLoadFactor(const MonthlyImportTable& table, int month, int mode) {
    const double peak = table.peakLoads[month][mode];
    if (peak == 0) return 0;
    return table.totalLoads[month][mode] /
           (peak / kBtuPerKBtu * kDaysInMonth[month] * kHoursPerDay);
}

// Finds the largest peak afresh instead of reading peakMax, so the result does not depend on
// SummariseMode having run.
double PeakMonthLoadFactor(const MonthlyImportTable& table, int mode) {
    const double largest = LargestPeak(table, mode);
    if (largest <= 0) return 0;
    const int month = PeakMonthOf(table, mode, largest);
    return table.totalLoads[month][mode] /
           (largest / kBtuPerKBtu * kHoursPerDay * kDaysInMonth[month]);
}

bool PasteMonthlyTable(MonthlyImportTable& table, std::string_view text) {
    const std::vector<std::string> rows = runtime::TextRows(text, kMonths);
    if (rows.empty()) return false;
    // Filled apart, so that a value beyond the double range leaves the table as it was.
    MonthlyImportTable pasted = table;
    // Months beyond the last pasted row keep what the table held before.
    for (size_t month = 0; month < rows.size(); ++month) {
        std::array<double, 4> fields{};
        std::string_view rest = rows[month];
        for (size_t field = 0; field < fields.size() && !rest.empty(); ++field) {
            const size_t tab = rest.find('\t');
            // An empty field still uses up its column: "120", tab, tab, "80" gives a cooling total
            // of 120, a cooling peak of 0 and a heating total of 80. Without a further tab the
            // rest of the row is the field, and fields after the fourth are ignored.
            fields[field] = runtime::Val(rest.substr(0, tab));
            rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
        }
        pasted.totalLoads[month][0] = fields[0];
        pasted.peakLoads[month][0] = PeakInBtuh(fields[1]);
        pasted.totalLoads[month][1] = fields[2];
        pasted.peakLoads[month][1] = PeakInBtuh(fields[3]);
    }
    RecomputeMode(pasted, 0);
    RecomputeMode(pasted, 1);
    table = pasted;
    return true;
}

bool PasteMonthlyColumn(MonthlyImportTable& table, std::string_view text, int mode,
                        ImportColumn column, int firstMonth) {
    const std::vector<std::string> values = runtime::TextRows(text, kMonths);
    if (values.empty() || column == ImportColumn::None) return false;
    MonthlyImportTable pasted = table;
    for (size_t k = 0; k < values.size(); ++k) {
        const int month = firstMonth + static_cast<int>(k);
        // Four values pasted from month 10 fill November and December, and the last two are
        // dropped.
        if (month >= kMonths) break;
        const double value = runtime::Val(values[k]);
        if (column == ImportColumn::Total) {
            pasted.totalLoads[month][mode] = value;
        } else {
            pasted.peakLoads[month][mode] = PeakInBtuh(value);
        }
    }
    RecomputeMode(pasted, mode);
    table = pasted;
    return true;
}

}  // namespace import1
