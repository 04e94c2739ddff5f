// The Conventional tab: the two selectors of the alternate shown, its display in both unit
// systems, its equipment and fuel choice and its input boxes.
#include "finance/tests/FinanceWindowFixture.h"

namespace {

// The member of a system that a Conventional box stores into.
double StoredFor(const finance::SystemDetails& system, const QString& box, int mode) {
    if (box.startsWith("txtAltInstalledCapacity")) return system.installedCapacity[mode];
    if (box.startsWith("txtAltUnitEfficiency")) return system.unitEfficiency[mode];
    if (box.startsWith("txtAltAdditionalPower")) return system.annualAdditionalPower[mode];
    if (box.startsWith("txtAltInstallationArea")) return system.installationArea[mode];
    // Whatever matches none of the prefixes above is read as water use, so a table row for a box
    // with a new prefix needs its own branch here, or it is checked against the wrong member.
    return system.waterUsage[mode];
}

// Before each test the window is open on the Conventional tab with selector value 1. The helpers
// count alternates from 0 as the model does, while the selectors count from 1: selector value 5 is
// alternate(4).
class ConventionalTabTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
        showTab(2);
    }
    // Index 0 is the Conventional tab's selector and index 1 the Results tab's. They keep separate
    // values, and only the second one recalculates when it changes.
    QSpinBox& selector(int index) {
        return control<QSpinBox>(QStringLiteral("updCurrentSystem(%1)").arg(index));
    }
    finance::SystemDetails& alternate(int index) { return model().alternateSystem[index]; }
    // The index is looked up at each call, so call this again after moving a selector; a reference
    // kept from before still names the earlier alternate.
    finance::SystemDetails& shownSystem() { return alternate(model().currentAlternateSystem); }
    // Shows another alternate and comes back, so the tab shows the model's values anew.
    void redisplay() {
        // A spin box signals only a changed value, so setting the same number would redraw
        // nothing. The detour goes to 2 from 1 and to 1 from any other value, which stays within
        // the range 1 to 5.
        const int value = selector(0).value();
        selector(0).setValue(value == 1 ? 2 : 1);
        selector(0).setValue(value);
    }
};

TEST_F(ConventionalTabTest, SelectorsStepThroughTheFiveAlternates) {
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(selector(k).minimum(), 1);
        EXPECT_EQ(selector(k).maximum(), 5);
        EXPECT_EQ(selector(k).value(), 1);
    }
    selector(1).setValue(5);
    EXPECT_EQ(model().currentAlternateSystem, 4);
    // At the maximum a step up stays at 5 instead of wrapping round to 1.
    selector(1).stepUp();
    EXPECT_EQ(selector(1).value(), 5);
}

// Each selector is a Tab stop in its place on its tab: the Conventional tab's first, the Results
// tab's after Calculate, not after the tab's last row.
TEST_F(ConventionalTabTest, TheSelectorsAreReachedWhereTheyStand) {
    const struct {
        const char* page;
        QStringList firstStops;
    } cases[] = {
        {"sstFinance1Page(2)", {"updCurrentSystem(0)", "cbxAltEquipmentType(0)"}},
        {"sstFinance1Page(0)", {"CACalculateCommand(0)", "updCurrentSystem(1)"}},
    };
    // Only the leading stops of each page are compared, so controls further down can be added or
    // moved without touching this table.
    for (const auto& c : cases) {
        const QWidget& page = control<QWidget>(QString::fromLatin1(c.page));
        QStringList stops;
        QWidget* window = &finance();
        // The focus chain is a ring through the whole window, so the walk ends when it is back at
        // the window itself. Stops outside the page under test are filtered out below.
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
            // As Tab takes them: a control that hands its focus on is no stop of its own.
            if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr &&
                page.isAncestorOf(w)) {
                stops << w->objectName();
            }
        }
        ASSERT_GE(stops.size(), c.firstStops.size()) << c.page;
        EXPECT_EQ(stops.mid(0, c.firstStops.size()), c.firstStops) << c.page;
    }
}

TEST_F(ConventionalTabTest, TheConventionalSelectorShowsASystemWithoutRecalculating) {
    // The zero-based alternate 1 is the one the selector shows as 2.
    alternate(1).equipmentName[0] = "Water-cooled Chiller";
    alternate(1).equipmentName[1] = "Furnace";
    calculate();
    const QString annualTotal = text("lblAlternateCosts(4)");
    alternate(1).installationArea[0] = 100;  // a lease cost the shown costs do not hold yet
    selector(0).setValue(2);
    EXPECT_EQ(text("lblCurrentSystem(0)"), "2");
    EXPECT_EQ(text("lblCurrentSystem(1)"), "2");
    EXPECT_EQ(selector(1).value(), 1);  // each selector keeps its own value
    EXPECT_EQ(text("lblAltSystemName(0)"), "Water-cooled Chiller");
    EXPECT_EQ(text("lblAltSystemName(1)"), "Furnace");
    EXPECT_EQ(combo("cbxAltEquipmentType(1)").currentText(), "Furnace");
    // The area changed above would alter this total, so an equal text proves that no calculation
    // ran. The Results selector then makes the same change show up.
    EXPECT_EQ(text("lblAlternateCosts(4)"), annualTotal);
    // The Results tab's selector recalculates at once.
    selector(1).setValue(2);
    EXPECT_NE(text("lblAlternateCosts(4)"), annualTotal);
}

