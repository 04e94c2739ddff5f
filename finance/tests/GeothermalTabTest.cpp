// The Geothermal tab: its display in both unit systems, the Import/Manual choice, the input
// boxes of the geothermal system and the hybrid component, and the hybrid fuel choice.
#include "finance/tests/FinanceWindowFixture.h"

namespace {

// Opens the finance window on the geothermal tab for each test. Tests act through the boxes and
// check the model behind them. With type() the change handling runs but the box is not left;
// leave() adds the focus loss, and enter() does both. Which one a test uses matters, because some
// results appear only on leaving. In the paired controls, index 0 is cooling and index 1 heating.
class GeothermalTabTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
        showTab(1);
    }
    // Read-only views, so that a test changes these two systems through the controls and not by
    // accident.
    const finance::SystemDetails& geo() { return model().geoSystem; }
    const finance::SystemDetails& hybrid() { return model().hybridSystem; }
};

TEST_F(GeothermalTabTest, ValuesShowInTheUnitsChosen) {
    enter("txtGeoSeasonalEfficiency(0)", "13.648");
    // The box takes EER here while the model keeps COP: 13.648 / 3.412 = 4.0.
    EXPECT_NEAR(geo().unitEfficiency[0], 4.0, 1e-12);
    switchUnits(true);
    EXPECT_EQ(shown("txtGeoSeasonalEfficiency(0)"), "4.0");
    EXPECT_EQ(text("lblHeatPumpEfficiencyUnits(0)"), "COP");
    // Typed in kW, and equal to 1 hP, which is what the box must show after the switch back to
    // English units.
    enter("txtGeoCirculationPumpPower(0)", "0.74571");
    enter("txtHybridWaterUsage(1)", "0.0538");
    enter("txtGeoInstallationArea(0)", "100");
    // The model keeps areas in square feet whatever units are shown: 100 m^2 x 10.7639104 =
    // 1076.39104.
    EXPECT_DOUBLE_EQ(geo().installationArea[0], 1076.39104);
    switchUnits(false);
    EXPECT_EQ(shown("txtGeoSeasonalEfficiency(0)"), "13.648");  // as typed
    EXPECT_EQ(text("lblHeatPumpEfficiencyUnits(0)"), "EER");
    EXPECT_EQ(shown("txtGeoCirculationPumpPower(0)"), "1.0");
    EXPECT_EQ(text("lblCirculationPumpPowerUnits(0)"), "hP");
    EXPECT_EQ(shown("txtHybridWaterUsage(1)"), "3.00");
    EXPECT_EQ(shown("txtGeoInstallationArea(0)"), "1076.4");
    switchUnits(true);
    // One decimal is shown, so 0.74571 appears as 0.7. If the switch wrote its own text back to
    // the model, the value would lose precision with each change of units.
    EXPECT_EQ(shown("txtGeoCirculationPumpPower(0)"), "0.7");
    EXPECT_EQ(shown("txtHybridWaterUsage(1)"), "0.0538");
    EXPECT_EQ(shown("txtGeoInstallationArea(0)"), "100.0");
    // The unit switch shows rounded texts but stores nothing.
    EXPECT_DOUBLE_EQ(geo().circulationPumpPower[0], 0.74571);
}

