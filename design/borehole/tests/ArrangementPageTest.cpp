// The arrangement page: rows and borehole count, separation, bores per circuit and the fixed
// length mode; and the grid file controls with the grid data list. The separation's range and
// zero rules are in EntryRulesTest.
#include <QListWidget>
#include <QTimer>

#include "design/borehole/frmGridFileData.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"

namespace borehole_tests {
namespace {

// One window serves all the cases, so their order matters: an entry that is refused is checked
// against the rows the case before it left behind.
TEST_F(BoreholeWindowTest, RowsGiveTheBoreholeCountAndMirrorEachOther) {
    frmBHDesign& w = newWindow();
    // Rows are whole: the count and the g-function's field are the same.
    struct Case {
        const char* typed;
        double rows;
        int16_t count;  // with 4 rows down
        const char* shown;
    };
    // The rows down are set first because the expected counts are the rows across times 4, as in 3
    // x 4 = 12.
    type(w, "PAPatternRowsText(1)", "4");
    // A half goes to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. 8191 x 4 = 32764 still
    // fits the int16_t count and 8192 x 4 = 32768 does not, so 8192 and 1e9 both leave 8191. A
    // negative entry is not refused in that way: -2 replaces the 8191 with 1.
    for (const Case& c : {Case{"2.7", 3, 12, "3"}, Case{"2.5", 2, 8, "2"}, Case{"3.5", 4, 16, "4"},
                          Case{"8191", 8191, 32764, "8191"},
                          // More than 32,767 boreholes: the rows stay as they were.
                          Case{"8192", 8191, 32764, "8191"}, Case{"1e9", 8191, 32764, "8191"},
                          Case{"-2", 1, 4, "1"}}) {
        SCOPED_TRACE(c.typed);
        type(w, "PAPatternRowsText(0)", c.typed);
        leave(w, "PAPatternRowsText(0)");
        EXPECT_DOUBLE_EQ(w.design().patternRows[0], c.rows);
        EXPECT_EQ(w.design().boreholeNumber, c.count);
        EXPECT_EQ(text(w, "PAPatternRowsText(0)"), c.shown);
        EXPECT_EQ(text(w, "PAPatternRowsText(2)"), c.shown);
        EXPECT_EQ(text(w, "CABoreholeNumberLabel(4)"), QString::number(c.count));
        EXPECT_EQ(text(w, "CABoreholeNumberLabel(6)"), QString::number(c.count));
    }

    // A zero is taken while the box is still being edited and brings the count to 0; leaving the
    // box is what puts the rows back to 1, in the design and on the screen.
    type(w, "PAPatternRowsText(1)", "0");
    EXPECT_EQ(w.design().boreholeNumber, 0);
    leave(w, "PAPatternRowsText(1)");
    EXPECT_DOUBLE_EQ(w.design().patternRows[1], 1);
    EXPECT_EQ(text(w, "PAPatternRowsText(1)"), "1");
}

TEST_F(BoreholeWindowTest, BoresPerCircuitAreKeptInRange) {
    frmBHDesign& w = newWindow();
    struct Case {
        const char* typed;
        int16_t stored;
        const char* shown;
    };
    // Shown, once the box is left, as the whole count kept.
    const Case cases[] = {{"4", 1, "1"}, {"3.5", 1, "1"}, {"2.5", 2, "2"}, {"3", 3, "3"}};
    for (const Case& c : cases) {
        type(w, "PABoresPerParallelLoopText", c.typed);
        leave(w, "PABoresPerParallelLoopText");
        EXPECT_EQ(w.design().boresPerParallelLoop, c.stored) << c.typed;
        EXPECT_EQ(text(w, "PABoresPerParallelLoopText"), c.shown) << c.typed;
    }
    // The last case left 3 in the box, so the 1 expected here shows that a zero resets the count
    // and does not keep the previous one.
    type(w, "PABoresPerParallelLoopText", "0");
    leave(w, "PABoresPerParallelLoopText");
    EXPECT_EQ(w.design().boresPerParallelLoop, 1);
}

TEST_F(BoreholeWindowTest, TheFixedLengthModeKeepsTheUsersTemperaturesAside) {
    frmBHDesign& w = newWindow();
    // The check box and the pair of length mode options show the same mode: ticking the one
    // selects option 0 of the other, and option 1 further down switches the mode off again.
    clickOn(w, "PAFixedLengthModeCheck");
    EXPECT_TRUE(w.design().fixedLengthMode);
    EXPECT_TRUE(control<QAbstractButton>(w, "PALengthModeOption(0)").isChecked());
    EXPECT_EQ(text(w, "PASeparationText(2)"), "300");
    EXPECT_TRUE(enabled(w, "PASeparationText(3)"));
    EXPECT_FALSE(enabled(w, "FLInletTempText(2)"));
    EXPECT_EQ(w.numberOfTimeSteps(), 0);

    // A length of 12000 is refused: the design keeps 300, and the other length box is written anew
    // from the kept value. The 250 typed next is accepted and carried over to this box.
    type(w, "PASeparationText(3)", "12000");
    EXPECT_DOUBLE_EQ(w.design().fixedLength, 300);
    EXPECT_EQ(text(w, "PASeparationText(2)"), "300.0");
    type(w, "PASeparationText(2)", "250");
    EXPECT_EQ(text(w, "PASeparationText(3)"), "250");

    // The fixed length sizing writes inlet temperatures; switching off brings the user's back.
    w.design().inletTemp = {77, 41};
    clickOn(w, "PALengthModeOption(1)");
    EXPECT_FALSE(w.design().fixedLengthMode);
    // 85 and 50 were the inlets before the mode was switched on. The 77 and 41 written in the
    // meantime must not outlive it, or a later sizing would start from temperatures the user never
    // entered.
    EXPECT_EQ(w.design().inletTemp, (std::array<double, 2>{85, 50}));
    EXPECT_EQ(text(w, "FLInletTempText(0)"), "85.0");
    EXPECT_TRUE(enabled(w, "FLInletTempText(0)"));
    // The fixed length typed by the user is set aside when the mode ends, since the same boxes
    // then serve for the result of a sizing; it reads 0 here because no sizing has run.
    EXPECT_DOUBLE_EQ(w.design().savedFixedLength, 250);
    // Off the mode the boxes show the length per borehole of the last sizing.
    EXPECT_EQ(text(w, "PASeparationText(2)"), "0");
    // The results are written straight into the design, which does not touch the screen, so the
    // boxes have to be refreshed by SetArrangementUnits before they are read.
    w.design().results.requiredLength = {6000, 4800};
    w.SetArrangementUnits();
    EXPECT_EQ(text(w, "PASeparationText(2)"), "250");  // 6000 ft / 24 boreholes
    clickOn(w, "PAFixedLengthModeCheck");
    EXPECT_DOUBLE_EQ(w.design().fixedLength, 250);
}

TEST_F(BoreholeWindowTest, AGridFileFromTheGridFolderReplacesTheRows) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    writeFile(grid / "field.txt", "metric\n0,0\n6.1,0\n0,6.1\n");
    frmBHDesign& w = newWindow();
    EXPECT_FALSE(enabled(w, "PAGridBrowseCommand(0)"));
    // Ticking the box enables Select alone, as there is no file yet to clear.
    clickOn(w, "PAUseExternalFileCheck(1)");
    EXPECT_TRUE(control<QCheckBox>(w, "PAUseExternalFileCheck(0)").isChecked());
    EXPECT_TRUE(enabled(w, "PAGridBrowseCommand(0)"));
    EXPECT_FALSE(enabled(w, "PAGridBrowseCommand(1)"));
    EXPECT_FALSE(shown(w, "CATopFrame(2)"));

