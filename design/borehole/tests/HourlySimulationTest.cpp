// The hourly simulation: the hour count, a hand calculation on a field whose g-function is
// constant, the seasonal COP over the hours simulated, a year from a generated loads file, and
// the lag table against the superposition as written.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>

#include "design/borehole/HourlySimulation.h"
#include "design/borehole/MonthlySimulation.h"
#include "design/borehole/tests/SimulatedField.h"
#include "platform/ProgramFolder.h"
#include "runtime/testing/RaisedError.h"

namespace borehole {
namespace {

FieldInputs LinearlyRisingField() {
    return borehole::SmallField([](double x) { return 6 + 0.4 * x; });
}

TEST(HourlySimulation, HoursAreYearsTimes8760RoundedHalfToEven) {
    EXPECT_EQ(HourCount(1), 8760);
    EXPECT_EQ(HourCount(0.5), 4380);
    EXPECT_EQ(HourCount(20), 175200);  // beyond a 16-bit count; the window limits it
    EXPECT_EQ(HourCount(0.5 / 8760), 0);
    EXPECT_EQ(HourCount(1.5 / 8760), 2);
}

TEST(HourlySimulation, TheFirstHourFollowsTheHandCalculation) {
    const FieldInputs in = borehole::SmallField([](double) { return 1.0; });
    auto loads = std::make_unique<HourlyLoadTable>();
    (*loads)[0] = {99, 99};  // row 0 is not an hour
    (*loads)[1] = {0, 1};    // 1 kBtu/h of heating: 1 Btu/(h ft)
    const HourlyResult result = SimulateHours(in, *loads, 2, {});
    ASSERT_EQ(result.rows.size(), 2u);
    const HourRow& first = result.rows[0];
    EXPECT_DOUBLE_EQ(first.Q, 1.0);
    // Tb = 50 - 1 / 2 pi; Tf = Tb - 0.2; EWT = Tf + 1000 / (2 x 5005.728).
    EXPECT_NEAR(first.TBore, 49.840845, 1e-6);
    EXPECT_NEAR(first.EWT, 49.740731, 1e-6);
    EXPECT_NEAR(first.ExWT, 2 * first.Tf - first.EWT, 1e-12);
    // Hour 2 takes the load away again: the wall returns to the ground's temperature.
    EXPECT_NEAR(result.rows[1].TBore, 50, 1e-12);
    // The coldest hour is hour 1, with the hour's own temperature as its peak and no peak exit.
    EXPECT_EQ(result.inletAvgMaxMin[1][1], 1);
    EXPECT_EQ(result.inletPkMaxMin[1][0], first.EWT);
    EXPECT_EQ(result.outletPkMaxMin[1], 0);
}

TEST(HourlySimulation, SeasonalCopAveragesTheHoursSimulated) {
    auto loads = std::make_unique<HourlyLoadTable>();
    for (auto& row : *loads) row = {0, 10};  // row 0 included, which is not simulated
    // 0.1 W/ft of compressor power for 10 Btu/(h ft) of heating: COP = 10 / 3.412 / 0.1.
    const HourlyResult result = SimulateHours(LinearlyRisingField(), *loads, 48, [](double, double, double h) {
        return std::array<double, 2>{0, h / 100};
    });
    EXPECT_NEAR(result.seasonalCOP[1], 10 / 3.412 / 0.1, 1e-9);
    EXPECT_EQ(result.seasonalCOP[0], 0);
    EXPECT_NEAR(result.rows[0].heating, 0.1 * 1000 / 1000, 1e-12);
    EXPECT_EQ(result.rows[0].power, result.rows[0].heating + result.rows[0].cooling);
}

TEST(HourlySimulation, TheHourlyAndMonthlyRunsAgreeOnTheSeasonalCop) {
    // A pump of COP 4 in cooling and 3.5 in heating: whatever share of the loads the ground
    // loop carries, both runs must give back those COPs.
    const PumpPower pump = [](double, double qc, double qh) {
        return std::array<double, 2>{qc / 4 / 3.412, qh / 3.5 / 3.412};
    };
    struct Case {
        double hybridPercent, peakOnly;
    };
    for (const Case c : {Case{0, 0}, Case{30, 0}, Case{30, 1}}) {
        MonthlyInputs monthly;
        static_cast<FieldInputs&>(monthly) = LinearlyRisingField();
        monthly.hybridPercent = {c.hybridPercent, c.hybridPercent};
        monthly.peakOnly = {c.peakOnly, c.peakOnly};
        monthly.hoursAtPeak = {2, 2};
        for (auto& month : monthly.totalLoads) month = {3000, 5000};
        for (auto& month : monthly.peakLoads) month = {20000, 30000};
        auto loads = std::make_unique<HourlyLoadTable>();
        for (auto& hour : *loads) hour = {4, 7};
        const auto fromMonths = SimulateMonths(monthly, pump).seasonalCOP;
        const auto fromHours = SimulateHours(monthly, *loads, 48, pump).seasonalCOP;
        for (int mode = 0; mode < 2; ++mode) {
            const double cop = mode == 0 ? 4 : 3.5;
            EXPECT_NEAR(fromMonths[mode], cop, 1e-9) << c.hybridPercent << " " << c.peakOnly;
            EXPECT_NEAR(fromHours[mode], cop, 1e-9) << c.hybridPercent << " " << c.peakOnly;
        }
    }
}

TEST(HourlySimulation, TheGroundLoopCarriesTheHybridShareUnlessPeakLimitsTheUnit) {
    // A pump of COP 4 and 3.5 that also draws a fixed 0.5 W/ft: its seasonal COP falls with the
    // share of the loads the ground loop carries, so a run that took the wrong share shows.
    const PumpPower pump = [](double, double qc, double qh) {
        return std::array<double, 2>{qc / 4 / 3.412 + 0.5, qh / 3.5 / 3.412 + 0.5};
    };
    const struct {
        double hybridPercent, peakOnly;
        double share;  // of the loads the ground loop carries
    } cases[] = {{0, 0, 1}, {30, 0, 0.7}, {30, 1, 1}, {100, 1, 1}};
    for (const auto& c : cases) {
        FieldInputs in = LinearlyRisingField();  // 1000 ft
        in.hybridPercent = {c.hybridPercent, c.hybridPercent};
        in.peakOnly = {c.peakOnly, c.peakOnly};
        auto loads = std::make_unique<HourlyLoadTable>();
        for (auto& hour : *loads) hour = {4, 7};  // kBtu/h
        const auto cop = SimulateHours(in, *loads, 48, pump).seasonalCOP;
        // Per foot: q = load x share Btu/h, W = q / (COP x 3.412) + 0.5; seasonal COP = q / 3.412 W.
        for (int mode = 0; mode < 2; ++mode) {
            const double q = (mode == 0 ? 4 : 7) * c.share;
            const double w = q / ((mode == 0 ? 4 : 3.5) * 3.412) + 0.5;
            EXPECT_NEAR(cop[mode], q / 3.412 / w, 1e-9)
                << c.hybridPercent << " " << c.peakOnly << " mode " << mode;
        }
    }
}

TEST(HourlySimulation, RefusesNoHoursMoreThanAYearAndAnUnsizedField) {
    auto loads = std::make_unique<HourlyLoadTable>();
    const auto run = [&loads](const FieldInputs& in, int hours) {
        return [&loads, in, hours] { SimulateHours(in, *loads, hours, {}); };
    };
    EXPECT_EQ(RefusalOf(run(LinearlyRisingField(), 0)), RunRefusal::kNoTimeSteps);
    // A caller without a text of its own reports what the run raised before: 9, no hour.
    EXPECT_EQ(runtime::tests::RaisedNumber(run(LinearlyRisingField(), 0)), runtime::kSubscriptOutOfRange);
    FieldInputs unsized = LinearlyRisingField();
    unsized.flow = 0;
    EXPECT_EQ(RefusalOf(run(unsized, 24)), RunRefusal::kNotSized);
    EXPECT_EQ(runtime::tests::RaisedNumber(run(LinearlyRisingField(), kHoursPerYear + 1)),
              runtime::kSubscriptOutOfRange);
}

TEST(HourlySimulation, EachRowOfAFileIsTheLoadOfItsHour) {
    // 48 rows: 1 kBtu/h of heating in the first, 2 of cooling in the last, none in between.
    const auto path = platform::ProgramFolder() / "two days.csv";
    {
        std::ofstream file(path, std::ios::binary);
        file << "Hourly loads\r\nkBtu/h\r\nHour,Date,Heating,Cooling\r\n";
        for (int row = 1; row <= 48; ++row) {
            file << "h,1/" << 1 + (row - 1) / 24 << "/2005 " << (row - 1) % 24 << ":00,"
                 << (row == 1 ? 1 : 0) << "," << (row == 48 ? 2 : 0) << "\r\n";
        }
    }
    auto loads = std::make_unique<HourlyLoadTable>();
    int rows = 0;
    ReadHourlyLoadsFile(path, *loads, rows);
    ASSERT_EQ(rows, 48);
    const FieldInputs in = borehole::SmallField([](double) { return 1.0; });  // 1000 ft
    const HourlyResult result = SimulateHours(in, *loads, rows, {});
    ASSERT_EQ(result.rows.size(), 48u);
    EXPECT_DOUBLE_EQ(result.rows[0].Q, 1.0);  // Btu/(h ft)
    for (int hour = 2; hour < 48; ++hour) EXPECT_EQ(result.rows[hour - 1].Q, 0) << hour;
    EXPECT_DOUBLE_EQ(result.rows[47].Q, -2.0);
    EXPECT_EQ(result.inletAvgMaxMin[1][1], 1);   // the coldest hour is the first
    EXPECT_EQ(result.inletAvgMaxMin[0][1], 48);  // the warmest the last
}

// A year of loads written as a user's spreadsheet would: a daytime cooling load in summer and
// a heating load in winter.
std::filesystem::path WriteYearOfLoads() {
    const auto path = platform::ProgramFolder() / "year.csv";
    std::ofstream file(path, std::ios::binary);
    file << "Hourly loads\r\nkBtu/h\r\nHour,Date,Heating,Cooling\r\n";
    for (int hour = 0; hour < kHoursPerYear; ++hour) {
        const int day = hour / 24;
        const bool summer = day > 150 && day < 250;
        const bool daytime = hour % 24 >= 8 && hour % 24 < 18;
        file << "\"Hour " << hour << "\"," << 1 + day / 31 % 12 << "/" << 1 + day % 28
             << "/2005 " << hour % 24 << ":00," << (summer ? 0 : 40) << ","
             << (summer && daytime ? 120 : 0) << "\r\n";
    }
    return path;
}

TEST(HourlySimulation, AYearFromALoadsFile) {
    auto loads = std::make_unique<HourlyLoadTable>();
    int rows = 0;
    ReadHourlyLoadsFile(WriteYearOfLoads(), *loads, rows);
    EXPECT_EQ(rows, kHoursPerYear);
    FieldInputs in = LinearlyRisingField();
    in.totalLength = 4000;
    in.boreDepth = 400;
    in.flow = 40;
    const PumpPower pump = [](double, double qc, double qh) {
        return std::array<double, 2>{qc / 4 / 3.412, qh / 3.5 / 3.412};
    };
    const HourlyResult result = SimulateHours(in, *loads, kHoursPerYear, pump);
    ASSERT_EQ(result.rows.size(), 8760u);
    // The 8760th data row, a winter night, is the last hour's load.
    EXPECT_GT(result.rows.back().power, 0);
    // Winter takes heat out, summer days put it back: the extremes fall in those seasons and
    // name the hour whose row shows them.
    const int coldest = static_cast<int>(result.inletAvgMaxMin[1][1]);
    const int warmest = static_cast<int>(result.inletAvgMaxMin[0][1]);
    EXPECT_LT(result.inletAvgMaxMin[1][0], in.groundTemp);
    EXPECT_GT(result.inletAvgMaxMin[0][0], in.groundTemp);
    EXPECT_EQ(result.rows[coldest - 1].EWT, result.inletAvgMaxMin[1][0]);
    EXPECT_EQ(result.rows[warmest - 1].EWT, result.inletAvgMaxMin[0][0]);
    EXPECT_GT(warmest / 24, 150);
    EXPECT_LT(warmest / 24, 250);
    EXPECT_NEAR(result.seasonalCOP[1], 3.5, 1e-9);
    EXPECT_NEAR(result.seasonalCOP[0], 4, 1e-9);
}

TEST(HourlySimulation, TheLagTableGivesTheNumbersOfTheLoopAsWritten) {
    auto loads = std::make_unique<HourlyLoadTable>();
    for (int h = 0; h < kHourlyRows; ++h) {
        (*loads)[h] = {std::max(0.0, 30 * std::sin(h / 5.0)), std::max(0.0, -40 * std::sin(h / 7.0))};
    }
    const PumpPower pump = [](double rating, double qc, double qh) {
        return std::array<double, 2>{qc / (4 + rating / 100) / 3.412, qh / 3.5 / 3.412};
    };
    const FieldInputs in = LinearlyRisingField();
    const HourlyResult asWritten = SimulateHours(in, *loads, 500, pump, Superposition::kAsWritten);
    const HourlyResult fast = SimulateHours(in, *loads, 500, pump, Superposition::kLagTable);
    for (size_t h = 0; h < fast.rows.size(); ++h) {
        EXPECT_EQ(asWritten.rows[h].TBore, fast.rows[h].TBore) << h;
        EXPECT_EQ(asWritten.rows[h].EWT, fast.rows[h].EWT) << h;
    }
    EXPECT_EQ(asWritten.inletAvgMaxMin, fast.inletAvgMaxMin);
    EXPECT_EQ(asWritten.seasonalCOP, fast.seasonalCOP);
}

}  // namespace
}  // namespace borehole
