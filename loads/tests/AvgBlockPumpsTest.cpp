// Choosing, rating, re-rating and clearing the zone's heat pump in the average block loads
// window, with the example catalogue: Northfield Thermal's NW Series (water to air) and NH
// Series (water to water), and Aldergrove Climate's AG Series.
#include "AvgBlockWindowFixture.h"
#include "loads/ZonePumpRating.h"

namespace {

using loads_tests::AvgBlockWindowTest;

// The leading blank belongs to the list entry, not to the name: the zone's pump stores "Northfield
// Thermal" without it.
constexpr char kNorthfield[] = " Northfield Thermal";
constexpr char kAldergrove[] = " Aldergrove Climate";

// The helpers drive the panel as a user does and work out, apart from the window, the rating that
// it should arrive at. Tests compare the two with ExpectSameRating.
class PumpPanelTest : public AvgBlockWindowTest {
protected:
    // A zone with a cooling peak of 24 and a heating peak of 20 kBtu/h.
    frmAvgBlock& openLoadedZone() {
        frmAvgBlock& opened = openWithZone();
        // Boxes 0 to 3 hold the cooling loads and 4 to 7 the heating loads. The cooling peak is
        // put in the second box, so a rating that read just the first would size for 18 instead of
        // 24.
        type("LOGainsText(0)", "18");
        type("LOGainsText(1)", "24");
        type("LOGainsText(4)", "20");
        type("LOGainsText(7)", "9");
        return opened;
    }
    void selectPump(const char* model) {
        click("LOSelectCommand");
        auto& models = control<QComboBox>("LOPumpNameCombo");
        // The model must be in the series listed at that moment: findText gives -1 for a missing
        // name, and that index clears the choice.
        models.setCurrentIndex(models.findText(QString::fromLatin1(model)));
        click("LOSelectPumpCommand");
    }
    // The catalogue pump of that name in the series loaded into `slot`.
    heatpumps::pump catalogued(int slot, const std::string& name) {
        const heatpumps::LoadsPumpRows& rows = window().loadsPanel().PumpList;
        // Which slot to ask depends on the moment: the Select panel lists its models from slot 1,
        // while slot 0 serves the tests that rate again for the active series. The pump is
        // returned by value, so it outlives a reload of the slot.
        for (int k = 0; k < rows.Size(slot); ++k) {
            if (rows.PumpList(slot, k).name == name) return rows.PumpList(slot, k);
        }
        // A misspelt name stops the test here instead of letting a blank pump be rated and
        // compared.
        throw std::runtime_error("no pump " + name);
    }
    // What the rating gives the zone as it is now.
    MiniPump expectedRating(const heatpumps::pump& p, int16_t units, bool samePump) {
        Zone copy = zone();
        // The copied zone gets a pump of its own, so the rating writes there and the window's pump
        // stays as it was.
        copy.setPump(std::make_shared<MiniPump>(pump()));
        const MiniPump& now = pump();
        // Loads, design conditions, load side values and part-load factors are read as they stand
        // now. Callers therefore set these first and call this before the click under test.
        // std::nullopt is the answer of a rating that succeeded.
        EXPECT_EQ(
            modLoads::RateZonePump(p, units, copy, conditions().inletTemp, conditions().flowRate,
                                   {{now.elt(0), now.elt(1)}, {now.elf(0), now.elf(1)}, samePump}),
            std::nullopt);
        return *copy.pump();
    }
};

// Compares the rated figures of both modes, 0 for cooling and 1 for heating. Names, pump type and
// load side temperatures are not compared, so tests that depend on them check them separately.
void ExpectSameRating(const MiniPump& actual, const MiniPump& expected) {
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_DOUBLE_EQ(actual.capacity(mode), expected.capacity(mode)) << mode;
        EXPECT_DOUBLE_EQ(actual.watts(mode), expected.watts(mode)) << mode;
        EXPECT_DOUBLE_EQ(actual.efficiency(mode), expected.efficiency(mode)) << mode;
        EXPECT_DOUBLE_EQ(actual.flowRate(mode), expected.flowRate(mode)) << mode;
        EXPECT_DOUBLE_EQ(actual.plf(mode), expected.plf(mode)) << mode;
    }
}

