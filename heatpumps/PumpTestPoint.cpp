/*
 * Runs the editor's test calculation for the selected pump, cooling and heating side by side in
 * arrays indexed by mode. Control normally goes from SetTestDefaults, which fills the operating
 * point, to TestCommandClick, which evaluates it and derives the efficiency, and then to the
 * Format functions. The shared state is the editor's test record; it stays in English units with
 * power in kW, and metric values arise only while texts are formatted.
 */
#include "heatpumps/PumpTestPoint.h"

#include "heatpumps/HPEditorCatalogue.h"
#include "heatpumps/PumpPerformance.h"
#include "heatpumps/UnitFactors.h"
#include "runtime/Format.h"

namespace heatpumps {

namespace {

constexpr int kEerText = 4264;          // "EER"
constexpr int kCopText = 2844;          // "COP"
constexpr int kKilowattsText = 4234;    // "( kW )"
constexpr int kKiloBtuHourText = 4235;  // "(kBtu/hr)"

}  // namespace

// With rating flows 6 and 9 the result is 7.5; with 6 and 0, where no higher second flow exists,
// it is 6.
double DefaultTestSourceFlow(const pump& p) {
    const double fr1 = FirstRatingFlow(p);
    const double fr2 = SecondRatingFlow(p);
    return fr2 > fr1 ? (fr1 + fr2) / 2 : fr1;
}

void SetTestDefaults(HPEditorState& editor) {
    const pump* p = SelectedPump(editor);
    if (p == nullptr) return;
    PumpTestState& test = editor.test;
    // Rows 3 to 5 are the cooling rows and 0 to 2 the heating rows, so 4 and 1 are the middle of
    // each group.
    test.testSourceEWT[kCooling] = p->ewt(4).temperature;
    test.testSourceEWT[kHeating] = p->ewt(1).temperature;
    test.testSourceFlow[kCooling] = test.testSourceFlow[kHeating] = DefaultTestSourceFlow(*p);
    for (int m = 0; m <= 1; ++m) {
        // Four or five points in use put the middle at point 2, three points at point 1.
        test.testLoadTemp[m] =
            p->eat(3).temperature(m) != 0 ? p->eat(2).temperature(m) : p->eat(1).temperature(m);
        test.testLoadFlow[m] = p->nominalFlow;
        test.testCapacity[m] = test.testPower[m] = test.testCOP[m] = 0;
    }
}

// Leaves testCOP alone, so after a direct call the efficiency still belongs to the earlier
// evaluation; TestCommandClick brings the three results into step.
void EvaluateTestPoint(HPEditorState& editor) {
    const pump* p = SelectedPump(editor);
    if (p == nullptr) return;
    PumpTestState& test = editor.test;
    for (int m = 0; m <= 1; ++m) {
        const PumpRating rating = EvaluatePumpModel(*p, m,
                                                    {test.testSourceEWT[m], test.testSourceFlow[m],
                                                     test.testLoadTemp[m], test.testLoadFlow[m]});
        test.testCapacity[m] = rating.capacity;
        test.testPower[m] = rating.power;
    }
}

void TestCommandClick(HPEditorState& editor) {
    if (SelectedPump(editor) == nullptr) return;
    EvaluateTestPoint(editor);
    PumpTestState& test = editor.test;
    for (int m = 0; m <= 1; ++m) {
        // Capacity is in kBtu/hr and power in kW, so capacity is converted first to get a plain
        // ratio: about 34.1 kBtu/hr is 10 kW, and at 2.5 kW of power the COP is 4. The zero test
        // avoids a division by zero.
        test.testCOP[m] = test.testPower[m] != 0
                              ? test.testCapacity[m] * kKilowattsPerKiloBtuHour / test.testPower[m]
                              : 0;
    }
}

TestInputTexts FormatTestInputs(const PumpTestState& test, int16_t pumpType, bool metric) {
    TestInputTexts texts;
    const bool air = pumpType == kWaterToAir;
    // The load side carries air for a water-to-air pump, so its flow converts from cfm and shows
    // no decimals: 400 cfm becomes 188.8 and reads "189". Other types use the gallon factor, as
    // the source flow does for every type.
    const double loadFlowFactor = air ? kLitresPerSecondPerCfm : kLitresPerGallon;
    for (int m = 0; m <= 1; ++m) {
        texts.TestSourceEWTText[m] = runtime::Format(
            metric ? CelsiusFromFahrenheit(test.testSourceEWT[m]) : test.testSourceEWT[m],
            "###0.0");
        texts.TestLoadELTText[m] = runtime::Format(
            metric ? CelsiusFromFahrenheit(test.testLoadTemp[m]) : test.testLoadTemp[m], "###0.0");
        texts.TestSourceFlowText[m] = runtime::Format(
            metric ? test.testSourceFlow[m] * kLitresPerGallon : test.testSourceFlow[m], "###0.0");
        texts.TestLoadFlowText[m] =
            runtime::Format(metric ? test.testLoadFlow[m] * loadFlowFactor : test.testLoadFlow[m],
                            air ? "###0" : "###0.0");
    }
    return texts;
}

TestResultTexts FormatTestResults(const PumpTestState& test, bool metric) {
    TestResultTexts texts;
    for (int m = 0; m <= 1; ++m) {
        texts.TestPowerLabel[m] = runtime::Format(test.testPower[m], "###0.00");
        texts.TestCapacityLabel[m] = runtime::Format(
            metric ? test.testCapacity[m] * kKilowattsPerKiloBtuHour : test.testCapacity[m],
            "###0.0");
        // The stored value is a COP in both modes. Only cooling in English units is scaled to an
        // EER, so a COP of 4 reads as about 13.6; FormatTestHeadings must choose its headings by
        // the same rule.
        const bool eer = !metric && m == kCooling;
        texts.TestCOPLabel[m] =
            runtime::Format(eer ? test.testCOP[m] * kEerPerCop : test.testCOP[m], "###0.0");
    }
    return texts;
}

TestHeadingTexts FormatTestHeadings(bool metric, const TextLookup& lookup) {
    TestHeadingTexts texts;
    texts.COPLabel[0] = lookup(metric ? kCopText : kEerText);
    // In metric both results are COPs and the first heading names them, so the second is blank.
    texts.COPLabel[1] = metric ? std::string() : lookup(kCopText);
    texts.CapacityUnitsLabel4 = lookup(metric ? kKilowattsText : kKiloBtuHourText);
    // Power is not converted by FormatTestResults, so its unit is kW in both systems.
    texts.PowerUnitsLabel4 = lookup(kKilowattsText);
    return texts;
}

}  // namespace heatpumps
