/*
 * Writes pump index files into the test pumps folder, through WritePumpList or line by line, and
 * reads them back with the editor's reader and with the one in ModPumpsIO. The index is plain
 * text: a version line, the manufacturer count, then for each manufacturer an empty line, five
 * lines of details, a series count and three lines per series. Both readers are held to the same
 * rule: a read either succeeds completely or leaves its target as it was. The writer likewise
 * keeps the old file when it fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpIndexFile.h"

namespace heatpumps {
namespace {

using namespace std::chrono_literals;
using tests::ReadLines;
using tests::WriteLines;

constexpr runtime::Date kMarch15{2024y, std::chrono::March, 15d};

// All series share one date, so each date line in the expected file reads #2024-03-15#.
PumpSeriesInfo Series(const std::string& name, const std::string& file) {
    return {name, file, kMarch15};
}

// Two manufacturers with three and no series, texts with commas and quotes.
HPEditorState TwoManufacturers() {
    HPEditorState editor;
    editor.mfgCount = 2;
    // Two manufacturers and one empty slot at the end, the size the readers produce, so whole
    // lists can be compared. totalSeriesCount is not set here; the 3 expected after a read has to
    // come from counting the series in the file.
    editor.mfgList.resize(3);
    PumpList& first = editor.mfgList[0];
    first.mfgInfo = {"Quarry \"Q\" Works, Ltd.", "12 Mill Row", "Suite 4, Floor 2", "Elsewhere",
                     "555-0100"};
    first.seriesCount = 3;
    first.seriesInfo(0) = Series("Alpha, small", "QuarryAlpha");
    first.seriesInfo(1) = Series("Beta", "QuarryBeta");
    first.seriesInfo(2) = Series("Gamma", "QuarryGamma");
    PumpList& second = editor.mfgList[1];
    // The empty texts still take up a line each in the file, which keeps the later fields in their
    // places.
    second.mfgInfo = {"Lowfield", "", "", "Nowhere", ""};
    return editor;
}

class PumpIndexFileTest : public tests::PumpsFolderTest {};

TEST_F(PumpIndexFileTest, TheWriterLaysOutEveryLine) {
    ASSERT_EQ(WritePumpList(TwoManufacturers()), std::nullopt);
    // 2 header lines, 16 for the first manufacturer (1 + 5 + 1 + 3 * 3) and 7 for the second make
    // 25. Texts stand unquoted and unescaped, one to a line, so commas and quotes need no special
    // treatment. The failure test below changes lines by their position in this layout.
    const std::vector<std::string> expected = {"Pump List File Version 6.5",
                                               "2",
                                               "",
                                               "Quarry \"Q\" Works, Ltd.",
                                               "12 Mill Row",
                                               "Suite 4, Floor 2",
                                               "Elsewhere",
                                               "555-0100",
                                               "3",
                                               "Alpha, small",
                                               "QuarryAlpha",
                                               "#2024-03-15#",
                                               "Beta",
                                               "QuarryBeta",
                                               "#2024-03-15#",
                                               "Gamma",
                                               "QuarryGamma",
                                               "#2024-03-15#",
                                               "",
                                               "Lowfield",
                                               "",
                                               "",
                                               "Nowhere",
                                               "",
                                               "0"};
    EXPECT_EQ(ReadLines(PumpListPath()), expected);
}

TEST_F(PumpIndexFileTest, BothReadersReadWhatTheEditorWrote) {
    const HPEditorState written = TwoManufacturers();
    ASSERT_EQ(WritePumpList(written), std::nullopt);

    HPEditorState editor;
    EXPECT_EQ(ReadPumpListIntoEditor(editor), std::nullopt);
    EXPECT_EQ(editor.mfgCount, 2);
    EXPECT_EQ(editor.mfgList, written.mfgList);  // the top slot is empty in both
    EXPECT_EQ(editor.totalSeriesCount, 3);

    // The second reader fills a different structure but must arrive at the same list, including
    // the empty top slot.
    LoadsPumpIndex window;
    EXPECT_EQ(ModPumpsIO::ReadPumpListFile(window), std::nullopt);
    EXPECT_EQ(window.zavMfgCount, 2);
    EXPECT_EQ(window.zavPumpNames, written.mfgList);
    EXPECT_EQ(window.zavTotalSeriesCount, 3);
}

TEST_F(PumpIndexFileTest, AnEmptyCatalogueHasOneEmptySlot) {
    WriteLines(PumpListPath(), {"", "0"});  // any first line, even an empty one
    LoadsPumpIndex window;
    EXPECT_EQ(ModPumpsIO::ReadPumpListFile(window), std::nullopt);
    EXPECT_EQ(window.zavMfgCount, 0);
    // The list has count + 1 slots, so a count of 0 still leaves one.
    EXPECT_EQ(window.zavPumpNames, std::vector<PumpList>(1));
    EXPECT_EQ(window.zavTotalSeriesCount, 0);
}

TEST_F(PumpIndexFileTest, TheEditorKeepsAFractionalCountUnrounded) {
    // 2.5 rounds half to even: two manufacturers.
    WriteLines(PumpListPath(), {"Pump List File Version 1.0", "2.5", "", "A", "", "", "", "", "0",
                                "", "B", "", "", "", "", "0"});
    // The rounded count of 2 sets how many manufacturers are read and gives 2 + 1 = 3 slots, while
    // mfgCount keeps the 2.5 from the file. The other reader stores the rounded number.
    HPEditorState editor;
    EXPECT_EQ(ReadPumpListIntoEditor(editor), std::nullopt);
    EXPECT_EQ(editor.mfgCount, 2.5);
    ASSERT_EQ(editor.mfgList.size(), 3u);
    EXPECT_EQ(editor.mfgList[1].mfgInfo.mfgName, "B");
    LoadsPumpIndex window;
    EXPECT_EQ(ModPumpsIO::ReadPumpListFile(window), std::nullopt);
    EXPECT_EQ(window.zavMfgCount, 2);
}

TEST_F(PumpIndexFileTest, AWindowsFileInCodePage1252WithCrLfReads) {
    // Written as raw bytes so that the line ends and the single-byte letters reach the file
    // unchanged: E2 is â and E9 is é in code page 1252. The escapes end correctly because the
    // letters after them, t and r, are not hex digits. The expected texts below are Unicode, so
    // the reader has to convert.
    tests::WriteBytes(PumpListPath(),
                      "Pump List File Version 6.5\r\n1\r\n\r\nCh\xE2teau Chaleur\r\n\r\n\r\n"
                      "France\r\n\r\n1\r\nS\xE9rie A\r\nChateauA\r\n#2023-11-02#\r\n");
    HPEditorState editor;
    EXPECT_EQ(ReadPumpListIntoEditor(editor), std::nullopt);
    EXPECT_EQ(editor.mfgList[0].mfgInfo.mfgName, "Ch\u00e2teau Chaleur");
    EXPECT_EQ(editor.mfgList[0].seriesInfo(0).seriesName, "S\u00e9rie A");
    EXPECT_EQ(editor.mfgList[0].seriesInfo(0).currentDate,
              runtime::Date(2023y, std::chrono::November, 2d));
}

TEST_F(PumpIndexFileTest, AMissingIndexWarnsWithThePathAndChangesNothing) {
    HPEditorState editor = TwoManufacturers();
    // A value other than zero, so that a reader resetting the total before it finds the file
    // missing would be noticed.
    editor.totalSeriesCount = 3;
    const auto message = ReadPumpListIntoEditor(editor);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Text(tests::CatalogueText),
              "Pump file is missing.\r\r" + platform::PathText(PumpListPath()));
    EXPECT_EQ(message->icon, MessageIcon::Exclamation);
    EXPECT_EQ(editor.mfgList, TwoManufacturers().mfgList);
    EXPECT_EQ(editor.totalSeriesCount, 3);
}

TEST_F(PumpIndexFileTest, AFailedReadChangesNothingAndNamesTheFileAndLine) {
    ASSERT_EQ(WritePumpList(TwoManufacturers()), std::nullopt);
    const std::vector<std::string> good = ReadLines(PumpListPath());
    const std::string path = platform::PathText(PumpListPath());

    // Each case is a complete file and the full message expected for it: error text, error number,
    // path and one-based line.
    struct FailureCase {
        std::string name;
        std::vector<std::string> lines;
        std::string expected;
    };
    std::vector<FailureCase> cases;
    // Cut inside the second manufacturer.
    cases.push_back({"cut short",
                     {good.begin(), good.begin() + 21},
                     "Input past end of file - 62\r\r" + path + ":22"});
    std::vector<std::string> badDate = good;
    badDate[14] = "#15 March#";
    cases.push_back({"bad date", badDate, "Type mismatch - 13\r\r" + path + ":15"});
    std::vector<std::string> hugeCount = good;
    // 40000 is above 32767, the largest signed 16-bit value.
    hugeCount[8] = "40000";
    cases.push_back({"series count beyond 16 bits", hugeCount, "Overflow - 6\r\r" + path + ":9"});
    std::vector<std::string> tooManySeries = {
        "Pump List File Version 6.5", "1", "", "M", "", "", "", "", "37"};
    for (int s = 0; s < 37; ++s) {
        tooManySeries.insert(tooManySeries.end(), {"S", "F", "#2024-01-01#"});
    }
    cases.push_back({"37 series", tooManySeries, "Subscript out of range - 9\r\r" + path + ":117"});

    for (const FailureCase& c : cases) {
        WriteLines(PumpListPath(), c.lines);
        HPEditorState editor;
        // Values that none of the files contain, so any partial store shows up in the comparison
        // with before.
        editor.mfgCount = 7;
        editor.totalSeriesCount = 11;
        editor.mfgList.resize(2);
        editor.mfgList[0].mfgInfo.mfgName = "kept";
        const HPEditorState before = editor;
        const auto message = ReadPumpListIntoEditor(editor);
        ASSERT_TRUE(message.has_value()) << c.name;
        EXPECT_EQ(message->Text(tests::CatalogueText), c.expected) << c.name;
        EXPECT_EQ(editor.mfgCount, before.mfgCount) << c.name;
        EXPECT_EQ(editor.mfgList, before.mfgList) << c.name;
        EXPECT_EQ(editor.totalSeriesCount, before.totalSeriesCount) << c.name;

        LoadsPumpIndex window;
        window.zavMfgCount = 5;
        window.zavTotalSeriesCount = 9;
        EXPECT_TRUE(ModPumpsIO::ReadPumpListFile(window).has_value()) << c.name;
        EXPECT_EQ(window.zavMfgCount, 5) << c.name;
        EXPECT_EQ(window.zavTotalSeriesCount, 9) << c.name;
        // In these files the first lines are still good, so an empty list shows that nothing read
        // before the error was handed over.
        EXPECT_TRUE(window.zavPumpNames.empty()) << c.name;
    }
}

TEST_F(PumpIndexFileTest, AFailedWriteKeepsTheOldIndexAndNamesIt) {
    ASSERT_EQ(WritePumpList(TwoManufacturers()), std::nullopt);
    const std::string before = tests::ReadBytes(PumpListPath());

    HPEditorState broken = TwoManufacturers();
    // Slots end at 35, so writing a 37th series raises error 9. The message gives the path without
    // a line number, unlike that of a failed read.
    broken.mfgList[1].seriesCount = 37;  // fails after the first manufacturer was written
    const auto message = WritePumpList(broken);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Text(tests::CatalogueText),
              "Subscript out of range - 9\r\r" + platform::PathText(PumpListPath()));
    EXPECT_EQ(tests::ReadBytes(PumpListPath()), before);
    // One entry in the folder means that the old index is there and no partly written file was
    // left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(tests::PumpsFolder()),
                            std::filesystem::directory_iterator()),
              1);

    // A missing pumps folder is made again before the index is written.
    std::filesystem::remove_all(tests::PumpsFolder());
    EXPECT_EQ(WritePumpList(TwoManufacturers()), std::nullopt);
    EXPECT_EQ(tests::ReadBytes(PumpListPath()), before);
}

TEST_F(PumpIndexFileTest, AFolderIsNotAPumpFile) {
    // The folder exists on disk, so a check for mere existence would return true here.
    EXPECT_FALSE(ModPumpsIO::PumpFileExists(tests::PumpsFolder()));
    EXPECT_FALSE(ModPumpsIO::PumpFileExists(tests::PumpsFolder() / "none.hpd"));
    WriteLines(tests::PumpsFolder() / "some.hpd", {"x"});
    EXPECT_TRUE(ModPumpsIO::PumpFileExists(tests::PumpsFolder() / "some.hpd"));
}

}  // namespace
}  // namespace heatpumps
