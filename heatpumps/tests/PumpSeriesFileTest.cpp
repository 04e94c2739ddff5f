/*
 * Checks the pump series text file from both sides: the editor's writer against exact line
 * positions, and the loads window's reader against what was written. A typical test builds an
 * editor state, writes it into the pumps folder, perhaps alters the lines on disk, then reads the
 * file into one row of a fresh window. With one or more pumps, n of them, the file has 15 + 209n
 * lines: 13 of header, 154 rating lines a pump, two that open the additions, then 55 more a pump.
 * The failure tests also check that the window or the old file stays as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/ModPumpsIO.h"
#include "heatpumps/PumpSeriesFile.h"

namespace heatpumps {
namespace {

using namespace std::chrono_literals;
using tests::DistinctPump;
using tests::ReadLines;
using tests::WriteLines;

const PumpManufacturerInfo kFullMaker{"Quarry Works", "12 Mill Row", "Suite 4, Floor 2", "Elsewhere",
                                  "555-0100"};
const PumpSeriesInfo kAlphaSeries{"Alpha", "QuarryAlpha", {2024y, std::chrono::March, 15d}};

// The editor with one manufacturer whose series is open with `pumps`.
HPEditorState OpenSeries(const std::vector<pump>& pumps) {
    HPEditorState editor;
    editor.mfgCount = 1;
    editor.mfgList.resize(2);
    editor.mfgList[0].mfgInfo = kFullMaker;
    editor.mfgList[0].seriesCount = 1;
    editor.mfgList[0].seriesInfo(0) = kAlphaSeries;
    editor.editorPumps = pumps;
    // The writer needs one listed name per pump; a later test adds a name too many to make the
    // write fail.
    for (const pump& p : pumps) editor.PumpNamesList.items.push_back(p.name);
    // Starts true so that a successful write can be seen to clear it, and a failed one to leave
    // it.
    editor.commands.saveEnabled = true;
    return editor;
}

// What a reader makes of a written pump: it carries the file's series and maker records.
pump AsRead(pump p) {
    p.mfgInfo = kFullMaker;
    p.seriesInfo = kAlphaSeries;
    return p;
}

std::vector<pump> ThreeDistinctPumps() {
    return {DistinctPump("P-1", 1), DistinctPump("P-2", 2), DistinctPump("P-3", 3)};
}

void WriteSeries(const std::vector<pump>& pumps, const std::string& file = "QuarryAlpha") {
    HPEditorState editor = OpenSeries(pumps);
    // A fatal assertion returns from this helper alone, so the calling test goes on after a failed
    // write. The macro also needs the void return type.
    ASSERT_EQ(WritePumpSeriesFile(editor, file), std::nullopt);
    EXPECT_FALSE(editor.commands.saveEnabled);
}

class PumpSeriesFileTest : public tests::PumpsFolderTest {
protected:
    // Matches the default file name of WriteSeries, so the two must change together.
    std::filesystem::path path_ = tests::PumpsFolder() / "QuarryAlpha.hpd";
};

TEST_F(PumpSeriesFileTest, AnEmptySeriesIsTwoLines) {
    WriteSeries({});
    EXPECT_EQ(ReadLines(path_),
              (std::vector<std::string>{"Quarry Works Alpha List Version 6.5", "0"}));

    LoadsPumpRows window;
    // Row 1 starts with a stale count and pump. Reading an empty series resets the count to 0 but
    // leaves the slots and the upper bound of 2 alone.
    window.ReDimPreservePumpList(1, 2);
    window.PumpList(1, 0).name = "earlier";
    window.Size(1) = 3;
    EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("QuarryAlpha", 1, window), std::nullopt);
    EXPECT_EQ(window.Size(1), 0);
    EXPECT_EQ(window.PumpList(1, 0).name, "earlier");
    EXPECT_EQ(window.pumpUpperBound(), 2);
}

TEST_F(PumpSeriesFileTest, EveryValueSitsOnItsLine) {
    const std::vector<pump> pumps = ThreeDistinctPumps();
    WriteSeries(pumps);
    const std::vector<std::string> lines = ReadLines(path_);
    const int n = 3;
    // For three pumps this is 642 lines. The check is fatal because at() below indexes the vector
    // without a bounds check.
    ASSERT_EQ(lines.size(), 15u + 209u * n);
    // Line numbers are 1-based; `at(line)` is that line's text.
    auto at = [&](int line) { return lines[static_cast<std::size_t>(line - 1)]; };
    EXPECT_EQ(at(1), "Quarry Works Alpha List Version 6.5");
    EXPECT_EQ(at(2), "3");
    EXPECT_EQ(at(4), "Alpha");
    EXPECT_EQ(at(6), "#2024-03-15#");
    EXPECT_EQ(at(10), "Suite 4, Floor 2");
    EXPECT_EQ(at(14 + 154 * n), "");
    EXPECT_EQ(at(15 + 154 * n), "Version 1.2 Additions");

    auto number = [](double value) { return runtime::ListItemText(runtime::ListItem{value}); };
    for (int p = 0; p < n; ++p) {
        const pump& x = pumps[static_cast<std::size_t>(p)];
        const int rating = 14 + 154 * p;
        const int additions = 16 + 154 * n + 55 * p;
        EXPECT_EQ(at(rating), x.name);
        EXPECT_EQ(at(rating + 1), std::to_string(x.pumpType));
        // Offsets as the layout table gives them, for a few members of every kind.
        EXPECT_EQ(at(rating + 2 + 16 * 5), number(x.ewt(5).temperature));
        EXPECT_EQ(at(rating + 3 + 16 * 2 + 5 * 1), number(x.ewt(2).flowRate(1).flowRate));
        EXPECT_EQ(at(rating + 7 + 16 * 2 + 5 * 1), number(x.ewt(2).flowRate(1).HeatMode(1).watts));
        EXPECT_EQ(at(rating + 4 + 16 * 4 + 5 * 2),
                  number(x.ewt(4).flowRate(2).HeatMode(0).capacity));
        // Offsets 98 to 121 hold coefficient rows 0 to 2, 8 lines a row. Row 3 is stored in the
        // additions instead, which is why the two blocks must be read together to fill one pump.
        EXPECT_EQ(at(rating + 98 + 8 * 2 + 4 * 1), number(x.coefficients.capacity(2, 1)));
        EXPECT_EQ(at(rating + 101 + 8 * 2 + 4 * 1), number(x.coefficients.wattsCorrection(2, 1)));
        EXPECT_EQ(at(rating + 122 + 6 * 4 + 3 * 1), number(x.eat(4).temperature(1)));
        EXPECT_EQ(at(rating + 124 + 6 * 4 + 3 * 1), number(x.eat(4).wattsCorrection(1)));
        EXPECT_EQ(at(rating + 152), number(x.flowCf(0, 0)));
        EXPECT_EQ(at(rating + 153), number(x.flowCf(0, 1)));
        EXPECT_EQ(at(additions), "");
        EXPECT_EQ(at(additions + 1), x.name);
        EXPECT_EQ(at(additions + 3), number(x.flowCf(1, 1)));
        EXPECT_EQ(at(additions + 4), number(x.nominalFlow));
        // Five elf entries of 6 lines fill offsets 5 to 34, so elf(4).percent(1) is at 5 + 24 + 3
        // = 32 and the flow corrections begin at 35.
        EXPECT_EQ(at(additions + 5 + 6 * 4 + 3 * 1), number(x.elf(4).percent(1)));
        EXPECT_EQ(at(additions + 7 + 6 * 4 + 3 * 1), number(x.elf(4).wattsCorrection(1)));
        EXPECT_EQ(at(additions + 35 + 4 * 2 + 2 * 1),
                  number(x.coefficients.capacityFlowCorrection(2, 1)));
        // The row 3 coefficients close the block: these three checks fall on offsets 52, 53 and
        // 54, the last of its 55 lines.
        EXPECT_EQ(at(additions + 48 + 4 * 1), number(x.coefficients.wattsFlowCorrection(3, 1)));
        EXPECT_EQ(at(additions + 49 + 4 * 1), number(x.coefficients.capacityCorrection(3, 1)));
        EXPECT_EQ(at(additions + 50 + 4 * 1), number(x.coefficients.wattsCorrection(3, 1)));
    }
}

TEST_F(PumpSeriesFileTest, ALoadsWindowReadsBackEveryPump) {
    const std::vector<pump> pumps = ThreeDistinctPumps();
    WriteSeries(pumps);
    LoadsPumpRows window;
    EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("QuarryAlpha", 0, window), std::nullopt);
    ASSERT_EQ(window.Size(0), 3);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(window.PumpList(0, p), AsRead(pumps[p])) << p;
    // Loading row 0 must not touch the count of row 1.
    EXPECT_EQ(window.Size(1), 0);
}

TEST_F(PumpSeriesFileTest, TheArrayGrowsOnlyPastTheOtherRowsCount) {
    WriteSeries(ThreeDistinctPumps(), "Three");
    WriteSeries(
        {DistinctPump("a", 4), DistinctPump("b", 5), DistinctPump("c", 6), DistinctPump("d", 7)},
        "Four");
    LoadsPumpRows window;
    // The bound of 5 already has room for the three pumps read into row 1, so it must neither grow
    // nor shrink below what row 0 uses.
    window.ReDimPreservePumpList(1, 5);
    window.Size(0) = 5;
    EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("Three", 1, window), std::nullopt);
    EXPECT_EQ(window.pumpUpperBound(), 5);

    LoadsPumpRows other;
    other.ReDimPreservePumpList(1, 2);
    other.Size(1) = 2;
    other.PumpList(1, 1).name = "kept";
    EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("Four", 0, other), std::nullopt);
    // Four pumps exceed the other row's count of 2, so the bound rises to 4, the pump count itself
    // and not the last index, 3. The resize has to preserve row 1.
    EXPECT_EQ(other.pumpUpperBound(), 4);
    EXPECT_EQ(other.PumpList(1, 1).name, "kept");
    EXPECT_EQ(other.PumpList(0, 3).name, "d");
}

TEST_F(PumpSeriesFileTest, FilesBeforeVersion1Point1TakeTheAdditionsDefaults) {
    const std::vector<pump> pumps = ThreeDistinctPumps();
    WriteSeries(pumps);
    std::vector<std::string> lines = ReadLines(path_);
    pump expected = AsRead(pumps[1]);
    SetAdditionsDefaults(expected);
    // The expected pump is built with SetAdditionsDefaults, so these literals pin the defaults
    // themselves; otherwise a changed default could pass unnoticed.
    EXPECT_EQ(expected.flowCf(1, 0), 1.0);
    EXPECT_EQ(expected.nominalFlow, 0);
    EXPECT_EQ(expected.elf(3).percent(1), 110);
    EXPECT_EQ(expected.elf(3).wattsCorrection(0), 1);
    EXPECT_EQ(expected.coefficients.capacityFlowCorrection(0, 1), 1);
    EXPECT_EQ(expected.coefficients.wattsFlowCorrection(2, 0), 0);
    EXPECT_EQ(expected.coefficients.wattsCorrection(3, 1), 0);
    // Row 2 comes from the rating section and keeps its written value, while row 3 above falls
    // back to 0.
    EXPECT_EQ(expected.coefficients.wattsCorrection(2, 1),
              pumps[1].coefficients.wattsCorrection(2, 1));

    // "1.0" stops after the rating sections although the additions are there; ".10" reads 0.1.
    for (const std::string version : {"1.0", "1.10"}) {
        lines[0] = "Quarry Works Alpha List Version " + version;
        WriteLines(path_, lines);
        LoadsPumpRows window;
        EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("QuarryAlpha", 1, window), std::nullopt);
        EXPECT_EQ(window.PumpList(1, 1), expected) << version;
    }
    // An old file really ends after its rating sections.
    lines.resize(13 + 154 * 3);
    // Only 475 lines remain, 13 of header and 3 * 154 of ratings, so reading even one line further
    // would fail.
    lines[0] = "Quarry Works Alpha List Version 1.0";
    WriteLines(path_, lines);
    LoadsPumpRows window;
    EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("QuarryAlpha", 1, window), std::nullopt);
    EXPECT_EQ(window.PumpList(1, 1), expected);
}

TEST_F(PumpSeriesFileTest, RepeatedNamesAreNotCompared) {
    WriteSeries(ThreeDistinctPumps());
    std::vector<std::string> lines = ReadLines(path_);
    lines[16 + 154 * 3] = "someone else";  // pump 0's name in the additions
    WriteLines(path_, lines);
    LoadsPumpRows window;
    EXPECT_EQ(ModPumpsIO::ReadPumpSeriesFile("QuarryAlpha", 0, window), std::nullopt);
    // The name comes from the rating section; the altered copy neither replaces it nor stops the
    // read.
    EXPECT_EQ(window.PumpList(0, 0).name, "P-1");
}

TEST_F(PumpSeriesFileTest, AFileShorterThanItsCountChangesNothing) {
    WriteSeries({DistinctPump("only", 1)});
    std::vector<std::string> lines = ReadLines(path_);
    // The count now promises a second pump that the file does not hold.
    lines[1] = "2";
    WriteLines(path_, lines);

    LoadsPumpRows window;
    window.ReDimPreservePumpList(1, 0);
    window.PumpList(0, 0).name = "before";
    window.Size(0) = 1;
    const auto message = ModPumpsIO::ReadPumpSeriesFile("QuarryAlpha", 0, window);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Text(tests::CatalogueText),
              "Input past end of file - 62\r\r" + platform::PathText(path_) + ":225");
    // Pump 0's rating lines were readable, yet nothing of them may reach the window: a failed read
    // leaves count, pumps and bound as they were.
    EXPECT_EQ(window.Size(0), 1);
    EXPECT_EQ(window.PumpList(0, 0).name, "before");
    EXPECT_EQ(window.pumpUpperBound(), 0);
}

TEST_F(PumpSeriesFileTest, AMissingSeriesWarnsWithItsPath) {
    LoadsPumpRows window;
    const auto message = ModPumpsIO::ReadPumpSeriesFile("Nowhere", 1, window);
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(
        message->Text(tests::CatalogueText),
        "Pump file is missing.\r\r" + platform::PathText(tests::PumpsFolder() / "Nowhere.hpd"));
    EXPECT_EQ(window.Size(1), 0);
}

TEST_F(PumpSeriesFileTest, NamesThatLeaveThePumpsFolderAreRefused) {
    // A file beside the pumps folder that such a name would reach.
    WriteSeries({DistinctPump("outside", 1)});
    // Overwriting lets the test run again when a copy is already there; without it copy_file would
    // throw.
    std::filesystem::copy_file(path_, platform::ProgramFolder() / "Outside.hpd",
                               std::filesystem::copy_options::overwrite_existing);
    for (const std::string name : {"../Outside", "..\\Outside", "sub/Outside", ".."}) {
        LoadsPumpRows window;
        const auto message = ModPumpsIO::ReadPumpSeriesFile(name, 0, window);
        ASSERT_TRUE(message.has_value()) << name;
        // The message carries the name as given, not a path built from it.
        EXPECT_EQ(message->Text(tests::CatalogueText), "Bad file name or number - 52\r\r" + name);
        EXPECT_EQ(window.Size(0), 0) << name;

        HPEditorState editor = OpenSeries({DistinctPump("x", 2)});
        EXPECT_TRUE(WritePumpSeriesFile(editor, name).has_value()) << name;
        // A refused write must leave the changes marked as still to be saved.
        EXPECT_TRUE(editor.commands.saveEnabled) << name;
        EXPECT_EQ(readPumps(editor, name).status, SeriesLoad::Failed) << name;
    }
    EXPECT_EQ(ReadLines(platform::ProgramFolder() / "Outside.hpd")[13], "outside");
    std::filesystem::remove(platform::ProgramFolder() / "Outside.hpd");
}

TEST_F(PumpSeriesFileTest, AFailedWriteKeepsTheOldFileAndSaveEnabled) {
    WriteSeries(ThreeDistinctPumps());
    const std::string before = tests::ReadBytes(path_);

    HPEditorState editor = OpenSeries(ThreeDistinctPumps());
    // Four names now stand against three pumps, so the write fails with a subscript error.
    editor.PumpNamesList.items.push_back("listed without a pump");
    const auto message = WritePumpSeriesFile(editor, "QuarryAlpha");
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->Text(tests::CatalogueText),
              "Subscript out of range - 9\r\r" + platform::PathText(path_));
    EXPECT_TRUE(editor.commands.saveEnabled);
    // Comparing bytes shows that a failed write leaves no shortened or half-written file in place
    // of the old one.
    EXPECT_EQ(tests::ReadBytes(path_), before);
}

}  // namespace
}  // namespace heatpumps
