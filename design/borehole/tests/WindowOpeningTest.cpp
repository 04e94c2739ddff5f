// Opening a borehole window: the new design's defaults on every page, the defaults file, the
// residential and commercial layouts, the cascade, the compact panel and the members other
// windows read.
#include "design/borehole/BoreholeFiles.h"
#include "design/borehole/tests/BoreholeWindowFixture.h"
#include "platform/Twips.h"
#include "runtime/testing/RaisedError.h"

namespace borehole_tests {
namespace {

using runtime::tests::RaisedNumber;

// Most expectations read the box text, so the number of decimals counts as well as the value:
// "85.0" passes and "85" would not. Values a box would round away are checked on the design itself
// at the end.
TEST_F(BoreholeWindowTest, ANewDesignShowsTheBuiltInDefaultsOnEveryPage) {
    frmBHDesign& w = newWindow();
    EXPECT_EQ(w.Caption(), "Borehole Design Project #1");
    const auto& tabs = control<QTabWidget>(w, "BHTabs");
    const QStringList captions = {"Results", "Fluid",    "Soil",       "U-Tube",
                                  "Pattern", "Extra kW", "Information"};
    for (int tab = 0; tab < 7; ++tab) EXPECT_EQ(tabs.tabText(tab), captions[tab]);

    const std::pair<const char*, const char*> shownValues[] = {
        {"FLInletTempText(0)", "85.0"},
        {"FLInletTempText(3)", "50.0"},
        {"FLFlowRateText", "3.0"},
        {"FLFluidTypeCombo", "Water"},
        {"FLPercentAntifreezeText", "100"},
        {"FLSpecificHeatText", "1.00"},
        {"FLFluidDensityText", "62.4"},
        {"SOGroundTempText", "62.0"},
        {"SOThermalConductivityText", "1.30"},
        {"SOThermalDiffusivityText", "0.75"},
        {"SOTimeText(0)", "15.0"},
        {"SOTimeText(2)", "15.0"},
        {"SOTimeText(1)", "30.0"},
        {"PIPipeDiameterCombo", "1 1/2 in. ( 37.5 mm )"},
        {"PIPipeResistanceCombo(0)", "SDR11"},
        {"PIPipeDiameterText(0)", "1.90"},
        {"PIPipeDiameterText(1)", "1.55"},
        {"PIPipeResistanceText", "0.106"},
        {"PIThermalResistanceText", "0.227"},
        {"PIBoreholeDiameterText", "5.00"},
        {"PIGroutConductivityText", "0.85"},
        {"PAPatternRowsText(0)", "6"},
        {"PAPatternRowsText(3)", "4"},
        {"PASeparationText(1)", "20.0"},
        {"PASeparationText(2)", "0"},
        {"PABoresPerParallelLoopText", "2"},
        {"CABoreholeNumberLabel(6)", "24"},
        {"PAFileNameText(0)", "No File"},
        {"EKWPumpPowerText(1)", "0.0"},
        {"EKWPumpEfficiencyText(2)", "85"},
        {"EKWPumpPowerUnitsLabel(1)", "hP"},
        {"FLdegCLabel(0)", "°F"},
    };
    // Streaming the name puts the failing control in the message, which a loop over a table would
    // otherwise hide.
    for (const auto& [name, value] : shownValues) EXPECT_EQ(text(w, name), value) << name;
    EXPECT_FALSE(enabled(w, "FLPercentAntifreezeText"));
    EXPECT_FALSE(enabled(w, "PASeparationText(2)"));  // fixed length mode is off
    EXPECT_TRUE(w.ResultsMarkedStale());

    // The resistances were computed from the inputs, not the stored defaults.
    EXPECT_NEAR(w.design().pipeResistance, 0.1058, 5e-5);
    // The tolerance is finer than the box, which shows three decimals: 0.2269 appears as 0.227,
    // and a stored 0.227 would fail here because it is 1e-4 away.
    EXPECT_NEAR(w.design().boreholeResistance, 0.2269, 5e-5);
    // The design holds this marker when there is no grid file, while the page shows "No File".
    // Code that tests for a missing file has to compare with the marker and not with the shown
    // text.
    EXPECT_EQ(w.design().gridFileName, "ZAV_No_Grid_File");
    EXPECT_EQ(w.projectInformation().currentDate, Today());
    EXPECT_EQ(w.workingZoneDirectory(), platform::ProgramFolder() / "zones");
}

// The view is chosen before the window opens, so the new design starts with 1 x 2 bores and one
// bore per loop instead of the commercial 6 x 4 and two.
TEST_F(BoreholeWindowTest, TheResidentialViewStartsASmallerFieldAndLaysThePagesOutForIt) {
    click("mnuResidential");
    frmBHDesign& w = newWindow();
    EXPECT_EQ(text(w, "PAPatternRowsText(0)"), "1");
    EXPECT_EQ(text(w, "PAPatternRowsText(1)"), "2");
    EXPECT_EQ(text(w, "PABoresPerParallelLoopText"), "1");
    // The soil list decides the soil properties: heavy damp soil.
    EXPECT_TRUE(shown(w, "SOSoilComboPanel"));
    EXPECT_EQ(text(w, "SOSoilTypeCombo"), "Heavy Soil, Damp");
    // These differ from the commercial start of 1.30 and 0.75, so they show that the listed soil's
    // values reached the design and not just the list's text.
    EXPECT_DOUBLE_EQ(w.design().thermalConductivity, 0.75);
    EXPECT_DOUBLE_EQ(w.design().thermalDiffusivity, 0.6);
    // Automatic fluid entry, no hybrid, grid file, pipe resistance or extra power details.
    EXPECT_TRUE(control<QCheckBox>(w, "FLAutoEntryCheck").isChecked());
    // The check box is hidden but still ticked: the residential view sets its state as well as its
    // visibility, and the commercial view below has to clear it again.
    EXPECT_FALSE(shown(w, "FLAutoEntryCheck"));
    EXPECT_TRUE(shown(w, "FLFreezePointCombo"));
    for (const char* name :
         {"CAHybridFrame", "PAUseExternalFileCheck(1)", "PIFrame(1)", "PIPipeDiameterText(0)",
          "PAFrame(3)", "EKWFrame(3)", "FLSpecificHeatText", "SOThermalConductivityText"}) {
        EXPECT_FALSE(shown(w, name)) << name;
    }
    // The pipe frame ends above the borehole diameter frame's title.
    EXPECT_EQ(control(w, "PIFrame(2)").geometry(), platform::TwipsRect(725, 500, 4500, 1650));

    // Commercial shows everything again, with the values the design kept.
    const double pipe = w.design().pipeResistance;
    click("mnuCommercial");
    EXPECT_TRUE(shown(w, "PIPipeDiameterText(0)"));
    EXPECT_TRUE(shown(w, "FLAutoEntryCheck"));
    EXPECT_FALSE(control<QCheckBox>(w, "FLAutoEntryCheck").isChecked());
    EXPECT_FALSE(shown(w, "SOSoilComboPanel"));
    EXPECT_TRUE(shown(w, "SOThermalConductivityText"));
    EXPECT_EQ(control(w, "PIFrame(2)").geometry(), platform::TwipsRect(120, 1440, 6015, 2340));
    // The comparison allows only rounding in the last bits, so a switch that stored the
    // three-decimal box text back into the design would fail.
    EXPECT_DOUBLE_EQ(w.design().pipeResistance, pipe);
}

TEST_F(BoreholeWindowTest, WindowsCascadeFromTheChildWindowCount) {
    // Each window stays open, so the count grows through the loop: with 0, 1, 2 and 3 windows
    // already open the offset is 200 plus 300 for each, and with 4 it wraps to 200.
    const int expected[] = {200, 500, 800, 1100, 200};
    for (const int twips : expected) {
        frmBHDesign& w = newWindow();
        EXPECT_EQ(w.subWindow()->pos(), platform::TwipsPoint(twips, twips));
    }
}

TEST_F(BoreholeWindowTest, TheCompactPanelComesAndGoesWithADoubleClickOnTheTabs) {
    frmBHDesign& w = newWindow();
    // The size is taken before the first double click, so the second one can be checked to restore
    // it exactly.
    const QSize plain = w.subWindow()->size();
    EXPECT_EQ(plain, platform::TwipsSize(6600, 7170));
    EXPECT_FALSE(shown(w, "CATopFrame(0)"));
    emit control<QTabWidget>(w, "BHTabs").tabBarDoubleClicked(1);
    EXPECT_EQ(w.subWindow()->size(), platform::TwipsSize(8880, 8250));
    EXPECT_TRUE(shown(w, "CATopFrame(1)"));
    // There are two Calculate buttons, one for each layout. Just one is shown at a time, and both
    // must be switched together when the panel comes or goes.
    EXPECT_TRUE(shown(w, "CACalculateCommand(1)"));
    EXPECT_FALSE(shown(w, "CACalculateCommand(0)"));
    EXPECT_EQ(control(w, "BHTabs").pos(), platform::TwipsPoint(2400, 1200));
    emit control<QTabWidget>(w, "BHTabs").tabBarDoubleClicked(1);
    EXPECT_EQ(w.subWindow()->size(), plain);
    EXPECT_TRUE(shown(w, "CACalculateCommand(0)"));
    EXPECT_FALSE(shown(w, "CACalculateCommand(1)"));
    EXPECT_FALSE(shown(w, "CATimeDataCommand(0)"));  // the simulation buttons stay hidden
}

TEST_F(BoreholeWindowTest, TheMembersOtherWindowsReadKeepTheirBounds) {
    frmBHDesign& w = newWindow();
    EXPECT_EQ(w.LoadsHome(), nullptr);
    // RaisedNumber gives the number of the error the call raises, or 0 if it raises none. Index 2
    // is therefore out of range here, yet accepted by seasonalCOP below.
    EXPECT_EQ(RaisedNumber([&] { w.inletAvgMaxMin(2, 0); }), runtime::kSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { w.extraKW(7); }), runtime::kSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { w.seasonalCOP(2); }), 0);
    // Even index 0 raises while the window has no zones, as zoneNumber shows next, so a caller
    // needs the count before it asks for a zone.
    EXPECT_EQ(RaisedNumber([&] { w.ZoneList(0); }), runtime::kSubscriptOutOfRange);
    EXPECT_EQ(w.zoneNumber(), 0);
    EXPECT_DOUBLE_EQ(w.numberOfYears(), 15);
    EXPECT_DOUBLE_EQ(w.pumpMotorEfficiency(), 85);
    EXPECT_DOUBLE_EQ(w.GetGroundTemp(), 62);
    EXPECT_EQ(w.MetricCheckValue(), 0);
    EXPECT_EQ(w.myID(), 1);
}

