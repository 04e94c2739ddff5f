/*
 * Checks the yearly and life-cycle cost calculations for a geothermal system and the hybrid
 * equipment beside it. Each test writes inputs into one model, runs one or more Calc functions
 * that store their results in that same model, and compares those fields or the label texts made
 * from them. Energy feeds CO2 and annual costs, which in turn feed the life-cycle costs, so many
 * tests fill in an intermediate value by hand and skip the stages before it. Index 0 is cooling
 * and index 1 heating; in the energy labels, index 2 is the sum of both.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "finance/GeothermalCosts.h"
#include "finance/GeothermalEnergy.h"
#include "finance/GeothermalLifecycle.h"
#include "finance/tests/BuiltInModel.h"
#include "runtime/RunTimeError.h"

namespace finance {
namespace {

// GoogleTest builds a new fixture object for each TEST_F, so no value passes from one test to the
// next. Within a test the model persists between calculations, and several tests use that to show
// that a second run replaces the results of the first.
class GeothermalTest : public testing::BuiltInModel {
protected:
    // These are references into the inherited model, which is constructed before them, so a value
    // written through geo or hybrid is the one the calculations read. As plain members they would
    // be copies, and the tests would set values the calculations never see.
    SystemDetails& geo = model.geoSystem;
    SystemDetails& hybrid = model.hybridSystem;
    GeothermalAmountsView amounts;
    ResultsView results;
};

// Input power is pump power over the efficiency as a fraction: 7.5 / 0.85 = 8.8235, shown with one
// decimal.
TEST_F(GeothermalTest, PumpInputPowerFromMotorEfficiency) {
    geo.circulationPumpPower[0] = 7.5;
    geo.circulationPumpMotorEfficiency[0] = 85;
    CalcGeoPumpInputPower(model, 0, amounts);
    EXPECT_NEAR(geo.circulationPumpInputPower[0], 8.8235294, 1e-6);
    EXPECT_EQ(amounts.lblGeoCirculationPumpInputPower[0], "8.8");

    geo.circulationPumpPower[1] = 7.5;
    // A leftover value, so that the 0 expected below has to be written by the call.
    geo.circulationPumpInputPower[1] = 3;
    CalcGeoPumpInputPower(model, 1, amounts);  // efficiency 0: no division
    EXPECT_EQ(geo.circulationPumpInputPower[1], 0);
    EXPECT_EQ(amounts.lblGeoCirculationPumpInputPower[1], "0.0");

    // Without recalculation the stored value is only shown; a recalculation would give 0 again, as
    // the efficiency is still 0. The text "4.3" also fixes the rounding: an exact half such as
    // 4.25 goes up, not to the even digit.
    geo.circulationPumpInputPower[1] = 4.25;
    CalcGeoPumpInputPower(model, 1, amounts, /*recalculate=*/false);
    EXPECT_EQ(geo.circulationPumpInputPower[1], 4.25);
    EXPECT_EQ(amounts.lblGeoCirculationPumpInputPower[1], "4.3");

    try {
        CalcGeoPumpInputPower(model, 2, amounts);
        // Without this line a call that throws nothing would pass the test, because the check in
        // the handler would never run.
        FAIL() << "no error";
    } catch (const runtime::RunTimeError& e) {
        EXPECT_EQ(e.number(), runtime::kSubscriptOutOfRange);
    }
}

