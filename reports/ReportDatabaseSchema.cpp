/*
 * Describes the tables of three report databases as data and brings an SQLite file into line with
 * such a description. Small builder functions assemble the ReportTable values, with loops
 * generating the long runs of similar fields, and three accessors keep the finished lists for the
 * life of the program. EnsureReportTables passes each table to EnsureTable, which compares the
 * fields on file with those described, creates or extends the table, and then sees to the parent
 * row. Nothing is dropped or retyped, so a field taken out of a description stays in existing
 * files.
 */
#include "reports/ReportDatabaseSchema.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <set>

#include "platform/DataAccessErrors.h"

namespace reports {
namespace {

// One spelling serves the field definitions, the first rows and the parent check. Changing it
// would not rename anything in an older file: EnsureTable would add a second field under the new
// name.
constexpr char kProjectId[] = "Project ID";

ReportColumn Integer(std::string name) { return {std::move(name), ColumnType::Integer}; }
ReportColumn Number(std::string name) { return {std::move(name), ColumnType::Number}; }
ReportColumn Text(std::string name) { return {std::move(name), ColumnType::Text}; }

// The list of first-row values stays empty because the true flag already makes EnsureTable insert
// the row with Project ID 1, on creation as well as later.
ReportTable ParentTable(std::string name) { return {std::move(name), {Integer(kProjectId)}, true}; }

ReportTable ZoneTable() {
    ReportTable table{"Zone Table",
                      {Integer(kProjectId), Integer("Zone ID"), Text("Title"), Text("Name"),
                       Number("Cooling Hours"), Number("Heating Hours"), Text("Days per Week")},
                      false,
                      {{kProjectId, 1}, {"Zone ID", 1}}};
    for (const char* mode : {"Cool", "Heat"}) {
        // Periods count from 0, so the eight fields run from "Loads 0 Cool" to "Loads 3 Heat";
        // with the seven fixed fields the table has fifteen.
        for (int period = 0; period < 4; ++period) {
            table.columns.push_back(Text("Loads " + std::to_string(period) + " " + mode));
        }
    }
    return table;
}

ReportTable PumpTable() {
    // The first row repeats the Project ID 1 and Zone ID 1 of the zone table's first row, so the
    // two match on those fields. No foreign key is declared, so these numbers must be kept in step
    // by hand.
    ReportTable table{"Pump Table",
                      {Integer(kProjectId), Integer("Zone ID"), Integer("Pump ID"), Text("Name"),
                       Text("Manufacturer"), Text("Series"), Number("PumpType"),
                       Text("PumpTypeLabel"), Number("UnitNumber")},
                      false,
                      {{kProjectId, 1}, {"Zone ID", 1}, {"Pump ID", 1}}};
    // Seven quantities give fourteen fields, "Watts Cool" and "Watts Heat" first; with the nine
    // before them and NominalFlow after them the table has 24.
    for (const char* quantity :
         {"Watts", "PLF", "COP", "Capacity", "FlowRate", "LoadTemp", "LoadFlow"}) {
        table.columns.push_back(Text(std::string(quantity) + " Cool"));
        table.columns.push_back(Text(std::string(quantity) + " Heat"));
    }
    table.columns.push_back(Text("NominalFlow"));
    return table;
}

ReportTable FieldTempTable() {
    ReportTable table{"Field Temp Table", {Integer(kProjectId)}, false, {{kProjectId, 1}}};
    for (const char* field :
         {"Time", "Power", "Q", "TBorehole", "Tf", "ExWT", "EWT", "MinEWT", "MaxEWT"}) {
        // These fields are all TEXT, so SQLite's column affinity stores a number written to them
        // as text.
        table.columns.push_back(Text(field));
    }
    return table;
}

// One pair of mode fields per quantity, then the totals: 91 fields in all.
ReportTable ConventionalSystemsTable() {
    static const char* const kModeQuantities[] = {"Annual Additional Power",
                                                  "Annual CO2 Amount",
                                                  "Annual CO2 Cost",
                                                  "Annual Fuel Amount",
                                                  "Annual Maintenance Cost",
                                                  "Annual Mechanical Room Lease Cost",
                                                  "Annual Other Energy",
                                                  "Annual Other Energy CO2 Amount",
                                                  "Annual Other Energy Cost",
                                                  "Annual Power",
                                                  "Annual Power CO2 Amount",
                                                  "Annual Power Cost",
                                                  "Annual Total Cost",
                                                  "Annual Water Amount",
                                                  "Annual Water Cost",
                                                  "Circulation Pump Input Power",
                                                  "Circulation Pump Motor Efficiency",
                                                  "Circulation Pump Power",
                                                  "Equipment Name",
                                                  "Eqv Full Load Hours",
                                                  "Fuel Type",
                                                  "Installation Area",
                                                  "Installed Capacity",
                                                  "Lifecycle CO2 Cost",
                                                  "Lifecycle Installation Cost",
                                                  "Lifecycle Maintenance Cost",
                                                  "Lifecycle Mechanical Room Lease Cost",
                                                  "Lifecycle Other Energy Cost",
                                                  "Lifecycle Power Cost",
                                                  "Lifecycle Salvage Cost",
                                                  "Lifecycle Total Cost",
                                                  "Lifecycle Water Cost",
                                                  "Unit Efficiency",
                                                  "Water Usage"};
    static const char* const kTotals[] = {"Annual CO2 Amount",
                                          "Annual CO2 Cost",
                                          "Annual Maintenance Cost",
                                          "Annual Mechanical Room Lease Cost",
                                          "Annual Other Energy",
                                          "Annual Other Energy Cost",
                                          "Annual Power",
                                          "Annual Power Cost",
                                          "Annual Total Cost",
                                          "Annual Water Amount",
                                          "Annual Water Cost",
                                          "Lifecycle CO2 Cost",
                                          "Lifecycle Installation Cost",
                                          "Lifecycle Maintenance Cost",
                                          "Lifecycle Mechanical Room Lease Cost",
                                          "Lifecycle Other Energy Cost",
                                          "Lifecycle Power Cost",
                                          "Lifecycle Salvage Cost",
                                          "Lifecycle Total Cost",
                                          "Lifecycle Water Cost"};
    // Entries must match kModeQuantities letter for letter: a misspelt one would raise no error
    // and just leave its pair of fields NUMERIC.
    static const std::set<std::string> kTextQuantities = {"Equipment Name", "Fuel Type",
                                                          "Eqv Full Load Hours"};
    ReportTable table{"Conventional Systems Data Table",
                      {Integer(kProjectId), Integer("System ID"), Text("Name")},
                      false,
                      {{kProjectId, 1}, {"System ID", 1}}};
    for (const char* quantity : kModeQuantities) {
        const bool text = kTextQuantities.contains(quantity);
        // The blank belongs to the suffix, so "Annual Power" becomes "Annual Power Cooling" and
        // "Annual Power Heating".
        for (const char* mode : {" Cooling", " Heating"}) {
            const std::string name = std::string(quantity) + mode;
            table.columns.push_back(text ? Text(name) : Number(name));
        }
    }
    // Totals are NUMERIC without exception. The count works out as 3 fixed fields, 34 quantities
    // times 2 modes, and 20 totals.
    for (const char* quantity : kTotals)
        table.columns.push_back(Number("Total " + std::string(quantity)));
    return table;
}

// Makes a name usable as an SQL identifier by doubling inner quotes and wrapping the whole, so a"b
// becomes "a""b". Names with blanks, such as Zone ID, would not parse without it.
QString Quoted(const std::string& identifier) {
    QString text = QString::fromStdString(identifier);
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString TypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Integer:
            return QStringLiteral("INTEGER");
        case ColumnType::Number:
            return QStringLiteral("NUMERIC");
        case ColumnType::Text:
            return QStringLiteral("TEXT");
    }
    // Reached only by a value outside the three enumerators; the switch has no default, so a
    // compiler can warn when a new type is not handled.
    return {};
}

// Turns a failed exec into the provider error carrying the driver's text, so callers need not test
// a result.
void Run(QSqlQuery& query) {
    if (!query.exec()) {
        platform::RaiseDataAccessError(platform::kProviderError,
                                       query.lastError().text().toStdString());
    }
}

void Run(const QSqlDatabase& database, const QString& sql) {
    QSqlQuery query(database);
    query.prepare(sql);
    Run(query);
}

// Reads the field names the file holds for the table. An empty set means the table does not exist,
// since SQLite's table_info gives no rows for an unknown name and an existing table has at least
// one column.
std::set<QString> ExistingColumns(const QSqlDatabase& database, const ReportTable& table) {
    QSqlQuery query(database);
    query.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(Quoted(table.name)));
    Run(query);
    std::set<QString> columns;
    while (query.next()) columns.insert(query.value(1).toString());
    return columns;
}

