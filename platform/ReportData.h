// Where a report's rows come from, and the copy of them that a report prints.
//
// A data source hands out the open recordset of a command by name. When a report is shown, its
// rows are read once into ReportRows: the levels of the command's hierarchy (each level the
// first chapter of the one above) with their field names, and every row with its child rows.
// The preview prints from that copy, so rows rewritten later for another report do not change
// a preview already open.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldValue.h"

namespace platform {

class Recordset;

class ReportDataSource {
public:
    virtual ~ReportDataSource() = default;
    // The open recordset of the command `dataMember`; raises a run-time error when there is no
    // such command or it cannot be opened.
    virtual std::shared_ptr<Recordset> CommandRecordset(std::string_view dataMember) = 0;
};

struct ReportRow {
    std::vector<FieldValue> values;  // by the level's field index
    std::vector<ReportRow> children;
};

struct ReportLevel {
    std::string name;  // the data member for the top level, the chapter name below
    std::vector<std::string> fields;
};

struct ReportRows {
    std::vector<ReportLevel> levels;  // empty for a report without data
    std::vector<ReportRow> rows;      // the top level's rows

    // The level a text box's data member names (empty: the top level); -1 when none.
    int LevelIndex(std::string_view member) const;
    // The field's index within level `level`; -1 when none.
    int FieldIndex(int level, std::string_view field) const;
};

// Reads every row of `top` and of its first chapter at each level, without moving `top`.
ReportRows ReadReportRows(const Recordset& top, std::string_view dataMember);

}  // namespace platform