// Energy is the hours times the electric load: 120 / (4 x 3.412) = 8.7925 kW for the heat pump
// plus 2 + 0.5 kW gives 11.2925 kW, over 1000 hours 11292.5 kWh. The 3.412 turns kBtu into kWh.
TEST_F(GeothermalTest, AnnualEnergyOfTheHeatPumpsAndTheirPumps) {
    geo.installedCapacity[0] = 120;
    geo.unitEfficiency[0] = 4.0;
    geo.eqvFullLoadHours[0] = 1000;
    geo.circulationPumpInputPower[0] = 2;
    geo.annualAdditionalPower[0] = 0.5;
    // Heating without an efficiency: only the pump and the additional power count.
    geo.installedCapacity[1] = 90;
    geo.eqvFullLoadHours[1] = 800;
    geo.circulationPumpInputPower[1] = 1;
    geo.annualAdditionalPower[1] = 0.25;
    hybrid.eqvFullLoadHours[0] = 200;
    hybrid.annualAdditionalPower[0] = 3;  // cooling tower fans, no efficiency

    CalcGeoAnnualEnergy(model);
    ShowGeoAnnualEnergy(model, false, amounts);

    // 120 / (4 x 3.412) x 1000 + 2.5 x 1000
    EXPECT_NEAR(geo.annualPower[0], 11292.497069, 1e-6);
    // (1 + 0.25) x 800 hours. The 90 kBtu/h add nothing because their efficiency is 0, which would
    // otherwise be a divisor.
    EXPECT_EQ(geo.annualPower[1], 1000);
    EXPECT_EQ(hybrid.annualPower[0], 600);
    // The model's totals join both systems: 11292.5 geothermal and 600 hybrid for cooling, with
    // the 1000 for heating added at index 2.
    EXPECT_NEAR(model.geoTotalPower[0], 11892.497069, 1e-6);
    EXPECT_NEAR(model.geoTotalPower[2], 12892.497069, 1e-6);
    EXPECT_EQ(model.geoTotalPower[3], 0);
    EXPECT_EQ(geo.annualPower[2], 0);
    EXPECT_EQ(hybrid.annualFuelAmount[2], 0);
    EXPECT_EQ(amounts.lblTotalGeothermalPower[0], "11292.5");
    // This total is geothermal alone, 11292.5 + 1000. The seasonal total below also holds the 600
    // of the hybrid, hence 12892.5.
    EXPECT_EQ(amounts.lblTotalGeothermalPower[2], "12292.5");
    EXPECT_EQ(amounts.lblTotalExtraPower[0], "600.0");
    EXPECT_EQ(amounts.lblSeasonalTotalAnnualPower[2], "12892.5");
    EXPECT_EQ(amounts.lblHybridOtherFuel[0], "None");
}

TEST_F(GeothermalTest, HybridFuelAndWater) {
    hybrid.fuelType[1] = "Natural Gas";
    hybrid.installedCapacity[1] = 200;
    // The efficiency is a fraction, not a percentage, and the fuel amount is divided by it.
    hybrid.unitEfficiency[1] = 0.8;
    hybrid.eqvFullLoadHours[1] = 500;
    hybrid.annualAdditionalPower[1] = 0.5;
    hybrid.waterUsage[0] = 3;
    hybrid.installedCapacity[0] = 120;
    hybrid.eqvFullLoadHours[0] = 1000;

    CalcGeoAnnualEnergy(model);
    // 500 x 200 / 0.8 / 1.031 ft^3; a fuel-fired unit adds only its additional power.
    EXPECT_NEAR(hybrid.annualFuelAmount[1], 121241.5131, 1e-4);
    // 0.5 x 500 hours. The capacity of 200 must not appear here as electricity, since it is
    // already counted as fuel.
    EXPECT_EQ(hybrid.annualPower[1], 250);
    // 3 x (120 / 12) x 60 x 1000: usage per minute and ton of cooling, 12 kBtu/h to the ton, 60
    // minutes, 1000 hours. The heating unit has no usage set, so the total is the same.
    EXPECT_EQ(hybrid.annualWaterAmount[0], 1800000);
    EXPECT_EQ(hybrid.totalAnnualWaterAmount, 1800000);

    // With true the labels are metric: 121241.5 ft^3 x 0.0283168 is 3433.2, and 1,800,000 gallons
    // x 3.785412 is 6813741.6. With false, further down, the amounts appear unconverted.
    ShowGeoAnnualEnergy(model, true, amounts);
    EXPECT_EQ(amounts.lblHybridOtherFuel[1], "3433.2");         // m^3
    EXPECT_EQ(amounts.lblHybridRequiredWater[0], "6813741.6");  // litres
    EXPECT_EQ(amounts.lblHybridRequiredWater[2], "6813741.6");

    // The same heat of 500 x 200 / 0.8 = 125,000 kBtu is now divided by 13,000 per ton. The amount
    // depends on the fuel name, so changing the name calls for a new energy run before it is
    // shown.
    hybrid.fuelType[1] = "Biomass";
    CalcGeoAnnualEnergy(model);
    EXPECT_NEAR(hybrid.annualFuelAmount[1], 9.615385, 1e-6);  // tons
    ShowGeoAnnualEnergy(model, false, amounts);
    EXPECT_EQ(amounts.lblHybridOtherFuel[1], "9.6");
    EXPECT_EQ(amounts.lblHybridRequiredWater[0], "1800000.0");
}

