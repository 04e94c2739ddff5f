// The tables and fields of the three report databases, and the making of what a file lacks.
//
// zav.db holds `Project Table`, `Zone Table` and `Pump Table`; zav2.db `Project Table` and
// `Field Temp Table`; zav3.db `Systems Table` and `Conventional Systems Data Table`. Field names
// carry their blanks. The parent tables (`Project Table`, `Systems Table`) hold the one row
// with "Project ID" 1 that every writer hangs its rows under. EnsureReportTables creates the
// missing tables (a child table with one first row under that parent, as the row writers
// expect), adds missing fields to older files and puts the parent row back when it is gone; it
// raises the provider error when the file refuses.
#pragma once

#include <string>
#include <utility>
#include <vector>

class QSqlDatabase;

namespace reports {

enum class ColumnType { Integer, Number, Text };

struct ReportColumn {
    std::string name;
    ColumnType type;
};

struct ReportTable {
    std::string name;
    std::vector<ReportColumn> columns;
    bool parent = false;  // holds the row with "Project ID" 1, put back whenever it is gone
    // The whole-number fields of the one row a child table gets when it is made, as the
    // shipped files had it: the row writers overwrite a first row and never make one.
    std::vector<std::pair<std::string, int>> firstRow = {};
};

const std::vector<ReportTable>& ZavTables();
const std::vector<ReportTable>& Zav2Tables();
const std::vector<ReportTable>& Zav3Tables();

void EnsureReportTables(const QSqlDatabase& database, const std::vector<ReportTable>& tables);

}  // namespace reports
