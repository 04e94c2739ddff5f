// One project carried from the built-in values through every cost step. The expected figures
// were worked out separately, by hand calculation outside this code.
#include <gtest/gtest.h>

#include "finance/AlternateEnergy.h"
#include "finance/FinanceDisplay.h"
#include "finance/GeothermalEnergy.h"
#include "finance/RecalculateAlternate.h"
#include "finance/tests/BuiltInModel.h"

namespace finance {
namespace {

// The expected figures are rounded to two decimals and so may be off by half a cent themselves. A
// whole cent of tolerance covers that and still catches a wrong figure.
constexpr double kCent = 0.01;

// Lays one project over the built-in values: a geothermal system with hybrid equipment, and one
// conventional alternate to compare it with. Slot 0 of the arrays is cooling and slot 1 heating.
// Inputs are set in the constructor, but nothing is computed until a test calls Calculate.
class ScenarioTest : public testing::BuiltInModel {
protected:
    ScenarioTest() {
        SystemDetails& geo = model.geoSystem;
        const double hours[] = {1000, 1500}, capacity[] = {120, 100}, cop[] = {4.0, 3.5},
                     area[] = {300, 200};
        for (int i = 0; i < 2; ++i) {
            // The hours are 16-bit in the record, while the list above is double like its
            // neighbours, hence the cast.
            geo.eqvFullLoadHours[i] = static_cast<int16_t>(hours[i]);
            geo.installedCapacity[i] = capacity[i];
            geo.unitEfficiency[i] = cop[i];
            geo.circulationPumpPower[i] = 1.5;
            geo.circulationPumpMotorEfficiency[i] = 85;
            geo.annualAdditionalPower[i] = 0.5;
            geo.installationArea[i] = area[i];
        }
        // A cooling tower with fans only, and a gas boiler.
        SystemDetails& hybrid = model.hybridSystem;
        hybrid.eqvFullLoadHours[0] = 300;
        hybrid.installedCapacity[0] = 60;
        hybrid.annualAdditionalPower[0] = 2.0;
        hybrid.waterUsage[0] = 3;
        hybrid.installationArea[0] = 50;
        hybrid.fuelType[1] = "Natural Gas";
        hybrid.eqvFullLoadHours[1] = 400;
        hybrid.installedCapacity[1] = 80;
        hybrid.unitEfficiency[1] = 0.85;
        hybrid.annualAdditionalPower[1] = 0.3;
        hybrid.installationArea[1] = 40;
        // The credits act on the installation cost: 10 percent of 152,400 is 15,240, and with the
        // fixed 2,000 also taken off 135,160 remain, the figure expected after incentives.
        model.taxData.percentageTaxCredit = 10;
        model.taxData.fixedTaxCredit = 2000;

        // An air-cooled chiller and a gas boiler.
        SystemDetails& alt = model.alternateSystem[0];
        alt.fuelType[1] = "Natural Gas";
        const double altCop[] = {2.8, 0.8}, altAdditional[] = {1.0, 0.5}, altArea[] = {250, 150};
        for (int i = 0; i < 2; ++i) {
            alt.eqvFullLoadHours[i] = static_cast<int16_t>(hours[i]);
            alt.installedCapacity[i] = 180;
            alt.unitEfficiency[i] = altCop[i];
            alt.annualAdditionalPower[i] = altAdditional[i];
            alt.installationArea[i] = altArea[i];
        }
    }

    // Runs the steps in the order of their dependence. The pump's input power, 1.5 / 0.85 = 1.76,
    // is part of the annual power expected below, so it is worked out for both modes first.
    // RecalculateAlternate comes last, when the annual amounts of both sides are in the model.
    void Calculate() {
        for (int16_t mode = 0; mode < 2; ++mode) CalcGeoPumpInputPower(model, mode, amounts);
        CalcGeoAnnualEnergy(model);
        ShowGeoAnnualEnergy(model, false, amounts);
        CalcAltAnnualEnergy(model);
        ShowAltAnnualEnergy(model, false, conventional);
        RecalculateAlternate(model, results);
    }

