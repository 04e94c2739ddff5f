// Connections to SQLite files: data sources, reconnecting, missing and broken files.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Connection.h"
#include "platform/DataAccessErrors.h"
#include "platform/ProgramFolder.h"
#include "platform/Recordset.h"
#include "platform/tests/TestDatabase.h"
#include "runtime/testing/RaisedError.h"

namespace platform {
namespace {

using runtime::tests::RaisedNumber;

TEST(ConnectionString, PairsAreReadAndMergedByKey) {
    const std::string held =
        "PROVIDER=Shape;DATA PROVIDER=Engine;Data Source=Data/zav.db;Persist Security Info=False;";
    // Keys match in any case but only as a whole: "DATA PROVIDER" stands earlier in the string and
    // is not taken for "data source".
    EXPECT_EQ(ConnectionStringValue(held, "data source"), "Data/zav.db");
    EXPECT_EQ(ConnectionStringValue(held, "User ID"), "");
    // Only the data source is given: the rest of what the connection holds stays.
    EXPECT_EQ(MergeConnectionStrings(held, "Data Source=/tmp/x.db"),
              "PROVIDER=Shape;DATA PROVIDER=Engine;Data Source=/tmp/x.db;Persist Security "
              "Info=False;");
    // Blanks around the key and the value are dropped, and the result ends in a semicolon.
    EXPECT_EQ(MergeConnectionStrings("", " Data Source = a.db ;"), "Data Source=a.db;");
}

TEST(Connection, RelativeDataSourcesBelongToTheProgramFolder) {
    // Backslashes separate folders just as slashes do, so three path parts follow the program
    // folder. The absolute path below is taken as it stands.
    Connection connection("Data Source=Data\\reports\\a.db;");
    EXPECT_EQ(connection.DataSourcePath(), ProgramFolder() / "Data" / "reports" / "a.db");
    connection.SetConnectionString("Data Source=/var/tmp/b.db;");
    EXPECT_EQ(connection.DataSourcePath(), std::filesystem::path("/var/tmp/b.db"));
}

TEST(Connection, OpensClosesAndReconnectsWithTheStringItHolds) {
    testing::TestDatabase database;
    Connection connection;
    EXPECT_EQ(connection.State(), adStateClosed);
    connection.Open(database.ConnectionString());
    EXPECT_EQ(connection.State(), adStateOpen);
    // An open connection refuses both a second Open and a new string; it has to be closed first.
    EXPECT_EQ(RaisedNumber([&] { connection.Open(); }), kObjectOpen);
    EXPECT_EQ(RaisedNumber([&] { connection.SetConnectionString("Data Source=x"); }), kObjectOpen);
    connection.Close();
    EXPECT_EQ(RaisedNumber([&] { connection.Close(); }), kObjectClosed);
    // Open without an argument uses the string given to the first Open, which Close did not clear.
    // The two projects counted below show that the reopened connection can be read.
    connection.Open();
    EXPECT_EQ(connection.State(), adStateOpen);
    Recordset projects;
    projects.Open("SELECT * FROM `Project Table`", &connection);
    EXPECT_EQ(projects.RecordCount(), 2);
}

TEST(Connection, AMissingFileFailsUnlessTheConnectionMayCreateIt) {
    const auto folder = ProgramFolder() / "connection-test";
    // Cleared first, so that its absence after the failed Open shows that Open made nothing, not
    // even the parent folder.
    std::filesystem::remove_all(folder);
    Connection connection("Data Source=" + (folder / "new" / "made.db").string());
    EXPECT_EQ(RaisedNumber([&] { connection.Open(); }), kProviderError);
    EXPECT_EQ(connection.State(), adStateClosed);
    EXPECT_FALSE(std::filesystem::exists(folder / "new"));

    connection.SetCreateMissingFile(true);
    // Now the missing parent folder is made along with the file.
    connection.Open();
    EXPECT_EQ(connection.State(), adStateOpen);
    EXPECT_TRUE(std::filesystem::exists(folder / "new" / "made.db"));
    connection.Close();
    std::filesystem::remove_all(folder);
}

TEST(Connection, AFileThatIsNoDatabaseFailsWithTheEnginesMessage) {
    const auto file = ProgramFolder() / "not-a-database.db";
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before Open reads it.
    std::ofstream(file) << "This is a text file and nothing like a database, long enough to "
                           "hold a header of one hundred bytes, which SQLite reads first.\n";
    Connection connection("Data Source=" + file.string());
    try {
        connection.Open();
        // Unlike FAIL, this does not leave the test, so the file is still removed below.
        ADD_FAILURE() << "opened";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), kProviderError);
        EXPECT_NE(error.description().find("not-a-database.db"), std::string::npos);
    }
    EXPECT_EQ(connection.State(), adStateClosed);
    std::filesystem::remove(file);
}

TEST(Connection, AnErrorOfTheOpenedHandlerLeavesItClosed) {
    testing::TestDatabase database;
    Connection connection(database.ConnectionString());
    int runs = 0;
    // The handler runs inside Open, with the state already open. Its error on run 1 reaches the
    // caller of Open and the connection is closed again. The handler stays set, so the next Open
    // brings runs to 2.
    connection.SetOpenedHandler([&](Connection& opened) {
        ++runs;
        EXPECT_EQ(opened.State(), adStateOpen);
        if (runs == 1) runtime::Raise(kProviderError, "no tables");
    });
    EXPECT_EQ(RaisedNumber([&] { connection.Open(); }), kProviderError);
    EXPECT_EQ(connection.State(), adStateClosed);
    connection.Open();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(connection.State(), adStateOpen);
}

TEST(Connection, ClosingClosesItsRecordsetsAndTheirChapters) {
    testing::TestDatabase database;
    Connection connection(database.ConnectionString());
    connection.Open();
    Recordset projects;
    projects.Open(testing::kRoomsCommand, &connection, adOpenStatic, adLockOptimistic);
    // Held beyond the close, so that the chapter's own state can be asked for afterwards.
    auto rooms = projects.Fields("Rooms").Chapter();
    connection.Close();
    EXPECT_EQ(projects.State(), adStateClosed);
    EXPECT_EQ(rooms->State(), adStateClosed);
    EXPECT_EQ(RaisedNumber([&] { rooms->AddNew(); }), kObjectClosed);
    EXPECT_EQ(RaisedNumber([&] { projects.Close(); }), kObjectClosed);
    // This fails with another number than the calls above: here the trouble is the closed
    // connection the recordset belongs to, not the closed recordset.
    EXPECT_EQ(RaisedNumber([&] { projects.Open(); }), kConnectionNotUsable);
}

}  // namespace
}  // namespace platform
