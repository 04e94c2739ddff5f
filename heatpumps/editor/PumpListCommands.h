// The pump list commands of the catalogue editor on its state: New, Copy, Remove, Reorder and
// Clear keep editorPumps and the pump list in step, so that row i always names pump i, and set
// the list commands, the Save mark and the rating pages as the window then shows them.
//
// The window shows the pump each command selects (Test defaults, then the pump display) and
// runs the refits that a copy needs. A command that needs a selected pump does nothing without
// one; positions outside the pumps raise error 9.
#pragma once

#include <cstdint>
#include <string>

#include "heatpumps/HPEditorState.h"
#include "runtime/TextFile.h"

namespace hpeditor {

int PumpRows(const heatpumps::HPEditorState& editor);

// Adds a new last pump named `pumpWord` + " " + its number, with the open series' records, and
// selects it. Returns its row.
int NewPump(heatpumps::HPEditorState& editor, const std::string& pumpWord, runtime::Date today);

// Adds a copy of the selected pump named after it + " " + `copyWord` as the last row and
// selects it. Returns its row, or -1 without a selected pump.
int CopyPump(heatpumps::HPEditorState& editor, const std::string& copyWord);

// Removes the selected pump; the row at its place, or the new last row, is selected. Returns
// the selected row, or -1 when the list became empty (or nothing was selected).
int RemovePump(heatpumps::HPEditorState& editor);

// Sorts the pumps by name, ignoring case, with an exchange sort that never exchanges equal
// names, and selects row 0. Returns 0, or -1 for an empty list.
int ReorderPumps(heatpumps::HPEditorState& editor);

// Empties the list and the pumps, hides the rating pages and leaves Save enabled.
void ClearPumps(heatpumps::HPEditorState& editor);

// Compares two names as the pump and catalogue sorts do: by the user's locale, ignoring case.
int CompareNames(const std::string& a, const std::string& b);

}  // namespace hpeditor