TEST_F(GeothermalTabTest, ManualEnablesTheYearsBoxAndImportDisablesIt) {
    auto& manual = control<QRadioButton>("optImport(1)");
    auto& imported = control<QRadioButton>("optImport(0)");
    EXPECT_TRUE(manual.isChecked());
    EXPECT_EQ(imported.text(), "Import");
    EXPECT_EQ(manual.text(), "Manual");
    imported.click();
    EXPECT_FALSE(box("txtYears").isEnabled());
    EXPECT_EQ(imported.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(manual.palette().color(QPalette::WindowText), QColor(128, 128, 128));
    // Set by hand so that the click on Manual has a link to break; otherwise the last check would
    // prove nothing.
    model().importLinked = true;
    manual.click();
    EXPECT_TRUE(box("txtYears").isEnabled());
    EXPECT_FALSE(model().importLinked);
}

TEST_F(GeothermalTabTest, TheAnalysisPeriodIsAWholeNumberOfOneTo999Years) {
    struct Case {
        const char* typed;
        double stored;
        const char* shown;
    };
    // Values outside 1 to 999 become 1 and are not held at the nearest limit, so 1000 gives 1 and
    // not 999. 2.5 goes to the even neighbour 2.
    const Case cases[] = {
        {"999", 999, "999"}, {"1000", 1, "1"},  {"0", 1, "1"},
        {"-3", 1, "1"},      {"2.5", 2, "2"},  {"25", 25, "25"},
    };
    for (const Case& c : cases) {
        type("txtYears", c.typed);
        EXPECT_EQ(model().numberOfYears, c.stored) << c.typed;
        EXPECT_EQ(shown("txtYears"), c.shown) << c.typed;
    }
    // Leaves the model at 25 years, so that the fall to 1 caused by the letters below is a visible
    // change.
    type("txtYears", "25");
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 25 years");
    // Letters store 1, which the heading names at once; they stay while typed, and the box
    // shows the 1 year once left.
    typeKeys("txtYears", "abc");
    EXPECT_EQ(model().numberOfYears, 1);
    EXPECT_EQ(text("lblFinancialComparison(8)"), "NPV Lifecycle Costs ($) - 1 years");
    EXPECT_EQ(shown("txtYears"), "abc");
    leave("txtYears");
    EXPECT_EQ(shown("txtYears"), "1");
    // Beyond 16 bits the years stay as they were, and the box shows them once left.
    paste("txtYears", "40000");
    EXPECT_EQ(model().numberOfYears, 1);
    leave("txtYears");
    EXPECT_EQ(shown("txtYears"), "1");
}

// Whatever the years box holds when left, the heading over the sums names the years they are
// for, and the box shows them: an emptied box counts 1 year, as 0 does.
TEST_F(GeothermalTabTest, TheLifecycleHeadingNamesTheYearsOfItsSums) {
    // A one-year case has to come first, because the first round supplies the total that the later
    // rounds are compared with.
    const struct {
        const char* typed;
        const char* years;
    } cases[] = {{"1", "1"}, {"", "1"}, {"0", "1"}, {"20", "20"}};
    QString oneYearTotal;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("years \"") + c.typed + "\"");
        showTab(1);
        QLineEdit& years = box("txtYears");
        platform::testing::SelectText(years);
        // The box is emptied by a key press of its own because typing an empty string sends no
        // keys and would leave the old text standing.
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&years, &erase);
        typeKeys("txtYears", c.typed);
        EXPECT_EQ(years.text(), c.typed);
        leave("txtYears");
        EXPECT_EQ(years.text(), c.years);
        // The sums are worked out again for the years just stored, so the total read below belongs
        // to this round.
        calculate();
        EXPECT_EQ(model().numberOfYears, QString::fromLatin1(c.years).toDouble());
        EXPECT_EQ(text("lblFinancialComparison(8)"),
                  QStringLiteral("NPV Lifecycle Costs ($) - %1 years").arg(c.years));
        const QString total = text("lblGeothermalCosts(11)");
        // Kept from the first round only. Later totals must equal it when the box ends at 1 year
        // and differ from it at 20.
        if (oneYearTotal.isEmpty()) oneYearTotal = total;
        // The sums are those of the years named.
        EXPECT_EQ(total == oneYearTotal, QString::fromLatin1(c.years) == "1") << total.toStdString();
    }
}

