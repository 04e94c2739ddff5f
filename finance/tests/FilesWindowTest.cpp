// The finance window's project file commands, the defaults file they leave for the next
// window, and the save prompt of the close step.
#include <QLabel>
#include <fstream>
#include <map>

#include "finance/tests/FinanceWindowFixture.h"

namespace {

namespace fs = std::filesystem;

// Drives the finance window through its Save, Open, Print and close commands and checks the model,
// the controls, the recorded dialogs and the files on disk. A test queues the answers a dialog
// will get, triggers the command and then reads what was asked and what changed. Many tests save a
// whole project, change some of its lines as text and open the result, which reaches values the
// boxes would not accept. In those edits file line n is lines[n - 1], while the window's messages
// count lines from 1.
std::vector<std::string> Lines(const fs::path& path) {
    // A file that cannot be opened gives an empty list, so a size check on a file that was not
    // written fails with 0 lines.
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& path, const std::vector<std::string>& lines) {
    // Binary mode writes the \r\n below as it stands; a stream that translates line ends would
    // turn it into \r\r\n.
    std::ofstream file(path, std::ios::binary);
    for (const std::string& line : lines) file << line << "\r\n";
}

QString PathText(const fs::path& path) { return QString::fromStdString(platform::PathText(path)); }

class FilesWindowTest : public FinanceWindowTest {
protected:
    // The folder is made here because WriteLines uses an ofstream, which creates no folders. The
    // window opens last, so each test starts with one new, unsaved window.
    void SetUp() override {
        FinanceWindowTest::SetUp();
        projects = platform::ProgramFolder() / "finance" / "projects" / "2024";
        fs::create_directories(projects);
        open();
    }
    // Removing the whole finance folder keeps one test's project files from being found by the
    // next.
    void TearDown() override {
        FinanceWindowTest::TearDown();
        fs::remove_all(platform::ProgramFolder() / "finance");
    }

    // The path is queued before the click, since the command takes its answer while it runs.
    // Without a queued path the dialog ends as cancelled.
    void save(const fs::path& path) {
        dialogs.fileAnswers.push_back(PathText(path));
        clickControl("FISaveCommand");
    }
    void openFile(const fs::path& path) {
        dialogs.fileAnswers.push_back(PathText(path));
        clickControl("FIOpenCommand");
    }
    // Calls back() on the list of requests, so at least one file dialog must have been shown.
    const platform::FileDialogRequest& lastDialog() { return dialogs.fileDialogs.back(); }

