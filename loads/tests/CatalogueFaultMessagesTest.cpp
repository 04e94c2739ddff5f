// A series file of the catalogue cut short: the loads windows tell its fault once, naming the
// file and the line where the read stopped, however many steps read the file afterwards; a file
// changed since is told of again.
#include <QComboBox>
#include <filesystem>
#include <fstream>

#include "loads/tests/AvgBlockWindowFixture.h"
#include "loads/tests/ZoneManagerWindowFixture.h"

namespace {

namespace fs = std::filesystem;

fs::path NorthfieldNW() { return platform::ProgramFolder() / "pumps" / "NorthfieldNW.hpd"; }

// The shipped NorthfieldNW.hpd in the program folder, its first `lines` lines kept.
void CutSeriesFile(int lines) {
    fs::copy_file(fs::path(KORVANE_SOURCE_DIR) / "data" / "pumps" / "NorthfieldNW.hpd",
                  NorthfieldNW(), fs::copy_options::overwrite_existing);
    std::ifstream in(NorthfieldNW(), std::ios::binary);
    std::string kept;
    std::string line;
    for (int n = 0; n < lines && std::getline(in, line); ++n) kept += line + "\n";
    in.close();
    std::ofstream(NorthfieldNW(), std::ios::binary | std::ios::trunc) << kept;
}

// The warning of the file cut after `lines` lines: the read stops on the line after them.
QString CutText(int lines) {
    return QStringLiteral("Input past end of file - 62\r\r%1:%2")
        .arg(QString::fromStdString(platform::PathText(NorthfieldNW())))
        .arg(lines + 1);
}

// The messages that name the series file, and all the others.
std::pair<std::vector<QString>, std::vector<QString>> FileMessages(
    const platform::testing::ScriptedDialogs& dialogs) {
    const QString file = QString::fromStdString(platform::PathText(NorthfieldNW()));
    std::pair<std::vector<QString>, std::vector<QString>> split;
    for (const auto& shown : dialogs.messages) {
        (shown.text.contains(file) ? split.first : split.second).push_back(shown.text);
    }
    return split;
}

using loads_tests::AvgBlockWindowTest;
using loads_tests::ZoneManagerWindowTest;

// Opened, a zone added, Select with its manufacturer and series lists, a model taken, Auto
// Select and Update: every step reads NW Series, and one message tells of its cut. Cut
// elsewhere, the file is told of again, once.
TEST_F(ZoneManagerWindowTest, ACutSeriesFileIsToldOnceWhateverReadsIt) {
    CutSeriesFile(100);
    menu("mnuZoneManage");
    frmZoneManage* opened = main().NewFrmZoneManage();
    ASSERT_NE(opened, nullptr);
    open();
    click("LONewCommand");
    type("LOGainsText(0)", "40");
    type("LOGainsText(4)", "30");
    click("LOSelectCommand");
    choose("LOMfgCombo", " Northfield Thermal");
    choose("LOSeriesCombo", " NW Series");
    click("LOSelectPumpCommand");
    click("LOAutoSelectCommand");
    click("LOUpdatePumpsCommand");
    auto [named, others] = FileMessages(dialogs);
    EXPECT_EQ(named, std::vector<QString>{CutText(100)});
    // Auto Select found no model in the series it could not read, and says so.
    EXPECT_EQ(others, std::vector<QString>{"Zone 1 pump not found in pump list.  No changes made."});

    dialogs.messages.clear();
    CutSeriesFile(150);
    click("LOSelectCommand");
    choose("LOSeriesCombo", " NW Series");
    click("LOCancelCommand");
    EXPECT_EQ(FileMessages(dialogs).first, std::vector<QString>{CutText(150)});
}

// The average block loads window the same: one message for the selection.
TEST_F(AvgBlockWindowTest, ACutSeriesFileIsToldOnceWhateverReadsIt) {
    CutSeriesFile(100);
    menu("mnuAvgBlock");
    open();
    click("LONewCommand");
    click("LOSelectCommand");
    choose("LOMfgCombo", " Northfield Thermal");
    choose("LOSeriesCombo", " NW Series");
    click("LOSelectPumpCommand");
    const auto [named, others] = FileMessages(dialogs);
    EXPECT_EQ(named, std::vector<QString>{CutText(100)});
    EXPECT_TRUE(others.empty());
}

}  // namespace