TEST_F(GeothermalTabTest, FullLoadHoursReachEveryAlternateAndTheHybridComponent) {
    struct Case {
        const char* typed;
        int16_t stored;
        const char* shown;
    };
    // Rounding comes before the limit of 8928: 8928.5 rounds to the even 8928 and is accepted,
    // while 8929.5 rounds to 8930 and becomes 0. The last case leaves 1200 in the model for the
    // checks after the loop.
    const Case cases[] = {
        {"8928", 8928, "8928"},     {"8929", 0, "0"},   {"-1", 0, "0"},
        {"8928.5", 8928, "8928"},   {"8929.5", 0, "0"}, {"1200", 1200, "1200"},
    };
    for (const Case& c : cases) {
        type("txtGeoEqvFullLoadHours(1)", c.typed);
        EXPECT_EQ(geo().eqvFullLoadHours[1], c.stored) << c.typed;
        EXPECT_EQ(shown("txtGeoEqvFullLoadHours(1)"), c.shown) << c.typed;
    }
    // Typing alone is enough to carry the hours to the five alternates; the hybrid component gets
    // them only when the box is left.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(model().alternateSystem[i].eqvFullLoadHours[1], 1200);
    EXPECT_EQ(text("lblAltEqvHours(1)"), "1200");
    EXPECT_EQ(hybrid().eqvFullLoadHours[1], 0);  // not before the box is left
    leave("txtGeoEqvFullLoadHours(1)");
    EXPECT_EQ(hybrid().eqvFullLoadHours[1], 1200);
    EXPECT_EQ(shown("txtHybridEqvFullLoadHours(1)"), "1200");
    paste("txtGeoEqvFullLoadHours(1)", "40000");  // beyond 16 bits: kept as it was
    // Two kinds of excess differ: 8929 fits in 16 bits and is replaced by 0, while 40000 does not
    // fit and leaves the earlier 1200 alone.
    EXPECT_EQ(geo().eqvFullLoadHours[1], 1200);
    type("txtGeoEqvFullLoadHours(1)", "");
    leave("txtGeoEqvFullLoadHours(1)");
    EXPECT_EQ(shown("txtGeoEqvFullLoadHours(1)"), "0");
}

TEST_F(GeothermalTabTest, CapacitiesAddUpInEveryAlternate) {
    // Entered before the switch to metric, so the 50 is taken as kBtu/h and stored as it stands.
    enter("txtHybridInstalledCapacity(0)", "50");
    switchUnits(true);
    type("txtGeoInstalledCapacity(0)", "100");
    // 100 kW / 0.2931 = 341.1805 kBtu/h. Each alternate then holds this plus the hybrid's 50,
    // which makes 391.1805.
    EXPECT_NEAR(geo().installedCapacity[0], 341.1805, 1e-4);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(model().alternateSystem[i].installedCapacity[0], 391.1805, 1e-4);
    }
    // 391.1805 kBtu/h x 0.2931 = 114.655 kW, shown with the places it needs.
    EXPECT_EQ(shown("txtAltInstalledCapacity(0)"), "114.655");
    type("txtGeoInstalledCapacity(0)", "-5");
    EXPECT_EQ(geo().installedCapacity[0], 0);
    EXPECT_EQ(shown("txtGeoInstalledCapacity(0)"), "0.0");
    // With the geothermal part at 0, only the hybrid's 50 is left in the sum, so the alternates
    // are recomputed and not added to.
    EXPECT_DOUBLE_EQ(model().alternateSystem[3].installedCapacity[0], 50);
    // A text that is not a number stores 0 and leaves the alternates alone.
    type("txtHybridInstalledCapacity(0)", "x");
    EXPECT_EQ(hybrid().installedCapacity[0], 0);
    EXPECT_DOUBLE_EQ(model().alternateSystem[3].installedCapacity[0], 50);
}

