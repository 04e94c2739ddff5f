// Opening the report databases and reopening their commands, and the message when either
// fails: the program goes on and can open them once the cause is gone.
#include <fstream>

#include "platform/DataAccessErrors.h"
#include "reports/ReportDatabaseSchema.h"
#include "reports/tests/ReportDatabaseFixture.h"
#include "runtime/RunTimeError.h"

namespace reports {
namespace {

using Table = std::vector<std::vector<std::string>>;
using ModDEGlobal::ReportDatabaseUnavailable;

// Adds nothing to the shared fixture; the class is there because TEST_F takes the name of its
// group from it. The tests in this group open the databases and look at the files, the
// connections, the stored command sources and the recorded messages.
class OpenReportDatabases : public testing::ReportDatabaseTest {};

std::vector<std::string> Columns(const std::string& file, const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row :
         testing::ReportDatabaseTest::Rows(file, "PRAGMA table_info(\"" + table + "\")")) {
        names.push_back(row.at(1));
    }
    return names;
}

TEST_F(OpenReportDatabases, MakesTheThreeFilesWithTheirTablesAndParentRows) {
    ModDEGlobal::OpenReportDatabases();
    deZAV& environment = DataEnvironment();
    EXPECT_EQ(environment.ZAV.State(), platform::adStateOpen);
    EXPECT_EQ(environment.ZAV2.State(), platform::adStateOpen);
    EXPECT_EQ(environment.ZAV3.State(), platform::adStateOpen);
    EXPECT_EQ(environment.ZAV.DataSourcePath(), DataFolder() / "zav.db");
    EXPECT_EQ(environment.ZAV3.DataSourcePath(), DataFolder() / "zav3.db");
    // Opening also stores each command's source text, which the reopening functions use later.
    EXPECT_EQ(ModDEGlobal::ProjectIDSource(), kProjectIDCommand);
    EXPECT_EQ(ModDEGlobal::ProjIDSource(), kProjIDCommand);
    EXPECT_EQ(ModDEGlobal::AltProjectIDSource(), kAltProjectIDCommand);
    EXPECT_TRUE(dialogs.messages.empty());

    // The third file differs: its parent table is the Systems Table, not a Project Table.
    for (const auto& [file, parent] :
         {std::pair{"zav.db", "Project Table"}, std::pair{"zav2.db", "Project Table"},
          std::pair{"zav3.db", "Systems Table"}}) {
        EXPECT_EQ(Rows(file, std::string("SELECT \"Project ID\" FROM \"") + parent + "\""),
                  (Table{{"1"}}))
            << file;
    }
    // Each child table starts with the one row that the row writers overwrite.
    EXPECT_EQ(Rows("zav.db", "SELECT \"Project ID\", \"Zone ID\", Name FROM \"Zone Table\""),
              (Table{{"1", "1", ""}}));
    EXPECT_EQ(Rows("zav.db", "SELECT \"Zone ID\", \"Pump ID\" FROM \"Pump Table\""),
              (Table{{"1", "1"}}));
    EXPECT_EQ(Rows("zav2.db", "SELECT \"Project ID\", Time FROM \"Field Temp Table\""),
              (Table{{"1", ""}}));
    EXPECT_EQ(Rows("zav3.db",
                   "SELECT \"Project ID\", \"System ID\" FROM \"Conventional "
                   "Systems Data Table\""),
              (Table{{"1", "1"}}));
    EXPECT_EQ(Columns("zav2.db", "Field Temp Table"),
              (std::vector<std::string>{"Project ID", "Time", "Power", "Q", "TBorehole", "Tf",
                                        "ExWT", "EWT", "MinEWT", "MaxEWT"}));
    const auto zone = Columns("zav.db", "Zone Table");
    EXPECT_EQ(zone.size(), 15u);
    EXPECT_EQ(zone.at(6), "Days per Week");
    EXPECT_EQ(zone.back(), "Loads 3 Heat");
    EXPECT_EQ(Columns("zav.db", "Pump Table").size(), 24u);
    const auto systems = Columns("zav3.db", "Conventional Systems Data Table");
    // ASSERT, since the fields are read by position just below. In these positions the cooling
    // field comes directly before its heating counterpart.
    ASSERT_EQ(systems.size(), 91u);
    EXPECT_EQ(systems.at(3), "Annual Additional Power Cooling");
    EXPECT_EQ(systems.at(4), "Annual Additional Power Heating");
    EXPECT_EQ(systems.back(), "Total Lifecycle Water Cost");
}

TEST_F(OpenReportDatabases, AnOlderFileGetsItsMissingFieldsAndParentRowAndKeepsItsRows) {
    // SQLite creates a missing file but not a missing folder, and the statements below run before
    // the program has made it.
    std::filesystem::create_directories(DataFolder());
    Execute("zav2.db", "CREATE TABLE \"Field Temp Table\" (\"Project ID\" INTEGER, Time TEXT)");
    Execute("zav2.db", "INSERT INTO \"Field Temp Table\" VALUES (1, '7')");
    Execute("zav2.db", "CREATE TABLE \"Project Table\" (\"Project ID\" INTEGER)");
    ModDEGlobal::OpenReportDatabases();
    // The two old fields plus the eight that were missing.
    EXPECT_EQ(Columns("zav2.db", "Field Temp Table").size(), 10u);
    // The old row keeps its time, gets a blank in the new field, and no starting row is added
    // beside it.
    EXPECT_EQ(Rows("zav2.db", "SELECT \"Project ID\", Time, Power FROM \"Field Temp Table\""),
              (Table{{"1", "7", ""}}));
    EXPECT_EQ(Rows("zav2.db", "SELECT COUNT(*) FROM \"Project Table\""), (Table{{"1"}}));
}

TEST_F(OpenReportDatabases, WithEveryConnectionOpenItOnlyTakesTheSourcesAgain) {
    ModDEGlobal::OpenReportDatabases();
    // Nothing could be opened now: a plain file stands where the folder was.
    std::filesystem::rename(DataFolder(), platform::ProgramFolder() / "Data.moved");
    // The temporary stream creates the file and closes it at the end of the statement. From here
    // on, any attempt to make or open something in the data folder would fail and show a message.
    std::ofstream(DataFolder()) << "not a folder";
    DataEnvironment().rsProjID->SetSource("SELECT * FROM `Field Temp Table`");
    ModDEGlobal::OpenReportDatabases();
    EXPECT_TRUE(dialogs.messages.empty());
    // The changed text comes back, which shows that the second call read the sources again and did
    // not stop at finding the connections open.
    EXPECT_EQ(ModDEGlobal::ProjIDSource(), "SELECT * FROM `Field Temp Table`");
    // The connections still hold the files in the moved folder, so they are let go before it is
    // deleted.
    ReleaseDataEnvironment();
    std::filesystem::remove_all(platform::ProgramFolder() / "Data.moved");
}

TEST_F(OpenReportDatabases, AFileThatCannotBeOpenedIsShownAndTheProgramGoesOn) {
    std::filesystem::create_directories(DataFolder() / "zav2.db");
    // The message is shown first and the exception follows, so a caller that catches it has
    // nothing more to report.
    EXPECT_THROW(ModDEGlobal::OpenReportDatabases(), ReportDatabaseUnavailable);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const platform::MessageRequest& message = dialogs.messages[0];
    EXPECT_TRUE(message.text.startsWith(QStringLiteral("-2147467259: Cannot open ")))
        << message.text.toStdString();
    EXPECT_EQ(message.buttons, platform::Buttons::OK);
    EXPECT_EQ(message.icon, platform::Icon::None);
    EXPECT_TRUE(message.title.isEmpty());
    deZAV& environment = DataEnvironment();
    // The files are opened in turn and the first failure ends the work: the one before it stays
    // open, and the one after it is not tried. The sources are not taken either, which is why the
    // text below is still empty.
    EXPECT_EQ(environment.ZAV.State(), platform::adStateOpen);
    EXPECT_EQ(environment.ZAV2.State(), platform::adStateClosed);
    EXPECT_EQ(environment.ZAV3.State(), platform::adStateClosed);
    EXPECT_TRUE(ModDEGlobal::ProjectIDSource().empty());

    // Once the cause is gone the next call opens the rest.
    std::filesystem::remove(DataFolder() / "zav2.db");
    // Has to cope with a half-open state: the first connection is already open and the other two
    // are not.
    ModDEGlobal::OpenReportDatabases();
    EXPECT_EQ(environment.ZAV2.State(), platform::adStateOpen);
    EXPECT_EQ(environment.ZAV3.State(), platform::adStateOpen);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

// The tests in this group reopen one command after the databases were opened, or without that, and
// then follow its parent row to the child rows.
class Reopen : public testing::ReportDatabaseTest {};

TEST_F(Reopen, GivesAClientSideCopyOnTheFirstParentRowThatWritesThrough) {
    ModDEGlobal::OpenReportDatabases();
    ModDEGlobal::ReopenProjectReportRecordset();
    deZAV& environment = DataEnvironment();
    EXPECT_EQ(environment.ZAV2.State(), platform::adStateOpen);
    EXPECT_EQ(environment.ZAV2.CursorLocation(), platform::adUseClient);
    platform::Recordset& projects = *environment.rsProjID;
    EXPECT_EQ(projects.State(), platform::adStateOpen);
    EXPECT_EQ(projects.Source(), kProjIDCommand);
    EXPECT_EQ(projects.Fields("Project ID").Value(), platform::FieldValue(1));
    // The chapter is the set of child rows that belong to the current parent row.
    auto steps = projects.Fields("FieldTemp").Chapter();
    ASSERT_EQ(steps->RecordCount(), 1);  // the new file's first row
    steps->Fields("Time") = "1";
    steps->Update();
    // Read from the file itself, so an edit that stayed in the client-side copy would not pass.
    EXPECT_EQ(Rows("zav2.db", "SELECT \"Project ID\", Time FROM \"Field Temp Table\""),
              (Table{{"1", "1"}}));
    // The other commands stay as they were.
    EXPECT_EQ(environment.rsProjectID->State(), platform::adStateClosed);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Reopen, AReopenWhileAnEarlierChapterIsHeldClosesThatChapter) {
    ModDEGlobal::OpenReportDatabases();
    ModDEGlobal::ReopenFinanceReportRecordset();
    // Held across the second reopen on purpose, as a reader that has not let go of its rows would
    // do.
    auto earlier = DataEnvironment().rsAltProjectID->Fields("SystemDetails").Chapter();
    ModDEGlobal::ReopenFinanceReportRecordset();
    EXPECT_EQ(earlier->State(), platform::adStateClosed);
    EXPECT_THROW(earlier->AddNew(), runtime::RunTimeError);
    // The chapter has to be fetched again after a reopen. The earlier one is closed, and changing
    // it raises an error.
    auto current = DataEnvironment().rsAltProjectID->Fields("SystemDetails").Chapter();
    current->Fields("Name") = "Boiler";
    current->Update();
    // Still one row: the edit overwrote the starting row and did not add another.
    EXPECT_EQ(Rows("zav3.db",
                   "SELECT \"Project ID\", Name FROM \"Conventional Systems Data "
                   "Table\""),
              (Table{{"1", "Boiler"}}));
}

TEST_F(Reopen, BeforeTheDatabasesWereOpenedItUsesTheCommandItself) {
    // No source has been stored yet, so the command's own text is used, and this call creates the
    // file with its starting rows as well.
    ModDEGlobal::ReopenZoneReportRecordset();
    EXPECT_TRUE(dialogs.messages.empty());
    platform::Recordset& projects = *DataEnvironment().rsProjectID;
    EXPECT_EQ(projects.Source(), kProjectIDCommand);
    EXPECT_EQ(projects.RecordCount(), 1);
    EXPECT_EQ(projects.Fields("Zones").Chapter()->RecordCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "zav.db"));
}

TEST_F(Reopen, AFailureIsShownWithNumberAndDescriptionRunTogether) {
    ModDEGlobal::OpenReportDatabases();
    // The open file moves away and a folder takes its name: the reconnection fails.
    std::filesystem::rename(DataFolder() / "zav3.db", DataFolder() / "zav3.moved");
    // The open connection is not disturbed by the move, but reopening goes by the path, where it
    // now meets a folder.
    std::filesystem::create_directories(DataFolder() / "zav3.db");
    EXPECT_THROW(ModDEGlobal::ReopenFinanceReportRecordset(), ReportDatabaseUnavailable);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Unlike the message on opening, there is no ": " between the number and the description.
    EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("-2147467259Cannot open ")))
        << dialogs.messages[0].text.toStdString();
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::None);
}

}  // namespace
}  // namespace reports
