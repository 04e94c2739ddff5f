// The zone manager used as a user uses it, with the example catalogue: Northfield Thermal's
// NW Series (water to air, NW018 to NW048) and NH Series, and Aldergrove Climate's AG Series.
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <array>
#include <filesystem>

#include "ZoneManagerWindowFixture.h"
#include "calc/frmEqvHoursCalc.h"
#include "loads/ModLoadsIO.h"
#include "loads/ZoneManagerRating.h"
#include "platform/testing/TypeKeys.h"
#include "runtime/Format.h"

namespace {

using loads_tests::ZoneManagerWindowTest;
using platform::Answer;

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

TEST_F(ZoneManagerWindowTest, OpensOnTheFirstSeriesWithTheDefaultDesignConditions) {
    frmZoneManage& opened = open();
    EXPECT_EQ(opened.Caption(), "Zone Manager");
    EXPECT_TRUE(main().registry().frmZoneManageWindowExists());
    EXPECT_EQ(text("HPManufacturerCombo"), " Northfield Thermal");
    EXPECT_EQ(text("HPSeriesCombo"), " NW Series");
    EXPECT_EQ(rows("HPPumpList"), QStringList({"NW018", "NW024", "NW030", "NW036", "NW048"}));
    EXPECT_EQ(conditions().activeSeries, "Northfield ThermalNW Series");
    const char* boxes[] = {"HPLoadInletText(0)", "HPLoadInletText(1)", "HPLoadInletText(2)",
                           "HPLoadInletText(3)", "LOInletTempText(0)", "LOInletTempText(1)",
                           "FLFlowRateText"};
    const char* shownValues[] = {"67.0", "70.0", "55.0", "100.0", "85.0", "50.0", "3.0"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(text(boxes[i]), shownValues[i]) << boxes[i];
    EXPECT_EQ(text("HPLoadInletUnitsLabel(0)"), "°F");
    EXPECT_FALSE(unsaved());
    EXPECT_FALSE(enabled("LOPrintCommand"));
    EXPECT_FALSE(enabled("LOCopyCommand"));
    EXPECT_FALSE(shown("LOZoneFrame"));
    // Asked for again, the one window is focused.
    main().mnuZoneManage_Click();
    EXPECT_EQ(main().NewFrmZoneManage(), &opened);
}

TEST_F(ZoneManagerWindowTest, MetricDisplayConvertsWithoutChangingStoredValues) {
    openWithZones();
    type("LOGainsText(1)", "24");
    menu("Metric");
    EXPECT_EQ(text("LOInletTempText(0)"), "29.4");
    EXPECT_EQ(text("FLFlowRateText"), "11.4");
    EXPECT_EQ(text("HPLoadInletText(0)"), "19.4");
    EXPECT_EQ(text("HPLoadInletUnitsLabel(0)"), "°C");
    EXPECT_EQ(text("LOGainsText(1)"), "7.0");
    EXPECT_EQ(conditions().inletTemp[0], 85);
    EXPECT_EQ(conditions().flowRate, 3.0);
    // Typed in kW, stored in kBtu/h.
    type("LOGainsText(2)", "29.31");
    EXPECT_DOUBLE_EQ(zone().gains(2, 0), 100);
}

TEST_F(ZoneManagerWindowTest, TheHeatPumpPageChoosesTheActiveSeriesAndLoadTemperatures) {
    open();
    choose("HPManufacturerCombo", " Aldergrove Climate");
    EXPECT_EQ(conditions().activeSeries, "Aldergrove ClimateAG Series");
    EXPECT_EQ(text("HPSeriesCombo"), " AG Series");
    EXPECT_EQ(window().loadsPanel().PumpList.PumpList(0, 0).mfgInfo.mfgName, "Aldergrove Climate");
    choose("HPManufacturerCombo", " Northfield Thermal");
    choose("HPSeriesCombo", " NH Series");
    EXPECT_EQ(conditions().activeSeries, "Northfield ThermalNH Series");
    // Without zones nothing is unsaved.
    EXPECT_FALSE(unsaved());

    type("HPLoadInletText(1)", "213");
    EXPECT_EQ(conditions().inletLoadAirTemp[1], 70);
    EXPECT_EQ(text("HPLoadInletText(1)"), "70.0");
    type("HPLoadInletText(2)", "212");
    EXPECT_EQ(conditions().inletLoadWaterTemp[0], 212);
    typeAndLeave("HPLoadInletText(3)", "32");
    EXPECT_EQ(conditions().inletLoadWaterTemp[1], 100);
    type("HPLoadInletText(0)", "");
    EXPECT_EQ(conditions().inletLoadAirTemp[0], 0);
    leave("HPLoadInletText(0)");
    EXPECT_EQ(conditions().inletLoadAirTemp[0], 67);
}

TEST_F(ZoneManagerWindowTest, ZonesAreAddedAndTheirLoadsEntered) {
    openWithZones(2);
    EXPECT_EQ(rows("LOZoneList"), QStringList({"Zone 1", "Zone 2"}));
    EXPECT_TRUE(enabled("LOCopyCommand"));
    EXPECT_TRUE(enabled("LOPrintCommand"));
    EXPECT_TRUE(shown("LOZoneFrame"));
    window().setZonesEdit({false, 0});

    // Emptying stores 0 without marking; leaving shows 0.0 and marks.
    type("LOGainsText(0)", "");
    EXPECT_FALSE(unsaved());
    leave("LOGainsText(0)");
    EXPECT_EQ(text("LOGainsText(0)"), "0.0");
    EXPECT_TRUE(unsaved());
    type("LOGainsText(5)", "-5");
    EXPECT_EQ(zone(1).gains(1, 1), 0);
    EXPECT_EQ(text("LOGainsText(5)"), "0.0");

    type("LOHoursText(0)", "9000");
    EXPECT_EQ(zone(1).hours(0), 0);
    EXPECT_EQ(text("LOHoursText(0)"), "0");
    type("LOHoursText(1)", "12 hours");
    EXPECT_EQ(zone(1).hours(1), 12);
    type("LODaysperWeekText", "8");
    EXPECT_EQ(zone(1).days(), 7);
    EXPECT_EQ(text("LODaysperWeekText"), "7.0");
    type("LODaysperWeekText", "");
    EXPECT_EQ(zone(1).days(), -1);
    leave("LODaysperWeekText");
    EXPECT_EQ(zone(1).days(), 7);

    // Remove on the last zone selects the one before it.
    click("LORemoveCommand");
    EXPECT_EQ(rows("LOZoneList"), QStringList({"Zone 1"}));
    EXPECT_TRUE(control<QListWidget>("LOZoneList").item(0)->isSelected());
}

TEST_F(ZoneManagerWindowTest, TheResidentialViewEntersRunningTimeInPercent) {
    openWithZones();
    type("LOHoursText(0)", "4380");
    window().setZonesEdit({false, 0});
    menu("mnuResidential");
    EXPECT_EQ(text("LOHoursText(0)"), "50.00");
    EXPECT_FALSE(shown("LODaysperWeekText"));
    EXPECT_FALSE(shown("LOGainsText(0)"));
    EXPECT_TRUE(shown("LOGainsText(1)"));
    EXPECT_TRUE(shown("LOHelpRunTimeButton"));
    EXPECT_TRUE(shown("cmdImport(0)"));
    EXPECT_EQ(text("LOLoadsLabel(2)"), "Maximum Loads");
    // Showing the hours another way is no change to save.
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(zone().hours(0), 4380);

    const std::pair<const char*, double> entries[] = {{"50", 4380}, {"150", 0}, {"100.4", 8795}};
    for (const auto& [entry, hours] : entries) {
        type("LOHoursText(1)", entry);
        EXPECT_EQ(zone().hours(1), hours) << entry;
    }
    type("LOHoursText(1)", "150");
    EXPECT_EQ(text("LOHoursText(1)"), "0.0");

    menu("mnuCommercial");
    EXPECT_EQ(text("LOHoursText(0)"), "4380");
    EXPECT_TRUE(shown("LODaysperWeekText"));
}

TEST_F(ZoneManagerWindowTest, ThePastedResidentialLoadsGoIntoTheSelectedZone) {
    openWithZones();
    menu("mnuResidential");
    window().setZonesEdit({false, 0});
    QApplication::clipboard()->setText(QStringLiteral("12.5\t8.4\r\n40\t25\r\n"));
    click("cmdImport(0)");
    EXPECT_EQ(zone().gains(1, 0), 12.5);
    EXPECT_EQ(zone().gains(1, 1), 8.4);
    EXPECT_EQ(zone().hours(0), 3504);
    EXPECT_EQ(zone().hours(1), 2190);
    EXPECT_EQ(text("LOHoursText(0)"), "40.00");
    EXPECT_TRUE(unsaved());

    // A running time the hours box refuses ends as 0 hours.
    // Rows from a Linux spreadsheet end in LF alone.
    QApplication::clipboard()->setText(QStringLiteral("1\t2\n150\t33.333\n"));
    click("cmdImport(0)");
    EXPECT_EQ(zone().hours(0), 0);
    EXPECT_EQ(zone().hours(1), 2920);
    EXPECT_EQ(text("LOHoursText(1)"), "33.33");
}

TEST_F(ZoneManagerWindowTest, TheResidentialViewShowsAndTakesEachZonesMaximum) {
    open();
    const auto file = platform::ProgramFolder() / "zones" / "Office.zon";
    std::filesystem::copy_file(
        std::filesystem::path(KORVANE_SOURCE_DIR) / "data" / "zones" / "Example Office.zon", file,
        std::filesystem::copy_options::overwrite_existing);
    dialogs.fileAnswers.push_back(QString::fromStdString(file.string()));
    click("LOOpenCommand");
    menu("mnuResidential");

    // The largest of each mode's four blocks, wherever it lies.
    const struct {
        int zone;
        const char* cooling;
        const char* heating;
    } shownCases[] = {
        {0, "24.0", "26.0"},  // heating's largest in the evening block
        {1, "52.5", "44.0"},  // the noon block holds 18.0 of heating
        {2, "21.0", "0.0"},   // no heating at all
    };
    for (const auto& c : shownCases) {
        selectZone(c.zone);
        EXPECT_EQ(text("LOGainsText(1)"), c.cooling) << "zone " << c.zone;
        EXPECT_EQ(text("LOGainsText(5)"), c.heating) << "zone " << c.zone;
    }

    // A maximum typed or pasted is the mode's only load, in the noon block as for a zone made
    // in this view; the other mode keeps its blocks.
    const struct {
        const char* what;
        int zone;  // -1: a new zone made here
        const char* box;
        const char* typed;  // nullptr: 10 kBtu/h of cooling and heating pasted
        int mode;
        std::array<double, 4> blocks;
        std::array<double, 4> otherMode;
    } typedCases[] = {
        {"below the zone's blocks", 1, "LOGainsText(5)", "10", 1, {0, 10, 0, 0}, {38, 52.5, 41, 9}},
        // the blocks below it go too: one maximum is all the view holds
        {"above them", 0, "LOGainsText(1)", "60.5", 0, {0, 60.5, 0, 0}, {22, 12.5, 14, 26}},
        {"emptied", 2, "LOGainsText(1)", "", 0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"a new zone", -1, "LOGainsText(1)", "36", 0, {0, 36, 0, 0}, {0, 0, 0, 0}},
        {"pasted", 1, "cmdImport(0)", nullptr, 0, {0, 10, 0, 0}, {0, 10, 0, 0}},
    };
    for (const auto& c : typedCases) {
        int row = c.zone;
        if (row < 0) {
            click("LONewCommand");
            row = window().zoneNumber() - 1;
        }
        selectZone(row);
        if (c.typed == nullptr) {
            QApplication::clipboard()->setText(QStringLiteral("10\t10\r\n20\t20\r\n"));
            click(c.box);
        } else {
            type(c.box, QString::fromLatin1(c.typed));
        }
        for (int period = 0; period < 4; ++period) {
            EXPECT_EQ(zone(row).gains(period, c.mode), c.blocks[period]) << c.what;
            EXPECT_EQ(zone(row).gains(period, 1 - c.mode), c.otherMode[period]) << c.what;
        }
        selectZone(row == 0 ? 1 : 0);
        selectZone(row);
        EXPECT_EQ(text(c.box == std::string("cmdImport(0)") ? "LOGainsText(1)" : c.box),
                  runtime::Format(c.blocks[1], "###0.0").c_str())
            << c.what;
    }
    EXPECT_TRUE(unsaved());
}

// Leaving a loads box keeps what it shows: 0.0 only where the box shows no load, and the zone
// keeps its blocks whatever the box is left showing.
TEST_F(ZoneManagerWindowTest, LeavingALoadsBoxKeepsTheLoadItShows) {
    const struct {
        const char* what;
        bool residential;
        std::array<double, 4> heating;  // the zone's heating blocks, typed in the commercial view
        const char* shownAfterLeaving;  // LOGainsText(5): the maximum, or the noon block
    } cases[] = {
        {"maximum in the morning block", true, {20, 0, 0, 0}, "20.0"},
        {"maximum in the night block", true, {0, 0, 5, 12.5}, "12.5"},
        {"no heating at all", true, {0, 0, 0, 0}, "0.0"},
        // the commercial noon box shows its own block, which is empty
        {"commercial noon block", false, {20, 0, 0, 0}, "0.0"},
    };
    open();
    for (const auto& c : cases) {
        // A zone made in the commercial view, each block typed.
        click("LONewCommand");
        for (int period = 0; period < 4; ++period) {
            type("LOGainsText(" + std::to_string(4 + period) + ")",
                 QString::fromStdString(runtime::Format(c.heating[period], "###0.0")));
        }
        if (c.residential) menu("mnuResidential");
        window().setZonesEdit({false, 0});

        leave("LOGainsText(5)");
        EXPECT_EQ(text("LOGainsText(5)"), c.shownAfterLeaving) << c.what;
        for (int period = 0; period < 4; ++period) {
            EXPECT_EQ(zone(window().zoneNumber() - 1).gains(period, 1), c.heating[period])
                << c.what;
        }
        EXPECT_TRUE(unsaved()) << c.what;
        if (c.residential) menu("mnuResidential");
    }
}

TEST_F(ZoneManagerWindowTest, TheCalculatorsHoursAndPeakReachTheZoneAsShown) {
    const struct {
        const char* what;
        bool metric;
        const char* peak;     // typed, in the shown unit
        const char* january;  // typed, in the shown unit; the other months are empty
        const char* hoursShown;
        double peakStored;  // kBtu/h
        int16_t hours;
    } cases[] = {
        // 432.5 hours show as 433, which is what the zone takes
        {"hours half way", false, "100", "43250", "433", 100, 433},
        {"peak shown to a tenth", false, "123.45", "12345", "100", 123.5, 100},
        {"metric peak shown to a tenth", true, "100.04", "10004", "100", 100 / 0.2931, 100},
    };
    openWithZones();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens the calculator or brings it to the front, where the Units menu reaches it.
        main().mnuEqvHours_Click();
        QWidget& calculator = *main().NewFrmEqvHoursCalc();
        if (c.metric) menu("Metric");
        auto calculatorBox = [&calculator](const char* name) -> QLineEdit& {
            return *calculator.findChild<QLineEdit*>(QString::fromLatin1(name));
        };
        auto press = [&calculator](int button) {
            calculator.findChild<QPushButton*>(QStringLiteral("cmdEqvHours(%1)").arg(button))
                ->click();
        };
        press(2);
        calculatorBox("txtEqvHours(0)").setText(QString::fromLatin1(c.peak));
        calculatorBox("txtEqvHours(1)").setText(QString::fromLatin1(c.january));
        press(0);
        EXPECT_EQ(calculatorBox("txtEqvHours(13)").text(), c.hoursShown);

        // Cooling: the peak goes into the noon to 4 p.m. block.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QRadioButton*>(QStringLiteral("optMode(0)"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("cmdSelect"))->click();
        });
        click("LOEqvHoursCommand(1)");
        EXPECT_NEAR(zone().gains(1, 0), c.peakStored, 1e-9);
        EXPECT_EQ(zone().hours(0), c.hours);
    }
}