// Inserts one row holding just the given fields; the others become NULL. The list must not be
// empty, because the statement would then have no columns to name.
void InsertRow(const QSqlDatabase& database, const ReportTable& table,
               const std::vector<std::pair<std::string, int>>& values) {
    QStringList columns;
    QStringList marks;
    for (const auto& [column, value] : values) {
        columns << Quoted(column);
        marks << QStringLiteral("?");
    }
    QSqlQuery insert(database);
    // The three-argument arg fills all markers in one pass, so a percent sign inside a name is not
    // taken for another marker.
    insert.prepare(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Quoted(table.name), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    // Values bind by position, so this loop must walk the list in the same order as the one that
    // built the column names.
    for (const auto& [column, value] : values) insert.addBindValue(value);
    Run(insert);
}

// Creates or extends one table, then checks the parent row. Running it again on a complete file
// changes nothing.
void EnsureTable(const QSqlDatabase& database, const ReportTable& table) {
    const std::set<QString> existing = ExistingColumns(database, table);
    if (existing.empty()) {
        QStringList columns;
        for (const ReportColumn& column : table.columns) {
            columns << Quoted(column.name) + QLatin1Char(' ') + TypeName(column.type);
        }
        Run(database, QStringLiteral("CREATE TABLE %1 (%2)")
                          .arg(Quoted(table.name), columns.join(QStringLiteral(", "))));
        // Only a table created just now gets its first row; one that exists but has been emptied
        // stays empty.
        if (!table.firstRow.empty()) InsertRow(database, table, table.firstRow);
    } else {
        for (const ReportColumn& column : table.columns) {
            if (existing.contains(QString::fromStdString(column.name))) continue;
            // SQLite appends the new field after the existing ones and rows already there read
            // NULL in it. Field order can thus differ between older and new files, so fields
            // should be addressed by name.
            Run(database, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                              .arg(Quoted(table.name), Quoted(column.name), TypeName(column.type)));
        }
    }
    // Parents pass through here in both cases, which is how a newly created parent table gets its
    // row.
    if (!table.parent) return;
    QSqlQuery count(database);
    count.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                      .arg(Quoted(table.name), Quoted(kProjectId)));
    count.addBindValue(1);
    Run(count);
    // Counting rows with Project ID 1, not rows in general, restores the parent row even when
    // other rows remain, and avoids a duplicate when it is present.
    if (count.next() && count.value(0).toInt() > 0) return;
    InsertRow(database, table, {{kProjectId, 1}});
}

}  // namespace

const std::vector<ReportTable>& ZavTables() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::vector<ReportTable> tables = {ParentTable("Project Table"), ZoneTable(),
                                                    PumpTable()};
    return tables;
}

const std::vector<ReportTable>& Zav2Tables() {
    static const std::vector<ReportTable> tables = {ParentTable("Project Table"), FieldTempTable()};
    return tables;
}

const std::vector<ReportTable>& Zav3Tables() {
    static const std::vector<ReportTable> tables = {ParentTable("Systems Table"),
                                                    ConventionalSystemsTable()};
    return tables;
}

void EnsureReportTables(const QSqlDatabase& database, const std::vector<ReportTable>& tables) {
    for (const ReportTable& table : tables) EnsureTable(database, table);
}

}  // namespace reports
