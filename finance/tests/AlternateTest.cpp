/*
 * Checks the yearly energy, CO2, annual cost and life-cycle calculations for alternate systems,
 * the texts made from them, and the search for units whose zero efficiency hides their energy use.
 * The calculations form a chain: each writes its results into the system and the model, where the
 * next one reads them. Some tests run the chain from the start, while others fill in intermediate
 * results by hand and begin further along, so they must also set the totals that an earlier step
 * would have left. Many expected figures rest on the prices, rates and catalogue entries of the
 * built-in model, and change with them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "finance/AlternateCosts.h"
#include "finance/AlternateEnergy.h"
#include "finance/AlternateLifecycle.h"
#include "finance/FinanceDisplay.h"
#include "finance/ZeroEfficiencies.h"
#include "finance/tests/BuiltInModel.h"

namespace finance {
namespace {

// Each test gets its own fixture and model, so changes do not carry over. The reference to the
// first alternate relies on the base class having built the model before these members are
// initialised.
class AlternateTest : public testing::BuiltInModel {
protected:
    SystemDetails& alt = model.alternateSystem[0];
    ConventionalAmountsView amounts;
    ResultsView results;
};

TEST_F(AlternateTest, AZeroEfficiencyIsNamedWhereItCountsNoEnergy) {
    // The text in what labels a failure, since all cases share the same checks; named tells
    // whether the heater should be reported.
    struct Case {
        const char* what;
        const char* fuel;
        int16_t hours;
        double capacity, efficiency;
        bool named;
    };
    // A unit is named only if its efficiency is 0 while its hours, its capacity and a known energy
    // source all call for energy. Each of the last four rows breaks just one of these conditions.
    const Case cases[] = {
        {"electric", "Electricity", 1000, 60, 0, true},
        {"fuel-fired", "Natural Gas", 1000, 60, 0, true},
        {"rated", "Electricity", 1000, 60, 3, false},
        {"no hours", "Electricity", 0, 60, 0, false},
        {"no capacity", "Fuel Oil", 1000, 0, 0, false},
        {"no energy source", "Water", 1000, 60, 0, false},
    };
    // The alternate's cooler is rated: only its heater can be named.
    model.alternateSystem[2].unitEfficiency[0] = 3;
    // Each pass overwrites all four heater fields, so no case depends on the one before.
    for (const Case& c : cases) {
        SystemDetails& heater = model.alternateSystem[2];
        heater.fuelType[1] = c.fuel;
        heater.eqvFullLoadHours[1] = c.hours;
        heater.installedCapacity[1] = c.capacity;
        heater.unitEfficiency[1] = c.efficiency;
        const std::vector<ZeroEfficiency> found = ZeroEfficiencies(model);
        // An assertion that stops the test, because the lines below read found[0], which an empty
        // list does not have.
        ASSERT_EQ(found.size(), c.named ? 1u : 0u) << c.what;
        if (!c.named) continue;
        // Compares addresses: the entry must point at the system inside the model, not at a copy.
        EXPECT_EQ(found[0].system, &heater) << c.what;
        // Counted from 0 here; the window adds 1 when it names the alternate.
        EXPECT_EQ(found[0].alternate, 2) << c.what;
        EXPECT_EQ(found[0].mode, 1) << c.what;
    }
    // Both efficiencies 0: the load it carries is still costed as free, so it is named; the
    // cooler, without hours or capacity, asks for no energy.
    SystemDetails& unset = model.alternateSystem[2];
    unset.fuelType[1] = "Electricity";
    unset.eqvFullLoadHours[1] = 1000;
    unset.installedCapacity[1] = 60;
    // Clears both modes, including the cooler's rating of 3 set above.
    unset.unitEfficiency = {};
    ASSERT_EQ(ZeroEfficiencies(model).size(), 1u);
    EXPECT_EQ(ZeroEfficiencies(model)[0].mode, 1);
    // Without hours the heater drops out, so the geothermal check below starts from an empty list.
    unset.eqvFullLoadHours[1] = 0;
    EXPECT_TRUE(ZeroEfficiencies(model).empty());

    // The geothermal heat pump too.
    model.geoSystem.eqvFullLoadHours[0] = 1000;
    model.geoSystem.installedCapacity[0] = 60;
    const std::vector<ZeroEfficiency> found = ZeroEfficiencies(model);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].system, &model.geoSystem);
    // -1 stands for a system that is not an alternate; the window then adds no number to the name.
    EXPECT_EQ(found[0].alternate, -1);
}

// Follows electric units from their inputs to the displayed text, with cooling rated and heating
// left without an efficiency.
TEST_F(AlternateTest, ElectricEnergyWithAndWithoutEfficiency) {
    alt.eqvFullLoadHours[0] = 1000;
    alt.installedCapacity[0] = 68.24;
    alt.unitEfficiency[0] = 2;
    alt.annualAdditionalPower[0] = 1;
    alt.eqvFullLoadHours[1] = 500;
    alt.installedCapacity[1] = 100;
    alt.annualAdditionalPower[1] = 1.5;  // efficiency 0: only the additional power
    CalcAltAnnualEnergy(model);
    // The 6.824 is the efficiency 2 times 3.412 kBtu per kWh, which makes 10 kW for the unit and 1
    // kW of additional power over 1000 hours.
    EXPECT_NEAR(alt.annualPower[0], 11000, 1e-9);  // (68.24 / 6.824 + 1) x 1000
    // 1.5 kW over 500 hours; the capacity of 100 adds nothing, and the zero efficiency must not
    // lead to a division.
    EXPECT_EQ(alt.annualPower[1], 750);
    EXPECT_NEAR(alt.totalAnnualPower, 11750, 1e-9);
    // An electric unit's use is counted as power, so its fuel amount is 0 and its fuel label reads
    // None.
    EXPECT_EQ(alt.annualFuelAmount[0], 0);

    ShowAltAnnualEnergy(model, false, amounts);
    EXPECT_EQ(amounts.lblAltPower[0], "11,000.0");
    EXPECT_EQ(amounts.lblAltPower[2], "11,750.0");
    EXPECT_EQ(amounts.lblAltOtherFuel[0], "None");
}

TEST_F(AlternateTest, FuelFiredEnergyFuelAndWater) {
    alt.fuelType[1] = "Natural Gas";
    alt.eqvFullLoadHours[1] = 1000;
    alt.installedCapacity[1] = 100;
    alt.unitEfficiency[1] = 0.8;
    alt.annualAdditionalPower[1] = 0.5;
    alt.eqvFullLoadHours[0] = 1000;
    alt.installedCapacity[0] = 120;
    alt.waterUsage[0] = 3;
    CalcAltAnnualEnergy(model);
    // Only the additional power, 0.5 kW over 1000 hours; the heat itself comes from the gas.
    EXPECT_EQ(alt.annualPower[1], 500);
    // 100,000 kBtu of heat at efficiency 0.8 needs 125,000 kBtu of gas, and 1.031 kBtu per cubic
    // foot makes that about 121,241.5 cubic feet.
    EXPECT_DOUBLE_EQ(alt.annualFuelAmount[1], 1000 * 100 / 0.8 / 1.031);
    // Equals 3 x (120 / 12) x 60 x 1000: a flow per minute for each ton of 12 kBtu/h, over 1000
    // hours.
    EXPECT_EQ(alt.annualWaterAmount[0], 1800000);
    EXPECT_EQ(alt.totalAnnualWaterAmount, 1800000);

    ShowAltAnnualEnergy(model, false, amounts);
    EXPECT_EQ(amounts.lblAltOtherFuel[1], "121,241.5");
    EXPECT_EQ(amounts.lblAltRequiredWater[0], "1,800,000.0");
    EXPECT_EQ(amounts.lblAltRequiredWater[2], "1,800,000.0");
    // The same amounts shown again in metric without a new calculation: the conversion belongs to
    // the display.
    ShowAltAnnualEnergy(model, true, amounts);
    EXPECT_EQ(amounts.lblAltOtherFuel[1], "3,433.2");  // m^3
    EXPECT_EQ(amounts.lblAltRequiredWater[2], "6,813,741.6");
}

TEST_F(AlternateTest, MetricFuelLabels) {
    alt.fuelType[1] = "Coal";
    alt.eqvFullLoadHours[1] = 1200;
    alt.installedCapacity[1] = 100;
    alt.unitEfficiency[1] = 0.5;
    CalcAltAnnualEnergy(model);
    EXPECT_DOUBLE_EQ(alt.annualFuelAmount[1], 10);  // 240,000 kBtu / 12 kBtu per lb / 2000
    ShowAltAnnualEnergy(model, true, amounts);
    EXPECT_EQ(amounts.lblAltOtherFuel[0], "None");
    // The 10 tons are short tons of 2000 lb, about 0.907 tonnes each.
    EXPECT_EQ(amounts.lblAltOtherFuel[1], "9.1");  // tonnes

    // A fuel name the tables do not hold has no amount, and its label says so.
    amounts.lblAltOtherFuel[1] = "left over";
    alt.fuelType[1] = "Torf";
    CalcAltAnnualEnergy(model);
    ShowAltAnnualEnergy(model, true, amounts);
    // The 10 tons of the coal run must be replaced by 0, not left standing.
    EXPECT_EQ(alt.annualFuelAmount[1], 0);
    EXPECT_EQ(amounts.lblAltOtherFuel[1], "0.0");
}

// The alternate's data stay in place and only the count is 0, so the calculations must go by the
// count.
TEST_F(AlternateTest, NoAlternatesChangesNothing) {
    alt.eqvFullLoadHours[0] = 1000;
    alt.annualAdditionalPower[0] = 1;
    // A marker value: had the alternate been calculated, its 1 kW over 1000 hours would have put
    // 1000 here.
    alt.annualPower[0] = 42;
    model.numberOfAlternateSystems = 0;
    CalcAltAnnualEnergy(model);
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    CalcAltLifecycleCosts(model);
    EXPECT_EQ(alt.annualPower[0], 42);
    EXPECT_EQ(alt.annualCO2Amount[0], 0);
    EXPECT_EQ(model.altLifecycleCosts[0].Total, 0);
}

TEST_F(AlternateTest, ElectricityPricedBySeason) {
    model.utility[0].cost[0] = 0.1;
    model.utility[0].cost[1] = 0.08;
    alt.annualPower[0] = 10000;
    alt.annualPower[1] = 5000;
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    EXPECT_EQ(alt.annualOtherEnergyCost[0], 0);
    EXPECT_EQ(alt.annualOtherEnergyCO2Amount[1], 0);
    // Cooling takes the summer price and heating the winter price: 10,000 x 0.1 + 5,000 x 0.08.
    EXPECT_DOUBLE_EQ(model.altAnnualCosts[0].Energy, 1400);
    // 15,000 kWh at 0.00075 tons each; the cost below is 20 $ per ton.
    EXPECT_DOUBLE_EQ(alt.totalAnnualCO2Amount, 11.25);
    EXPECT_DOUBLE_EQ(model.altAnnualCosts[0].CO2Emissions, 225);
}

TEST_F(AlternateTest, FuelsPricedAndEmittedByTheirSources) {
    // Biomass is source 6 and water source 7, so an index one too high would give 9,900 instead of
    // 3,000.
    model.utility[6].cost[1] = 30;
    model.utility[7].cost[1] = 99;  // water must not price biomass
    alt.fuelType[1] = "Biomass";
    alt.annualFuelAmount[1] = 100;
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    EXPECT_DOUBLE_EQ(alt.annualOtherEnergyCost[1], 3000);
    // Biomass is priced like any fuel but counted without CO2.
    EXPECT_EQ(alt.annualOtherEnergyCO2Amount[1], 0);

    alt.fuelType[1] = "Natural Gas";
    alt.annualFuelAmount[1] = 100000;
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    EXPECT_DOUBLE_EQ(alt.annualOtherEnergyCO2Amount[1], 6.518);
    EXPECT_DOUBLE_EQ(alt.annualOtherEnergyCost[1], 1500);  // 0.015 $ per ft^3

    alt.fuelType[1] = "Torf";  // another locale's name
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    // Both results must fall back to 0 from the 6.518 and 1,500 of the gas run.
    EXPECT_EQ(alt.annualOtherEnergyCO2Amount[1], 0);
    EXPECT_EQ(alt.annualOtherEnergyCost[1], 0);
}

TEST_F(AlternateTest, MaintenanceFromTheFirstEntryOfTheEquipmentName) {
    // The power only shows that the cooler is in use; the cost itself comes from the floor area,
    // 10,000 ft^2 x 0.5.
    alt.annualPower[0] = 1000;
    CalcAltAnnualCosts(model);
    EXPECT_DOUBLE_EQ(alt.annualMaintenanceCost[0], 5000);  // air-cooled chiller, 0.5 $/ft^2
    EXPECT_EQ(alt.annualMaintenanceCost[1], 0);            // neither power nor fuel

    // The first entry of the name has no slot for the fuel: a later entry of the same name
    // is not consulted, and nothing is left from the run before.
    model.systemTypeCosts[7].fuelType[0] = "Strom";
    model.systemTypeCosts[10].name = "Air-cooled Chiller";
    CalcAltAnnualCosts(model);
    EXPECT_EQ(alt.annualMaintenanceCost[0], 0);
}

TEST_F(AlternateTest, AnnualTotalsPerModeAndTogether) {
    alt.annualPower[0] = 10000;
    alt.fuelType[1] = "Propane";
    alt.annualFuelAmount[1] = 1000;
    alt.annualWaterAmount[0] = 20000;
    alt.installationArea[0] = 200;
    CalcAltCO2(model);
    CalcAltAnnualCosts(model);
    ShowAltAnnualTotals(model, results);
    // 200 ft^2 of mechanical room at 1.25 $ each; the heater has no area and so no lease.
    EXPECT_EQ(alt.annualMechanicalRoomLeaseCost[0], 250);
    EXPECT_EQ(alt.annualMechanicalRoomLeaseCost[1], 0);
    // Cooling: 900 power + 150 CO2 + 30 water + 5000 maintenance + 250 lease.
    EXPECT_NEAR(alt.annualTotalCost[0], 6330, 1e-9);
    // Heating: 3500 propane + 20 x 13.4442 / 2 CO2 + 2500 boiler maintenance.
    EXPECT_NEAR(alt.annualTotalCost[1], 6000 + 1000 * 13.444187 / 100, 1e-5);
    const AnnualCosts& costs = model.altAnnualCosts[0];
    // The same money summed two ways, by mode in the system and by kind of cost in the model, must
    // agree.
    EXPECT_NEAR(alt.totalAnnualTotalCost, alt.annualTotalCost[0] + alt.annualTotalCost[1], 1e-9);
    EXPECT_NEAR(costs.Total, alt.totalAnnualTotalCost, 1e-9);
    // Annual and life-cycle figures share this one array of labels: 0, 3, 4 and 12 are annual
    // here, while the life-cycle tests read 7 and 9 to 11.
    EXPECT_EQ(results.lblAlternateCosts[0], MoneyText(costs.Energy));
    EXPECT_EQ(results.lblAlternateCosts[3], "250.00");
    EXPECT_EQ(results.lblAlternateCosts[12], "30.00");
    EXPECT_EQ(results.lblAlternateCosts[4], MoneyText(costs.Total));
}

TEST_F(AlternateTest, InstallationAndSalvageFromTheCatalogue) {
    alt.installationArea[0] = 250;
    alt.equipmentName[1] = "Kessel";  // not in the catalogue
    alt.installationArea[1] = 100;
    // A leftover value that the calculation has to clear, as a name missing from the catalogue has
    // no salvage.
    alt.lifeCycleSalvageCost[1] = 777;
    CalcAltLifecycleCosts(model);
    ShowAltLifecycleTotals(model, results);
    // 30,000 for the chiller by floor area plus 40,000 for its 250 ft^2 of room. The unknown
    // boiler below is charged for its room alone.
    EXPECT_DOUBLE_EQ(alt.lifecycleInstallationCost[0], 10000 * 3.0 + 250 * 160);
    EXPECT_DOUBLE_EQ(alt.lifecycleInstallationCost[1], 100 * 160);
    // The salvage of 600 falls in the last of 20 years, so it is discounted at 4 % over 19 years,
    // to about 284.79.
    EXPECT_NEAR(alt.lifeCycleSalvageCost[0], 600 / std::pow(1.04, 19), 1e-6);
    EXPECT_EQ(alt.lifeCycleSalvageCost[1], 0);
    EXPECT_EQ(model.altLifecycleCosts[0].Installation, 86000);
    EXPECT_EQ(model.altLifecycleCosts[0].InstallationAfterIncentives, 0);
    EXPECT_EQ(results.lblAlternateCosts[9], "86,000.00");
    EXPECT_EQ(results.lblAlternateCosts[10], "(284.79)");

    model.numberOfYears = 1;
    CalcAltLifecycleCosts(model);
    // With a single year the discount exponent is 0, so the full 600 remains.
    EXPECT_DOUBLE_EQ(alt.lifeCycleSalvageCost[0], 600);
}

TEST_F(AlternateTest, LifecycleTotalsAddUp) {
    model.taxData.percentageTaxCredit = 50;  // never applies to alternates
    // The annual steps are not run here, so the yearly costs and the totals the life-cycle step
    // reads are entered by hand.
    alt.annualPowerCost[0] = 1000;
    alt.totalAnnualPowerCost = 1000;
    alt.fuelType[1] = "Fuel Oil";
    alt.annualOtherEnergyCost[1] = 500;
    alt.annualCO2Cost[1] = 100;
    model.altAnnualCosts[0].CO2Emissions = 100;
    alt.annualMaintenanceCost[0] = 200;
    alt.annualMechanicalRoomLeaseCost[1] = 50;
    alt.annualWaterCost[0] = 10;
    alt.totalAnnualWaterCost = 10;
    CalcAltLifecycleCosts(model);
    ShowAltLifecycleTotals(model, results);

    const LifeCycleCosts& costs = model.altLifecycleCosts[0];
    // Each yearly cost is multiplied by the sum of ((1 + inflation) / (1 + discount))^k for k from
    // 0 to 19. Electricity at 3 % on 4 % gives 18.2743 for 1000 a year, fuel oil 29.3072 for 500.
    EXPECT_NEAR(costs.Energy, 18274.30 + 14653.60, 0.01);
    EXPECT_NEAR(costs.CO2Emissions, 1217.24, 0.005);
    EXPECT_NEAR(alt.lifecycleOtherEnergyCost[1], 14653.60, 0.005);  // fuel oil: 8 % on 4 %
    // Salvage is the one term subtracted, being money returned.
    EXPECT_NEAR(costs.Total,
                costs.Energy + costs.CO2Emissions + costs.Installation + costs.Maintenance +
                    costs.MechanicalRoomLease - costs.Salvage + costs.Water,
                1e-6);
    EXPECT_NEAR(alt.totalLifeCycleTotalCost, costs.Total, 1e-6);
    EXPECT_EQ(costs.InstallationAfterIncentives, 0);
    EXPECT_EQ(results.lblAlternateCosts[11], MoneyText(costs.Total));
    EXPECT_EQ(results.lblAlternateCosts[7], MoneyText(costs.Maintenance));
}

// Parentheses mark a salvage value as a deduction from the costs, not as a negative number: a
// negative one keeps its minus sign, and zero stays plain.
TEST(SalvageText, PositiveInParentheses) {
    EXPECT_EQ(SalvageText(12345), "(12,345.00)");
    EXPECT_EQ(SalvageText(0), "0.00");
    EXPECT_EQ(SalvageText(-5), "-5.00");
}

}  // namespace
}  // namespace finance
