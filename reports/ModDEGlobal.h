// Opening the report databases and reopening a report command for writing its rows.
//
// OpenReportDatabases opens whichever of the three connections is not open and keeps the
// Source texts of the three report recordsets. Each reopen closes its command's connection and
// recordset, puts the kept Source back, and opens both again with client-side, static,
// optimistic cursors, standing on the first parent row; changes made through its chapters then
// go to the file at once. A reopen before OpenReportDatabases ever ran uses the command's own
// text, whose data source lies in the program folder, so the databases open on first use.
// Any failure shows its error number and description in a message box (": " between them when
// opening, nothing between them when reopening) and then raises ReportDatabaseUnavailable:
// the report that needed the database is abandoned, and the program and its unsaved work go on.
#pragma once

#include <functional>
#include <string>

#include "runtime/RunTimeError.h"

namespace ModDEGlobal {

// A report database failure that has already been shown to the user; report procedures end
// without a further message when they catch it.
class ReportDatabaseUnavailable : public runtime::RunTimeError {
public:
    using runtime::RunTimeError::RunTimeError;
};

// Runs `body`; any error it raises is shown with `separator` between its number and
// description and raised again as ReportDatabaseUnavailable.
void RunReportingDatabaseFailure(const std::function<void()>& body, const char* separator);

void OpenReportDatabases();
void ReopenZoneReportRecordset();     // rsProjectID
void ReopenProjectReportRecordset();  // rsProjID
void ReopenFinanceReportRecordset();  // rsAltProjectID

// The Source texts as OpenReportDatabases last found them; empty before it has run.
const std::string& ProjectIDSource();
const std::string& ProjIDSource();
const std::string& AltProjectIDSource();
// Forgets the kept texts, so tests can start over (the program never calls it).
void ForgetSources();

}  // namespace ModDEGlobal