TEST_F(PumpPanelTest, TheFirstSelectOpensTheListsOnTheActiveSeries) {
    openWithZone();
    // Select has to find both the manufacturer and the series from this joined key.
    conditions().activeSeries = "Northfield ThermalNH Series";
    // NH060 is the second model, so finding it chosen shows that the zone's pump was looked up and
    // not just the first entry taken.
    editableZone().pump()->setName("NH060");
    click("LOSelectCommand");
    EXPECT_TRUE(shown("LOSelectFrame"));
    EXPECT_EQ(entries("LOMfgCombo"), (QStringList{kNorthfield, kAldergrove}));
    EXPECT_EQ(text("LOMfgCombo"), kNorthfield);
    EXPECT_EQ(entries("LOSeriesCombo"), (QStringList{" NW Series", " NH Series"}));
    // Chosen through Select, the series shows as its list entry, blank included; at the window's
    // opening the box holds the bare name.
    EXPECT_EQ(text("LOSeriesCombo"), " NH Series");
    EXPECT_EQ(entries("LOPumpNameCombo"), (QStringList{"NH036", "NH060", "NH072"}));
    EXPECT_EQ(text("LOPumpNameCombo"), "NH060");

    // A zone pump that is not in the series: the first model.
    click("LOCancelCommand");
    editableZone().pump()->setName("XY999");
    click("LOSelectCommand");
    EXPECT_EQ(text("LOPumpNameCombo"), "NH036");
}

TEST_F(PumpPanelTest, AManufacturersSeriesIsListedWithoutBecomingActive) {
    openWithZone();
    click("LOSelectCommand");
    choose("LOMfgCombo", kAldergrove);
    EXPECT_EQ(text("LOSeriesCombo"), " AG Series");
    EXPECT_EQ(text("LOPumpNameCombo"), "AG024");
    // Choosing a manufacturer lists its first series and models, but the active series changes
    // when a series itself is chosen.
    EXPECT_EQ(conditions().activeSeries, "Northfield ThermalNW Series");
    click("LOCancelCommand");
    EXPECT_FALSE(shown("LOSelectFrame"));
    // Cancel loads slot 1 with the active series again. Left holding the AG models, it would no
    // longer match the lists that the next Select shows.
    EXPECT_EQ(window().loadsPanel().PumpList.PumpList(1, 0).name, "NW018");
    click("LOSelectCommand");
    EXPECT_EQ(text("LOMfgCombo"), kNorthfield);
    EXPECT_EQ(text("LOSeriesCombo"), " NW Series");

    // Choosing a series makes it the active one.
    choose("LOSeriesCombo", " NH Series");
    EXPECT_EQ(conditions().activeSeries, "Northfield ThermalNH Series");
    EXPECT_EQ(text("LOPumpNameCombo"), "NH036");
}

TEST_F(PumpPanelTest, AfterAPumpWasTakenSelectReopensOnTheListsShownLast) {
    openLoadedZone();
    selectPump("NW024");
    click("LOSelectCommand");
    choose("LOMfgCombo", kAldergrove);
    click("LOCancelCommand");
    click("LOSelectCommand");
    // The active series is still Northfield's, yet the lists stay on Aldergrove. Before any pump
    // was taken, the same Cancel and Select go back to the active series.
    EXPECT_EQ(text("LOMfgCombo"), kAldergrove);
    EXPECT_EQ(text("LOSeriesCombo"), " AG Series");
    EXPECT_EQ(entries("LOPumpNameCombo").front(), "AG024");
}

