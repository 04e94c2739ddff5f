// Choosing manufacturers and series in the top lists, and deleting the open series.
#include "heatpumps/editor/tests/HPEditorFixture.h"

namespace hpeditor_tests {
namespace {

// These tests follow a choice in the top lists to the series it opens, through the reading of its
// file and the question about unsaved pumps, and then cover the deletion of the open series. A
// reply is set with answer before the action that raises the question. A test that needs its own
// catalogue, or a missing file, prepares the disk before the editor opens. MissingText builds the
// full warning for a file that is not there, so tests compare the exact text with its path.
QString MissingText(const std::filesystem::path& path) {
    return "Pump file is missing.\r\r" + QString::fromStdString(platform::PathText(path));
}

TEST_F(HPEditorTest, ChoosingAManufacturerListsItsSeriesAndReadsTheFirstUnseen) {
    open();
    choose("MfgCombo", " Alpha Air");
    EXPECT_EQ(rows("SeriesCombo"), (QStringList{" Select Series", " A1", " A2"}));
    EXPECT_EQ(combo("SeriesCombo").currentText(), " Select Series");
    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_FALSE(shown("PumpDataPicture"));
    const auto& state = editor->editorState();
    EXPECT_EQ(state.currentMfgIndex, 0);
    // The names of A1's three pumps are already loaded although the list still stands on its first
    // row and no pump frame is shown.
    EXPECT_EQ(state.PumpNamesList.items, (std::vector<std::string>{"P-36", "P-48", "P-60"}));
    EXPECT_FALSE(enabled("SaveCommand"));

    choose("MfgCombo", " Gamma Geo");
    EXPECT_EQ(rows("SeriesCombo"), (QStringList{" Select Series", " G1"}));
    EXPECT_EQ(editor->editorState().currentMfgIndex, 1);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HPEditorTest, TypingARowsTextChoosesNothing) {
    open();
    QLineEdit& typed = *combo("MfgCombo").lineEdit();
    typed.selectAll();
    // The text matches a row exactly, so a list that took typed text as a choice would move from
    // row 0 to row 3 and read Gamma Geo.
    QTest::keyClicks(&typed, " Gamma Geo");
    QTest::keyClick(&typed, Qt::Key_Return);
    EXPECT_EQ(combo("MfgCombo").currentIndex(), 0);
    EXPECT_EQ(combo("SeriesCombo").count(), 0);
    EXPECT_TRUE(editor->editorState().editorPumps.empty());
}

TEST_F(HPEditorTest, TheNewSeriesRowOpensTheEntryFrameAndReadsNothing) {
    open();
    // Choosing a manufacturer first gives the series list rows, so the next step has something to
    // clear.
    choose("MfgCombo", " Alpha Air");
    choose("MfgCombo", " -- New Series --");
    EXPECT_EQ(combo("SeriesCombo").count(), 0);
    // The list has no rows here; the text is only a caption shown in its edit field.
    EXPECT_EQ(combo("SeriesCombo").currentText(), " Series Name");
    EXPECT_TRUE(shown("PumpInfoPicture"));
    // The inner part with the entry fields waits for a row in the second manufacturer list, which
    // still stands at row 0.
    EXPECT_FALSE(shown("InsidePumpInfoPicture"));
    EXPECT_FALSE(shown("NoInfoPicture"));
    EXPECT_EQ(combo("SelectMfgCombo").currentIndex(), 0);
    EXPECT_TRUE(enabled("SelectMfgCombo"));

    choose("MfgCombo", " Select Manufacturer or 'New Series'");
    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_FALSE(shown("PumpInfoPicture"));
}

TEST_F(HPEditorTest, ChoosingASeriesOpensItOnItsFirstPump) {
    openSeries("Gamma Geo", "G1");
    EXPECT_TRUE(shown("PumpDataPicture"));
    EXPECT_FALSE(shown("NoInfoPicture"));
    EXPECT_TRUE(shown("PumpDataTabs"));
    EXPECT_EQ(find<QTabWidget>("PumpDataTabs").currentIndex(), 0);
    EXPECT_EQ(pumpNames(), (QStringList{"G-24", "G-30"}));
    EXPECT_EQ(pumpList().currentRow(), 0);
    EXPECT_EQ(text("PumpModelText"), "G-24");
    // These commands work on pumps, so an open series with pumps enables them, while SaveCommand
    // waits for a change.
    for (const char* name : {"CopyCommand", "RemoveCommand", "ReorderCommand", "ClearCommand"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    EXPECT_FALSE(enabled("SaveCommand"));
    EXPECT_EQ(editor->editorState().currentMfgIndex, 1);
    EXPECT_EQ(editor->editorState().currentSeriesIndex, 0);

    // Going back to the first row closes the view again; nothing was edited, so no question comes
    // up.
    choose("SeriesCombo", " Select Series");
    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_FALSE(shown("PumpDataPicture"));
}

TEST_F(HPEditorTest, AMissingSeriesFileIsReportedAndLeavesTheStartView) {
    auto catalogue = StandardCatalogue();
    // The index still lists A2, but its file is not written, so the gap shows only when the series
    // is read.
    catalogue[0].series[1].writeFile = false;  // A2
    WriteCatalogue(catalogue);
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "Renamed");
    // The reply is for the question about the renamed pump. It is the first message, and the
    // warning about the missing file is the second.
    answer(platform::Answer::No);
    choose("SeriesCombo", " A2");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, MissingText(SeriesFile("AlphaA2")));
    EXPECT_EQ(dialogs.messages[1].icon, platform::Icon::Warning);
    EXPECT_EQ(combo("SeriesCombo").currentIndex(), 0);
    EXPECT_TRUE(shown("NoInfoPicture"));
    // The edits were declined and A2 could not be read, so nothing is left to save.
    EXPECT_FALSE(enabled("SaveCommand"));
    // The flag is down again once the choice has been handled, although the file was missing.
    EXPECT_FALSE(editor->editorState().seriesFileMissing);
}

TEST_F(HPEditorTest, AMissingFirstSeriesWarnsOnceAndTheOthersStillOpen) {
    auto catalogue = StandardCatalogue();
    catalogue[0].series[0].writeFile = false;  // A1
    WriteCatalogue(catalogue);
    open();
    choose("MfgCombo", " Alpha Air");
    // Choosing the manufacturer reads its first series at once, so the warning comes before any
    // series is chosen.
    EXPECT_EQ(messageTexts(), QStringList{MissingText(SeriesFile("AlphaA1"))});
    EXPECT_FALSE(enabled("SaveCommand"));
    choose("SeriesCombo", " A2");
    // The count stays at one: opening A2 does not report A1 again.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(shown("PumpDataPicture"));
    EXPECT_EQ(pumpNames(), QStringList{"W-10"});
}

TEST_F(HPEditorTest, AMissingIndexLeavesOnlyTheFixedRows) {
    std::filesystem::remove(heatpumps::PumpListPath());
    open();
    EXPECT_EQ(messageTexts(), QStringList{MissingText(heatpumps::PumpListPath())});
    EXPECT_EQ(rows("MfgCombo"),
              (QStringList{" Select Manufacturer or 'New Series'", " -- New Series --"}));
    // Both manufacturer lists keep their two fixed rows, so a first manufacturer can still be
    // entered.
    EXPECT_EQ(rows("SelectMfgCombo").size(), 2);
}

TEST_F(HPEditorTest, ASeriesNameOfTwoManufacturersOpensTheChosenManufacturersSeries) {
    // Both manufacturers have a series called S. A search by series name alone would find Alpha
    // Air's for both cases, so the second case is the one that tells the two ways apart.
    const struct {
        const char* maker;
        int16_t index;
        std::string file;
        std::string otherFile;
        std::string pump;
    } cases[] = {
        {"Alpha Air", 0, "AlphaS", "GammaS", "alpha pump"},
        {"Gamma Geo", 1, "GammaS", "AlphaS", "gamma pump"},
    };
    for (const auto& c : cases) {
        // Written anew for each case, because the case before has saved "edited" into one of these
        // files and the last check needs the other file unedited.
        WriteCatalogue({{"Alpha Air", {{"S", "AlphaS", {RatedPump("alpha pump")}}}},
                        {"Gamma Geo", {{"S", "GammaS", {RatedPump("gamma pump")}}}}});
        openSeries(c.maker, "S");
        EXPECT_EQ(pumpNames(), QStringList{QString::fromStdString(c.pump)}) << c.maker;
        EXPECT_EQ(editor->editorState().currentMfgIndex, c.index) << c.maker;
        // A save writes the series that was read, and only that one.
        type("PumpModelText", "edited");
        press("SaveCommand");
        EXPECT_EQ(ReadSeries(c.file).pumps.at(0).name, "edited") << c.maker;
        EXPECT_NE(ReadSeries(c.otherFile).pumps.at(0).name, "edited") << c.maker;
    }
}

TEST_F(HPEditorTest, SwitchingSeriesWithUnsavedPumpsAsksFirst) {
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "Renamed");