    fs::path projects;
};

TEST_F(FilesWindowTest, SaveWritesTheProjectAndTheDefaults) {
    showTab(3);
    enter("txtInflationRate(0)", "5.5");
    save(projects / "north.fin");
    // This reference into the list of requests is read only before the next save adds another one.
    const platform::FileDialogRequest& request = lastDialog();
    EXPECT_TRUE(request.save);
    // With no working file yet, the dialog proposes a placeholder name in the finance folder.
    EXPECT_EQ(request.fileName, "Untitled.fin");
    EXPECT_EQ(request.initialDirectory, PathText(platform::ProgramFolder() / "finance"));
    EXPECT_EQ(request.filter,
              "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|Finance Files (*.fin)|*.fin");
    // The filter index counts from 1, so 3 selects the Finance Files pair, the last in the list.
    EXPECT_EQ(request.filterIndex, 3);

    // One Save command writes two files: the project where the dialog said and the defaults in the
    // program folder.
    EXPECT_EQ(Lines(projects / "north.fin").size(), 976u);
    EXPECT_EQ(Lines(platform::ProgramPath("\\vtyfi.ini")).size(), 432u);
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(shown("txtWorkingFinanceFile"), "north.fin");

    // The next dialog starts in the working file's folder and proposes its name.
    enter("txtInflationRate(0)", "5.5");
    save(projects / "north.fin");
    EXPECT_EQ(lastDialog().initialDirectory, PathText(projects));
    EXPECT_EQ(lastDialog().fileName, "north.fin");

    // A new window starts from the inputs saved last.
    ASSERT_TRUE(finance().Unload());
    settle();
    open();
    // The box txtInflationRate(0) feeds the model's discountRate. No project was opened in this
    // window, so the 5.5 can only come from what the save left behind.
    EXPECT_EQ(model().discountRate, 5.5);
    showTab(3);
    EXPECT_EQ(shown("txtInflationRate(0)"), "5.5");
}

TEST_F(FilesWindowTest, CancelInEitherDialogChangesNothing) {
    // No path is queued for either command, so both dialogs are cancelled.
    clickControl("FISaveCommand");
    clickControl("FIOpenCommand");
    EXPECT_EQ(dialogs.fileDialogs.size(), 2u);
    // The last request is the Open dialog's. It proposes no name while there is no working file,
    // unlike Save, which proposes Untitled.fin.
    EXPECT_TRUE(lastDialog().fileName.isEmpty());
    EXPECT_TRUE(saveEnabled());
    EXPECT_TRUE(shown("txtWorkingFinanceFile").isEmpty());
    // The defaults are written with a completed save, so a cancelled one leaves none.
    EXPECT_FALSE(fs::exists(platform::ProgramPath("\\vtyfi.ini")));
}

TEST_F(FilesWindowTest, OpenGivesEveryInputBackAndRecalculates) {
    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1000");
    enter("txtGeoInstalledCapacity(0)", "120");
    enter("txtGeoSeasonalEfficiency(0)", "13.648");
    showTab(2);
    // The spin box counts systems from 1, so 3 is alternateSystem[2] in the model.
    control<QSpinBox>("updCurrentSystem(0)").setValue(3);
    pick("cbxAltEquipmentType(1)", "Furnace");
    save(projects / "plant.fin");

    // Three changes follow the save, to the power, the capacity and the Import option. The open
    // has to undo each of them, so none can pass by having been left alone.
    enter("txtAltAdditionalPower(1)", "9");
    showTab(1);
    enter("txtGeoInstalledCapacity(0)", "60");
    control<QRadioButton>("optImport(0)").click();
    openFile(projects / "plant.fin");
    EXPECT_DOUBLE_EQ(model().geoSystem.installedCapacity[0], 120);
    EXPECT_EQ(shown("txtGeoInstalledCapacity(0)"), "120.0");
    EXPECT_EQ(model().alternateSystem[2].annualAdditionalPower[1], 0);
    EXPECT_EQ(model().alternateSystem[2].equipmentName[1], "Furnace");
    EXPECT_EQ(text("lblCurrentSystem(0)"), "3");
    EXPECT_EQ(combo("cbxAltEquipmentType(1)").currentText(), "Furnace");
    // The file's Manual choice: the years box is open again.
    EXPECT_TRUE(control<QRadioButton>("optImport(1)").isChecked());
    EXPECT_TRUE(box("txtYears").isEnabled());
    // The cost comes from the capacity in the file, not from the 60 typed after the save. 120
    // kBtu/h at 13.648 for 1000 hours is about 8792.5 kWh, and 791.32 is that at 0.09 a kWh.
    EXPECT_EQ(text("lblGeothermalCosts(0)"), "791.32");
    EXPECT_TRUE(saveEnabled());  // the recalculation counts as a change
    EXPECT_EQ(shown("txtWorkingFinanceFile"), "plant.fin");
}

// Values typed with more places than their boxes' patterns, saved and opened again, show as
// typed: the value every cost uses, which a key in the box then keeps.
TEST_F(FilesWindowTest, AReopenedBoxShowsTheValueUsed) {
    const struct {
        int tab;
        const char* box;
        const char* typed;
    } boxes[] = {
        {3, "txtSummerRate(0)", "0.095"},
        {3, "txtInflationRate(0)", "3.25"},
        {1, "txtGeoSeasonalEfficiency(0)", "16.25"},
        {1, "txtGeoSeasonalEfficiency(1)", "3.55"},
        {1, "txtGeoAdditionalPower(0)", "0.25"},
    };
    for (const auto& entry : boxes) {
        showTab(entry.tab);
        enter(entry.box, entry.typed);
    }
    save(projects / "typed.fin");
    // Each box gets another value first, so one that the open failed to refill would show 7.
    for (const auto& entry : boxes) {
        showTab(entry.tab);
        enter(entry.box, "7");
    }
    openFile(projects / "typed.fin");
    for (const auto& entry : boxes) {
        showTab(entry.tab);
        EXPECT_EQ(shown(entry.box), entry.typed) << entry.box;
    }
    // Exact comparison: the model holds what was typed, not a value rounded to the places of the
    // box's pattern.
    EXPECT_EQ(model().utility[0].cost[0], 0.095);
    EXPECT_EQ(model().discountRate, 3.25);
    EXPECT_EQ(model().geoSystem.unitEfficiency[1], 3.55);
    EXPECT_EQ(model().geoSystem.annualAdditionalPower[0], 0.25);
}

TEST_F(FilesWindowTest, TheNextDialogStartsWhereTheWorkingFileLies) {
    save(projects / "a.fin");
    openFile(projects / "a.fin");
    clickControl("FIOpenCommand");  // cancelled: shows where it would start
    EXPECT_EQ(lastDialog().initialDirectory, PathText(projects));
    EXPECT_EQ(lastDialog().fileName, "a.fin");

    // A file outside the program folder sends the next dialog to the finance folder.
    calculate();
    const fs::path outside = fs::path(folder.path().toStdString()) / "outside.fin";
    save(outside);
    EXPECT_EQ(shown("txtWorkingFinanceFile"), "outside.fin");
    clickControl("FIOpenCommand");
    EXPECT_EQ(lastDialog().initialDirectory, PathText(platform::ProgramFolder() / "finance"));
}

TEST_F(FilesWindowTest, AFileThatCannotBeReadLeavesTheWindowAsItWas) {
    save(projects / "whole.fin");
    std::vector<std::string> lines = Lines(projects / "whole.fin");
    lines[1] = "Changed";
    lines.resize(500);
    WriteLines(projects / "cut.fin", lines);
    showTab(1);
    // Typed after the save, so the failed open must also keep input that is in no file.
    enter("txtGeoAdditionalPower(0)", "3");

    openFile(projects / "cut.fin");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message ends with the error number: 62 is a read past the end of the file.
    EXPECT_TRUE(dialogs.messages[0].text.endsWith(" - 62"));
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(model().geoSystem.name, "Geothermal");
    EXPECT_EQ(model().geoSystem.annualAdditionalPower[0], 3);
    EXPECT_EQ(shown("txtWorkingFinanceFile"), "whole.fin");

    // This file was never written, so the open fails with 53, file not found, before any line is
    // read.
    openFile(projects / "missing.fin");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.endsWith(" - 53"));
}