TEST_F(PumpPanelTest, SelectPumpRatesTheModelForTheZone) {
    openLoadedZone();
    window().setZonesEdit({false, 0});
    click("LOSelectCommand");
    // The panel must be open by now, as slot 1 is read here.
    const heatpumps::pump chosen = catalogued(1, "NW024");
    // With both factors at 1.0, the expected rating and the window's start from the same values.
    editableZone().pump()->setPlf(0, 1.0);
    editableZone().pump()->setPlf(1, 1.0);
    // Worked out before the click, while the zone still has its old pump; hence samePump is false.
    const MiniPump expected = expectedRating(chosen, 1, false);
    auto& models = control<QComboBox>("LOPumpNameCombo");
    models.setCurrentIndex(models.findText("NW024"));
    click("LOSelectPumpCommand");

    EXPECT_FALSE(shown("LOSelectFrame"));
    EXPECT_EQ(pump().name(), "NW024");
    EXPECT_EQ(pump().mfgName(), "Northfield Thermal");
    EXPECT_EQ(pump().seriesName(), "NW Series");
    EXPECT_EQ(pump().customPump(), 0);
    EXPECT_EQ(pump().number(), 1);
    ExpectSameRating(pump(), expected);
    EXPECT_GT(pump().efficiency(0), 0);
    EXPECT_EQ(text("LOPumpNameText"), "NW024");
    EXPECT_FALSE(control<QCheckBox>("LOCustomPumpCheck").isChecked());
    EXPECT_EQ(text("LODetailsLabel(3)"), "NW Series");
    EXPECT_TRUE(unsaved());
}

TEST_F(PumpPanelTest, AModelOfAnotherTypeTakesTheDesignLoadSideTemperatures) {
    openLoadedZone();
    // The zone's pump is water to air at 60 and 65 deg F; the NH models are water to water.
    editableZone().pump()->setElt(0, 60);
    // 60 and 65 differ from the design values of 55 and 100, so a temperature carried over from
    // the old pump would show.
    editableZone().pump()->setElt(1, 65);
    editableZone().pump()->setPlf(1, 0.3);
    conditions().activeSeries = "Northfield ThermalNH Series";
    selectPump("NH036");
    EXPECT_EQ(pump().pumpType(), heatpumps::kWaterToWater);
    // Air temperatures mean nothing to a water to water unit, so the design conditions'
    // inletLoadWaterTemp replaces them.
    EXPECT_EQ(pump().elt(0), 55);
    EXPECT_EQ(pump().elt(1), 100);

    // A model of the same type keeps the zone's own.
    editableZone().pump()->setElt(0, 52);
    // NH060 is water to water like NH036, so the 52 must survive; a refill from the design
    // conditions would bring back 55.
    selectPump("NH060");
    EXPECT_EQ(pump().elt(0), 52);
    EXPECT_EQ(pump().elt(1), 100);
}

TEST_F(PumpPanelTest, NewDesignConditionsRateThePumpAgain) {
    openLoadedZone();
    selectPump("NW024");
    const double before = pump().efficiency(0);
    // The new inlet is set just long enough to work out the expected rating, then 85 is put back
    // so that typing 95 is a real change.
    conditions().inletTemp[0] = 95;
    const MiniPump expected = expectedRating(catalogued(0, "NW024"), 1, true);
    conditions().inletTemp[0] = 85;
    typeAndLeave("LOInletTempText(0)", "95");
    ExpectSameRating(pump(), expected);
    // Cooling with warmer inlet water is less efficient. This catches the case where neither
    // rating responded to the new temperature.
    EXPECT_LT(pump().efficiency(0), before);
}

TEST_F(PumpPanelTest, EnterInAPartLoadFactorBoxRatesAgain) {
    openLoadedZone();
    // A small heating peak: cooling governs.
    type("LOGainsText(4)", "5");
    // Both heating boxes that hold a load have to come down: with 20 left in box 4 the heating
    // peak would still be 20, not 5.
    type("LOGainsText(7)", "5");
    selectPump("NW024");
    type("LOPLFText(0)", "0.8");
    // Return is pressed with the cursor still in the box, so the rating must not wait for the box
    // to be left.
    press("LOPLFText(0)", Qt::Key_Return);
    // Cooling governs: its units carry 24 kBtu/h at 0.8 of their capacity.
    EXPECT_NEAR(pump().capacity(0), 30, 1e-9);
    // The rating has to work from the typed factor and keep it: 24 / 0.8 = 30, and 30 x 0.8 gives
    // the 24 back.
    EXPECT_EQ(pump().plf(0), 0.8);
}