    // Cancel: the list shows the new row, the old series stays open with its edits.
    answer(platform::Answer::Cancel);
    choose("SeriesCombo", " A2");
    EXPECT_EQ(combo("SeriesCombo").currentText(), " A2");
    EXPECT_EQ(pumpNames().at(0), "Renamed");
    EXPECT_TRUE(enabled("SaveCommand"));

    // Yes: saved before the switch.
    answer(platform::Answer::Yes);
    // Changing the manufacturer also leaves the open series, so it raises the same question as
    // changing the series.
    choose("MfgCombo", " Gamma Geo");
    EXPECT_EQ(ReadSeries("AlphaA1").pumps.at(0).name, "Renamed");
    EXPECT_FALSE(enabled("SaveCommand"));
    // One question for each of the two switches; saving added no message of its own.
    EXPECT_EQ(dialogs.messages.size(), 2u);
}

// --- deletion ---------------------------------------------------------------------------------

TEST_F(HPEditorTest, DeletionAnsweredNoChangesNothing) {
    openSeries("Alpha Air", "A2");
    const std::string before = heatpumps::tests::ReadBytes(heatpumps::PumpListPath());
    answer(platform::Answer::No);
    press("DeleteSeriesCommand");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Are you certain you want to completely delete this series?");
    EXPECT_EQ(dialogs.messages[0].title, "Series Deletion");
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_EQ(heatpumps::tests::ReadBytes(heatpumps::PumpListPath()), before);
    EXPECT_TRUE(shown("PumpDataPicture"));
    // The first row, A1 and A2 are all still there.
    EXPECT_EQ(rows("SeriesCombo").size(), 3);
}

TEST_F(HPEditorTest, DeletingTheMiddleSeriesMovesTheLastUp) {
    WriteCatalogue({{"Alpha Air",
                     {{"A1", "AlphaA1", {RatedPump("one")}},
                      {"A2", "AlphaA2", {RatedPump("two")}},
                      {"A3", "AlphaA3", {RatedPump("three")}}}}});
    openSeries("Alpha Air", "A2");
    answer(platform::Answer::Yes);
    press("DeleteSeriesCommand");
    const auto index = ReadIndex();
    ASSERT_EQ(index.entries.size(), 1u);
    ASSERT_EQ(index.entries[0].seriesCount, 2);
    EXPECT_EQ(index.entries[0].seriesInfo(0).FileName, "AlphaA1");
    // A3 moves from index 2 into the slot A2 left at index 1, and the count drops from three to
    // two.
    EXPECT_EQ(index.entries[0].seriesInfo(1).FileName, "AlphaA3");
    // Deletion takes the series out of the index only; its file stays in the pumps folder and can
    // be entered again later.
    EXPECT_TRUE(std::filesystem::exists(SeriesFile("AlphaA2")));
    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_EQ(pumpList().count(), 0);
    EXPECT_EQ(combo("SeriesCombo").currentText(), " Series Name");
    // The editor's own total has to follow the index on disk, here from three to two.
    EXPECT_EQ(editor->editorState().totalSeriesCount, 2);

    choose("MfgCombo", " Alpha Air");
    EXPECT_EQ(rows("SeriesCombo"), (QStringList{" Select Series", " A1", " A3"}));
}

TEST_F(HPEditorTest, DeletingAManufacturersOnlySeriesRemovesTheManufacturer) {
    WriteCatalogue({{"Alpha Air", {{"A1", "AlphaA1", {RatedPump("one")}}}},
                    {"Beta Build", {{"B1", "BetaB1", {RatedPump("two")}}}},
                    {"Gamma Geo", {{"G1", "GammaG1", {RatedPump("three")}}}}});
    openSeries("Beta Build", "B1");
    answer(platform::Answer::Yes);
    press("DeleteSeriesCommand");
    const auto index = ReadIndex();
    ASSERT_EQ(index.entries.size(), 2u);
    // B1 was Beta Build's only series, so the whole entry goes and Gamma Geo moves from index 2 to
    // 1, bringing its own series along.
    EXPECT_EQ(index.entries[0].mfgInfo.mfgName, "Alpha Air");
    EXPECT_EQ(index.entries[1].mfgInfo.mfgName, "Gamma Geo");
    EXPECT_EQ(index.entries[1].seriesInfo(0).FileName, "GammaG1");
    const QStringList expected = {" Select Manufacturer or 'New Series'", " -- New Series --",
                                  " Alpha Air", " Gamma Geo"};
    EXPECT_EQ(rows("MfgCombo"), expected);
    // Only the manufacturer rows are compared between the two lists, so the two fixed rows are
    // skipped.
    EXPECT_EQ(rows("SelectMfgCombo").mid(2), expected.mid(2));
    EXPECT_EQ(editor->editorState().mfgCount, 2);
}

TEST_F(HPEditorTest, DeletingTheLastSeriesLeavesAnEmptyIndex) {
    WriteCatalogue({{"Alpha Air", {{"A1", "AlphaA1", {RatedPump("one")}}}}});
    openSeries("Alpha Air", "A1");
    // Leaves an unsaved edit in the series about to be deleted, so the end of the test can show
    // that it is dropped with it.
    type("PumpModelText", "unsaved");
    answer(platform::Answer::Yes);
    press("DeleteSeriesCommand");
    // The second line of the index holds the count, so an empty index is still a file with its
    // heading and a zero, not a missing one.
    EXPECT_EQ(heatpumps::tests::ReadLines(heatpumps::PumpListPath()).at(1), "0");
    EXPECT_TRUE(ReadIndex().entries.empty());
    // The dropped series' edits are not offered for saving.
    EXPECT_FALSE(enabled("SaveCommand"));
    // Closing would ask about unsaved pumps if the edit were still pending. It succeeds, and the
    // only message remains the deletion question.
    EXPECT_TRUE(editor->Unload());
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

}  // namespace
}  // namespace hpeditor_tests