    // The answer is queued before the click, because the file dialog is opened and answered within
    // it.
    dialogs.fileAnswers.push_back(QString::fromStdString((grid / "field.txt").string()));
    clickOn(w, "PAGridBrowseCommand(0)");
    ASSERT_EQ(dialogs.fileDialogs.size(), 1u);
    EXPECT_EQ(dialogs.fileDialogs[0].initialDirectory, QString::fromStdString(grid.string()));
    EXPECT_EQ(dialogs.fileDialogs[0].filterIndex, 2);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(w.design().useExternalFile);
    EXPECT_EQ(w.design().gridFileName, "field.txt");
    // The count is now the number of points in the file, 3, and no longer the product of the rows;
    // the rows and the separation are locked, and the g-function is switched on with the file.
    EXPECT_EQ(w.design().boreholeNumber, 3);
    EXPECT_EQ(text(w, "PAFileNameText(0)"), "field.txt");
    EXPECT_EQ(text(w, "CABoreholeNumberLabel(4)"), "3");
    EXPECT_FALSE(enabled(w, "PAPatternRowsText(0)"));
    EXPECT_FALSE(enabled(w, "PASeparationText(1)"));
    EXPECT_TRUE(control<QCheckBox>(w, "CAGFunctionCheck").isChecked());
    EXPECT_TRUE(w.useGFunction());