TEST_F(PumpPanelTest, AnUpdateForAPumpNoLongerInItsSeriesChangesNothing) {
    frmAvgBlock& opened = openLoadedZone();
    selectPump("NW024");
    // Renaming the pump stands for a zone whose model its series no longer lists; the zone's rated
    // figures stay in place.
    editableZone().pump()->setName("NW999");
    const double capacity = pump().capacity(0);
    // Emptied first, so that the count below is of the update's messages alone.
    dialogs.messages.clear();
    opened.LOUpdatePumpsCommand_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // The zone by its name, or its number counted from 1 when it has none.
    EXPECT_EQ(dialogs.messages[0].text, "Zone 1 pump not found in pump list.  No changes made.");
    EXPECT_EQ(dialogs.messages[0].icon, platform::Icon::None);
    EXPECT_EQ(pump().capacity(0), capacity);
    // The typed loads and the selection had already marked the zone; the failed update must not
    // take that mark away.
    EXPECT_TRUE(unsaved());
}

TEST_F(PumpPanelTest, AnUpdateLeavesACustomPumpAlone) {
    frmAvgBlock& opened = openLoadedZone();
    typeAndLeave("LOCapacityText(0)", "40");
    // Typing a capacity made the pump custom and marked the zone. The mark is taken off here so
    // that the check below speaks for the update alone.
    opened.setZonesEdit({false, 0});
    opened.LOUpdatePumpsCommand_Click();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_FALSE(unsaved());
    EXPECT_EQ(pump().capacity(0), 40);
}

TEST_F(PumpPanelTest, ClearLeavesACustomPumpOfOneUnitAtZero) {
    openLoadedZone();
    selectPump("NW024");
    window().setZonesEdit({false, 0});
    click("LOClearPumpsCommand");
    EXPECT_EQ(pump().name(), "");
    EXPECT_EQ(pump().mfgName(), "");
    EXPECT_EQ(pump().seriesName(), "");
    // The unit count goes to 1, not 0, and the pump becomes custom, since it no longer stands for
    // a catalogue model.
    EXPECT_EQ(pump().number(), 1);
    EXPECT_EQ(pump().customPump(), 1);
    // The load side inlets return to 67 and 70 deg F; unlike the performance figures they are not
    // zeroed.
    EXPECT_EQ(pump().elt(0), 67);
    EXPECT_EQ(pump().elt(1), 70);
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(pump().capacity(mode), 0);
        EXPECT_EQ(pump().watts(mode), 0);
        EXPECT_EQ(pump().efficiency(mode), 0);
        EXPECT_EQ(pump().flowRate(mode), 0);
        EXPECT_EQ(pump().plf(mode), 0);
        EXPECT_EQ(pump().elf(mode), 0);
    }
    EXPECT_EQ(text("LOPowerText(1)"), "0.00");
    EXPECT_EQ(text("LOPLFText(0)"), "0.00");
    EXPECT_EQ(text("LOCapacityText(0)"), "0.0");
    EXPECT_EQ(text("LOPumpNameText"), "");
    EXPECT_TRUE(unsaved());
}

TEST_F(PumpPanelTest, ReturnFromTheDetailsRatesWithTheEditedLoadSideTemperatures) {
    openLoadedZone();
    selectPump("NW024");
    click("LODetailsCommand");
    EXPECT_TRUE(shown("LODetailsFrame"));
    EXPECT_TRUE(shown("LOInletAirFrame"));
    EXPECT_EQ(text("LODetailsLabel(5)"), "Water to Air");
    // Box 2 is a second view of the cooling temperature, elt(0), which box 0 shows too.
    typeAndLeave("LOInletLoadsTempText(2)", "63");
    // Taken after the edit, because expectedRating reads the 63 from the zone's pump, and before
    // Return, which rates the same model again.
    const MiniPump expected = expectedRating(catalogued(1, "NW024"), 1, true);
    click("LOReturnCommand");
    EXPECT_FALSE(shown("LODetailsFrame"));
    EXPECT_EQ(pump().elt(0), 63);
    ExpectSameRating(pump(), expected);
}

