// What the boxes of the average block loads window store, show and mark: the design conditions
// at its foot and the zone's loads and pump values.
#include <QSignalBlocker>
#include <array>

#include "AvgBlockWindowFixture.h"

#include "runtime/UnitFactors.h"

namespace {

using loads_tests::AvgBlockWindowTest;

TEST_F(AvgBlockWindowTest, DesignTemperaturesAreKeptWithinTheirRange) {
    struct Case {
        bool metric;
        int mode;
        const char* typed;
        bool leave;
        double stored;  // deg F
        const char* shown;
    };
    const Case cases[] = {
        // English cooling: zero and freezing both end as 32.
        {false, 0, "0", true, 32, "32.0"},
        {false, 0, "32", true, 32, "32.0"},
        // Out of range resets at once: 85 for cooling, 55 for heating.
        {false, 0, "213", false, 85, "85.0"},
        {false, 1, "-1", false, 55, "55.0"},
        // A leading number is not a number: 0, which the leave step does not turn into 32
        // because the box still begins with 12.
        {false, 0, "12abc", true, 0, "0.0"},
        {false, 1, "58.25", true, 58.25, "58.25"},
        // Metric heating.
        {true, 1, "0", true, 32, "0.0"},
        {true, 1, "150", false, 55, "12.8"},
    };
    open();
    for (const Case& c : cases) {
        if (c.metric != window().MetricCheck()->isChecked()) menu(c.metric ? "Metric" : "English");
        const std::string name = "LOInletTempText(" + std::to_string(c.mode) + ")";
        type(name, QString::fromLatin1(c.typed));
        if (c.leave) leave(name);
        EXPECT_NEAR(conditions().inletTemp[static_cast<std::size_t>(c.mode)], c.stored, 1e-9)
            << name << " " << c.typed;
        EXPECT_EQ(text(name), c.shown) << name << " " << c.typed;
    }
}

TEST_F(AvgBlockWindowTest, EnterInAClearedTemperatureBoxStoresFreezingAndMarksUnsaved) {
    openWithZone();
    window().setZonesEdit({false, 0});
    type("LOInletTempText(0)", "");
    // The key is a change of the user's already, left or not, as a key in a load box is.
    EXPECT_TRUE(unsaved());
    window().setZonesEdit({false, 0});
    press("LOInletTempText(0)", Qt::Key_Return);
    EXPECT_EQ(conditions().inletTemp[0], 32);
    EXPECT_EQ(text("LOInletTempText(0)"), "32.0");
    EXPECT_TRUE(unsaved());
}

TEST_F(AvgBlockWindowTest, TheLoopFlowIsKeptInGallonsPerTon) {
    open();
    menu("Metric");
    typeAndLeave("FLFlowRateText", "11.4");
    EXPECT_NEAR(conditions().flowRate, 11.4 / runtime::kLitresPerGallon, 1e-12);
    EXPECT_EQ(text("FLFlowRateText"), "11.4");
    type("FLFlowRateText", "900");
    EXPECT_EQ(conditions().flowRate, 3.0);
    EXPECT_EQ(text("FLFlowRateText"), "11.4");

    menu("English");
    typeAndLeave("FLFlowRateText", "");
    EXPECT_EQ(conditions().flowRate, 3.0);
    EXPECT_EQ(text("FLFlowRateText"), "3.0");
    typeAndLeave("FLFlowRateText", "3.25");
    EXPECT_EQ(conditions().flowRate, 3.25);
    EXPECT_EQ(text("FLFlowRateText"), "3.25");
    // Leaving without a key changes nothing of the user's; typing, even the same value, does
    // (the Save button stays dark while there is no zone to save).
    window().setZonesEdit({false, 0});
    leave("FLFlowRateText");
    EXPECT_FALSE(window().zonesEdit().unsaved);
    typeAndLeave("FLFlowRateText", "3.25");
    EXPECT_TRUE(window().zonesEdit().unsaved);
    EXPECT_FALSE(unsaved());
}

// Typed key by key, a load out of range takes its reset once the box is left: the keys after
// the first number out of range (1e30 on the way to 1e308) stay with what was typed.
TEST_F(AvgBlockWindowTest, ALoadOutOfRangeShowsItsResetWhenLeft) {
    openWithZone();
    typeKeys("LOGainsText(1)", "1e308");
    EXPECT_EQ(text("LOGainsText(1)"), "1e308");
    EXPECT_EQ(zone().gains(1, 0), 0);
    leave("LOGainsText(1)");
    EXPECT_EQ(text("LOGainsText(1)"), "0.0");
    EXPECT_EQ(zone().gains(1, 0), 0);
    typeKeys("LOGainsText(1)", "12.5");
    leave("LOGainsText(1)");
    EXPECT_EQ(text("LOGainsText(1)"), "12.5");
    EXPECT_EQ(zone().gains(1, 0), 12.5);
}

// Every box of the panel keeps its keys until it is left, and ends as the same text pasted
// ends: the keys of -15 and 1e308 once stored 0.05 kBtu/h ("-", "0.0", "0.05") and 8 hours
// ("0", "08"). (The hours' count past its field keeps the hours from before the typing, typed or
// pasted alike: ExpectHoursShownAsKept.)
TEST_F(AvgBlockWindowTest, EveryBoxKeepsItsKeysAndEndsAsItsPaste) {
    openWithZone();
    const struct {
        const char* box;
        const char* keys;
        const char* left;
    } cases[] = {
        {"LOCapacityText(0)", "-15", "0.0"}, {"LOCapacityText(0)", "1e308", "0.0"},
        {"LOPowerText(1)", "-15", "0.00"},   {"LOHoursText(0)", "-15", "0"},
        {"LOPLFText(0)", "1e308", "1.00"},
    };
    const auto stored = [this] {
        const MiniPump& pump = *zone().pump();
        return std::array{pump.capacity(0), pump.watts(1), pump.plf(0), zone().hours(0)};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.keys);
        type(c.box, c.keys);
        leave(c.box);
        const auto pasted = stored();
        EXPECT_EQ(text(c.box), c.left);
        type(c.box, "7");
        leave(c.box);
        typeKeys(c.box, c.keys);
        EXPECT_EQ(text(c.box), c.keys);
        leave(c.box);
        EXPECT_EQ(text(c.box), c.left);
        EXPECT_EQ(stored(), pasted);
    }
}

