// The average block loads window's opening, defaults, activation and unit switch.
#include <QMdiSubWindow>

#include "AvgBlockWindowFixture.h"
#include "platform/Twips.h"

namespace {

using loads_tests::AvgBlockWindowTest;

TEST_F(AvgBlockWindowTest, OpensWithoutAZoneOnTheCataloguesFirstSeries) {
    frmAvgBlock& opened = open();
    EXPECT_TRUE(registry().frmAvgBlockWindowExists());
    EXPECT_EQ(opened.Caption(), "Average Block Loads");
    EXPECT_EQ(opened.subWindow()->size(), platform::TwipsSize(5970, 7170));
    // The active series is one key, the manufacturer's name and the series name run together with
    // no blank between: "Northfield Thermal" + "NW Series".
    EXPECT_EQ(conditions().activeSeries, "Northfield ThermalNW Series");
    EXPECT_EQ(opened.zoneNumber(), 0);
    EXPECT_TRUE(shown("LONoLoadsEnteredLabel"));
    EXPECT_EQ(text("LONoLoadsEnteredLabel"), "Not linked or no load information entered.");
    EXPECT_FALSE(shown("LOZoneFrame"));
    EXPECT_FALSE(shown("LOMonthlyLoadsFrame"));
    // Save, Print and Import stay dark while the zone number is 0; New is the way on from here.
    for (const char* name : {"LOSaveCommand", "LOPrintCommand", "LOImportCommand"}) {
        EXPECT_FALSE(enabled(name)) << name;
    }
    EXPECT_TRUE(enabled("LONewCommand"));
    // The design conditions at the foot can be edited without a zone.
    EXPECT_TRUE(shown("LOInletTempText(0)"));
    EXPECT_EQ(text("LOSpecLabel(5)"), "Unit Inlet (°F):");
    EXPECT_EQ(text("LOFlowRateLabel"), "Flow Rate");
    EXPECT_EQ(text("LOFlowRateUnitsLabel"), "gpm/ton");
    EXPECT_EQ(text("LOEqvHoursCommand(2)"), "Monthly Loads");
    EXPECT_EQ(text("lblEqvHours(1)"), "January");
    EXPECT_EQ(text("lblEqvHours(12)"), "December");
    EXPECT_EQ(text("lblEqvHours(13)"), "Total:");
    EXPECT_EQ(control<QWidget>("LOPrintCommand").toolTip(), "Print");
    // The catalogue lists: every entry led by one blank; the series box shows the bare name.
    EXPECT_EQ(entries("LOMfgCombo"), (QStringList{" Northfield Thermal", " Aldergrove Climate"}));
    EXPECT_EQ(text("LOMfgCombo"), " Northfield Thermal");
    EXPECT_EQ(entries("LOSeriesCombo"), (QStringList{" NW Series", " NH Series"}));
    EXPECT_EQ(text("LOSeriesCombo"), "NW Series");
    // Opening loads the active series into slot 0, so its models are there before Select is
    // clicked.
    EXPECT_EQ(opened.loadsPanel().PumpList.PumpList(0, 0).name, "NW018");
    EXPECT_EQ(opened.projectInformation().currentDate, QDate::currentDate());
}

TEST_F(AvgBlockWindowTest, CascadesFromTheCountOfOpenWindows) {
    struct Case {
        // Left is 3000 + 300k and top is 500 + 300k, in twips. A count of 2 gives n = 3, k = 3 - 4
        // = -1, hence 2700 and 200. A count of 5 gives n = 6; 6 / 4 = 1.5 rounds to 2, so k = -2,
        // hence 2400 and -100, which is raised to 0.
        int16_t windowCounter;
        double left;
        double top;
    };
    // n = windowCounter + 1; k = n - 4 x round(n / 4), halves to even. A top above the area
    // (-100 for a count of 5) is moved onto it, so that the title bar stays in reach.
    for (const Case c :
         {Case{0, 3300, 800}, Case{2, 2700, 200}, Case{5, 2400, 0}, Case{3, 3000, 500}}) {
        // Another registered window keeps the count as it is.
        registry().setHPEditWindowExists(c.windowCounter > 0);
        // The count has to stand before open(), since the window is placed by it.
        registry().setWindowCounter(c.windowCounter);
        frmAvgBlock& opened = open();
        EXPECT_EQ(opened.subWindow()->pos(), platform::TwipsPoint(c.left, c.top))
            << c.windowCounter;
        // Each case needs its window gone before the next is opened. A refused unload ends the
        // test, because the later positions would mean nothing with a window left over.
        ASSERT_TRUE(opened.Unload());
        settle();
    }
}

TEST_F(AvgBlockWindowTest, WithoutACatalogueTheWindowIsClosedUnseen) {
    std::filesystem::remove_all(platform::ProgramFolder() / "pumps");
    // The menu handler is called directly: open() hands back a reference to the window, and here
    // none is left to refer to.
    main().mnuAvgBlock_Click();
    settle();
    EXPECT_FALSE(registry().frmAvgBlockWindowExists());
    // A window that closes itself must give back its place in the count, or the next one would
    // cascade from the wrong position.
    EXPECT_EQ(registry().windowCounter(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("Pump file is missing.\r\r"));
}

TEST_F(AvgBlockWindowTest, MetricShowsTheDefaultsConvertedAndKeepsThemExact) {
    // Metric is chosen before the window exists, so opening itself must read the units from the
    // menu; no switch reaches the window.
    menu("Metric");
    open();
    // (85 - 32) / 1.8 = 29.44, shown as 29.4; the flow of 3.0 gpm/ton is 11.36 litres, shown as
    // 11.4.
    EXPECT_EQ(text("LOInletTempText(0)"), "29.4");
    EXPECT_EQ(text("LOInletTempText(1)"), "10.0");
    EXPECT_EQ(text("FLFlowRateText"), "11.4");
    EXPECT_EQ(text("LOSpecLabel(5)"), "Unit Inlet (°C):");
    EXPECT_EQ(text("LOFlowRateUnitsLabel"), "(L/min)/3.5kW");
    // Showing a value never stores its rounded display.
    EXPECT_EQ(conditions().inletTemp[0], 85);
    // Read back from the boxes, the values would drift: 29.4 deg C is 84.92 deg F, and 11.4 litres
    // are about 3.01 gallons.
    EXPECT_EQ(conditions().flowRate, 3.0);

    menu("English");
    EXPECT_EQ(text("LOInletTempText(0)"), "85.0");
    EXPECT_EQ(text("LOInletTempText(1)"), "50.0");
    EXPECT_EQ(text("FLFlowRateText"), "3.0");
    EXPECT_EQ(text("LOFlowRateUnitsLabel"), "gpm/ton");
}

TEST_F(AvgBlockWindowTest, TheUnitSwitchShowsTheZoneAgainAndHidesTheGridsEditBox) {
    openWithZone();
    // 10 kBtu/h x 0.2931 = 2.931 kW, which the box shows as 2.9 after the switch.
    typeAndLeave("LOGainsText(1)", "10");
    click("LOEqvHoursCommand(2)");
    ASSERT_TRUE(shown("txtImport1"));
    click("cmdImport(2)");
    menu("Metric");
    EXPECT_EQ(text("LOGainsText(1)"), "2.9");
    EXPECT_EQ(text("LOGainsLabel(2)"), "( kW )");
    // isHidden() reads the box's own flag. A closed parent frame does not set that flag, so this
    // fails if the switch leaves the edit box to reappear.
    EXPECT_TRUE(control<QWidget>("txtImport1").isHidden());
    EXPECT_EQ(zone().gains(1, 0), 10);
}

TEST_F(AvgBlockWindowTest, ActivationShowsWhatADesignWroteWithoutStoringIt) {
    frmAvgBlock& opened = open();
    menu("Metric");
    // A design window writes its conditions while this window is not active.
    conditions().inletTemp[0] = 90;
    conditions().flowRate = 2.5;
    // With the cursor in the box, activation refills a box in use. Taking its text for typing
    // would store 32.2 deg C as 89.96 deg F instead of 90.
    box("LOInletTempText(0)").setFocus();
    main().ActivateCurrentChild();
    EXPECT_EQ(text("LOInletTempText(0)"), "32.2");
    EXPECT_EQ(text("FLFlowRateText"), "9.5");
    EXPECT_EQ(conditions().inletTemp[0], 90);
    EXPECT_EQ(conditions().flowRate, 2.5);
    // The flag must be down again after activation.
    EXPECT_FALSE(opened.settingUnits());
    EXPECT_FALSE(main().mnuFileSave()->isEnabled());
    EXPECT_TRUE(main().Metric()->isChecked());
    EXPECT_FALSE(unsaved());
}

TEST_F(AvgBlockWindowTest, InitializeVariablesRestoresTheDefaultsAndKeepsTheZone) {
    frmAvgBlock& opened = openWithZone();
    conditions().inletTemp = {70, 40};
    conditions().flowRate = 2;
    // Another manufacturer's series is set first, so that the return to the catalogue's first one
    // can be seen.
    conditions().activeSeries = "Aldergrove ClimateAG Series";
    opened.setFileName("Office.zav");
    opened.projectInformation().projectName = "Office";
    opened.InitializeVariables();
    EXPECT_EQ(conditions().inletTemp, (std::array<double, 2>{85, 50}));
    EXPECT_EQ(conditions().flowRate, 3.0);
    EXPECT_EQ(conditions().activeSeries, "Northfield ThermalNW Series");
    // These load side water temperatures are the ones a water to water pump takes when it replaces
    // a pump of another type.
    EXPECT_EQ(conditions().inletLoadWaterTemp, (std::array<double, 2>{55, 100}));
    EXPECT_EQ(opened.FileName(), "");
    EXPECT_EQ(opened.projectInformation().projectName, "");
    EXPECT_EQ(opened.workingZoneDirectory(), registry().MainDirectory() / "zones");
    EXPECT_EQ(opened.zoneNumber(), 1);
}

TEST_F(AvgBlockWindowTest, TheWorkingFileBoxOnlyShowsTheWorkingFile) {
    openWithZone();
    ASSERT_EQ(text("LOWorkingZoneText"), "Untitled.zon");
    // The press carries the text "x", which an editable box would insert.
    press("LOWorkingZoneText", Qt::Key_X, {}, QStringLiteral("x"));
    EXPECT_EQ(text("LOWorkingZoneText"), "Untitled.zon");
}

}  // namespace
