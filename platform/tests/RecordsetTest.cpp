// Shaped recordsets: chapters, positions, changes written through to the file at once.
#include <gtest/gtest.h>

#include "platform/Connection.h"
#include "platform/DataAccessErrors.h"
#include "platform/Recordset.h"
#include "platform/tests/TestDatabase.h"
#include "runtime/testing/RaisedError.h"

namespace platform {
namespace {

using runtime::tests::RaisedNumber;
using Rows = std::vector<std::vector<std::string>>;

// Gives each test its own database and an open, changeable recordset of projects. By the expected
// values, project 1 is Alpha with rooms 10 Hall and 11 Kitchen, and project 2 is Beta with the
// room Study; Hall has the lamps Ceiling and Desk.
class RecordsetTest : public ::testing::Test {
protected:
    RecordsetTest() : connection(database.ConnectionString()) {
        connection.Open();
        projects.Open(testing::kRoomsCommand, &connection, adOpenStatic, adLockOptimistic);
    }

    // The names of the rows of a recordset from its first row on.
    static std::vector<std::string> Names(Recordset& rows, const char* field) {
        // The recordset itself is moved and left at EOF, so a caller that goes on reading must
        // move back to a row first. An empty recordset returns before MoveFirst, which would raise
        // kNoCurrentRecord.
        std::vector<std::string> names;
        if (rows.RecordCount() == 0) return names;
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
            names.push_back(rows.Fields(field).Value().Text());
        }
        return names;
    }