TEST_F(GeothermalTabTest, EfficienciesTakeTheirUnitsOnEntry) {
    type("txtGeoSeasonalEfficiency(0)", "13.65");
    // Only the cooling efficiency is converted from EER, 13.65 / 3.412 = 4.0006; the heating value
    // in the next check is stored as typed.
    EXPECT_NEAR(geo().unitEfficiency[0], 4.0006, 1e-4);
    type("txtGeoSeasonalEfficiency(1)", "3.2");
    EXPECT_EQ(geo().unitEfficiency[1], 3.2);
    type("txtHybridUnitEfficiency(1)", "80");
    EXPECT_DOUBLE_EQ(hybrid().unitEfficiency[1], 0.8);
    type("txtHybridUnitEfficiency(0)", "80");
    // In English units the hybrid cooling entry is divided by 3.412 as well as by 100: 80 / 341.2
    // = 0.234467. In metric units, below, only the division by 100 remains and gives 0.8.
    EXPECT_NEAR(hybrid().unitEfficiency[0], 0.234467, 1e-6);
    switchUnits(true);
    type("txtHybridUnitEfficiency(0)", "80");
    EXPECT_DOUBLE_EQ(hybrid().unitEfficiency[0], 0.8);
    type("txtHybridWaterUsage(0)", "0.05");
    EXPECT_NEAR(hybrid().waterUsage[0], 2.7878, 1e-4);
    type("txtHybridWaterUsage(0)", "-0.1");
    EXPECT_EQ(hybrid().waterUsage[0], 0);
    EXPECT_EQ(shown("txtHybridWaterUsage(0)"), "0.00");
    type("txtHybridInstallationArea(1)", "100");
    // The hybrid area converts with 10.76 square feet per m^2, not with the 10.7639104 of the
    // geothermal area box, so the two boxes store different values for the same 100.
    EXPECT_DOUBLE_EQ(hybrid().installationArea[1], 1076);
}

TEST_F(GeothermalTabTest, PumpPowerAndMotorEfficiencyGiveTheInputPower) {
    switchUnits(true);
    enter("txtGeoCirculationPumpPower(0)", "7.5");
    enter("txtGeoCirculationPumpMotorEfficiency(0)", "75");
    // Input power is pump power over motor efficiency: 7.5 kW / 0.75 = 10.0 kW.
    EXPECT_EQ(text("lblGeoCirculationPumpInputPower(0)"), "10.0");
    struct Case {
        bool metric;
        const char* typed;
        bool accepted;
    };
    // The limit of 10000 applies in kW whichever units are typed. At 0.74571 kW per hP, 13410 hP
    // stays just below it, and 13411 hP comes to 10000.72 kW and is refused.
    const Case powers[] = {{true, "10000", true},
                           {true, "10000.1", false},
                           {false, "13410", true},  // 9999.97 kW
                           {false, "13411", false}};
    for (const Case& c : powers) {
        switchUnits(c.metric);
        type("txtGeoCirculationPumpPower(1)", c.typed);
        // A refused entry stores 0, so a stored value other than 0 means it was accepted. Index 1
        // is used here so that the pump at index 0 keeps its figures for the last step.
        EXPECT_EQ(geo().circulationPumpPower[1] != 0, c.accepted) << c.typed;
    }
    const Case efficiencies[] = {{true, "100", true}, {true, "100.1", false}, {true, "-1", false}};
    for (const Case& c : efficiencies) {
        type("txtGeoCirculationPumpMotorEfficiency(1)", c.typed);
        EXPECT_EQ(geo().circulationPumpMotorEfficiency[1] != 0, c.accepted) << c.typed;
    }
    // No motor efficiency: no input power.
    type("txtGeoCirculationPumpMotorEfficiency(0)", "0");
    leave("txtGeoCirculationPumpMotorEfficiency(0)");
    EXPECT_EQ(geo().circulationPumpInputPower[0], 0);
    EXPECT_EQ(text("lblGeoCirculationPumpInputPower(0)"), "0.0");
}

TEST_F(GeothermalTabTest, LeavingABoxTidiesAZeroAndMarksAChange) {
    // Save is switched off first, so that finding it enabled later can be put down to leaving the
    // box.
    control<QPushButton>("FISaveCommand").setEnabled(false);
    type("txtGeoAdditionalPower(0)", "");
    // An emptied box must stay empty while the user is still in it; the 0.0 is filled in on
    // leaving.
    EXPECT_EQ(shown("txtGeoAdditionalPower(0)"), "");
    leave("txtGeoAdditionalPower(0)");
    EXPECT_EQ(shown("txtGeoAdditionalPower(0)"), "0.0");
    EXPECT_TRUE(saveEnabled());
    enter("txtGeoAdditionalPower(0)", "12.345");  // a number keeps its text
    EXPECT_EQ(shown("txtGeoAdditionalPower(0)"), "12.345");
    EXPECT_EQ(geo().annualAdditionalPower[0], 12.345);
}

