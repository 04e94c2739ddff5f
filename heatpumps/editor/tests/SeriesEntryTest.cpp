// The Pump Information frame: new manufacturers, new series, edits of the open series, the
// refused entries and Cancel.
#include <QDateEdit>

#include "heatpumps/editor/tests/HPEditorFixture.h"

namespace hpeditor_tests {
namespace {

// The tests drive the series entry frame through its widgets, then check the widgets, the editor's
// state and the files in the pumps folder. A row of the manufacturer list has to be chosen before
// fill is called, and ProceedCommand or CancelCommand ends the entry. Edits of an existing series
// go in through openSeries and EditSeriesCommand instead. Unless a test writes its own catalogue,
// it starts from Alpha Air with A1 and A2, and Gamma Geo with G1.
class SeriesEntryTest : public HPEditorTest {
protected:
    // Opens the frame on "-- New Series --" and chooses a row of its manufacturer list.
    void startEntry(const QString& manufacturerRow) {
        open();
        // The order matters: this row opens the frame that holds SelectMfgCombo, and the frame's
        // inner part stays hidden until a row is chosen there. List rows begin with a space, so
        // the texts passed here carry it too.
        choose("MfgCombo", " -- New Series --");
        choose("SelectMfgCombo", manufacturerRow);
    }
    // Types the manufacturer's fields from index 0 upwards, then the series name and the file
    // name. {"Beta Build", "1 Way"} fills ManufacturerAddressText(0) and (1) and leaves the others
    // alone. An empty vector is for a known manufacturer, whose name box is read-only.
    void fill(const std::vector<QString>& manufacturer, const QString& series,
              const QString& file) {
        for (std::size_t k = 0; k < manufacturer.size(); ++k) {
            type(QStringLiteral("ManufacturerAddressText(%1)").arg(k), manufacturer[k]);
        }
        type("SeriesInfoText(0)", series);
        type("SeriesInfoText(1)", file);
        // Leaving the box is what cuts the file name at its first dot, so the entry is in its
        // final form before a test presses Proceed.
        leave("SeriesInfoText(1)");
    }
    // Keeps the order of the index, so one comparison checks the sorting as well as the number of
    // manufacturers.
    std::vector<std::string> indexNames() const {
        std::vector<std::string> names;
        for (const auto& entry : ReadIndex().entries) names.push_back(entry.mfgInfo.mfgName);
        return names;
    }
};

TEST_F(SeriesEntryTest, ANewManufacturerIsSortedInWithAnEmptySeriesFile) {
    startEntry(" -- New Manufacturer --");
    EXPECT_TRUE(shown("InsidePumpInfoPicture"));
    EXPECT_FALSE(box("ManufacturerAddressText(0)").isReadOnly());
    EXPECT_EQ(find<QDateEdit>("SeriesInfoDTPicker").date(), QDate::currentDate());
    EXPECT_EQ(editor->seriesEntryMode(), "newMfg");
    fill({"Beta Build", "1 Way"}, "B1", "BetaB1");
    press("ProceedCommand");

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha Air", "Beta Build", "Gamma Geo"}));
    const auto index = ReadIndex();
    EXPECT_EQ(index.entries[1].mfgInfo.addressLine1, "1 Way");
    EXPECT_EQ(index.entries[1].seriesInfo(0).FileName, "BetaB1");
    // A1, A2 and G1 were there before, so the new series makes four.
    EXPECT_EQ(index.totalSeriesCount, 4);
    // Beta Build sorts between the two known manufacturers, so it takes index 1 and Gamma Geo
    // moves to 2. The open position has to follow the sorted place and not the end of the list.
    EXPECT_EQ(editor->editorState().currentMfgIndex, 1);
    EXPECT_EQ(editor->editorState().currentSeriesIndex, 0);
    EXPECT_EQ(combo("MfgCombo").currentText(), " Beta Build");
    EXPECT_EQ(combo("SeriesCombo").currentText(), " B1");
    EXPECT_TRUE(shown("PumpDataPicture"));
    // The series is open but has no pump to show, so its frame appears without the tabs, and there
    // is nothing to copy or save.
    EXPECT_FALSE(shown("PumpDataTabs"));
    EXPECT_EQ(pumpList().count(), 0);
    EXPECT_FALSE(enabled("SaveCommand"));
    EXPECT_FALSE(enabled("CopyCommand"));
    // The raw lines are compared to pin the text of an empty series file: a heading built from the
    // manufacturer and series names, then the pump count.
    const auto lines = heatpumps::tests::ReadLines(SeriesFile("BetaB1"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Beta Build B1 List Version 6.5");
    EXPECT_EQ(lines[1], "0");
}

TEST_F(SeriesEntryTest, RefusedEntriesShowOneMessageAndWriteNothing) {
    struct Case {
        const char* manufacturerRow;
        const char* name;  // typed only for a new manufacturer
        const char* series;
        const char* file;
        const char* message;
    };
    // Series names are checked within the chosen manufacturer, file names against the whole index.
    // That is why A9 under Alpha Air is refused for GammaG1, a file that belongs to Gamma Geo.
    const Case cases[] = {
        {" -- New Manufacturer --", "Beta Build", "", "BetaB1", "Please recheck the entry fields."},
        {" -- New Manufacturer --", "Alpha Air", "B1", "BetaB1", "Manufacturer already exists."},
        // An empty field and a duplicate name: only the first check speaks.
        {" -- New Manufacturer --", "Alpha Air", "", "BetaB1", "Please recheck the entry fields."},
        {" Alpha Air", nullptr, "A1", "AlphaNew", "Series name already exists."},
        {" Alpha Air", nullptr, "A9", "GammaG1", "Filename already exists."},
        {" -- New Manufacturer --", "Beta Build", "B1", "AlphaA2", "Filename already exists."},
        // A file name may not leave the pumps folder.
        {" -- New Manufacturer --", "Beta Build", "B1", "x/y", "Please recheck the entry fields."},
    };
    // Taken before the editor opens, so a write by any of the refused entries would show as a
    // difference at the end.
    const std::string index = heatpumps::tests::ReadBytes(heatpumps::PumpListPath());
    // One editor serves all the cases, so each entry after the first also shows that a refusal
    // leaves the frame usable.
    open();
    for (const Case& c : cases) {
        dialogs.messages.clear();
        choose("MfgCombo", " -- New Series --");
        choose("SelectMfgCombo", c.manufacturerRow);
        // A null name becomes an empty vector, which leaves the read-only manufacturer box
        // untouched.
        fill(c.name != nullptr ? std::vector<QString>{c.name} : std::vector<QString>{}, c.series,
             c.file);
        press("ProceedCommand");
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.series << " " << c.file;
        EXPECT_EQ(dialogs.messages[0].text, c.message) << c.file;
        EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
        EXPECT_TRUE(shown("InsidePumpInfoPicture"));
        // A refused entry stays in the boxes for correction; even "x/y" is still there as typed.
        EXPECT_EQ(text("SeriesInfoText(1)"), c.file);
    }
    EXPECT_EQ(heatpumps::tests::ReadBytes(heatpumps::PumpListPath()), index);
    // BetaB1 is the file name of the first three cases, so its absence shows that the checks come
    // before any series file is written.
    EXPECT_FALSE(std::filesystem::exists(SeriesFile("BetaB1")));
}

TEST_F(SeriesEntryTest, NamesCompareExactlyAndSortWithoutCase) {
    WriteCatalogue({{"Acme", {{"A1", "AcmeA1", {RatedPump("one")}}}},
                    {"Zeta", {{"Z1", "ZetaZ1", {RatedPump("two")}}}}});
    startEntry(" -- New Manufacturer --");
    // ACME differs from Acme only in case. The exact comparison takes it as a new manufacturer,
    // while the sort treats the two as equal.
    fill({"ACME"}, "A1", "ACMEA1");
    press("ProceedCommand");
    startEntry(" -- New Manufacturer --");
    // A single space is not an empty field, so it passes the entry check, and it sorts before the
    // letters.
    fill({" "}, "Blank", "BlankB1");
    press("ProceedCommand");
    EXPECT_TRUE(dialogs.messages.empty());
    // Equal names are never exchanged with each other, but exchanges around them move them.
    EXPECT_EQ(indexNames(), (std::vector<std::string>{" ", "ACME", "Acme", "Zeta"}));
}

TEST_F(SeriesEntryTest, TheFileNameIsCutAtItsFirstDot) {
    startEntry(" -- New Manufacturer --");
    type("SeriesInfoText(1)", "Series1.hpd");
    leave("SeriesInfoText(1)");
    EXPECT_EQ(text("SeriesInfoText(1)"), "Series1");
    // Nothing stands before the first dot, so the cut leaves an empty name, which Proceed then
    // refuses like any other empty field.
    type("SeriesInfoText(1)", ".hpd");
    // The series name box is the one named here, yet the file name is cut all the same.
    leave("SeriesInfoText(0)");
    EXPECT_EQ(text("SeriesInfoText(1)"), "");
    type("ManufacturerAddressText(0)", "Beta Build");
    type("SeriesInfoText(0)", "B1");
    press("ProceedCommand");
    EXPECT_EQ(messageTexts(), QStringList{"Please recheck the entry fields."});
}

TEST_F(SeriesEntryTest, ANewSeriesOfAManufacturerIsSortedIntoItsSeries) {
    startEntry(" Alpha Air");
    EXPECT_EQ(editor->seriesEntryMode(), "newSeries");
    EXPECT_EQ(text("ManufacturerAddressText(0)"), "Alpha Air");
    EXPECT_EQ(text("ManufacturerAddressText(1)"), "Alpha Air Street");
    // A known manufacturer's name is filled in from the index and locked, so a new series cannot
    // rename it.
    EXPECT_TRUE(box("ManufacturerAddressText(0)").isReadOnly());
    // Another manufacturer's series name is free.
    fill({}, "G1", "AlphaG1");
    press("ProceedCommand");
    EXPECT_TRUE(dialogs.messages.empty());
    const auto index = ReadIndex();
    // G1 sorts after A1 and A2, so it becomes the third series, at index 2.
    ASSERT_EQ(index.entries[0].seriesCount, 3);
    EXPECT_EQ(index.entries[0].seriesInfo(2).seriesName, "G1");
    EXPECT_EQ(editor->editorState().currentMfgIndex, 0);
    EXPECT_EQ(editor->editorState().currentSeriesIndex, 2);
    EXPECT_EQ(combo("SeriesCombo").currentText(), " G1");
    EXPECT_EQ(ReadSeries("AlphaG1").pumps.size(), 0u);
    EXPECT_EQ(heatpumps::tests::ReadLines(SeriesFile("AlphaG1")).size(), 2u);
}

TEST_F(SeriesEntryTest, ASeriesFileAlreadyOnDiskIsOpenedNotWritten) {
    // The file of a deleted series stays in the pumps folder.
    heatpumps::WritePumpSeries(SeriesFile("OldFile"), {"Someone", "", "", "", ""},
                               {"Old", "OldFile", kEntryDate},
                               {RatedPump("kept-1"), RatedPump("kept-2")}, 2);
    const std::string bytes = heatpumps::tests::ReadBytes(SeriesFile("OldFile"));
    startEntry(" Gamma Geo");
    // G0 sorts before G1, so the new series is expected at index 0 of Gamma Geo.
    fill({}, "G0", "OldFile");
    press("ProceedCommand");
    EXPECT_EQ(editor->seriesEntryMode(), "Return");
    // The pumps come from the file found on disk, so the series opens on its first pump and not in
    // the empty state of a newly made file.
    EXPECT_EQ(pumpNames(), (QStringList{"kept-1", "kept-2"}));
    EXPECT_TRUE(shown("PumpDataTabs"));
    EXPECT_EQ(text("PumpModelText"), "kept-1");
    // The file still names Someone as its manufacturer: taking it into the index under Gamma Geo
    // does not rewrite it.
    EXPECT_EQ(heatpumps::tests::ReadBytes(SeriesFile("OldFile")), bytes);
    EXPECT_EQ(ReadIndex().entries[1].seriesInfo(0).FileName, "OldFile");
}

TEST_F(SeriesEntryTest, ANewManufacturersEmptyFieldsComeFromTheFilesFirstPump) {
    heatpumps::WritePumpSeries(SeriesFile("Found"),
                               {"Filed Name", "Filed Street", "Filed Town", "Filed Land", "1"},
                               {"F", "Found", kEntryDate}, {RatedPump("found")}, 1);
    startEntry(" -- New Manufacturer --");
    // What is typed wins and only blanks are filled. The empty street becomes "Filed Street" and
    // the untouched country "Filed Land", while "Typed Town" stays although the file says "Filed
    // Town".
    fill({"Beta Build", "", "Typed Town"}, "B1", "Found");
    press("ProceedCommand");
    const auto beta = ReadIndex().entries[1].mfgInfo;
    EXPECT_EQ(beta.mfgName, "Beta Build");
    EXPECT_EQ(beta.addressLine1, "Filed Street");
    EXPECT_EQ(beta.addressLine2, "Typed Town");
    EXPECT_EQ(beta.country, "Filed Land");
    EXPECT_EQ(editor->seriesEntryMode(), "Return");
    EXPECT_EQ(pumpNames(), QStringList{"found"});
}

TEST_F(SeriesEntryTest, AnEditWithoutChangesRewritesTheSeriesAndTheIndex) {
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "unsaved edit");
    // With the index file gone, the two entries read back at the end can only come from what the
    // editor holds in memory.
    std::filesystem::remove(heatpumps::PumpListPath());
    press("EditSeriesCommand");
    EXPECT_TRUE(shown("InsidePumpInfoPicture"));
    EXPECT_FALSE(enabled("SelectMfgCombo"));
    EXPECT_EQ(combo("SelectMfgCombo").currentText(), " Alpha Air");
    EXPECT_EQ(find<QPushButton>("ProceedCommand").text(), "Return");
    EXPECT_EQ(text("SeriesInfoText(1)"), "AlphaA1");
    // An edit shows the date stored with the series, where a new entry starts with today's.
    EXPECT_EQ(find<QDateEdit>("SeriesInfoDTPicker").date(), QDate(2024, 5, 1));

    press("ProceedCommand");
    EXPECT_TRUE(dialogs.messages.empty());
    // The pump edit made before the frame was opened goes into the rewritten file as well, which
    // is why SaveCommand ends up disabled.
    EXPECT_EQ(ReadSeries("AlphaA1").pumps.at(0).name, "unsaved edit");
    EXPECT_EQ(ReadIndex().entries.size(), 2u);
    EXPECT_FALSE(enabled("SaveCommand"));
    EXPECT_TRUE(enabled("SelectMfgCombo"));
    EXPECT_TRUE(shown("PumpDataPicture"));
    EXPECT_TRUE(shown("PumpDataTabs"));
}

TEST_F(SeriesEntryTest, RenamingTheLastManufacturerToSortFirstMovesItsEntry) {
    openSeries("Gamma Geo", "G1");
    press("EditSeriesCommand");
    type("ManufacturerAddressText(0)", "Aardvark");
    press("ProceedCommand");
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Aardvark", "Alpha Air"}));
    // The entry moves from index 1 to 0. If the open position stayed at 1, later edits would land
    // on Alpha Air.
    EXPECT_EQ(editor->editorState().currentMfgIndex, 0);
    EXPECT_EQ(combo("MfgCombo").currentText(), " Aardvark");
    EXPECT_EQ(combo("SeriesCombo").currentText(), " G1");
    // The series file carries the manufacturer's name too, so the rename has to reach it without
    // losing the two pumps.
    const auto written = ReadSeries("GammaG1");
    EXPECT_EQ(written.mfgInfo.mfgName, "Aardvark");
    EXPECT_EQ(written.pumps.size(), 2u);
}

TEST_F(SeriesEntryTest, ANewFileNameWritesThePumpsThereAndKeepsTheOldFile) {
    openSeries("Alpha Air", "A1");
    press("EditSeriesCommand");
    type("SeriesInfoText(1)", "AlphaRenamed");
    press("ProceedCommand");
    // All three pumps of A1 go to the new file; the index then points there, and the old file is
    // merely no longer listed.
    EXPECT_EQ(ReadSeries("AlphaRenamed").pumps.size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(SeriesFile("AlphaA1")));
    EXPECT_EQ(ReadIndex().entries[0].seriesInfo(0).FileName, "AlphaRenamed");
}

TEST_F(SeriesEntryTest, AnEditMayNotTakeAnotherSeriesFileName) {
    openSeries("Alpha Air", "A1");
    press("EditSeriesCommand");
    // Gamma's series stands at the open series' position, under another manufacturer.
    type("SeriesInfoText(1)", "GammaG1");
    press("ProceedCommand");
    EXPECT_EQ(messageTexts(), QStringList{"Filename already exists."});
    // Both names now belong to Alpha Air's other series. Only the series name is reported, because
    // that check comes before the one for the file name.
    type("SeriesInfoText(0)", "A2");
    type("SeriesInfoText(1)", "AlphaA2");
    press("ProceedCommand");
    EXPECT_EQ(messageTexts().last(), "Series name already exists.");
    EXPECT_EQ(ReadIndex().entries[0].seriesInfo(0).FileName, "AlphaA1");
}

TEST_F(SeriesEntryTest, AMissingPumpsFolderIsMadeForTheNewSeries) {
    startEntry(" -- New Manufacturer --");
    // The folder goes after the editor has read the index, so the entry starts with full lists and
    // only the writing meets the missing folder.
    std::filesystem::remove_all(PumpsFolder());
    fill({"Beta Build"}, "B1", "BetaB1");
    press("ProceedCommand");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(SeriesFile("BetaB1")));
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha Air", "Beta Build", "Gamma Geo"}));
}

TEST_F(SeriesEntryTest, ASeriesFileThatCannotBeWrittenKeepsItOutOfTheIndex) {
    // A folder in the file's place cannot be replaced by the written file.
    std::filesystem::create_directories(SeriesFile("BetaB1") / "inside");
    startEntry(" -- New Manufacturer --");
    fill({"Beta Build"}, "B1", "BetaB1");
    press("ProceedCommand");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.contains("BetaB1.hpd"))
        << dialogs.messages[0].text.toStdString();
    // The series file is written before the index, so a failure there leaves no entry pointing to
    // a file that was never made.
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha Air", "Gamma Geo"}));
    // Two fixed rows and the two old manufacturers: the failed entry is not left in the list
    // either.
    EXPECT_EQ(rows("MfgCombo").size(), 4);
    EXPECT_TRUE(shown("PumpInfoPicture"));
    EXPECT_TRUE(enabled("SaveCommand"));

