/*
 * Checks what an editor takes over when it loads a pump series, and what it keeps when the load
 * fails. The tests write series files into an emptied pumps folder, damage or alter the lines
 * where needed, and load them into an editor that already shows another series. A successful load
 * replaces the list and resets the commands; a missing or cut file must leave the previous series
 * usable. The remaining tests cover writing a series from the open catalogue entry and finding a
 * series by its list text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/PumpSeriesFile.h"

namespace heatpumps {
namespace {

using namespace std::chrono_literals;
using tests::DistinctPump;
using tests::ReadLines;
using tests::WriteLines;

const PumpManufacturerInfo kMaker{"Quarry Works", "", "", "", ""};
// The second member is the file name without its extension; it matches the fixture's path and the
// name passed to readPumps.
const PumpSeriesInfo kSeries{"Alpha", "QuarryAlpha", {2024y, std::chrono::March, 15d}};

// An editor showing a previous series of two pumps, Save enabled by an edit.
HPEditorState EditorWithPreviousSeries() {
    // The values differ from those a load sets: second pump selected, page 2 open and Save
    // enabled. Each reset, or its absence, can therefore be seen.
    HPEditorState editor;
    editor.editorPumps = {DistinctPump("old-1", 11), DistinctPump("old-2", 12)};
    editor.PumpNamesList = {{"old-1", "old-2"}, 1};
    editor.editorPumpCount = 2;
    editor.commands.saveEnabled = true;
    editor.commands.pumpDataTabsVisible = true;
    editor.commands.pumpDataTab = 2;
    return editor;
}

class EditorSeriesLoadingTest : public tests::PumpsFolderTest {
protected:
    // Only the path is formed here, when the fixture is constructed. The folder itself is emptied
    // and created afterwards in SetUp, so a file exists only once a test writes one.
    std::filesystem::path path_ = tests::PumpsFolder() / "QuarryAlpha.hpd";

    void WriteSeries(const std::vector<pump>& pumps) {
        WritePumpSeries(path_, kMaker, kSeries, pumps, static_cast<int16_t>(pumps.size()));
    }
};

TEST_F(EditorSeriesLoadingTest, AVersion1Point0SeriesOfThreePumps) {
    std::vector<pump> pumps = {DistinctPump("P-1", 1), DistinctPump("P-2", 2),
                               DistinctPump("P-3", 3)};
    WriteSeries(pumps);
    std::vector<std::string> lines = ReadLines(path_);
    // Turns the file just written into a version 1.0 one by replacing its heading; the rest stays
    // as the writer left it.
    lines[0] = "Quarry Works Alpha List Version 1.0";
    WriteLines(path_, lines);

    HPEditorState editor = EditorWithPreviousSeries();
    const SeriesLoadOutcome outcome = readPumps(editor, "QuarryAlpha");
    EXPECT_EQ(outcome.status, SeriesLoad::Loaded);
    EXPECT_EQ(outcome.message, std::nullopt);
    EXPECT_EQ(editor.PumpNamesList.items, (std::vector<std::string>{"P-1", "P-2", "P-3"}));
    EXPECT_EQ(editor.PumpNamesList.ListIndex, 0);
    EXPECT_EQ(editor.editorPumpCount, 3);
    ASSERT_EQ(editor.editorPumps.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) {
        pump expected = pumps[p];
        // The loaded pumps must carry the manufacturer and series records of the file, which
        // DistinctPump does not set. The additions must stand at their defaults for a version 1.0
        // file.
        expected.mfgInfo = kMaker;
        expected.seriesInfo = kSeries;
        SetAdditionsDefaults(expected);
        EXPECT_EQ(editor.editorPumps[p], expected) << p;
    }
    const EditorCommandState& commands = editor.commands;
    EXPECT_FALSE(commands.saveEnabled);
    EXPECT_TRUE(commands.removeEnabled && commands.copyEnabled && commands.clearEnabled &&
                commands.reorderEnabled);
    EXPECT_TRUE(commands.pumpDataTabsVisible);
    EXPECT_EQ(commands.pumpDataTab, 0);
    // Selecting pump 0 set its Test defaults.
    EXPECT_EQ(editor.test.testSourceEWT[kCooling], pumps[0].ewt(4).temperature);
    EXPECT_EQ(editor.test.testSourceEWT[kHeating], pumps[0].ewt(1).temperature);
}

// After loading an empty series the list and the pumps disagree: the list has no items and index
// -1, while the two earlier pumps and their count remain. Code that runs afterwards must go by the
// list to know whether a pump is shown.
TEST_F(EditorSeriesLoadingTest, AnEmptySeriesHidesThePagesAndKeepsThePumps) {
    WriteSeries({});
    HPEditorState editor = EditorWithPreviousSeries();
    EXPECT_EQ(readPumps(editor, "QuarryAlpha").status, SeriesLoad::Loaded);
    EXPECT_TRUE(editor.PumpNamesList.items.empty());
    EXPECT_EQ(editor.PumpNamesList.ListIndex, -1);
    EXPECT_FALSE(editor.commands.pumpDataTabsVisible);
    EXPECT_FALSE(editor.commands.saveEnabled);
    EXPECT_EQ(editor.editorPumps.size(), 2u);
    EXPECT_EQ(editor.editorPumpCount, 2);
}

TEST_F(EditorSeriesLoadingTest, AMissingFileKeepsThePreviousSeries) {
    HPEditorState editor = EditorWithPreviousSeries();
    const SeriesLoadOutcome outcome = readPumps(editor, "QuarryAlpha");
    EXPECT_EQ(outcome.status, SeriesLoad::FileMissing);
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_EQ(outcome.message->Text(tests::CatalogueText),
              "Pump file is missing.\r\r" + platform::PathText(path_));
    EXPECT_TRUE(editor.seriesFileMissing);
    EXPECT_EQ(editor.PumpNamesList.items, (std::vector<std::string>{"old-1", "old-2"}));
    // Unsaved edits of the previous series are still there, so Save must stay available.
    EXPECT_TRUE(editor.commands.saveEnabled);
}

TEST_F(EditorSeriesLoadingTest, AFileEndingInsideTheSecondPumpChangesNothing) {
    WriteSeries({DistinctPump("P-1", 1), DistinctPump("P-2", 2)});
    std::vector<std::string> lines = ReadLines(path_);
    // Keeps 13 heading lines, the 154 lines of the first pump and 40 of the second, 207 in all.
    // The read fails on the next one, which is why the message ends in 208.
    lines.resize(13 + 154 + 40);
    WriteLines(path_, lines);

    HPEditorState editor = EditorWithPreviousSeries();
    // The first pump can be read completely before the failure, so comparing with this copy shows
    // that a load takes effect as a whole or not at all.
    const HPEditorState before = editor;
    const SeriesLoadOutcome outcome = readPumps(editor, "QuarryAlpha");
    EXPECT_EQ(outcome.status, SeriesLoad::Failed);
    ASSERT_TRUE(outcome.message.has_value());
    EXPECT_EQ(outcome.message->Text(tests::CatalogueText),
              "Input past end of file - 62\r\r" + platform::PathText(path_) + ":208");
    EXPECT_FALSE(editor.seriesFileMissing);
    EXPECT_EQ(editor.PumpNamesList.items, before.PumpNamesList.items);
    EXPECT_EQ(editor.PumpNamesList.ListIndex, 1);
    EXPECT_EQ(editor.editorPumps, before.editorPumps);
    EXPECT_TRUE(editor.commands.saveEnabled);
    EXPECT_EQ(editor.commands.pumpDataTab, 2);
}

TEST_F(EditorSeriesLoadingTest, TheSeriesWriterWritesTheOpenEntrysRecords) {
    HPEditorState editor;
    editor.mfgCount = 2;
    editor.mfgList.resize(3);
    editor.mfgList[1].mfgInfo = kMaker;
    editor.mfgList[1].seriesCount = 2;
    editor.mfgList[1].seriesInfo(1) = kSeries;
    editor.currentMfgIndex = 1;
    editor.currentSeriesIndex = 1;
    pump own = DistinctPump("P-1", 1);
    // A marker: the writer must take the manufacturer from the open entry of mfgList, not from the
    // pump. If it used the pump's own record, this name would come back when the file is read.
    own.mfgInfo.mfgName = "not written";
    editor.editorPumps = {own};
    editor.PumpNamesList = {{"P-1"}, 0};
    editor.commands.saveEnabled = true;
    ASSERT_EQ(WritePumpSeriesFile(editor, "QuarryAlpha"), std::nullopt);
    EXPECT_FALSE(editor.commands.saveEnabled);

    // A new editor, so the records checked below can only have come from the file.
    HPEditorState reader;
    ASSERT_EQ(readPumps(reader, "QuarryAlpha").status, SeriesLoad::Loaded);
    EXPECT_EQ(reader.editorPumps[0].mfgInfo, kMaker);
    EXPECT_EQ(reader.editorPumps[0].seriesInfo, kSeries);
}

TEST(FindSeriesTest, SeriesAreFoundUnderTheirOwnManufacturer) {
    HPEditorState editor;
    editor.mfgCount = 2;
    // The list has one more slot than mfgCount. Index 2 below therefore exists in the vector but
    // lies past the counted manufacturers, and nothing is found there.
    editor.mfgList.resize(3);
    editor.mfgList[0].seriesCount = 2;
    editor.mfgList[0].seriesInfo(0) = {"Classic", "FirstClassic", kZeroDate};
    editor.mfgList[0].seriesInfo(1) = {"Compact", "FirstCompact", kZeroDate};
    editor.mfgList[1].seriesCount = 1;
    editor.mfgList[1].seriesInfo(0) = {"Compact", "SecondCompact", kZeroDate};

    // Both manufacturers have a series called Compact, at different positions, so a search that
    // ignored the manufacturer would return the wrong index for one of them.
    EXPECT_EQ(FindSeries(editor, 1, "Compact "), 0);
    EXPECT_EQ(FindSeries(editor, 0, "Compact "), 1);
    EXPECT_EQ(FindSeries(editor, 1, "Classic "), std::nullopt);
    EXPECT_EQ(FindSeries(editor, 2, "Compact "), std::nullopt);
    EXPECT_EQ(FindSeries(editor, 0, "Compact"), std::nullopt);  // the list text ends in a blank
    EXPECT_EQ(SeriesListText(editor.mfgList[0].seriesInfo(0)), "Classic ");
}

}  // namespace
}  // namespace heatpumps
