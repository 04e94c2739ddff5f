// The editor window as a whole: opening and registration, its start position, captions and
// unit labels, activation, the unit switch, the Exit command and closing with its save
// question.
#include <QCheckBox>
#include <QMdiArea>

#include "heatpumps/editor/tests/HPEditorFixture.h"

namespace hpeditor_tests {
namespace {

// Checks the state before any choice is made, then that asking for the editor again reuses the
// open window.
TEST_F(HPEditorTest, OpensOnceInTheStartViewWithTheCatalogueLists) {
    open();
    EXPECT_EQ(activeName(), "frmHPEdit");
    EXPECT_EQ(activeCaption(), "Edit/Add Heat Pumps");
    EXPECT_TRUE(registry().HPEditWindowExists());
    EXPECT_EQ(registry().windowCounter(), 1);
    EXPECT_TRUE(dialogs.messages.empty());

    EXPECT_EQ(rows("MfgCombo"), (QStringList{" Select Manufacturer or 'New Series'",
                                             " -- New Series --", " Alpha Air", " Gamma Geo"}));
    EXPECT_EQ(combo("MfgCombo").currentText(), " Select Manufacturer or 'New Series'");
    // No rows, yet a text: the prompt is set as edit text, which is why count and currentText are
    // checked separately.
    EXPECT_EQ(combo("SeriesCombo").count(), 0);
    EXPECT_EQ(combo("SeriesCombo").currentText(), " Series Name");
    EXPECT_EQ(rows("SelectMfgCombo"),
              (QStringList{" Select Manufacturer or 'New Manufacturer'", " -- New Manufacturer --",
                           " Alpha Air", " Gamma Geo"}));

    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_FALSE(shown("PumpInfoPicture"));
    EXPECT_FALSE(shown("PumpDataPicture"));
    EXPECT_EQ(caption("NoPumpInfoLabel"), "No pump information entered.");
    for (const char* name :
         {"SaveCommand", "CopyCommand", "RemoveCommand", "ReorderCommand", "ClearCommand"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    EXPECT_TRUE(enabled("NewCommand"));
    EXPECT_FALSE(find<QWidget>("SummaryCommand").isVisibleTo(editor));

    // The second request must change neither the number of editor windows nor the registry's
    // counter.
    click("EditAdd");
    EXPECT_EQ(openWindows(QStringLiteral("frmHPEdit")), 1);
    EXPECT_EQ(registry().windowCounter(), 1);
}

TEST_F(HPEditorTest, CaptionsToolTipsAndTabsComeFromTheTextLibrary) {
    open();
    EXPECT_EQ(find<QWidget>("SaveCommand").toolTip(), "Save the Pump Data");
    EXPECT_EQ(find<QWidget>("DeleteSeriesCommand").toolTip(), "Delete the Current Series");
    auto& tabs = find<QTabWidget>("PumpDataTabs");
    // Collected in tab order, so the comparison checks the sequence as well as the captions.
    QStringList tabCaptions;
    for (int t = 0; t < tabs.count(); ++t) tabCaptions.append(tabs.tabText(t));
    EXPECT_EQ(tabCaptions, (QStringList{"General", "Cooling", "Heating", "Load Temperatures",
                                        "Load Flows", "Test"}));
    EXPECT_EQ(find<QGroupBox>("PumpTabsFrame(1)").title(),
              "Heat Pump Specifications for Cooling - SOURCE");
    EXPECT_EQ(find<QGroupBox>("CorrectionsFrame(1)").title(), "Flow Corrections - LOAD");
    EXPECT_EQ(caption("NominalFlowRateLabel(0)"), "Nominal Flow Rate:");
    EXPECT_EQ(caption("FlowRateLabel(3)"), "FLOW RATE 2");
    EXPECT_EQ(caption("FlowRateLabel(5)"), "Flow");
    EXPECT_EQ(caption("ELTLabel(3)"), "EAT-DB");
    EXPECT_EQ(caption("PowerUnitsLabel(4)"), "( kW )");
    EXPECT_EQ(find<QPushButton>("CoefficientsCalculateCommand(1)").text(),
              "Calculate Coefficients");
    EXPECT_EQ(find<QGroupBox>("SeriesInfoFrame").title(), "Series Information");
    EXPECT_EQ(caption("SeriesInfoLabel(1)"), "* Filename (without extension)");
    EXPECT_EQ(find<QPushButton>("CancelCommand").text(), "Cancel");
    EXPECT_EQ(text("TestSourceEWTText(1)"), "0.0");
    EXPECT_EQ(caption("TestCOPLabel(0)"), "0.0");
}

// Each round opens the editor beside a known number of other windows, checks its place and closes
// it again. The places step by 300 twips: 200, 500, 800, 1100, then 200 again with four others;
// with seven others the expected place is 0.
TEST_F(HPEditorTest, TheStartPlaceRepeatsEveryEightCountedWindows) {
    // Left = Top by the number of other windows counted when the editor loads; the place
    // left of and above the area (-100) is moved onto it, so that the title bar stays in reach.
    const double expected[] = {200, 500, 800, 1100, 200, 500, 800, 0};
    for (int others = 0; others < 8; ++others) {
        frmHPEdit& opened = open();
        EXPECT_EQ(opened.subWindow()->pos(),
                  platform::TwipsPoint(expected[others], expected[others]))
            << others;
        // The editor has to be gone before the next round, or open() would hand back the same
        // window at its old place.
        ASSERT_TRUE(opened.Unload());
        settle();
        // This window stays open and raises the count of others by one for the next round.
        click("NewBorehole");
    }
}

// The editor is opened in metric, then another window is made active and switched to English.
// Going back to the editor must bring back its own unit and not keep the last one ticked.
TEST_F(HPEditorTest, ActivationTicksTheEditorsOwnUnits) {
    click("Metric");
    frmHPEdit& opened = open();
    EXPECT_TRUE(opened.MetricCheck()->isChecked());
    click("mnuPumpPowerCalc");
    click("English");
    EXPECT_TRUE(item("English").isChecked());
    // Disabled by hand, so that finding it enabled below proves that activation did it.
    item("Metric").setEnabled(false);

    main().mdiArea()->setActiveSubWindow(opened.subWindow());
    EXPECT_TRUE(item("Metric").isChecked());
    EXPECT_FALSE(item("English").isChecked());
    EXPECT_TRUE(item("Metric").isEnabled());
    EXPECT_FALSE(item("mnuFileSave").isEnabled());
    EXPECT_FALSE(item("mnuFilePrint").isEnabled());
    EXPECT_FALSE(main().tbrMainButton(4)->isEnabled());
}

TEST_F(HPEditorTest, TheUnitSwitchRelabelsTheUnits) {
    struct Case {
        const char* label;
        const char* english;
        const char* metric;
    };
    // The two COP labels work as a pair: English shows "EER/" and "COP", while metric puts "COP"
    // in the first and empties the second.
    const Case cases[] = {
        {"FlowRateUnitsLabel(0)", "gpm", "L/min"},
        {"FlowRateUnitsLabel(3)", "gpm", "L/min"},
        {"FlowRateUnitsLabel(4)", "( gpm )", "( L/min )"},
        {"EWTUnitsLabel(2)", "( °F )", "( °C )"},
        {"ELTUnitsLabel(1)", "( °F )", "( °C )"},
        {"CapacityUnitsLabel(4)", "(kBtu/hr)", "( kW )"},
        {"NominalFlowRateLabel(1)", "CFM", "L/s"},
        {"COPLabel(0)", "EER/", "COP"},
        {"COPLabel(1)", "COP", ""},
    };
    open();
    // The degree sign is more than one byte in UTF-8, so the expected texts are decoded with
    // fromUtf8 before they are compared.
    for (const Case& c : cases)
        EXPECT_EQ(caption(c.label), QString::fromUtf8(c.english)) << c.label;
    click("Metric");
    EXPECT_TRUE(editor->MetricCheck()->isChecked());
    for (const Case& c : cases) EXPECT_EQ(caption(c.label), QString::fromUtf8(c.metric)) << c.label;
    // With no pump shown nothing else changes.
    EXPECT_EQ(text("CoolingEWTText(0)"), "");
    EXPECT_TRUE(shown("NoInfoPicture"));
}

// Leaves one changed rating value and one changed test value, then switches units both ways to see
// which red marks and numbers survive.
TEST_F(HPEditorTest, TheUnitSwitchRedrawsThePumpAndKeepsStaleFitsRed) {
    openSeries("Alpha Air", "A1");
    typeAndLeave("CoolingEWTText(0)", "76");
    typeAndLeave("TestSourceEWTText(0)", "60");
    // Both buttons must be red beforehand, or the checks after the switch would show nothing about
    // keeping or clearing the mark.
    ASSERT_TRUE(red("CalculateCoefficientsCommand(0)"));
    ASSERT_TRUE(red("TestCommand"));

    click("Metric");
    // 36 kBtu/h divided by 3.412 is 10.55 kW, shown as 10.6; 76 °F is (76 - 32) / 1.8 = 24.4 °C,
    // and 60 °F is 15.6 °C.
    EXPECT_EQ(text("CoolingFR1CapacityText(0)"), "10.6");
    EXPECT_EQ(text("CoolingEWTText(0)"), "24.4");
    EXPECT_EQ(text("TestSourceEWTText(0)"), "15.6");
    EXPECT_TRUE(red("CalculateCoefficientsCommand(0)"));
    // No heating value was edited, so the second button has no reason to be red.
    EXPECT_FALSE(red("CalculateCoefficientsCommand(1)"));
    EXPECT_FALSE(red("TestCommand"));

    click("English");
    EXPECT_EQ(text("CoolingFR1CapacityText(0)"), "36.0");
    EXPECT_EQ(text("CoolingEWTText(0)"), "76.0");
    // The stored value must not be taken back from the rounded text: 24.4 °C would give 75.92 °F.
    // The fixture's cooling points begin at ewt(3), which is where the first cooling box is
    // stored.
    EXPECT_EQ(shownPump().ewt(3).temperature, 76);
}

// No at the Exit question returns to the start view without saving, but the edits stay in memory.
// Closing the window then asks again, and Yes writes them.
TEST_F(HPEditorTest, ExitAnsweredNoKeepsTheEditsForTheCloseQuestion) {
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "Renamed");
    ASSERT_TRUE(enabled("SaveCommand"));

    // Answers are queued before the action, since the message box takes its reply while press() is
    // still running.
    answer(platform::Answer::No);
    press("ExitCommand");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Save the current pump set?");
    EXPECT_EQ(dialogs.messages[0].title, "Save Dialog");
    EXPECT_EQ(dialogs.messages[0].buttons, platform::Buttons::YesNoCancel);
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::Question);
    EXPECT_TRUE(shown("NoInfoPicture"));
    EXPECT_FALSE(shown("PumpDataPicture"));
    EXPECT_EQ(combo("MfgCombo").currentText(), " Select Manufacturer or 'New Series'");
    // Save still being enabled shows that the edits were not dropped with the view.
    EXPECT_TRUE(enabled("SaveCommand"));

    answer(platform::Answer::Yes);
    EXPECT_TRUE(editor->Unload());
    settle();
    // One question came from Exit and one from the close.
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(registry().HPEditWindowExists());
    EXPECT_EQ(registry().windowCounter(), 0);
    // Read back from the disk: opening a series shows its first pump, so the typed name belongs to
    // pump 0.
    EXPECT_EQ(ReadSeries("AlphaA1").pumps.at(0).name, "Renamed");
}

// Cancel has to leave the view, the unsaved state and the chosen series as they were.
TEST_F(HPEditorTest, ExitAnsweredCancelChangesNothing) {
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "Renamed");
    answer(platform::Answer::Cancel);
    press("ExitCommand");
    EXPECT_TRUE(shown("PumpDataPicture"));
    EXPECT_TRUE(enabled("SaveCommand"));
    EXPECT_EQ(combo("SeriesCombo").currentText(), " A1");
}

// After Cancel, Unload returns false and the same window object must still be the registered
// editor, so a new request leads back to it.
TEST_F(HPEditorTest, ACancelledCloseKeepsTheEditorOpenAndRegistered) {
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "Renamed");
    answer(platform::Answer::Cancel);
    EXPECT_FALSE(editor->Unload());
    settle();
    EXPECT_TRUE(registry().HPEditWindowExists());
    EXPECT_EQ(registry().windowCounter(), 1);
    click("EditAdd");
    EXPECT_EQ(main().NewFrmHPEdit(), editor);
    EXPECT_EQ(openWindows(QStringLiteral("frmHPEdit")), 1);

