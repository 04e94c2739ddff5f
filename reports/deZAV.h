// The report data environment: the three report database connections and the three shaped
// commands every report of the program is bound to.
//
// One object serves the whole program; it is made on first use and lives until the program
// ends. Each connection's design-time data source ("Data/zav.db", "Data\zav2.db",
// "Data\zav3.db") lies in the program folder; opening it makes the folder, the file and its
// tables when they are missing (reports/ReportDatabaseSchema.h). Each command has a recordset of
// the same name with the prefix rs, bound to its connection, closed until a report or a reopen
// opens it. A report bound to a command whose recordset is closed opens it itself, with
// whatever rows the tables hold.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Connection.h"
#include "platform/Recordset.h"
#include "platform/Report.h"
#include "platform/ReportData.h"

inline constexpr char kProjectIDCommand[] =
    "SHAPE {SELECT * FROM `Project Table`}  AS ProjectID APPEND (( SHAPE {SELECT * FROM `Zone "
    "Table`}  AS Zones APPEND ({SELECT * FROM `Pump Table`}  AS Pumps RELATE 'Zone ID' TO 'Zone "
    "ID') AS Pumps) AS Zones RELATE 'Project ID' TO 'Project ID') AS Zones";
inline constexpr char kProjIDCommand[] =
    "SHAPE {SELECT * FROM `Project Table`}  AS ProjID APPEND ({SELECT * FROM `Field Temp "
    "Table`}  AS FieldTemp RELATE 'Project ID' TO 'Project ID') AS FieldTemp";
inline constexpr char kAltProjectIDCommand[] =
    "SHAPE {SELECT * FROM `Systems Table`}  AS AltProjectID APPEND ({SELECT * FROM "
    "`Conventional Systems Data Table`}  AS SystemDetails RELATE 'Project ID' TO 'Project ID') "
    "AS SystemDetails";

class deZAV : public platform::ReportDataSource {
public:
    deZAV();
    ~deZAV() override;

    platform::Connection ZAV;
    platform::Connection ZAV2;
    platform::Connection ZAV3;
    const std::shared_ptr<platform::Recordset> rsProjectID;
    const std::shared_ptr<platform::Recordset> rsProjID;
    const std::shared_ptr<platform::Recordset> rsAltProjectID;

    // "ProjectID", "ProjID" or "AltProjectID": its recordset, opened (with its connection)
    // when closed. Another name raises 3265.
    std::shared_ptr<platform::Recordset> CommandRecordset(std::string_view dataMember) override;
};

// The program's one data environment, made on first use.
deZAV& DataEnvironment();
std::shared_ptr<deZAV> SharedDataEnvironment();
// Drops the data environment and closes its connections: the main window does it as it goes,
// while the application object still stands, and tests do it to start over.
void ReleaseDataEnvironment();

// A new report object of `layout`, bound to the data environment.
std::shared_ptr<platform::Report> NewReport(const platform::ReportLayoutSpec& layout);