TEST_F(ZoneManagerWindowTest, TypedPumpDetailsMakeTheZonesPumpACustomOne) {
    openWithZones();
    type("LOGainsText(1)", "30");
    type("LOGainsText(5)", "20");
    click("LOAutoSelectCommand");
    ASSERT_EQ(pump().customPump(), 0);
    window().setZonesEdit({false, 0});

    type("LOCapacityText(0)", "12");
    EXPECT_EQ(pump().capacity(0), 12);
    EXPECT_EQ(pump().customPump(), 1);
    EXPECT_EQ(pump().mfgName(), "");
    EXPECT_EQ(text("LODetailsLabel(1)"), "Custom Pump");
    EXPECT_TRUE(unsaved());
    type("LOCOPText(0)", "13.648");
    EXPECT_DOUBLE_EQ(pump().efficiency(0), 4.0);
    type("LOPLFText(1)", "1.5");
    EXPECT_EQ(pump().plf(1), 1);
    EXPECT_EQ(text("LOPLFText(1)"), "1.0");
    type("LOPowerText(0)", "");
    leave("LOPowerText(0)");
    EXPECT_EQ(text("LOPowerText(0)"), "0.00");
    type("LONumberOfUnitsText(0)", "abc");
    EXPECT_EQ(pump().number(), 1);
    EXPECT_EQ(text("LONumberOfUnitsText(0)"), "1");
}