    // Typing into a name box changes nothing.
    type(w, "PAFileNameText(1)", "other.txt");
    EXPECT_EQ(text(w, "PAFileNameText(1)"), "field.txt");

    // Clearing the box gives the rows back; ticking it again reads the same file.
    clickOn(w, "PAUseExternalFileCheck(0)");
    EXPECT_FALSE(w.design().useExternalFile);
    EXPECT_EQ(w.design().boreholeNumber, 24);
    EXPECT_TRUE(enabled(w, "PAPatternRowsText(0)"));
    EXPECT_FALSE(w.useGFunction());
    // No further answer is queued for a file dialog: the file is read again by the name the design
    // kept while the box was clear.
    clickOn(w, "PAUseExternalFileCheck(0)");
    EXPECT_EQ(w.design().boreholeNumber, 3);

    // Clear forgets the file; the box stays ticked with Select alone.
    clickOn(w, "PAGridBrowseCommand(1)");
    // The design marks the absence of a file by this reserved name, while the boxes show "No File"
    // for it.
    EXPECT_EQ(w.design().gridFileName, "ZAV_No_Grid_File");
    EXPECT_EQ(text(w, "PAFileNameText(0)"), "No File");
    EXPECT_TRUE(control<QCheckBox>(w, "PAUseExternalFileCheck(1)").isChecked());
    EXPECT_TRUE(enabled(w, "PAGridBrowseCommand(0)"));
    EXPECT_FALSE(enabled(w, "PAGridBrowseCommand(2)"));
    EXPECT_EQ(w.design().boreholeNumber, 24);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(BoreholeWindowTest, GridFilesOutsideTheFolderOrUnreadableAreRefused) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    writeFile(grid / "sub" / "inner.txt", "Metric\n1,1\n");
    // The content is valid, so a refusal of this file can only come from where it lies.
    writeFile(platform::ProgramFolder() / "elsewhere.txt", "Metric\n1,1\n");
    // The space after the unit word is deliberate: the word must match exactly, though its case
    // may differ, as the lower-case "metric" of the other tests shows.
    writeFile(grid / "words.txt", "Metric \n1,1\n");
    writeFile(grid / "blank.txt", "Metric\n1,1\n\n");
    frmBHDesign& w = newWindow();
    clickOn(w, "PAUseExternalFileCheck(1)");
    struct Case {
        std::filesystem::path file;
        std::vector<QString> messages;
    };
    const QString folder = "Must select from the 'Grid Files' directory.";
    const QString units = "Unit designation in file must be either 'English' or 'Metric'.";
    const QString failed = "Grid file verification error.";
    std::filesystem::create_symlink(platform::ProgramFolder() / "elsewhere.txt", grid / "link.txt");
    // A file outside the folder gives the folder message alone, a wrong unit word gives its own
    // message and then the general one, and a blank last line or a missing file gives just the
    // general one. The path through "sub" climbs two levels and so ends outside the folder despite
    // how it begins.
    const Case cases[] = {
        {platform::ProgramFolder() / "elsewhere.txt", {folder}},
        {grid / "link.txt", {folder}},  // inside by name, elsewhere in fact
        {grid / "sub" / ".." / ".." / "elsewhere.txt", {folder}},
        {grid / "words.txt", {units, failed}},
        {grid / "blank.txt", {failed}},
        {grid / "missing.txt", {failed}},
    };
    for (const Case& c : cases) {
        dialogs.messages.clear();
        dialogs.fileAnswers.push_back(QString::fromStdString(c.file.string()));
        clickOn(w, "PAGridBrowseCommand(0)");
        EXPECT_EQ(messageTexts(), c.messages) << c.file;
        EXPECT_EQ(w.design().gridFileName, "ZAV_No_Grid_File");
        // The box is still ticked here, but the design's flag is set only once a file has been
        // read, so the count stays that of the rows, 24.
        EXPECT_FALSE(w.design().useExternalFile);
        EXPECT_EQ(text(w, "PAFileNameText(1)"), "No File");
        EXPECT_EQ(w.design().boreholeNumber, 24);
    }
    // Cancel in the dialog changes nothing.
    dialogs.messages.clear();
    // With no answer queued, the dialog returns as cancelled.
    clickOn(w, "PAGridBrowseCommand(0)");
    EXPECT_TRUE(dialogs.messages.empty());

