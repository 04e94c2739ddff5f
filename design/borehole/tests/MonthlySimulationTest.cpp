// The monthly simulation against hand calculations on a field whose g-function is constant,
// the month count, the table lookup, the seasonal COP, the fields it refuses, and the lag table
// against the superposition as written.
#include <gtest/gtest.h>

#include <cmath>

#include "design/borehole/MonthlySimulation.h"
#include "design/borehole/tests/SimulatedField.h"
#include "design/tests/SpoiltInput.h"
#include "runtime/testing/RaisedError.h"

namespace borehole {
namespace {

MonthlyInputs OneMonthField() {
    MonthlyInputs in;
    static_cast<FieldInputs&>(in) = SmallField([](double) { return 1.0; });
    in.years = 1.0 / 12;
    in.hoursAtPeak = {2, 2};
    in.totalLoads[0] = {0, 744};  // 1 Btu/(h ft) of heating over January's 744 h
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

TEST(MonthlySimulation, TheLagTableGivesTheNumbersOfTheLoopAsWritten) {
    MonthlyInputs in = OneMonthField();
    // A g-function that rises with ln(t/ts), as a real field's does.
    static_cast<FieldInputs&>(in) = SmallField([](double x) { return 6 + 0.4 * x + 0.01 * x * x; });
    in.years = 3;
    in.hoursAtPeak = {6, 4.5};
    for (int month = 0; month < 12; ++month) {
        in.totalLoads[month] = {300.0 * month, 2000.0 - 100 * month};
        in.peakLoads[month] = {20000.0 + 500 * month, 30000.0 - 800 * month};
    }
    const PumpPower pump = [](double rating, double qc, double qh) {
        return std::array<double, 2>{qc / (4 + rating / 100) / 3.412, qh / 3.5 / 3.412};
    };
    const MonthlyResult asWritten = SimulateMonths(in, pump, {}, Superposition::kAsWritten);
    const MonthlyResult fast = SimulateMonths(in, pump, {}, Superposition::kLagTable);
    ASSERT_EQ(fast.rows.size(), 36u);
    for (size_t m = 0; m < fast.rows.size(); ++m) {
        const MonthRow& a = asWritten.rows[m];
        const MonthRow& b = fast.rows[m];
        EXPECT_EQ(a.TBore, b.TBore) << m;
        EXPECT_EQ(a.EWT, b.EWT) << m;
        EXPECT_EQ(a.minEWT, b.minEWT) << m;
        EXPECT_EQ(a.maxEWT, b.maxEWT) << m;
    }
    EXPECT_EQ(asWritten.inletPkMaxMin, fast.inletPkMaxMin);
    EXPECT_EQ(asWritten.seasonalCOP, fast.seasonalCOP);
    // The field does respond: the temperatures move away from the ground's.
    EXPECT_NE(fast.rows.back().TBore, in.groundTemp);
}

TEST(MonthlySimulation, AFieldThatCannotBeSimulatedIsRefusedBeforeTheRun) {
    // What the window names to the user: the reason, before the run computes anything.
    const RefusedInput<MonthlyInputs> refused[] = {
        {"no length", [](MonthlyInputs& in) { in.totalLength = 0; }, RunRefusal::kNotSized},
        {"no bores", [](MonthlyInputs& in) { in.boreDepth = 0; }, RunRefusal::kNotSized},
        {"no flow", [](MonthlyInputs& in) { in.flow = 0; }, RunRefusal::kNotSized},
        {"no months", [](MonthlyInputs& in) { in.years = 0.04; }, RunRefusal::kNoTimeSteps},
        {"no cooling peak hours", [](MonthlyInputs& in) { in.hoursAtPeak = {0, 2}; },
         RunRefusal::kPeakHours},
        {"negative heating peak hours", [](MonthlyInputs& in) { in.hoursAtPeak = {2, -1}; },
         RunRefusal::kPeakHours},
        {"peaks fill the month", [](MonthlyInputs& in) { in.hoursAtPeak = {400, 344}; },
         RunRefusal::kPeakHours},
    };
    for (const auto& c : refused) {
        MonthlyInputs in = OneMonthField();
        c.spoil(in);
        EXPECT_EQ(RefusalOf([&] { SimulateMonths(in, {}); }), c.reason) << c.what;
    }
    // A property of 0 that the window's entry rules keep out is still no silent result.
    const design_test::SpoiltInput<MonthlyInputs> spoilt[] = {
        {"no conductivity", [](MonthlyInputs& in) { in.conductivity = 0; },
         runtime::kDivisionByZero},
        {"no diffusivity", [](MonthlyInputs& in) { in.diffusivity = 0; }, runtime::kDivisionByZero},
    };
    for (const auto& c : spoilt) {
        MonthlyInputs in = OneMonthField();
        c.spoil(in);
        EXPECT_EQ(runtime::tests::RaisedNumber([&] { SimulateMonths(in, {}); }), c.error) << c.what;
    }
    MonthlyInputs in = OneMonthField();
    in.hoursAtPeak = {400, 343};  // just below the month
    EXPECT_NO_THROW(SimulateMonths(in, {}));
}

}  // namespace
}  // namespace borehole