TEST_F(ConventionalTabTest, EveryAlternateRunsTheGeothermalHours) {
    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1500");
    // A wrong value is planted in all five alternates, not just in the one about to be shown, so
    // the loop below proves that the hours are copied to each of them.
    for (int i = 0; i < 5; ++i) alternate(i).eqvFullLoadHours[0] = 7;
    showTab(2);
    selector(0).setValue(3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(alternate(i).eqvFullLoadHours[0], 1500);
    EXPECT_EQ(text("lblAltEqvHours(0)"), "1500");
}

TEST_F(ConventionalTabTest, EfficienciesShowInTheUnitOfTheirEquipment) {
    struct Case {
        const char* cooler;
        double cop;
        const char* english;
        const char* unit;
    };
    // The model holds a COP. EER is COP x 3.412, so 3.0 shows as 10.236; kW/Ton is 12 / 3.412 /
    // COP, so 3.0 shows as 1.17 and 4.0 as 0.88. A zero COP shows as 0.0 instead of being divided
    // by.
    const Case cases[] = {
        {"Air-cooled Chiller", 3.0, "10.236", "EER"},
        {"Water-cooled Chiller", 3.0, "1.17", "kW/Ton"},
        {"Water-cooled Chiller", 4.0, "0.88", "kW/Ton"},
        {"Water-cooled Chiller", 0.0, "0.0", "kW/Ton"},
        {"Unitary Air Conditioner", 2.5, "8.53", "EER"},
    };
    for (const Case& c : cases) {
        shownSystem().unitEfficiency[0] = c.cop;
        pick("cbxAltEquipmentType(0)", c.cooler);
        EXPECT_EQ(shown("txtAltUnitEfficiency(0)"), c.english) << c.cooler << " " << c.cop;
        EXPECT_EQ(text("lblCoolerEfficiencyUnits(0)"), c.unit);
        // Shown again through the selector, the COP stays exact.
        redisplay();
        // The box holds a rounded figure: reading 1.17 kW/Ton back would give a COP of about
        // 3.006. Showing a system must therefore not store its box texts.
        EXPECT_EQ(shownSystem().unitEfficiency[0], c.cop) << c.cooler;
    }
    switchUnits(true);
    EXPECT_EQ(text("lblCoolerEfficiencyUnits(0)"), "COP");
    EXPECT_EQ(shown("txtAltUnitEfficiency(0)"), "2.5");

    // One stored heating efficiency of 0.8 is shown in two ways: a boiler as 80.0 %, a heat pump
    // as a COP of 0.8. Changing the equipment changes the display and the stored name, not the
    // stored number.
    shownSystem().unitEfficiency[1] = 0.8;
    pick("cbxAltEquipmentType(1)", "Boiler");
    EXPECT_EQ(shown("txtAltUnitEfficiency(1)"), "80.0");
    EXPECT_EQ(text("lblHeaterEfficiencyUnits(0)"), "%");
    pick("cbxAltEquipmentType(1)", "Air-Source Heat Pump");
    EXPECT_EQ(shown("txtAltUnitEfficiency(1)"), "0.8");
    EXPECT_EQ(text("lblHeaterEfficiencyUnits(0)"), "COP");
    EXPECT_EQ(shownSystem().unitEfficiency[1], 0.8);
    EXPECT_EQ(shownSystem().equipmentName[1], "Air-Source Heat Pump");
}

TEST_F(ConventionalTabTest, MetricValuesOfTheSystemShown) {
    shownSystem().waterUsage[1] = 3;
    shownSystem().installedCapacity[0] = 100;
    shownSystem().installationArea[1] = 1000;
    switchUnits(true);
    // The display is 3 x 0.063082 / 12 / 0.2931 = 0.0538, the reverse of the conversion that the
    // entry test uses for this box. Capacity is 100 x 0.2931 and area 1000 / 10.76.
    EXPECT_EQ(shown("txtAltWaterUsage(1)"), "0.0538");
    EXPECT_EQ(shown("txtAltInstalledCapacity(0)"), "29.31");
    EXPECT_EQ(shown("txtAltInstallationArea(1)"), "92.9");
    EXPECT_EQ(text("lblAltOtherFuel(0)"), "None");  // electricity
    switchUnits(false);
    EXPECT_EQ(text("lblAltOtherFuel(0)"), "0.0");
    EXPECT_EQ(shown("txtAltWaterUsage(1)"), "3.00");
}

TEST_F(ConventionalTabTest, AGasFiredHeatPumpOffersGasAndPropaneOnly) {
    // Fuel oil is not among the fuels of a gas-fired heat pump, so the list has to show another
    // entry while the model still holds the old one.
    shownSystem().fuelType[1] = "Fuel Oil";
    shownSystem().unitEfficiency[1] = 1.4;
    pick("cbxAltEquipmentType(1)", "Gas-Fired Heat Pump");
    EXPECT_EQ(entries("cbxAltFuelType(1)"), (QStringList{"Natural Gas", "Propane"}));
    EXPECT_EQ(combo("cbxAltFuelType(1)").currentText(), "Natural Gas");
    EXPECT_EQ(text("lblHeaterEfficiencyUnits(0)"), "COP");
    EXPECT_EQ(shownSystem().fuelType[1], "Fuel Oil");  // until a fuel is picked
    // A cooling choice changes no heating label.
    const QString heatingUnit = text("lblHeaterEfficiencyUnits(0)");
    pick("cbxAltEquipmentType(0)", "Water-cooled Chiller");
    EXPECT_EQ(text("lblHeaterEfficiencyUnits(0)"), heatingUnit);

    switchUnits(true);
    pick("cbxAltFuelType(1)", "Natural Gas");
    EXPECT_EQ(shownSystem().fuelType[1], "Natural Gas");
    // Label 1 gives the unit of the heating fuel and label 5 its name. Electricity, picked at the
    // end, has no other fuel to count, so both are hidden.
    EXPECT_EQ(text("lblAltOtherFuelUnits(1)"), "m^3");
    EXPECT_EQ(text("lblAltOtherFuelUnits(5)"), "Natural Gas");
    EXPECT_FALSE(label("lblAltOtherFuelUnits(5)").isHidden());
    pick("cbxAltEquipmentType(1)", "Boiler");
    pick("cbxAltFuelType(1)", "Electricity");
    EXPECT_EQ(text("lblAltOtherFuel(1)"), "None");
    EXPECT_TRUE(label("lblAltOtherFuelUnits(1)").isHidden());
    EXPECT_TRUE(label("lblAltOtherFuelUnits(5)").isHidden());
}

TEST_F(ConventionalTabTest, EntriesStoreIntoTheSystemShown) {
    selector(0).setValue(2);
    struct Case {
        bool metric;
        const char* equipment;  // cooling or heating equipment shown first, when given
        const char* box;
        const char* typed;
        double stored;
        const char* shownAfter;
    };
    // Each expected value turns the typed unit back into the stored one: 100 kW / 0.2931, 10.2 EER
    // / 3.412, 85 % as 0.85, 100 m^2 x 10.76 = 1076. A negative entry is stored as 0 and its text
    // replaced at once, while a typed "0" and other accepted texts stay as typed.
    const Case cases[] = {
        {true, nullptr, "txtAltInstalledCapacity(0)", "100", 100 / 0.2931, "100"},
        {true, nullptr, "txtAltInstalledCapacity(0)", "-5", 0, "0.0"},
        {false, "Air-cooled Chiller", "txtAltUnitEfficiency(0)", "10.2", 10.2 / 3.412, "10.2"},
        {false, "Water-cooled Chiller", "txtAltUnitEfficiency(0)", "0.88", 12 / 3.412 / 0.88,
         "0.88"},
        {false, "Water-cooled Chiller", "txtAltUnitEfficiency(0)", "0", 0, "0"},
        {false, "Water-cooled Chiller", "txtAltUnitEfficiency(0)", "-1", 0, "0.0"},
        {true, "Air-cooled Chiller", "txtAltUnitEfficiency(0)", "3.1", 3.1, "3.1"},
        {true, "Boiler", "txtAltUnitEfficiency(1)", "85", 0.85, "85"},
        {false, "Gas-Fired Heat Pump", "txtAltUnitEfficiency(1)", "1.4", 1.4, "1.4"},
        {false, nullptr, "txtAltAdditionalPower(1)", "2.5", 2.5, "2.5"},
        {true, nullptr, "txtAltInstallationArea(0)", "100", 1076, "100"},
        {true, nullptr, "txtAltWaterUsage(1)", "0.05", 0.05 / 0.063082 * 12 * 0.2931, "0.05"},
        {false, nullptr, "txtAltWaterUsage(1)", "-0.5", 0, "0.00"},
    };
    for (const Case& c : cases) {
        // Units and equipment are set before typing because both decide how the efficiency text is
        // read: 0.88 is a kW/Ton figure only in English units with a water-cooled chiller shown.
        switchUnits(c.metric);
        const QString boxName = QString::fromUtf8(c.box);
        // The index at the end of the box name is the mode, 0 for cooling and 1 for heating. It
        // picks both the equipment list and the array element to compare.
        const int mode = boxName.endsWith("(1)") ? 1 : 0;
        if (c.equipment != nullptr) {
            pick(QStringLiteral("cbxAltEquipmentType(%1)").arg(mode), c.equipment);
        }
        type(boxName, c.typed);
        EXPECT_NEAR(StoredFor(alternate(1), boxName, mode), c.stored, 1e-9)
            << c.box << " " << c.typed;
        EXPECT_EQ(shown(boxName), c.shownAfter) << c.box << " " << c.typed;
    }
    EXPECT_EQ(alternate(0).installedCapacity[0], 0);  // only the system shown takes entries
}

TEST_F(ConventionalTabTest, AnUnknownEquipmentTextTakesNoEfficiency) {
    // The text matches no listed equipment, so there is no unit in which to read an efficiency.
    // The 2.0 set next has to survive a number as well as a text that is none.
    combo("cbxAltEquipmentType(0)").setEditText("Absorption Chiller");
    shownSystem().unitEfficiency[0] = 2.0;
    type("txtAltUnitEfficiency(0)", "14");
    EXPECT_EQ(shownSystem().unitEfficiency[0], 2.0);
    type("txtAltUnitEfficiency(0)", "abc");
    EXPECT_EQ(shownSystem().unitEfficiency[0], 2.0);
}

TEST_F(ConventionalTabTest, CalculateNamesAZeroEfficiencyOfASystemInUseOncePerChange) {
    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1000");
    enter("txtGeoInstalledCapacity(0)", "60");
    enter("txtGeoSeasonalEfficiency(0)", "4");
    showTab(2);  // every alternate takes the cooling hours and capacity, none an efficiency
    // Messages from the setup steps are dropped, so the counts below cover the calculations only.
    dialogs.messages.clear();
    calculate();  // so every alternate's cooler counts no energy; the heaters carry no load
    // An assertion that stops the test is needed here, as the next line reads the first message.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const QString named = dialogs.messages[0].text;
    EXPECT_TRUE(named.contains("Alternate 1, Cooling: Air-cooled Chiller")) << named.toStdString();
    EXPECT_TRUE(named.contains("Alternate 5, Cooling: Air-cooled Chiller")) << named.toStdString();
    EXPECT_FALSE(named.contains("Heating")) << named.toStdString();
    EXPECT_FALSE(named.contains("Geothermal")) << named.toStdString();
    calculate();  // the same units again: named once
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // Alternate 1 now has a cooler efficiency, so the set of units named differs from the last
    // warning and a second message comes, without that alternate.
    enter("txtAltUnitEfficiency(0)", "10");
    calculate();
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_FALSE(dialogs.messages[1].text.contains("Alternate 1,"));
    EXPECT_TRUE(dialogs.messages[1].text.contains("Alternate 2, Cooling"));
    enter("txtAltUnitEfficiency(1)", "80");  // a heater without a load changes nothing named
    calculate();
    EXPECT_EQ(dialogs.messages.size(), 2u);
    // The set is again the one from the first message, yet it is reported: the comparison is with
    // the latest warning, not with all earlier ones.
    enter("txtAltUnitEfficiency(0)", "0");  // a change brings the warning back
    calculate();
    EXPECT_EQ(dialogs.messages.size(), 3u);
}

TEST_F(ConventionalTabTest, LeavingABoxRecalculatesExceptTheArea) {
    // A text that is no number stores 0 but stays in the box while it is being typed; leaving the
    // box replaces it with the stored value.
    type("txtAltAdditionalPower(0)", "abc");
    EXPECT_EQ(shownSystem().annualAdditionalPower[0], 0);
    EXPECT_EQ(shown("txtAltAdditionalPower(0)"), "abc");
    leave("txtAltAdditionalPower(0)");
    EXPECT_EQ(shown("txtAltAdditionalPower(0)"), "0.0");

    showTab(1);
    enter("txtGeoEqvFullLoadHours(0)", "1000");
    showTab(2);
    enter("txtAltAdditionalPower(0)", "12.345");
    EXPECT_EQ(shown("txtAltAdditionalPower(0)"), "12.345");
    EXPECT_EQ(text("lblAltPower(0)"), "12,345.0");  // 12.345 kW for 1000 hours

    // The button is disabled by hand so that finding it enabled proves that the area entry marked
    // the project as changed.
    control<QPushButton>("FISaveCommand").setEnabled(false);
    enter("txtAltInstallationArea(0)", "300");
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(shownSystem().installationArea[0], 300);
}

}  // namespace
