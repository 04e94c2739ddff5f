/*
 * Moves the manufacturer list and the pump series between their files and the editor's state, and
 * finds the current selection in that state. Reads parse into a separate value and touch the lists
 * only once the whole file has been read, and run-time errors in reading or writing come back as
 * messages. A save writes what the editor's lists and indexes hold at that moment. SelectedPump is
 * the shared check that a list selection has a pump behind it.
 */
#include "heatpumps/HPEditorCatalogue.h"

#include "heatpumps/CatalogueFileRead.h"
#include "heatpumps/PumpIndexFile.h"
#include "heatpumps/PumpSeriesFile.h"
#include "heatpumps/PumpTestPoint.h"
#include "runtime/Rounding.h"

namespace heatpumps {

namespace {

// A fresh program folder may have no pumps folder yet. When it cannot be made, the write
// that follows fails and reports why.
void MakeFolderOf(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
}

}  // namespace

std::optional<CatalogueMessage> ReadPumpListIntoEditor(HPEditorState& editor) {
    auto read = ReadCatalogueFile(PumpListPath(), [](runtime::TextFileReader& reader) {
        return ParsePumpIndex(reader, ManufacturerCountWidth::k32Bit);
    });
    // Nothing in the editor has changed up to here, so a failed read keeps the previous list and
    // counts together.
    if (!read.contents) return read.message;

    PumpIndexContents& index = *read.contents;
    editor.mfgCount = index.mfgCountValue;
    index.entries.emplace_back();  // the list's top slot stays empty
    // The list now has one slot more than was parsed, four for three entries, so its size is not
    // the number of manufacturers.
    editor.mfgList = std::move(index.entries);
    editor.totalSeriesCount = index.totalSeriesCount;
    return std::nullopt;
}

std::optional<CatalogueMessage> WritePumpList(const HPEditorState& editor) {
    const std::filesystem::path path = PumpListPath();
    try {
        MakeFolderOf(path);
        WritePumpIndex(path, editor.mfgCount, editor.mfgList);
    } catch (const runtime::RunTimeError& error) {
        return FileErrorMessage(error, path);
    }
    return std::nullopt;
}

std::optional<CatalogueMessage> WritePumpSeriesFile(HPEditorState& editor,
                                                    const std::string& FileName) {
    std::filesystem::path path = FileName;  // shown as given when it is refused
    try {
        path = PumpSeriesPath(FileName);
        const PumpList& entry = SlotOf(editor.mfgList, editor.currentMfgIndex);
        // The count comes from the names list because editorPumps can still hold the previous
        // pumps: after an empty series is loaded, 0 is the right count. A manufacturer index or
        // count refused here stops the save before a folder or file is touched.
        const auto count =
            runtime::ToInt16(static_cast<int64_t>(editor.PumpNamesList.items.size()));
        MakeFolderOf(path);
        WritePumpSeries(path, entry.mfgInfo, entry.seriesInfo(editor.currentSeriesIndex),
                        editor.editorPumps, count);
    } catch (const runtime::RunTimeError& error) {
        return FileErrorMessage(error, path);
    }
    // Reached only after a complete write; a failed one returns above and leaves Save as it was,
    // so the user can try again.
    editor.commands.saveEnabled = false;
    return std::nullopt;
}

SeriesLoadOutcome readPumps(HPEditorState& editor, const std::string& FileName) {
    std::filesystem::path path;
    try {
        path = PumpSeriesPath(FileName);
    } catch (const runtime::RunTimeError& error) {
        // No path has been formed at this point, so the message names the file as the caller gave
        // it.
        return {SeriesLoad::Failed, FileErrorMessage(error, FileName)};
    }
    auto read = ReadCatalogueFile(path, ParsePumpSeries);
    if (read.fileMissing) {
        editor.seriesFileMissing = true;
        return {SeriesLoad::FileMissing, read.message};
    }
    if (!read.contents) return {SeriesLoad::Failed, read.message};

    std::vector<pump>& pumps = read.contents->pumps;
    editor.PumpNamesList = {};
    EditorCommandState& commands = editor.commands;
    if (pumps.empty()) {
        // The pumps and their count stay as they were; only the list and pages are emptied.
        commands.pumpDataTabsVisible = false;
        commands.saveEnabled = false;
        return {SeriesLoad::Loaded, std::nullopt};
    }

    // The names are copied before the move below empties the source vector; for the same reason
    // the count is then taken from editorPumps.
    for (const pump& p : pumps) editor.PumpNamesList.items.push_back(p.name);
    editor.editorPumps = std::move(pumps);
    editor.editorPumpCount = static_cast<int32_t>(editor.editorPumps.size());
    commands.removeEnabled = commands.copyEnabled = true;
    commands.clearEnabled = commands.reorderEnabled = true;
    editor.PumpNamesList.ListIndex = 0;
    SetTestDefaults(editor);
    commands.pumpDataTab = 0;
    commands.pumpDataTabsVisible = true;
    commands.saveEnabled = false;
    return {SeriesLoad::Loaded, std::nullopt};
}

// The trailing space belongs to the list text. FindSeries builds its text here too, so "ABC "
// finds the series ABC while "ABC" does not.
std::string SeriesListText(const PumpSeriesInfo& series) { return series.seriesName + " "; }

std::optional<int16_t> FindSeries(const HPEditorState& editor, int16_t mfgIndex,
                                  std::string_view listText) {
    if (mfgIndex < 0 || mfgIndex >= static_cast<int>(editor.mfgList.size())) return std::nullopt;
    const PumpList& entry = editor.mfgList[static_cast<std::size_t>(mfgIndex)];
    // Both limits are needed, since seriesCount is a stored number and kMaxSeries bounds the
    // slots. Of two series with the same name, the first is returned.
    for (int16_t s = 0; s < entry.seriesCount && s < PumpList::kMaxSeries; ++s) {
        if (SeriesListText(entry.seriesInfo(s)) == listText) return s;
    }
    return std::nullopt;
}

namespace {

// The selected entry of editorPumps, for either constness of the editor.
template <typename Editor>
auto SelectedEntry(Editor& editor) -> decltype(&editor.editorPumps[0]) {
    // The index is tested against editorPumps and not the names list, as the two can differ in
    // length. One template body gives a pump pointer or a const one, depending on the editor
    // passed.
    const int index = editor.PumpNamesList.ListIndex;
    if (index < 0 || index >= static_cast<int>(editor.editorPumps.size())) return nullptr;
    return &editor.editorPumps[static_cast<std::size_t>(index)];
}

}  // namespace

// The pointer leads into editorPumps and must not be kept once that vector is replaced, as
// readPumps does, or grows.
pump* SelectedPump(HPEditorState& editor) { return SelectedEntry(editor); }

const pump* SelectedPump(const HPEditorState& editor) { return SelectedEntry(editor); }

}  // namespace heatpumps
