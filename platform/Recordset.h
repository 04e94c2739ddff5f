// A recordset with a client-side copy of a (shaped) command's rows, written through at once.
//
// Open fetches the whole hierarchy of the command text (platform/ShapeCommand.h) and stands on
// the first row. A chapter field's Chapter() is a recordset of the child rows related to the
// current row. Fields are assigned to the current row and stored by Update; AddNew starts a new
// row at the end (storing a pending row first, and giving the new row the chapter's relation
// values); Delete removes the current row from the file at once and leaves the position on it
// until the next move; moving off a changed row stores it. Rows of a query other than a whole
// table, or of a read-only lock, cannot be changed. Every failure raises runtime::RunTimeError
// with the numbers of platform/DataAccessErrors.h: 3021 without a current row, 3265 for an
// unknown field, 3704 on a closed recordset, the provider error when the file refuses a write.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Connection.h"
#include "platform/FieldValue.h"
#include "platform/RecordsetStore.h"

namespace platform {

class Recordset;

// One field of the current row, as Fields(name) hands it out.
class Field {
public:
    const std::string& Name() const { return name_; }
    FieldValue Value() const;  // a chapter field raises 13
    void SetValue(const FieldValue& value);
    Field& operator=(const FieldValue& value) {
        SetValue(value);
        return *this;
    }
    bool IsChapter() const { return chapter_; }
    // The child rows of the current row; a field that is no chapter raises 13.
    std::shared_ptr<Recordset> Chapter() const;

private:
    friend class Recordset;
    Field(Recordset& recordset, std::string name, int index, bool chapter)
        : recordset_(&recordset), name_(std::move(name)), index_(index), chapter_(chapter) {}

    Recordset* recordset_;
    std::string name_;
    int index_;
    bool chapter_;
};

// The names of a recordset's fields and chapters, level by level.
struct RecordsetShape {
    std::string name;
    std::vector<std::string> fields;
    std::vector<std::string> chapterNames;
    std::vector<RecordsetShape> chapters;
};

class Recordset : public std::enable_shared_from_this<Recordset> {
public:
    Recordset() = default;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    int32_t State() const;
    const std::string& Source() const { return source_; }
    void SetSource(std::string source);  // raises 3705 when open
    Connection* ActiveConnection() const { return connection_; }
    void SetActiveConnection(Connection* connection);  // raises 3705 when open

    // An empty `source` keeps Source; a null `connection` keeps ActiveConnection, which must
    // be open (else 3709). Cursor type and options are accepted as given: the copy is always a
    // static client-side one. Lock types other than read-only allow changes.
    void Open(std::string_view source = {}, Connection* connection = nullptr,
              CursorTypeEnum cursorType = adOpenUnspecified,
              LockTypeEnum lockType = adLockUnspecified, int32_t options = adOptionUnspecified);
    void Close();  // pending changes are dropped; raises 3704 when closed

    Field Fields(std::string_view name);  // 3265 when there is no such field or chapter
    RecordsetShape Shape() const;

    void AddNew();
    void Update();  // stores the pending row; nothing pending does nothing
    void Delete();
    void MoveFirst();     // 3021 on an empty recordset
    void MoveLast();      // 3021 on an empty recordset
    void MoveNext();      // 3021 when already past the last row
    void MovePrevious();  // 3021 when already before the first row
    // ADO's EOF and BOF; the C library's EOF macro rules out the bare names.
    bool IsEOF() const;
    bool IsBOF() const;
    int32_t RecordCount() const;

    // Another view of the same rows with its own position, on the first row.
    std::shared_ptr<Recordset> Clone() const;

private:
    friend class Field;
    enum class EditMode { kNone, kEdit, kAdd };
    struct Stamp {
        int field;
        FieldValue value;
    };

    static std::shared_ptr<Recordset> View(std::shared_ptr<detail::RecordsetStore> store,
                                           std::shared_ptr<detail::Level> level,
                                           std::vector<std::shared_ptr<detail::StoredRow>> rows,
                                           std::vector<Stamp> stamps);
    void RequireOpen() const;
    void RequireUpdatable() const;
    detail::StoredRow& CurrentRow() const;  // 3021 without a live current row
    FieldValue CurrentValue(int field) const;
    void Assign(int field, const FieldValue& value);
    std::shared_ptr<Recordset> ChapterOf(std::string_view name) const;
    void StorePending();
    void CancelPending() const;
    // Drops rows that another view of the same rows deleted since this one last looked.
    void SyncDeletions() const;

    std::string source_;
    Connection* connection_ = nullptr;
    bool top_ = true;  // opened from a command, not a chapter or clone
    std::shared_ptr<detail::RecordsetStore> store_;
    std::shared_ptr<detail::Level> level_;
    std::vector<Stamp> stamps_;
    // The cursor. `rows_` holds live rows only (and a row being added); after Delete the
    // deleted row leaves it, `onDeleted_` is set and `position_` is its successor's index.
    mutable std::vector<std::shared_ptr<detail::StoredRow>> rows_;
    mutable long position_ = 0;  // -1 before the first row, rows_.size() after the last
    mutable bool onDeleted_ = false;
    mutable uint64_t seenDeletions_ = 0;
    mutable EditMode editMode_ = EditMode::kNone;
    mutable std::vector<std::optional<FieldValue>> edits_;
};

}  // namespace platform