    // A file in a subfolder is taken with the subfolder in its name.
    dialogs.fileAnswers.push_back(QString::fromStdString((grid / "sub" / "inner.txt").string()));
    clickOn(w, "PAGridBrowseCommand(0)");
    EXPECT_TRUE(dialogs.messages.empty());
    // The name is stored relative to the grid folder and with a backslash, whatever separator the
    // platform's own paths use.
    EXPECT_EQ(w.design().gridFileName, "sub\\inner.txt");
    EXPECT_TRUE(w.design().useExternalFile);
    EXPECT_EQ(text(w, "PAFileNameText(1)"), "sub\\inner.txt");
    EXPECT_EQ(w.design().boreholeNumber, 1);
}

TEST_F(BoreholeWindowTest, ShowListsThePointsInTheUnitsOfTheWindow) {
    const auto grid = platform::ProgramFolder() / "Grid Files";
    writeFile(grid / "field.txt", "metric\n0,0\n6.1,0\n0,6.1\n");
    frmBHDesign& w = newWindow();
    clickOn(w, "PAUseExternalFileCheck(1)");
    dialogs.fileAnswers.push_back(QString::fromStdString((grid / "field.txt").string()));
    clickOn(w, "PAGridBrowseCommand(0)");

    QStringList lines;
    QString caption;
    QString listFont;
    // The handler must be in place before the click, which does not return until the dialog is
    // closed; the handler therefore also has to close it, after copying what the checks need.
    whenDialogShows([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        listFont = dialog.findChild<QListWidget*>("List1")->font().family();
        const auto& list = *dialog.findChild<QListWidget*>("List1");
        for (int row = 0; row < list.count(); ++row) lines << list.item(row)->text();
        dialog.findChild<QAbstractButton*>("cmdOK")->click();
    });
    clickOn(w, "PAGridBrowseCommand(2)");
    EXPECT_EQ(caption, "  Grid Data List");
    EXPECT_EQ(listFont, "Arial");  // the English library keeps the designed fonts
    // The file is metric and the window English, so 6.1 m is listed as 6.1 / 0.3048 = 20.01 ft.
    EXPECT_EQ(lines, (QStringList{"Point\tX\tY", "1:\t0.00,\t0.00", "2:\t20.01,\t0.00",
                                  "3:\t0.00,\t20.01"}));
    click("Metric");
    // The handler appends to the list, so the lines of the first showing have to go first.
    lines.clear();
    whenDialogShows([&](QDialog& dialog) {
        const auto& list = *dialog.findChild<QListWidget*>("List1");
        for (int row = 0; row < list.count(); ++row) lines << list.item(row)->text();
        dialog.accept();
    });
    clickOn(w, "PAGridBrowseCommand(2)");
    EXPECT_EQ(lines.value(2), "2:\t6.10,\t0.00");
}

}  // namespace
}  // namespace borehole_tests
