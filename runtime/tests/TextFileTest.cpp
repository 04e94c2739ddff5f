/*
 * Exercises the comma-separated text format from both ends: items are turned to text and written
 * line by line, then read back as typed fields or whole lines. The writer collects its output in a
 * temporary file beside the target and puts it in place only on Commit, so many tests look at the
 * folder as well as at the content. Decoding of UTF-8 and Windows-1252 bytes, line splitting and
 * the version number in a header line are tested apart from the files. Tests that touch the disk
 * start from an emptied folder, since leftovers would upset their entry counts.
 */
#include "runtime/TextFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>

#include "platform/ProgramFolder.h"
#include "runtime/RunTimeError.h"
#include "runtime/testing/RaisedError.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using tests::RaisedNumber;

// An empty folder of its own for each test, inside the run's temporary program folder.
fs::path FreshFolder(const std::string& name) {
    const fs::path folder = platform::ProgramFolder() / "textfile" / name;
    // Removing comes first because an earlier run in the same place may have left files; a folder
    // that does not exist yet is no error here.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

std::string FileBytes(const fs::path& path) {
    // Binary mode keeps line ends as they are on disk, which the comparisons of LF and CRLF depend
    // on.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file can be opened right after.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Counts direct entries only: a folder with something inside counts as one.
size_t EntryCount(const fs::path& folder) {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Takes the reader by value, so a test can pass a temporary straight from FromText and the reading
// position of no other reader is involved.
std::vector<std::string> AllLines(TextFileReader reader) {
    std::vector<std::string> lines;
    while (!reader.AtEnd()) lines.push_back(reader.LineInput());
    return lines;
}

// ---------------------------------------------------------------------------------------------
// Writing

TEST(TextFileWriterTest, ListItemsAreWrittenAsTheReaderExpectsThem) {
    // The odd integer -9007199254740993 lies beyond 2^53 and would change if it passed through a
    // double. The float 0.1f must give "0.1", not the longer digits it has as a double. Double
    // quotes inside a string become apostrophes, because the reader ends a quoted string at the
    // next double quote.
    const struct {
        ListItem item;
        std::string text;
    } cases[] = {
        {0.1, "0.1"},
        {-2.0, "-2"},
        {1500.25, "1500.25"},
        {1e20, "1e+20"},
        {-0.0, "0"},
        {0.1f, "0.1"},
        {3.0f, "3"},
        {int64_t{-9007199254740993}, "-9007199254740993"},
        {std::string("Heat pump"), "\"Heat pump\""},
        {std::string("12\" pipe, \"new\""), "\"12' pipe, 'new'\""},
        {std::string(), "\"\""},
        {Date{year{2024}, month{3}, day{5}}, "#2024-03-05#"},
        {Date{year{987}, month{12}, day{31}}, "#0987-12-31#"},
        {true, "#TRUE#"},
        {false, "#FALSE#"},
        {std::monostate{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ListItemText(c.item), c.text) << c.text;
}

// Infinity and NaN are refused before any text is made, in double and in float alike.
TEST(TextFileWriterTest, NumbersThatCannotBeReadBackAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RaisedNumber([=] { ListItemText(inf); }), kOverflow);
    EXPECT_EQ(RaisedNumber([] { ListItemText(std::numeric_limits<double>::quiet_NaN()); }),
              kOverflow);
    EXPECT_EQ(RaisedNumber([] { ListItemText(std::numeric_limits<float>::infinity()); }),
              kOverflow);
}

TEST(TextFileWriterTest, WritesUtf8LinesWithLfAndReadsThemBack) {
    const fs::path path = FreshFolder("roundtrip") / "design.zav";
    {
        // The inner block ends the writer's life before the file is looked at; Commit has already
        // put it in place by then.
        TextFileWriter writer(path);
        writer.WriteLine("Vantry Data File Version 6.5");
        writer.WriteLine("Borehole Design");
        writer.WriteList({std::string("Soil at 50°F, wet"), 0.1, 1e-7, int64_t{42},
                          Date{year{2009}, month{1}, day{2}}, true, std::monostate{}, 2.5f});
        // An empty list still writes its line end, and the reader later takes that line as one
        // empty field.
        writer.WriteList({});
        writer.WriteLine("last");
        writer.Commit();
    }
    // The literal is split after \xB0 because the following F would otherwise be read as another
    // hex digit. The unset value shows as two commas in a row.
    EXPECT_EQ(FileBytes(path),
              "Vantry Data File Version 6.5\nBorehole Design\n"
              "\"Soil at 50\xC2\xB0"
              "F, wet\",0.1,1e-07,42,#2009-01-02#,#TRUE#,,2.5\n\nlast\n");

    TextFileReader reader(path);
    EXPECT_EQ(FileVersion(reader.LineInput()), 6.5);
    EXPECT_EQ(reader.LineInput(), "Borehole Design");
    EXPECT_EQ(reader.InputString(), "Soil at 50°F, wet");
    EXPECT_EQ(reader.InputDouble(), 0.1);
    EXPECT_EQ(reader.InputDouble(), 1e-7);
    EXPECT_EQ(reader.InputInt32(), 42);
    EXPECT_EQ(reader.InputDate(), (Date{year{2009}, month{1}, day{2}}));
    EXPECT_TRUE(reader.InputBool());
    EXPECT_EQ(reader.InputDouble(), 0);  // the unset value
    EXPECT_EQ(reader.InputDouble(), 2.5);
    EXPECT_EQ(reader.InputString(), "");  // the empty list line
    EXPECT_EQ(reader.LineInput(), "last");
    EXPECT_TRUE(reader.AtEnd());
    // Header, title, list, empty line and "last" make five lines.
    EXPECT_EQ(reader.lineNumber(), 5);
}

// A text with line breaks of every form, as a plain line and as a string item: what is written
// reads back as written, and writing that again gives the same file.
TEST(TextFileWriterTest, LineBreaksInsideATextReadBackAsWritten) {
    // In a plain line each CR or LF character becomes one space, so CR LF gives two. In a string
    // item each break becomes one LF: CR CR LF is a CR break and a CR LF break, hence two.
    const struct {
        std::string text;
        std::string line;  // as a plain line
        std::string item;  // as a string item
    } cases[] = {
        {"north\r\nsouth", "north  south", "north\nsouth"},
        {"north\nsouth", "north south", "north\nsouth"},
        {"north\rsouth", "north south", "north\nsouth"},
        {"name\r", "name ", "name\n"},  // a CR before the line end
        {"\r\r\n", "   ", "\n\n"},
        {"\n", " ", "\n"},
        {"plain", "plain", "plain"},
    };
    const fs::path folder = FreshFolder("linebreaks");
    for (const auto& c : cases) {
        const auto writeAndRead = [&](const std::string& line, const std::string& item,
                                      const fs::path& path) {
            TextFileWriter writer(path);
            writer.WriteLine(line);
            // The 1.5 after the text is a marker: if a break in the item ended the field too early
            // or too late, the next read would not give 1.5.
            writer.WriteList({item, 1.5});
            writer.Commit();
            TextFileReader reader(path);
            std::pair<std::string, std::string> read{reader.LineInput(), reader.InputString()};
            EXPECT_EQ(reader.InputDouble(), 1.5) << c.text;
            EXPECT_TRUE(reader.AtEnd()) << c.text;
            return read;
        };
        const auto [line, item] = writeAndRead(c.text, c.text, folder / "first.txt");
        EXPECT_EQ(line, c.line) << c.text;
        EXPECT_EQ(item, c.item) << c.text;
        // The second file is written from what was read, for example "north\nsouth" instead of
        // "north\r\nsouth". Equal bytes therefore require the writer itself to bring the breaks to
        // one form, not just the reader.
        writeAndRead(line, item, folder / "second.txt");
        EXPECT_EQ(FileBytes(folder / "second.txt"), FileBytes(folder / "first.txt")) << c.text;
    }
}

// Leaving the block without Commit must drop the new text and the temporary file, as happens when
// an error cuts a save short.
TEST(TextFileWriterTest, WithoutCommitTheOldTargetStaysAndNoTemporaryFileRemains) {
    const fs::path folder = FreshFolder("no-commit");
    const fs::path path = folder / "vtybh.ini";
    WriteBytes(path, "old\n");
    {
        TextFileWriter writer(path);
        writer.WriteLine("new");
        EXPECT_EQ(EntryCount(folder), 2u);  // the temporary file lies beside the target
    }
    EXPECT_EQ(FileBytes(path), "old\n");
    EXPECT_EQ(EntryCount(folder), 1u);
}

TEST(TextFileWriterTest, CommitReplacesTheOldTarget) {
    const fs::path folder = FreshFolder("replace");
    const fs::path path = folder / "vtybh.ini";
    // The old text is longer on purpose: writing over it without shortening the file would leave
    // its tail behind "new".
    WriteBytes(path, "old, much longer than the new content\n");
    TextFileWriter writer(path);
    writer.WriteLine("new");
    writer.Commit();
    EXPECT_EQ(FileBytes(path), "new\n");
    EXPECT_EQ(EntryCount(folder), 1u);
    // Commit ends the writer's use; a later line or a second Commit is refused as an operation on
    // a closed file.
    EXPECT_EQ(RaisedNumber([&] { writer.WriteLine("more"); }), kBadFileNameOrNumber);
    EXPECT_EQ(RaisedNumber([&] { writer.Commit(); }), kBadFileNameOrNumber);
}

TEST(TextFileWriterTest, ANameNearTheFileSystemLimitCanStillBeWritten) {
    // The name is 254 bytes long, close to the usual limit of 255. A temporary name made by adding
    // a few characters to it would be too long to create, so it has to be formed another way.
    const fs::path path = FreshFolder("long-name") / (std::string(250, 'n') + ".zav");
    TextFileWriter writer(path);
    writer.WriteLine("text");
    writer.Commit();
    EXPECT_EQ(FileBytes(path), "text\n");
}

TEST(TextFileWriterTest, AMissingTargetFolderRaisesPathFileAccessErrorAndLeavesNothing) {
    const fs::path folder = FreshFolder("missing-folder");
    // The constructor already opens the temporary file in the target's folder, so a missing folder
    // shows up here and not at Commit.
    EXPECT_EQ(RaisedNumber([&] { TextFileWriter writer(folder / "absent" / "x.zav"); }),
              kPathFileAccessError);

    // The folder disappears between opening and committing.
    const fs::path doomed = folder / "doomed";
    fs::create_directory(doomed);
    TextFileWriter writer(doomed / "x.zav");
    writer.WriteLine("text");
    fs::remove_all(doomed);
    EXPECT_EQ(RaisedNumber([&] { writer.Commit(); }), kPathFileAccessError);
    // The count of 0 shows that neither attempt left a file and that Commit did not create the
    // removed folder again.
    EXPECT_EQ(EntryCount(folder), 0u);
}

// Opening and writing succeed here because the temporary file is a separate entry; only the final
// step in Commit meets the folder.
TEST(TextFileWriterTest, AFailedRenameKeepsTheTargetAndRemovesTheTemporaryFile) {
    const fs::path folder = FreshFolder("failed-rename");
    const fs::path target = folder / "occupied";
    fs::create_directories(target / "inside");  // a non-empty folder cannot be replaced
    {
        TextFileWriter writer(target);
        writer.WriteLine("text");
        try {
            writer.Commit();
            ADD_FAILURE() << "written over a folder";
        } catch (const RunTimeError& error) {
            EXPECT_EQ(error.number(), kPathFileAccessError);
            // The warning says which file and why.
            EXPECT_EQ(error.warningText(),
                      "Path/File access error: the file \"occupied\" cannot be written (Is a "
                      "directory). - 75");
        }
        // Counted while the writer still exists, so the failed Commit has removed the temporary
        // file itself and did not leave that to the destructor.
        EXPECT_EQ(EntryCount(folder), 1u);
    }
    EXPECT_TRUE(fs::is_directory(target / "inside"));
}

// ---------------------------------------------------------------------------------------------
// Decoding

TEST(DecodeFileTextTest, KeepsUtf8AndConvertsWindows1252) {
    // Bytes that are not valid UTF-8 are read one by one as Windows-1252. The surrogate ED A0 80,
    // for instance, becomes í, a no-break space and €. The no-break space is spelled as bytes in
    // the expected text because it would look like a plain space.
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"\xEF\xBB\xBF"
         "50\xC2\xB0"
         "F",
         "50°F"},  // BOM dropped
        {"50\xC2\xB0"
         "F \xE2\x82\xAC \xF0\x9F\x8C\x8D",
         "50°F € 🌍"},
        {"50\xB0"
         "F",
         "50°F"},
        {"caf\xE9 \xBD", "café ½"},
        {"\xC0\xAF", "À¯"},              // overlong UTF-8 is not UTF-8
        {"\xED\xA0\x80", "í\xC2\xA0€"},  // nor is a surrogate
        {"\xE2\x82", "â‚"},              // nor a cut-off sequence
        {"\xEF\xBB\xBF\xB0", "°"},       // a BOM before Windows-1252 bytes
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeFileText(c.bytes), c.text) << c.bytes;
}

// Five bytes of this block, 81, 8D, 8F, 90 and 9D, have no printable character and become the
// control code points of the same value, so no byte is lost.
TEST(DecodeFileTextTest, TheWindows1252BlockFrom0x80To0x9F) {
    std::string bytes;
    for (int byte = 0x80; byte <= 0x9F; ++byte) bytes += static_cast<char>(byte);
    EXPECT_EQ(DecodeFileText(bytes), "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ");
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(TextFileReaderTest, AFileMadeOnWindowsReadsLikeOurs) {
    // The file is read from the test data as it lies there, so CRLF line ends and single-byte
    // characters pass through the same constructor as a file of our own.
    TextFileReader reader(fs::path(KORVANE_TEST_DATA_DIR) / "windows-1252-crlf.txt");
    EXPECT_EQ(FileVersion(reader.LineInput()), 6.5);
    EXPECT_EQ(reader.InputString(), "Soil at 50°F – dry");
    EXPECT_EQ(reader.InputDouble(), 12.5);
    EXPECT_EQ(reader.InputDate(), (Date{year{2001}, month{7}, day{4}}));
    EXPECT_TRUE(reader.InputBool());  // the last line has no line break
    EXPECT_TRUE(reader.AtEnd());
}

// A line end closes a line and does not open another: "a\n" is one line, and only a second line
// end adds an empty one. An empty file has no lines at all.
TEST(TextFileReaderTest, SplitsLinesOnLfAndCrlf) {
    const struct {
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\nc", {"a", "b", "c"}},
        {"a\rb\n", {"a\rb"}},  // a lone CR is not a line end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AllLines(TextFileReader::FromText(c.bytes)), c.lines) << c.bytes;
    }
}

TEST(TextFileReaderTest, ReadsFilesFromDisk) {
    const fs::path folder = FreshFolder("reader");
    WriteBytes(folder / "crlf.txt", "1,2\r\nthree\r\n");
    TextFileReader reader(folder / "crlf.txt");
    EXPECT_EQ(reader.InputInt16(), 1);
    EXPECT_EQ(reader.InputInt16(), 2);
    EXPECT_EQ(reader.LineInput(), "three");
    EXPECT_TRUE(reader.AtEnd());

    EXPECT_EQ(RaisedNumber([&] { TextFileReader missing(folder / "absent.txt"); }), kFileNotFound);
    // A folder exists but cannot be read as a file, and it gives the same error as a missing path.
    EXPECT_EQ(RaisedNumber([&] { TextFileReader notAFile(folder); }), kFileNotFound);
}

TEST(TextFileReaderTest, ItemsFlowAcrossLines) {
    TextFileReader reader = TextFileReader::FromText("1,2\n3\n\n4,\n,,5\n");
    EXPECT_EQ(reader.InputDouble(), 1);
    EXPECT_EQ(reader.lineNumber(), 1);
    // lineNumber names the line of the item last read, so it stays at 1 until the 3 is taken from
    // the next line.
    EXPECT_EQ(reader.InputDouble(), 2);
    EXPECT_EQ(reader.InputDouble(), 3);  // after the last field of a line: the next line
    EXPECT_EQ(reader.lineNumber(), 2);
    EXPECT_EQ(reader.InputString(), "");  // an empty line is one empty field
    EXPECT_EQ(reader.InputDouble(), 4);
    EXPECT_EQ(reader.InputString(), "");  // after a trailing comma
    EXPECT_EQ(reader.InputString(), "");
    EXPECT_EQ(reader.InputString(), "");
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.InputDouble(), 5);
    EXPECT_EQ(reader.lineNumber(), 5);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(RaisedNumber([&] { reader.InputDouble(); }), kInputPastEndOfFile);
    EXPECT_EQ(RaisedNumber([&] { reader.LineInput(); }), kInputPastEndOfFile);
}

// A doubled quote is no escape: the second field ends at the first quote after "a, ", and what
// follows is skipped up to the comma. #NULL# takes the form asked for: an empty string, 0 or
// false.
TEST(TextFileReaderTest, FieldsAreTrimmedQuotedOrHashed) {
    TextFileReader reader = TextFileReader::FromText(
        "  \t42 , \"a, \"\"b\" junk , bare words  ,\"tail\"\n"
        "#2024-03-05#,#TRUE#,#FALSE#,#NULL#,#NULL#,#NULL#\n");
    EXPECT_EQ(reader.InputDouble(), 42);
    EXPECT_EQ(reader.InputString(), "a, ");  // up to the closing quote, the rest skipped
    EXPECT_EQ(reader.InputString(), "bare words");
    EXPECT_EQ(reader.InputString(), "tail");
    EXPECT_EQ(reader.InputDate(), (Date{year{2024}, month{3}, day{5}}));
    EXPECT_TRUE(reader.InputBool());
    EXPECT_FALSE(reader.InputBool());
    EXPECT_EQ(reader.InputString(), "");
    EXPECT_EQ(reader.InputDouble(), 0);
    EXPECT_FALSE(reader.InputBool());
}

TEST(TextFileReaderTest, AQuotedStringMayHoldALineBreak) {
    TextFileReader reader = TextFileReader::FromText("\"first\r\nsecond\",5\nnext\n\"open");
    EXPECT_EQ(reader.InputString(), "first\nsecond");
    EXPECT_EQ(reader.InputDouble(), 5);
    EXPECT_EQ(reader.lineNumber(), 2);
    EXPECT_EQ(reader.LineInput(), "next");
    EXPECT_EQ(reader.InputString(), "open");  // unclosed at the end: what is there
    EXPECT_TRUE(reader.AtEnd());
}

TEST(TextFileReaderTest, AStringItemHoldsItsLineBreaksAsLf) {
    // A CR before the line end (CR CR LF) makes one break with it; a lone CR inside a line; a
    // bare field's CR.
    TextFileReader reader =
        TextFileReader::FromText("\"one\r\r\ntwo\",\"a\rb\",bare\r,\"a\r\nb\"\r\n");
    EXPECT_EQ(reader.InputString(), "one\ntwo");
    EXPECT_EQ(reader.InputString(), "a\nb");
    // Blanks around a bare field are trimmed, but a CR at its end is kept as a line break.
    EXPECT_EQ(reader.InputString(), "bare\n");
    EXPECT_EQ(reader.InputString(), "a\nb");
    EXPECT_TRUE(reader.AtEnd());
}

// Differs from the reader in two ways: an empty text is one empty line, and CR CR LF is two breaks
// here but one break in a quoted item read from a file.
TEST(SplitAtLineBreaksTest, EachFormOfLineBreakEndsALine) {
    const struct {
        std::string text;
        std::vector<std::string_view> lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\rb", {"a", "", "b"}},  // LF CR is two breaks
        {"a\r\r\n", {"a", "", ""}},
        {"\n", {"", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitAtLineBreaks(c.text), c.lines) << c.text;
    // The closing LF CR counts as two breaks, so two CRLF pairs follow the d.
    EXPECT_EQ(WithLineBreaks("a\r\nb\rc\nd\n\r", "\r\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
}

TEST(TextFileReaderTest, LineInputAfterSomeItemsContinuesWithTheNextLine) {
    TextFileReader reader = TextFileReader::FromText("1,2,3\nwhole line, with comma\n7,\nend");
    EXPECT_EQ(reader.InputDouble(), 1);
    // The unread fields 2 and 3 are dropped; a whole-line read does not return the rest of a line
    // already begun.
    EXPECT_EQ(reader.LineInput(), "whole line, with comma");
    EXPECT_EQ(reader.InputDouble(), 7);  // the comma leaves an empty field on the line
    EXPECT_EQ(reader.LineInput(), "end");
    EXPECT_TRUE(reader.AtEnd());
}

// A number is taken from the start of the field and the rest ignored, so "12abc" is 12 and "abc"
// is 0. Integer reads round a tie to even: 2.5 gives 2 and 3.5 gives 4. A boolean is true for
// anything but zero and is not rounded first, since 0.5 would then turn into 0 and read as false.
TEST(TextFileReaderTest, NumbersAreReadLeniently) {
    TextFileReader reader = TextFileReader::FromText(
        "12abc,,\"3.5\",  -4 ft,#TRUE#,2.5,3.5,-2.5,40000.5,0,1,-1,0.5,abc\n");
    EXPECT_EQ(reader.InputDouble(), 12);
    EXPECT_EQ(reader.InputDouble(), 0);
    EXPECT_EQ(reader.InputDouble(), 3.5);
    EXPECT_EQ(reader.InputDouble(), -4);
    EXPECT_EQ(reader.InputDouble(), -1);  // True as a number
    EXPECT_EQ(reader.InputInt16(), 2);    // half to even
    EXPECT_EQ(reader.InputInt16(), 4);
    EXPECT_EQ(reader.InputInt16(), -2);
    EXPECT_EQ(reader.InputInt32(), 40000);
    EXPECT_FALSE(reader.InputBool());
    EXPECT_TRUE(reader.InputBool());
    EXPECT_TRUE(reader.InputBool());
    EXPECT_TRUE(reader.InputBool());
    EXPECT_FALSE(reader.InputBool());
}

TEST(TextFileReaderTest, ItemsOfTheWrongKindRaiseTheirErrors) {
    // Dates need the # marks, a day that exists and no time of day. Numbers fail when they pass
    // the range of the type asked for: 32767.5 rounds to 32768, and 1e400 is beyond a double.
    const struct {
        const char* text;
        std::function<void(TextFileReader&)> read;
        int32_t error;
    } cases[] = {
        {"5", [](TextFileReader& r) { r.InputDate(); }, kTypeMismatch},
        {"\"2024-03-05\"", [](TextFileReader& r) { r.InputDate(); }, kTypeMismatch},
        {"#2024-02-30#", [](TextFileReader& r) { r.InputDate(); }, kTypeMismatch},
        {"#2024-3-5 10:00#", [](TextFileReader& r) { r.InputDate(); }, kTypeMismatch},
        {"#TRUE#", [](TextFileReader& r) { r.InputDate(); }, kTypeMismatch},
        {"#2024-03-05#", [](TextFileReader& r) { r.InputDouble(); }, kTypeMismatch},
        {"#2024-03-05#", [](TextFileReader& r) { r.InputBool(); }, kTypeMismatch},
        {"32767.5", [](TextFileReader& r) { r.InputInt16(); }, kOverflow},
        {"-40000", [](TextFileReader& r) { r.InputInt16(); }, kOverflow},
        {"3e9", [](TextFileReader& r) { r.InputInt32(); }, kOverflow},
        {"1e400", [](TextFileReader& r) { r.InputDouble(); }, kOverflow},
        {"", [](TextFileReader& r) { r.InputString(); }, kInputPastEndOfFile},
    };
    for (const auto& c : cases) {
        // Each case has a reader of its own, so a failed read cannot shift the position for the
        // next one.
        TextFileReader reader = TextFileReader::FromText(c.text);
        EXPECT_EQ(RaisedNumber([&] { c.read(reader); }), c.error) << c.text;
    }
    // Month and day may have one digit when read, although the writer pads them to two.
    TextFileReader reader = TextFileReader::FromText("#2024-3-5#");
    EXPECT_EQ(reader.InputDate(), (Date{year{2024}, month{3}, day{5}}));
}

// The version is the number at the start of the last three characters. A shorter header is used
// whole, so "7" gives 7, and text without a number, such as the "ign" of "Borehole Design", gives
// 0.
TEST(FileVersionTest, TakesTheLastThreeCharacters) {
    const struct {
        const char* header;
        double version;
    } cases[] = {
        {"Vantry Data File Version 6.5", 6.5},
        {"Vantry Initialization File Version 6.4", 6.4},
        {"Vantry Finance Data File Version 5.0", 5},
        {"Zone Data File Version 10.2", 0.2},  // only "0.2" is read
        {"6.5", 6.5},
        {"7", 7},
        {"", 0},
        {"Borehole Design", 0},
        {"Version 9.5\xC2\xB0", 0.5},  // characters, not bytes: ".5°"
    };
    for (const auto& c : cases) EXPECT_EQ(FileVersion(c.header), c.version) << c.header;
}

}  // namespace
}  // namespace runtime
