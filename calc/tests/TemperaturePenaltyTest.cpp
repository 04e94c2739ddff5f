#include <gtest/gtest.h>

#include <cmath>

#include "calc/TemperaturePenalty.h"
#include "runtime/testing/RaisedError.h"

namespace {

using runtime::tests::RaisedNumber;
using namespace modCalculations;

TEST(CountNeighboursTest, ClassifiesCornersEdgesAndInnerElements) {
    struct Case {
        int16_t across;
        int16_t down;
        NeighbourCounts counts;
    };
    const Case cases[] = {
        {1, 1, {1, 0, 0, 0, 0}}, {1, 5, {0, 2, 3, 0, 0}}, {5, 1, {0, 2, 3, 0, 0}},
        {2, 1, {0, 2, 0, 0, 0}}, {2, 2, {0, 0, 4, 0, 0}}, {2, 5, {0, 0, 4, 6, 0}},
        {5, 2, {0, 0, 4, 6, 0}}, {3, 3, {0, 0, 4, 4, 1}}, {4, 5, {0, 0, 4, 10, 6}},
    };
    for (const Case& c : cases) {
        NeighbourCounts counts{9, 9, 9, 9, 9};
        CountNeighbours(counts, c.across, c.down);
        EXPECT_EQ(counts, c.counts) << c.across << " x " << c.down;
    }
}

// The worked field: 3 x 3 bores 20 ft apart in ground of 1 ft2/day and 1.3 Btu/(h ft F), 10
// years, qa 10 kBtu/h, 10000 ft of bore in cooling and 8000 in heating.
struct LineSourceCase {
    double spacing = 20;
    double radiationLimit = 30;
    int16_t across = 3;
    int16_t down = 3;
    double diffusivity = 1.0;
    double years = 10;
    double qa = 10;
    PerMode penalty{-9, -9};

    void Run() {
        NeighbourCounts counts{};
        CountNeighbours(counts, across, down);
        ComputeTemperaturePenalty(spacing, radiationLimit, across, down, diffusivity, 1.3, years,
                                  qa, {10000, 8000}, counts, penalty);
    }
};

TEST(LineSourcePenaltyTest, MatchesTheWorkedField) {
    LineSourceCase run;
    run.Run();
    EXPECT_NEAR(run.penalty[kCooling], 0.3653, 5e-5);
    EXPECT_NEAR(run.penalty[kHeating], 0.4566, 5e-5);
    // The stored heat is the same in both modes, so the penalty goes with 1 / L.
    EXPECT_NEAR(run.penalty[kCooling] * 10000, run.penalty[kHeating] * 8000, 1e-9);
}

TEST(LineSourcePenaltyTest, IsZeroWhereNothingIsStoredOrShared) {
    struct Case {
        const char* what;
        double spacing;
        int16_t across;
        double diffusivity;
        double qa;
    };
    const Case cases[] = {
        {"a single bore has no neighbours", 20, 1, 1.0, 10},
        {"rings of zero width from 30 to 25 ft", 60, 3, 1.0, 10},
        {"half the spacing beyond the radiation limit", 62, 3, 1.0, 10},
        {"no net heat", 20, 3, 1.0, 0},
        {"no diffusivity", 20, 3, 0.0, 10},
    };
    for (const Case& c : cases) {
        LineSourceCase run;
        run.spacing = c.spacing;
        run.across = c.across;
        run.down = c.across;
        run.diffusivity = c.diffusivity;
        run.qa = c.qa;
        run.Run();
        EXPECT_EQ(run.penalty, (PerMode{0, 0})) << c.what;
    }
}

TEST(LineSourcePenaltyTest, NoElementsOrNoTimeRaise) {
    LineSourceCase noElements;
    noElements.down = 0;
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { noElements.Run(); }), runtime::kDivisionByZero);

    LineSourceCase noTime;
    noTime.years = 0;
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { noTime.Run(); }), runtime::kDivisionByZero);
    EXPECT_EQ(noTime.penalty, (PerMode{0, 0}));
}

// A table with g = 2 (x + 15), so that any g read from it shows where it was read.
modGFunction::GFunctionTable LinearTable() {
    modGFunction::GFunctionTable table{};
    for (int k = 0; k < modGFunction::kTableRows; ++k) table[k] = {-15 + 0.5 * k, 1.0 * k};
    return table;
}

