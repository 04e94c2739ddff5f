/*
 * Runs a shaped query, holds its rows in memory and lets callers walk, edit, add and delete them,
 * writing each change through to the database. Open fills a store that the recordset shares with
 * the chapters and clones made by View; they share row objects, but each has its own row list,
 * position and pending edits. Assigned values wait in edits_ until Update or a move calls
 * StorePending. A delete marks the shared row and raises the store's deletion count, by which the
 * other views notice in SyncDeletions that their lists need pruning.
 */
#include "platform/Recordset.h"

#include <algorithm>

#include "platform/DataAccessErrors.h"
#include "runtime/RunTimeError.h"

namespace platform {

// A chapter field carries index -1 and has no value of its own, so reading or setting one is a
// type mismatch, as is asking a plain field for its chapter.
FieldValue Field::Value() const {
    if (chapter_) runtime::Raise(runtime::kTypeMismatch);
    return recordset_->CurrentValue(index_);
}

void Field::SetValue(const FieldValue& value) {
    if (chapter_) runtime::Raise(runtime::kTypeMismatch);
    recordset_->Assign(index_, value);
}

std::shared_ptr<Recordset> Field::Chapter() const {
    if (!chapter_) runtime::Raise(runtime::kTypeMismatch);
    return recordset_->ChapterOf(name_);
}

// Makes a recordset over an existing store, standing on the first row or at the end if `rows` is
// empty. The caller passes rows already free of deleted ones, which is why the current deletion
// count is taken as seen. `stamps` are the values that tie a chapter's new rows to its parent row.
std::shared_ptr<Recordset> Recordset::View(std::shared_ptr<detail::RecordsetStore> store,
                                           std::shared_ptr<detail::Level> level,
                                           std::vector<std::shared_ptr<detail::StoredRow>> rows,
                                           std::vector<Stamp> stamps) {
    auto view = std::make_shared<Recordset>();
    view->top_ = false;
    view->connection_ = store->connection;
    view->store_ = std::move(store);
    view->level_ = std::move(level);
    view->rows_ = std::move(rows);
    view->stamps_ = std::move(stamps);
    view->position_ = 0;
    view->seenDeletions_ = view->store_->deletions;
    return view;
}

// The open flag lies in the shared store, so a chapter or clone reads as closed once the recordset
// that ran the command is closed, even while it still holds the store.
int32_t Recordset::State() const {
    return store_ != nullptr && store_->open ? adStateOpen : adStateClosed;
}

void Recordset::SetSource(std::string source) {
    if (State() == adStateOpen) RaiseDataAccessError(kObjectOpen);
    source_ = std::move(source);
}

void Recordset::SetActiveConnection(Connection* connection) {
    if (State() == adStateOpen) RaiseDataAccessError(kObjectOpen);
    connection_ = connection;
}

// An empty source or a null connection keeps the one set earlier. The cursor type and the options
// are ignored; the lock type only decides whether changes are allowed.
void Recordset::Open(std::string_view source, Connection* connection, CursorTypeEnum,
                     LockTypeEnum lockType, int32_t) {
    if (State() == adStateOpen) RaiseDataAccessError(kObjectOpen);
    if (!source.empty()) source_ = std::string(source);
    if (connection != nullptr) connection_ = connection;
    if (connection_ == nullptr || connection_->State() != adStateOpen) {
        RaiseDataAccessError(kConnectionNotUsable);
    }
    if (source_.empty()) RaiseDataAccessError(kArgumentsWrong, "The recordset has no source.");
    const ShapeNode command = ParseShapeCommand(source_);
    // The store is filled in a local first, so a command that fails to parse or fetch leaves the
    // recordset without a half-built store.
    auto store = std::make_shared<detail::RecordsetStore>();
    store->root = detail::FetchLevel(*connection_, command);
    store->connection = connection_;
    store->open = true;
    store->updatable = lockType == adLockPessimistic || lockType == adLockOptimistic ||
                       lockType == adLockBatchOptimistic;
    connection_->Attach(store);
    top_ = true;
    store_ = std::move(store);
    level_ = store_->root;
    rows_ = level_->rows;
    stamps_.clear();
    editMode_ = EditMode::kNone;
    edits_.clear();
    position_ = 0;
    onDeleted_ = false;
    seenDeletions_ = 0;
}

// Unsaved edits are dropped, not stored. A chapter or clone only lets go of its own references and
// leaves the store open for the others.
void Recordset::Close() {
    RequireOpen();
    CancelPending();
    // Closing the command's own recordset closes its chapters with it.
    if (top_) store_->open = false;
    store_.reset();
    level_.reset();
    rows_.clear();
    stamps_.clear();
}

Field Recordset::Fields(std::string_view name) {
    RequireOpen();
    const int index = level_->FieldIndex(name);
    if (index >= 0) return Field(*this, level_->fields[index], index, false);
    if (const detail::ChapterLink* link = level_->Chapter(name)) {
        return Field(*this, link->name, -1, true);
    }
    RaiseDataAccessError(kItemNotFound, "'" + std::string(name) + "'");
}

RecordsetShape Recordset::Shape() const {
    RequireOpen();
    // A lambda cannot refer to itself by name, so it receives itself as an argument to descend
    // through the chapters.
    auto describe = [](const auto& self, const detail::Level& level) -> RecordsetShape {
        RecordsetShape shape{level.name, level.fields, {}, {}};
        for (const detail::ChapterLink& link : level.chapters) {
            shape.chapterNames.push_back(link.name);
            shape.chapters.push_back(self(self, *link.child));
        }
        return shape;
    };
    return describe(describe, *level_);
}

// Stores an unfinished edit first, then puts an empty row at the end of this recordset's list and
// makes it current. The row joins the shared level only when StorePending has inserted it, so
// other views do not see it before that.
void Recordset::AddNew() {
    RequireOpen();
    RequireUpdatable();
    StorePending();
    SyncDeletions();
    auto row = std::make_shared<detail::StoredRow>();
    row->values.resize(level_->fields.size());
    rows_.push_back(std::move(row));
    position_ = static_cast<long>(rows_.size()) - 1;
    onDeleted_ = false;
    editMode_ = EditMode::kAdd;
    edits_.assign(level_->fields.size(), std::nullopt);
    // A row added to a chapter belongs to that chapter's parent row.
    for (const Stamp& stamp : stamps_) edits_[stamp.field] = stamp.value;
}

void Recordset::Update() {
    RequireOpen();
    StorePending();
}

void Recordset::Delete() {
    RequireOpen();
    RequireUpdatable();
    // A row still being added has no database record yet, so dropping it from the list is all that
    // is needed.
    if (editMode_ == EditMode::kAdd) {
        CancelPending();
        return;
    }
    detail::StoredRow& row = CurrentRow();
    CancelPending();
    // The database goes first: if it refuses by throwing, the row is not marked and stays in the
    // list.
    detail::DeleteRow(*store_->connection, *level_, row.rowId);
    row.deleted = true;
    // This recordset erases the row itself on the next line, so it counts its own deletion as
    // seen; the others still hold the older count and will prune.
    seenDeletions_ = ++store_->deletions;
    rows_.erase(rows_.begin() + position_);
    onDeleted_ = true;
}

void Recordset::MoveFirst() {
    RequireOpen();
    StorePending();
    SyncDeletions();
    if (rows_.empty()) RaiseDataAccessError(kNoCurrentRecord);
    position_ = 0;
    onDeleted_ = false;
}

void Recordset::MoveLast() {
    RequireOpen();
    StorePending();
    SyncDeletions();
    if (rows_.empty()) RaiseDataAccessError(kNoCurrentRecord);
    position_ = static_cast<long>(rows_.size()) - 1;
    onDeleted_ = false;
}

// May step from the last row to one past it, which is the end; a further call raises the error.
// Edits are stored before the position changes, because StorePending writes to the row at
// position_.
void Recordset::MoveNext() {
    RequireOpen();
    SyncDeletions();
    if (!onDeleted_ && position_ >= static_cast<long>(rows_.size())) {
        RaiseDataAccessError(kNoCurrentRecord);
    }
    StorePending();
    // From a deleted row the next row already stands at its place.
    if (!onDeleted_) ++position_;
    onDeleted_ = false;
}

// After a delete, position_ is the index of the row that followed, so one step back is right in
// that case too: with B deleted from A, B, C it is 1, and 0 is A.
void Recordset::MovePrevious() {
    RequireOpen();
    SyncDeletions();
    if (!onDeleted_ && position_ < 0) RaiseDataAccessError(kNoCurrentRecord);
    StorePending();
    --position_;
    onDeleted_ = false;
}

bool Recordset::IsEOF() const {
    RequireOpen();
    SyncDeletions();
    // A deleted current row is neither end until the next move.
    if (onDeleted_) return false;
    // An empty recordset is at both ends at once, whatever position_ holds.
    return rows_.empty() || position_ >= static_cast<long>(rows_.size());
}

bool Recordset::IsBOF() const {
    RequireOpen();
    SyncDeletions();
    if (onDeleted_) return false;
    return rows_.empty() || position_ < 0;
}

int32_t Recordset::RecordCount() const {
    RequireOpen();
    SyncDeletions();
    return static_cast<int32_t>(rows_.size());
}

// The clone starts at the first row and shares the row objects, so stored changes show in both.
// Unsaved edits stay with this recordset. Removing the last row below relies on AddNew putting its
// row at the end.
std::shared_ptr<Recordset> Recordset::Clone() const {
    RequireOpen();
    SyncDeletions();
    std::vector<std::shared_ptr<detail::StoredRow>> live = rows_;
    // A row still being added is not stored yet, so the clone does not see it.
    if (editMode_ == EditMode::kAdd && !live.empty()) live.pop_back();
    return View(store_, level_, std::move(live), stamps_);
}

void Recordset::RequireOpen() const {
    if (State() != adStateOpen) RaiseDataAccessError(kObjectClosed);
}

// Changes need one of the three lock types that Open accepts as updatable and a level that names a
// table to write to.
void Recordset::RequireUpdatable() const {
    if (!store_->updatable || level_->table.empty()) RaiseDataAccessError(kNotSupported);
}

// Pruning comes first, because the current row may have been deleted through another view; that
// then counts as no current record.
detail::StoredRow& Recordset::CurrentRow() const {
    SyncDeletions();
    if (onDeleted_ || position_ < 0 || position_ >= static_cast<long>(rows_.size())) {
        RaiseDataAccessError(kNoCurrentRecord);
    }
    return *rows_[position_];
}

FieldValue Recordset::CurrentValue(int field) const {
    RequireOpen();
    // Fetch the row before looking at edits_, since CurrentRow may prune and thereby drop them. A
    // pending value hides the stored one.
    const detail::StoredRow& row = CurrentRow();
    if (editMode_ != EditMode::kNone && edits_[field].has_value()) return *edits_[field];
    return row.values[field];
}

void Recordset::Assign(int field, const FieldValue& value) {
    RequireOpen();
    RequireUpdatable();
    // Called for its check alone: it raises when no row is current, before an edit is begun.
    CurrentRow();
    if (editMode_ == EditMode::kNone) {
        editMode_ = EditMode::kEdit;
        edits_.assign(level_->fields.size(), std::nullopt);
    }
    edits_[field] = value;
}

// Pairs each relation's child field with the parent row's present value, pending edits included,
// and collects the child rows that match all pairs. The result is a snapshot: a child row stored
// later through another view is not added to it.
std::shared_ptr<Recordset> Recordset::ChapterOf(std::string_view name) const {
    RequireOpen();
    CurrentRow();
    // The pointer is not checked, as Fields hands out a chapter field only after finding its link.
    const detail::ChapterLink& link = *level_->Chapter(name);
    std::vector<Stamp> stamps;
    for (const ShapeRelation& relation : link.relations) {
        stamps.push_back({link.child->FieldIndex(relation.childField),
                          CurrentValue(level_->FieldIndex(relation.parentField))});
    }
    std::vector<std::shared_ptr<detail::StoredRow>> related;
    for (const auto& row : link.child->rows) {
        if (row->deleted) continue;
        const bool matches = std::all_of(stamps.begin(), stamps.end(), [&](const Stamp& stamp) {
            return RelationValuesMatch(stamp.value, row->values[stamp.field]);
        });
        if (matches) related.push_back(row);
    }
    return View(store_, link.child, std::move(related), std::move(stamps));
}

// Writes the pending edit or new row to the database and ends the edit. While an edit is open,
// position_ must stand on its row, so a move calls this before it changes the position. If the
// database call throws, the edit mode and edits_ are left as they were.
void Recordset::StorePending() {
    if (editMode_ == EditMode::kNone) return;
    detail::StoredRow& row = *rows_[position_];
    std::vector<FieldValue> values = row.values;
    // The flags tell a field that was assigned from one that merely holds its old or empty value,
    // so the database call receives both.
    std::vector<bool> assigned(values.size(), false);
    for (size_t index = 0; index < values.size(); ++index) {
        if (!edits_[index].has_value()) continue;
        values[index] = *edits_[index];
        assigned[index] = true;
    }
    std::vector<FieldValue> stored;
    if (editMode_ == EditMode::kAdd) {
        row.rowId = detail::InsertRow(*store_->connection, *level_, values, assigned, stored);
        // The row takes the values handed back by the insert, not the ones sent.
        row.values = std::move(stored);
        level_->rows.push_back(rows_[position_]);
    } else {
        detail::UpdateRow(*store_->connection, *level_, row.rowId, values, assigned, stored);
        if (!stored.empty()) row.values = std::move(stored);
    }
    editMode_ = EditMode::kNone;
    edits_.clear();
}

// Undoing an add removes the row, which is last in the list, and so leaves position_ one past the
// end. Undoing an edit leaves the row alone, since its stored values were never touched.
void Recordset::CancelPending() const {
    if (editMode_ == EditMode::kAdd) {
        rows_.erase(rows_.begin() + position_);
    }
    editMode_ = EditMode::kNone;
    edits_.clear();
}

// Removes rows deleted through other views while keeping the current row current. The count covers
// the whole store, so a deletion at another level also causes one pass, which then removes nothing
// here. It changes the list and position even from const methods, so an index taken before the
// call may be stale.
void Recordset::SyncDeletions() const {
    if (store_ == nullptr || seenDeletions_ == store_->deletions) return;
    seenDeletions_ = store_->deletions;
    std::vector<std::shared_ptr<detail::StoredRow>> kept;
    long position = position_ < 0 ? -1 : static_cast<long>(rows_.size());
    for (long index = 0; index < static_cast<long>(rows_.size()); ++index) {
        if (index == position_) {
            // The new index is the number of kept rows before it: with A, B, C, D, standing on C
            // at 2 and A deleted, only B is kept so far, giving 1. If the current row itself is
            // gone, this is where its successor will stand, as after Delete.
            position = static_cast<long>(kept.size());
            if (rows_[index]->deleted) {
                // Changes to a row that is gone are dropped with it.
                editMode_ = EditMode::kNone;
                edits_.clear();
                onDeleted_ = true;
            }
        }
        if (!rows_[index]->deleted) kept.push_back(rows_[index]);
    }
    // A position past the end has no row to match in the loop, so it is moved to the end of the
    // shorter list.
    if (position_ >= static_cast<long>(rows_.size())) position = static_cast<long>(kept.size());
    rows_ = std::move(kept);
    position_ = position;
}

}  // namespace platform
