/*
 * Copies a command's rows into memory and writes changes to single rows back to the database.
 * FetchLevel runs one query for a level and, through LinkChild, calls itself for the child
 * commands, so one call returns the whole tree. InsertRow, UpdateRow and DeleteRow address a row
 * by `_rowid_` and need `level.table`, which is filled only when the query reads one whole table.
 * Insert and update finish with ReadBack, so the caller gets the values as the database stored
 * them. A statement that fails raises the provider error with the driver's text.
 */
#include "platform/RecordsetStore.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cctype>

#include "platform/Connection.h"
#include "platform/DataAccessErrors.h"

namespace platform::detail {
namespace {

// The table of a query that reads one whole table: only such a query can be written back.
std::string WholeTableOf(const std::string& sql) {
    // The anchors turn away a column list, a join, a WHERE or an ORDER BY, so such a query gets an
    // empty table name. The four groups take the name in backticks, double quotes, brackets or
    // bare: `select * from [Order Items];` gives `Order Items` through group 3.
    static const QRegularExpression pattern(
        QStringLiteral(
            R"re(^\s*SELECT\s+\*\s+FROM\s+(?:`([^`]+)`|"([^"]+)"|\[([^\]]+)\]|(\w+))\s*;?\s*$)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromStdString(sql));
    if (!match.hasMatch()) return {};
    // Only one of the four alternatives can take part in a match; the groups of the others come
    // back empty.
    for (int group = 1; group <= 4; ++group) {
        if (!match.captured(group).isEmpty()) return match.captured(group).toStdString();
    }
    return {};
}

// Doubling an inner quote keeps the name a single SQL identifier: `a"b` becomes `"a""b"`.
QString Quoted(const std::string& identifier) {
    QString text = QString::fromStdString(identifier);
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

[[noreturn]] void RaiseQueryError(const QSqlQuery& query) {
    RaiseDataAccessError(kProviderError, query.lastError().text().toStdString());
}

void Execute(QSqlQuery& query) {
    if (!query.exec()) RaiseQueryError(query);
}

// The result has one value for each field of the level, in field order. Unlike the query in
// FetchLevel this one selects no leading row id, so column 0 is field 0. If the row cannot be
// found, the values stay default-constructed.
std::vector<FieldValue> ReadBack(Connection& connection, const Level& level, int64_t rowId) {
    QSqlQuery query(connection.Database());
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE _rowid_ = ?").arg(Quoted(level.table)));
    query.addBindValue(QVariant::fromValue(qint64{rowId}));
    Execute(query);
    std::vector<FieldValue> values(level.fields.size());
    if (query.next()) {
        for (size_t index = 0; index < values.size(); ++index) {
            values[index] = FromQVariant(query.value(static_cast<int>(index)));
        }
    }
    return values;
}

// The child level is fetched before the relations are checked, because its field names are known
// only once its query has run. All its rows are kept here; none are filtered by parent row.
void LinkChild(Level& parent, const ShapeChild& child, Connection& connection) {
    ChapterLink link{child.chapterName, child.relations, FetchLevel(connection, child.node)};
    for (const ShapeRelation& relation : link.relations) {
        if (parent.FieldIndex(relation.parentField) < 0 ||
            link.child->FieldIndex(relation.childField) < 0) {
            RaiseDataAccessError(kItemNotFound, "The relation of the chapter '" + link.name +
                                                    "' names '" + relation.parentField + "' and '" +
                                                    relation.childField + "'.");
        }
    }
    parent.chapters.push_back(std::move(link));
}

}  // namespace

// Letters are folded one byte at a time. The cast to unsigned char matters because std::tolower is
// undefined for a negative char.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// The first match wins when two columns have names that differ only in case.
int Level::FieldIndex(std::string_view name) const {
    for (size_t index = 0; index < fields.size(); ++index) {
        if (SameName(fields[index], name)) return static_cast<int>(index);
    }
    return -1;
}

const ChapterLink* Level::Chapter(std::string_view chapterName) const {
    for (const ChapterLink& link : chapters) {
        if (SameName(link.name, chapterName)) return &link;
    }
    return nullptr;
}

std::shared_ptr<Level> FetchLevel(Connection& connection, const ShapeNode& command) {
    auto level = std::make_shared<Level>();
    level->name = command.alias;
    level->table = WholeTableOf(command.sql);
    QSqlQuery query(connection.Database());
    // Must be set before the query runs. The rows are read once from front to back, so the driver
    // need not keep them for moving backwards.
    query.setForwardOnly(true);
    const bool whole = !level->table.empty();
    // The row id comes first so that stored rows can be found again for writing.
    const QString sql =
        whole
            ? QStringLiteral("SELECT _rowid_, * FROM %1 ORDER BY _rowid_").arg(Quoted(level->table))
            : QString::fromStdString(command.sql);
    if (!query.exec(sql)) RaiseQueryError(query);
    // The field names come from the result's description and not from a row, so an empty table
    // still gets its fields.
    const QSqlRecord record = query.record();
    // Skips the row id put in front of a whole table's columns: for `_rowid_, a, b` the fields are
    // a = 0 and b = 1, in step with `values`.
    const int first = whole ? 1 : 0;
    for (int column = first; column < record.count(); ++column) {
        level->fields.push_back(record.fieldName(column).toStdString());
    }
    while (query.next()) {
        auto row = std::make_shared<StoredRow>();
        if (whole) row->rowId = query.value(0).toLongLong();
        for (int column = first; column < record.count(); ++column) {
            row->values.push_back(FromQVariant(query.value(column)));
        }
        level->rows.push_back(std::move(row));
    }
    // Comes after the level's own fields are filled, since LinkChild looks up the parent side of
    // each relation in them.
    for (const ShapeChild& child : command.children) LinkChild(*level, child, connection);
    return level;
}

// `values` and `assigned` run parallel to `level.fields` and must be at least as long.
int64_t InsertRow(Connection& connection, const Level& level, const std::vector<FieldValue>& values,
                  const std::vector<bool>& assigned, std::vector<FieldValue>& storedValues) {
    QStringList columns;
    QStringList marks;
    for (size_t index = 0; index < level.fields.size(); ++index) {
        // A field that was not assigned is left out of the statement, so the database fills in the
        // column's default instead of a null.
        if (!assigned[index]) continue;
        columns << Quoted(level.fields[index]);
        marks << QStringLiteral("?");
    }
    QSqlQuery query(connection.Database());
    // With no column to name, an empty column list would not be valid SQL.
    if (columns.isEmpty()) {
        query.prepare(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quoted(level.table)));
    } else {
        // One arg call replaces all three markers together, so a `%2` inside a table or column
        // name is not taken for a marker.
        query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(Quoted(level.table), columns.join(QLatin1Char(',')),
                               marks.join(QLatin1Char(','))));
        // Binds in the order in which the columns were listed: with a and c assigned out of a, b,
        // c, the two marks get values 0 and 2.
        for (size_t index = 0; index < level.fields.size(); ++index) {
            if (assigned[index]) query.addBindValue(ToQVariant(values[index]));
        }
    }
    Execute(query);
    const int64_t rowId = query.lastInsertId().toLongLong();
    storedValues = ReadBack(connection, level, rowId);
    return rowId;
}