TEST_F(FilesWindowTest, AFileNotWhatItsCountsSayIsRefusedWithAMessageNamingIt) {
    save(projects / "whole.fin");
    std::vector<std::string> lines = Lines(projects / "whole.fin");
    lines[1] = "Changed";
    lines[546] = "0";  // no energy source, while eight follow
    WriteLines(projects / "counts.fin", lines);

    openFile(projects / "counts.fin");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text.toStdString(),
              "The file \"counts.fin\" cannot be read: line 547 holds \"0\"; the number of "
              "utilities takes a whole number from 1 to 8. - 380");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_EQ(model().geoSystem.name, "Geothermal");
    EXPECT_EQ(model().numberOfUtilities, 8);
    EXPECT_EQ(shown("txtWorkingFinanceFile"), "whole.fin");
}

TEST_F(FilesWindowTest, AValueNoBoxWouldTakeOpensAsTheBoxWouldKeepIt) {
    save(projects / "whole.fin");
    std::vector<std::string> lines = Lines(projects / "whole.fin");
    lines[549] = "1e308";  // the summer electricity rate
    lines[18] = "1e-308";  // the geothermal cooling efficiency
    WriteLines(projects / "edge.fin", lines);

    openFile(projects / "edge.fin");
    // The window names the lines it replaced.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The message lists the replaced lines in file order, 19 before 550, although the test changed
    // them the other way round. Each entry gives the text found and the value kept.
    EXPECT_EQ(dialogs.messages[0].text.toStdString(),
              "The file \"edge.fin\" held values that their boxes do not take: line 19 "
              "(\"1e-308\") is kept as 0.0; line 550 (\"1e308\") is kept as 0.");
    // A value above its rule becomes 0 and is not cut back to the largest one allowed.
    EXPECT_EQ(model().utility[0].cost[0], 0);
    EXPECT_EQ(model().geoSystem.unitEfficiency[0], 0);
    showTab(3);
    EXPECT_EQ(shown("txtSummerRate(0)"), "0.00");
    EXPECT_TRUE(saveEnabled());
    save(projects / "again.fin");
    EXPECT_EQ(Lines(projects / "again.fin").size(), 976u);
}

