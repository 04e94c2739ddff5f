/*
 * Checks the table of g-values for a bore field, in which column 0 of a row holds x and column 1
 * the value g. Expected numbers come from closed formulas or from a slower direct sum over the
 * distances between bores. Compute passes lengths in feet to the module's entry point, while the
 * cases are laid out in metres. ExpectSingleBoreTable serves a lone bore as well as fields whose
 * bores do not reach one another. CheckFields and CountOf supply the fields on which the fast sums
 * are compared with the direct ones. Tests with grid files write them first into the folder the
 * reader searches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "calc/BoreField.h"
#include "calc/DirectGFunction.h"
#include "calc/GFunction.h"
#include "calc/PairTerms.h"
#include "runtime/testing/RaisedError.h"
#include "calc/testing/GridFiles.h"

namespace {

using runtime::tests::RaisedNumber;
using calc_test::WriteGridFile;
using namespace modGFunction;

// Lengths stated in metres are multiplied by this, so that the module's own conversion brings them
// back to 100 m or 6 m. A factor that differed from the module's would shift the logarithms and
// break the tolerances of 1e-12.
constexpr double kFt = 1.0 / kMetresPerFoot;  // feet per metre, as the module converts

// Bores of 100 m with a radius of 6 cm: ln(H / 2 rb) = ln(833.33).
constexpr double kDepth = 100 * kFt;
// The module takes a diameter, while the direct sums further down take its half, 0.06 m.
constexpr double kDiameter = 0.12 * kFt;
const double kSingleBoreLimit = std::log(100 / 0.12);

// Holds the diffusivity at 1.0 and starts from a zeroed table. An error raised by the module
// passes straight through, so status is then not written and boreCount holds whatever the module
// left in it.
GFunctionTable Compute(int16_t across, int16_t down, double spacingFt, int16_t& boreCount,
                       double depthFt = kDepth, bool useGridFile = false,
                       const std::string& gridFile = "", GridFileStatus* status = nullptr) {
    GFunctionTable table{};
    const GridFileStatus result =
        ComputeGFunction(table, depthFt, 1.0, kDiameter, across, down, spacingFt, 30.0, useGridFile,
                         gridFile, boreCount);
    if (status != nullptr) *status = result;
    return table;
}

// Without interaction g climbs by 0.25 per row up to ln(H / 2 rb) at x = 0 and stays there: row 0
// gives 6.725 - 7.5 = -0.775, row 29 gives 6.475, rows 30 and later 6.725.
void ExpectSingleBoreTable(const GFunctionTable& table) {
    for (int k = 0; k < kTableRows; ++k) {
        const double x = table[k][0];
        const double g0 = x < 0 ? kSingleBoreLimit + 0.5 * x : kSingleBoreLimit;
        EXPECT_NEAR(table[k][1], g0, 1e-12) << "row " << k;
    }
}

// Exact equality works here because multiples of 0.5 have no rounding error in binary. Rows 19 and
// 20, and rows 28 and 29, are neighbours at which a repeated or skipped x would show.
TEST(GFunctionTest, RowsRunFromMinusFifteenToTenWithoutGapsBetweenTheStretches) {
    int16_t count = 0;
    const GFunctionTable table = Compute(3, 2, 20, count);
    for (int k = 0; k < kTableRows; ++k) EXPECT_EQ(table[k][0], -15 + 0.5 * k);
    EXPECT_EQ(table[19][0], -5.5);
    EXPECT_EQ(table[20][0], -5.0);
    EXPECT_EQ(table[28][0], -1.0);
    EXPECT_EQ(table[29][0], -0.5);
    EXPECT_EQ(count, 6);
}

TEST(GFunctionTest, ASingleBoreRisesByHalfAUnitOfXUntilTs) {
    int16_t count = 0;
    ExpectSingleBoreTable(Compute(1, 1, 20, count));
    EXPECT_EQ(count, 1);
}

// A neighbour adds g0 - ln(d / rb) once that is positive. Here d / rb = 6 / 0.06 = 100 and ln(100)
// = 4.605, so at x = 0 the sum is 6.725 + 2.120 = 8.8457.
TEST(GFunctionTest, TwoBoresSixMetresApartInteractOnlyOnceFarEnoughOn) {
    int16_t count = 0;
    const GFunctionTable table = Compute(2, 1, 6 * kFt, count);
    EXPECT_EQ(count, 2);
    // x = 0: each bore adds 6.725 - ln(100) = 2.120.
    EXPECT_NEAR(table[30][1], 8.8457, 5e-4);
    // x = -15: g0 = -0.775 lies below ln(100), the neighbour adds nothing.
    EXPECT_NEAR(table[0][1], kSingleBoreLimit - 7.5, 1e-12);
    EXPECT_NEAR(table[0][1], -0.775, 5e-4);
}

// Fields on which the fast method is checked against the straightforward one.
std::vector<BoreField> CheckFields() {
    std::vector<BoreField> fields;
    fields.push_back({3, 4, 5.0, {}});
    fields.push_back({10, 10, 6.0, {}});
    fields.push_back({1, 7, 4.0, {}});
    fields.push_back({4, 3, 0.0, {}});  // a refused file: every bore at the origin
    BoreField scattered;
    // The fixed seed lets a failure be reproduced. The scattered and the large field draw from
    // this one generator in turn, so an extra draw for the first changes the points of the second.
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> coordinate(0.0, 120.0);
    for (int i = 0; i < 150; ++i)
        scattered.points.push_back({coordinate(random), coordinate(random)});
    // The copied point lies at distance 0 from its twin, and the logarithm of 0 is not finite, so
    // counting the pair would spoil the whole sum.
    scattered.points.push_back(scattered.points[7]);  // coincident bores do not interact
    scattered.points.push_back({0.5, 0.02});          // closer than the bore radius
    scattered.points.push_back({0.5, 0.0});
    fields.push_back(scattered);
    // Large enough to be shared among threads, with bores on a line and repeated distances.
    BoreField large;
    for (int i = 0; i < 420; ++i) {
        large.points.push_back({coordinate(random) * 2, coordinate(random)});
    }
    // Bores 6 m apart on the line x = 100 repeat their distances: 29 pairs lie 6 m apart, 28 pairs
    // 12 m, and so on. They bring the field to 450 bores.
    for (int i = 0; i < 30; ++i) large.points.push_back({100.0, 6.0 * i});
    fields.push_back(large);
    // A pair far closer than the field is wide (beyond the distances binned), and a far bore.
    fields.push_back({0, 0, 0.0, {{0, 0}, {1e-7, 0}, {3, 4}, {5000, 0}, {5000, 2.5}, {40, 3}}});
    return fields;
}

// A field from a file counts its points, a rectangle multiplies its sides. The 4 by 3 field with
// spacing 0 therefore counts 12 bores although it lists no points.
int16_t CountOf(const BoreField& field) {
    return static_cast<int16_t>(field.fromGridFile() ? field.points.size()
                                                     : field.across * field.down);
}

TEST(GFunctionTest, PairTermsGiveTheStraightforwardSumsToRounding) {
    const double boreRadius = 0.06;
    struct Step {
        double depth;  // m
        TableRows rows;
    };
    // Deeper, then shallower within what was gathered, then deeper again; then depths within a
    // few percent of one another, as a length search tries them, some for a few rows only.
    const Step steps[] = {
        {100, {}},       {250, {}},       {20, {}},          {160, {}},
        {12000, {}},     {250, {}},       {251, {20, 21}},   {249.5, {20, 21}},
        {256, {19, 20}}, {250.2, {}},     {90, {50, 50}},    {90.5, {0, 0}},
        {91, {27, 28}},  {92, {27, 28}},  {91.5, {}},
    };
    for (const BoreField& field : CheckFields()) {
        const int16_t count = CountOf(field);
        // Built once per field and used for every step, so each depth meets what the earlier ones
        // left behind. Reordering the steps changes what is tested.
        const PairTerms terms = PairTerms::ForField(field, boreRadius);
        const std::vector<double> distances = BuildDistanceMatrix(field, count);
        for (const Step& step : steps) {
            GFunctionTable fast{}, direct{};
            ComputeGValues(fast, terms, boreRadius, step.depth, 1e-6, count, step.rows);
            ComputeGValuesDirect(direct, distances, boreRadius, step.depth, 1e-6, count);
            for (int k = 0; k < kTableRows; ++k) {
                EXPECT_EQ(fast[k][0], direct[k][0]);
                // Both ends of the range are inclusive: {20, 21} asks for two rows and {50, 50}
                // for the last one alone. Rows outside it must hold NaN, so that a value nobody
                // computed cannot pass for a result, but their x is still filled in.
                if (k < step.rows.first || k > step.rows.last) {
                    EXPECT_TRUE(std::isnan(fast[k][1])) << "row " << k << " not asked for";
                    continue;
                }
                // The tolerance is relative for large values and absolute below 1: a g of 50 may
                // differ by 5e-11, one of -0.775 by 1e-12.
                EXPECT_NEAR(fast[k][1], direct[k][1], 1e-12 * std::max(1.0, std::abs(direct[k][1])))
                    << count << " bores, depth " << step.depth << ", row " << k;
            }
        }
    }
}

TEST(GFunctionTest, RebuildingForAnotherFieldOrDepthNeverReusesStaleTerms) {
    struct Step {
        int16_t across;
        int16_t down;
        double spacing;  // m
        double depth;    // m
    };
    // The calls vary depth, row count and spacing and end on the first field again at a smaller
    // depth, so terms kept from a call before would show as wrong values.
    const Step steps[] = {
        {5, 5, 6, 100}, {5, 5, 6, 140}, {5, 4, 6, 140}, {5, 5, 7, 140}, {5, 5, 6, 80},
    };
    for (const Step& s : steps) {
        int16_t count = 0;
        const GFunctionTable table =
            Compute(s.across, s.down, s.spacing * kFt, count, s.depth * kFt);
        const BoreField field{s.across, s.down, s.spacing, {}};
        GFunctionTable direct{};
        // The direct sum works in metres and SI diffusivity, so the 1.0 that Compute passes is
        // divided by the module's factor. Depth and spacing went through feet and back in the
        // other table, and 1e-9 leaves room for that rounding.
        ComputeGValuesDirect(direct, BuildDistanceMatrix(field, count), 0.06, s.depth,
                             1.0 / kDiffusivityPerSI, count);
        for (int k = 0; k < kTableRows; ++k) {
            EXPECT_NEAR(table[k][1], direct[k][1], 1e-9)
                << s.across << "x" << s.down << " row " << k;
        }
    }
}

TEST(GFunctionTest, AChangedGridFileIsReadAgain) {
    int16_t count = 0;
    WriteGridFile("changing.txt", "Metric\n0,0\n6,0\n");
    const GFunctionTable before = Compute(1, 1, 0, count, kDepth, true, "changing.txt");
    EXPECT_EQ(count, 2);
    EXPECT_NEAR(before[30][1], 8.8457, 5e-4);

    // The new content is one byte longer than the old, so the change shows in the size even if
    // both writes get the same file time.
    WriteGridFile("changing.txt", "Metric\n0,0\n0,60\n");
    const GFunctionTable after = Compute(1, 1, 0, count, kDepth, true, "changing.txt");
    EXPECT_EQ(count, 2);
    // 60 m apart: ln(1000) = 6.908 lies above g0 = 6.725, so no interaction.
    ExpectSingleBoreTable(after);
}

TEST(GFunctionTest, AGridFileGivesItsBoresInFeetOrMetres) {
    int16_t metricCount = 0, englishCount = 0;
    WriteGridFile("metric.txt", "Metric\n0,0\n6,0\n0,6\n6,6\n");
    WriteGridFile("english.txt", "English\n0,0\n19.685,0\n0,19.685\n19.685,19.685\n");
    // The 9 by 9 bores and 20 ft passed along must give way to the file; if they did not, the
    // count would be 81.
    const GFunctionTable metric = Compute(9, 9, 20, metricCount, kDepth, true, "metric.txt");
    const GFunctionTable english = Compute(9, 9, 20, englishCount, kDepth, true, "english.txt");
    int16_t rectangleCount = 0;
    const GFunctionTable rectangle = Compute(2, 2, 6 * kFt, rectangleCount);
    EXPECT_EQ(metricCount, 4);
    EXPECT_EQ(englishCount, 4);
    for (int k = 0; k < kTableRows; ++k) {
        EXPECT_NEAR(metric[k][1], rectangle[k][1], 1e-12) << k;
        EXPECT_NEAR(english[k][1], rectangle[k][1], 1e-4) << k;  // 19.685 ft is 5.99998 m
    }
}

TEST(GFunctionTest, ARefusedGridFileCountsTheRowsWithEveryBoreAtOnePoint) {
    WriteGridFile("feet.txt", "Feet\n0,0\n20,0\n");
    WriteGridFile("broken.txt", "Metric\n0,0\n20 0\n");
    struct Case {
        const char* name;
        GridFileStatus status;
    };
    const Case cases[] = {
        {"feet.txt", GridFileStatus::kBadUnitWord},
        {"broken.txt", GridFileStatus::kRefused},
        {"missing.txt", GridFileStatus::kRefused},
        {"../feet.txt", GridFileStatus::kRefused},
    };
    for (const Case& c : cases) {
        int16_t count = 0;
        // Starts as accepted, so a status that is never written fails the comparison.
        GridFileStatus status = GridFileStatus::kAccepted;
        const GFunctionTable table = Compute(3, 4, 20, count, kDepth, true, c.name, &status);
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(count, 12) << c.name;
        ExpectSingleBoreTable(table);
    }
}

TEST(GFunctionTest, NoDepthRadiusOrDiffusivityRaisesAndKeepsTheTable) {
    struct Case {
        const char* what;
        double depth;
        double diffusivity;
        double diameter;
    };
    const Case cases[] = {
        {"depth 0", 0.0, 1.0, kDiameter},
        {"negative depth", -50.0, 1.0, kDiameter},
        {"diffusivity 0", kDepth, 0.0, kDiameter},
        {"diameter 0", kDepth, 1.0, 0.0},
    };
    for (const Case& c : cases) {
        GFunctionTable table{};
        // Row 5 carries a marker and row 6 stays zero, so a table partly filled before the error
        // would show in one of them. Which error is raised is left open; 0 stands for none.
        table[5] = {1.0, 2.0};
        int16_t count = 0;
        const int error = runtime::tests::RaisedNumber([&] {
            ComputeGFunction(table, c.depth, c.diffusivity, c.diameter, 3, 3, 20, 30, false, "",
                             count);
        });
        EXPECT_NE(error, 0) << c.what;
        EXPECT_EQ(table[5][1], 2.0) << c.what;
        EXPECT_EQ(table[6][1], 0.0) << c.what;
    }
}

TEST(GFunctionTest, TooManyRowsOrBoresAreRefused) {
    int16_t count = 77;
    // 200 x 200 = 40000 bores exceed 32767, the most an int16_t holds. The error must come before
    // the caller's count is touched.
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { Compute(200, 200, 20, count); }), runtime::kOverflow);
    EXPECT_EQ(count, 77);

    std::string content = "Metric\n";
    // The loop includes its upper limit, so the file holds one bore more than allowed, laid out
    // 100 to a row at 6 m.
    for (int i = 0; i <= PairTerms::kMaxScatteredBores; ++i) {
        content += std::to_string(i % 100 * 6) + "," + std::to_string(i / 100 * 6) + "\n";
    }
    WriteGridFile("huge.txt", content);
    EXPECT_EQ(runtime::tests::RaisedNumber([&] { Compute(1, 1, 0, count, kDepth, true, "huge.txt"); }),
              runtime::kOutOfMemory);
}

TEST(GFunctionTest, TheLargestRectangleTheCountAllowsIsComputed) {
    int16_t count = 0;
    const GFunctionTable table = Compute(127, 258, 20, count);
    EXPECT_EQ(count, 32766);
    // As x grows g0 does not fall and more neighbours come into reach, so no row may lie below the
    // one before it.
    for (int k = 1; k < kTableRows; ++k) EXPECT_GE(table[k][1], table[k - 1][1]) << k;
    // A neighbour counts while ln(d / rb) is below ln(H / 2 rb), which means d below H / 2 = 50 m;
    // the spacing of 20 ft is about 6.1 m.
    EXPECT_GT(table[50][1], 10 * kSingleBoreLimit);  // some 200 neighbours within H / 2
}

}  // namespace
