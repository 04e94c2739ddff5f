// Reading shaped command texts into their queries, chapters and relations.
#include <gtest/gtest.h>

#include "platform/DataAccessErrors.h"
#include "platform/ShapeCommand.h"
#include "platform/tests/TestDatabase.h"
#include "runtime/RunTimeError.h"

namespace platform {
namespace {

// A SHAPE nested in another's APPEND must come out as a tree three levels deep: Projects holds the
// chapter Rooms, which holds Lamps. The query text arrives without its braces but keeps its
// back-ticks.
TEST(ShapeCommand, ReadsANestedCommandLevelByLevel) {
    const ShapeNode root = ParseShapeCommand(testing::kRoomsCommand);
    EXPECT_EQ(root.sql, "SELECT * FROM `Project Table`");
    EXPECT_EQ(root.alias, "Projects");
    // ASSERT stops the test here, because indexing children[0] of an empty vector below would be
    // undefined.
    ASSERT_EQ(root.children.size(), 1u);
    const ShapeChild& rooms = root.children[0];
    EXPECT_EQ(rooms.chapterName, "Rooms");
    EXPECT_EQ(rooms.node.sql, "SELECT * FROM `Room Table`");
    ASSERT_EQ(rooms.relations.size(), 1u);
    EXPECT_EQ(rooms.relations[0].parentField, "Project ID");
    EXPECT_EQ(rooms.relations[0].childField, "Project ID");
    ASSERT_EQ(rooms.node.children.size(), 1u);
    const ShapeChild& lamps = rooms.node.children[0];
    EXPECT_EQ(lamps.chapterName, "Lamps");
    EXPECT_EQ(lamps.node.sql, "SELECT * FROM `Lamp Table`");
    EXPECT_EQ(lamps.relations[0].parentField, "Room ID");
    EXPECT_TRUE(lamps.node.children.empty());
}

TEST(ShapeCommand, ReadsSeveralChaptersAndRelationsAndUnshapedQueries) {
    // The spelling varies on purpose: lower-case keywords, two relations parted by a comma, names
    // that are bare, in brackets or in double quotes, and a chapter named once after its
    // parenthesis and once inside it.
    const ShapeNode root = ParseShapeCommand(
        "shape {SELECT a FROM t} append ({SELECT * FROM u} relate a TO b, [c d] TO \"e\") AS "
        "First, ({SELECT * FROM v} AS Second RELATE a TO z)");
    ASSERT_EQ(root.children.size(), 2u);
    // No AS follows the outer query, so its alias is empty text and not an error.
    EXPECT_EQ(root.alias, "");
    EXPECT_EQ(root.children[0].chapterName, "First");
    ASSERT_EQ(root.children[0].relations.size(), 2u);
    EXPECT_EQ(root.children[0].relations[1].parentField, "c d");
    EXPECT_EQ(root.children[0].relations[1].childField, "e");
    // Without a name after the parenthesis the chapter takes the child's own name.
    EXPECT_EQ(root.children[1].chapterName, "Second");

    const ShapeNode plain = ParseShapeCommand("SELECT * FROM `Zone Table`");
    EXPECT_EQ(plain.sql, "SELECT * FROM `Zone Table`");
    EXPECT_TRUE(plain.children.empty());
    // SHAPE counts as a keyword when it stands as a whole word; a text that merely starts with
    // those letters passes through as a query.
    EXPECT_EQ(ParseShapeCommand("SHAPEFUL").sql, "SHAPEFUL");
}

TEST(ShapeCommand, BrokenTextsRaiseTheProviderError) {
    const char* broken[] = {
        "SHAPE",
        "SHAPE {SELECT 1",
        "SHAPE {a} APPEND ({b} AS B) AS B",          // no relation
        "SHAPE {a} APPEND ({b} RELATE x y) AS B",    // no TO
        "SHAPE {a} APPEND ({b} RELATE x TO y AS B",  // unclosed
        "SHAPE {a} APPEND ({b} RELATE x TO y) AS B junk",
        "SHAPE {a} APPEND ({b} RELATE 'x TO y) AS B",  // unterminated name
        "SHAPE {a} APPEND ({b} RELATE x TO y)",        // a chapter needs a name
    };
    for (const char* text : broken) {
        try {
            ParseShapeCommand(text);
            // Reached when no error was raised. An exception of another type is not caught here
            // and fails the test by itself.
            ADD_FAILURE() << text;
        } catch (const runtime::RunTimeError& error) {
            EXPECT_EQ(error.number(), kProviderError) << text;
            EXPECT_NE(error.description().find("shape command"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace platform