// A hybrid with an additional power of 0.004 kW shows 0.0 kW: its project costs what the 0
// shown costs, maintenance and life cycle alike.
TEST_F(FilesWindowTest, AQuantityItsBoxShowsAsZeroCostsWhatTheZeroCosts) {
    showTab(1);
    enter("txtHybridInstalledCapacity(0)", "20");
    save(projects / "whole.fin");
    const auto results = [&](const char* power) {
        std::vector<std::string> lines = Lines(projects / "whole.fin");
        lines[87] = power;  // the hybrid's additional power in cooling
        const fs::path path = projects / (std::string("power ") + power + ".fin");
        WriteLines(path, lines);
        // Assigned rather than appended, so no answer left from an earlier run is used for a
        // question this one may bring.
        dialogs.answers = {platform::Answer::No};
        openFile(path);
        calculate();
        std::map<QString, QString> texts;
        // Collects every label of the window by object name, so the comparison covers all
        // displayed results without listing them. Labels that share a name keep only the last
        // text.
        for (const QLabel* shown : finance().findChildren<QLabel*>()) {
            texts[shown->objectName()] = shown->text();
        }
        return texts;
    };
    const std::map<QString, QString> atZero = results("0");
    // The 0.004 file is opened second, so the box checked below shows that file and not the one
    // with 0.
    EXPECT_EQ(results("0.004"), atZero);
    showTab(1);
    EXPECT_EQ(shown("txtHybridAdditionalPower(0)"), "0.0");
}

// A file's values meet their boxes' rules: a hybrid's water usage of 0.03 gpm/ton, which its
// box shows, opens as it stands and without a word; an additional power of 0.004 kW, which
// every display shows as 0.0, opens as 0, and the window names its line.
TEST_F(FilesWindowTest, AValueReplacedOnOpeningIsNamedByItsLine) {
    showTab(1);
    enter("txtHybridInstalledCapacity(0)", "20");
    save(projects / "whole.fin");
    std::vector<std::string> lines = Lines(projects / "whole.fin");
    lines[89] = "0.03";  // the hybrid's water usage in cooling, gpm/ton
    WriteLines(projects / "water.fin", lines);
    dialogs.answers = {platform::Answer::No};
    // Cleared so that the loop below sees only the messages of this open.
    dialogs.messages.clear();
    openFile(projects / "water.fin");
    EXPECT_DOUBLE_EQ(model().hybridSystem.waterUsage[0], 0.03);
    for (const platform::MessageRequest& message : dialogs.messages) {
        // Other messages are allowed here; only the notice of replaced values must not appear.
        EXPECT_FALSE(message.text.contains(QStringLiteral("do not take")))
            << message.text.toStdString();
    }

    lines[87] = "0.004";  // the hybrid's additional power in cooling, kW
    WriteLines(projects / "power.fin", lines);
    dialogs.answers = {platform::Answer::No};
    dialogs.messages.clear();
    openFile(projects / "power.fin");
    EXPECT_EQ(model().hybridSystem.annualAdditionalPower[0], 0);
    ASSERT_FALSE(dialogs.messages.empty());
    // Only the first message is compared, since others may follow it.
    EXPECT_EQ(dialogs.messages.front().text,
              "The file \"power.fin\" held values that their boxes do not take: line 88 "
              "(\"0.004\") is kept as 0.0.");
    // A file opened with replacements is reported as information; a refused one gets a warning.
    EXPECT_EQ(dialogs.messages.front().icon, platform::Icon::Information);
}

