// The zone reports of the two loads windows: their print command asks for a form in the zone
// report options dialog and, unless the user cancels, writes the window's zones and pumps into
// the report database and opens a modeless preview of the chosen form.
//
// A report that cannot be made (the database refuses, a text is missing) shows a warning with
// the error's description and number, and no preview; the rows written are rolled back.
#pragma once

#include <cstdint>

class MainWindow;
class LoadsWindowBase;
class QWidget;

namespace reports {
struct ZoneReportInputs;
}

namespace modLoadsReports {

// `window` is the loads window that prints, a child of `main`.
void ShowZoneReport(MainWindow& main, LoadsWindowBase& window);

// The zone report choice kept in a loads window (LOPrintOption); 0 for any other window.
int16_t PrintOption(const QWidget* window);
// Stores `value` as the window's choice; other windows keep none.
void SetPrintOption(QWidget* window, int16_t value);

// What the report forms read of `window`, as the window shows it.
reports::ZoneReportInputs ReadReportInputs(LoadsWindowBase& window);

}  // namespace modLoadsReports
