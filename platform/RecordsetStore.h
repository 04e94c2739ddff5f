// The client-side copy behind a recordset and its chapters (internal to the data access layer).
//
// Opening a command fetches every level of its hierarchy once: each level keeps all rows of its
// query in the order the database returned them, and a chapter is a view of the child level's
// rows whose relation fields equal the parent row's. Every view of one command shares this
// store, so a row stored through a chapter is seen by the next chapter taken and by the report
// engine. The store is closed when its connection or its top recordset closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldValue.h"
#include "platform/ShapeCommand.h"

namespace platform {
class Connection;
}

namespace platform::detail {

struct StoredRow {
    std::vector<FieldValue> values;  // by the level's field index
    int64_t rowId = 0;               // the database row; valid once stored
    bool deleted = false;
};

struct Level;

struct ChapterLink {
    std::string name;
    std::vector<ShapeRelation> relations;
    std::shared_ptr<Level> child;
};

struct Level {
    std::string name;
    std::string table;  // the one table the rows come from; empty for a read-only query
    std::vector<std::string> fields;
    std::vector<std::shared_ptr<StoredRow>> rows;
    std::vector<ChapterLink> chapters;

    // -1 when there is no field of that name (compared without regard to letter case).
    int FieldIndex(std::string_view name) const;
    const ChapterLink* Chapter(std::string_view name) const;
};

struct RecordsetStore {
    Connection* connection = nullptr;  // valid while open
    bool open = false;
    bool updatable = false;
    std::shared_ptr<Level> root;
    uint64_t deletions = 0;  // rows deleted through any view; other views catch up lazily
};

// Fetches the whole hierarchy of `command` over the open `connection`.
std::shared_ptr<Level> FetchLevel(Connection& connection, const ShapeNode& command);

// Write-through of one row; each raises the provider error when the database refuses. Insert
// and update read the row back into `storedValues`, as the column types made it.
int64_t InsertRow(Connection& connection, const Level& level, const std::vector<FieldValue>& values,
                  const std::vector<bool>& assigned, std::vector<FieldValue>& storedValues);
void UpdateRow(Connection& connection, const Level& level, int64_t rowId,
               const std::vector<FieldValue>& values, const std::vector<bool>& assigned,
               std::vector<FieldValue>& storedValues);
void DeleteRow(Connection& connection, const Level& level, int64_t rowId);

bool SameName(std::string_view a, std::string_view b);

}  // namespace platform::detail