TEST_F(AvgBlockWindowTest, BlockLoadsAreStoredInKBtuPerHour) {
    openWithZone();
    window().setZonesEdit({false, 0});
    type("LOGainsText(1)", "12.5");
    EXPECT_EQ(zone().gains(1, 0), 12.5);
    EXPECT_TRUE(unsaved());
    type("LOGainsText(5)", "-3");
    EXPECT_EQ(zone().gains(1, 1), 0);
    EXPECT_EQ(text("LOGainsText(5)"), "0.0");
    menu("Metric");
    type("LOGainsText(1)", "12.5");
    EXPECT_NEAR(zone().gains(1, 0), 12.5 / 0.2931, 1e-9);
    // A text that is not a number stores 0; leaving shows it.
    window().setZonesEdit({false, 0});
    type("LOGainsText(6)", "x");
    EXPECT_EQ(zone().gains(2, 1), 0);
    EXPECT_FALSE(unsaved());
    leave("LOGainsText(6)");
    EXPECT_EQ(text("LOGainsText(6)"), "0.0");
    EXPECT_TRUE(unsaved());
}

TEST_F(AvgBlockWindowTest, PumpValuesMakeACustomPump) {
    openWithZone();
    editableZone().pump()->setCustomPump(0);
    editableZone().pump()->setMfgName("Northfield Thermal");
    {
        // As a catalogue pump shows it.
        const QSignalBlocker blocker(control("LOCustomPumpCheck"));
        static_cast<QCheckBox&>(control("LOCustomPumpCheck")).setChecked(false);
    }
    window().setZonesEdit({false, 0});

    // Clearing a box stores 0 and marks nothing until a value is typed.
    type("LOCapacityText(0)", "");
    EXPECT_EQ(pump().capacity(0), 0);
    EXPECT_FALSE(unsaved());
    EXPECT_FALSE(control<QCheckBox>("LOCustomPumpCheck").isChecked());
    leave("LOCapacityText(0)");
    EXPECT_EQ(text("LOCapacityText(0)"), "0.0");

    type("LOPLFText(0)", "0.5");  // a part-load factor is no custom value
    EXPECT_EQ(pump().customPump(), 0);

    type("LOCapacityText(0)", "30");
    EXPECT_EQ(pump().capacity(0), 30);
    EXPECT_EQ(pump().customPump(), 1);
    EXPECT_EQ(pump().mfgName(), "");
    EXPECT_TRUE(control<QCheckBox>("LOCustomPumpCheck").isChecked());
    EXPECT_EQ(text("LODetailsLabel(1)"), "Custom Pump");
    EXPECT_TRUE(unsaved());

    struct Case {
        bool metric;
        const char* box;
        const char* typed;
        double (MiniPump::*member)(int) const;
        int mode;
        double stored;
    };
    const Case cases[] = {
        // The English cooling box takes an energy efficiency ratio.
        {false, "LOCOPText(0)", "13.65", &MiniPump::efficiency, 0, 13.65 / 3.412},
        {false, "LOCOPText(1)", "3.5", &MiniPump::efficiency, 1, 3.5},
        {true, "LOCOPText(0)", "4", &MiniPump::efficiency, 0, 4},
        {true, "LOCapacityText(1)", "10", &MiniPump::capacity, 1, 10 / 0.2931},
        {true, "LOFlowRateText(0)", "30", &MiniPump::flowRate, 0, 30 / runtime::kLitresPerGallon},
        {true, "LOPowerText(1)", "2.5", &MiniPump::watts, 1, 2.5},
        {false, "LOFlowRateText(1)", "-2", &MiniPump::flowRate, 1, 0},
        {false, "LOPLFText(0)", "1.2", &MiniPump::plf, 0, 1},
        {false, "LOPLFText(1)", "-0.1", &MiniPump::plf, 1, 0},
    };
    for (const Case& c : cases) {
        if (c.metric != window().MetricCheck()->isChecked()) menu(c.metric ? "Metric" : "English");
        type(c.box, QString::fromLatin1(c.typed));
        EXPECT_NEAR((pump().*c.member)(c.mode), c.stored, 1e-9) << c.box << " " << c.typed;
    }
    EXPECT_EQ(text("LOPLFText(0)"), "1.00");
    EXPECT_EQ(text("LOPLFText(1)"), "0.00");
    EXPECT_EQ(text("LOFlowRateText(1)"), "0.0");
}