// The hours multiply each amount, so capacity, efficiency, water usage and additional power are
// all set here to leave the missing hours as the sole reason for a zero.
TEST_F(GeothermalTest, ZeroHoursGiveNoAmounts) {
    hybrid.fuelType[0] = "Propane";
    hybrid.installedCapacity[0] = 100;
    hybrid.unitEfficiency[0] = 0.9;
    hybrid.waterUsage[0] = 2;
    hybrid.annualAdditionalPower[0] = 1;
    geo.installedCapacity[0] = 100;
    geo.unitEfficiency[0] = 4;
    geo.annualAdditionalPower[0] = 1;
    CalcGeoAnnualEnergy(model);
    EXPECT_EQ(geo.annualPower[0], 0);
    EXPECT_EQ(hybrid.annualPower[0], 0);
    EXPECT_EQ(hybrid.annualFuelAmount[0], 0);
    EXPECT_EQ(hybrid.annualWaterAmount[0], 0);
}

TEST_F(GeothermalTest, CO2OfElectricityAndFuel) {
    // Set by hand because CalcGeoCO2 reads the stored energy and does not recompute it: 10000 x
    // 1.5 / 2000 = 7.5 tons.
    geo.annualPower[0] = 10000;
    hybrid.fuelType[1] = "Natural Gas";
    hybrid.annualFuelAmount[1] = 121241.5;
    CalcGeoCO2(model);
    EXPECT_DOUBLE_EQ(geo.annualCO2Amount[0], 7.5);  // 1.5 lb/kWh, 2000 lb a ton
    EXPECT_DOUBLE_EQ(geo.annualCO2Cost[0], 150);    // 20 $ a ton
    // CO2 from fuel has its own field, apart from that of electricity: 121241.5 x 0.13036 / 2000.
    // The model's CO2 cost then takes in both.
    EXPECT_NEAR(hybrid.annualOtherEnergyCO2Amount[1], 7.9025, 1e-4);
    EXPECT_NEAR(model.geoAnnualCosts.CO2Emissions, 150 + 20 * 7.9025, 1e-2);

    // Biomass burns without CO2 of its own; its electric energy still counts.
    hybrid.fuelType[1] = "Biomass";
    hybrid.annualFuelAmount[1] = 10;
    hybrid.annualPower[1] = 2000;
    CalcGeoCO2(model);
    EXPECT_EQ(hybrid.annualOtherEnergyCO2Amount[1], 0);
    EXPECT_DOUBLE_EQ(hybrid.annualCO2Amount[1], 1.5);
}

