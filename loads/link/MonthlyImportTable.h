// The monthly loads importer's year of loads: twelve monthly totals (kBtu) and peaks (Btu/h)
// per mode (0 cooling, 1 heating), the year figures derived from them, and the two clipboard
// formats that fill them (a table of four tab-separated columns, or one column).
//
// Clipboard rows end with CR LF, LF or CR; text without a line break pastes nothing, and items
// are read leniently (no number reads 0). A number beyond the double range, typed or scaled to
// Btu/h, raises overflow (6) and leaves the table as it was.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace import1 {

inline constexpr int kMonths = 12;
// February always 28.
inline constexpr std::array<int16_t, kMonths> kDaysInMonth{31, 28, 31, 30, 31, 30,
                                                           31, 31, 30, 31, 30, 31};

struct MonthlyImportTable {
    // [month][mode]; a thirteenth month slot exists and is never shown or transferred.
    std::array<std::array<double, 2>, kMonths + 1> totalLoads{};  // kBtu
    std::array<std::array<double, 2>, kMonths + 1> peakLoads{};   // Btu/h
    std::array<double, 2> yearTotal{};                            // kBtu
    std::array<double, 2> peakMax{};                              // Btu/h
    std::array<double, 2> eqvHours{};                             // h
};

enum class ImportColumn { None, Total, Peak };

// Months 0-11 and the year figures of both modes to 0.
void ClearImportTable(MonthlyImportTable& table);

// The sum of a mode's twelve totals and its largest monthly peak (0 when none is above 0).
void SummariseMode(MonthlyImportTable& table, int mode);
// SummariseMode, then the equivalent full-load hours: year total / (peak maximum / 1000), 0
// while the peak maximum is not above 0.
void RecomputeMode(MonthlyImportTable& table, int mode);

// The month whose peak equals the largest monthly peak with the largest total; of equal totals
// the later month, so an all-zero mode gives December.
int PeakMonth(const MonthlyImportTable& table, int mode);
// A month's load factor, total / (peak / 1000 x days x 24); 0 when its peak is exactly 0.
double MonthlyLoadFactor(const MonthlyImportTable& table, int month, int mode);
// The load factor of a mode's peak month, which the loads windows' transfer takes; 0 when no
// peak is above 0.
double PeakMonthLoadFactor(const MonthlyImportTable& table, int mode);

// Pastes a table: row k is month k; its tab-separated fields are the cooling total, the cooling
// peak in kBtu/h, the heating total and the heating peak in kBtu/h; a missing field reads 0.
// Both modes are recomputed. False when the text holds no line break and nothing was pasted.
bool PasteMonthlyTable(MonthlyImportTable& table, std::string_view text);

// Pastes a column into `column` of `mode` from month `firstMonth` on (peaks given in kBtu/h);
// values past December are dropped. The mode is recomputed. False when the text holds no line break
// or there is no column.
bool PasteMonthlyColumn(MonthlyImportTable& table, std::string_view text, int mode,
                        ImportColumn column, int firstMonth);

}  // namespace import1
