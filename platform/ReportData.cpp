/*
 * Copies a recordset hierarchy into plain values. The shape supplies the list of levels, and a
 * recursive read fills the rows in the same field order, so an index from FieldIndex picks the
 * matching entry of ReportRow::values.
 */
#include "platform/ReportData.h"

#include "platform/Recordset.h"
#include "platform/RecordsetStore.h"

namespace platform {
namespace {

std::vector<ReportRow> ReadLevel(Recordset& recordset, const RecordsetShape& shape) {
    std::vector<ReportRow> rows;
    // An empty chapter gives its parent row no children, and the cursor is never moved.
    if (recordset.RecordCount() == 0) return rows;
    for (recordset.MoveFirst(); !recordset.IsEOF(); recordset.MoveNext()) {
        ReportRow row;
        for (const std::string& field : shape.fields) {
            row.values.push_back(recordset.Fields(field).Value());
        }
        if (!shape.chapters.empty()) {
            // The chapter is read to its end before the parent cursor moves on.
            auto chapter = recordset.Fields(shape.chapterNames.front()).Chapter();
            row.children = ReadLevel(*chapter, shape.chapters.front());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

int ReportRows::LevelIndex(std::string_view member) const {
    // Without levels even an empty member gives -1, not 0.
    if (levels.empty()) return -1;
    if (member.empty()) return 0;
    for (size_t index = 0; index < levels.size(); ++index) {
        if (detail::SameName(levels[index].name, member)) return static_cast<int>(index);
    }
    return -1;
}

int ReportRows::FieldIndex(int level, std::string_view field) const {
    // Takes LevelIndex's -1 as it comes, so the two lookups chain unchecked.
    if (level < 0 || level >= static_cast<int>(levels.size())) return -1;
    const auto& fields = levels[level].fields;
    for (size_t index = 0; index < fields.size(); ++index) {
        if (detail::SameName(fields[index], field)) return static_cast<int>(index);
    }
    return -1;
}

ReportRows ReadReportRows(const Recordset& top, std::string_view dataMember) {
    const RecordsetShape shape = top.Shape();
    ReportRows result;
    result.levels.push_back({std::string(dataMember), shape.fields});
    // Follows the same first chapters as ReadLevel, so levels[n] describes rows nested n deep.
    for (const RecordsetShape* level = &shape; !level->chapters.empty();
         level = &level->chapters.front()) {
        result.levels.push_back({level->chapterNames.front(), level->chapters.front().fields});
    }
    // ReadLevel moves its cursor, hence the clone.
    auto reader = top.Clone();
    result.rows = ReadLevel(*reader, shape);
    return result;
}

}  // namespace platform