// The units count ends the same typed key by key or pasted, with the focus in its box and left
// by Tab: a fraction is the whole count it rounds to, a count past 16 bits keeps the count from
// before (4000 on the way to 40000 is no longer kept), and the box shows the count the zone uses.
TEST_F(ZoneManagerWindowTest, TheUnitsCountShowsTheCountUsedTypedOrPasted) {
    openWithZones();
    type("LONumberOfUnitsText(0)", "3");
    const struct {
        const char* text;
        int16_t units;
    } cases[] = {{"2.5", 2},    {"40000", 2}, {"1e308", 2}, {"99999999", 2},
                 {"-40000", 2}, {"3.5", 4},   {"0.4", 1},   {"1e4", 10000}};
    for (const auto& c : cases) {
        for (const bool typed : {true, false}) {
            SCOPED_TRACE(std::string(c.text) + (typed ? " typed" : " pasted"));
            QLineEdit& units = box("LONumberOfUnitsText(0)");
            if (typed) {
                platform::testing::TypeKeys(units, QString::fromLatin1(c.text));
            } else {
                platform::testing::PasteText(units, QString::fromLatin1(c.text));
            }
            ASSERT_TRUE(units.hasFocus());
            platform::testing::PressTab(units);
            ASSERT_FALSE(units.hasFocus());
            EXPECT_EQ(pump().number(), c.units);
            EXPECT_EQ(text("LONumberOfUnitsText(0)"), QString::number(c.units));
        }
    }
}

