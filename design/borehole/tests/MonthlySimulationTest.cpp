// The monthly simulation against hand calculations on a field whose g-function is constant,
// the month count, the table lookup and the seasonal COP.
#include <gtest/gtest.h>

#include <cmath>

#include "design/borehole/MonthlySimulation.h"

namespace borehole {
namespace {

MonthlyInputs OneMonthField() {
    MonthlyInputs in;
    in.groundTemp = 50;
    in.conductivity = 1;
    in.diffusivity = 1;
    in.boreDiameter = 6;
    in.boreResistance = 0.2;
    in.fluidDensity = 62.4;
    in.specificHeat = 1;
    in.totalLength = 1000;
    in.boreDepth = 100;
    in.flow = 10;
    in.years = 1.0 / 12;
    in.hoursAtPeak = {2, 2};
    in.totalLoads[0] = {0, 744};  // 1 Btu/(h ft) of heating over January's 744 h
    for (int row = 0; row < modGFunction::kTableRows; ++row)
        in.gFunction[row] = {-15 + 0.5 * row, 1};
    return in;
}

TEST(MonthlySimulation, TheFirstMonthFollowsTheHandCalculation) {
    const MonthlyResult result = SimulateMonths(OneMonthField(), {});
    ASSERT_EQ(result.rows.size(), 1u);
    const MonthRow& first = result.rows[0];
    // Row 1 holds the undisturbed ground in every temperature column.
    for (double t : {first.TBore, first.Tf, first.ExWT, first.EWT, first.minEWT, first.maxEWT})
        EXPECT_EQ(t, 50);
    EXPECT_DOUBLE_EQ(first.Q, 1.0);
    EXPECT_EQ(first.power, 0);
    // The month's own average step: Tb = 50 - 1 / 2 pi = 49.840845; Tf = Tb - 0.2;
    // mc = 10 x 1 x 0.1337 x 62.4 x 60 = 5005.728; EWT = Tf + 1000 / (2 mc) = 49.740731.
    EXPECT_NEAR(result.inletAvgMaxMin[1][0], 49.740731, 1e-6);
    EXPECT_EQ(result.inletAvgMaxMin[1][1], 2);  // shown in report row 2
    EXPECT_NEAR(result.outletAvgMaxMin[1], 2 * 49.640845 - 49.740731, 1e-6);
    // Heating only: the maximum keeps the ground temperature and month 0.
    EXPECT_EQ(result.inletAvgMaxMin[0][0], 50);
    EXPECT_EQ(result.inletAvgMaxMin[0][1], 0);
}

TEST(MonthlySimulation, SeasonalCopFromThePumpEnergy) {
    // 0.1 W/ft in heating: 74.4 kWh in January; COP = 744000 / 12 / 74.4 / 1000 / 3.412.
    const MonthlyResult result = SimulateMonths(OneMonthField(), [](double, double, double) {
        return std::array<double, 2>{0, 0.1};
    });
    EXPECT_NEAR(result.rows[0].power, 74.4, 1e-9);
    EXPECT_NEAR(result.seasonalCOP[1], 744000.0 / 12 / 74.4 / 1000 / 3.412, 1e-12);
    EXPECT_EQ(result.seasonalCOP[0], 0);
    EXPECT_NEAR(result.rows[0].Q, 1 - 0.3412, 1e-12);

    // A boiler taking 40 %: of the energy, unless it takes the peaks only.
    struct Case {
        double peakOnly, groundShare;
    };
    for (const Case& c : {Case{0, 0.6}, Case{1, 1.0}}) {
        MonthlyInputs in = OneMonthField();
        in.hybridPercent[1] = 40;
        in.peakOnly[1] = c.peakOnly;
        const MonthlyResult hybrid = SimulateMonths(in, [](double, double, double) {
            return std::array<double, 2>{0, 0.1};
        });
        EXPECT_NEAR(hybrid.seasonalCOP[1], 744000.0 * c.groundShare / 12 / 74.4 / 1000 / 3.412,
                    1e-12)
            << c.peakOnly;
    }
}

TEST(MonthlySimulation, MonthsAreYearsTimesTwelveRoundedHalfToEven) {
    const std::pair<double, size_t> cases[] = {
        {20, 240}, {10.54, 126}, {10.375, 124}, {10.625, 128}};
    for (const auto& [years, months] : cases) {
        MonthlyInputs in = OneMonthField();
        in.years = years;
        EXPECT_EQ(SimulateMonths(in, {}).rows.size(), months) << years;
    }
}

TEST(MonthlySimulation, TheTableIsReadLinearlyAndHeldAtItsEnds) {
    modGFunction::GFunctionTable table{};
    for (int row = 0; row < modGFunction::kTableRows; ++row)
        table[row] = {-15 + 0.5 * row, 1.0 * row};
    EXPECT_DOUBLE_EQ(InterpolateG(table, -14.75), 0.5);
    EXPECT_DOUBLE_EQ(InterpolateG(table, -20), 0);
    EXPECT_DOUBLE_EQ(InterpolateG(table, 8), 46);
    EXPECT_DOUBLE_EQ(InterpolateG(table, 9), 50);  // held, not interpolated
}

}  // namespace
}  // namespace borehole