TEST_F(GeothermalTabTest, ACoolingTowerBurnsElectricityAlone) {
    EXPECT_EQ(combo("cbxHybridEquipmentType(0)").currentText(), "Cooling Tower");
    EXPECT_EQ(entries("cbxHybridFuelType(0)"), QStringList{"Electricity"});
    EXPECT_FALSE(box("txtHybridUnitEfficiency(0)").isEnabled());
    EXPECT_FALSE(label("lblHybridEfficiencyUnits(2)").isEnabled());
    EXPECT_TRUE(label("lblHybridOtherFuelUnits(0)").isHidden());
    EXPECT_TRUE(label("lblHybridOtherFuelUnits(2)").isHidden());
    // The heating list offers seven of the eight energy sources; Water is left out because it is
    // not a fuel.
    EXPECT_EQ(entries("cbxHybridFuelType(1)"),
              (QStringList{"Electricity", "Fuel Oil", "Natural Gas", "Propane", "Wood", "Coal",
                           "Biomass"}));
}

TEST_F(GeothermalTabTest, TheHeatingFuelNamesItsAmountAndUnit) {
    pick("cbxHybridFuelType(1)", "Natural Gas");
    EXPECT_EQ(hybrid().fuelType[1], "Natural Gas");
    EXPECT_FALSE(label("lblHybridOtherFuelUnits(1)").isHidden());
    // Label 1 carries the unit of the fuel amount and label 3 the fuel's name. The unit must also
    // follow a later change of unit system without a new pick.
    EXPECT_EQ(text("lblHybridOtherFuelUnits(1)"), "ft^3");
    EXPECT_EQ(text("lblHybridOtherFuelUnits(3)"), "Natural Gas");
    switchUnits(true);
    EXPECT_EQ(text("lblHybridOtherFuelUnits(1)"), "m^3");
    pick("cbxHybridFuelType(1)", "Electricity");
    EXPECT_EQ(text("lblHybridOtherFuel(1)"), "None");
    EXPECT_TRUE(label("lblHybridOtherFuelUnits(1)").isHidden());
    EXPECT_TRUE(label("lblHybridOtherFuelUnits(3)").isHidden());
}

TEST_F(GeothermalTabTest, ReselectingTheBoilerKeepsTheModelsFuelUntilOneIsPicked) {
    pick("cbxHybridFuelType(1)", "Coal");
    control<QPushButton>("FISaveCommand").setEnabled(false);
    // Picking the equipment again refills its fuel list, which puts the list back on its first
    // entry, Electricity. The model keeps Coal, and the label beside the amount follows the model,
    // not the list.
    pick("cbxHybridEquipmentType(1)", "Boiler");
    EXPECT_EQ(combo("cbxHybridFuelType(1)").currentText(), "Electricity");
    EXPECT_EQ(hybrid().fuelType[1], "Coal");
    EXPECT_EQ(text("lblHybridOtherFuelUnits(3)"), "Coal");
    EXPECT_TRUE(saveEnabled());
}

TEST_F(GeothermalTabTest, FuelAmountsFollowTheHeatingLoad) {
    // 400 h x 80 kBtu/h at 85 % burn 37647.06 kBtu: 36515.1 ft^3 of gas at 1.031 kBtu per ft^3.
    enter("txtHybridEqvFullLoadHours(1)", "400");
    enter("txtHybridInstalledCapacity(1)", "80");
    enter("txtHybridUnitEfficiency(1)", "85");
    pick("cbxHybridFuelType(1)", "Natural Gas");
    // The amount is already up to date after the pick, without a press of Calculate.
    EXPECT_EQ(text("lblHybridOtherFuel(1)"), "36515.1");
}

}  // namespace