TEST_F(ZoneManagerWindowTest, TheHoursShowTheWholeHoursKeptTypedOrPasted) {
    openWithZones();
    loads_tests::ExpectHoursShownAsKept(
        window(), [this](int mode) { return zone().hours(mode); }, 8760);
}

TEST_F(ZoneManagerWindowTest, APumpChosenInTheSelectionFrameIsRatedIntoTheZone) {
    openWithZones();
    type("LOGainsText(1)", "60");
    type("LOGainsText(5)", "40");
    click("LOSelectCommand");
    EXPECT_TRUE(shown("LOSelectFrame"));
    EXPECT_EQ(text("LOMfgCombo"), " Northfield Thermal");
    EXPECT_EQ(text("LOSeriesCombo"), " NW Series");
    control<QComboBox>("LOPumpNameCombo").setCurrentText("NW036");
    type("LONumberOfUnitsText(1)", "2");
    click("LOSelectPumpCommand");
    EXPECT_FALSE(shown("LOSelectFrame"));

    EXPECT_EQ(pump().name(), "NW036");
    EXPECT_EQ(pump().number(), 2);
    EXPECT_EQ(pump().customPump(), 0);
    EXPECT_EQ(text("LOPumpNameText"), "NW036");
    // The same rating as the zone manager's rating gives for that pump.
    const heatpumps::LoadsPumpRows& rows = window().loadsPanel().PumpList;
    Zone expected = zone();
    expected.setPump(std::make_shared<MiniPump>());
    EXPECT_EQ(modLoads::RateZoneManagerPump(rows.PumpList(0, 3), 2, expected, {85, 50}, 3.0,
                                            {{67, 70}, {0, 0}}),
              std::nullopt);
    EXPECT_DOUBLE_EQ(pump().capacity(0), expected.pump()->capacity(0));
    EXPECT_DOUBLE_EQ(pump().plf(1), expected.pump()->plf(1));

    click("LOClearPumpsCommand");
    EXPECT_EQ(pump().name(), "");
    EXPECT_EQ(pump().customPump(), 1);
    EXPECT_TRUE(control<QCheckBox>("LOCustomPumpCheck").isChecked());
    EXPECT_EQ(pump().elt(1), 70);
}