    // Closing without unsaved pumps asks nothing.
    answer(platform::Answer::No);
    // The rename is still unsaved here, so this close asks a second time; No lets it go through
    // and the file keeps the name P-36.
    EXPECT_TRUE(editor->Unload());
    settle();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(ReadSeries("AlphaA1").pumps.at(0).name, "P-36");
}

// Opening a series fills many boxes, and none of that may count as an edit.
TEST_F(HPEditorTest, ACloseWithoutUnsavedPumpsAsksNothing) {
    openSeries("Alpha Air", "A1");
    EXPECT_TRUE(editor->Unload());
    settle();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(registry().HPEditWindowExists());
}

// Yes at the save question must not close the window when the write fails, because the edits exist
// nowhere else.
TEST_F(HPEditorTest, ASaveThatFailsOnCloseKeepsTheEditorOpen) {
    openSeries("Alpha Air", "A1");
    type("PumpModelText", "Renamed");
    // A folder in the file's place cannot be replaced by the written file.
    std::filesystem::remove(SeriesFile("AlphaA1"));
    // The file has to be removed first, since a directory cannot be created under a name that a
    // file holds.
    std::filesystem::create_directory(SeriesFile("AlphaA1"));
    answer(platform::Answer::Yes);
    EXPECT_FALSE(editor->Unload());
    settle();
    // The first message is the save question, the second the failure, which must name the file.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].text.contains("AlphaA1.hpd"));
    EXPECT_TRUE(registry().HPEditWindowExists());
    // Save stays enabled, so the user can try again.
    EXPECT_TRUE(enabled("SaveCommand"));
}

}  // namespace
}  // namespace hpeditor_tests