TEST_F(PumpPanelTest, ReturnWithoutACataloguePumpOnlyClosesTheDetails) {
    openLoadedZone();
    // The typed capacity makes the pump custom. There is no catalogue model to rate, so Return
    // must leave the 40 alone.
    typeAndLeave("LOCapacityText(0)", "40");
    click("LODetailsCommand");
    click("LOReturnCommand");
    EXPECT_FALSE(shown("LODetailsFrame"));
    EXPECT_EQ(pump().capacity(0), 40);
    EXPECT_EQ(pump().customPump(), 1);
}

TEST_F(PumpPanelTest, TheActivePumpIsACopyOfTheCatalogueDataOrNoPump) {
    openLoadedZone();
    selectPump("NW030");
    heatpumps::pump active;
    window().LOGetActivePump(active);
    EXPECT_EQ(active.name, "NW030");
    EXPECT_EQ(active.coefficients, catalogued(0, "NW030").coefficients);
    EXPECT_EQ(active.nominalFlow, 0);

    editableZone().pump()->setName("Gone");
    heatpumps::pump missing;
    missing.name = "Kept";
    missing.nominalFlow = 5;
    window().LOGetActivePump(missing);
    // When the model is not found, the name is replaced and the flow of 5 stays. A caller has to
    // test the name, as the other fields may be left from before.
    EXPECT_EQ(missing.name, "No Pump");
    EXPECT_EQ(missing.nominalFlow, 5);
}

TEST_F(PumpPanelTest, TheWattsOfTheZonesUnitsAtOtherConditions) {
    openLoadedZone();
    selectPump("NW024");
    heatpumps::pump active;
    window().LOGetActivePump(active);
    MiniPump result;
    // The last argument is the heating load, 15 kBtu/h. With no cooling load, the cooling power
    // comes out as 0.
    window().LOGetWatts(active, result, 0, 70, 0, 15);
    EXPECT_EQ(result.watts(0), 0);
    // An assertion, because the next line divides by this value.
    ASSERT_GT(result.efficiency(1), 0);
    // Load over efficiency is the input in kBtu/h, and 3.412 turns it into kW: at an efficiency of
    // 4, 15 / 4 / 3.412 = 1.10.
    EXPECT_NEAR(result.watts(1), 15 / result.efficiency(1) / 3.412, 1e-12);
    EXPECT_EQ(result.plf(1), pump().plf(1));
}

// NW018 of a catalogue edited to hold no first rating flow for it can be rated at no inlet.
// Taken before the zone has loads, it goes from the zone as the loads come, with one message
// naming the cause; taken for the loaded zone it is refused.
TEST_F(PumpPanelTest, AUnitThatCannotBeRatedReachesNoLoadedZone) {
    // The catalogue is edited before the window opens, so that the series is loaded with the
    // change in it.
    loads_tests::WithoutFirstRatingFlow("NorthfieldNW", "NW018");
    openWithZone();
    selectPump("NW018");
    // Without loads the model is accepted; the rest of the test needs it in the zone.
    ASSERT_EQ(pump().name(), "NW018");
    dialogs.messages.clear();
    typeAndLeave("LOGainsText(0)", "36");
    typeAndLeave("LOGainsText(4)", "30");
    // Two loads are entered but one message comes: the first failed rating removes the pump, so
    // the second load finds no model to rate.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              loads_tests::NoFirstRatingFlowText(QStringLiteral("NW018"), 11845));
    EXPECT_EQ(pump().name(), "");
    EXPECT_EQ(pump().customPump(), 1);
    for (int mode = 0; mode <= 1; ++mode) {
        EXPECT_EQ(pump().capacity(mode), 0) << mode;
        EXPECT_EQ(text("LOCapacityText(" + std::to_string(mode) + ")"), "0.0") << mode;
    }
    dialogs.messages.clear();
    selectPump("NW018");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text,
              loads_tests::NoFirstRatingFlowText(QStringLiteral("NW018"), 11844));
    // A refused model leaves the pump cleared, not half filled with the name of a unit that has no
    // rating.
    EXPECT_EQ(pump().name(), "");
    // The refusal does not block the panel: another model of the same series can be taken straight
    // afterwards.
    selectPump("NW024");
    EXPECT_EQ(pump().name(), "NW024");
    EXPECT_GT(pump().efficiency(1), 1);
}

}  // namespace