TEST_F(ZoneManagerWindowTest, AutoSelectTakesTheFewestUnitsAndUpdateReratesWithinTheSeries) {
    openWithZones(3);
    for (int z = 0; z < 3; ++z) {
        selectZone(z);
        type("LOGainsText(1)", QString::number(20 + 10 * z));
        type("LOGainsText(5)", "15");
    }
    click("LOAutoSelectAllCommand");
    const heatpumps::LoadsPumpRows& rows = window().loadsPanel().PumpList;
    for (int z = 0; z < 3; ++z) {
        const modLoads::PumpChoice best =
            modLoads::FindBestPump(rows, zone(z), {67, 70}, {85, 50}, 3.0);
        EXPECT_EQ(pump(z).name(), rows.PumpList(0, best.chosen).name) << z;
        EXPECT_EQ(pump(z).number(), best.units) << z;
    }
    // The second zone made custom, the third of a series the catalogue lacks.
    selectZone(1);
    type("LOCapacityText(0)", "99");
    window().loadsPanel().zones().ZoneList[2].pump()->setSeriesName("Retired");
    const double before = pump(0).capacity(0);
    dialogs.messages.clear();
    typeAndLeave("LOInletTempText(0)", "95");
    EXPECT_NE(pump(0).capacity(0), before);
    EXPECT_EQ(pump(1).capacity(0), 99);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Zone 2 pump not found in pump list.  No changes made.");
    // The zone selected before stays selected.
    EXPECT_TRUE(control<QListWidget>("LOZoneList").item(1)->isSelected());
}

