// The pump list commands: New, Copy, Remove, Reorder, Clear and Save, the model name, the type
// choice and the zero buttons of the optional correction points.
#include <QRadioButton>

#include "heatpumps/editor/tests/HPEditorFixture.h"

namespace hpeditor_tests {
namespace {

using heatpumps::tests::DistinctPump;

// Presses the pump list's buttons on a series opened from a catalogue written for the test, then
// checks the rows, the stored pumps, the enabled commands and, after Save, the file. Rows and
// pumps are parallel, so after each command the selected row, the shown pump and the model name
// must agree. Remove and Clear ask first, and the tests queue the answer before pressing the
// button. Copy also runs the fits, while the zero buttons mark a fit as outdated. Named supplies
// rated pumps in a given order for the sorting test.
std::vector<pump> Named(const std::vector<std::string>& names) {
    std::vector<pump> pumps;
    for (const std::string& name : names) pumps.push_back(RatedPump(name));
    return pumps;
}

TEST_F(HPEditorTest, NewOnAnEmptySeriesAddsPump1WithTheDefaults) {
    // A series without pumps is valid: the form hides its data tabs and shows a label until New
    // adds a pump.
    WriteCatalogue({{"Alpha Air", {{"E", "AlphaE", {}}}}});
    openSeries("Alpha Air", "E");
    EXPECT_FALSE(shown("PumpDataTabs"));
    EXPECT_TRUE(shown("PumpDataNoPumpsLabel"));
    EXPECT_FALSE(enabled("CopyCommand"));

    press("NewCommand");
    EXPECT_EQ(pumpNames(), QStringList{"Pump 1"});
    EXPECT_EQ(pumpList().currentRow(), 0);
    EXPECT_TRUE(shown("PumpDataTabs"));
    for (const char* name :
         {"CopyCommand", "RemoveCommand", "ReorderCommand", "ClearCommand", "SaveCommand"}) {
        EXPECT_TRUE(enabled(name)) << name;
    }
    const pump& p = shownPump();
    EXPECT_EQ(p.pumpType, heatpumps::kWaterToAir);
    EXPECT_EQ(p.nominalFlow, 0);
    // The manufacturer and series records come from the open catalogue entry, so they are filled
    // in on top of the plain defaults for a new pump.
    EXPECT_EQ(p.mfgInfo.mfgName, "Alpha Air");
    EXPECT_EQ(p.mfgInfo.phone, "555-0100");
    EXPECT_EQ(p.seriesInfo.FileName, "AlphaE");
    EXPECT_EQ(p.seriesInfo.currentDate, kEntryDate);
    EXPECT_EQ(text("PumpModelText"), "Pump 1");
    EXPECT_EQ(text("HeatingEWTText(0)"), "35.0");
    EXPECT_EQ(text("CoolingEWTText(2)"), "95.0");
    EXPECT_EQ(text("CoolingELTText(4)"), "73.0");
    EXPECT_EQ(text("HeatingELTText(0)"), "60.0");
    EXPECT_EQ(text("HeatingPercentNominalText(4)"), "120.0");
    EXPECT_EQ(text("CoolingFR1CapacityText(0)"), "0.0");
    // Correction boxes 0 to 4 belong to the load temperatures and 5 to 9 to the load flows, so box
    // 9 is the factor of the fifth load flow.
    EXPECT_EQ(text("HeatingCorrectionsPowerFactorText(9)"), "1.000");
    EXPECT_EQ(text("CoolingFlowFactorText(0)"), "1.00");

    press("SaveCommand");
    EXPECT_FALSE(enabled("SaveCommand"));
    // Read back from disk, so the check covers what Save wrote and not just the editor's state.
    const auto written = ReadSeries("AlphaE");
    ASSERT_EQ(written.pumps.size(), 1u);
    EXPECT_EQ(written.pumps[0].name, "Pump 1");
}

// Type and points have different sources: the type comes from pump 1 of the list, the points from
// the pump just before the new one.
TEST_F(HPEditorTest, ALaterPumpTakesTheFirstPumpsTypeAndTheLastPumpsPoints) {
    pump third = RatedPump("third");
    // Gives heating temperatures of 30, 45 and 60, which differ from the defaults 35, 50 and 70
    // and so reveal where the new pump's points came from.
    for (int r = 0; r <= 2; ++r) third.ewt(r).temperature = 30 + 15 * r;
    third.eat(1).capacityCorrection(0) = 0.9;
    WriteCatalogue(
        {{"Alpha Air",
          {{"A1",
            "AlphaA1",
            {RatedPump("first", heatpumps::kWaterToWater), RatedPump("second"), third}}}}});
    openSeries("Alpha Air", "A1");
    press("NewCommand");
    // Three pumps are already listed, so the new one is number 4.
    EXPECT_EQ(pumpNames().last(), "Pump 4");
    EXPECT_EQ(pumpList().currentRow(), 3);
    const pump& p = shownPump();
    EXPECT_EQ(p.pumpType, heatpumps::kWaterToWater);
    EXPECT_EQ(text("HeatingEWTText(1)"), "45.0");
    EXPECT_EQ(text("HeatingEWTText(2)"), "60.0");
    // The third pump's 0.9 is not inherited; factors, ratings and flows start afresh while the
    // points are kept.
    EXPECT_EQ(p.eat(1).capacityCorrection(0), 1.0);
    EXPECT_EQ(p.ewt(0).flowRate(0).HeatMode(1).capacity, 0);
    EXPECT_EQ(p.ewt(3).flowRate(0).flowRate, 0);

    // A copy uses up a number without showing it.
    press("CopyCommand");
    EXPECT_EQ(pumpNames().last(), "Pump 4 Copy");
    EXPECT_EQ(pumpList().currentRow(), 4);
    press("NewCommand");
    // Four pumps and the copy make five rows, so the next number is 6 although no row is called
    // "Pump 5".
    EXPECT_EQ(pumpNames().last(), "Pump 6");
}

// The copy goes to the end of the list, not next to its source, and becomes the shown pump.
TEST_F(HPEditorTest, ACopyIsRefittedFromItsOwnPoints) {
    openSeries("Alpha Air", "A1");
    press("CopyCommand");
    EXPECT_EQ(pumpNames(), (QStringList{"P-36", "P-48", "P-60", "P-36 Copy"}));
    const pump& copy = shownPump();
    EXPECT_EQ(copy.name, "P-36 Copy");
    // The source pump's coefficient is zero, so a value other than zero here can only come from a
    // fit made during the copy.
    EXPECT_NE(copy.coefficients.capacity(0, heatpumps::kCooling), 0);
    EXPECT_NE(text("CoolingCoefficientsCapacityText(0)"), "0.00000");
    EXPECT_NE(text("HeatingFlowFactorText(0)"), "1.00");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(enabled("SaveCommand"));
    // The source keeps its own curves.
    EXPECT_EQ(editor->editorState().editorPumps[0].coefficients.capacity(0, 0), 0);
}

TEST_F(HPEditorTest, ACopyWhosePointsFailTheCheckWarnsAndStaysRed) {
    pump unfit = RatedPump("unfit");
    // A load temperature of 0 counts as unused, so the cooling load temperature fit no longer has
    // the points it requires.
    unfit.eat(0).temperature(heatpumps::kCooling) = 0;
    WriteCatalogue({{"Alpha Air", {{"A1", "AlphaA1", {unfit}}}}});
    openSeries("Alpha Air", "A1");
    press("CopyCommand");
    // One message is expected, since just one fit fails; the assertion also guards the indexing
    // below.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Minimum of 3 fitting values required.");
    EXPECT_EQ(dialogs.messages[0].title, "WARNING");
    // The failed load temperature fit keeps its mark while the load flow fit goes through. The
    // copy is added to the list all the same.
    EXPECT_TRUE(red("CoefficientsCalculateCommand(0)"));
    EXPECT_FALSE(red("CoefficientsCalculateCommand(1)"));
    EXPECT_EQ(pumpNames().last(), "unfit Copy");
}

// The pumps are built from different numbers and compared whole, so a field left behind when the
// later pumps move up would show.
TEST_F(HPEditorTest, RemoveMovesTheLaterPumpsUpWithAllTheirData) {
    WriteCatalogue({{"Alpha Air",
                     {{"A1",
                       "AlphaA1",
                       {DistinctPump("D-0", 1), DistinctPump("D-1", 2), DistinctPump("D-2", 3),
                        DistinctPump("D-3", 4)}}}}});
    // Read before anything is removed, so its indices keep the original order: file.pumps[2] is
    // D-2 wherever that pump ends up in the list.
    const auto file = ReadSeries("AlphaA1");
    openSeries("Alpha Air", "A1");
    selectRow(1);
    // The answer has to be queued before the press, because the question is asked while the
    // command runs. No must leave the list and the Save button untouched.
    answer(platform::Answer::No);
    press("RemoveCommand");
    EXPECT_EQ(pumpNames().size(), 4);
    EXPECT_FALSE(enabled("SaveCommand"));
    EXPECT_EQ(dialogs.messages[0].text, "Are you sure you want to delete this pump?");
    EXPECT_EQ(dialogs.messages[0].title, "Pump Deletion");

    answer(platform::Answer::Yes);
    press("RemoveCommand");
    EXPECT_EQ(pumpNames(), (QStringList{"D-0", "D-2", "D-3"}));
    // The selection stays on row 1, which now holds D-2, so the pages have to be redrawn even
    // though the row number is unchanged.
    EXPECT_EQ(pumpList().currentRow(), 1);
    EXPECT_EQ(text("PumpModelText"), "D-2");
    EXPECT_EQ(shownPump(), file.pumps[2]);
    EXPECT_EQ(editor->editorState().editorPumps.at(2), file.pumps[3]);
    EXPECT_TRUE(enabled("SaveCommand"));

    // The last row's removal selects the row before it.
    selectRow(2);
    answer(platform::Answer::Yes);
    press("RemoveCommand");
    // Removing D-3 from row 2 leaves two rows, so the selection falls back to row 1.
    EXPECT_EQ(pumpList().currentRow(), 1);
    EXPECT_EQ(text("PumpModelText"), "D-2");
}

TEST_F(HPEditorTest, RemovingTheOnlyPumpEmptiesTheListAndStaysUnsaved) {
    openSeries("Alpha Air", "A2");
    answer(platform::Answer::Yes);
    press("RemoveCommand");
    EXPECT_EQ(pumpList().count(), 0);
    EXPECT_FALSE(shown("PumpDataTabs"));
    // These commands need at least one pump, so they go off together when the last one is removed.
    for (const char* name :
         {"CopyCommand", "RemoveCommand", "ReorderCommand", "ClearCommand", "SummaryCommand"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    // The file still holds the removed pump, so Save must stay available for an empty list.
    EXPECT_TRUE(enabled("SaveCommand"));
    press("NewCommand");
    EXPECT_EQ(pumpNames(), QStringList{"Pump 1"});
}

TEST_F(HPEditorTest, ReorderSortsByNameWithoutCase) {
    struct Case {
        std::vector<std::string> before;
        QStringList after;
    };
    // The second case is the one that proves case is ignored: by byte order it would end as B, a,
    // b.
    const Case cases[] = {
        {{"b", "A", "c"}, {"A", "b", "c"}},
        // Equal names end in the reverse of their former order here.
        {{"B", "b", "a"}, {"a", "b", "B"}},
    };
    for (const Case& c : cases) {
        WriteCatalogue({{"Alpha Air", {{"A1", "AlphaA1", Named(c.before)}}}});
        openSeries("Alpha Air", "A1");
        // Row 2 holds "c" in the first case and "a" in the second, yet both end on row 0: the
        // selection goes to the top and does not follow the pump.
        selectRow(2);
        // A typed Test flow of 3 must give way to 9.0, the mean of the rated flows 8 and 10.
        typeAndLeave("TestSourceFlowText(0)", "3");
        press("ReorderCommand");
        EXPECT_EQ(pumpNames(), c.after);
        EXPECT_EQ(pumpList().currentRow(), 0);
        EXPECT_EQ(text("PumpModelText"), c.after[0]);
        EXPECT_EQ(shownPump().name, c.after[0].toStdString());
        // The Test inputs come from the pump now shown.
        EXPECT_EQ(text("TestSourceFlowText(0)"), "9.0");
        press("SaveCommand");
        std::vector<std::string> written;
        for (const pump& p : ReadSeries("AlphaA1").pumps) written.push_back(p.name);
        EXPECT_EQ(QString::fromStdString(written[0] + written[1] + written[2]), c.after.join(""));
        // The editor has to let go of this series before the next round rewrites the catalogue and
        // opens it again. The order was saved just above.
        ASSERT_TRUE(editor->Unload());
        settle();
    }
}

TEST_F(HPEditorTest, ClickingTheSelectedRowTakesItsTestInputsAgain) {
    openSeries("Alpha Air", "A1");
    typeAndLeave("TestSourceFlowText(1)", "4");
    // Row 0 is already current, so a click on it causes no row change; the form has to react to
    // the click itself to refill the Test inputs.
    emit pumpList().itemClicked(pumpList().item(0));
    EXPECT_EQ(text("TestSourceFlowText(1)"), "9.0");
    EXPECT_FALSE(red("TestCommand"));
}

TEST_F(HPEditorTest, TypingTheModelNameRenamesTheRowKeyByKey) {
    openSeries("Alpha Air", "A1");
    selectRow(1);
    QLineEdit& name = box("PumpModelText");
    // With the old name selected, the first key replaces "P-48" by "X" and the second extends it
    // to "XY"; the row must follow after each key.
    name.selectAll();
    QTest::keyClicks(&name, "X");
    EXPECT_EQ(pumpNames().at(1), "X");
    EXPECT_TRUE(enabled("SaveCommand"));
    QTest::keyClicks(&name, "Y");
    EXPECT_EQ(pumpNames().at(1), "XY");
    EXPECT_EQ(shownPump().name, "XY");
    // Showing another pump changes neither that pump nor its row.
    selectRow(0);
    EXPECT_EQ(pumpNames(), (QStringList{"P-36", "XY", "P-60"}));
    EXPECT_EQ(shownPump().name, "P-36");
}

TEST_F(HPEditorTest, ChoosingWaterToWaterKeepsTheNumbersInTheNewUnit) {
    openSeries("Alpha Air", "A1");
    // Taken by value, because a reference to the shown pump would change along with it and make
    // the comparisons below meaningless.
    const pump before = shownPump();
    press("PumpTypeOption(1)");
    EXPECT_EQ(shownPump().pumpType, heatpumps::kWaterToWater);
    // The stored 400 is not converted from CFM to gpm; it is read in the new unit, and water flows
    // show one decimal.
    EXPECT_EQ(text("NominalFlowText"), "400.0");
    EXPECT_EQ(caption("NominalFlowRateLabel(1)"), "gpm");
    EXPECT_EQ(caption("NominalFlowRateLabel(2)"), "( gpm )");
    EXPECT_EQ(caption("ELTLabel(0)"), "EWT");
    // Water to water takes Test load temperatures of 55 and 100 F, although the pump's own middle
    // load points are still 80 and 70.
    EXPECT_EQ(text("TestLoadELTText(0)"), "55.0");
    EXPECT_EQ(text("TestLoadELTText(1)"), "100.0");
    EXPECT_TRUE(enabled("SaveCommand"));
    EXPECT_EQ(shownPump().nominalFlow, 400);
    EXPECT_EQ(shownPump().eat, before.eat);
    EXPECT_EQ(shownPump().elf, before.elf);

    click("Metric");
    press("PumpTypeOption(0)");
    // The untouched 400 is CFM again and shows as 400 x 0.4719474 = 189 L/s.
    EXPECT_EQ(text("NominalFlowText"), "189");
    EXPECT_EQ(caption("NominalFlowRateLabel(1)"), "L/s");
    // Going back to air takes the middle heating point again: 70 F is 21.1 C.
    EXPECT_EQ(text("TestLoadELTText(1)"), "21.1");
    EXPECT_EQ(caption("ELTLabel(1)"), "EAT-DB");
}

// A zero button clears one point in one mode: the percent or temperature and both of its factors.
// Button 4 clears the fourth cooling load flow, button 3 the fifth heating load temperature.
TEST_F(HPEditorTest, ZeroButtonsClearAnOptionalPointAndMarkItsFit) {
    openSeries("Alpha Air", "A1");
    press("cmdZeroZap(4)");
    const pump& p = shownPump();
    EXPECT_EQ(p.elf(3).percent(0), 0);
    EXPECT_EQ(p.elf(3).capacityCorrection(0), 0);
    EXPECT_EQ(p.elf(3).wattsCorrection(0), 0);
    // The heating percent of the same row is kept.
    EXPECT_EQ(p.elf(3).percent(1), 110);
    EXPECT_EQ(text("CoolingPercentNominalText(3)"), "0.0");
    // Box 8 is the factor of load flow 3, since the load flow factors start at box 5.
    EXPECT_EQ(text("CoolingCorrectionsCapacityFactorText(8)"), "0.0");
    EXPECT_EQ(text("CoolingCorrectionsPowerFactorText(8)"), "0.0");
    EXPECT_TRUE(red("CoefficientsCalculateCommand(1)"));
    EXPECT_FALSE(red("CoefficientsCalculateCommand(0)"));
    EXPECT_TRUE(enabled("SaveCommand"));

    press("cmdZeroZap(3)");
    EXPECT_EQ(p.eat(4).temperature(1), 0);
    EXPECT_EQ(text("HeatingELTText(4)"), "0.0");
    EXPECT_EQ(text("HeatingCorrectionsPowerFactorText(4)"), "0.0");
    EXPECT_TRUE(red("CoefficientsCalculateCommand(0)"));

    // The first three points still fit.
    press("CoefficientsCalculateCommand(1)");
    // Three used points are enough for the fit, so clearing the fourth must neither block it nor
    // bring up a warning.
    EXPECT_FALSE(red("CoefficientsCalculateCommand(1)"));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HPEditorTest, ClearEmptiesTheListOnlyOnYes) {
    // No and Yes are tried on the same open series, so the first half also shows that a refusal
    // leaves the state ready for a second try.
    openSeries("Alpha Air", "A1");
    answer(platform::Answer::No);
    press("ClearCommand");
    EXPECT_EQ(dialogs.messages[0].text, "Are you sure you want to delete the entire pump set?");
    EXPECT_EQ(dialogs.messages[0].title, "Pump Set Deletion");
    EXPECT_EQ(pumpList().count(), 3);
    EXPECT_FALSE(enabled("SaveCommand"));

    answer(platform::Answer::Yes);
    press("ClearCommand");
    EXPECT_EQ(pumpList().count(), 0);
    EXPECT_FALSE(shown("PumpDataTabs"));
    EXPECT_FALSE(enabled("CopyCommand"));
    EXPECT_TRUE(enabled("SaveCommand"));
    press("NewCommand");
    EXPECT_EQ(pumpNames(), QStringList{"Pump 1"});
    // A new pump carries the open series' record, its date included.
    EXPECT_EQ(shownPump().seriesInfo.currentDate, kEntryDate);
}

}  // namespace
}  // namespace hpeditor_tests
