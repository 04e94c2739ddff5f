/*
 * Checks how a pump's fitted curves are turned into the texts of the coefficient boxes, in English
 * and in metric units. Each display test fills a pump, puts it second in an editor, prepares the
 * display values for one unit system and then asks for the texts, in that order. Metric values
 * come from substituting 1.8 t + 32 for the temperature, which mixes the terms of a curve instead
 * of scaling each alone. The pump record itself must stay in English units throughout, so
 * switching back loses nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CatalogueTestSupport.h"
#include "heatpumps/CoefficientDisplay.h"
#include "heatpumps/UnitFactors.h"

namespace heatpumps {
namespace {

using Texts3 = std::array<std::string, 3>;
using Texts8 = std::array<std::string, 8>;

// The blank pump in slot 0 makes a wrong index show up as zeros. The list index 1 selects the pump
// under test, the same index the tests pass to the prepare functions.
HPEditorState EditorShowingSecond(const pump& p) {
    HPEditorState editor;
    editor.editorPumps = {pump{}, p};
    editor.PumpNamesList = {{"blank", "shown"}, 1};
    return editor;
}

// Terms are given by rising power, so terms[k] multiplies x to the power k. The capacity and watts
// curves are quadratics and pass 0 for the last term.
void SetCurve(IndexedMember2<double, 4, 2>& curve, int mode, std::array<double, 4> terms) {
    for (int k = 0; k <= 3; ++k) curve(k, mode) = terms[static_cast<std::size_t>(k)];
}

TEST(CoefficientDisplayTest, AllZeroCoefficientsShowTheirPatterns) {
    HPEditorState editor = EditorShowingSecond(pump{});
    PrepareCoefficientsMetric(editor, 1);
    const CoefficientBoxTexts texts = ShowCoefficients(editor);
    EXPECT_EQ(texts.HeatingCoefficientsPowerText, (Texts3{"0.00000", "0.00000", "0.00000"}));
    // The eight texts are two groups of four: the load-temperature terms first, then the load-flow
    // terms. Higher powers get more decimals (5, 5, 6, 7), because their coefficients are smaller.
    EXPECT_EQ(texts.CoolingCorrectionsCapacityCoefficientsText,
              (Texts8{"0.00000", "0.00000", "0.000000", "0.0000000", "0.00000", "0.00000",
                      "0.000000", "0.0000000"}));
}

TEST(CoefficientDisplayTest, MetricUnitsReExpandTheCurves) {
    pump p;
    SetCurve(p.coefficients.watts, kHeating, {1.5, 0.01, 0.00002, 0});
    SetCurve(p.coefficients.capacity, kCooling, {20, 0.2, -0.002, 0});
    SetCurve(p.coefficients.wattsCorrection, kCooling, {0.9, 0.002, 0.00001, 0});
    SetCurve(p.coefficients.capacityCorrection, kHeating, {1, 0, 0, 0});
    SetCurve(p.coefficients.capacityFlowCorrection, kCooling, {0.8, 0.003, -0.00001, 2e-8});
    HPEditorState editor = EditorShowingSecond(p);

    PrepareCoefficientsEnglish(editor, 1);
    CoefficientBoxTexts english = ShowCoefficients(editor);
    EXPECT_EQ(english.HeatingCoefficientsPowerText, (Texts3{"1.50000", "0.01000", "0.00002"}));

    PrepareCoefficientsMetric(editor, 1);
    const CoefficientDisplayValues& values = editor.coefficientDisplayValues;
    // With a = 1.5, b = 0.01 and c = 0.00002, the constant becomes a + 32b + 1024c = 1.5 + 0.32 +
    // 0.02048 = 1.84048. The linear term is 1.8b + 115.2c = 0.020304 and the square term 3.24c =
    // 0.0000648.
    EXPECT_NEAR(values.watts[kHeating][0], 1.84048, 1e-12);
    EXPECT_NEAR(values.watts[kHeating][1], 0.020304, 1e-12);
    EXPECT_NEAR(values.watts[kHeating][2], 0.0000648, 1e-15);
    EXPECT_NEAR(values.capacity[kCooling][0], 7.13825, 1e-12);
    EXPECT_NEAR(values.capacity[kCooling][1], 0.0381, 1e-12);
    EXPECT_NEAR(values.capacity[kCooling][2], -0.001898, 1e-15);
    // The same curve: 2.05 kW at 10 deg C (50 deg F).
    const auto& w = values.watts[kHeating];
    EXPECT_NEAR(w[0] + w[1] * 10 + w[2] * 100, 1.5 + 0.01 * 50 + 0.00002 * 2500, 1e-12);

    const CoefficientBoxTexts metric = ShowCoefficients(editor);
    EXPECT_EQ(metric.HeatingCoefficientsPowerText, (Texts3{"1.84048", "0.02030", "0.00006"}));
    EXPECT_EQ(metric.CoolingCoefficientsCapacityText, (Texts3{"7.13825", "0.03810", "-0.00190"}));
    // The same substitution gives 0.9 + 0.064 + 0.01024 = 0.97424 here. The factor has no unit of
    // its own, so only its temperature argument is converted.
    EXPECT_EQ(metric.CoolingCorrectionsPowerCoefficientsText[0], "0.97424");
    EXPECT_EQ(metric.CoolingCorrectionsPowerCoefficientsText[1], "0.00475");
    EXPECT_EQ(metric.CoolingCorrectionsPowerCoefficientsText[2], "0.000032");
    EXPECT_EQ(metric.CoolingCorrectionsPowerCoefficientsText[3], "0.0000000");
    // A neutral factor and the load-flow factors read the same in both systems.
    for (std::size_t k = 0; k < 8; ++k) {
        // This curve is {1, 0, 0, 0}: without a temperature term the substitution leaves it at 1.
        EXPECT_EQ(metric.HeatingCorrectionsCapacityCoefficientsText[k],
                  english.HeatingCorrectionsCapacityCoefficientsText[k])
            << k;
    }
    // Starts at 4 to skip the load-temperature terms, which do change with the units.
    for (std::size_t k = 4; k < 8; ++k) {
        EXPECT_EQ(metric.CoolingCorrectionsCapacityCoefficientsText[k],
                  english.CoolingCorrectionsCapacityCoefficientsText[k])
            << k;
    }
    // The stored term is 2e-8, which rounds to zero at seven decimals; the text alone cannot tell
    // it from an absent term.
    EXPECT_EQ(english.CoolingCorrectionsCapacityCoefficientsText[7], "0.0000000");
    EXPECT_EQ(english.CoolingCorrectionsCapacityCoefficientsText[6], "-0.000010");

    // The record is never converted: back in English units the boxes read as before.
    EXPECT_EQ(editor.editorPumps[1], p);
    PrepareCoefficientsEnglish(editor, 1);
    EXPECT_EQ(ShowCoefficients(editor).HeatingCoefficientsPowerText,
              english.HeatingCoefficientsPowerText);
}

TEST(CoefficientDisplayTest, TheCubicExpansionIsExact) {
    // A load-temperature cubic evaluated at t deg C equals the English one at 1.8 t + 32.
    pump p;
    SetCurve(p.coefficients.capacityCorrection, kCooling, {0.5, 0.01, -0.0002, 3e-6});
    const CoefficientDisplayValues metric = MetricCoefficients(p);
    const auto& c = metric.capacityCorrection[kCooling];
    // Two cubics that agree at four different points are the same cubic, so these four
    // temperatures are enough to prove the whole expansion.
    for (double t : {-10.0, 0.0, 18.5, 40.0}) {
        const double f = 1.8 * t + 32;
        EXPECT_NEAR(c[0] + c[1] * t + c[2] * t * t + c[3] * t * t * t,
                    0.5 + 0.01 * f - 0.0002 * f * f + 3e-6 * f * f * f, 1e-12)
            << t;
    }
}

TEST(CoefficientDisplayTest, APumpOutsideThePumpsIsRefused) {
    HPEditorState editor = EditorShowingSecond(pump{});
    // The 42 is a marker: if the refused call had begun to write display values before checking
    // the index, it would be gone. Index 2 is one past the last of the two pumps.
    editor.coefficientDisplayValues.watts[0][0] = 42;
    EXPECT_EQ(tests::RaisedNumber([&] { PrepareCoefficientsEnglish(editor, 2); }), 9);
    EXPECT_EQ(editor.coefficientDisplayValues.watts[0][0], 42);
}

}  // namespace
}  // namespace heatpumps