TEST_F(ZoneManagerWindowTest, DesignConditionsAreCheckedAndLeavingReratesThePumps) {
    openWithZones();
    type("LOGainsText(1)", "30");
    click("LOAutoSelectCommand");
    window().setZonesEdit({false, 0});
    type("LOInletTempText(0)", "250");
    EXPECT_EQ(conditions().inletTemp[0], 85);
    EXPECT_EQ(text("LOInletTempText(0)"), "85.0");
    type("LOInletTempText(1)", "-5");
    EXPECT_EQ(conditions().inletTemp[1], 55);
    // Enter keeps the rating and marks the window unsaved.
    const double rated = pump().capacity(0);
    type("LOInletTempText(0)", "");
    press("LOInletTempText(0)", Qt::Key_Return);
    EXPECT_EQ(conditions().inletTemp[0], 32);
    EXPECT_EQ(text("LOInletTempText(0)"), "32.0");
    EXPECT_EQ(pump().capacity(0), rated);
    EXPECT_TRUE(unsaved());
    typeAndLeave("FLFlowRateText", "0");
    EXPECT_EQ(conditions().flowRate, 3.0);
    EXPECT_NE(pump().capacity(0), rated);
    type("FLFlowRateText", "213");
    EXPECT_EQ(conditions().flowRate, 3.0);
}