TEST_F(GeothermalTest, FuelCO2Factors) {
    struct Case {
        const char* fuel;
        double poundsPerUnit;
    };
    const Case cases[] = {
        {"Fuel Oil", 23.9576}, {"Natural Gas", 0.13036}, {"Propane", 13.4442},
        {"Wood", 1823.584},    {"Coal", 5377.69338926},  {"Water", 0},
        {"Electricity", 0},
    };
    // The rounds share one model, so the zeros for water and electricity, coming after coal, also
    // show that the earlier amount is overwritten.
    for (const Case& c : cases) {
        hybrid.fuelType[0] = c.fuel;
        hybrid.annualFuelAmount[0] = 2000;  // one ton of CO2 per lb of factor
        CalcGeoCO2(model);
        EXPECT_NEAR(hybrid.annualOtherEnergyCO2Amount[0], c.poundsPerUnit, 1e-3) << c.fuel;
    }
}

// Each amount is multiplied by the price of its own source for the same season: 10 x 30, 1000 x
// 0.01 and 100 x 0.09. The energy row takes fuel and electricity, 300 + 9, while water has a row
// of its own.
TEST_F(GeothermalTest, FuelAndWaterPricedAtTheirOwnSources) {
    model.utility[6].cost[1] = 30;    // biomass, winter
    model.utility[4].cost[1] = 999;   // wood must not price biomass
    model.utility[7].cost[1] = 0.01;  // water, winter
    hybrid.fuelType[1] = "Biomass";
    hybrid.annualFuelAmount[1] = 10;
    hybrid.annualWaterAmount[1] = 1000;
    hybrid.annualPower[1] = 100;
    CalcGeoAnnualCosts(model);
    EXPECT_DOUBLE_EQ(hybrid.annualOtherEnergyCost[1], 300);
    EXPECT_DOUBLE_EQ(hybrid.annualWaterCost[1], 10);
    EXPECT_DOUBLE_EQ(hybrid.annualPowerCost[1], 9);  // 0.09 $ per kWh
    EXPECT_DOUBLE_EQ(model.geoAnnualCosts.Energy, 309);
    EXPECT_DOUBLE_EQ(model.geoAnnualCosts.Water, 10);
}

// Cooling and heating share one room, so the larger area alone is charged, 300 x 1.25 = 375, and
// booked on the mode it belongs to. Equal areas go to cooling, and the other mode is set to 0.
TEST_F(GeothermalTest, OneMechanicalRoomLeasedForTheLargerArea) {
    struct Case {
        double cooling, heating, leaseCooling, leaseHeating;
    };
    const Case cases[] = {{300, 300, 375, 0}, {200, 300, 0, 375}, {300, 200, 375, 0}};
    for (const Case& c : cases) {
        geo.installationArea[0] = c.cooling;
        geo.installationArea[1] = c.heating;
        CalcGeoAnnualCosts(model);
        EXPECT_EQ(geo.annualMechanicalRoomLeaseCost[0], c.leaseCooling);
        EXPECT_EQ(geo.annualMechanicalRoomLeaseCost[1], c.leaseHeating);
        EXPECT_EQ(model.geoAnnualCosts.MechanicalRoomLease, 375);
    }
    // Hybrid equipment is leased in addition to the shared room: 40 x 1.25 = 50 on top of the 375.
    hybrid.installationArea[0] = 40;
    CalcGeoAnnualCosts(model);
    EXPECT_EQ(hybrid.annualMechanicalRoomLeaseCost[0], 50);
    EXPECT_EQ(model.geoAnnualCosts.MechanicalRoomLease, 425);
}

