/*
 * Checks the polynomial fits behind the editor's two calculate commands, the point check they
 * depend on and the linear solver. The inputs are mostly computed from chosen curves, so a correct
 * fit must give back the coefficients it started from. One command fits capacity and power over
 * source temperature and derives the flow factors for one mode; the other fits the correction
 * factors of both modes over load temperature or load flow. Both work on the selected pump inside
 * the editor, return their messages to the caller and update the save and stale flags.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CatalogueTestSupport.h"
#include "heatpumps/CoefficientFitting.h"
#include "heatpumps/PolynomialFit.h"

namespace heatpumps {
namespace {

using Quadratic = std::array<double, 3>;
using Cubic = std::array<double, 4>;

double At(const Quadratic& q, double x) { return q[0] + q[1] * x + q[2] * x * x; }
double At(const Cubic& c, double x) { return c[0] + c[1] * x + c[2] * x * x + c[3] * x * x * x; }

// The editor holds its own copy of the pump, so results must be read from editor.editorPumps[0];
// the pump passed in never changes. List index 0 makes that copy the selected one.
HPEditorState EditorWith(const pump& p) {
    HPEditorState editor;
    editor.editorPumps = {p};
    editor.PumpNamesList = {{"fitted"}, 0};
    return editor;
}

// Rating rows made from chosen curves: capacity and power at flow point 0, and at flow
// point 1 the same times the chosen flow ratios.
pump RatedPump(int mode, const std::array<double, 3>& temperatures, const Quadratic& capacity,
               const Quadratic& watts, double capacityRatio, double wattsRatio) {
    pump p;
    for (int j = 0; j < 3; ++j) {
        // The two modes share one table of source rows: heating uses rows 0 to 2 and cooling rows
        // 3 to 5.
        ewt& row = p.ewt(mode == kCooling ? 3 + j : j);
        row.temperature = temperatures[static_cast<std::size_t>(j)];
        HeatMode& first = row.flowRate(0).HeatMode(mode);
        HeatMode& second = row.flowRate(1).HeatMode(mode);
        first.capacity = At(capacity, row.temperature);
        first.watts = At(watts, row.temperature);
        // Using the same ratio in each row makes the expected flow factor exact however the rows
        // are combined. For cooling at 75 the first capacity is 48.5 - 15.75 - 5.0625 = 27.6875
        // and the second 27.6875 * 1.04 = 28.795.
        second.capacity = first.capacity * capacityRatio;
        second.watts = first.watts * wattsRatio;
    }
    return p;
}

TEST(SourceFitTest, RecoversTheCurvesAndFlowFactorsOfEachMode) {
    const Quadratic capacity{48.5, -0.21, -0.0009};
    const Quadratic watts{1.9, 0.012, 0.00004};
    for (int mode = 0; mode <= 1; ++mode) {
        // Three different temperatures determine a quadratic completely, so the fit should pass
        // through the points and return the chosen terms up to rounding.
        const std::array<double, 3> temperatures = mode == kCooling
                                                       ? std::array<double, 3>{75, 85, 95}
                                                       : std::array<double, 3>{35, 50, 70};
        HPEditorState editor =
            EditorWith(RatedPump(mode, temperatures, capacity, watts, 1.04, 0.97));
        // Set beforehand so that the later check proves the command cleared it.
        editor.commands.sourceFitStale[static_cast<std::size_t>(mode)] = true;
        const auto messages =
            CalculateCoefficientsCommandClick(editor, static_cast<int16_t>(mode), false);
        EXPECT_TRUE(messages.empty());
        const pump& p = editor.editorPumps[0];
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(p.coefficients.capacity(k, mode), capacity[static_cast<std::size_t>(k)],
                        1e-9)
                << mode << k;
            EXPECT_NEAR(p.coefficients.watts(k, mode), watts[static_cast<std::size_t>(k)], 1e-9)
                << mode << k;
        }
        // The factors are second flow over first flow: index 0 holds the one for capacity, index 1
        // the one for power.
        EXPECT_NEAR(p.flowCf(0, mode), 1.04, 1e-12);
        EXPECT_NEAR(p.flowCf(1, mode), 0.97, 1e-12);
        EXPECT_EQ(p.flowCf(0, 1 - mode), 0);  // the other mode is left alone
        EXPECT_EQ(FlowFactorTexts(p, mode), (std::array<std::string, 2>{"1.04", "0.97"}));
        EXPECT_TRUE(editor.commands.saveEnabled);
        EXPECT_FALSE(editor.commands.sourceFitStale[static_cast<std::size_t>(mode)]);
        // The command also refreshes the display values, so no separate prepare call is needed.
        // With false as its last argument they hold the stored slope unconverted.
        EXPECT_NEAR(editor.coefficientDisplayValues.capacity[mode][1], -0.21, 1e-9);
    }
}

// Three points at one temperature cannot determine a slope or a curvature, so the equations are
// singular. The fit then falls back to a constant, the mean of the values: (29 + 30 + 31.5) / 3 is
// about 30.17. Capacity and power are fitted separately at these same temperatures, hence two
// messages from one command.
TEST(SourceFitTest, EqualTemperaturesGiveTheMeanAndTwoFittingErrors) {
    HPEditorState editor =
        EditorWith(RatedPump(kCooling, {85, 85, 85}, {30, 0, 0}, {2, 0, 0}, 1, 1));
    pump& p = editor.editorPumps[0];
    // Changes the outer two cooling rows and leaves row 4 at 30. Without a spread, a result that
    // merely copied one point would pass as the mean.
    p.ewt(3).flowRate(0).HeatMode(0).capacity = 29;
    p.ewt(5).flowRate(0).HeatMode(0).capacity = 31.5;
    const auto messages = CalculateCoefficientsCommandClick(editor, kCooling, false);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].Text(tests::CatalogueText), "Fitting error.");
    EXPECT_EQ(messages[0].icon, MessageIcon::None);
    EXPECT_NEAR(p.coefficients.capacity(0, kCooling), (29 + 30 + 31.5) / 3, 1e-9);
    EXPECT_NEAR(p.coefficients.capacity(1, kCooling), 0, 1e-9);
    EXPECT_NEAR(p.coefficients.capacity(2, kCooling), 0, 1e-9);
    EXPECT_NEAR(p.coefficients.watts(0, kCooling), 2, 1e-9);
}

TEST(SourceFitTest, FlowFactorsFallBackWhenAFirstFlowValueIsMissing) {
    HPEditorState editor =
        EditorWith(RatedPump(kHeating, {35, 50, 70}, {20, 0.3, 0}, {2, 0.01, 0}, 1.05, 1.02));
    pump& p = editor.editorPumps[0];
    // One zero among the first-flow capacities is enough to give up the capacity ratio, since it
    // would be a divisor. The factor becomes exactly 1, while the power factor, whose values are
    // complete, is still computed.
    p.ewt(1).flowRate(0).HeatMode(kHeating).capacity = 0;
    CalculateCoefficientsCommandClick(editor, kHeating, false);
    EXPECT_EQ(p.flowCf(0, kHeating), 1.0);
    EXPECT_NEAR(p.flowCf(1, kHeating), 1.02, 1e-12);
    EXPECT_EQ(FlowFactorTexts(p, kHeating)[0], "1.00");

    // No second flow at all: a factor of 0.
    for (int row = 0; row <= 2; ++row) {
        // The first-flow value is restored so that the ratio can be formed again. It is then 0 /
        // 20 in each row, which gives a true 0 and not the fallback of 1.
        p.ewt(row).flowRate(0).HeatMode(kHeating).capacity = 20;
        p.ewt(row).flowRate(1).HeatMode(kHeating).capacity = 0;
    }
    CalculateCoefficientsCommandClick(editor, kHeating, false);
    EXPECT_EQ(p.flowCf(0, kHeating), 0);
    EXPECT_EQ(FlowFactorTexts(p, kHeating)[0], "0.00");
}

// Correction points of one mode from chosen x values and factors.
void SetLoadTemperaturePoints(pump& p, int mode, const std::array<double, 5>& x,
                              const std::array<double, 5>& capacity,
                              const std::array<double, 5>& watts) {
    for (int j = 0; j < 5; ++j) {
        const auto s = static_cast<std::size_t>(j);
        p.eat(j).temperature(mode) = x[s];
        p.eat(j).capacityCorrection(mode) = capacity[s];
        p.eat(j).wattsCorrection(mode) = watts[s];
    }
}

// At x = 0 this yields the constant term, not 0, so a point without a temperature still gets a
// factor.
std::array<double, 5> Values(const Cubic& c, const std::array<double, 5>& x) {
    std::array<double, 5> y{};
    for (std::size_t j = 0; j < 5; ++j) y[j] = At(c, x[j]);
    return y;
}

Cubic Stored(const IndexedMember2<double, 4, 2>& curve, int mode) {
    return {curve(0, mode), curve(1, mode), curve(2, mode), curve(3, mode)};
}

void ExpectCurve(const Cubic& actual, const Cubic& expected, double tolerance,
                 const std::string& what) {
    for (std::size_t k = 0; k < 4; ++k) EXPECT_NEAR(actual[k], expected[k], tolerance) << what << k;
}

// One command makes four fits here: capacity and power, each for cooling and heating. Cooling has
// five usable points, so the cubic is overdetermined, while heating has four, just enough to fix
// it.
TEST(CorrectionFitTest, RecoversCubicsFromFiveAndFourPoints) {
    const Cubic capacity{0.2, 0.02, -0.0001, 1e-7};
    const Cubic watts{0.3, 0.012, 0.00002, -1e-7};
    const std::array<double, 5> airTemperatures{61, 64, 67, 70, 73};
    // Heating: the fourth point has no temperature but a factor; it is fitted at x = 0.
    const std::array<double, 5> heatingTemperatures{60, 65, 70, 0, 0};
    pump p;
    SetLoadTemperaturePoints(p, kCooling, airTemperatures, Values(capacity, airTemperatures),
                             Values(watts, airTemperatures));
    // Both points with x = 0 come out as 0.2 for capacity and 0.3 for power. The fourth keeps
    // these values, but the fifth must be cleared or it would count as another point.
    std::array<double, 5> heatingCapacity = Values(capacity, heatingTemperatures);
    std::array<double, 5> heatingWatts = Values(watts, heatingTemperatures);
    heatingCapacity[4] = heatingWatts[4] = 0;  // a fifth point without a factor ends the list
    SetLoadTemperaturePoints(p, kHeating, heatingTemperatures, heatingCapacity, heatingWatts);
    HPEditorState editor = EditorWith(p);
    editor.commands.correctionFitStale[0] = true;

    // The argument 0 chooses the load-temperature corrections; 1 chooses the load-flow ones. The
    // stale flags use the same index.
    EXPECT_TRUE(CoefficientsCalculateCommandClick(editor, 0, false).empty());
    const coefficients& c = editor.editorPumps[0].coefficients;
    ExpectCurve(Stored(c.capacityCorrection, kCooling), capacity, 1e-6, "cooling capacity");
    ExpectCurve(Stored(c.wattsCorrection, kCooling), watts, 1e-6, "cooling watts");
    ExpectCurve(Stored(c.capacityCorrection, kHeating), capacity, 1e-6, "heating capacity");
    ExpectCurve(Stored(c.wattsCorrection, kHeating), watts, 1e-6, "heating watts");
    EXPECT_FALSE(editor.commands.correctionFitStale[0]);
    EXPECT_TRUE(editor.commands.saveEnabled);
}

TEST(CorrectionFitTest, ThreePointsGiveAQuadraticAndALaterPointIsIgnored) {
    const Cubic quadratic{1.6, -0.012, 0.00006, 0};
    const std::array<double, 5> percents{80, 90, 100, 110, 120};
    // The three points that count are (80, 1.024), (90, 1.006) and (100, 1.0).
    std::array<double, 5> factors = Values(quadratic, percents);
    factors[3] = 0;     // ends the list
    // The curve would give 1.024 at 120, so 1.23 lies well off it. If the fit took this point in,
    // the coefficients would no longer match.
    factors[4] = 1.23;  // filled in, yet ignored
    pump p;
    for (int mode = 0; mode <= 1; ++mode) {
        for (int j = 0; j < 5; ++j) {
            const auto s = static_cast<std::size_t>(j);
            p.elf(j).percent(mode) = percents[s];
            p.elf(j).capacityCorrection(mode) = factors[s];
            p.elf(j).wattsCorrection(mode) = factors[s];
        }
    }
    HPEditorState editor = EditorWith(p);
    EXPECT_TRUE(CoefficientsCalculateCommandClick(editor, 1, false).empty());
    const coefficients& c = editor.editorPumps[0].coefficients;
    for (int mode = 0; mode <= 1; ++mode) {
        ExpectCurve(Stored(c.capacityFlowCorrection, mode), quadratic, 1e-9, "capacity");
        ExpectCurve(Stored(c.wattsFlowCorrection, mode), quadratic, 1e-9, "watts");
        // Compared exactly: with three points the cubic term must be a plain zero, not a small
        // remainder of a cubic fit.
        EXPECT_EQ(c.wattsFlowCorrection(3, mode), 0);
    }
}

// One input to the point check and its outcome. The count is the number of leading points accepted
// before the check stopped.
struct PointCheckCase {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
    int16_t count;
    bool valid;
    int warningText;  // 0: none
};

TEST(CorrectionFitTest, PointCheck) {
    // The first three points are required, and a bad one among them makes the set invalid. The
    // fourth and fifth are optional: a factor that is not positive just ends the list there, and
    // their x is not examined. The warnings tell empty points from wrong ones: (0.4, 0) counts as
    // not filled in and gives 4510, while (-0.6, 1) gives 4512.
    const PointCheckCase cases[] = {
        {"five points", {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}, 5, true, 0},
        {"fourth factor zero", {1, 2, 3, 4, 5}, {1, 1, 1, 0, 1}, 3, true, 0},
        {"fifth factor negative", {1, 2, 3, 4, 5}, {1, 1, 1, 1, -1}, 4, true, 0},
        {"later x not checked", {1, 2, 3, -4, 0}, {1, 1, 1, 1, 1}, 5, true, 0},
        {"empty first point", {0, 2, 3, 4, 5}, {0, 1, 1, 1, 1}, 0, false, 4510},
        {"negative temperature", {1, -10, 3, 4, 5}, {1, 1, 1, 1, 1}, 1, false, 4512},
        {"small x, no factor", {1, 2, 0.4, 4, 5}, {1, 1, 0, 1, 1}, 2, false, 4510},
        {"x just past a half", {1, 2, -0.6, 4, 5}, {1, 1, 1, 1, 1}, 2, false, 4512},
    };
    for (const PointCheckCase& c : cases) {
        // A new work record for each case, because a warning already in it suppresses the next
        // one.
        FittingWork work;
        work.fitX = c.x;
        work.fitY = c.y;
        EXPECT_EQ(CheckFittingPoints(work, 5), c.count) << c.name;
        EXPECT_EQ(work.fitPointsValid, c.valid) << c.name;
        if (c.warningText == 0) {
            EXPECT_TRUE(work.messages.empty()) << c.name;
        } else {
            ASSERT_EQ(work.messages.size(), 1u) << c.name;
            EXPECT_EQ(work.messages[0].textId, c.warningText) << c.name;
            EXPECT_EQ(work.messages[0].titleId, kFittingWarningTitle) << c.name;
            EXPECT_EQ(work.messages[0].icon, MessageIcon::Exclamation) << c.name;
            // Shown once per command.
            CheckFittingPoints(work, 5);
            EXPECT_EQ(work.messages.size(), 1u) << c.name;
        }
    }
}

// The pump has no correction points, so all four fits are refused, yet the command reports a
// single warning. The preset coefficients prove that a refused fit keeps the old curve and does
// not zero it.
TEST(CorrectionFitTest, RefusedPointsWarnOnceAndChangeNothing) {
    pump p;
    for (int mode = 0; mode <= 1; ++mode) {
        p.coefficients.capacityCorrection(0, mode) = 0.7;
        p.coefficients.wattsCorrection(2, mode) = 0.001;
    }
    HPEditorState editor = EditorWith(p);
    const auto messages = CoefficientsCalculateCommandClick(editor, 0, false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].Text(tests::CatalogueText), "Minimum of 3 fitting values required.");
    // After a refusal the fit still counts as stale, although the command has enabled Save.
    EXPECT_TRUE(editor.commands.correctionFitStale[0]);
    EXPECT_TRUE(editor.commands.saveEnabled);
    EXPECT_EQ(editor.editorPumps[0], p);

    // The next command may warn again.
    EXPECT_EQ(CoefficientsCalculateCommandClick(editor, 0, false).size(), 1u);
}

TEST(CorrectionFitTest, OneRefusedFitLeavesTheOthersToRun) {
    pump p;
    const std::array<double, 5> x{61, 64, 67, 70, 73};
    SetLoadTemperaturePoints(p, kCooling, x, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
    // Only the heating power list is bad: its second factor is -1 at a filled-in temperature. The
    // other three lists are constant at 1 and must be fitted as {1, 0, 0, 0}.
    SetLoadTemperaturePoints(p, kHeating, x, {1, 1, 1, 1, 1}, {1, -1, 1, 1, 1});
    p.coefficients.wattsCorrection(0, kHeating) = 0.25;
    HPEditorState editor = EditorWith(p);
    const auto messages = CoefficientsCalculateCommandClick(editor, 0, false);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].textId, kCheckFittingValuesText);
    const coefficients& c = editor.editorPumps[0].coefficients;
    EXPECT_NEAR(c.capacityCorrection(0, kHeating), 1, 1e-6);
    // The old coefficient stays, so after such a command the pump holds newly fitted curves beside
    // an earlier one.
    EXPECT_EQ(c.wattsCorrection(0, kHeating), 0.25);
    // One refused fit out of four is enough to keep the flag set.
    EXPECT_TRUE(editor.commands.correctionFitStale[0]);
}

TEST(CorrectionFitTest, NothingHappensWithoutASelectedPump) {
    HPEditorState editor;
    EXPECT_TRUE(CoefficientsCalculateCommandClick(editor, 0, false).empty());
    EXPECT_TRUE(CalculateCoefficientsCommandClick(editor, 1, false).empty());
    EXPECT_FALSE(editor.commands.saveEnabled);
    // The mode is checked before the selection: without a pump, mode 1 returns quietly but mode 2
    // raises error 9.
    EXPECT_EQ(tests::RaisedNumber([&] { CalculateCoefficientsCommandClick(editor, 2, false); }), 9);
}

// The solver works in place: on success the right-hand side vector holds the solution, and false
// reports that no unique one exists.
TEST(GaussJordanSolveTest, SolvesAndReportsASingularColumn) {
    // 2a + b = 5, a + 3b = 10: a = 1, b = 3.
    std::vector<double> matrix{2, 1, 1, 3};
    std::vector<double> vector{5, 10};
    ASSERT_TRUE(GaussJordanSolve(matrix, vector, 2));
    EXPECT_NEAR(vector[0], 1, 1e-12);
    EXPECT_NEAR(vector[1], 3, 1e-12);

    // The second row is twice the first, so elimination leaves an exact zero as the pivot. The
    // right-hand side is consistent (6 is twice 3), which shows that a system with many solutions
    // is refused too.
    std::vector<double> singular{1, 2, 2, 4};
    std::vector<double> right{3, 6};
    EXPECT_FALSE(GaussJordanSolve(singular, right, 2));
}

}  // namespace
}  // namespace heatpumps
