// The editor's procedures on plain state: new pump defaults, the exchange sorts and the check
// of a manufacturer and series entry.
#include <gtest/gtest.h>

#include "heatpumps/editor/CatalogueIndexEdits.h"
#include "heatpumps/editor/NewPumpDefaults.h"
#include "heatpumps/editor/PumpListCommands.h"

namespace hpeditor {
namespace {

using namespace std::chrono_literals;
using heatpumps::HPEditorState;
using heatpumps::pump;

// Calls the editing procedures directly on vectors of pumps and on an HPEditorState, with no form
// open. The pump tests fill one slot at a time through InitNewPump, and later slots draw on those
// before them, so the fill order matters within a test. The catalogue tests start from Catalogue,
// which lists its makers followed by one blank entry, and Names reads the order back up to the
// count. Each test builds its own state and shares only the fixed date.
constexpr runtime::Date kToday{2025y, std::chrono::June, 3d};

TEST(NewPumpDefaultsTest, TheFirstPumpHasTheDefaultPointsAndNeutralValues) {
    std::vector<pump> pumps(1);
    pumps[0].name = "replaced";
    // The slot is dirtied first, so the zero expected from this flow point below proves that
    // InitNewPump clears old contents.
    pumps[0].ewt(3).flowRate(0).flowRate = 7;
    InitNewPump(pumps, 0, 0, kToday);
    const pump& p = pumps[0];
    EXPECT_EQ(p.name, "");
    EXPECT_EQ(p.pumpType, heatpumps::kWaterToAir);
    EXPECT_EQ(p.seriesInfo.currentDate, kToday);
    EXPECT_EQ(p.mfgInfo, heatpumps::PumpManufacturerInfo{});
    // Rows 0 to 2 are the heating source temperatures and rows 3 to 5 the cooling ones; the form
    // shows row 3 in its first cooling box.
    const double ewts[] = {35, 50, 70, 75, 85, 95};
    for (int r = 0; r <= 5; ++r) {
        EXPECT_EQ(p.ewt(r).temperature, ewts[r]) << r;
        for (int j = 0; j <= 2; ++j) {
            EXPECT_EQ(p.ewt(r).flowRate(j).flowRate, 0);
            EXPECT_EQ(p.ewt(r).flowRate(j).HeatMode(0), heatpumps::HeatMode{});
            EXPECT_EQ(p.ewt(r).flowRate(j).HeatMode(1), heatpumps::HeatMode{});
        }
    }
    const double cooling[] = {61, 64, 67, 70, 73};
    const double heating[] = {60, 65, 70, 75, 80};
    const double percents[] = {80, 90, 100, 110, 120};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(p.eat(i).temperature(0), cooling[i]);
        EXPECT_EQ(p.eat(i).temperature(1), heating[i]);
        for (int m = 0; m <= 1; ++m) {
            EXPECT_EQ(p.elf(i).percent(m), percents[i]);
            EXPECT_EQ(p.eat(i).capacityCorrection(m), 1.0);
            EXPECT_EQ(p.elf(i).wattsCorrection(m), 1.0);
        }
    }
    for (int m = 0; m <= 1; ++m) {
        EXPECT_EQ(p.flowCf(0, m), 1.0);
        EXPECT_EQ(p.flowCf(1, m), 1.0);
        EXPECT_EQ(p.coefficients.capacity(0, m), 0);
        for (int i = 0; i <= 3; ++i) {
            // Coefficients of 1, 0, 0, 0 leave just the constant term, so an unfitted correction
            // multiplies by 1 whatever the input.
            const double term = i == 0 ? 1 : 0;
            EXPECT_EQ(p.coefficients.wattsCorrection(i, m), term);
            EXPECT_EQ(p.coefficients.capacityFlowCorrection(i, m), term);
        }
    }
}

// Pumps 0 and 1 get different types and points, so each value in pump 2 shows which of them it was
// taken from.
TEST(NewPumpDefaultsTest, ALaterPumpTakesTheFirstTypeAndThePreviousPoints) {
    std::vector<pump> pumps(3);
    InitNewPump(pumps, 0, 0, kToday);
    pumps[0].pumpType = heatpumps::kWaterToWater;
    InitNewPump(pumps, 1, 1, kToday);
    pumps[1].pumpType = heatpumps::kWaterToAir;
    pumps[1].ewt(0).temperature = 30;
    // Zero stands for an unused point and must be carried over as it is, not replaced by the
    // default 80.
    pumps[1].eat(4).temperature(1) = 0;
    pumps[1].elf(2).percent(0) = 105;
    pumps[1].eat(0).capacityCorrection(0) = 0.8;
    InitNewPump(pumps, 2, 2, kToday);
    const pump& p = pumps[2];
    EXPECT_EQ(p.pumpType, heatpumps::kWaterToWater);
    EXPECT_EQ(p.ewt(0).temperature, 30);
    EXPECT_EQ(p.eat(4).temperature(1), 0);
    EXPECT_EQ(p.elf(2).percent(0), 105);
    // Points are inherited but correction factors are not: the previous pump's 0.8 gives way to
    // the neutral 1.
    EXPECT_EQ(p.eat(0).capacityCorrection(0), 1.0);

    // The new pump's parts are its own.
    pumps[2].eat(1).temperature(0) = 99;
    // 64 is the default cooling value, which pump 1 took from pump 0 and must keep when pump 2 is
    // edited.
    EXPECT_EQ(pumps[1].eat(1).temperature(0), 64);
}

TEST(NewPumpDefaultsTest, APositionOutsideThePumpsRaisesSubscriptOutOfRange) {
    std::vector<pump> pumps(1);
    try {
        InitNewPump(pumps, 1, 1, kToday);
        FAIL() << "no error";
    } catch (const runtime::RunTimeError& error) {
        EXPECT_EQ(error.number(), runtime::kSubscriptOutOfRange);
    }
}

// Gives each maker one series, so "A" gets series "A S" in file "AFile". The list ends up one
// entry longer than mfgCount.
HPEditorState Catalogue(const std::vector<std::string>& makers) {
    HPEditorState editor;
    for (const std::string& name : makers) {
        heatpumps::PumpList entry;
        entry.mfgInfo.mfgName = name;
        entry.seriesCount = 1;
        entry.seriesInfo(0) = {name + " S", name + "File", kToday};
        editor.mfgList.push_back(entry);
    }
    // The blank entry lies past the count; code that walks the list must stop at the count, not at
    // the vector's end.
    editor.mfgList.emplace_back();
    editor.mfgCount = static_cast<double>(makers.size());
    return editor;
}

std::vector<std::string> Names(const HPEditorState& editor) {
    std::vector<std::string> names;
    for (int i = 0; i < ManufacturerCount(editor); ++i) {
        names.push_back(editor.mfgList[static_cast<std::size_t>(i)].mfgInfo.mfgName);
    }
    return names;
}

// The sort ignores case, since byte order would put "Bravo" and "Charlie" before "alpha". The
// index is passed by reference and comes back as the new position of the same entry, here from 0
// to 3.
TEST(CatalogueIndexEditsTest, TheManufacturerSortFollowsTheEditedEntry) {
    HPEditorState editor = Catalogue({"delta", "Bravo", "alpha", "Charlie"});
    int16_t follow = 0;  // delta
    SortManufacturers(editor, follow);
    EXPECT_EQ(Names(editor), (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta"}));
    EXPECT_EQ(follow, 3);
    // Whole entries change places, so a maker's series and file names travel with its name.
    EXPECT_EQ(editor.mfgList[1].seriesInfo(0).FileName, "BravoFile");
}

TEST(CatalogueIndexEditsTest, DeletingTheOnlySeriesMovesTheLaterManufacturersUp) {
    HPEditorState editor = Catalogue({"A", "B", "C"});
    editor.totalSeriesCount = 3;
    editor.currentMfgIndex = 1;
    editor.commands.saveEnabled = true;
    DeleteOpenSeries(editor);
    EXPECT_EQ(Names(editor), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(editor.mfgCount, 2);
    // Four entries, the blank one included, become three, so one still lies past the new count of
    // 2.
    EXPECT_EQ(editor.mfgList.size(), 3u);
    EXPECT_EQ(editor.totalSeriesCount, 2);
    EXPECT_EQ(editor.currentMfgIndex, 0);
    EXPECT_FALSE(editor.commands.saveEnabled);
}

TEST(CatalogueIndexEditsTest, AManufacturerTakesNoMoreThan36Series) {
    HPEditorState editor = Catalogue({"Full"});
    editor.mfgList[0].seriesCount = 36;
    for (int j = 0; j < 36; ++j) {
        editor.mfgList[0].seriesInfo(j) = {"S" + std::to_string(j), "F" + std::to_string(j),
                                           kToday};
    }
    SeriesEntry entry{editor.mfgList[0].mfgInfo, {"New", "NewFile", kToday}};
    EXPECT_EQ(RefusedEntry(editor, entry, kNewSeries, true, 0), kRecheckEntryText);
    // Nothing but the count changes between the two calls, so the count alone turns the refusal
    // into an acceptance: 35 leaves room for one more, 36 does not.
    editor.mfgList[0].seriesCount = 35;
    EXPECT_EQ(RefusedEntry(editor, entry, kNewSeries, true, 0), std::nullopt);
}

// "B" and "a" change places directly, giving a, b, B. The equal pair "b" and "B" is then left
// alone, so equal names can end up reversed.
TEST(PumpListCommandsTest, ReorderNeverExchangesEqualNames) {
    HPEditorState editor;
    for (const char* name : {"B", "b", "a"}) {
        pump p;
        p.name = name;
        editor.editorPumps.push_back(p);
        editor.PumpNamesList.items.push_back(name);
    }
    editor.PumpNamesList.ListIndex = 2;
    EXPECT_EQ(ReorderPumps(editor), 0);
    EXPECT_EQ(editor.PumpNamesList.items, (std::vector<std::string>{"a", "b", "B"}));
    // The names list and the pump vector are parallel and must be reordered together, or a row
    // would open another pump.
    EXPECT_EQ(editor.editorPumps[2].name, "B");
    EXPECT_TRUE(editor.commands.saveEnabled);
}

}  // namespace
}  // namespace hpeditor