TEST_F(GeothermalTest, MaintenanceFromTheCatalogue) {
    // A positive yearly energy is what makes the geothermal system count for maintenance. The cost
    // itself comes from the floor area, not from these 5000 kWh.
    geo.totalAnnualPower = 5000;
    CalcGeoAnnualCosts(model);
    // 0.1 $ per ft^2 on 10,000 ft^2, half on each mode.
    EXPECT_DOUBLE_EQ(geo.totalAnnualMaintenanceCost, 1000);
    EXPECT_DOUBLE_EQ(geo.annualMaintenanceCost[0], 500);
    EXPECT_DOUBLE_EQ(geo.annualMaintenanceCost[1], 500);
    EXPECT_EQ(hybrid.annualMaintenanceCost[0], 0);  // no power, fuel or additional power
    EXPECT_DOUBLE_EQ(model.geoAnnualCosts.Maintenance, 1000);

    hybrid.annualAdditionalPower[0] = 2;  // the cooling tower runs: 0.2 $ per ft^2
    CalcGeoAnnualCosts(model);
    // The hybrid unit carries its full rate, 0.2 x 10,000, where the geothermal cost was split in
    // half between the modes.
    EXPECT_DOUBLE_EQ(hybrid.annualMaintenanceCost[0], 2000);
    EXPECT_DOUBLE_EQ(model.geoAnnualCosts.Maintenance, 3000);

    // Without geothermal energy the geothermal system is left out.
    geo.totalAnnualPower = 0;
    CalcGeoAnnualCosts(model);
    EXPECT_EQ(geo.totalAnnualMaintenanceCost, 0);
    EXPECT_EQ(geo.annualMaintenanceCost[0], 0);
    EXPECT_DOUBLE_EQ(model.geoAnnualCosts.Maintenance, 2000);
}

TEST_F(GeothermalTest, NamesOutsideTheTablesCostNothing) {
    hybrid.fuelType[1] = "Fuel Oil";
    hybrid.annualFuelAmount[1] = 100;
    // Keeps the unit counted as running, so that the zero maintenance at the end can only come
    // from the unknown name.
    hybrid.annualAdditionalPower[1] = 1;
    CalcGeoAnnualCosts(model);
    CalcGeoCO2(model);
    // These are assertions, not expectations, because the zeros below prove nothing unless the
    // first run really left amounts behind.
    ASSERT_EQ(hybrid.annualOtherEnergyCost[1], 400);
    ASSERT_GT(hybrid.annualOtherEnergyCO2Amount[1], 0);
    ASSERT_EQ(hybrid.annualMaintenanceCost[1], 2500);

    // A name from another locale's file: nothing is left over from the run before.
    hybrid.fuelType[1] = "Heizöl";
    hybrid.equipmentName[1] = "Kessel";
    CalcGeoAnnualCosts(model);
    CalcGeoCO2(model);
    EXPECT_EQ(hybrid.annualOtherEnergyCost[1], 0);
    EXPECT_EQ(hybrid.annualOtherEnergyCO2Amount[1], 0);
    EXPECT_EQ(hybrid.annualMaintenanceCost[1], 0);
}

TEST_F(GeothermalTest, AnnualTotalIsTheSumOfItsRows) {
    AnnualCosts& costs = model.geoAnnualCosts;
    // Total starts at a wrong value to show that it is replaced by the sum and not added to it.
    costs = {.Energy = 1234.5,
             .CO2Emissions = 100,
             .Water = 0.25,
             .Maintenance = 1000,
             .MechanicalRoomLease = 375,
             .Total = -1};
    ShowGeoAnnualTotals(model, results);
    EXPECT_DOUBLE_EQ(costs.Total, 2709.75);
    EXPECT_EQ(results.lblGeothermalCosts[0], "1,234.50");
    EXPECT_EQ(results.lblGeothermalCosts[1], "100.00");
    // Water sits at label 12, outside the run of rows 0 to 4, so the label index does not follow
    // the order of the fields.
    EXPECT_EQ(results.lblGeothermalCosts[12], "0.25");
    EXPECT_EQ(results.lblGeothermalCosts[2], "1,000.00");
    EXPECT_EQ(results.lblGeothermalCosts[3], "375.00");
    EXPECT_EQ(results.lblGeothermalCosts[4], "2,709.75");
}

