/*
 * Edits the in-memory catalogue index: a list of manufacturers, each holding a fixed-capacity
 * array of series records. RefusedEntry is meant to run first, since the functions that add or
 * update do not look for duplicates themselves. They change the list, sort it, and then set the
 * current manufacturer and series indexes again, because sorting moves entries between slots. The
 * list's size, not mfgCount, determines how many manufacturers are in use, so resizing must go
 * through SetManufacturerCount to keep the two in step.
 */
#include "heatpumps/editor/CatalogueIndexEdits.h"

#include <utility>

#include "heatpumps/IndexedMember.h"
#include "heatpumps/editor/PumpListCommands.h"
#include "platform/ProgramFolder.h"

namespace hpeditor {

using heatpumps::HPEditorState;
using heatpumps::PumpList;
using heatpumps::PumpSeriesInfo;

namespace {

PumpList& Entry(HPEditorState& editor, int i) { return heatpumps::SlotOf(editor.mfgList, i); }

// Sets the count and keeps one spare slot after the entries in use.
void SetManufacturerCount(HPEditorState& editor, int count) {
    // Growing the vector can move its elements, so references from Entry must be taken after this
    // call, not before.
    editor.mfgCount = count;
    editor.mfgList.resize(static_cast<std::size_t>(count) + 1);
}

bool IsOpenSeries(const HPEditorState& editor, int i, int j) {
    return i == editor.currentMfgIndex && j == editor.currentSeriesIndex;
}

}  // namespace

// Derived from the list itself: 4 slots mean 3 manufacturers, and an empty list, which lacks even
// the spare slot, counts as 0 rather than -1.
int ManufacturerCount(const HPEditorState& editor) {
    return editor.mfgList.empty() ? 0 : static_cast<int>(editor.mfgList.size()) - 1;
}

// The checks run in a fixed order and the first hit decides the message: empty fields, then
// duplicates manufacturer by manufacturer, then the form of the file name, then the room left for
// a new series.
std::optional<int> RefusedEntry(const HPEditorState& editor, const SeriesEntry& entry,
                                const std::string& mode, bool existingMfgSelected,
                                int selectedMfg) {
    const std::string& name = entry.mfgInfo.mfgName;
    const std::string& series = entry.seriesInfo.seriesName;
    const std::string& file = entry.seriesInfo.FileName;
    if (name.empty() || series.empty() || file.empty()) return kRecheckEntryText;

    const bool editing = mode == kEditSeries;
    // A stale choice of an existing manufacturer must not let an edit take another's name.
    const bool checkName = !existingMfgSelected || editing;
    for (int i = 0; i < ManufacturerCount(editor); ++i) {
        const PumpList& other = editor.mfgList[static_cast<std::size_t>(i)];
        if (checkName && other.mfgInfo.mfgName == name &&
            !(editing && i == editor.currentMfgIndex)) {
            return kManufacturerExistsText;
        }
        for (int j = 0; j < other.seriesCount && j < PumpList::kMaxSeries; ++j) {
            const PumpSeriesInfo& record = other.seriesInfo(j);
            // Comparing j alone is enough for an edit: if another manufacturer had this name, the
            // check above would already have returned, so here the matching manufacturer is the
            // open one.
            if (other.mfgInfo.mfgName == name && record.seriesName == series &&
                !(editing && j == editor.currentSeriesIndex)) {
                return kSeriesNameExistsText;
            }
            // Two index entries naming one file would overwrite each other's pumps.
            if (record.FileName == file && !(editing && IsOpenSeries(editor, i, j))) {
                return kFileNameExistsText;
            }
        }
    }
    if (!platform::IsPlainFileName(file)) return kRecheckEntryText;
    // The range test comes first because selectedMfg may designate no manufacturer, and the
    // subscript after it is unchecked.
    if (mode == kNewSeries && selectedMfg >= 0 && selectedMfg < ManufacturerCount(editor) &&
        editor.mfgList[static_cast<std::size_t>(selectedMfg)].seriesCount >= PumpList::kMaxSeries) {
        return kRecheckEntryText;
    }
    return std::nullopt;
}

// Exchange sort over the slots in use; the spare slot stays out of it. Whole entries are swapped,
// so a manufacturer's series move with it. Equal names are not exchanged. With C, A, B and follow
// = 0, the first swap gives A, C, B and follow = 1, the second A, B, C and follow = 2, still
// designating C.
void SortManufacturers(HPEditorState& editor, int16_t& follow) {
    const int n = ManufacturerCount(editor);
    for (int i = 0; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            PumpList& a = editor.mfgList[static_cast<std::size_t>(i)];
            PumpList& b = editor.mfgList[static_cast<std::size_t>(j)];
            if (CompareNames(a.mfgInfo.mfgName, b.mfgInfo.mfgName) > 0) {
                std::swap(a, b);
                if (follow == i) {
                    follow = static_cast<int16_t>(j);
                } else if (follow == j) {
                    follow = static_cast<int16_t>(i);
                }
            }
        }
    }
}

// Reports no movement, so a caller that holds a series index must find its series again by name
// afterwards.
void SortSeries(PumpList& entry) {
    const int n = std::min<int>(entry.seriesCount, PumpList::kMaxSeries);
    for (int i = 0; i <= n - 1; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            if (CompareNames(entry.seriesInfo(i).seriesName, entry.seriesInfo(j).seriesName) > 0) {
                std::swap(entry.seriesInfo(i), entry.seriesInfo(j));
            }
        }
    }
}

