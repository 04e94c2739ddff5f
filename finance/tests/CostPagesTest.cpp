// The Utilities, Other Costs and Incentives tabs: prices and rates, CO2, building and
// equipment costs, and the tax incentives, in both unit systems.
#include "finance/tests/FinanceWindowFixture.h"

namespace {

// Opens the window but chooses no tab, so each test has to show its own first: 3 for Utilities, 4
// for Other Costs, 5 for Incentives.
class CostPagesTest : public FinanceWindowTest {
protected:
    void SetUp() override {
        FinanceWindowTest::SetUp();
        open();
    }
};

// --- Utilities ------------------------------------------------------------------------------

TEST_F(CostPagesTest, PricesAreKeptPerEnglishUnit) {
    showTab(3);
    EXPECT_EQ(text("lblFuel(6)"), "Biomass:");
    EXPECT_EQ(text("lblFuelRate(1)"), "SUMMER");
    EXPECT_EQ(text("lblSummerRateUnit(0)"), "$ / kWh");
    EXPECT_EQ(shown("txtSummerRate(2)"), "0.015");
    EXPECT_EQ(shown("txtWinterRate(7)"), "0.0015");
    switchUnits(true);
    EXPECT_EQ(text("lblSummerRateUnit(0)"), "$ / kWh");  // electricity is never converted
    EXPECT_EQ(shown("txtWinterRate(7)"), "0.0004");
    EXPECT_EQ(shown("txtSummerRate(0)"), "0.09");
    type("txtSummerRate(1)", "1");
    // The model keeps the price per English unit whatever the display, so 1 typed in metric is
    // stored as 3.785412. In cost, index 0 is the summer price and index 1 the winter price.
    EXPECT_DOUBLE_EQ(model().utility[1].cost[0], 3.785412);
    type("txtWinterRate(2)", "1");
    EXPECT_DOUBLE_EQ(model().utility[2].cost[1], 0.02831685);
    switchUnits(false);
    EXPECT_EQ(shown("txtSummerRate(1)"), "3.79");
    EXPECT_EQ(shown("txtWinterRate(2)"), "0.028");
    switchUnits(true);
    EXPECT_EQ(shown("txtSummerRate(1)"), "1.00");
    // Switching units only redraws. Had the rounded 3.79 been read back on the way, the stored
    // price would have drifted from 3.785412.
    EXPECT_DOUBLE_EQ(model().utility[1].cost[0], 3.785412);
}

TEST_F(CostPagesTest, ANegativeOrEmptyPriceIsZero) {
    showTab(3);
    type("txtSummerRate(3)", "-2");
    EXPECT_EQ(model().utility[3].cost[0], 0);
    EXPECT_EQ(shown("txtSummerRate(3)"), "0.0");
    // An empty box counts as 0 at once but stays empty, so a user can clear it and type on; "0.0"
    // appears when it is left. A negative price, by contrast, is replaced while typing.
    type("txtWinterRate(3)", "");
    EXPECT_EQ(model().utility[3].cost[1], 0);
    EXPECT_EQ(shown("txtWinterRate(3)"), "");
    // Disabled by hand, so that leaving the box is what turns it on again.
    control<QPushButton>("FISaveCommand").setEnabled(false);
    leave("txtWinterRate(3)");
    EXPECT_EQ(shown("txtWinterRate(3)"), "0.0");
    EXPECT_TRUE(saveEnabled());
    enter("txtWinterRate(4)", "1.5");
    EXPECT_EQ(shown("txtWinterRate(4)"), "1.5");
}

TEST_F(CostPagesTest, TheInflationBoxFollowsTheSourceChosen) {
    showTab(3);
    EXPECT_EQ(combo("cbxEnergyInflationRate").currentText(), "Electricity");
    // Box 1 belongs to the energy source chosen in the list and changes with it; box 0 is the
    // discount rate, which is the same for every source.
    EXPECT_EQ(shown("txtInflationRate(1)"), "3.0");
    EXPECT_EQ(shown("txtInflationRate(0)"), "4.0");
    pick("cbxEnergyInflationRate", "Coal");
    EXPECT_EQ(model().currentUtility, 5);
    EXPECT_EQ(shown("txtInflationRate(1)"), "4.0");
    type("txtInflationRate(1)", "6.5");
    EXPECT_EQ(model().utility[5].inflationRate, 6.5);
    // The edit must land only in the source chosen, so electricity keeps its 3.0.
    EXPECT_EQ(model().utility[0].inflationRate, 3.0);
    type("txtInflationRate(0)", "-1");
    EXPECT_EQ(model().discountRate, 0);
    EXPECT_EQ(shown("txtInflationRate(0)"), "0.0");
    // A text that names no source keeps the source.
    combo("cbxEnergyInflationRate").setEditText("Peat");
    // Setting the edit text does not send this signal, so the test sends it itself, with -1 as the
    // index of no entry.
    emit combo("cbxEnergyInflationRate").activated(-1);
    EXPECT_EQ(model().currentUtility, 5);
    EXPECT_EQ(shown("txtInflationRate(1)"), "6.5");
}

// --- Other Costs ----------------------------------------------------------------------------

TEST_F(CostPagesTest, OtherCostsInBothUnitSystems) {
    showTab(4);
    const char* english[][2] = {
        {"txtEmissions(0)", "1.5"},         {"txtEmissions(1)", "20.00"},
        {"txtEmissions(2)", "2"},           {"txtMechanicalRoom(2)", "10,000"},
        {"txtMechanicalRoom(0)", "160.00"}, {"txtMechanicalRoom(1)", "1.25"},
        {"txtEquipmentCosts(0)", "5.50"},   {"txtEquipmentCosts(1)", "0.10"},
        {"txtEquipmentCosts(2)", "0.05"}};
    for (const auto& [name, value] : english) EXPECT_EQ(shown(name), value) << name;
    switchUnits(true);
    // Areas are divided by 10.76 and costs per area multiplied by it: 10,000 becomes 929 and 5.50
    // becomes 59.18. The delay has no unit to convert and stays 2.
    const char* metric[][2] = {{"txtEmissions(0)", "0.7"},
                               {"txtEmissions(1)", "22.05"},
                               {"txtEmissions(2)", "2"},
                               {"txtMechanicalRoom(2)", "929"},
                               {"txtMechanicalRoom(0)", "1721.60"},
                               {"txtMechanicalRoom(1)", "13.45"},
                               {"txtEquipmentCosts(0)", "59.18"}};
    for (const auto& [name, value] : metric) EXPECT_EQ(shown(name), value) << name;
    type("txtEmissions(0)", "0.7");
    // The box showed 0.7 for a stored 1.5, but typing 0.7 stores exactly that: 0.7 x 2.2046225 =
    // 1.54323575, not the old 1.5.
    EXPECT_DOUBLE_EQ(model().emissionsData.rate, 1.54323575);
    type("txtMechanicalRoom(2)", "12,000");
    // The thousands separator is accepted: 12,000 x 10.76 = 129120.
    EXPECT_DOUBLE_EQ(model().floorSpace, 129120);
}

TEST_F(CostPagesTest, TheTypeAndFuelListsChooseTheCatalogueEntry) {
    showTab(4);
    // Choosing a type also refills the fuel list, so the type has to be picked before the fuel.
    pick("cbxSystemMaintenanceType", "Gas-Fired Heat Pump");
    EXPECT_EQ(entries("cbxMaintenanceFuelType"), (QStringList{"Natural Gas", "Propane"}));
    EXPECT_EQ(combo("cbxMaintenanceFuelType").currentText(), "Natural Gas");
    EXPECT_EQ(shown("txtEquipmentCosts(0)"), "3.50");
    EXPECT_EQ(shown("txtEquipmentCosts(1)"), "0.19");
    pick("cbxSystemMaintenanceType", "Boiler");
    pick("cbxMaintenanceFuelType", "Biomass");
    EXPECT_EQ(model().currentCostSystem, 1);
    EXPECT_EQ(model().currentCostFuel, 7);
    EXPECT_EQ(shown("txtEquipmentCosts(2)"), "0.10");
    pick("cbxSystemMaintenanceType", "Cooling Tower");
    EXPECT_EQ(entries("cbxMaintenanceFuelType"), QStringList{"Electricity"});
    EXPECT_EQ(shown("txtEquipmentCosts(0)"), "1.50");

    // An edit lands in the entry that the list texts name; "Chiller" is entry 6, not listed.
    pick("cbxSystemMaintenanceType", "Air-cooled Chiller");
    type("txtEquipmentCosts(0)", "4");
    EXPECT_EQ(model().systemTypeCosts[7].installationCost[0], 4);
    // The neighbouring entry with the similar name keeps its built-in cost, which shows that the
    // whole text is matched, not a part of it.
    EXPECT_EQ(model().systemTypeCosts[6].installationCost[0], 3.0);
    combo("cbxSystemMaintenanceType").setEditText("Chiller");
    type("txtEquipmentCosts(0)", "4.5");
    EXPECT_EQ(model().systemTypeCosts[6].installationCost[0], 4.5);
    // This text names no entry at all, so the edit goes to the entry used last, still 6, where 5
    // replaces the 4.5.
    combo("cbxSystemMaintenanceType").setEditText("Heat Exchanger");
    type("txtEquipmentCosts(0)", "5");
    EXPECT_EQ(model().systemTypeCosts[6].installationCost[0], 5);
}

TEST_F(CostPagesTest, OtherCostsEntriesAndTheirFallbacks) {
    showTab(4);
    type("txtEmissions(0)", "");
    EXPECT_EQ(model().emissionsData.rate, 0);
    leave("txtEmissions(0)");
    EXPECT_EQ(shown("txtEmissions(0)"), "0.0");
    // An empty emission cost falls back to 1.0, not to 0 as the rate does, and the box stays empty
    // even after it is left.
    type("txtEmissions(1)", "");
    EXPECT_EQ(model().emissionsData.cost, 1.0);
    leave("txtEmissions(1)");
    EXPECT_EQ(shown("txtEmissions(1)"), "");
    struct Case {
        const char* typed;
        int16_t delay;
        const char* shown;
    };
    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. A negative delay becomes 0.
    // A text that is no number gives 2 and stays in the box; as the row before it stored 0, the 2
    // is a fallback and not the value from before.
    const Case delays[] = {{"2.5", 2, "2"}, {"3.5", 4, "4"}, {"-1", 0, "0"}, {"x", 2, "x"}};
    for (const Case& c : delays) {
        type("txtEmissions(2)", c.typed);
        EXPECT_EQ(model().emissionsData.delay, c.delay) << c.typed;
        EXPECT_EQ(shown("txtEmissions(2)"), c.shown) << c.typed;
    }
    type("txtMechanicalRoom(2)", "12,000");
    EXPECT_EQ(model().floorSpace, 12000);
    type("txtMechanicalRoom(2)", "-5");
    EXPECT_EQ(model().floorSpace, 0);
    EXPECT_EQ(shown("txtMechanicalRoom(2)"), "0");
    control<QPushButton>("FISaveCommand").setEnabled(false);
    // Leaving a box counts as a change even when nothing was typed in it.
    leave("txtMechanicalRoom(1)");
    EXPECT_TRUE(saveEnabled());
}

// --- Incentives -----------------------------------------------------------------------------

TEST_F(CostPagesTest, TaxIncentives) {
    showTab(5);
    EXPECT_EQ(text("lblFinanceTitle(1)"), " Tax Incentives");
    EXPECT_EQ(text("lblTaxCreditUnits(1)"), "$ / Project");
    EXPECT_TRUE(box("txtTaxCredit(2)").isHidden());
    EXPECT_EQ(shown("txtTaxCredit(1)"), "0.00");
    // 100 % is the highest percentage accepted. Anything above it is stored as 0, not cut down to
    // 100, as the 100.5 below shows.
    type("txtTaxCredit(0)", "100");
    EXPECT_EQ(model().taxData.percentageTaxCredit, 100);
    type("txtTaxCredit(0)", "100.5");
    EXPECT_EQ(model().taxData.percentageTaxCredit, 0);
    EXPECT_EQ(shown("txtTaxCredit(0)"), "0.0");
    enter("txtTaxCredit(0)", "35");
    EXPECT_EQ(shown("txtTaxCredit(0)"), "35");
    type("txtTaxCredit(1)", "12,500");
    EXPECT_EQ(model().taxData.fixedTaxCredit, 12500);
    type("txtTaxCredit(1)", "-1");
    EXPECT_EQ(shown("txtTaxCredit(1)"), "0.00");
    // An emptied box is filled with "0.00" again when it is left.
    type("txtTaxCredit(1)", "");
    leave("txtTaxCredit(1)");
    EXPECT_EQ(shown("txtTaxCredit(1)"), "0.00");
}

TEST_F(CostPagesTest, TaxCreditsLowerTheGeothermalInstallationAtTheNextCalculate) {
    // Installation before credits: 5.5 $/ft^2 x 10000 ft^2 of floor space = 55000; with 30 %
    // and $1000 off it becomes 55000 x 0.7 - 1000 = 37500.
    showTab(5);
    // The order of the two credits matters: the percentage comes off first, then the fixed sum.
    // The other way round, (55000 - 1000) x 0.7 would give 37800.
    enter("txtTaxCredit(0)", "30");
    enter("txtTaxCredit(1)", "1000");
    showTab(0);
    // The credits reach the Results tab through this calculation, which has to come after both
    // entries.
    calculate();
    EXPECT_EQ(text("lblGeothermalCosts(9)"), "37,500.00");
}

}  // namespace