    // The order matters: the connection needs the database's connection string when it is built,
    // and destruction runs backwards, recordset first and database last.
    testing::TestDatabase database;
    Connection connection;
    Recordset projects;
};

TEST_F(RecordsetTest, AShapedCommandGivesEachRowItsRelatedChildRows) {
    EXPECT_EQ(projects.State(), adStateOpen);
    EXPECT_EQ(projects.RecordCount(), 2);
    EXPECT_EQ(projects.Fields("Title").Value().Text(), "Alpha");
    // Field names match without regard to case: ROOMS and room id find the fields Rooms and Room
    // ID.
    EXPECT_TRUE(projects.Fields("ROOMS").IsChapter());
    auto rooms = projects.Fields("Rooms").Chapter();
    EXPECT_EQ(Names(*rooms, "Name"), (std::vector<std::string>{"Hall", "Kitchen"}));
    // Names left the rooms at EOF; the Lamps chapter belongs to the current room, here Hall.
    rooms->MoveFirst();
    auto lamps = rooms->Fields("Lamps").Chapter();
    EXPECT_EQ(Names(*lamps, "Lamp"), (std::vector<std::string>{"Ceiling", "Desk"}));
    // Values keep their kind: whole numbers, floating numbers and texts.
    EXPECT_EQ(rooms->Fields("room id").Value(), FieldValue(10));
    EXPECT_EQ(rooms->Fields("Area").Value(), FieldValue(20.5));
    EXPECT_EQ(rooms->Fields("Area").Value().Text(), "20.5");

    projects.MoveNext();
    EXPECT_EQ(Names(*projects.Fields("Rooms").Chapter(), "Name"),
              std::vector<std::string>{"Study"});
    // A chapter has no plain value and a plain field has no chapter; both mistakes raise the same
    // error, while an unknown name raises another.
    EXPECT_EQ(RaisedNumber([&] { projects.Fields("Rooms").Value(); }), runtime::kTypeMismatch);
    EXPECT_EQ(RaisedNumber([&] { projects.Fields("Title").Chapter(); }), runtime::kTypeMismatch);
    EXPECT_EQ(RaisedNumber([&] { projects.Fields("Owner"); }), kItemNotFound);

    const RecordsetShape shape = projects.Shape();
    EXPECT_EQ(shape.fields, (std::vector<std::string>{"Project ID", "Title"}));
    EXPECT_EQ(shape.chapterNames, std::vector<std::string>{"Rooms"});
    EXPECT_EQ(shape.chapters[0].chapterNames, std::vector<std::string>{"Lamps"});
    EXPECT_EQ(shape.chapters[0].chapters[0].fields.size(), 3u);
}

TEST_F(RecordsetTest, MovesStopAtBothEndsAndFailBeyondThem) {
    auto rooms = projects.Fields("Rooms").Chapter();
    EXPECT_FALSE(rooms->IsBOF());
    // Stepping off the first row is allowed once and lands on BOF; a second step back has nowhere
    // to go and raises. The same holds past the last row at EOF.
    rooms->MovePrevious();
    EXPECT_TRUE(rooms->IsBOF());
    EXPECT_EQ(RaisedNumber([&] { rooms->MovePrevious(); }), kNoCurrentRecord);
    EXPECT_EQ(RaisedNumber([&] { rooms->Fields("Name").Value(); }), kNoCurrentRecord);
    rooms->MoveLast();
    EXPECT_EQ(rooms->Fields("Name").Value().Text(), "Kitchen");
    rooms->MoveNext();
    EXPECT_TRUE(rooms->IsEOF());
    EXPECT_EQ(RaisedNumber([&] { rooms->MoveNext(); }), kNoCurrentRecord);

    // A chapter without rows: BOF and EOF at once, and the first move fails.
    database.Execute("INSERT INTO \"Project Table\" VALUES (3, 'Empty')");
    // The recordset was filled before the insert, so it is read anew. Open is given neither
    // command nor connection and still yields rooms, so both are kept over Close.
    projects.Close();
    projects.Open({}, nullptr, adOpenStatic, adLockOptimistic);
    projects.MoveLast();
    auto none = projects.Fields("Rooms").Chapter();
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_TRUE(none->IsEOF());
    EXPECT_TRUE(none->IsBOF());
    EXPECT_EQ(RaisedNumber([&] { none->MoveFirst(); }), kNoCurrentRecord);
    EXPECT_EQ(RaisedNumber([&] { none->MoveLast(); }), kNoCurrentRecord);
}

TEST_F(RecordsetTest, ChangesAreWrittenToTheFileAtOnce) {
    auto rooms = projects.Fields("Rooms").Chapter();
    rooms->Fields("Name") = "Entrance";
    EXPECT_EQ(rooms->Fields("Name").Value().Text(), "Entrance");  // pending, read back
    // The recordset shows the new name, but the file keeps Hall until Update.
    EXPECT_EQ(database.Rows("SELECT Name FROM \"Room Table\" WHERE \"Room ID\" = 10"),
              (Rows{{"Hall"}}));
    rooms->Update();
    EXPECT_EQ(database.Rows("SELECT Name FROM \"Room Table\" WHERE \"Room ID\" = 10"),
              (Rows{{"Entrance"}}));

    // Moving off a changed row stores it.
    rooms->Fields("Area") = 21.0f;
    rooms->MoveNext();
    EXPECT_EQ(database.Rows("SELECT Area FROM \"Room Table\" WHERE \"Room ID\" = 10"),
              (Rows{{"21"}}));

    // A new row of a chapter belongs to the chapter's parent row; a second AddNew stores the
    // first.
    rooms->AddNew();
    // The new row counts at once, before it is stored: two stored rooms and one pending.
    EXPECT_EQ(rooms->RecordCount(), 3);
    // Project ID is not set here, yet the stored row carries 1, taken from the parent project.
    rooms->Fields("Room ID") = 12;
    rooms->Fields("Name") = "Porch";
    rooms->AddNew();
    rooms->Fields("Name") = "Attic";
    EXPECT_EQ(database.Rows("SELECT \"Project ID\", \"Room ID\", Name FROM \"Room Table\" WHERE "
                            "\"Project ID\" = 1 ORDER BY rowid"),
              (Rows{{"1", "10", "Entrance"}, {"1", "11", "Kitchen"}, {"1", "12", "Porch"}}));
    rooms->Update();
    EXPECT_EQ(database.Rows("SELECT \"Project ID\", Name FROM \"Room Table\" ORDER BY rowid DESC "
                            "LIMIT 1"),
              (Rows{{"1", "Attic"}}));
    // The next chapter taken sees the stored rows.
    EXPECT_EQ(Names(*projects.Fields("Rooms").Chapter(), "Name"),
              (std::vector<std::string>{"Entrance", "Kitchen", "Porch", "Attic"}));
}

TEST_F(RecordsetTest, ADeletedRowStaysCurrentUntilTheNextMove) {
    auto rooms = projects.Fields("Rooms").Chapter();
    rooms->MoveFirst();
    // Delete takes the row out of the count at once, but the position stays on the gone row:
    // reading it raises, and MoveNext leads to Kitchen instead of skipping it.
    rooms->Delete();
    EXPECT_EQ(rooms->RecordCount(), 1);
    EXPECT_FALSE(rooms->IsEOF());
    EXPECT_EQ(RaisedNumber([&] { rooms->Fields("Name").Value(); }), kNoCurrentRecord);
    rooms->Update();  // nothing pending: nothing happens
    rooms->MoveNext();
    EXPECT_EQ(rooms->Fields("Name").Value().Text(), "Kitchen");
    EXPECT_EQ(database.Rows("SELECT Name FROM \"Room Table\" ORDER BY rowid"),
              (Rows{{"Kitchen"}, {"Study"}}));
    // The lamps of the deleted room are not the chapter's business.
    EXPECT_EQ(database.Rows("SELECT COUNT(*) FROM \"Lamp Table\" WHERE \"Room ID\" = 10"),
              (Rows{{"2"}}));
}

TEST_F(RecordsetTest, ARowDeletedThroughAnotherViewIsGoneFromThisOneToo) {
    // Two chapters of one parent row have their own positions and pending changes but share the
    // stored rows, so the delete drops the pending Lobby of the second and lowers its count to 1.
    auto first = projects.Fields("Rooms").Chapter();
    auto second = projects.Fields("Rooms").Chapter();
    second->Fields("Name") = "Lobby";  // pending on the row about to go
    first->Delete();
    EXPECT_EQ(second->RecordCount(), 1);
    EXPECT_EQ(RaisedNumber([&] { second->Fields("Name").Value(); }), kNoCurrentRecord);
    second->MoveNext();  // the dropped change is not stored anywhere
    EXPECT_EQ(second->Fields("Name").Value().Text(), "Kitchen");
    EXPECT_EQ(database.Rows("SELECT Name FROM \"Room Table\" ORDER BY rowid"),
              (Rows{{"Kitchen"}, {"Study"}}));
}

TEST_F(RecordsetTest, EmptyingAChapterFromItsEndKeepsItsFirstRow) {
    // The row writers' way: add two rows, then delete from the end until one is left.
    auto lamps = projects.Fields("Rooms").Chapter()->Fields("Lamps").Chapter();
    // The second AddNew stores the first new row, and MoveLast stores the second.
    lamps->AddNew();
    lamps->AddNew();
    lamps->MoveLast();
    EXPECT_EQ(lamps->RecordCount(), 4);
    // The count runs 4, 3, 2, 1. After a delete the gone row is still current, so MoveLast has to
    // find a live row before the next Delete.
    while (lamps->RecordCount() > 1) {
        lamps->Delete();
        lamps->Update();
        lamps->MoveLast();
    }
    EXPECT_EQ(lamps->Fields("Lamp").Value().Text(), "Ceiling");
    EXPECT_EQ(database.Rows("SELECT Lamp FROM \"Lamp Table\" WHERE \"Room ID\" = 10"),
              (Rows{{"Ceiling"}}));
    // Four lamps at the start, two added and three deleted leave three: Ceiling and the two of
    // other rooms.
    EXPECT_EQ(database.Rows("SELECT COUNT(*) FROM \"Lamp Table\""), (Rows{{"3"}}));
}

TEST_F(RecordsetTest, ReadOnlyRowsCannotBeChanged) {
    Recordset readOnly;
    // Without a lock type the recordset opens read-only.
    readOnly.Open(testing::kRoomsCommand, &connection);
    EXPECT_EQ(RaisedNumber([&] { readOnly.Fields("Title") = "x"; }), kNotSupported);
    EXPECT_EQ(RaisedNumber([&] { readOnly.AddNew(); }), kNotSupported);
    Recordset query;
    // This one asks for adLockOptimistic but comes from a plain SELECT, and its rows cannot be
    // deleted either.
    query.Open("SELECT Title FROM `Project Table` WHERE \"Project ID\" = 2", &connection,
               adOpenStatic, adLockOptimistic);
    EXPECT_EQ(query.Fields("Title").Value().Text(), "Beta");
    EXPECT_EQ(RaisedNumber([&] { query.Delete(); }), kNotSupported);
    EXPECT_EQ(RaisedNumber([&] { query.SetSource("x"); }), kObjectOpen);
}

TEST_F(RecordsetTest, CloningAndClosing) {
    auto rooms = projects.Fields("Rooms").Chapter();
    rooms->MoveLast();
    rooms->AddNew();
    auto clone = rooms->Clone();
    // The clone starts on the first row and does not see the row not yet stored.
    EXPECT_EQ(Names(*clone, "Name"), (std::vector<std::string>{"Hall", "Kitchen"}));
    // Cloning neither stores nor drops the pending row: two stored and one new.
    EXPECT_EQ(rooms->RecordCount(), 3);

    // Closing the command's recordset closes every view of it; the pending row is dropped.
    projects.Close();
    EXPECT_EQ(rooms->State(), adStateClosed);
    EXPECT_EQ(clone->State(), adStateClosed);
    EXPECT_EQ(RaisedNumber([&] { rooms->RecordCount(); }), kObjectClosed);
    // Hall, Kitchen and Study: the row begun with AddNew never reached the file.
    EXPECT_EQ(database.Rows("SELECT COUNT(*) FROM \"Room Table\""), (Rows{{"3"}}));
    projects.Open();
    EXPECT_EQ(projects.RecordCount(), 2);
}

}  // namespace
}  // namespace platform