TEST_F(GeothermalTest, InstallationTakesTheMechanicalRoomOnce) {
    geo.installationArea[0] = 300;
    geo.installationArea[1] = 200;
    CalcGeoLifecycleCosts(model);
    // 5.5 $ per ft^2 of the geothermal heat pump on 10,000 ft^2.
    EXPECT_DOUBLE_EQ(geo.lifecycleInstallationCost[0], 300 * 160 + 5.5 * 5000);
    EXPECT_DOUBLE_EQ(geo.lifecycleInstallationCost[1], 200 * 160 + 5.5 * 5000);
    // The total counts the larger area once, 48,000 + 55,000 = 103,000. Adding up the two modes
    // would count the smaller area too and give 135,000.
    EXPECT_DOUBLE_EQ(geo.totalLifecycleInstallationCost, 300 * 160 + 5.5 * 10000);
    EXPECT_DOUBLE_EQ(model.geoLifecycleCosts.Installation, 103000);
}

// The percentage comes off the full price before the fixed amount: 100,000 - 10,000 - 5,000 =
// 85,000. The other order would give 85,500. Credits above the price are not cut off at 0, as the
// last case shows.
TEST_F(GeothermalTest, TaxCreditsPercentageFirst) {
    model.systemTypeCosts[0].installationCost[0] = 10;  // 100,000 $ installed
    struct Case {
        double percentage, fixed, after;
    };
    const Case cases[] = {
        {10, 5000, 85000}, {0, 5000, 95000}, {10, 0, 90000}, {0, 0, 100000}, {50, 60000, -10000}};
    for (const Case& c : cases) {
        model.taxData.percentageTaxCredit = c.percentage;
        model.taxData.fixedTaxCredit = c.fixed;
        CalcGeoLifecycleCosts(model);
        ShowGeoLifecycleTotals(model, results);
        const LifeCycleCosts& costs = model.geoLifecycleCosts;
        EXPECT_DOUBLE_EQ(costs.Installation, 100000);
        EXPECT_DOUBLE_EQ(costs.InstallationAfterIncentives, c.after);
        EXPECT_DOUBLE_EQ(costs.Total, c.after + costs.Energy + costs.CO2Emissions +
                                          costs.Maintenance + costs.MechanicalRoomLease -
                                          costs.Salvage + costs.Water);
    }
    // Reads what the last case of the table left behind, so the order of the cases matters.
    EXPECT_EQ(results.lblGeothermalCosts[9], "-10,000.00");
}

TEST_F(GeothermalTest, SalvageDiscountedFromTheLastYear) {
    model.systemTypeCosts[0].salvageValue[0] = 1;
    CalcGeoLifecycleCosts(model);
    ShowGeoLifecycleTotals(model, results);
    // The value is received in the last of 20 years and the first year is not discounted, hence
    // the power 19. It is split evenly between cooling and heating, and shown in brackets because
    // it is deducted.
    EXPECT_NEAR(model.geoLifecycleCosts.Salvage, 4746.42, 0.005);  // 10,000 / 1.04^19
    EXPECT_NEAR(geo.lifeCycleSalvageCost[0], 2373.21, 0.005);
    EXPECT_EQ(hybrid.lifeCycleSalvageCost[0], 0);  // no capacity
    EXPECT_EQ(results.lblGeothermalCosts[10], "(4,746.42)");

    model.systemTypeCosts[0].salvageValue[0] = 0;
    CalcGeoLifecycleCosts(model);
    ShowGeoLifecycleTotals(model, results);
    EXPECT_EQ(results.lblGeothermalCosts[10], "0.00");
}