// Bores of 6 in (rb = 0.25 ft) with the radiation limit at the bore wall, k = 1 and bore
// lengths of 1000 / 2 pi ft: the penalty is then qa x g.
struct GCase {
    double logTime = 0;  // the ln(t/ts) the inputs are chosen for
    double qa = 1;
    double radiationLimit = 0.25;
    double fixedLength = 300;
    double diameter = 6;
    double years = 20;
    double conductivity = 1;
    bool fixedLengthMode = true;
    int16_t across = 2;
    int16_t down = 3;
    PerMode length{1000 / (2 * 3.14159265359), 1000 / (2 * 3.14159265359)};
    PerMode penalty{-9, -9};

    // The diffusivity (ft2/day) at which ln(t/ts) = logTime for a bore of fixedLength ft.
    double Diffusivity() const {
        const double depth = 0.3048 * fixedLength;
        const double seconds = years * 365 * 24 * 3600;
        return 930001.85856 * depth * depth * std::exp(logTime) / (9 * seconds);
    }
    void Run(double diffusivity) {
        const auto bores = static_cast<int16_t>(across * down);
        ComputeTemperaturePenaltyG(radiationLimit, bores, diffusivity, conductivity, years, qa,
                                   length, fixedLength, diameter, fixedLengthMode, penalty,
                                   LinearTable());
    }
    void Run() { Run(Diffusivity()); }
};

TEST(GFunctionPenaltyTest, InterpolatesTheTableUpToEightAndHoldsItsEnds) {
    struct Case {
        double logTime;
        double qa;
        double penalty;
    };
    const Case cases[] = {
        {-3.25, 1, 23.5}, {8.0, 1, 46},  // rows 46 and 47, at row 46
        {8.2, 1, 50},                    // past 8: row 50, not 46.4
        {9.9, 1, 50},     {-16, 1, 0},   // before the table: row 0
        {0, 0, 0},                       // no net heat
        {8.2, -3, 1000},                 // -150 F: beyond 100 F either way reads as 1000
        {2.0, 2, 68},
    };
    for (const Case& c : cases) {
        GCase run;
        run.logTime = c.logTime;
        run.qa = c.qa;
        run.Run();
        EXPECT_NEAR(run.penalty[kCooling], c.penalty, 1e-9) << c.logTime;
        EXPECT_NEAR(run.penalty[kHeating], c.penalty, 1e-9) << c.logTime;
    }
}

// A table of only the rows the penalty names gives the factor of the whole table: between two
// rows, and at either end.
TEST(GFunctionPenaltyTest, TheRowsItReadsGiveTheFactorOfTheWholeTable) {
    struct Case {
        double logTime;
        modGFunction::TableRows rows;
    };
    const Case cases[] = {
        {-3.25, {23, 24}}, {0.1, {30, 31}}, {7.9, {45, 46}}, {8.2, {50, 50}}, {-16, {0, 0}},
    };
    for (const Case& c : cases) {
        GCase run;
        run.logTime = c.logTime;
        const double diffusivity = run.Diffusivity();
        const modGFunction::TableRows rows =
            GFunctionPenaltyRows(diffusivity, run.years, run.fixedLength);
        EXPECT_EQ(rows.first, c.rows.first) << c.logTime;
        EXPECT_EQ(rows.last, c.rows.last) << c.logTime;
        modGFunction::GFunctionTable only = LinearTable();
        for (int k = 0; k < modGFunction::kTableRows; ++k) {
            if (k < rows.first || k > rows.last) only[k][1] = std::nan("");
        }
        const auto factor = [&](const modGFunction::GFunctionTable& table) {
            return ComputeGFunctionPenaltyFactor(run.radiationLimit, diffusivity, 1.0, run.years,
                                                 2.0, run.fixedLength, run.diameter, table);
        };
        EXPECT_EQ(factor(only), factor(LinearTable())) << c.logTime;
    }
}