TEST_F(BoreholeWindowTest, ANewWindowStartsFromTheDefaultsFile) {
    borehole::BoreholeDesign saved = borehole::NewBoreholeDesign(false);
    saved.inletTemp = {90, 45};
    saved.unitOutletTemp = {100, 40};
    saved.soilType = 5;
    saved.patternRows = {3, 5};
    saved.fixedLengthMode = true;
    saved.fixedLength = 250;
    // The file has to be in the program folder before the window is created, since the window
    // takes its starting values from it on opening.
    borehole::WriteBoreholeDefaultsFile(platform::ProgramFolder() / "vtybh.ini",
                                        {saved, "AcmeSeries 9"});
    frmBHDesign& w = newWindow();
    EXPECT_EQ(text(w, "FLInletTempText(0)"), "90.0");
    // The test never sets the range or the bore count on the saved design. They follow from the
    // saved inputs: 100 - 90 = 10 degrees, and 3 x 5 = 15 bores.
    EXPECT_DOUBLE_EQ(w.design().results.coolingRange, 10);
    EXPECT_EQ(w.design().soilType, 5);
    EXPECT_EQ(w.design().boreholeNumber, 15);
    EXPECT_EQ(w.activeSeries(), "AcmeSeries 9");
    EXPECT_TRUE(w.linkType().isEmpty());  // a new design is never linked
    // The design that saved the file was in fixed length mode, so the new one is too.
    EXPECT_TRUE(control<QCheckBox>(w, "PAFixedLengthModeCheck").isChecked());
    EXPECT_EQ(text(w, "PASeparationText(3)"), "250");
    // In fixed length mode the length is given and the inlet temperatures are what the solve
    // finds, so their boxes take no entry.
    EXPECT_FALSE(enabled(w, "FLInletTempText(0)"));
}

// The lines before the end are applied; the rest keeps the built-in defaults.
TEST_F(BoreholeWindowTest, ADefaultsFileThatEndsEarlyIsToldAndGivesTheLinesItHas) {
    writeFile(platform::ProgramFolder() / "vtybh.ini",
              "Vantry Initialization File Version 6.5\nBorehole Design\n90\n95\n");
    frmBHDesign& w = newWindow();
    // Comparing the whole list also proves that the user is told once, not once for each missing
    // item.
    EXPECT_EQ(messageTexts(), (std::vector<QString>{"Input past end of file: the file \"vtybh.ini\" "
                                                    "ends at line 4, before its last item. - 62"}));
    EXPECT_DOUBLE_EQ(w.design().inletTemp[0], 90);
    EXPECT_DOUBLE_EQ(w.design().unitOutletTemp[0], 95);
    // The expected value comes from a fresh design, not a literal, so this check still holds if
    // the built-in heating inlet changes.
    EXPECT_DOUBLE_EQ(w.design().inletTemp[1], borehole::NewBoreholeDesign(false).inletTemp[1]);
}

}  // namespace
}  // namespace borehole_tests