TEST_F(AvgBlockWindowTest, LoadSideTemperaturesShareOneValuePerMode) {
    openWithZone();
    typeAndLeave("LOInletLoadsTempText(3)", "72");
    EXPECT_EQ(pump().elt(1), 72);
    type("LOInletLoadsTempText(0)", "250");
    EXPECT_EQ(pump().elt(0), 67);
    EXPECT_EQ(text("LOInletLoadsTempText(0)"), "67.0");
    menu("Metric");
    type("LOInletLoadsTempText(2)", "-40");
    EXPECT_EQ(pump().elt(0), 67);
    EXPECT_EQ(text("LOInletLoadsTempText(2)"), "19.4");
    typeAndLeave("LOInletLoadsTempText(1)", "25");
    EXPECT_NEAR(pump().elt(1), 77, 1e-9);
    EXPECT_EQ(text("LOInletLoadsTempText(1)"), "25.0");
}

// This window's hours go up to what the whole-hour field holds (monthly updates can pass a
// year's hours), the zone manager's to the year's 8760.
TEST_F(AvgBlockWindowTest, HoursAreWholeAndShownAsKept) {
    openWithZone();
    loads_tests::ExpectHoursShownAsKept(
        window(), [this](int mode) { return zone().hours(mode); }, 32767);
}

TEST_F(AvgBlockWindowTest, DaysAreAWeekAtMost) {
    openWithZone();
    type("LODaysperWeekText", "8");
    EXPECT_EQ(zone().days(), 7);
    EXPECT_EQ(text("LODaysperWeekText"), "7.0");
    type("LODaysperWeekText", "");
    EXPECT_EQ(zone().days(), -1);
    leave("LODaysperWeekText");
    EXPECT_EQ(zone().days(), 7);
    EXPECT_EQ(text("LODaysperWeekText"), "7.0");
    type("LODaysperWeekText", "5");
    EXPECT_EQ(zone().days(), 5);
}

TEST_F(AvgBlockWindowTest, TheResidentialViewTakesHoursAsAShareOfTheYear) {
    openWithZone();
    main().mnuResidential()->setChecked(true);
    type("LOHoursText(0)", "50");
    EXPECT_EQ(zone().hours(0), 4380);
    click("LOEqvHoursCommand(2)");
    click("cmdImport(2)");
    EXPECT_EQ(text("LOHoursText(0)"), "50.00");
    EXPECT_EQ(zone().hours(0), 4380);
}

TEST_F(AvgBlockWindowTest, AViewSwitchShowsTheHoursInTheQuantityOfTheViewChosen) {
    openWithZone();
    type("LOHoursText(0)", "1500");
    type("LOHoursText(1)", "1756");
    window().setZonesEdit({false, 0});
    menu("mnuResidential");
    EXPECT_EQ(text("LOHoursText(0)"), "17.12");
    EXPECT_EQ(text("LOHoursText(1)"), "20.05");
    // A unit switch shows the zone again, in the Residential view's percentages.
    menu("Metric");
    menu("English");
    menu("mnuCommercial");
    EXPECT_EQ(text("LOHoursText(0)"), "1500");
    EXPECT_EQ(text("LOHoursText(1)"), "1756");
    EXPECT_EQ(zone().hours(0), 1500);
    EXPECT_EQ(zone().hours(1), 1756);
    // Showing the hours another way is no change to save.
    EXPECT_FALSE(unsaved());
}

TEST_F(AvgBlockWindowTest, TheReferenceLabelAndPumpNameAreStoredAsTyped) {
    openWithZone();
    window().setZonesEdit({false, 0});
    type("LOZoneReferenceText", "  East wing ");
    EXPECT_EQ(zone().title(), "  East wing ");
    EXPECT_TRUE(unsaved());
    type("LOPumpNameText", "Own unit");
    EXPECT_EQ(pump().name(), "Own unit");
}

TEST_F(AvgBlockWindowTest, ClearAnsweredWithCancelKeepsTheZone) {
    openWithZone();
    dialogs.answers = {platform::Answer::Cancel};
    click("LOClearCommand");
    EXPECT_EQ(window().zoneNumber(), 1);
    dialogs.answers = {platform::Answer::No};
    click("LOClearCommand");
    EXPECT_EQ(window().zoneNumber(), 0);
    EXPECT_FALSE(shown("LOZoneFrame"));
    EXPECT_TRUE(enabled("LONewCommand"));
}

}  // namespace