TEST_F(ZoneManagerWindowTest, TheSummaryPageTotalsAllZones) {
    openWithZones(2);
    for (int z = 0; z < 2; ++z) {
        selectZone(z);
        type("LOGainsText(1)", "24");
        type("LOGainsText(5)", "18");
        click("LOAutoSelectCommand");
    }
    click("LOSummaryCommand");
    EXPECT_TRUE(shown("LOSummaryPicture"));
    EXPECT_FALSE(enabled("LONewCommand"));
    EXPECT_EQ(rows("LOZoneSummaryList(0)").size(), 2);
    EXPECT_TRUE(rows("LOZoneSummaryList(1)")[1].startsWith("2  "));
    EXPECT_EQ(text("LOPeakLoadLabel(0)"), "48.0");
    EXPECT_EQ(text("LOPeakLoadPeriodLabel(0)"), "Noon - 4 p.m.");
    const double capacity = pump(0).capacity(0) + pump(1).capacity(0);
    EXPECT_EQ(text("LOTotalCapacityLabel(0)").toStdString(), runtime::Format(capacity, "###0.0"));

    // Switching units redraws the page in place.
    menu("Metric");
    EXPECT_TRUE(shown("LOSummaryPicture"));
    EXPECT_EQ(text("LOPeakLoadLabel(0)"), "14.1");
    click("LOSummaryCommand");
    EXPECT_FALSE(shown("LOSummaryPicture"));
    EXPECT_TRUE(enabled("LONewCommand"));
}

TEST_F(ZoneManagerWindowTest, ZonesAreSavedAndOpenedAgain) {
    openWithZones(2);
    type("LOGainsText(1)", "36");
    type("LOInletTempText(0)", "90");
    const auto file = platform::ProgramFolder() / "zones" / "Two.zon";
    dialogs.fileAnswers.push_back(Q(file));
    click("LOSaveCommand");
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(text("LOWorkingZoneText"), "Two.zon");

    click("LOClearCommand");
    EXPECT_EQ(window().zoneNumber(), 0);
    type("LOInletTempText(0)", "80");
    dialogs.fileAnswers.push_back(Q(file));
    click("LOOpenCommand");
    EXPECT_EQ(rows("LOZoneList"), QStringList({"Zone 1", "Zone 2"}));
    EXPECT_EQ(zone(1).gains(1, 0), 36);
    EXPECT_EQ(text("LOInletTempText(0)"), "90.0");
    EXPECT_FALSE(unsaved());
    EXPECT_TRUE(enabled("LOPrintCommand"));
    EXPECT_TRUE(control<QListWidget>("LOZoneList").item(0)->isSelected());
}

// A catalogue pump short of the zone's peak rates part-load factors above 1; the zones saved
// and opened again show them as they were saved, in the residential view as in the other.
TEST_F(ZoneManagerWindowTest, PartLoadFactorsAboveOneShowAsSavedOnReopening) {
    openWithZones();
    menu("mnuResidential");
    type("LOGainsText(1)", "60");
    type("LOGainsText(5)", "60");
    click("LOSelectCommand");
    control<QComboBox>("LOPumpNameCombo").setCurrentText("NW036");
    type("LONumberOfUnitsText(1)", "1");
    click("LOSelectPumpCommand");
    ASSERT_EQ(pump().customPump(), 0);
    const std::array<double, 2> rated{pump().plf(0), pump().plf(1)};
    const std::array<QString, 2> shownRated{text("LOPLFText(0)"), text("LOPLFText(1)")};
    ASSERT_GT(rated[0], 1);
    ASSERT_GT(rated[1], 1);
    const auto file = platform::ProgramFolder() / "zones" / "Short.zon";
    dialogs.fileAnswers.push_back(Q(file));
    click("LOSaveCommand");
    click("LOClearCommand");
    dialogs.fileAnswers.push_back(Q(file));
    click("LOOpenCommand");
    for (int mode = 0; mode <= 1; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(pump().plf(mode), rated[static_cast<std::size_t>(mode)]);
        EXPECT_EQ(text("LOPLFText(" + std::to_string(mode) + ")"),
                  shownRated[static_cast<std::size_t>(mode)]);
    }
    EXPECT_FALSE(unsaved());
}

TEST_F(ZoneManagerWindowTest, ClosingWithUnsavedZonesAsksAndCancelKeepsTheWindow) {
    openWithZones();
    dialogs.answers = {Answer::Cancel};
    EXPECT_FALSE(window().Unload());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Save Untitled.zon before closing?");
    EXPECT_TRUE(main().registry().frmZoneManageWindowExists());

    // Yes followed by a cancelled save dialog is Cancel too.
    dialogs.answers = {Answer::Yes};
    EXPECT_FALSE(window().Unload());
    dialogs.answers = {Answer::No};
    EXPECT_TRUE(window().Unload());
    settle();
    EXPECT_FALSE(main().registry().frmZoneManageWindowExists());
}