// The hybrid unit is looked up by its equipment name and fuel, and carries the price for the whole
// floor area: 6,400 for its room and 20,000 for the unit.
TEST_F(GeothermalTest, HybridPricedByItsCatalogueEntry) {
    hybrid.fuelType[1] = "Natural Gas";
    hybrid.installedCapacity[1] = 80;
    hybrid.eqvFullLoadHours[1] = 400;
    hybrid.installationArea[1] = 40;
    CalcGeoLifecycleCosts(model);
    // Boiler on natural gas: 2.0 $ installed and 0.1 $ salvage per ft^2.
    EXPECT_DOUBLE_EQ(hybrid.lifecycleInstallationCost[1], 40 * 160 + 2.0 * 10000);
    EXPECT_NEAR(hybrid.lifeCycleSalvageCost[1], 1000 / std::pow(1.04, 19), 1e-6);

    // Not in the catalogue: area only, and no salvage left from the run before.
    hybrid.equipmentName[1] = "Kessel";
    CalcGeoLifecycleCosts(model);
    EXPECT_DOUBLE_EQ(hybrid.lifecycleInstallationCost[1], 40 * 160);
    EXPECT_EQ(hybrid.lifeCycleSalvageCost[1], 0);

    // Idle: no installation, and no salvage although the catalogue holds it.
    hybrid.equipmentName[1] = "Boiler";
    hybrid.eqvFullLoadHours[1] = 0;
    CalcGeoLifecycleCosts(model);
    EXPECT_EQ(hybrid.lifecycleInstallationCost[1], 0);
    EXPECT_EQ(hybrid.lifeCycleSalvageCost[1], 0);
}

// A yearly cost becomes a sum over 20 years in which year k, counted from 0, weighs ((1 +
// inflation) / 1.04)^k. At 0 % that makes 14.13394 times the yearly cost, at 3 % 18.2743 times.
// Electricity and gas each use the inflation rate of their own source.
TEST_F(GeothermalTest, PresentWorthsOfTheYearlyCosts) {
    geo.annualPowerCost[0] = 1000;
    geo.annualCO2Cost[1] = 1000;
    hybrid.fuelType[1] = "Natural Gas";
    hybrid.annualOtherEnergyCost[1] = 1000;
    model.geoAnnualCosts.Maintenance = 1000;
    model.utility[0].inflationRate = 3;
    model.utility[2].inflationRate = 0;
    CalcGeoLifecycleCosts(model);
    EXPECT_NEAR(geo.lifecyclePowerCost[0], 18274.30, 0.005);           // 3 % on 4 %
    EXPECT_NEAR(hybrid.lifecycleOtherEnergyCost[1], 14133.94, 0.005);  // gas: 0 %
    // The first two years are left out: 14133.94 less 1000 and 1000 / 1.04 is 12172.40.
    EXPECT_NEAR(geo.lifecycleCO2Cost[1], 12172.40, 0.005);             // from year 2
    EXPECT_NEAR(model.geoLifecycleCosts.Maintenance, 14133.94, 0.005);
    EXPECT_NEAR(model.geoLifecycleCosts.Energy, 18274.30 + 14133.94, 0.01);

    // A delay as long as the whole period leaves no year to pay for.
    model.emissionsData.delay = 20;
    CalcGeoLifecycleCosts(model);
    EXPECT_EQ(geo.lifecycleCO2Cost[1], 0);
}

TEST_F(GeothermalTest, OneYearPeriodNeitherEscalatesNorDiscounts) {
    model.numberOfYears = 1;
    // The charge has to start at once here, or a period of one year would hold no CO2 cost at all.
    model.emissionsData.delay = 0;
    geo.annualPowerCost[0] = 1000;
    geo.annualCO2Cost[0] = 50;
    model.geoAnnualCosts.MechanicalRoomLease = 375;
    model.systemTypeCosts[0].salvageValue[0] = 1;
    CalcGeoLifecycleCosts(model);
    EXPECT_EQ(geo.lifecyclePowerCost[0], 1000);
    EXPECT_EQ(geo.lifecycleCO2Cost[0], 50);
    EXPECT_EQ(model.geoLifecycleCosts.MechanicalRoomLease, 375);
    // The discount power is the number of years less one, so it is 0 here and the full 10,000
    // remain.
    EXPECT_EQ(model.geoLifecycleCosts.Salvage, 10000);
}

}  // namespace
}  // namespace finance
