/*
 * Checks how a grid file becomes a list of bore points in metres: a unit word on the first line,
 * then one x,y pair per line. Most tests go through ReadText, which writes the content into the
 * grid folder and hands the name to Read, which in turn calls the reader with marker values
 * already in place. Other tests cover which names may be reached from the folder, the limit on the
 * number of bores, and when a file already read is read again. Files stay in the folder between
 * tests, so a test that needs a certain state sets it up itself.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "calc/GridFile.h"
#include "calc/testing/GridFiles.h"
#include "platform/ProgramFolder.h"

namespace {

using calc_test::WriteGridFile;
using namespace modGFunction;

// Everything one call of the reader hands back, so a test can compare status, points and count
// together.
struct ReadResult {
    GridFileStatus status;
    std::vector<BorePoint> points;
    int16_t count;
};

ReadResult Read(const std::string& name) {
    // The point (-1, -1) and the count -1 are markers. After a refusal the point must still be
    // there while the count has become 0, which tells an untouched list from an emptied one.
    ReadResult result{GridFileStatus::kAccepted, {{-1, -1}}, -1};
    result.status = ReadGridFile(name, result.points, result.count);
    return result;
}

ReadResult ReadText(const std::string& content) {
    WriteGridFile("case.txt", content);
    return Read("case.txt");
}

TEST(GridFileTest, ReadsMetresAsTheyAreAndFeetAtTheProgramsFactor) {
    const ReadResult metric = ReadText("metric\n0,0\n6.1,0\n0,6.1\n");
    EXPECT_EQ(metric.status, GridFileStatus::kAccepted);
    EXPECT_EQ(metric.count, 3);
    EXPECT_EQ(metric.points, (std::vector<BorePoint>{{0, 0}, {6.1, 0}, {0, 6.1}}));

    const ReadResult english = ReadText("English\n100,50\n");
    ASSERT_EQ(english.count, 1);
    // The factor is 0.304799 m per foot: 100 ft give 30.4799 m and 50 ft give 15.23995 m. With the
    // exact foot of 0.3048 m the tolerance of 1e-12 would fail.
    EXPECT_NEAR(english.points[0].x, 30.4799, 1e-12);
    EXPECT_NEAR(english.points[0].y, 15.23995, 1e-12);
}

TEST(GridFileTest, TakesTheSixUnitWordsExactly) {
    for (const char* word : {"Metric", "METRIC", "metric", "English", "english", "ENGLISH"}) {
        EXPECT_EQ(ReadText(std::string(word) + "\n1,2\n").status, GridFileStatus::kAccepted)
            << word;
    }
    // The comparison neither trims blanks nor ignores case in general, so "MeTric" fails although
    // "metric" passes. An empty first line counts as a bad unit word, whereas a file with no
    // content at all is refused as unreadable.
    for (const char* word : {"Metric ", "MeTric", " English", "Feet", ""}) {
        const ReadResult result = ReadText(std::string(word) + "\n1,2\n");
        EXPECT_EQ(result.status, GridFileStatus::kBadUnitWord) << "'" << word << "'";
        EXPECT_EQ(result.count, 0);
    }
}

TEST(GridFileTest, ReadsWindowsLineEndsAndIgnoresBlankLinesAtTheEnd) {
    struct Case {
        const char* content;
        int16_t count;
    };
    // Lines holding only spaces or tabs count as blank too, and a trailing carriage return is not
    // part of the line.
    const Case cases[] = {
        {"Metric\r\n1,2\r\n3,4\r\n", 2}, {"Metric\r\n1,2\r\n3,4", 2},  // no final line break
        {"Metric\n1,2\n\n", 1},          {"Metric\n1,2\n  \n\t\n\n", 1},
        {"Metric\r\n1,2\r\n\r\n", 1},
    };
    for (const Case& c : cases) {
        const ReadResult result = ReadText(c.content);
        EXPECT_EQ(result.status, GridFileStatus::kAccepted) << c.content;
        EXPECT_EQ(result.count, c.count) << c.content;
    }
}

TEST(GridFileTest, ReadsEachCoordinateLeniently) {
    struct Case {
        const char* line;
        BorePoint point;
    };
    // Text that is no number reads as 0, a unit behind a number is dropped, and values after the
    // second are ignored. Only the comma is required, so "5," still gives the point (5, 0).
    const Case cases[] = {
        {" 5 , 7", {5, 7}}, {"abc,def", {0, 0}},           {"5,", {5, 0}},           {",5", {0, 5}},
        {"1,2,3", {1, 2}},  {"1.5e1,-2.25m", {15, -2.25}}, {"12.5ft, 3", {12.5, 3}},
    };
    for (const Case& c : cases) {
        const ReadResult result = ReadText(std::string("Metric\n") + c.line + "\n");
        ASSERT_EQ(result.status, GridFileStatus::kAccepted) << c.line;
        EXPECT_EQ(result.points, std::vector<BorePoint>{c.point}) << c.line;
    }
}

TEST(GridFileTest, RefusesAFileWithALineItCannotReadAndKeepsTheOldPoints) {
    const char* contents[] = {
        "Metric\n1,2\n3 4\n5,6\n",  // no comma
        "Metric\n1,2\n\n5,6\n",     // a blank line between points
        "Metric\n",                 // no point at all
        "Metric\n\n\n",
        "",
        "Metric\n1e400,0\n",  // beyond the double range
    };
    for (const char* content : contents) {
        const ReadResult result = ReadText(content);
        EXPECT_EQ(result.status, GridFileStatus::kRefused) << "'" << content << "'";
        EXPECT_EQ(result.count, 0);
        // The marker point survives even where good lines came before the bad one, so points reach
        // the caller only once the whole file has been read.
        EXPECT_EQ(result.points, (std::vector<BorePoint>{{-1, -1}}));
    }
}

// Files in the folder and its subfolders are read; a name that resolves anywhere else, also
// through a link, is refused.
TEST(GridFileTest, ReadsSubfoldersAndRefusesNamesThatLeaveTheFolder) {
    EXPECT_EQ(Read("no such field.txt").status, GridFileStatus::kRefused);

    const auto folder = calc_test::GridFolder();
    // Lies beside the grid folder and holds valid content, so a refusal comes from where the file
    // is and not from what is in it.
    const auto outside = platform::ProgramFolder() / "outside.txt";
    std::ofstream(outside) << "Metric\n1,2\n";
    std::filesystem::create_directories(folder / "sub" / "deeper");
    std::ofstream(folder / "sub" / "deeper" / "inside.txt") << "Metric\n1,2\n";
    // A link left by an earlier run would make create_symlink throw.
    std::filesystem::remove(folder / "link.txt");
    std::filesystem::create_symlink(outside, folder / "link.txt");
    struct Case {
        const char* name;
        GridFileStatus status;
    };
    // Both kinds of slash separate folders, and ".." is allowed as long as the resolved path stays
    // inside: "sub\..\sub\deeper\inside.txt" is read, "sub\..\..\outside.txt" is not. A folder, or
    // an empty name, is no file to read.
    for (const Case& c :
         {Case{"sub/deeper/inside.txt", GridFileStatus::kAccepted},
          Case{"sub\\deeper\\inside.txt", GridFileStatus::kAccepted},
          Case{"sub\\..\\sub\\deeper\\inside.txt", GridFileStatus::kAccepted},
          Case{"../outside.txt", GridFileStatus::kRefused},
          Case{"..\\outside.txt", GridFileStatus::kRefused},
          Case{"sub\\..\\..\\outside.txt", GridFileStatus::kRefused},
          Case{"link.txt", GridFileStatus::kRefused}, Case{"..", GridFileStatus::kRefused},
          Case{"sub", GridFileStatus::kRefused}, Case{"", GridFileStatus::kRefused}}) {
        EXPECT_EQ(Read(c.name).status, c.status) << c.name;
    }

    // A chosen file is stored by its name below the folder.
    struct Chosen {
        std::filesystem::path path;
        std::optional<std::string> name;
    };
    // The stored name uses backslashes and has its ".." steps resolved, so sub/../field.txt
    // becomes field.txt. Paths outside the folder, the link that leads out of it and the folder
    // itself have no name.
    for (const Chosen& c :
         {Chosen{folder / "sub" / "deeper" / "inside.txt", "sub\\deeper\\inside.txt"},
          Chosen{folder / "field.txt", "field.txt"},
          Chosen{folder / "sub" / ".." / "field.txt", "field.txt"}, Chosen{outside, std::nullopt},
          Chosen{folder / "link.txt", std::nullopt}, Chosen{folder, std::nullopt}}) {
        EXPECT_EQ(modGFunction::GridFileNameOf(c.path), c.name) << c.path;
    }
}

TEST(GridFileTest, HoldsAtMostA16BitCountOfBores) {
    std::string content = "Metric\n";
    // Points run 200 to a row, so number 32766 is (166, 163). The line added afterwards makes
    // 32768 bores, one more than an int16_t can count.
    for (int i = 0; i < 32767; ++i)
        content += std::to_string(i % 200) + "," + std::to_string(i / 200) + "\n";
    EXPECT_EQ(ReadText(content).count, 32767);
    content += "0,999\n";
    EXPECT_EQ(ReadText(content).status, GridFileStatus::kRefused);
}

TEST(GridFileTest, TheShippedExampleFilesRead) {
    const auto shipped = std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "Grid Files";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        std::filesystem::create_directories(calc_test::GridFolder());
        // The reader looks only in the grid folder of the test run, so each example is copied
        // there first. Overwriting lets the test run again over copies from an earlier run.
        std::filesystem::copy_file(entry.path(), calc_test::GridFolder() / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        const ReadResult result = Read(entry.path().filename().string());
        EXPECT_EQ(result.status, GridFileStatus::kAccepted) << entry.path();
        EXPECT_GT(result.count, 1) << entry.path();
        ++files;
    }
    // An empty data folder would otherwise pass, since the loop would check nothing.
    EXPECT_GE(files, 2);
}

TEST(GridFileTest, StatusesNameTheirMessages) {
    // An accepted file maps to 0, while the two failures keep separate ids so the user can be told
    // which one occurred.
    EXPECT_EQ(GridFileMessageId(GridFileStatus::kAccepted), 0);
    EXPECT_EQ(GridFileMessageId(GridFileStatus::kBadUnitWord), 9059);
    EXPECT_EQ(GridFileMessageId(GridFileStatus::kRefused), 9060);
}

// The sizing asks for the file on every pass: it is read once while its name, size and time
// stay, and again once any of them changes.
TEST(GridFileTest, IsReadAgainOnlyWhenItsSizeOrTimeChanges) {
    const auto path = calc_test::GridFolder() / "settled.txt";
    const auto setTime = [&path](std::chrono::hours ago) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - ago);
    };
    WriteGridFile("settled.txt", "Metric\n1,2\n");
    setTime(std::chrono::hours(2));
    // Taken back from the file after setting it, so the comparison later uses the time as the file
    // system stored it.
    const auto stamp = std::filesystem::last_write_time(path);
    EXPECT_EQ(Read("settled.txt").points, (std::vector<BorePoint>{{1, 2}}));
    // Same size, same time: what was read stands.
    WriteGridFile("settled.txt", "Metric\n3,4\n");
    // Writing moved the time to now. Putting the old stamp back leaves only the content different,
    // and the reader does not look at that: it still returns (1, 2).
    std::filesystem::last_write_time(path, stamp);
    EXPECT_EQ(Read("settled.txt").points, (std::vector<BorePoint>{{1, 2}}));
    // Another time, or another size, is read afresh.
    setTime(std::chrono::hours(1));
    // The content has not changed since the last read, only its time has, and now (3, 4) comes
    // through.
    EXPECT_EQ(Read("settled.txt").points, (std::vector<BorePoint>{{3, 4}}));
    WriteGridFile("settled.txt", "Metric\n5,6\n7,8\n");
    EXPECT_EQ(Read("settled.txt").points, (std::vector<BorePoint>{{5, 6}, {7, 8}}));
}

}  // namespace