// NW018 of a catalogue edited to hold no first rating flow for it can be rated at no inlet.
// Taken before its zone has loads, it goes from the zone as the loads come, with one message
// naming the cause; a loaded zone refuses it; Auto Select and Auto Select All pass over it to
// the next model that covers the loads.
TEST_F(ZoneManagerWindowTest, AUnitThatCannotBeRatedReachesNoLoadedZone) {
    loads_tests::WithoutFirstRatingFlow("NorthfieldNW", "NW018");
    openWithZones(2);
    const auto selectModel = [&](const char* model) {
        click("LOSelectCommand");
        control<QComboBox>("LOPumpNameCombo").setCurrentText(QString::fromLatin1(model));
        click("LOSelectPumpCommand");
    };
    selectZone(0);
    selectModel("NW018");
    ASSERT_EQ(pump().name(), "NW018");
    dialogs.messages.clear();
    typeAndLeave("LOGainsText(0)", "36");
    typeAndLeave("LOGainsText(4)", "30");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              loads_tests::NoFirstRatingFlowText(loads_tests::UnitOfZone("NW018", 0), 11845));
    EXPECT_EQ(pump().name(), "");
    EXPECT_EQ(pump().customPump(), 1);
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(pump().capacity(mode), 0) << mode;
        EXPECT_EQ(pump().watts(mode), 0) << mode;
        EXPECT_EQ(text("LOCapacityText(" + std::to_string(mode) + ")"), "0.0") << mode;
    }

    dialogs.messages.clear();
    selectModel("NW018");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              loads_tests::NoFirstRatingFlowText(QStringLiteral("NW018"), 11844));
    EXPECT_EQ(pump().name(), "");

    const QStringList fits = {"NW024", "NW030", "NW036", "NW048"};
    selectZone(1);
    typeAndLeave("LOGainsText(0)", "12");
    typeAndLeave("LOGainsText(4)", "10");
    dialogs.messages.clear();
    click("LOAutoSelectCommand");
    EXPECT_TRUE(fits.contains(QString::fromStdString(pump(1).name()))) << pump(1).name();
    EXPECT_EQ(pump(1).customPump(), 0);
    EXPECT_GT(pump(1).efficiency(1), 1);
    click("LOAutoSelectAllCommand");
    for (int z = 0; z <= 1; ++z) {
        EXPECT_TRUE(fits.contains(QString::fromStdString(pump(z).name()))) << pump(z).name();
    }
    EXPECT_TRUE(dialogs.messages.empty());
}

}  // namespace

// A zone is judged by the modes it loads: a cooling-only zone takes by Auto Select the model and
// units a selection takes for it, whatever its units heat at, and nothing is named. At a heating
// inlet of 13.05 F AG024 heats at a COP of 0.996; at 10 F every Aldergrove model below 1.
TEST_F(ZoneManagerWindowTest, AutoSelectTakesForAZoneWhatASelectionTakesWithoutLoadInAMode) {
    openWithZones();
    choose("HPManufacturerCombo", " Aldergrove Climate");
    typeAndLeave("LOGainsText(0)", "20");
    for (const char* inlet : {"13.05", "10"}) {
        SCOPED_TRACE(inlet);
        typeAndLeave("LOInletTempText(1)", QString::fromLatin1(inlet));
        dialogs.messages.clear();
        click("LOAutoSelectCommand");
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(pump().name(), "AG024");
        EXPECT_EQ(pump().number(), 1);
        const MiniPump autoSelected = pump();

        click("LOSelectCommand");
        control<QComboBox>("LOPumpNameCombo").setCurrentText("AG024");
        type("LONumberOfUnitsText(1)", "1");
        click("LOSelectPumpCommand");
        EXPECT_TRUE(dialogs.messages.empty());
        for (int mode = 0; mode <= 1; ++mode) {
            EXPECT_EQ(pump().capacity(mode), autoSelected.capacity(mode)) << mode;
            EXPECT_EQ(pump().watts(mode), autoSelected.watts(mode)) << mode;
        }
        // Heating, without load, shows no rating.
        EXPECT_EQ(text("LOCapacityText(1)"), "0.0");
        EXPECT_EQ(text("LOCOPText(1)"), "0.0");
    }
}
