/*
 * Applies each list command to the editor state, where row i of PumpNamesList stands for
 * editorPumps[i]. NewPump and CopyPump finish a pump first and hand it to AppendAndSelect, which
 * extends both lists together and moves the selection. RemovePump and ReorderPumps fit editorPumps
 * to the rows before they erase or sort, so the row count decides how many pumps exist.
 * editorPumpCount is kept apart from that: it only supplies the number in a new pump's name.
 */
#include "heatpumps/editor/PumpListCommands.h"

#include <QString>
#include <utility>

#include "heatpumps/IndexedMember.h"
#include "heatpumps/editor/NewPumpDefaults.h"

namespace hpeditor {

using heatpumps::HPEditorState;
using heatpumps::pump;

namespace {

void EnableListCommands(heatpumps::EditorCommandState& commands, bool enabled) {
    commands.copyEnabled = commands.removeEnabled = enabled;
    commands.reorderEnabled = commands.clearEnabled = enabled;
}

// Appends pump `p` with its name as the last row and selects it.
int AppendAndSelect(HPEditorState& editor, pump p) {
    const int row = PumpRows(editor);
    // Drops entries past the last row, such as the moved-from slot NewPump leaves, so that the new
    // pump lands at index `row`.
    editor.editorPumps.resize(static_cast<std::size_t>(row));
    editor.PumpNamesList.items.push_back(p.name);
    editor.editorPumps.push_back(std::move(p));
    editor.PumpNamesList.ListIndex = static_cast<int16_t>(row);
    return row;
}

}  // namespace

int PumpRows(const HPEditorState& editor) {
    return static_cast<int>(editor.PumpNamesList.items.size());
}

int CompareNames(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).toCaseFolded().localeAwareCompare(
        QString::fromStdString(b).toCaseFolded());
}

// The number in the name comes from editorPumpCount, which does not fall while pumps remain: with
// a count of 3, removing one pump and adding another gives number 4.
int NewPump(HPEditorState& editor, const std::string& pumpWord, runtime::Date today) {
    editor.commands.saveEnabled = true;
    const int n = PumpRows(editor);
    if (n == 0) editor.editorPumpCount = 0;
    editor.editorPumps.resize(static_cast<std::size_t>(n) + 1);
    InitNewPump(editor.editorPumps, n, n, today);
    // Taken out of the list because AppendAndSelect cuts the list back to n pumps and appends this
    // one itself.
    pump p = std::move(editor.editorPumps.back());
    p.name = pumpWord + " " + std::to_string(editor.editorPumpCount + 1);
    const heatpumps::PumpList& entry = heatpumps::SlotOf(editor.mfgList, editor.currentMfgIndex);
    p.mfgInfo = entry.mfgInfo;
    p.seriesInfo = entry.seriesInfo(editor.currentSeriesIndex);
    p.nominalFlow = 0;
    editor.commands.pumpDataTabsVisible = true;
    EnableListCommands(editor.commands, true);
    const int row = AppendAndSelect(editor, std::move(p));
    editor.editorPumpCount += 1;
    return row;
}

int CopyPump(HPEditorState& editor, const std::string& copyWord) {
    const int s = editor.PumpNamesList.ListIndex;
    const int n = PumpRows(editor);
    if (s < 0 || s >= n) return -1;
    editor.commands.saveEnabled = true;
    // Every member is a value, so the copy shares no part with its source.
    pump copy = editor.editorPumps[static_cast<std::size_t>(s)];
    copy.name += " " + copyWord;
    const int row = AppendAndSelect(editor, std::move(copy));
    // A copy uses up a number too: at a count of 2, a copy makes it 3 and the next new pump is
    // number 4.
    editor.editorPumpCount += 1;
    return row;
}

int RemovePump(HPEditorState& editor) {
    int s = editor.PumpNamesList.ListIndex;
    if (s < 0 || s >= PumpRows(editor)) return -1;
    editor.commands.saveEnabled = true;
    auto& items = editor.PumpNamesList.items;
    items.erase(items.begin() + s);
    // The name is already gone, so size + 1 is the old row count; this makes position s exist
    // before the erase.
    editor.editorPumps.resize(items.size() + 1);
    editor.editorPumps.erase(editor.editorPumps.begin() + s);
    const int n = PumpRows(editor);
    if (n == 0) {
        EnableListCommands(editor.commands, false);
        editor.editorPumpCount = 0;
        editor.commands.pumpDataTabsVisible = false;
        editor.PumpNamesList.ListIndex = -1;
        return -1;
    }
    // Removing row 3 of rows 0-3 leaves n = 3, so the selection steps back to row 2.
    if (s == n) s -= 1;
    editor.PumpNamesList.ListIndex = static_cast<int16_t>(s);
    return s;
}

int ReorderPumps(HPEditorState& editor) {
    const int n = PumpRows(editor);
    if (n == 0) return -1;
    editor.commands.saveEnabled = true;
    std::vector<pump>& pumps = editor.editorPumps;
    pumps.resize(static_cast<std::size_t>(n));
    for (int i = 0; i <= n - 2; ++i) {
        for (int j = i + 1; j <= n - 1; ++j) {
            // Equal names are not swapped with each other, but a swap with a third pump can still
            // change their order: b1, b2, a becomes a, b2, b1.
            if (CompareNames(pumps[static_cast<std::size_t>(i)].name,
                             pumps[static_cast<std::size_t>(j)].name) > 0) {
                std::swap(pumps[static_cast<std::size_t>(i)], pumps[static_cast<std::size_t>(j)]);
            }
        }
    }
    editor.PumpNamesList.items.clear();
    for (const pump& p : pumps) editor.PumpNamesList.items.push_back(p.name);
    editor.PumpNamesList.ListIndex = 0;
    return 0;
}

// editorPumpCount stays as it is here; NewPump sets it to 0 when it finds no rows.
void ClearPumps(HPEditorState& editor) {
    editor.commands.pumpDataTabsVisible = false;
    EnableListCommands(editor.commands, false);
    editor.commands.saveEnabled = true;
    editor.PumpNamesList = {};
    editor.editorPumps.clear();
}

}  // namespace hpeditor