    GeothermalAmountsView amounts;
    ConventionalAmountsView conventional;
    ResultsView results;
};

TEST_F(ScenarioTest, GeothermalAndAlternateCostsToTheCent) {
    Calculate();

    // Compressor, pump and additional power, each times the hours: 120 / (4 x 3.412) x 1000 =
    // 8792.50, 1.5 / 0.85 x 1000 = 1764.71 and 0.5 x 1000 = 500, together 11057.20.
    EXPECT_NEAR(model.geoSystem.annualPower[0], 11057.20, kCent);
    EXPECT_NEAR(model.geoSystem.annualPower[1], 15957.77, kCent);
    EXPECT_NEAR(model.hybridSystem.annualFuelAmount[1], 36515.09, kCent);
    // The same sum without a pump: 180 / (2.8 x 3.412) x 1000 = 18841.07, plus 1.0 x 1000.
    EXPECT_NEAR(model.alternateSystem[0].annualPower[0], 19841.07, kCent);
    EXPECT_NEAR(model.alternateSystem[0].annualFuelAmount[1], 327352.09, kCent);

    const AnnualCosts& geoAnnual = model.geoAnnualCosts;
    EXPECT_NEAR(geoAnnual.Energy, 3043.87, kCent);
    EXPECT_NEAR(geoAnnual.CO2Emissions, 463.63, kCent);
    EXPECT_NEAR(geoAnnual.Water, 405.00, kCent);
    EXPECT_NEAR(geoAnnual.Maintenance, 5500.00, kCent);
    // Equals 1.25 for each of 300 + 50 + 40 square feet. The geothermal area of 200 in slot 1 does
    // not enter, whereas the alternate's 500.00 covers both its areas, 250 + 150.
    EXPECT_NEAR(geoAnnual.MechanicalRoomLease, 487.50, kCent);
    EXPECT_NEAR(geoAnnual.Total, 9900.00, kCent);

    const LifeCycleCosts& geoLifecycle = model.geoLifecycleCosts;
    EXPECT_NEAR(geoLifecycle.Energy, 61667.67, kCent);
    EXPECT_NEAR(geoLifecycle.CO2Emissions, 5643.44, kCent);
    EXPECT_NEAR(geoLifecycle.Water, 8100.00, kCent);
    EXPECT_NEAR(geoLifecycle.Maintenance, 77736.67, kCent);
    EXPECT_NEAR(geoLifecycle.MechanicalRoomLease, 6890.30, kCent);
    EXPECT_NEAR(geoLifecycle.Installation, 152400.00, kCent);
    EXPECT_NEAR(geoLifecycle.InstallationAfterIncentives, 135160.00, kCent);
    EXPECT_NEAR(geoLifecycle.Salvage, 1661.25, kCent);
    // The five running costs plus the installation after incentives, less the salvage. Adding the
    // rounded lines gives 293,536.83, one cent more than the total of the unrounded ones.
    EXPECT_NEAR(geoLifecycle.Total, 293536.82, kCent);

    const AnnualCosts& altAnnual = model.altAnnualCosts[0];
    EXPECT_NEAR(altAnnual.Energy, 6763.48, kCent);
    EXPECT_NEAR(altAnnual.CO2Emissions, 735.60, kCent);
    EXPECT_NEAR(altAnnual.Water, 0, kCent);
    EXPECT_NEAR(altAnnual.Maintenance, 7500.00, kCent);
    EXPECT_NEAR(altAnnual.MechanicalRoomLease, 500.00, kCent);
    EXPECT_NEAR(altAnnual.Total, 15499.08, kCent);

    const LifeCycleCosts& altLifecycle = model.altLifecycleCosts[0];
    EXPECT_NEAR(altLifecycle.Energy, 177772.45, kCent);
    EXPECT_NEAR(altLifecycle.CO2Emissions, 8954.04, kCent);
    EXPECT_NEAR(altLifecycle.Maintenance, 106004.55, kCent);
    EXPECT_NEAR(altLifecycle.MechanicalRoomLease, 7066.97, kCent);
    EXPECT_NEAR(altLifecycle.Installation, 114000.00, kCent);
    EXPECT_NEAR(altLifecycle.Salvage, 759.43, kCent);
    // The alternate gets no tax credit: its total takes the full 114,000.00 of installation, again
    // less the salvage.
    EXPECT_NEAR(altLifecycle.Total, 413038.58, kCent);

    // The Results tab shows the geothermal column beside alternate 1.
    EXPECT_EQ(results.lblGeothermalCosts[4], "9,900.00");
    EXPECT_EQ(results.lblGeothermalCosts[9], "135,160.00");
    // Salvage is money returned, so it is shown in parentheses as a negative amount.
    EXPECT_EQ(results.lblGeothermalCosts[10], "(1,661.25)");
    EXPECT_EQ(results.lblGeothermalCosts[11], "293,536.82");
    EXPECT_EQ(results.lblAlternateCosts[4], "15,499.08");
    EXPECT_EQ(results.lblAlternateCosts[11], "413,038.58");
    EXPECT_EQ(results.lblAltSystemName[0], "Air-cooled Chiller");
    EXPECT_EQ(results.lblAltSystemName[1], "Boiler");
    // 1.5 / 0.85 = 1.765, shown to one decimal.
    EXPECT_EQ(amounts.lblGeoCirculationPumpInputPower[0], "1.8");
    EXPECT_EQ(amounts.lblHybridOtherFuel[1], "36515.1");
    // The conventional amounts are shown with a thousands separator, the hybrid amount above
    // without one.
    EXPECT_EQ(conventional.lblAltOtherFuel[1], "327,352.1");
}

TEST_F(ScenarioTest, AnotherAlternateShownIsRecomputedWithTheRest) {
    Calculate();
    // Its hours and capacities stay at their initial values, which is why the energy cost expected
    // below is zero.
    SystemDetails& third = model.alternateSystem[3];
    third.equipmentName[0] = "Unitary Air Conditioner";
    third.equipmentName[1] = "Furnace";
    third.fuelType[1] = "Propane";
    third.installationArea[1] = 80;
    model.currentAlternateSystem = 3;
    // This call alone is enough after a change of alternate: the geothermal amounts from Calculate
    // are still in the model.
    RecalculateAlternate(model, results);

    EXPECT_EQ(results.lblAltSystemName[0], "Unitary Air Conditioner");
    EXPECT_EQ(results.lblAltSystemName[1], "Furnace");
    // Nothing runs: no energy, but a furnace on propane is installed (2.0 $ per ft^2) and
    // leased; the unitary conditioner on electricity likewise (2.25 $ per ft^2).
    EXPECT_EQ(results.lblAlternateCosts[3], "100.00");
    // 22,500 + 20,000 for the 10,000 square feet of floor space, plus 160 for each of the 80
    // square feet of mechanical room: 55,300 in all. MoneyText gives the sum the format of the
    // label.
    EXPECT_EQ(results.lblAlternateCosts[9], MoneyText(2.25 * 10000 + 2.0 * 10000 + 80 * 160));
    EXPECT_EQ(results.lblAlternateCosts[0], "0.00");
    // The geothermal side is unchanged by the choice.
    EXPECT_EQ(results.lblGeothermalCosts[11], "293,536.82");
    // Alternate 1 keeps its own results.
    EXPECT_NEAR(model.altLifecycleCosts[0].Total, 413038.58, kCent);
}

}  // namespace
}  // namespace finance