TEST_F(FilesWindowTest, ASaveThatCannotWriteSaysSoAndKeepsTheUnsavedState) {
    save(projects / "north.fin");
    enter("txtInflationRate(0)", "6");
    fs::create_directories(projects / "taken.fin");  // a folder where the file would go
    save(projects / "taken.fin");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Warning);
    EXPECT_TRUE(fs::is_directory(projects / "taken.fin"));
    // The 6 typed above is still in no file, so Save has to stay available.
    EXPECT_TRUE(saveEnabled());
    // The working file changes only when a save succeeds. North.fin keeps that place and, as the
    // next check shows, all its lines.
    EXPECT_EQ(shown("txtWorkingFinanceFile"), "north.fin");
    EXPECT_EQ(Lines(projects / "north.fin").size(), 976u);
}

TEST_F(FilesWindowTest, ACalculationOutOfScaleSaysWhyAndPrintsNothing) {
    int printed = 0;
    // Swaps the static ReportPrinter for one that counts calls, and its destructor puts the first
    // one back even when a failed ASSERT leaves the test early. The counter is declared before it
    // and so outlives the reference captured here.
    struct PrinterStandIn {
        explicit PrinterStandIn(int& count) : kept(frmFinance::ReportPrinter) {
            frmFinance::ReportPrinter = [&count](MainWindow&, frmFinance&) { ++count; };
        }
        ~PrinterStandIn() { frmFinance::ReportPrinter = kept; }
        std::function<void(MainWindow&, frmFinance&)> kept;
    } standIn(printed);
    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1000");
    enter("txtGeoInstalledCapacity(0)", "1000000000");
    enter("txtGeoSeasonalEfficiency(0)", "4");
    showTab(3);
    // Each entry is accepted on its own, but together they ask for too much: 1e9 kBtu/h at 4 for
    // 1000 hours is 2.5e11 kWh, and at 1e9 a kWh that comes to about 2.5e20.
    enter("txtSummerRate(0)", "1000000000");
    dialogs.messages.clear();
    calculate();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("The costs cannot be calculated"));
    EXPECT_TRUE(dialogs.messages[0].text.endsWith("Overflow - 6"));
    EXPECT_TRUE(text("lblGeothermalCosts(4)").isEmpty());  // no result shown as current

    clickControl("FIPrintCommand");
    // Print brings a second message instead of a report, so the failure is told again and the
    // counter stays at 0.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(printed, 0);

    // What the model holds can still be saved whole.
    save(projects / "out-of-scale.fin");
    EXPECT_EQ(Lines(projects / "out-of-scale.fin").size(), 976u);
}

TEST_F(FilesWindowTest, TheFlagLinesSelectTheOptions) {
    save(projects / "flags.fin");
    std::vector<std::string> lines = Lines(projects / "flags.fin");
    auto& imported = control<QRadioButton>("optImport(0)");
    auto& manual = control<QRadioButton>("optImport(1)");

    lines[972] = "True";
    lines[973] = "True";
    WriteLines(projects / "both.fin", lines);
    openFile(projects / "both.fin");
    EXPECT_TRUE(manual.isChecked());
    EXPECT_FALSE(imported.isChecked());

    lines[973] = "False";
    WriteLines(projects / "import.fin", lines);
    openFile(projects / "import.fin");
    EXPECT_TRUE(imported.isChecked());
    // Under Import the years box is closed to typing; under Manual it is open.
    EXPECT_FALSE(box("txtYears").isEnabled());

    // Import is still checked from the file before, so the open must clear a selection and not
    // merely avoid making one.
    lines[972] = "False";
    WriteLines(projects / "neither.fin", lines);
    openFile(projects / "neither.fin");
    EXPECT_FALSE(imported.isChecked());
    EXPECT_FALSE(manual.isChecked());
}