    // Once the obstacle is gone the same entry goes through.
    std::filesystem::remove_all(SeriesFile("BetaB1"));
    press("ProceedCommand");
    // Still the one message from the first attempt, so the second one raised none.
    EXPECT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(indexNames(), (std::vector<std::string>{"Alpha Air", "Beta Build", "Gamma Geo"}));
}

TEST_F(SeriesEntryTest, CancelDropsTheEntry) {
    openSeries("Alpha Air", "A1");
    press("EditSeriesCommand");
    type("ManufacturerAddressText(0)", "Dropped");
    press("CancelCommand");
    // Cancelling an edit goes back to the series that was open. Cancelling a new entry, further
    // down, has no open series to return to and ends in the start view.
    EXPECT_TRUE(shown("PumpDataPicture"));
    EXPECT_FALSE(shown("PumpInfoPicture"));
    EXPECT_EQ(ReadIndex().entries[0].mfgInfo.mfgName, "Alpha Air");

    choose("MfgCombo", " -- New Series --");
    choose("SelectMfgCombo", " -- New Manufacturer --");
    type("ManufacturerAddressText(0)", "Dropped");
    press("CancelCommand");
    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_FALSE(shown("PumpInfoPicture"));
    EXPECT_EQ(rows("MfgCombo").size(), 4);
}

}  // namespace
}  // namespace hpeditor_tests
