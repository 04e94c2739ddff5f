// The loads-panel procedures that serve every loads window: show a zone, the zone list
// operations with the buttons and selection they keep in step, the panel captions and the
// save prompt. Each takes the calling window through the loads-window interface and reaches
// its controls by their names, so one implementation serves both loads windows.
//
// Nothing here traps errors: a control or member the window lacks raises 438, a zone index
// outside the list 9, and the error reaches the calling handler. While a procedure fills the
// panel the window's settingUnits flag is set, so its Change handlers store nothing and mark
// nothing unsaved; the flag is restored also when a step fails.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>

#include "loads/ZoneListOperations.h"

class LoadsWindow;
class QWidget;

namespace modLoads {

struct ZoneSet;

// Shows zone `index` on the panel in the window's units; in the average block loads window
// with its monthly grid, in the zone manager with the number of units and load-side flows.
void ShowZone(int16_t index, LoadsWindow& window);
// Makes the zone frame visible and shows zone `index`.
void SnapshotZone(int16_t index, LoadsWindow& window);

// The zone list operations (New, Copy, Remove, Renumber, Clear). Each selects the entry it
// leaves selected, which runs the window's list handler, and keeps the buttons in step. New
// commits the box in use to the zone shown first.
void AddZone(LoadsWindow& window);
void CopyZone(LoadsWindow& window);
void RemoveZone(LoadsWindow& window);
void RenumberZones(LoadsWindow& window);
void ClearZones(LoadsWindow& window);
// Brings the window's list, buttons, frames and working-file box in step with what a zone list
// operation did on its LoadsPanel, and selects the entry the operation chose: the list's
// selection signal (itemSelectionChanged) runs the window's list handler, which shows it.
void ApplyListOutcome(LoadsWindow& window, const ListOutcome& outcome);

// Makes the window show `set` (a design's, or one of its own): its zone list with the entry
// selected there, the zone, the design conditions, the working file and whether it is saved.
// Nothing is copied: the window edits the set in place from then on. A box typed in and not
// left is committed first, to the set shown before (LoadsWindow::CommitBoxInUse).
void ShowZoneSet(LoadsWindow& window, std::shared_ptr<ZoneSet> set);
// Which inputs of a loads window take keys, decided from the set it shows and that set's
// selected zone alone: the set's own conditions (inlets, flow, the zone manager's catalogue
// page) wherever the window shows a set, which a set its designs left behind is not; the
// zone's boxes and its unit's rows and lists while the set holds a selected zone.
struct KeysTaken {
    bool conditions = false;
    bool zone = false;
};
KeysTaken KeysTakenFor(LoadsWindow& window);
// Enables the window's inputs as KeysTakenFor decides. The boxes of no zone show nothing; the
// conditions of a set left behind stay on screen, so that the user sees what the window keeps.
void EnableInputsForSet(LoadsWindow& window);
// Whether `box` shows its value: every box but a zone's while there is no zone.
bool ShowsValue(LoadsWindow& window, const QWidget& box);
// The Save button as the shown set stands: lit while it holds zones the user changed.
void ShowFiling(LoadsWindow& window);
// After the shown set was filed: the Save button, and the working-file box naming its file.
void ShowFiled(LoadsWindow& window);

// The captions and tool tips that do not depend on the unit system, and the unit captions.
void SetLoadsPanelCaptions(LoadsWindow& window);
void SetLoadsPanelUnitCaptions(LoadsWindow& window);

}  // namespace modLoads