TEST_F(FilesWindowTest, AHeaterReadFromAFileKeepsItsFuel) {
    save(projects / "heater.fin");
    std::vector<std::string> lines = Lines(projects / "heater.fin");
    // The hybrid system's heating equipment and fuel: lines 106 and 107.
    lines[105] = "Gas-Fired Heat Pump";
    // Propane is the second entry of the list this equipment offers. If setting the equipment
    // reset the fuel to the first entry, the box would show Natural Gas.
    lines[106] = "Propane";
    WriteLines(projects / "heater.fin", lines);
    openFile(projects / "heater.fin");
    EXPECT_EQ(combo("cbxHybridEquipmentType(1)").currentText(), "Gas-Fired Heat Pump");
    EXPECT_EQ(entries("cbxHybridFuelType(1)"), (QStringList{"Natural Gas", "Propane"}));
    EXPECT_EQ(combo("cbxHybridFuelType(1)").currentText(), "Propane");
    EXPECT_EQ(text("lblHybridOtherFuelUnits(3)"), "Propane");
    EXPECT_EQ(text("lblHybridOtherFuelUnits(1)"), "Gallons");
    EXPECT_EQ(model().hybridSystem.fuelType[1], "Propane");
    // The unit label must follow both the fuel and the unit system, so the switch to metric has to
    // keep Propane and change only its measure.
    switchUnits(true);
    EXPECT_EQ(text("lblHybridOtherFuelUnits(1)"), "Liters");
}

// --- closing --------------------------------------------------------------------------------

TEST_F(FilesWindowTest, ANewWindowAsksToBeSavedAndCancelKeepsIt) {
    dialogs.answers = {platform::Answer::Cancel};
    // Unload returns false when the window stays open.
    EXPECT_FALSE(finance().Unload());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const platform::MessageRequest& question = dialogs.messages[0];
    EXPECT_EQ(question.text, "Save Untitled.fin before closing?");
    EXPECT_EQ(question.title, "Save Dialog");
    EXPECT_EQ(question.buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(question.icon, platform::Icon::Question);
    EXPECT_TRUE(registry().frmFinanceWindowExists());

    // Yes, then Cancel in the Save dialog: nothing saved, nothing closed.
    dialogs.answers = {platform::Answer::Yes};
    // The Yes leads to the Save dialog, which has no path queued and so is cancelled; that must
    // stop the closing as well.
    EXPECT_FALSE(finance().Unload());
    EXPECT_TRUE(registry().frmFinanceWindowExists());

    dialogs.answers = {platform::Answer::No};
    // Read before the close, because closing a window lowers the registry's counter by one.
    const int16_t windows = registry().windowCounter();
    EXPECT_TRUE(finance().Unload());
    settle();
    EXPECT_FALSE(registry().frmFinanceWindowExists());
    EXPECT_EQ(registry().windowCounter(), windows - 1);
}

TEST_F(FilesWindowTest, ThePromptNamesTheWorkingFileAndYesSavesIt) {
    save(projects / "north.fin");
    EXPECT_TRUE(finance().Unload());  // saved and unchanged: no question
    settle();
    EXPECT_TRUE(dialogs.messages.empty());

    open();
    // Opening recalculates, which counts as a change, so this window asks on closing although
    // nothing was typed.
    openFile(projects / "north.fin");
    dialogs.answers = {platform::Answer::Yes};
    // Two answers are needed: Yes for the prompt and a path for the Save dialog that follows. The
    // path differs from the working file, so the prompt must name north.fin while south.fin is
    // what gets written.
    dialogs.fileAnswers.push_back(PathText(projects / "south.fin"));
    EXPECT_TRUE(finance().Unload());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Save north.fin before closing?");
    EXPECT_TRUE(fs::exists(projects / "south.fin"));
}

TEST_F(FilesWindowTest, NoQuestionAfterACancelledSaveOfTheMainWindow) {
    // A new window would otherwise ask before closing, as the test of a new window shows. With
    // this flag set it closes without a question, and no answer is queued for one.
    registry().setSaveCancelled(true);
    EXPECT_TRUE(finance().Unload());
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace
