/*
 * Checks the performance model against hand-calculated numbers, then the editor's test panel built
 * on it. The model multiplies a source-temperature curve by a source-flow factor, a
 * load-temperature correction and a load-flow correction, and leaves out a flow factor whose
 * reference flow is missing. The panel tests follow one operating point from its default values
 * through the calculation to the texts shown in English or metric units. Arrays with two entries
 * hold cooling first and heating second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CatalogueTestSupport.h"
#include "heatpumps/EditorPumpView.h"
#include "heatpumps/PumpPerformance.h"
#include "heatpumps/PumpTestPoint.h"

namespace heatpumps {
namespace {

// The worked cooling example: capacity 20 + 0.2 T - 0.001 T^2 at FR1 = 6 gpm, 6 % more at
// FR2 = 9 gpm; power 1.5 + 0.01 T, the same at both flows; neutral load corrections.
pump WorkedExample() {
    pump p;
    // Coefficients not set here stay zero. At 50 F the capacity is 20 + 10 - 2.5 = 27.5 and the
    // power 1.5 + 0.5 = 2.0, the base values of the cases below.
    coefficients& c = p.coefficients;
    c.capacity(0, kCooling) = 20;
    c.capacity(1, kCooling) = 0.2;
    c.capacity(2, kCooling) = -0.001;
    c.watts(0, kCooling) = 1.5;
    c.watts(1, kCooling) = 0.01;
    // A constant term of 1 with zero higher terms keeps each correction at 1 for any load
    // temperature. Left at zero, it would turn the whole result into zero.
    c.capacityCorrection(0, kCooling) = 1;
    c.wattsCorrection(0, kCooling) = 1;
    p.ewt(3).flowRate(0).flowRate = 6;
    p.ewt(3).flowRate(1).flowRate = 9;
    // Index 0 is the capacity ratio between the second and the first rating flow, index 1 the
    // power ratio.
    p.flowCf(0, kCooling) = 1.06;
    p.flowCf(1, kCooling) = 1.0;
    return p;
}

// Source temperature, source flow, load temperature and load flow. The flow of 7.5 lies halfway
// between 6 and 9, so the factor is 1.03 and the capacity 27.5 * 1.03 = 28.325. A load flow of 0
// leaves out the load-flow correction.
constexpr PumpOperatingPoint kExamplePoint{50, 7.5, 67, 0};

// change alters a fresh worked example before the model is evaluated at point, so cases do not
// affect each other.
struct ModelCase {
    std::string name;
    std::function<void(pump&)> change;
    PumpOperatingPoint point;
    double capacity;
    double power;
};

TEST(PumpPerformanceTest, TheModelFollowsItsCurvesAndFactors) {
    // The source-flow factor is 1 + 0.06 * (flow - 6) / (9 - 6), which gives 1.12 at 12 gpm. With
    // no first flow, or with two equal flows that would make the divisor zero, the factor is 1
    // even at 12 gpm.
    const ModelCase cases[] = {
        {"worked example", [](pump&) {}, kExamplePoint, 28.325, 2.0},
        // The source-flow line passes through both rating flows and goes on beyond them.
        {"first rating flow", [](pump&) {}, {50, 6, 67, 0}, 27.5, 2.0},
        {"second rating flow", [](pump&) {}, {50, 9, 67, 0}, 27.5 * 1.06, 2.0},
        {"beyond the second", [](pump&) {}, {50, 12, 67, 0}, 27.5 * 1.12, 2.0},
        {"no first rating flow",
         [](pump& p) { p.ewt(3).flowRate(0).flowRate = 0; },
         {50, 12, 67, 0},
         27.5,
         2.0},
        {"equal rating flows",
         [](pump& p) { p.ewt(3).flowRate(1).flowRate = 6; },
         {50, 12, 67, 0},
         27.5,
         2.0},
        // Load-temperature cubic: 1 + 1e-6 E^3 at E = 67.
        {"load temperature",
         [](pump& p) { p.coefficients.capacityCorrection(3, kCooling) = 1e-6; },
         {50, 6, 67, 0},
         27.5 * 1.300763,
         2.0},
        // Load-flow cubic: 0.1 + 0.01 P + 1e-5 P^2 + 1e-7 P^3, 1.3 at P = 100.
        {"load flow at nominal",
         [](pump& p) {
             // A load flow of 400 out of 400 makes P = 100: 0.1 + 1 + 0.1 + 0.1 = 1.3. The
             // matching power coefficients stay zero, so the expected power is 0.0, which shows
             // that the power correction is applied as well.
             p.nominalFlow = 400;
             p.coefficients.capacityFlowCorrection(0, kCooling) = 0.1;
             p.coefficients.capacityFlowCorrection(1, kCooling) = 0.01;
             p.coefficients.capacityFlowCorrection(2, kCooling) = 1e-5;
             p.coefficients.capacityFlowCorrection(3, kCooling) = 1e-7;
         },
         {50, 6, 67, 400},
         27.5 * 1.3,
         0.0},
        {"no load flow",
         [](pump& p) {
             // If the correction were applied at zero flow, its constant would cut the capacity to
             // 2.75; the expected 27.5 shows that it is skipped. The next case does the same for a
             // missing nominal flow.
             p.nominalFlow = 400;
             p.coefficients.capacityFlowCorrection(0, kCooling) = 0.1;
         },
         {50, 6, 67, 0},
         27.5,
         2.0},
        {"no nominal flow",
         [](pump& p) { p.coefficients.capacityFlowCorrection(0, kCooling) = 0.1; },
         {50, 6, 67, 400},
         27.5,
         2.0},
    };
    for (const ModelCase& c : cases) {
        pump p = WorkedExample();
        c.change(p);
        const PumpRating rating = EvaluatePumpModel(p, kCooling, c.point);
        EXPECT_NEAR(rating.capacity, c.capacity, 1e-9) << c.name;
        EXPECT_NEAR(rating.power, c.power, 1e-9) << c.name;
    }
}

// The name list and editorPumps both hold one entry, and selection 0 points to it, as the panel
// functions expect a selected pump.
HPEditorState EditorShowing(const pump& p) {
    HPEditorState editor;
    editor.editorPumps = {p};
    editor.PumpNamesList = {{"example"}, 0};
    return editor;
}

TEST(PumpTestPointTest, TheTestButtonShowsCapacityPowerAndEfficiency) {
    HPEditorState editor = EditorShowing(WorkedExample());
    // Both modes get the same point. The load flow is not set and stays 0, so the load-flow
    // correction is left out here too.
    for (int m = 0; m <= 1; ++m) {
        editor.test.testSourceEWT[m] = kExamplePoint.sourceEWT;
        editor.test.testSourceFlow[m] = kExamplePoint.sourceFlow;
        editor.test.testLoadTemp[m] = kExamplePoint.loadTemp;
    }
    TestCommandClick(editor);
    EXPECT_NEAR(editor.test.testCapacity[kCooling], 28.325, 1e-9);
    EXPECT_NEAR(editor.test.testPower[kCooling], 2.0, 1e-12);
    // 28.325 * 0.2931 / 2.0 = 4.151. The English label shows the same ratio as kBtu/h per kW,
    // 28.325 / 2.0 = 14.16, as 14.2.
    EXPECT_NEAR(editor.test.testCOP[kCooling], 4.151, 5e-4);
    // The heating curves are empty: no power, no efficiency.
    EXPECT_EQ(editor.test.testCOP[kHeating], 0);

    const TestResultTexts english = FormatTestResults(editor.test, false);
    EXPECT_EQ(english.TestCapacityLabel[kCooling], "28.3");
    EXPECT_EQ(english.TestPowerLabel[kCooling], "2.00");
    EXPECT_EQ(english.TestCOPLabel[kCooling], "14.2");  // EER
    EXPECT_EQ(english.TestCOPLabel[kHeating], "0.0");
    const TestResultTexts metric = FormatTestResults(editor.test, true);
    EXPECT_EQ(metric.TestCapacityLabel[kCooling], "8.3");
    EXPECT_EQ(metric.TestPowerLabel[kCooling], "2.00");
    EXPECT_EQ(metric.TestCOPLabel[kCooling], "4.2");
}

TEST(PumpTestPointTest, EnglishUnitsShowTheHeatingCopUnchanged) {
    PumpTestState test;
    test.testCOP = {4.0, 3.5};
    const TestResultTexts english = FormatTestResults(test, false);
    // 4.0 / 0.2931 is about 13.65. Only the cooling figure is converted; metric units show it as
    // the plain COP.
    EXPECT_EQ(english.TestCOPLabel[kCooling], "13.6");
    EXPECT_EQ(english.TestCOPLabel[kHeating], "3.5");
    EXPECT_EQ(FormatTestResults(test, true).TestCOPLabel[kCooling], "4.0");
}

TEST(PumpTestPointTest, DefaultsComeFromTheSelectedPump) {
    pump p = WorkedExample();
    p.ewt(1).temperature = 50;
    p.ewt(4).temperature = 85;
    p.nominalFlow = 1200;
    for (int i = 0; i <= 4; ++i) {
        // Cooling has five load temperatures, 61 to 73, with 67 in the middle. Heating has 60, 65
        // and 70 followed by zeros, so its default is the middle of the entered points, 65, and
        // not entry 2.
        p.eat(i).temperature(kCooling) = 61 + 3 * i;
        p.eat(i).temperature(kHeating) = i <= 2 ? 60 + 5 * i : 0;  // three heating points
    }
    HPEditorState editor = EditorShowing(p);
    // Old results, which the new defaults have to clear.
    editor.test.testCapacity = {1, 2};
    editor.test.testCOP = {3, 4};
    SetTestDefaults(editor);
    const PumpTestState& test = editor.test;
    EXPECT_EQ(test.testSourceEWT, (std::array<double, 2>{85, 50}));
    // Halfway between the rating flows: (6 + 9) / 2.
    EXPECT_EQ(test.testSourceFlow, (std::array<double, 2>{7.5, 7.5}));
    EXPECT_EQ(test.testLoadTemp, (std::array<double, 2>{67, 65}));
    EXPECT_EQ(test.testLoadFlow, (std::array<double, 2>{1200, 1200}));
    EXPECT_EQ(test.testCapacity, (std::array<double, 2>{}));
    EXPECT_EQ(test.testCOP, (std::array<double, 2>{}));

    // A second rating flow never entered, or not above the first, leaves the first.
    editor.editorPumps[0].ewt(3).flowRate(1).flowRate = 0;
    SetTestDefaults(editor);
    EXPECT_EQ(editor.test.testSourceFlow, (std::array<double, 2>{6, 6}));
}

TEST(PumpTestPointTest, TestBoxesShowTheOperatingPointInEitherUnitSystem) {
    PumpTestState test;
    test.testSourceEWT = {50, 32};
    test.testSourceFlow = {7.5, 7.5};
    test.testLoadTemp = {67, 70};
    test.testLoadFlow = {400, 400};

    const TestInputTexts english = FormatTestInputs(test, kWaterToAir, false);
    EXPECT_EQ(english.TestSourceEWTText[kCooling], "50.0");
    EXPECT_EQ(english.TestSourceFlowText[kCooling], "7.5");
    EXPECT_EQ(english.TestLoadFlowText[kCooling], "400");
    // Temperatures go from 50 F to 10.0 C and from 32 F to 0.0 C. 7.5 gpm times 3.785 is 28.4
    // L/min.
    const TestInputTexts metricAir = FormatTestInputs(test, kWaterToAir, true);
    EXPECT_EQ(metricAir.TestSourceEWTText[kCooling], "10.0");
    EXPECT_EQ(metricAir.TestSourceEWTText[kHeating], "0.0");
    EXPECT_EQ(metricAir.TestLoadELTText[kHeating], "21.1");
    EXPECT_EQ(metricAir.TestSourceFlowText[kCooling], "28.4");  // L/min
    EXPECT_EQ(metricAir.TestLoadFlowText[kCooling], "189");     // L/s
    // For a water-to-water pump the load flow is converted like the source flow and shown with one
    // decimal: 9 * 3.785 = 34.1. Air flow is shown in whole numbers.
    test.testLoadFlow = {9, 9};
    EXPECT_EQ(FormatTestInputs(test, kWaterToWater, false).TestLoadFlowText[kHeating], "9.0");
    EXPECT_EQ(FormatTestInputs(test, kWaterToWater, true).TestLoadFlowText[kHeating], "34.1");
}

TEST(PumpTestPointTest, HeadingsFollowTheUnitSystem) {
    const TestHeadingTexts english = FormatTestHeadings(false, tests::CatalogueText);
    EXPECT_EQ(english.COPLabel, (std::array<std::string, 2>{"EER", "COP"}));
    EXPECT_EQ(english.CapacityUnitsLabel4, "(kBtu/hr)");
    EXPECT_EQ(english.PowerUnitsLabel4, "( kW )");
    const TestHeadingTexts metric = FormatTestHeadings(true, tests::CatalogueText);
    // In metric units both modes show a COP, so one heading serves for both and the second is
    // empty.
    EXPECT_EQ(metric.COPLabel, (std::array<std::string, 2>{"COP", ""}));
    EXPECT_EQ(metric.CapacityUnitsLabel4, "( kW )");
    EXPECT_EQ(metric.PowerUnitsLabel4, "( kW )");
}

TEST(PumpTestPointTest, ShowingAPumpClearsTheStaleButtonsAndShowsTheStoredResults) {
    HPEditorState editor = EditorShowing(WorkedExample());
    // The flags start out set so that clearing them can be seen. testPower is stored directly,
    // without running the test, so the label checked below has to come from the stored state.
    editor.commands.sourceFitStale = {true, true};
    editor.commands.correctionFitStale = {true, false};
    editor.commands.testStale = true;
    editor.test.testPower = {2.0, 0};
    const EditorPumpView view = ShowPump(editor, 0, false);
    EXPECT_EQ(editor.commands.sourceFitStale, (std::array<bool, 2>{}));
    EXPECT_EQ(editor.commands.correctionFitStale, (std::array<bool, 2>{}));
    EXPECT_FALSE(editor.commands.testStale);
    EXPECT_EQ(view.testResults.TestPowerLabel[kCooling], "2.00");
    EXPECT_EQ(view.CoolingFlowFactorText, (std::array<std::string, 2>{"1.06", "1.00"}));
    EXPECT_EQ(view.coefficients.CoolingCoefficientsCapacityText[2], "-0.00100");
    // The editor holds one pump, so index 1 is just past the end and raises error 9, the same
    // number as an index outside a record.
    EXPECT_EQ(tests::RaisedNumber([&] { ShowPump(editor, 1, false); }), 9);
}

}  // namespace
}  // namespace heatpumps
