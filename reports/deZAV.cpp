#include "reports/deZAV.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include "shell/modResource.h"
#include "platform/DataAccessErrors.h"
#include "reports/ModDEGlobal.h"
#include "reports/ReportDatabaseSchema.h"

namespace {

constexpr char kZavSource[] = "Data Source=Data/zav.db;";
constexpr char kZav2Source[] = "Data Source=Data\\zav2.db;";
constexpr char kZav3Source[] = "Data Source=Data\\zav3.db;";
constexpr int32_t kContinuedText = 9111;  // "(Cont.)"

std::shared_ptr<platform::Recordset> BoundRecordset(platform::Connection& connection,
                                                    const char* command) {
    auto recordset = std::make_shared<platform::Recordset>();
    recordset->SetActiveConnection(&connection);
    recordset->SetSource(command);
    return recordset;
}

// The files are ours to make: a missing file, table or field is made when it is opened. Their
// rows are rewritten before every report, so a write need not wait for the disk: an hourly
// run's 8760 rows would otherwise take many seconds.
void MakeOwnFile(platform::Connection& connection,
                 const std::vector<reports::ReportTable>& tables) {
    connection.SetCreateMissingFile(true);
    connection.SetOpenedHandler([&tables](platform::Connection& opened) {
        QSqlDatabase database = opened.Database();
        QSqlQuery(database).exec(QStringLiteral("PRAGMA synchronous = OFF"));
        reports::EnsureReportTables(database, tables);
    });
}

std::shared_ptr<deZAV>& environment() {
    static std::shared_ptr<deZAV> instance;
    return instance;
}

}  // namespace

deZAV::deZAV()
    : ZAV(kZavSource),
      ZAV2(kZav2Source),
      ZAV3(kZav3Source),
      rsProjectID(BoundRecordset(ZAV, kProjectIDCommand)),
      rsProjID(BoundRecordset(ZAV2, kProjIDCommand)),
      rsAltProjectID(BoundRecordset(ZAV3, kAltProjectIDCommand)) {
    MakeOwnFile(ZAV, reports::ZavTables());
    MakeOwnFile(ZAV2, reports::Zav2Tables());
    MakeOwnFile(ZAV3, reports::Zav3Tables());
}

deZAV::~deZAV() = default;

std::shared_ptr<platform::Recordset> deZAV::CommandRecordset(std::string_view dataMember) {
    const struct {
        const char* name;
        const std::shared_ptr<platform::Recordset>& recordset;
        const char* command;
    } commands[] = {{"ProjectID", rsProjectID, kProjectIDCommand},
                    {"ProjID", rsProjID, kProjIDCommand},
                    {"AltProjectID", rsAltProjectID, kAltProjectIDCommand}};
    for (const auto& command : commands) {
        if (dataMember != command.name) continue;
        platform::Recordset& recordset = *command.recordset;
        if (recordset.State() != platform::adStateOpen) {
            // A report is often the first user of its database: a file that cannot be opened
            // is shown like any other opening failure, and only that report is abandoned.
            ModDEGlobal::RunReportingDatabaseFailure(
                [&recordset, &command] {
                    platform::Connection& connection = *recordset.ActiveConnection();
                    if (connection.State() != platform::adStateOpen) connection.Open();
                    if (recordset.Source().empty()) recordset.SetSource(command.command);
                    recordset.Open({}, &connection, platform::adOpenStatic,
                                   platform::adLockOptimistic);
                },
                ": ");
        }
        return command.recordset;
    }
    // Appended piece by piece: "literal" + temporary makes g++ 12 warn falsely (-Wrestrict).
    std::string quoted(1, '\'');
    quoted.append(dataMember).append(1, '\'');
    platform::RaiseDataAccessError(platform::kItemNotFound, quoted);
}

deZAV& DataEnvironment() { return *SharedDataEnvironment(); }

std::shared_ptr<deZAV> SharedDataEnvironment() {
    if (environment() == nullptr) environment() = std::make_shared<deZAV>();
    return environment();
}

void ReleaseDataEnvironment() { environment().reset(); }

std::shared_ptr<platform::Report> NewReport(const platform::ReportLayoutSpec& layout) {
    auto report = platform::BuildReport(layout, SharedDataEnvironment());
    // A section heading repeated on the page its section goes on to says so.
    report->SetContinuedMark(" " + modResource::ResourceText(kContinuedText));
    return report;
}
