/*
 * Opens the report connections that are not open and rebuilds a single recordset on demand, both
 * through one wrapper that shows a failure once and turns it into one exception type. The three
 * Source texts are shared state: OpenReportDatabases fills them, the reopen functions hand them to
 * Reopen, and ForgetSources clears them. A reopen that finds its text empty falls back on the
 * command constant it passes along, so it does not depend on an earlier open.
 */
#include "reports/ModDEGlobal.h"

#include <QString>
#include <exception>
#include <functional>
#include <new>

#include "platform/DataAccessErrors.h"
#include "platform/Dialogs.h"
#include "platform/ProgramFolder.h"
#include "reports/deZAV.h"
#include "runtime/RunTimeError.h"

namespace ModDEGlobal {
namespace {

struct KeptSources {
    std::string projectID;
    std::string projID;
    std::string altProjectID;
};

KeptSources& kept() {
    static KeptSources sources;
    return sources;
}

}  // namespace

// The catch order matters: ReportDatabaseUnavailable derives from RunTimeError, so it must be
// caught first or a nested call would show its message twice. Number 7 with description "abc"
// reads "7: abc" with the separator ": " and "7abc" with an empty one. An exception not derived
// from std::exception passes through without a message.
void RunReportingDatabaseFailure(const std::function<void()>& body, const char* separator) {
    int32_t number = 0;
    std::string description;
    try {
        body();
        return;
    } catch (const ReportDatabaseUnavailable&) {
        throw;  // shown already
    } catch (const runtime::RunTimeError& error) {
        number = error.number();
        description = error.description();
    } catch (const std::bad_alloc&) {
        number = runtime::kOutOfMemory;
        description = runtime::StandardDescription(number);
    } catch (const std::exception& error) {
        number = platform::kProviderError;
        description = error.what();
    }
    platform::MsgBox(QString::fromStdString(std::to_string(number) + separator + description),
                     platform::Buttons::OK, platform::Icon::None);
    throw ReportDatabaseUnavailable(number, description);
}

namespace {

// Only the data source is given; the connection keeps the rest of what it holds.
void OpenIfClosed(platform::Connection& connection, const char* file) {
    if (connection.State() != platform::adStateOpen) {
        connection.Open("Data Source=" + platform::PathText(platform::ProgramPath(file)), "", "",
                        platform::adOptionUnspecified);
    }
}

void Reopen(platform::Recordset& recordset, const std::string& keptSource,
            const char* commandText) {
    // The connection is taken from the recordset itself, so without one there is nothing to
    // reopen; the raise reaches the user through the wrapper around each caller.
    platform::Connection* connection = recordset.ActiveConnection();
    if (connection == nullptr) runtime::Raise(runtime::kObjectNotSet);
    // The recordset's state is read only after its connection has closed, so one that closed along
    // with it is not closed a second time. The new Source and the cursor location are both set
    // while everything is closed, before either Open.
    if (connection->State() == platform::adStateOpen) connection->Close();
    if (recordset.State() == platform::adStateOpen) recordset.Close();
    recordset.SetSource(keptSource.empty() ? std::string(commandText) : keptSource);
    connection->SetCursorLocation(platform::adUseClient);
    // An empty connection string reconnects with the one the connection holds.
    connection->Open("", "", "", platform::adOptionUnspecified);
    recordset.Open({}, connection, platform::adOpenStatic, platform::adLockOptimistic,
                   platform::adOptionUnspecified);
}

}  // namespace

void OpenReportDatabases() {
    RunReportingDatabaseFailure(
        [] {
            deZAV& environment = DataEnvironment();
            OpenIfClosed(environment.ZAV, "\\Data\\zav.db");
            OpenIfClosed(environment.ZAV2, "\\Data\\zav2.db");
            OpenIfClosed(environment.ZAV3, "\\Data\\zav3.db");
            // Reached only when all three connections are open; if one fails, the texts kept
            // earlier stay as they were.
            kept().projectID = environment.rsProjectID->Source();
            kept().projID = environment.rsProjID->Source();
            kept().altProjectID = environment.rsAltProjectID->Source();
        },
        ": ");
}

void ReopenZoneReportRecordset() {
    RunReportingDatabaseFailure([] { Reopen(*DataEnvironment().rsProjectID, kept().projectID, kProjectIDCommand); },
             "");
}

void ReopenProjectReportRecordset() {
    RunReportingDatabaseFailure([] { Reopen(*DataEnvironment().rsProjID, kept().projID, kProjIDCommand); }, "");
}

void ReopenFinanceReportRecordset() {
    RunReportingDatabaseFailure(
        [] {
            Reopen(*DataEnvironment().rsAltProjectID, kept().altProjectID, kAltProjectIDCommand);
        },
        "");
}

// These return references into the shared state, so a held reference changes with the next
// OpenReportDatabases or ForgetSources; copy the text to keep it.
const std::string& ProjectIDSource() { return kept().projectID; }
const std::string& ProjIDSource() { return kept().projID; }
const std::string& AltProjectIDSource() { return kept().altProjectID; }

void ForgetSources() { kept() = {}; }

}  // namespace ModDEGlobal