// g = 34 at the bore wall, less ln(R / rb) out to the limit; where that is more than g (bores a
// few feet deep), no change of the annual load's opposite sign: none, in either mode and for
// heat put in or taken out, and the factor of the length search likewise.
TEST(GFunctionPenaltyTest, MovesGOutToTheRadiationLimitAndNeverTurnsTheChangeAround) {
    struct Case {
        double logRadius;  // ln(R / rb)
        double qa;
        double penalty;
    };
    const Case cases[] = {
        {4, 1, 30}, {4, -2, -60}, {34, 1, 0}, {40, 1, 0}, {40, -2, 0},
    };
    for (const Case& c : cases) {
        GCase run;
        run.logTime = 2.0;
        run.qa = c.qa;
        run.radiationLimit = 0.25 * std::exp(c.logRadius);
        run.Run();
        EXPECT_NEAR(run.penalty[kCooling], c.penalty, 1e-9) << c.logRadius << " " << c.qa;
        EXPECT_NEAR(run.penalty[kHeating], c.penalty, 1e-9) << c.logRadius << " " << c.qa;
        const double factor = ComputeGFunctionPenaltyFactor(
            run.radiationLimit, run.Diffusivity(), run.conductivity, run.years, run.qa,
            run.fixedLength, run.diameter, LinearTable());
        EXPECT_NEAR(factor, c.penalty * run.length[kCooling], 1e-9 * run.length[kCooling])
            << c.logRadius << " " << c.qa;
    }
}

TEST(GFunctionPenaltyTest, OutsideFixedLengthModeTheDepthIsTheLongerLengthPerBore) {
    GCase fixed;
    fixed.logTime = 1.3;
    fixed.fixedLength = 200;
    fixed.length = {600, 1200};
    fixed.Run();

    GCase perBore = fixed;
    perBore.fixedLengthMode = false;
    perBore.fixedLength = 0;
    perBore.Run(fixed.Diffusivity());  // 1200 ft over 6 bores
    EXPECT_NEAR(perBore.penalty[kCooling], fixed.penalty[kCooling], 1e-9);
    EXPECT_NEAR(perBore.penalty[kHeating], fixed.penalty[kHeating], 1e-9);
    EXPECT_NEAR(fixed.penalty[kCooling], 2 * fixed.penalty[kHeating], 1e-9);
}

TEST(GFunctionPenaltyTest, NoLengthOrConductivityGivesNoPenalty) {
    GCase run;
    run.logTime = 2.0;
    run.length = {0, 1000 / (2 * 3.14159265359)};
    run.Run();
    EXPECT_EQ(run.penalty[kCooling], 0.0);
    EXPECT_NEAR(run.penalty[kHeating], 34, 1e-9);

    run.conductivity = 0;
    run.Run();
    EXPECT_EQ(run.penalty, (PerMode{0, 0}));
}

TEST(GFunctionPenaltyTest, ImpossibleInputsRaiseWithThePenaltiesCleared) {
    struct Case {
        const char* what;
        void (*change)(GCase&);
        int error;
    };
    const Case cases[] = {
        {"radiation limit 0", [](GCase& c) { c.radiationLimit = 0; },
         runtime::kInvalidProcedureCall},
        {"bore diameter 0", [](GCase& c) { c.diameter = 0; }, runtime::kDivisionByZero},
        {"depth 0", [](GCase& c) { c.fixedLength = 0; }, runtime::kDivisionByZero},
        {"no prediction time", [](GCase& c) { c.years = 0; }, runtime::kInvalidProcedureCall},
        {"no bores",
         [](GCase& c) {
             c.fixedLengthMode = false;
             c.down = 0;
         },
         runtime::kDivisionByZero},
    };
    const double diffusivity = GCase{}.Diffusivity();
    for (const Case& c : cases) {
        GCase run;
        c.change(run);
        EXPECT_EQ(runtime::tests::RaisedNumber([&] { run.Run(diffusivity); }), c.error) << c.what;
        EXPECT_EQ(run.penalty, (PerMode{0, 0})) << c.what;
    }
    GCase noDiffusivity;
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { noDiffusivity.Run(0.0); }), runtime::kDivisionByZero);

    GCase fixedWithoutBores;  // the bore count does not enter in fixed-length mode
    fixedWithoutBores.down = 0;
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { fixedWithoutBores.Run(); }), 0);
}

}  // namespace
