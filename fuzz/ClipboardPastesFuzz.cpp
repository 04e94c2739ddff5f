// Every clipboard paste: the monthly loads importer's table and columns, the residential loads
// of the zone manager, the loads windows' monthly table rows, and the calculators' columns.
#include <cmath>
#include <cstring>

#include "calc/CalculatorFormulas.h"
#include "fuzz/FuzzTarget.h"
#include "loads/MonthlyLoads.h"
#include "loads/ResidentialPaste.h"
#include "loads/link/MonthlyImportTable.h"
#include "runtime/ClipboardText.h"
#include "runtime/RunTimeError.h"

namespace {

// Each load cell gets its own number: month index 3 holds 1003 and 2003 in totalLoads, 30003 and
// 40003 in peakLoads. A cell that a refused paste overwrote or moved therefore shows up in
// SameTable.
import1::MonthlyImportTable FilledTable() {
    import1::MonthlyImportTable table;
    for (int month = 0; month < import1::kMonths; ++month) {
        table.totalLoads[month] = {1000.0 + month, 2000.0 + month};
        table.peakLoads[month] = {30000.0 + month, 40000.0 + month};
    }
    // Both modes are recomputed only after the loads are in, since SameTable also compares
    // yearTotal, peakMax and eqvHours.
    import1::RecomputeMode(table, 0);
    import1::RecomputeMode(table, 1);
    return table;
}

// Compares exactly, with no tolerance; a NaN would make even a table and its copy differ.
bool SameTable(const import1::MonthlyImportTable& a, const import1::MonthlyImportTable& b) {
    return a.totalLoads == b.totalLoads && a.peakLoads == b.peakLoads &&
           a.yearTotal == b.yearTotal && a.peakMax == b.peakMax && a.eqvHours == b.eqvHours;
}

// A paste either fills the table with finite numbers or, refused, leaves it as it was.
template <typename Paste>
void CheckPaste(Paste paste) {
    const import1::MonthlyImportTable before = FilledTable();
    import1::MonthlyImportTable table = before;
    try {
        // The paste works on a copy, so the starting state is still there to compare with. Only a
        // RunTimeError counts as a refusal; another exception leaves this function.
        paste(table);
    } catch (const runtime::RunTimeError&) {
        if (!SameTable(table, before)) fuzz::Fail("a refused paste changed the table");
        return;
    }
    for (int month = 0; month < import1::kMonths; ++month) {
        for (int mode = 0; mode < 2; ++mode) {
            if (!std::isfinite(table.totalLoads[month][mode]) ||
                !std::isfinite(table.peakLoads[month][mode])) {
                fuzz::Fail("a paste stored a number that is not finite");
            }
        }
    }
}

}  // namespace

KORVANE_FUZZ_TARGET(MonthlyImportPaste) {
    // The first byte chooses the column, its mode and the month the column starts at; the
    // rest is the clipboard text.
    const unsigned char choice = input.empty() ? 0 : static_cast<unsigned char>(input[0]);
    // An empty input has no choice byte to skip, and substr(1) on it would throw
    // std::out_of_range.
    const std::string_view text = input.substr(input.empty() ? 0 : 1);
    const int mode = choice & 1;
    const auto column =
        (choice & 2) != 0 ? import1::ImportColumn::Peak : import1::ImportColumn::Total;
    // The upper six bits give 0 to 63 and the remainder brings them below kMonths. A byte of 23
    // means mode 1, the Peak column and 5 before the remainder.
    const int firstMonth = (choice >> 2) % import1::kMonths;
    CheckPaste(
        [&](import1::MonthlyImportTable& table) { import1::PasteMonthlyTable(table, text); });
    // Runs even when the table paste refused the text, because CheckPaste catches that refusal; it
    // starts from a newly filled table.
    CheckPaste([&](import1::MonthlyImportTable& table) {
        import1::PasteMonthlyColumn(table, text, mode, column, firstMonth);
    });
}

KORVANE_FUZZ_TARGET(ResidentialLoadsPaste) { modLoads::ParseResidentialLoads(input); }

KORVANE_FUZZ_TARGET(MonthlyLoadsPaste) {
    const auto rows = modLoads::ClipboardRows(input);
    if (rows.size() > 12) fuzz::Fail("more than twelve monthly rows");
    // A RunTimeError from one row ends the whole input in RunTarget, so later rows are not parsed.
    for (const auto& row : rows) modLoads::TableRowFields(row);
}

KORVANE_FUZZ_TARGET(CalculatorColumnPaste) {
    if (calculators::PastedColumnValues(input).size() > 12) fuzz::Fail("more than twelve values");
    const std::string_view first = calculators::FirstLine(input);
    if (first.find_first_of("\r\n") != std::string_view::npos) fuzz::Fail("a line break kept");
}

KORVANE_FUZZ_TARGET(ClipboardRows) {
    const auto rows = runtime::ClipboardRows(input, 100);
    const auto copies = runtime::TextRows(input, 100);
    // Sizes are compared first because the loop indexes copies by the size of rows.
    if (rows.size() != copies.size()) fuzz::Fail("the rows and their copies differ");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] != copies[i]) fuzz::Fail("the rows and their copies differ");
        if (rows[i].find_first_of("\r\n") != std::string_view::npos) {
            fuzz::Fail("a row holds a line end");
        }
    }
}