void AddManufacturerAndSeries(HPEditorState& editor, const SeriesEntry& entry) {
    const int count = ManufacturerCount(editor);
    SetManufacturerCount(editor, count + 1);
    // The former spare slot becomes the new entry. With 3 manufacturers the list grows from 4
    // slots to 5, slot 3 is filled and slot 4 is the new spare.
    PumpList& added = Entry(editor, count);
    // Clears whatever the spare slot still held, so that no old series records remain behind the
    // first one.
    added = PumpList{};
    added.mfgInfo = entry.mfgInfo;
    added.seriesCount = 1;
    added.seriesInfo(0) = entry.seriesInfo;
    // No slot has the index -1, so the sort never adjusts it; the new entry is found by name below
    // instead.
    int16_t unused = -1;
    SortManufacturers(editor, unused);
    editor.totalSeriesCount = static_cast<int16_t>(editor.totalSeriesCount + 1);
    for (int i = 0; i < count + 1; ++i) {
        if (Entry(editor, i).mfgInfo.mfgName == entry.mfgInfo.mfgName) {
            editor.currentMfgIndex = static_cast<int16_t>(i);
        }
    }
    editor.currentSeriesIndex = 0;
}

void AddSeriesToManufacturer(HPEditorState& editor, int mfg, const PumpSeriesInfo& series) {
    PumpList& entry = Entry(editor, mfg);
    const int n = entry.seriesCount;
    entry.seriesInfo(n) = series;  // a 37th series raises 9 before anything changed
    entry.seriesCount = static_cast<int16_t>(n + 1);
    editor.currentMfgIndex = static_cast<int16_t>(mfg);
    SortSeries(entry);
    editor.totalSeriesCount = static_cast<int16_t>(editor.totalSeriesCount + 1);
    // Runs to n inclusive because n is the count before the addition. The search is needed as the
    // sort may have moved the series away from slot n.
    for (int j = 0; j <= n; ++j) {
        if (entry.seriesInfo(j).seriesName == series.seriesName) {
            editor.currentSeriesIndex = static_cast<int16_t>(j);
        }
    }
}

void UpdateSeriesInfo(HPEditorState& editor, const SeriesEntry& entry) {
    PumpList& edited = Entry(editor, editor.currentMfgIndex);
    edited.mfgInfo = entry.mfgInfo;
    edited.seriesInfo(editor.currentSeriesIndex) = entry.seriesInfo;
    const int count = ManufacturerCount(editor);
    // The number of manufacturers does not change here; the call brings mfgCount into line with
    // the list and ensures the spare slot that is blanked next.
    SetManufacturerCount(editor, count);
    editor.mfgList.back() = PumpList{};
    // The open index is passed by reference, so the sort updates it in place as the renamed
    // manufacturer moves.
    SortManufacturers(editor, editor.currentMfgIndex);

    // Fetched again on purpose: `edited` refers to a slot, which after the sort may hold another
    // manufacturer.
    PumpList& current = Entry(editor, editor.currentMfgIndex);
    SortSeries(current);
    for (int j = 0; j < current.seriesCount; ++j) {
        if (current.seriesInfo(j).seriesName == entry.seriesInfo.seriesName) {
            editor.currentSeriesIndex = static_cast<int16_t>(j);
            break;
        }
    }
}

void FillEmptyManufacturerFields(HPEditorState& editor,
                                 const heatpumps::PumpManufacturerInfo& typed) {
    using Info = heatpumps::PumpManufacturerInfo;
    // Pointers to members let one loop apply the same rule to each of the five text fields.
    static constexpr std::string Info::*kFields[] = {
        &Info::mfgName, &Info::addressLine1, &Info::addressLine2, &Info::country, &Info::phone};
    // Needs at least one loaded pump; SlotOf raises on an empty list before the record is touched.
    const Info& fromFile = heatpumps::SlotOf(editor.editorPumps, 0).mfgInfo;
    Info& record = Entry(editor, editor.currentMfgIndex).mfgInfo;
    for (const auto field : kFields) {
        if ((typed.*field).empty()) record.*field = fromFile.*field;
    }
}

void DeleteOpenSeries(HPEditorState& editor) {
    PumpList& entry = Entry(editor, editor.currentMfgIndex);
    const int c = entry.seriesCount - 1;
    entry.seriesCount = static_cast<int16_t>(c);
    // Closes the gap by moving later series down one slot. With 4 series and series 1 open, c is 3
    // and slots 1 and 2 take the records of 2 and 3; slot 3 then lies beyond the count.
    for (int j = editor.currentSeriesIndex; j <= c - 1; ++j) {
        entry.seriesInfo(j) = entry.seriesInfo(j + 1);
    }
    if (c == 0) {
        const int count = ManufacturerCount(editor) - 1;
        // `count` is already the reduced number, so i + 1 reaches at most the last manufacturer in
        // use. The list must be shortened after this loop, not before, or that entry would be
        // lost.
        for (int i = editor.currentMfgIndex; i <= count - 1; ++i) {
            Entry(editor, i) = Entry(editor, i + 1);
        }
        SetManufacturerCount(editor, count);
    }
    editor.totalSeriesCount = static_cast<int16_t>(editor.totalSeriesCount - 1);
    // The old indexes may now lie past the end of the shortened lists, so both return to 0.
    editor.currentMfgIndex = 0;
    editor.currentSeriesIndex = 0;
    editor.commands.saveEnabled = false;
}

}  // namespace hpeditor
