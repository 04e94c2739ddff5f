// The heat-pump editor's catalogue files: reading and writing its copy of the catalogue index,
// loading a series into the editor and writing the open series back.
//
// Reads change the editor state only after the whole file was read; writes replace a file
// only when it was written whole. Each returns the warning to show instead of showing it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "heatpumps/CatalogueMessage.h"
#include "heatpumps/HPEditorState.h"

namespace heatpumps {

// Replaces mfgCount (the count line's value, unrounded), mfgList (slots 0 to the rounded
// count) and totalSeriesCount from "\pumps\PumpList.zav".
std::optional<CatalogueMessage> ReadPumpListIntoEditor(HPEditorState& editor);

// Writes "\pumps\PumpList.zav" from mfgCount and mfgList; on failure the old index stays.
std::optional<CatalogueMessage> WritePumpList(const HPEditorState& editor);

// Writes the open series (the manufacturer and series records of mfgList entry
// currentMfgIndex, series currentSeriesIndex, and the listed pumps) to "\pumps\" + FileName +
// ".hpd" and disables Save; on failure the old file stays and Save stays enabled.
std::optional<CatalogueMessage> WritePumpSeriesFile(HPEditorState& editor,
                                                    const std::string& FileName);

enum class SeriesLoad { Loaded, FileMissing, Failed };

struct SeriesLoadOutcome {
    SeriesLoad status = SeriesLoad::Failed;
    std::optional<CatalogueMessage> message;
};

// Loads the series file FileName into the editor. A loaded series with pumps replaces the
// pump list and editorPumps, numbers editorPumpCount from them, selects pump 0 with its Test
// defaults (the window then shows it), shows the rating pages at tab 0 and leaves Remove,
// Copy, Clear and Reorder enabled and Save disabled. An empty series clears the list, hides
// the pages and disables Save. A missing file sets seriesFileMissing; a failed read changes
// nothing.
SeriesLoadOutcome readPumps(HPEditorState& editor, const std::string& FileName);

// The index of manufacturer mfgIndex's series whose series list text (its name followed by a
// blank) is listText; a series of the same name under another manufacturer never matches.
std::optional<int16_t> FindSeries(const HPEditorState& editor, int16_t mfgIndex,
                                  std::string_view listText);

// The series list text of a series: its name and a blank.
std::string SeriesListText(const PumpSeriesInfo& series);

// The pump selected in the pump list, or nullptr when none is.
pump* SelectedPump(HPEditorState& editor);
const pump* SelectedPump(const HPEditorState& editor);

}  // namespace heatpumps
