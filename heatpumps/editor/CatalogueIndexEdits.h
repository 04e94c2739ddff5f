// The catalogue editor's changes to its copy of the catalogue index: the check of a new or
// edited manufacturer and series entry, adding a manufacturer with its first series, adding a
// series, updating the open series' records, deleting the open series, and the exchange sorts
// that keep manufacturers and series in name order.
//
// mfgList keeps slots 0 to the manufacturer count, the last one spare. Nothing here writes a
// file; the window writes the series file and then the index after each accepted change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "heatpumps/HPEditorState.h"

namespace hpeditor {

// The entry modes of the Pump Information frame.
inline constexpr char kNewManufacturer[] = "newMfg";
inline constexpr char kNewSeries[] = "newSeries";
inline constexpr char kEditSeries[] = "Return";

// The texts a refused entry shows.
inline constexpr int kRecheckEntryText = 4513;        // "Please recheck the entry fields."
inline constexpr int kManufacturerExistsText = 4514;  // "Manufacturer already exists."
inline constexpr int kSeriesNameExistsText = 4515;    // "Series name already exists."
inline constexpr int kFileNameExistsText = 4516;      // "Filename already exists."

// What the frame's fields hold.
struct SeriesEntry {
    heatpumps::PumpManufacturerInfo mfgInfo;
    heatpumps::PumpSeriesInfo seriesInfo;
};

// The number of manufacturers in use: every slot of mfgList but the spare one.
int ManufacturerCount(const heatpumps::HPEditorState& editor);

// The text id that refuses `entry` in `mode`, or nothing when it is accepted. Names compare
// exactly. While an existing manufacturer was chosen for a new series its name is not checked.
// An edit may keep its own manufacturer name, series name and file name, but never take the
// file name of another series; a file name must be a plain file name, and a manufacturer holds
// at most 36 series.
std::optional<int> RefusedEntry(const heatpumps::HPEditorState& editor, const SeriesEntry& entry,
                                const std::string& mode, bool existingMfgSelected, int selectedMfg);

// Sorts the manufacturers by name, ignoring case; `follow` keeps designating the same entry.
void SortManufacturers(heatpumps::HPEditorState& editor, int16_t& follow);
// Sorts one manufacturer's series by name, ignoring case.
void SortSeries(heatpumps::PumpList& entry);

// A new manufacturer with its first series, sorted in; it becomes the open series.
void AddManufacturerAndSeries(heatpumps::HPEditorState& editor, const SeriesEntry& entry);
// A new series of manufacturer `mfg`, sorted in; it becomes the open series.
void AddSeriesToManufacturer(heatpumps::HPEditorState& editor, int mfg,
                             const heatpumps::PumpSeriesInfo& series);
// The open series' manufacturer and series records take the entry; both sorts follow it.
void UpdateSeriesInfo(heatpumps::HPEditorState& editor, const SeriesEntry& entry);

// Manufacturer fields left empty in `typed` take the first pump's record of the open series.
void FillEmptyManufacturerFields(heatpumps::HPEditorState& editor,
                                 const heatpumps::PumpManufacturerInfo& typed);

// Removes the open series from the index, and its manufacturer with its last series; no
// series is open afterwards and Save is disabled.
void DeleteOpenSeries(heatpumps::HPEditorState& editor);

}  // namespace hpeditor