void UpdateRow(Connection& connection, const Level& level, int64_t rowId,
               const std::vector<FieldValue>& values, const std::vector<bool>& assigned,
               std::vector<FieldValue>& storedValues) {
    QStringList settings;
    for (size_t index = 0; index < level.fields.size(); ++index) {
        if (assigned[index]) settings << Quoted(level.fields[index]) + QStringLiteral(" = ?");
    }
    // Without assigned fields no statement is run and `storedValues` stays as the caller passed
    // it.
    if (settings.isEmpty()) return;
    QSqlQuery query(connection.Database());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE _rowid_ = ?")
                      .arg(Quoted(level.table), settings.join(QStringLiteral(", "))));
    for (size_t index = 0; index < level.fields.size(); ++index) {
        if (assigned[index]) query.addBindValue(ToQVariant(values[index]));
    }
    // The row id belongs to the last mark, the one in the WHERE clause, so it is bound after the
    // new values.
    query.addBindValue(QVariant::fromValue(qint64{rowId}));
    Execute(query);
    storedValues = ReadBack(connection, level, rowId);
}

// Changes the database only; the copy in `level.rows` is left as it is. A row id that matches
// nothing raises no error.
void DeleteRow(Connection& connection, const Level& level, int64_t rowId) {
    QSqlQuery query(connection.Database());
    query.prepare(QStringLiteral("DELETE FROM %1 WHERE _rowid_ = ?").arg(Quoted(level.table)));
    query.addBindValue(QVariant::fromValue(qint64{rowId}));
    Execute(query);
}

}  // namespace platform::detail
